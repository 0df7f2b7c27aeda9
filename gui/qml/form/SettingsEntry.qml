// The "Settings" entry at the bottom of the left column: icon, text and an arrow; hovering
// switches icon, arrow and text to their hover look and adds a 1-pixel border.
import QtQuick 2.15
import "../widget"

WRectangle {
    id: entry

    width: 192
    height: 48
    radius: 8
    color: "transparent"
    groupName: "setting_button_bg"
    enableMouse: true
    accessibleName: label.text

    WImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        groupName: "setting_icon_image"
        state: entry.state
    }

    WTextView {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: arrow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Settings")
        elide: Text.ElideRight
        groupName: "setting_button_text"
        state: entry.state
        Accessible.ignored: true
    }

    WImage {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        groupName: "setting_arrow_image"
        state: entry.state
    }
}
