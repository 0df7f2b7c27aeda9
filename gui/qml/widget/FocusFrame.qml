// The keyboard focus ring drawn around its parent (theme group "focus_ring").
import QtQuick 2.15

WRectangle {
    anchors.fill: parent
    anchors.margins: -3
    radius: parent.radius !== undefined ? parent.radius + 3 : 6
    color: "transparent"
    groupName: "focus_ring"
}
