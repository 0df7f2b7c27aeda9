// A themed rectangle (class WRectangle: color, opacity, width, height, radius, border) with
// rounded corners only where radiusCorners asks (see MRoundRectangle: a corner is rounded
// when both its sides are in the mask; all four by default).
//
// groupName, state, restState, enableMouse, accessibleName, clicked()/entered()/exited():
// as in WRectangle.
import QtQuick 2.15
import "WidgetUtils.js" as WidgetUtils

Item {
    id: root

    property string groupName: ""
    property bool enableMouse: false
    property string restState: "normal"
    property string accessibleName: ""
    property alias radiusCorners: shape.radiusCorners
    property alias color: shape.color
    property alias radius: shape.radius
    property alias border: shape.border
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

    MRoundRectangle {
        id: shape
        anchors.fill: parent
    }

    Interaction {
        id: interaction
        className: "WRectangle"
    }

    FocusRing {
        baseRadius: shape.radius
    }
}
