// An icon-only button (rename, delete, open folder, OK): a 28 × 28 target (theme group
// "icon_button_bg") with a 20 × 20 icon of the WImage group `iconGroupName`, following hover
// and press. Give it accessibleName: screen readers announce it, Tab reaches it, Space/Return
// and a screen reader's press act as a click.
import QtQuick 2.15

WRectangle {
    id: button

    property string iconGroupName: ""
    property int iconSize: 20

    width: 28
    height: 28
    radius: 6
    groupName: "icon_button_bg"
    enableMouse: true
    activeFocusOnTab: visible && enabled

    WImage {
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        groupName: button.iconGroupName
        state: button.state
        enabled: button.enabled
    }
    FocusFrame { visible: button.activeFocus }
}
