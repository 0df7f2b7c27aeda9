// Shows one toast at a time. show(text, isError) sets text and style and starts the 5000 ms
// hide timer only when it is not running yet: a toast that arrives while one is showing
// replaces its text but does not extend the time it stays.
import QtQuick 2.15

Item {
    id: host

    property int duration: 5000
    readonly property alias shown: toast.visible
    readonly property alias text: label.text
    readonly property alias isError: toast.isError
    readonly property alias hideTimer: hideTimer
    readonly property alias toast: toast

    function show(text, isError) {
        label.text = text;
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

    Rectangle {
        id: toast
        objectName: "toast"
        property bool isError: false
        visible: false
        width: 824
        height: label.height + 18
        radius: 8
        color: isError ? "#FEF2F2" : "#F1F8FF"
        border.width: 1
        border.color: isError ? "#FFCCD2" : "#BDDDFF"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: label.text

        // Status sign: "!" in a red disc for errors, "i" in a blue disc otherwise.
        Rectangle {
            id: sign
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: toast.isError ? "#DC2626" : "#2563EB"
            Text {
                anchors.centerIn: parent
                text: toast.isError ? "!" : "i"
                font.family: "Inter"
                font.pixelSize: 12
                font.weight: Font.Bold
                color: "#FFFFFF"
            }
        }

        Text {
            id: label
            objectName: "toastText"
            anchors.left: sign.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            topPadding: 4
            bottomPadding: 4
            wrapMode: Text.Wrap
            font.family: "Inter"
            font.pixelSize: 14
            color: toast.isError ? "#991B1B" : "#1E3A8A"
        }

        MouseArea {
            anchors.fill: parent
            onClicked: host.hide()
        }
    }
}
