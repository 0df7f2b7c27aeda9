// A full-window overlay that swallows every click and wheel turn under it: black at 0.4 for the
// dimming and loading masks, fully transparent for pop-up lists (a click then closes them).
import QtQuick 2.15

Rectangle {
    id: mask

    property string text: ""
    property bool dim: true

    signal clicked()

    color: dim ? "#66000000" : "transparent"
    radius: dim ? 8 : 0
    visible: false

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: mask.clicked()
        onWheel: wheel.accepted = true
    }

    Rectangle {
        visible: mask.text !== ""
        anchors.centerIn: parent
        width: Math.max(160, loadingText.implicitWidth + 96)
        height: 64
        radius: 12
        color: "#FFFFFF"
        Accessible.role: Accessible.StaticText
        Accessible.name: mask.text

        // A turning ring while loading.
        Item {
            id: spinner
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "transparent"
                border.width: 3
                border.color: "#DCE6FA"
            }
            Rectangle {
                x: 8
                y: 0
                width: 4
                height: 4
                radius: 2
                color: "#2563EB"
            }
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: mask.visible && mask.text !== ""
            }
        }
        Text {
            id: loadingText
            anchors.left: spinner.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: mask.text
            font.family: "Inter"
            font.pixelSize: 15
            font.weight: Font.Medium
            color: "#1F2937"
        }
    }
}
