// A check box with its label; a click on either toggles `checked`. Screen readers meet the box,
// named by the label.
import QtQuick 2.15

Item {
    id: root

    property bool checked: false
    property bool half: false
    property string text: ""
    // The name of the check box itself, the item that takes the focus.
    property alias boxObjectName: box.objectName

    signal toggled()

    implicitWidth: box.width + 8 + label.implicitWidth
    implicitHeight: Math.max(box.height, label.implicitHeight)
    width: implicitWidth
    height: implicitHeight

    function toggle() {
        if (!enabled) {
            return;
        }
        checked = !checked;
        toggled();
    }

    WCheckBox {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        checked: root.checked
        half: root.half
        enabled: root.enabled
        accessibleName: root.text
        onClicked: root.toggle()
    }
    WTextView {
        id: label
        groupName: "checkbox_text"
        state: root.enabled ? "normal" : "disable"
        Accessible.ignored: true
        anchors.left: box.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        MouseArea {
            anchors.fill: parent
            cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.toggle()
        }
    }
}
