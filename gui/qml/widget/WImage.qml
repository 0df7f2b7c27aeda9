// A picture themed by the class WImage (its `source`), loaded asynchronously and mipmapped.
// An SVG is rendered at the size it is shown (times the screen's pixel ratio), so it stays
// crisp at every scale; raster pictures are only ever scaled down when loaded.
//
// groupName, state, restState, enableMouse, accessibleName, clicked()/entered()/exited():
// as in WRectangle. An image with enableMouse is an icon-only button: give it accessibleName.
import QtQuick 2.15
import Toou2D 1.0
import "WidgetUtils.js" as WidgetUtils

Image {
    id: root

    property string groupName: ""
    property bool enableMouse: false
    property string restState: "normal"
    property string accessibleName: ""
    readonly property string themeState: WidgetUtils.themeState(enabled, state)
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()
    signal entered()
    signal exited()

    state: restState
    asynchronous: true
    mipmap: true
    smooth: true
    fillMode: Image.PreserveAspectFit
    sourceSize: WidgetUtils.isSvg(source) && width > 0 && height > 0 ? Qt.size(width, height)
                                                                    : undefined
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

    TThemeBinder {
        className: "WImage"
        groupName: root.groupName
        state: root.themeState
        target: root
    }

    StateMouseArea {
        id: mouse
        enabled: root.enableMouse
    }

    FocusRing {}
}
