// One icon-and-text detail of a list row (size, bit rate, sample rate, date).
import QtQuick 2.15
import "../widget"

Row {
    id: line

    property string iconGroupName: ""
    property string text: ""
    property alias textItem: label

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    WImage {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        groupName: line.iconGroupName
    }
    WTextView {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        text: line.text
        groupName: "list_item_text"
        Accessible.ignored: true
    }
}
