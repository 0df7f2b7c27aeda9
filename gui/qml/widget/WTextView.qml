// A text themed by the class WTextView (color, opacity, bold, pixelSize, family, weight), drawn
// in Inter. The theme's `family` picks the weight: 0 regular, 1 medium, 2 semi-bold, 3 bold;
// a `weight` of its own (Qt's 0-99 or CSS 100-900) wins over it, `bold` turns a regular text
// bold, and an owner's forcedWeight wins over all of them. Texts are plain by default (a
// video title never turns into markup).
//
// The theme's values win over values written on the widget for every key it gives, and a
// widget without a group still gets its class's [GENERAL] keys: style screens through groups.
//
// groupName, state, restState, enableMouse, accessibleName, clicked()/entered()/exited():
// as in WRectangle. Screen readers read the text; with enableMouse it is a button.
import QtQuick 2.15
import "WidgetUtils.js" as WidgetUtils

Text {
    id: root

    property string groupName: ""
    property bool enableMouse: false
    property string restState: "normal"
    property string accessibleName: text
    readonly property string themeState: WidgetUtils.themeState(enabled, state)
    readonly property bool hovered: interaction.hovered
    readonly property bool pressed: interaction.pressed

    // Values the theme sets.
    property int family: 0
    property int weight: -1
    property bool bold: false
    property int pixelSize: 14
    // A weight the owner sets (Qt's scale); -1 leaves it to the theme. Wins over the theme.
    property int forcedWeight: -1

    signal clicked()
    signal entered()
    signal exited()

    state: restState
    textFormat: Text.PlainText
    font.family: Fonts.regular
    font.pixelSize: pixelSize
    font.weight: forcedWeight >= 0 ? forcedWeight
                 : weight >= 0 ? Fonts.qtWeight(weight)
                 : (bold && family === 0 ? Font.Bold : Fonts.weightForFamily(family))
    activeFocusOnTab: enableMouse

    Accessible.role: enableMouse ? Accessible.Button : Accessible.StaticText
    Accessible.name: accessibleName
    // Only a clickable text offers a press action: a label that did would be announced as
    // something to press. Assistive tools see the action wherever the signal is connected, so
    // it is connected only while enableMouse is on.
    property bool _pressConnected: false
    function _syncPressAction() {
        if (enableMouse && !_pressConnected) {
            Accessible.pressAction.connect(interaction.activate);
            _pressConnected = true;
        } else if (!enableMouse && _pressConnected) {
            Accessible.pressAction.disconnect(interaction.activate);
            _pressConnected = false;
        }
    }
    onEnableMouseChanged: _syncPressAction()
    Component.onCompleted: _syncPressAction()
    Keys.onPressed: function (event) { interaction.keyPressed(event); }

    Interaction {
        id: interaction
        className: "WTextView"
    }

    FocusRing {}
}
