// The closed face of a pop-up list: a one-line field showing the chosen entry (`text`) and an
// arrow. Clicking it emits clicked() (the owner opens its PopList); `expanded` turns the arrow
// while the list is open. Groups: bgGroupName (WRectangle), textGroupName (WTextView) and
// arrowGroupName (WImage), all with hover and press states.
//
// Screen readers see a combo box named accessibleName (its label, e.g. "Quality") with the
// text as its value; Tab focuses it and Space/Return open it as a click does.
import QtQuick 2.15
import "WidgetUtils.js" as WidgetUtils

Item {
    id: root

    property string text: ""
    property bool expanded: false
    property string bgGroupName: "pop_line_bg"
    property string textGroupName: "pop_line_text"
    property string arrowGroupName: "pop_line_arrow"
    property int arrowWidth: 16
    property int arrowHeight: 16
    property int horizontalPadding: 12
    property bool enableMouse: true
    property string restState: "normal"
    property string accessibleName: ""
    // How a text too long for the field is cut: a folder keeps its start and its end.
    property int elide: Text.ElideRight
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()
    signal entered()
    signal exited()

    implicitWidth: 200
    implicitHeight: 36
    state: restState
    activeFocusOnTab: enableMouse

    Accessible.role: Accessible.ComboBox
    Accessible.name: accessibleName !== "" ? accessibleName : text
    Accessible.description: text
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
        radius: 6
        color: "#FFFFFF"
        border.width: 1
        border.color: "#D9DEE5"
        groupName: root.bgGroupName
        state: root.state
    }

    WTextView {
        anchors.left: parent.left
        anchors.leftMargin: root.horizontalPadding
        anchors.right: arrow.left
        anchors.rightMargin: 8
        objectName: "popLineText"
        anchors.verticalCenter: parent.verticalCenter
        elide: root.elide
        text: root.text
        color: "#272727"
        groupName: root.textGroupName
        state: root.state
        Accessible.ignored: true
    }

    WImage {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        width: root.arrowWidth
        height: root.arrowHeight
        rotation: root.expanded ? 180 : 0
        groupName: root.arrowGroupName
        state: root.state

        Behavior on rotation {
            NumberAnimation { duration: 100 }
        }
    }

    StateMouseArea {
        id: mouse
        enabled: root.enableMouse
    }

    FocusRing {
        baseRadius: background.radius
    }
}
