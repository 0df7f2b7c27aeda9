// A loading sign: the theme's picture (WImage group "loading_image") turning while the sign is
// shown, with `text` below it ("Loading..." by default, WTextView group "loading_text"), on a
// WRectangle of group "loading_bg" (set showBackground false for the sign alone, e.g. over the
// window's dimming mask). Without the picture a ring of dots drawn here turns instead. It stops
// turning while hidden. Screen readers get a progress bar named by the text.
import QtQuick 2.15

WRectangle {
    id: root

    property string text: qsTr("Loading...")
    property bool showBackground: true
    property string imageGroupName: "loading_image"
    property string textGroupName: "loading_text"
    property int signSize: 32
    readonly property bool running: turn.running

    implicitWidth: Math.max(signSize, label.implicitWidth) + 48
    implicitHeight: signSize + (text !== "" ? label.implicitHeight + 12 : 0) + 48
    groupName: showBackground ? "loading_bg" : ""
    color: "#FFFFFF"
    radius: 12

    Accessible.role: Accessible.ProgressBar
    Accessible.name: text
    Accessible.ignored: false

    // With showBackground false the box itself is not drawn, only its content.
    Binding {
        target: root
        property: "color"
        value: "transparent"
        when: !root.showBackground
    }
    Binding {
        target: root.border
        property: "width"
        value: 0
        when: !root.showBackground
    }

    Item {
        id: sign
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.text !== "" ? -(label.implicitHeight + 12) / 2 : 0
        width: root.signSize
        height: root.signSize

        WImage {
            id: picture
            anchors.fill: parent
            groupName: root.imageGroupName
        }

        Repeater {
            model: picture.status === Image.Ready ? 0 : 8

            delegate: Rectangle {
                readonly property real angle: index * Math.PI / 4
                readonly property real size: root.signSize / 6
                x: sign.width / 2 + Math.cos(angle) * (sign.width / 2 - size / 2) - size / 2
                y: sign.height / 2 + Math.sin(angle) * (sign.height / 2 - size / 2) - size / 2
                width: size
                height: size
                radius: size / 2
                color: "#2563EB"
                opacity: 0.2 + 0.8 * (index + 1) / 8
            }
        }

        RotationAnimator on rotation {
            id: turn
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }

    WTextView {
        id: label
        anchors.top: sign.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.text !== ""
        text: root.text
        color: "#5B6676"
        family: 1
        pixelSize: 13
        groupName: root.textGroupName
        Accessible.ignored: true
    }
}
