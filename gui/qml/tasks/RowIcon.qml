// An icon button of a task row (settings, show in folder, rename, delete): 28 × 28.
import QtQuick 2.15
import "../widget"

WImageButton {
    width: 28
    height: 28
    bgGroupName: "icon_button_bg"
}
