// A full-window overlay that swallows every click and wheel turn under it: the dimming mask
// while a dialog is open, the transparent mask of the pop-up lists (a click then closes them),
// and the loading mask with its sign and text.
import QtQuick 2.15
import "../widget"

Item {
    id: mask

    property string text: ""
    // Theme group of the shade: "mantle_mask", "mantle_more_mask" or "loading_mask".
    property alias groupName: shade.groupName

    signal clicked()

    visible: false

    WRectangle {
        id: shade
        anchors.fill: parent
        color: "#000000"
        opacity: 0.4
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: mask.clicked()
        onWheel: wheel.accepted = true
    }

    WRectangle {
        visible: mask.text !== ""
        anchors.centerIn: parent
        width: Math.max(160, loadingText.implicitWidth + 96)
        height: 64
        radius: 12
        groupName: "loading_mask_plate"
        Accessible.role: Accessible.StaticText
        Accessible.name: mask.text

        WImage {
            id: sign
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            groupName: "loading_white_image"
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: mask.visible && mask.text !== ""
            }
        }
        WTextView {
            id: loadingText
            anchors.left: sign.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: mask.text
            groupName: "loading_mask_text"
            Accessible.ignored: true
        }
    }
}
