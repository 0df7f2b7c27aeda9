// The list of a task page: the rows of `list` (a TaskList kit list) under the page's header,
// 8 apart, clipped, with a scroll bar. Scrolling it tells the list (a polling list polls again).
import QtQuick 2.15
import QtQuick.Controls 2.15
import Valdrin.Models 1.0

ListView {
    id: view

    property TaskList list: null

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.leftMargin: 24
    anchors.rightMargin: 24
    anchors.bottomMargin: 16
    spacing: 8
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: list !== null ? list.model : null
    // The list reports its own position: its scroll bar stays out of the accessible tree.
    ScrollBar.vertical: ScrollBar {
        Accessible.ignored: true
    }
    Accessible.role: Accessible.List
    onContentYChanged: if (list !== null && moving) list.scrolled()
}
