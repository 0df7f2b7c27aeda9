// A themed rectangle (class WRectangle: color, opacity, width, height, radius, border) with
// rounded corners only where radiusCorners asks (see MRoundRectangle: a corner is rounded
// when both its sides are in the mask; all four by default).
//
// groupName, state, restState, enableMouse, accessibleName, clicked()/entered()/exited():
// as in WRectangle.
import QtQuick 2.15
import Toou2D 1.0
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
    readonly property bool hovered: mouse.item ? mouse.item.containsMouse : false
    readonly property bool pressed: mouse.item ? mouse.item.pressed : false

    signal clicked()
    signal entered()
    signal exited()

    state: restState
    activeFocusOnTab: enableMouse

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.ignored: !enableMouse
    Accessible.onPressAction: {
        if (enableMouse && enabled) {
            root.clicked();
        }
    }
    Keys.onPressed: function (event) {
        if (enableMouse && WidgetUtils.activates(event)) {
            event.accepted = true;
            root.clicked();
        }
    }

    MRoundRectangle {
        id: shape
        anchors.fill: parent
    }

    TThemeBinder {
        className: "WRectangle"
        groupName: root.groupName
        state: root.themeState
        target: root
    }

    // Made only for a widget that takes the mouse: most are plain pictures, texts and fills.
    Loader {
        id: mouse
        anchors.fill: parent
        active: root.enableMouse
        sourceComponent: StateMouseArea {
            owner: root
        }
        onActiveChanged: {
            if (!active && (root.state === "hover" || root.state === "press")) {
                root.state = root.restState;
            }
        }
    }

    FocusRing {
        baseRadius: shape.radius
    }
}
