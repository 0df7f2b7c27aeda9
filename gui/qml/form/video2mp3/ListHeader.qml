// The 64-high header over a conversion list: the totals line on the left, buttons on the right
// (the default property).
import QtQuick 2.15
import "../../widget"

Item {
    id: header

    property string totals: ""
    default property alias buttons: buttonRow.data

    height: 64

    WTextView {
        objectName: "listTotals"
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
