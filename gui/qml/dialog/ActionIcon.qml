// An icon-only button (rename, delete, open folder, OK): a 28 × 28 target with a 20 × 20
// icon, a light background while hovered and a focus ring. accessibleName names it for screen
// readers; Space/Return and a screen reader's press act as a click.
import QtQuick 2.15

Rectangle {
    id: button

    property url icon
    property url hoverIcon: icon
    property string accessibleName: ""
    property int iconSize: 20
    readonly property bool hovered: mouse.containsMouse

    signal clicked()

    width: 28
    height: 28
    radius: 6
    color: mouse.pressed ? "#E3E9F1" : (mouse.containsMouse ? "#F1F5F9" : "transparent")
    border.width: activeFocus ? 2 : 0
    border.color: "#2563EB"
    activeFocusOnTab: visible && enabled
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: button.clicked()
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Image {
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        sourceSize: Qt.size(2 * button.iconSize, 2 * button.iconSize)
        source: mouse.containsMouse ? button.hoverIcon : button.icon
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
