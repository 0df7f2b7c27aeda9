// What a list shows while it has no rows: a drawn tray, a title and a hint.
import QtQuick 2.15

Item {
    id: empty

    property string title: ""
    property string hint: ""

    Accessible.role: Accessible.StaticText
    Accessible.name: hint === "" ? title : title + ". " + hint

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12

        // The tray illustration.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 88
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: 84
                height: 64
                radius: 10
                color: "#EEF3FB"
                border.width: 2
                border.color: "#C9D6EA"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 46
                width: 108
                height: 36
                radius: 10
                color: "#DDE7F6"
                border.width: 2
                border.color: "#C9D6EA"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 58
                width: 36
                height: 8
                radius: 4
                color: "#C9D6EA"
            }
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: empty.title
            font.family: "Inter"
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: "#1F2937"
        }
        Text {
            width: parent.width
            visible: empty.hint !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: empty.hint
            font.family: "Inter"
            font.pixelSize: 14
            color: "#4B5563"
        }
    }
}
