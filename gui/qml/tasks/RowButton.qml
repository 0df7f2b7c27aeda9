// The text button of a task row (Pause, Resume, Convert, open): 28 high, in the list-button
// colours.
import QtQuick 2.15
import "../widget"

WGradientButton {
    height: 28
    gapWidth: 12
    buttonRadius: 6
    fillGroupName: "list_button_bg"
    textGroupName: "list_button_text"
}
