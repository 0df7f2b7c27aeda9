// Mouse handling shared by the themed widgets. While enabled it moves the owner's `state`
// between the owner's `restState`, "hover" and "press", shows the pointing hand over the owner
// and emits the owner's clicked(), entered() and exited().
// The owner declares: property string restState, signal clicked(), signal entered(),
// signal exited().
import QtQuick 2.15

MouseArea {
    id: area

    property Item owner: parent

    function rest() {
        owner.state = owner.restState;
    }

    anchors.fill: parent
    hoverEnabled: enabled
    cursorShape: Qt.PointingHandCursor

    onEntered: {
        owner.state = pressed ? "press" : "hover";
        owner.entered();
    }
    onExited: {
        if (!pressed) {
            rest();
        }
        owner.exited();
    }
    onPressed: owner.state = "press"
    onReleased: {
        if (containsMouse) {
            owner.state = "hover";
        } else {
            rest();
        }
    }
    onCanceled: rest()
    onClicked: owner.clicked()
    onEnabledChanged: {
        if (!enabled) {
            rest();
        }
    }

    Connections {
        target: area.owner
        function onRestStateChanged() {
            if (!area.enabled || (!area.containsMouse && !area.pressed)) {
                area.rest();
            }
        }
    }
}
