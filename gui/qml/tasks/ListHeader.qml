// The 64-high header over a task list: the totals line on the left, buttons on the right (the
// default property).
import QtQuick 2.15
import "../widget"

Item {
    id: header

    property string totals: ""
    property string totalsObjectName: "listTotals"
    default property alias buttons: buttonRow.data

    height: 64

    WTextView {
        objectName: header.totalsObjectName
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: header.totals
        groupName: "list_header_text"
    }
    Row {
        id: buttonRow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
    }
}
