// A rectangle themed by the class WRectangle (color, opacity, width, height, radius, border).
//
// groupName   theme group; its [group:hover], [group:press] and [group:disable] sections apply
//             in those states ("disable" whenever the rectangle is disabled).
// state       "normal", "hover" or "press". With enableMouse the mouse sets it: hover and press
//             while the pointer is over it or pressing it, restState otherwise. Owners that want
//             a lasting state (a selected entry showing "press") set restState, not state.
// enableMouse pointing-hand cursor, clicked()/entered()/exited(), Tab focus, Space/Return
//             press it; it is then a button for screen readers, named by accessibleName.
//
// The theme's values win over values written on the widget for every key it gives, and a
// widget without a group still gets its class's [GENERAL] keys: style screens through groups.
import QtQuick 2.15
import "WidgetUtils.js" as WidgetUtils

Rectangle {
    id: root

    property string groupName: ""
    property bool enableMouse: false
    property string restState: "normal"
    property string accessibleName: ""
    readonly property string themeState: WidgetUtils.themeState(enabled, state)
    readonly property bool hovered: interaction.hovered
    readonly property bool pressed: interaction.pressed

    signal clicked()
    signal entered()
    signal exited()

    state: restState
    activeFocusOnTab: enableMouse

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.ignored: !enableMouse
    Accessible.onPressAction: interaction.activate()
    Keys.onPressed: function (event) { interaction.keyPressed(event); }

    Interaction {
        id: interaction
        className: "WRectangle"
    }

    FocusRing {
        baseRadius: root.radius
    }
}
