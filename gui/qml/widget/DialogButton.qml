// A text button of the dialogs: "primary" (filled blue), "danger" (filled red) or the outlined
// neutral kind. Its width follows the text (at least 90).
import QtQuick 2.15

WGradientButton {
    id: button

    property string text: ""
    // "primary", "danger" or "secondary".
    property string kind: "secondary"
    property bool primary: kind === "primary"

    buttonText: text
    height: 36
    minWidth: 90
    buttonRadius: 8
    bgGroupName: kind === "primary" ? "primary_button_bg"
                                    : (kind === "danger" ? "danger_button_bg" : "")
    fillGroupName: kind === "secondary" ? "secondary_button_bg" : "transparent_button_bg"
    textGroupName: kind === "primary" ? "primary_button_text"
                                      : (kind === "danger" ? "danger_button_text"
                                                           : "secondary_button_text")
}
