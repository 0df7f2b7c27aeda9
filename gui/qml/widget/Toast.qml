// A message strip, 824 wide with radius 8: an icon and the word-wrapped `text` (group
// "toast_text"). isError picks the error style (background "#FEF2F2", border "#FFCCD2", icon
// group "toast_icon_error") over the normal one ("#F1F8FF", "#BDDDFF", "toast_icon_normal");
// errorIcon and normalIcon are the pictures used when the theme has no such group. Its height
// is the text's height + 18. Showing, hiding and the time it stays are the owner's.
//
// Screen readers get an alert with the text, so a message is announced when it appears.
import QtQuick 2.15

Rectangle {
    id: root

    property string text: ""
    property bool isError: false
    property url errorIcon: "qrc:/image/main/Subtract.png"
    property url normalIcon: "qrc:/image/main/toast_image.png"
    property int iconSize: 16
    property int horizontalPadding: 16
    readonly property real textHeight: label.height

    width: 824
    height: label.height + 18
    radius: 8
    color: isError ? "#FEF2F2" : "#F1F8FF"
    border.width: 1
    border.color: isError ? "#FFCCD2" : "#BDDDFF"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    WImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: root.iconSize
        source: root.isError ? root.errorIcon : root.normalIcon
        groupName: root.isError ? "toast_icon_error" : "toast_icon_normal"
    }

    WTextView {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        lineHeight: 1.15
        text: root.text
        color: "#272727"
        groupName: "toast_text"
        Accessible.ignored: true
    }
}
