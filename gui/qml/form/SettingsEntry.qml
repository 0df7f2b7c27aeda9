// The "Settings" entry at the bottom of the left column: icon, text and an arrow; hovering
// switches icon, arrow and text to their hover look and adds a 1-pixel border.
import QtQuick 2.15

Rectangle {
    id: entry

    readonly property bool hovered: mouse.containsMouse
    readonly property color ink: hovered ? "#1D4ED8" : "#374151"

    signal clicked()

    width: 192
    height: 48
    radius: 8
    color: mouse.pressed ? "#E8EEF7" : (hovered ? "#FFFFFF" : "transparent")
    border.width: activeFocus ? 2 : (hovered ? 1 : 0)
    border.color: activeFocus ? "#2563EB" : "#EBF0F5"
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: entry.clicked()
    Keys.onSpacePressed: entry.clicked()
    Keys.onReturnPressed: entry.clicked()

    // Gear: a ring with four teeth.
    Item {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        Repeater {
            model: [0, 45, 90, 135]
            Rectangle {
                anchors.centerIn: parent
                width: 4
                height: 20
                radius: 1
                rotation: modelData
                antialiasing: true
                color: entry.ink
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 15
            height: 15
            radius: 7.5
            color: entry.ink
        }
        Rectangle {
            anchors.centerIn: parent
            width: 7
            height: 7
            radius: 3.5
            color: entry.hovered ? "#FFFFFF" : "#F4F7FB"
        }
    }

    Text {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: arrow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Settings")
        elide: Text.ElideRight
        font.family: "Inter"
        font.pixelSize: 15
        font.weight: Font.Medium
        color: entry.ink
    }

    // Arrow: a chevron pointing right.
    Item {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 12
        Rectangle {
            x: 0; y: 2.5; width: 8; height: 2; radius: 1; rotation: 45
            antialiasing: true; color: entry.ink
        }
        Rectangle {
            x: 0; y: 7.5; width: 8; height: 2; radius: 1; rotation: -45
            antialiasing: true; color: entry.ink
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: entry.clicked()
    }
}
