// A loading sign: a ring of dots turning while the sign is shown, with `text` below it
// ("Loading..." by default). It is drawn in QML, so it is crisp at every scale and renders on
// every scene graph backend; it stops turning while hidden. Screen readers get a progress
// bar named by the text.
import QtQuick 2.15

Rectangle {
    id: root

    property string text: qsTr("Loading...")
    property color dotColor: "#3F80FF"
    property color textColor: "#FFFFFF"
    property int signSize: 40
    readonly property bool running: turn.running

    implicitWidth: Math.max(signSize, label.implicitWidth) + 32
    implicitHeight: signSize + (text !== "" ? label.implicitHeight + 12 : 0) + 32
    color: "transparent"

    Accessible.role: Accessible.ProgressBar
    Accessible.name: text

    Item {
        id: sign
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.text !== "" ? -(label.implicitHeight + 12) / 2 : 0
        width: root.signSize
        height: root.signSize

        Repeater {
            model: 8

            delegate: Rectangle {
                readonly property real angle: index * Math.PI / 4
                readonly property real size: root.signSize / 6
                x: sign.width / 2 + Math.cos(angle) * (sign.width / 2 - size / 2) - size / 2
                y: sign.height / 2 + Math.sin(angle) * (sign.height / 2 - size / 2) - size / 2
                width: size
                height: size
                radius: size / 2
                color: root.dotColor
                opacity: 0.2 + 0.8 * (index + 1) / 8
            }
        }

        RotationAnimator on rotation {
            id: turn
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible && root.opacity > 0
        }
    }

    Text {
        id: label
        anchors.top: sign.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.text !== ""
        text: root.text
        color: root.textColor
        font.family: Fonts.regular
        font.weight: Fonts.weights.medium
        font.pixelSize: 14
        Accessible.ignored: true
    }
}
