// The keyboard focus ring drawn around its parent while the parent has the active focus.
// Its colour and width come from the theme group "focus_ring" of the class WRectangle.
import QtQuick 2.15
import Toou2D 1.0

Loader {
    id: ring

    // Corner radius of the parent; the ring follows it at its distance.
    property real baseRadius: 0
    readonly property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap
    z: 100
    active: parent ? parent.activeFocus : false

    sourceComponent: Rectangle {
        id: outline
        color: "transparent"
        radius: ring.baseRadius > 0 ? ring.baseRadius + ring.gap : 2
        border.width: 2
        border.color: "#3F80FF"

        TThemeBinder {
            className: "WRectangle"
            groupName: "focus_ring"
            target: outline
        }
    }
}
