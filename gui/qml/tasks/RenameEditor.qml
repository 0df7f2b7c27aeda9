// The inline editor of a row's title: Return or the OK image commits (committed(text)), Esc
// gives up (cancelled()). showOk hides the OK image (a converting task).
import QtQuick 2.15
import "../widget"

Item {
    id: editor

    property alias text: field.text
    property bool showOk: true
    readonly property alias field: field

    signal committed(string text)
    signal cancelled()

    function open(title) {
        field.text = title;
        field.selectAll();
        field.forceActiveFocus();
    }

    height: 32

    WRectangle {
        anchors.left: parent.left
        anchors.right: okButton.visible ? okButton.left : parent.right
        anchors.rightMargin: okButton.visible ? 8 : 0
        height: parent.height
        radius: 6
        groupName: "input_bg"
        state: field.activeFocus ? "press" : "normal"

        WTextField {
            id: field
            objectName: "renameField"
            anchors.fill: parent
            groupName: "inline_edit_field"
            background: null
            topPadding: 4
            bottomPadding: 4
            accessibleName: qsTr("New name")
            Keys.onReturnPressed: editor.committed(text)
            Keys.onEnterPressed: editor.committed(text)
            Keys.onEscapePressed: editor.cancelled()
        }
    }
    WImageButton {
        id: okButton
        objectName: "renameOkButton"
        visible: editor.showOk
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        bgGroupName: "icon_button_bg"
        iconGroupName: "list_ok_image"
        accessibleName: qsTr("OK")
        onClicked: editor.committed(field.text)
    }
}
