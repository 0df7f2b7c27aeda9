// An icon over a themed background: a button that shows only a picture (close, delete, open
// folder...). The background is a WRectangle of group bgGroupName filling the button, the icon
// a WImage of group iconGroupName, iconWidth x iconHeight, centred. Both follow the button's
// state (hover, press, disable).
//
// Give it accessibleName ("Delete", "Open folder"): screen readers have no text to read, and
// the mouse gets it as a tool tip (groups "tooltip_bg", "tooltip_text"; showToolTip: false to
// go without).
// Tab focuses it; Space/Return or a screen reader's press emit clicked() as a click does.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "WidgetUtils.js" as WidgetUtils

Item {
    id: root

    property string iconGroupName: ""
    property string bgGroupName: ""
    property int iconWidth: 20
    property int iconHeight: 20
    property bool enableMouse: true
    property string restState: "normal"
    property string accessibleName: ""
    property bool showToolTip: true
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()
    signal entered()
    signal exited()

    implicitWidth: Math.max(iconWidth, 32)
    implicitHeight: Math.max(iconHeight, 32)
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

    WRectangle {
        id: background
        anchors.fill: parent
        visible: root.bgGroupName !== ""
        color: "transparent"
        groupName: root.bgGroupName
        state: root.state
    }

    WImage {
        anchors.centerIn: parent
        width: root.iconWidth
        height: root.iconHeight
        groupName: root.iconGroupName
        state: root.state
    }

    StateMouseArea {
        id: mouse
        enabled: root.enableMouse
    }

    FocusRing {
        baseRadius: background.radius
    }

    // Made when the pointer first rests on the button.
    Loader {
        id: tip
        objectName: "toolTipLoader"
        active: root.showToolTip && root.accessibleName !== "" && root.hovered
        sourceComponent: ToolTip {
            objectName: "toolTip"
            parent: root
            visible: root.hovered
            delay: 600
            text: root.accessibleName
            padding: 6
            leftPadding: 8
            rightPadding: 8
            background: WRectangle {
                radius: 6
                color: "#1B2330"
                groupName: "tooltip_bg"
            }
            contentItem: WTextView {
                text: root.accessibleName
                color: "#FFFFFF"
                groupName: "tooltip_text"
                Accessible.ignored: true
            }
        }
    }
}
