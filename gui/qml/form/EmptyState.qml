// What a list shows while it has no rows: a picture, a title and a hint.
import QtQuick 2.15
import "../widget"

Item {
    id: empty

    property string title: ""
    property string hint: ""
    // Theme group of the picture, e.g. "empty_downloading_image" (120 × 96).
    property string imageGroupName: "empty_downloading_image"
    property int imageWidth: 120
    property int imageHeight: 96

    Accessible.role: Accessible.StaticText
    Accessible.name: hint === "" ? title : title + ". " + hint

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12

        WImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: empty.imageWidth
            height: empty.imageHeight
            groupName: empty.imageGroupName
        }

        WTextView {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: empty.title
            groupName: "empty_title_text"
            Accessible.ignored: true
        }
        WTextView {
            width: parent.width
            visible: empty.hint !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: empty.hint
            groupName: "empty_desc_text"
            Accessible.ignored: true
        }
    }
}
