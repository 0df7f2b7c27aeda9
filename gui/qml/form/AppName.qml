// The program name at the top of the left column (216 × 150): logo and name.
import QtQuick 2.15

Item {
    width: 216
    height: 150
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Valdrin Video Downloader")

    Row {
        x: 24
        y: 48
        spacing: 12

        Image {
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/image/main/win_logo_512.png"
            sourceSize: Qt.size(88, 88)
            smooth: true
            mipmap: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
            Text {
                text: "Valdrin"
                font.family: "Inter"
                font.pixelSize: 20
                font.weight: Font.Bold
                color: "#0F172A"
            }
            Text {
                text: "Video Downloader"
                font.family: "Inter"
                font.pixelSize: 13
                font.weight: Font.Medium
                color: "#475569"
            }
        }
    }
}
