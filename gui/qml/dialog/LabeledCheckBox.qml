// A check box with its label; a click on either toggles `checked`.
import QtQuick 2.15
import "../widget"

Item {
    id: root

    property bool checked: false
    property bool half: false
    property string text: ""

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
        groupName: "checkbox_text"
        state: root.enabled ? "normal" : "disable"
        id: label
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
