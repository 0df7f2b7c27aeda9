// The content of the small message dialogs: a message (word-wrapped), an optional detail box
// (selectable, scrolls when long), and a row of buttons at the bottom right.
import QtQuick 2.15
import QtQuick.Controls 2.15

Item {
    id: body

    property string message: ""
    property string detail: ""
    default property alias buttons: buttonRow.data
    property alias messageItem: messageText

    anchors.fill: parent

    Text {
        id: messageText
        objectName: "dialogMessage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        text: body.message
        wrapMode: Text.Wrap
        font.family: "Inter"
        font.pixelSize: 14
        lineHeight: 1.3
        color: "#1F2937"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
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
        background: Rectangle {
            color: "#F3F5F8"
            radius: 6
            border.width: 1
            border.color: "#DCE3EB"
        }

        TextArea {
            objectName: "dialogDetailText"
            text: body.detail
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font.family: "monospace"
            font.pixelSize: 12
            color: "#374151"
            padding: 8
            background: null
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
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
