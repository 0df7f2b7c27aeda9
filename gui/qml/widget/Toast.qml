// A message strip, 824 wide with radius 8: an icon and the word-wrapped `text` (group
// "toast_text"). isError picks the error style (background "#FEF2F2", border "#FFCCD2", icon
// group "toast_icon_error") over the normal one ("#F1F8FF", "#BDDDFF", "toast_icon_normal").
// The backgrounds are the WRectangle groups "toast_error_bg" and "toast_bg", pastel in every
// theme; the colours here are what shows when a theme lacks them, as are errorIcon and
// normalIcon. Its height is the text's height + 18. Showing, hiding and how long it stays are
// the owner's.
//
// Screen readers get an alert with the text, so a message is announced when it appears; a
// hidden or empty strip is left out of the accessible tree.
import QtQuick 2.15

WRectangle {
    id: root

    property string text: ""
    property bool isError: false
    property url errorIcon: "qrc:/image/light/icon/toast_error.svg"
    property url normalIcon: "qrc:/image/light/icon/toast_info.svg"
    property int iconSize: 16
    property int horizontalPadding: 16
    readonly property real textHeight: label.height
    readonly property string iconGroupName: isError ? "toast_icon_error" : "toast_icon_normal"

    groupName: isError ? "toast_error_bg" : "toast_bg"
    width: 824
    height: label.height + 18
    radius: 8
    color: isError ? "#FEF2F2" : "#F1F8FF"
    border.width: 1
    border.color: isError ? "#FFCCD2" : "#BDDDFF"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text
    Accessible.ignored: !visible || text === ""

    WImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: root.iconSize
        source: root.isError ? root.errorIcon : root.normalIcon
        groupName: root.iconGroupName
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
