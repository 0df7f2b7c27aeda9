// A one-line text field themed by the class WTextField: textColor (default "#272727"),
// textOpacity, backgroundColor, backgroundOpacity, border.width, border.color and isEnable
// (false makes the field read-only; it stays focusable and selectable).
//
// groupName, state, restState: as in WRectangle. With enableMouse hovering and pressing set
// the state and clicked()/entered()/exited() are emitted; the pointer stays the text cursor,
// which is what a field that takes typing shows. Screen readers get an editable text named
// by accessibleName (the placeholder by default).
import QtQuick 2.15
import QtQuick.Controls 2.15
import Toou2D 1.0
import "WidgetUtils.js" as WidgetUtils

TextField {
    id: root

    property string groupName: ""
    property bool enableMouse: false
    property string restState: "normal"
    property string accessibleName: placeholderText
    readonly property string themeState: WidgetUtils.themeState(enabled, state)

    // Values the theme sets.
    property color textColor: "#272727"
    property real textOpacity: 1
    property color backgroundColor: "#FFFFFF"
    property real backgroundOpacity: 1
    property bool isEnable: true
    property alias border: background.border
    property alias radius: background.radius

    signal clicked()
    signal entered()
    signal exited()

    state: restState
    readOnly: !isEnable
    selectByMouse: true
    hoverEnabled: enableMouse
    color: Qt.rgba(textColor.r, textColor.g, textColor.b, textColor.a * textOpacity)
    selectionColor: "#2563EB"
    selectedTextColor: "#FFFFFF"
    placeholderTextColor: Qt.rgba(textColor.r, textColor.g, textColor.b, 0.45)
    font.family: Fonts.regular
    font.pixelSize: 14
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    verticalAlignment: TextInput.AlignVCenter

    Accessible.name: accessibleName

    onHoveredChanged: {
        if (!enableMouse) {
            return;
        }
        if (hovered) {
            state = "hover";
            entered();
        } else {
            state = restState;
            exited();
        }
    }
    onPressed: {
        if (enableMouse) {
            state = "press";
        }
    }
    onReleased: {
        if (enableMouse) {
            state = hovered ? "hover" : restState;
            clicked();
        }
    }
    onRestStateChanged: {
        if (!hovered) {
            state = restState;
        }
    }

    background: Rectangle {
        id: background
        implicitWidth: 200
        implicitHeight: 36
        radius: 6
        color: Qt.rgba(root.backgroundColor.r, root.backgroundColor.g, root.backgroundColor.b,
                       root.backgroundColor.a * root.backgroundOpacity)
        border.width: 1
        border.color: "#D9DEE5"
    }

    TThemeBinder {
        className: "WTextField"
        groupName: root.groupName
        state: root.themeState
        target: root
    }

    FocusRing {
        baseRadius: background.radius
    }
}
