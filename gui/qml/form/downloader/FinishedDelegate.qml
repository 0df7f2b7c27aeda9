// One row of "Finished": thumbnail (with a play sign while hovered), title, size, duration
// and date; while hovered the rename and delete icons and "open". A click on the row opens
// the file. `editing` puts the inline name editor over the row.
import QtQuick 2.15
import "../../widget"
import "../../tasks"

TaskRow {
    id: row

    property string taskId: ""
    property string title: ""
    property string image: ""
    property string sizeText: ""
    property string videoTime: ""
    property string dateText: ""
    property bool editing: false

    signal openRequested()
    signal showRequested()
    signal renameRequested()
    signal renameConfirmed(string text)
    signal renameCancelled()
    signal deleteRequested()

    clickable: true
    activeFocusOnTab: true

    Accessible.name: title
    Accessible.onPressAction: row.openRequested()
    Keys.onReturnPressed: row.openRequested()
    Keys.onSpacePressed: row.openRequested()

    onClicked: row.openRequested()
    FocusFrame { visible: row.activeFocus }

    TaskThumbnail {
        id: thumbFrame
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        interactive: false
        veiled: row.rowHovered
        image: row.image
        title: row.title
    }

    TaskTitle {
        id: titleText
        objectName: "finishedTitle"
        visible: !row.editing
        anchors.left: thumbFrame.right
        anchors.leftMargin: 16
        anchors.top: thumbFrame.top
        width: Math.min(620, row.width - x - 200)
        text: row.title
        rowState: row.state
    }

    Row {
        anchors.left: titleText.left
        anchors.bottom: thumbFrame.bottom
        spacing: 20
        Repeater {
            model: [{ icon: "list_size_image", text: row.sizeText },
                    { icon: "list_time_image", text: row.videoTime },
                    { icon: "list_date_image", text: row.dateText }]
            Row {
                spacing: 6
                WImage {
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    groupName: modelData.icon
                }
                WTextView {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.text
                    groupName: "list_item_text"
                }
            }
        }
    }

    // The inline name editor.
    WRectangle {
        id: editor
        objectName: "finishedNameEditor"
        visible: row.editing
        anchors.left: titleText.left
        anchors.verticalCenter: titleText.verticalCenter
        width: Math.min(660, row.width - x - 56)
        height: 32
        radius: 6
        groupName: "inline_edit_bg"

        WTextField {
            id: field
            objectName: "finishedNameField"
            anchors.left: parent.left
            anchors.right: okIcon.left
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            groupName: "inline_edit_field"
            accessibleName: qsTr("Name")
            onAccepted: okIcon.clicked()
            Keys.onEscapePressed: row.renameCancelled()
        }
        ActionIcon {
            id: okIcon
            objectName: "finishedNameOk"
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            iconGroupName: "list_ok_image"
            accessibleName: qsTr("OK")
            onClicked: row.renameConfirmed(field.text)
        }
    }
    onEditingChanged: {
        if (editing) {
            field.text = title;
            field.forceActiveFocus();
            field.selectAll();
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        // Shown while the row is hovered or has the keyboard focus (on itself or on one of them);
        // hidden by opacity only, so they stay in the accessible tree and reachable by Tab.
        opacity: row.rowHovered || row.activeFocus || editButton.activeFocus || deleteButton.activeFocus
                 || openButton.activeFocus ? 1 : 0

        ActionIcon {
            id: editButton
            objectName: "finishedRenameButton"
            anchors.verticalCenter: parent.verticalCenter
            iconGroupName: "list_edit_image"
            accessibleName: qsTr("Rename")
            onClicked: row.renameRequested()
        }
        ActionIcon {
            id: deleteButton
            objectName: "finishedDeleteButton"
            anchors.verticalCenter: parent.verticalCenter
            iconGroupName: "list_delete_image"
            accessibleName: qsTr("Delete")
            onClicked: row.deleteRequested()
        }
        RowButton {
            id: openButton
            objectName: "finishedOpenButton"
            anchors.verticalCenter: parent.verticalCenter
            minWidth: 72
            iconGroupName: "list_open_image"
            buttonText: qsTr("Open")
            onClicked: row.showRequested()
        }
    }
}
