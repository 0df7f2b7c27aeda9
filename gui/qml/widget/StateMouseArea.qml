// Mouse handling shared by the themed widgets. While enabled it moves the owner's `state`
// between the owner's `restState`, "hover" and "press", shows the pointing hand over the owner
// and emits the owner's clicked(), entered() and exited().
// The owner declares: property string restState, signal clicked(), signal entered(),
// signal exited(). While disabled it never writes the owner's state, so an owner whose state
// is bound to another widget's (an icon inside a button) keeps that binding.
import QtQuick 2.15

MouseArea {
    id: area

    property Item owner: parent
    // Whether the state shown was set here (hover or press), to be put back to rest.
    property bool moved: false

    function show(state) {
        moved = true;
        owner.state = state;
    }

    function rest() {
        if (moved) {
            moved = false;
            owner.state = owner.restState;
        }
    }

    anchors.fill: parent
    hoverEnabled: enabled
    cursorShape: Qt.PointingHandCursor

    onEntered: {
        show(pressed ? "press" : "hover");
        owner.entered();
    }
    onExited: {
        if (!pressed) {
            rest();
        }
        owner.exited();
    }
    onPressed: show("press")
    onReleased: {
        if (containsMouse) {
            show("hover");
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
            if (area.enabled && !area.containsMouse && !area.pressed) {
                area.owner.state = area.owner.restState;
            }
        }
    }
}
