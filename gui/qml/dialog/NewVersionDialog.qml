// Tells that a newer program version exists. init(oldNum, newNum, url, description, force)
// fills it; with `force` the update cannot be put off: "Cancel", the close button, Esc and the
// "Ignore this version" box are gone. "Cancel" stores the version as ignored when the box is
// ticked (saveInfo "ignoreVersion"); "Update" opens the update's address with the desktop's
// default handler. Both close the dialog.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../widget"

DialogFrame {
    id: dialog
    objectName: "newVersionDialog"

    property string oldNum: ""
    property string newNum: ""
    property string url: ""
    property string description: ""
    property bool force: false
    property alias ignoreChecked: ignoreBox.checked
    // The window's NetManage (saveInfo(key, value, type, start, callback)).
    property var infoStore: null
    // Opens an address (tests give their own).
    property var urlOpener: function (address) { Qt.openUrlExternally(address); }

    function init(oldVersion, newVersion, address, text, forced) {
        oldNum = oldVersion === undefined || oldVersion === null ? "" : String(oldVersion);
        newNum = newVersion === undefined || newVersion === null ? "" : String(newVersion);
        url = address === undefined || address === null ? "" : String(address);
        description = text === undefined || text === null ? "" : String(text);
        force = forced === true;
        ignoreBox.checked = false;
    }

    dialogTitle: ""
    width: 579
    contentHeight: 264
    closable: !force
    closeOnEsc: !force
    initialFocusItem: updateButton

    WImage {
        id: picture
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 24
        anchors.topMargin: 28
        width: 72
        height: 72
        groupName: "update_new_image"
        Accessible.ignored: true
    }

    WTextView {
        id: heading
        objectName: "newVersionHeading"
        anchors.left: picture.right
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.top: parent.top
        anchors.topMargin: 28
        wrapMode: Text.Wrap
        text: qsTr("New Version Found: %1").arg(dialog.newNum)
        groupName: "dialog_heading"
    }

    ScrollView {
        id: messageBox
        anchors.left: heading.left
        anchors.right: heading.right
        anchors.top: heading.bottom
        anchors.topMargin: 8
        anchors.bottom: buttons.top
        anchors.bottomMargin: 12
        clip: true
        contentWidth: availableWidth

        WTextView {
            objectName: "newVersionMessage"
            width: messageBox.availableWidth
            wrapMode: Text.Wrap
            lineHeight: 1.3
            text: qsTr("You are currently using version %1. Would you like to upgrade to the latest version?").arg(dialog.oldNum)
                  + (dialog.description !== "" ? "\n\n" + dialog.description : "")
            groupName: "dialog_text"
        }
    }

    Row {
        id: ignoreRow
        objectName: "ignoreRow"
        visible: !dialog.force
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.verticalCenter: buttons.verticalCenter

        LabeledCheckBox {
            id: ignoreBox
            boxObjectName: "ignoreBox"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Ignore this version")
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 24
        anchors.bottomMargin: 20
        spacing: 12

        DialogButton {
            id: cancelButton
            objectName: "newVersionCancelButton"
            visible: !dialog.force
            text: qsTr("Cancel")
            onClicked: {
                if (ignoreBox.checked && dialog.infoStore !== null) {
                    dialog.infoStore.saveInfo("ignoreVersion", dialog.newNum, "save",
                                              function () {}, function () {});
                }
                dialog.close();
            }
        }
        DialogButton {
            id: updateButton
            objectName: "newVersionUpdateButton"
            kind: "primary"
            text: qsTr("Update")
            iconGroupName: "update_button_image"
            onClicked: {
                if (dialog.url !== "") {
                    dialog.urlOpener(dialog.url);
                }
                // hide(): a forced dialog refuses close() (no way out but this button).
                dialog.hide();
            }
        }
    }
}
