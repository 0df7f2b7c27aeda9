// A text button of the dialogs: "primary" is filled with the accent colour, the other kind is
// outlined. Its width follows the text (at least 90). Pressable with the mouse, Space and
// Return, and by assistive tools.
import QtQuick 2.15

Rectangle {
    id: button

    property string text: ""
    property bool primary: false
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()

    implicitWidth: Math.max(90, label.implicitWidth + 32)
    implicitHeight: 36
    width: implicitWidth
    height: implicitHeight
    radius: 8
    color: primary ? (pressed ? "#1D4ED8" : (hovered ? "#1E56D6" : "#2563EB"))
                   : (pressed ? "#E3E9F1" : (hovered ? "#F1F5F9" : "#FFFFFF"))
    border.width: primary ? 0 : 1
    border.color: "#C7D0DC"
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: button.clicked()
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    // The keyboard focus ring, outside the button so that it never hides the text.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: parent.radius + 3
        color: "transparent"
        border.width: 2
        border.color: "#2563EB"
        visible: button.activeFocus
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.family: "Inter"
        font.pixelSize: 14
        font.weight: Font.Medium
        color: button.primary ? "#FFFFFF" : "#1F2937"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
