// A picture themed by the class WImage (its `source`), loaded asynchronously and mipmapped.
// An SVG is rendered at the size it is shown (times the screen's pixel ratio), so it stays
// crisp at every scale (fitSvg: false leaves sourceSize to the owner); raster pictures are only
// ever scaled down when loaded.
//
// groupName, state, restState, enableMouse, accessibleName, clicked()/entered()/exited():
// as in WRectangle. An image with enableMouse is an icon-only button: give it accessibleName.
import QtQuick 2.15
import "WidgetUtils.js" as WidgetUtils

Image {
    id: root

    property string groupName: ""
    property bool enableMouse: false
    property string restState: "normal"
    property string accessibleName: ""
    property bool fitSvg: true
    readonly property string themeState: WidgetUtils.themeState(enabled, state)
    readonly property bool hovered: interaction.hovered
    readonly property bool pressed: interaction.pressed

    signal clicked()
    signal entered()
    signal exited()

    state: restState
    asynchronous: true
    mipmap: true
    smooth: true
    fillMode: Image.PreserveAspectFit
    activeFocusOnTab: enableMouse

    // Set from the shown size rather than bound to it: without a size of its own the image
    // takes the picture's, which a binding would turn into a loop. A cropped picture is drawn
    // to cover the item (only the side that binds is given; the picture keeps its shape).
    function fitSource() {
        if (!fitSvg || width <= 0 || height <= 0 || !WidgetUtils.isSvg(source)) {
            return;
        }
        var target = Qt.size(width, height);
        if (fillMode === Image.PreserveAspectCrop && implicitWidth > 0 && implicitHeight > 0) {
            target = width / height > implicitWidth / implicitHeight ? Qt.size(width, 0)
                                                                     : Qt.size(0, height);
        }
        if (sourceSize.width !== target.width || sourceSize.height !== target.height) {
            sourceSize = target;
        }
    }

    onWidthChanged: fitSource()
    onHeightChanged: fitSource()
    onSourceChanged: fitSource()
    onFillModeChanged: fitSource()
    onStatusChanged: {
        if (status === Image.Ready) {
            fitSource();
        }
    }
    Component.onCompleted: fitSource()

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.ignored: !enableMouse
    Accessible.onPressAction: interaction.activate()
    Keys.onPressed: function (event) { interaction.keyPressed(event); }

    Interaction {
        id: interaction
        className: "WImage"
    }

    FocusRing {}
}
