// Confirms deleting tasks. init() stores the kind and the task id and shows the message;
// "Delete" reports both through saveButtonClick. showServerErrorTips() turns the dialog into a
// one-button message until the next init().
//   kind 0 all downloads, 1 one download, 2 all finished downloads, 3 one finished download,
//   4 all conversions, 5 one conversion, 6 all finished conversions, 7 one finished conversion,
//   8 server failure message.
import QtQuick 2.15
import "../widget"

DialogFrame {
    id: dialog
    objectName: "deleteConfirmDialog"

    property int kind: 0
    property string selectId: ""
    property bool isDownloading: false
    property bool serverErrorForm: false
    readonly property string defaultText: qsTr("Are you sure you want to delete this?")
    property string message: defaultText

    signal saveButtonClick(int kind, string id)

    function init(index, id, isdDownloading, titleText) {
        kind = index;
        selectId = (id === undefined || id === null) ? "" : String(id);
        isDownloading = isdDownloading === true;
        message = (titleText === undefined || titleText === null || titleText === "")
                ? defaultText : String(titleText);
        serverErrorForm = false;
    }

    function showServerErrorTips() {
        serverErrorForm = true;
    }

    dialogTitle: serverErrorForm ? qsTr("Notice") : qsTr("Delete")
    width: 506
    contentHeight: 198
    initialFocusItem: serverErrorForm ? confirmButton : cancelButton

    DialogBody {
        message: dialog.message

        DialogButton {
            id: cancelButton
            objectName: "deleteCancelButton"
            visible: !dialog.serverErrorForm
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
        DialogButton {
            id: confirmButton
            objectName: "deleteConfirmButton"
            kind: dialog.serverErrorForm ? "primary" : "danger"
            text: dialog.serverErrorForm ? qsTr("Sure") : qsTr("Delete")
            onClicked: {
                dialog.close();
                dialog.saveButtonClick(dialog.kind, dialog.selectId);
            }
        }
    }
}
