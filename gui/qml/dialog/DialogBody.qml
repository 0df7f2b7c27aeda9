// The content of the small message dialogs: a message (word-wrapped), an optional detail box
// (selectable, scrolls when long), and a row of buttons at the bottom right.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../widget"

Item {
    id: body

    property string message: ""
    property string detail: ""
    // A log is read from its end: the box then opens on its last lines.
    property bool detailFromEnd: false
    default property alias buttons: buttonRow.data
    property alias messageItem: messageText

    anchors.fill: parent

    WTextView {
        id: messageText
        objectName: "dialogMessage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        text: body.message
        wrapMode: Text.Wrap
        lineHeight: 1.3
        groupName: "dialog_text"
    }

    ScrollView {
        id: detailBox
        objectName: "dialogDetail"
        visible: body.detail !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: messageText.bottom
        anchors.bottom: buttonRow.top
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 12
        anchors.bottomMargin: 16
        clip: true
        background: WRectangle {
            groupName: "input_bg"
            radius: 6
        }

        TextArea {
            objectName: "dialogDetailText"
            text: body.detail
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font.family: "monospace"
            font.pixelSize: 12
            color: detailColour.color
            padding: 8
            background: null
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    function showDetailEnd() {
        const view = detailBox.contentItem;
        if (body.detailFromEnd && view) {
            view.contentY = Math.max(0, view.contentHeight - view.height);
        }
    }
    Connections {
        target: detailBox.contentItem
        function onContentHeightChanged() { body.showDetailEnd(); }
        function onHeightChanged() { body.showDetailEnd(); }
    }

    // The detail text takes its colour from the theme's secondary dialog text.
    WTextView {
        id: detailColour
        visible: false
        groupName: "dialog_subtext"
    }

    Row {
        id: buttonRow
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 24
        anchors.bottomMargin: 20
        spacing: 12
        layoutDirection: Qt.LeftToRight
    }
}
