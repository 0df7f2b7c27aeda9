// The frame of one task row: 98 high, themed by "list_item_bg" in its hover state, a list item
// for screen readers. With `clickable` a click on the row itself (not on its controls) gives
// clicked().
import QtQuick 2.15
import "../widget"

WRectangle {
    id: row

    property bool clickable: false
    readonly property bool rowHovered: hover.hovered

    height: 98
    radius: 10
    groupName: "list_item_bg"
    state: rowHovered ? "hover" : "normal"

    Accessible.role: Accessible.ListItem
    Accessible.ignored: false

    HoverHandler { id: hover }

    MouseArea {
        anchors.fill: parent
        visible: row.clickable
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
