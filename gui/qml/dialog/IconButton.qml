// A small square button with a drawn icon: the window and dialog controls (close, minimise,
// maximise, restore). Pressable with the mouse, Space and Return, and by assistive tools.
import QtQuick 2.15

Rectangle {
    id: button

    // "close", "minimize", "maximize" or "restore".
    property string glyph: "close"
    property string accessibleName: ""
    property color glyphColor: "#4B5563"
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()

    width: 32
    height: 32
    radius: 4
    color: pressed ? "#D5DDE8" : (hovered ? "#E3E9F1" : "transparent")
    border.width: activeFocus ? 2 : 0
    border.color: "#2563EB"
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: button.clicked()
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    // The icon is drawn, 20 × 20 inside a 32 × 32 button (scaled down for smaller buttons).
    Item {
        id: icon
        anchors.centerIn: parent
        width: Math.round(button.width * 0.625)
        height: width

        // Close: two crossing bars.
        Repeater {
            model: button.glyph === "close" ? [45, -45] : []
            Rectangle {
                anchors.centerIn: parent
                width: icon.width * 0.8
                height: 1.5
                antialiasing: true
                rotation: modelData
                color: button.glyphColor
            }
        }
        // Minimise: one bar.
        Rectangle {
            visible: button.glyph === "minimize"
            anchors.centerIn: parent
            width: icon.width * 0.7
            height: 1.5
            color: button.glyphColor
        }
        // Maximise: a square; restore: two overlapping squares.
        Rectangle {
            visible: button.glyph === "maximize" || button.glyph === "restore"
            x: button.glyph === "restore" ? icon.width * 0.15 : icon.width * 0.2
            y: button.glyph === "restore" ? icon.height * 0.3 : icon.height * 0.2
            width: icon.width * (button.glyph === "restore" ? 0.55 : 0.6)
            height: width
            color: "transparent"
            border.width: 1.5
            border.color: button.glyphColor
        }
        Rectangle {
            visible: button.glyph === "restore"
            x: icon.width * 0.3
            y: icon.height * 0.15
            width: icon.width * 0.55
            height: width
            color: "transparent"
            border.width: 1.5
            border.color: button.glyphColor
            z: -1
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
