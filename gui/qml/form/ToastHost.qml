// Shows one toast at a time. show(text, isError) sets text and style and starts the 5000 ms
// hide timer only when it is not running yet: a toast that arrives while one is showing
// replaces its text but does not extend the time it stays.
import QtQuick 2.15
import "../widget"

Item {
    id: host

    property int duration: 5000
    readonly property alias shown: toast.visible
    readonly property alias text: toast.text
    readonly property alias isError: toast.isError
    readonly property alias hideTimer: hideTimer
    readonly property alias toast: toast

    function show(text, isError) {
        toast.text = text;
        toast.isError = isError === true;
        toast.visible = true;
        if (!hideTimer.running) {
            hideTimer.start();
        }
    }

    function hide() {
        hideTimer.stop();
        toast.visible = false;
    }

    width: toast.width
    height: toast.height

    Timer {
        id: hideTimer
        interval: host.duration
        onTriggered: toast.visible = false
    }

    Toast {
        id: toast
        objectName: "toast"
        visible: false

        MouseArea {
            anchors.fill: parent
            onClicked: host.hide()
        }
    }
}
