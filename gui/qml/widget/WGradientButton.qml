// A text button (with an optional icon before the text) whose width follows its content:
// gapWidth on each side of icon + iconTextGap + text, never narrower than minWidth.
// Layers, bottom to top: a WLinearGradient of group bgGroupName (none when empty), a
// WRectangle of group fillGroupName ("transparent_button_bg" by default: the look of a plain
// or outlined button, or a tint over the gradient in hover and press), then the content.
// Every layer follows the button's state (hover, press, disable).
//
// buttonTextWeight: -1 keeps the text group's weight, otherwise a Qt font weight.
// buttonRadius: corner radius of both layers (a theme radius of the fill group wins).
// vOffset moves the content down (up when negative) from the vertical centre.
// Tab focuses it; Space/Return or a screen reader's press emit clicked() as a click does.
import QtQuick 2.15
import "WidgetUtils.js" as WidgetUtils

Item {
    id: root

    property string buttonText: ""
    property string textGroupName: ""
    property string bgGroupName: ""
    property string fillGroupName: "transparent_button_bg"
    property string iconGroupName: ""
    property int gapWidth: 16
    property int minWidth: 90
    property int iconWidth: 16
    property int iconHeight: 16
    property int iconTextGap: 6
    property int vOffset: 0
    property int buttonTextWeight: -1
    property real buttonRadius: 6
    property bool enableMouse: true
    property string restState: "normal"
    property string accessibleName: buttonText
    readonly property bool hasIcon: iconGroupName !== ""
    readonly property real contentWidth: (hasIcon ? iconWidth + (buttonText !== "" ? iconTextGap : 0) : 0)
                                         + (buttonText !== "" ? label.implicitWidth : 0)
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()
    signal entered()
    signal exited()

    implicitWidth: Math.max(minWidth, Math.ceil(contentWidth) + 2 * gapWidth)
    implicitHeight: 36
    state: restState
    activeFocusOnTab: enableMouse

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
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

    WLinearGradient {
        anchors.fill: parent
        visible: root.bgGroupName !== ""
        radius: root.buttonRadius
        groupName: root.bgGroupName
        state: root.state
    }

    WRectangle {
        id: fill
        anchors.fill: parent
        color: "transparent"
        radius: root.buttonRadius
        groupName: root.fillGroupName
        state: root.state
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.vOffset
        spacing: root.buttonText !== "" ? root.iconTextGap : 0

        WImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasIcon
            width: root.iconWidth
            height: root.iconHeight
            groupName: root.iconGroupName
            state: root.state
        }

        WTextView {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            visible: root.buttonText !== ""
            text: root.buttonText
            groupName: root.textGroupName
            state: root.state
            forcedWeight: root.buttonTextWeight
            // Read by the button as a whole.
            Accessible.ignored: true
        }
    }

    StateMouseArea {
        id: mouse
        enabled: root.enableMouse
    }

    FocusRing {
        baseRadius: fill.radius
    }
}
