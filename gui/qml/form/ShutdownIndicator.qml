// Shown in the left column while "shut down after downloads" is on: an icon and
// "Auto shutdown". Hovering (or keyboard focus) shows a tip; choosing it opens the settings.
import QtQuick 2.15

Rectangle {
    id: indicator

    readonly property string tipText: qsTr("Please note: \"Auto shutdown on completion\" is enabled. Your computer will automatically shut down after the download is complete.")
    readonly property bool tipShown: tip.visible

    signal clicked()

    width: 192
    height: 32
    radius: 6
    color: mouse.containsMouse ? "#FFF4E5" : "transparent"
    border.width: activeFocus ? 2 : 0
    border.color: "#2563EB"
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.description: tipText
    Accessible.onPressAction: indicator.clicked()
    Keys.onSpacePressed: indicator.clicked()
    Keys.onReturnPressed: indicator.clicked()

    // Power sign: an open ring with a bar.
    Item {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: "#B45309"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 2
            height: 8
            radius: 1
            color: "#B45309"
        }
    }

    Text {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Auto shutdown")
        elide: Text.ElideRight
        font.family: "Inter"
        font.pixelSize: 13
        font.weight: Font.Medium
        color: "#92400E"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: indicator.clicked()
    }

    // The tip, above the indicator, reaching over the page area.
    Rectangle {
        id: tip
        objectName: "shutdownTip"
        visible: mouse.containsMouse || indicator.activeFocus
        x: 0
        y: -height - 8
        z: 10
        width: 300
        height: tipLabel.implicitHeight + 24
        radius: 8
        color: "#2F6FEB"

        Text {
            id: tipLabel
            anchors.fill: parent
            anchors.margins: 12
            text: indicator.tipText
            wrapMode: Text.Wrap
            font.family: "Inter"
            font.pixelSize: 13
            lineHeight: 1.25
            color: "#FFFFFF"
        }
        // The pointer towards the indicator.
        Rectangle {
            x: 24
            y: parent.height - 5
            width: 10
            height: 10
            rotation: 45
            color: parent.color
            z: -1
        }
    }
}
