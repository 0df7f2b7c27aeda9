// Shown in the left column while "shut down after downloads" is on: an icon and
// "Auto shutdown". Hovering (or keyboard focus) shows a tip; choosing it opens the settings.
import QtQuick 2.15
import "../widget"

WRectangle {
    id: indicator

    readonly property string tipText: qsTr("Please note: \"Auto shutdown on completion\" is enabled. Your computer will automatically shut down after the download is complete.")
    readonly property bool tipShown: tip.visible

    width: 192
    height: 32
    radius: 6
    color: "transparent"
    groupName: "auto_shutdown_bg"
    enableMouse: true
    accessibleName: label.text
    Accessible.description: tipText

    WImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        groupName: "auto_shutdown_image"
    }

    WTextView {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Auto shutdown")
        elide: Text.ElideRight
        groupName: "auto_shutdown_text"
        Accessible.ignored: true
    }

    // The tip, above the indicator, reaching over the page area.
    WRectangle {
        id: tip
        objectName: "shutdownTip"
        visible: indicator.hovered || indicator.activeFocus
        x: 0
        y: -height - 8
        z: 10
        width: 300
        height: tipLabel.implicitHeight + 24
        radius: 8
        groupName: "auto_shutdown_tip_bg"
        color: "#2F6FEB"

        WTextView {
            id: tipLabel
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            text: indicator.tipText
            wrapMode: Text.Wrap
            lineHeight: 1.25
            groupName: "auto_shutdown_tip_text"
            Accessible.ignored: true
        }
    }
}
