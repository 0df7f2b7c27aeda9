// The keyboard focus ring drawn around its parent while the parent has the active focus (or
// while `shown` says so). Its colour and width come from the theme group "focus_ring" of the
// class WRectangle; its corners follow the parent's radius, whatever the theme's defaults say.
import QtQuick 2.15
import Toou2D 1.0

Loader {
    id: ring
    objectName: "focusRing"

    // Corner radius of the parent; the ring follows it at its distance.
    property real baseRadius: 0
    property real gap: 3
    property bool shown: parent ? parent.activeFocus : false

    anchors.fill: parent
    anchors.margins: -gap
    z: 100
    active: shown

    sourceComponent: Rectangle {
        color: "transparent"
        radius: ring.baseRadius > 0 ? ring.baseRadius + ring.gap : 2
        border.width: look.border.width
        border.color: look.border.color

        // Takes the theme's values, so that only colour and width reach the ring.
        QtObject {
            id: look

            property color color: "transparent"
            property real radius: 0
            property real opacity: 1
            property QtObject border: QtObject {
                property real width: 2
                property color color: "#2563EB"
            }
        }

        TThemeBinder {
            className: "WRectangle"
            groupName: "focus_ring"
            target: look
        }
    }
}
