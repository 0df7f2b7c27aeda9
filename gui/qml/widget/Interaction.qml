// What makes a themed widget of this folder themed and, with enableMouse, a button: the theme
// binder of the widget's class, the mouse area (made only while the widget takes the mouse)
// that moves its state between restState, "hover" and "press", and the press by keyboard and
// by screen reader. The widget declares groupName, enableMouse, restState, themeState,
// clicked(), entered() and exited(), and hands its key presses and press actions here:
//
//     Accessible.onPressAction: interaction.activate()
//     Keys.onPressed: function (event) { interaction.keyPressed(event); }
//     Interaction { id: interaction; className: "WRectangle" }
import QtQuick 2.15
import Toou2D 1.0
import "WidgetUtils.js" as WidgetUtils

Loader {
    id: interaction

    property Item owner: parent
    property alias className: binder.className
    readonly property bool hovered: item ? item.containsMouse : false
    readonly property bool pressed: item ? item.pressed : false
    property TThemeBinder binder: TThemeBinder {
        id: binder
        groupName: interaction.owner.groupName
        state: interaction.owner.themeState
        target: interaction.owner
    }

    function activate() {
        if (owner.enableMouse && owner.enabled) {
            owner.clicked();
        }
    }
    function keyPressed(event) {
        if (owner.enableMouse && WidgetUtils.activates(event)) {
            event.accepted = true;
            owner.clicked();
        }
    }

    anchors.fill: parent
    active: owner.enableMouse
    sourceComponent: StateMouseArea {
        owner: interaction.owner
    }
    onActiveChanged: {
        if (!active && (owner.state === "hover" || owner.state === "press")) {
            owner.state = owner.restState;
        }
    }
}
