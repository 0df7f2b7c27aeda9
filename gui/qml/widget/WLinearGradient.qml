// A linear gradient with two colour stops themed by the class WLinearGradient
// (gradientStartColor, gradientStopColor, and the direction gradientStartX/Y -> gradientEndX/Y
// as fractions of the item's width and height, so one group fits items of any size).
// It is a Rectangle gradient, not a graphical effect, so it renders on every scene graph
// backend (the software one included) and can have rounded corners. The direction follows the
// longer axis of start -> end: horizontal or vertical (a diagonal takes the longer axis).
//
// groupName, state, restState, enableMouse, accessibleName, clicked()/entered()/exited():
// as in WRectangle.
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

    // Values the theme sets.
    property color gradientStartColor: "#5B8CFF"
    property color gradientMColor: averageColor
    property color gradientStopColor: "#3F6BFF"
    property real gradientStartX: 0
    property real gradientStartY: 0
    property real gradientEndX: 1
    property real gradientEndY: 0
    // Two stops here; WLinearGradient3 sets three.
    property bool threeStops: false

    readonly property color averageColor: Qt.rgba(
        (gradientStartColor.r + gradientStopColor.r) / 2,
        (gradientStartColor.g + gradientStopColor.g) / 2,
        (gradientStartColor.b + gradientStopColor.b) / 2,
        (gradientStartColor.a + gradientStopColor.a) / 2)
    readonly property bool horizontal: Math.abs(gradientEndX - gradientStartX)
                                       >= Math.abs(gradientEndY - gradientStartY)
    readonly property real startPosition: horizontal ? gradientStartX : gradientStartY
    readonly property real endPosition: horizontal ? gradientEndX : gradientEndY

    signal clicked()
    signal entered()
    signal exited()

    state: restState
    activeFocusOnTab: enableMouse
    gradient: Gradient {
        orientation: root.horizontal ? Gradient.Horizontal : Gradient.Vertical
        GradientStop { position: root.startPosition; color: root.gradientStartColor }
        GradientStop {
            position: (root.startPosition + root.endPosition) / 2
            color: root.threeStops ? root.gradientMColor : root.averageColor
        }
        GradientStop { position: root.endPosition; color: root.gradientStopColor }
    }

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.ignored: !enableMouse
    Accessible.onPressAction: interaction.activate()
    Keys.onPressed: function (event) { interaction.keyPressed(event); }

    Interaction {
        id: interaction
        className: "WLinearGradient"
    }

    FocusRing {
        baseRadius: root.radius
    }
}
