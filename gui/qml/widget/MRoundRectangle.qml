// A rectangle whose corners are rounded only where radiusCorners asks: a corner is rounded
// when both of its sides are in the mask, e.g. Qt.AlignLeft | Qt.AlignTop rounds only the
// top-left corner, Qt.AlignTop | Qt.AlignLeft | Qt.AlignRight the two top ones (a title bar),
// and the default (all four sides) every corner. The square corners are drawn over the rounded
// ones with the rectangle's colour and border, so a border stays whole.
import QtQuick 2.15

Rectangle {
    id: root

    property int radiusCorners: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop | Qt.AlignBottom

    // A Rectangle reads border.width 1 even while it draws no border; start at 0 so that the
    // square corners draw a border only when one is set.
    border.width: 0

    function rounded(horizontalSide, verticalSide) {
        return (radiusCorners & horizontalSide) !== 0 && (radiusCorners & verticalSide) !== 0;
    }

    Repeater {
        // Each corner: which sides it touches.
        model: [
            { left: true, top: true },
            { left: false, top: true },
            { left: true, top: false },
            { left: false, top: false }
        ]

        delegate: Rectangle {
            readonly property bool atLeft: modelData.left
            readonly property bool atTop: modelData.top

            visible: root.radius > 0
                     && !root.rounded(atLeft ? Qt.AlignLeft : Qt.AlignRight,
                                      atTop ? Qt.AlignTop : Qt.AlignBottom)
            x: atLeft ? 0 : root.width - width
            y: atTop ? 0 : root.height - height
            width: Math.min(root.radius, root.width / 2)
            height: Math.min(root.radius, root.height / 2)
            color: root.color
            antialiasing: false

            // The border along the two outer sides of the corner.
            Rectangle {
                visible: root.border.width > 0
                x: parent.atLeft ? 0 : parent.width - width
                width: root.border.width
                height: parent.height
                color: root.border.color
            }
            Rectangle {
                visible: root.border.width > 0
                y: parent.atTop ? 0 : parent.height - height
                width: parent.width
                height: root.border.width
                color: root.border.color
            }
        }
    }
}
