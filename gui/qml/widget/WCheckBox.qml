// A 16 x 16 check box drawn from three image groups of the class WImage: one for clear, one
// for checked and one for half-checked (some but not all of a set chosen). `half` wins over
// `checked`. Clicking (or Space/Return, or a screen reader's toggle) only emits clicked(): the
// owner decides what the new `checked` and `half` are, so a select-all box can follow its list.
//
// accessibleName names the box for screen readers (the label beside it, usually).
import QtQuick 2.15
import "WidgetUtils.js" as WidgetUtils

Item {
    id: root

    property bool checked: false
    property bool half: false
    property string uncheckedGroupName: "checkbox_no_checked"
    property string checkedGroupName: "checkbox_has_checked"
    property string halfGroupName: "checkbox_half_checked"
    property bool enableMouse: true
    property string restState: "normal"
    property string accessibleName: ""
    readonly property string groupName: half ? halfGroupName
                                             : (checked ? checkedGroupName : uncheckedGroupName)
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()
    signal entered()
    signal exited()

    implicitWidth: 16
    implicitHeight: 16
    state: restState
    activeFocusOnTab: enableMouse

    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checked && !half
    Accessible.checkStateMixed: half
    Accessible.onPressAction: {
        if (enableMouse && enabled) {
            root.clicked();
        }
    }
    Accessible.onToggleAction: {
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

    WImage {
        id: image
        anchors.fill: parent
        groupName: root.groupName
        state: root.state
    }

    StateMouseArea {
        id: mouse
        enabled: root.enableMouse
    }

    FocusRing {
        baseRadius: 3
    }
}
