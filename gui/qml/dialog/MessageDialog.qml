// A message with "Cancel" and "Sure". init() shows the text and stores the kind; "Sure"
// reports it through saveButtonClick.
//   kind 0 exit confirmation, 1 information, 2 the download service could not start (the
//   detail shows what it printed; the second button reads "Try again"), 3 a finished file that
//   is gone ("Close" and "Remove from list"; `action` is called for the latter).
import QtQuick 2.15
import "../widget"

DialogFrame {
    id: dialog
    objectName: "messageDialog"

    readonly property int kindExit: 0
    readonly property int kindInformation: 1
    readonly property int kindServerFailure: 2
    readonly property int kindMissingFile: 3

    property int kind: kindInformation
    property string message: ""
    property string detail: ""
    // What "Remove from list" does for a missing file.
    property var action: null

    signal saveButtonClick(int kind)

    function init(title, dialogType, detailText) {
        message = title === undefined || title === null ? "" : String(title);
        kind = dialogType === undefined ? kindInformation : dialogType;
        action = null;
        detail = detailText === undefined || detailText === null ? "" : String(detailText);
    }

    dialogTitle: kind === kindServerFailure ? qsTr("Download service") : qsTr("Notice")
    // Room for a detail box of several lines (the server's output, the files left out).
    width: kind === kindServerFailure || detail !== "" ? 560 : 506
    contentHeight: kind === kindServerFailure ? 300 : (detail !== "" ? 262 : 198)
    initialFocusItem: sureButton

    DialogBody {
        message: dialog.message
        detail: dialog.detail

        DialogButton {
            id: cancelButton
            objectName: "messageCancelButton"
            text: dialog.kind === dialog.kindServerFailure || dialog.kind === dialog.kindMissingFile
                  ? qsTr("Close") : qsTr("Cancel")
            onClicked: dialog.close()
        }
        DialogButton {
            id: sureButton
            objectName: "messageSureButton"
            kind: "primary"
            text: dialog.kind === dialog.kindServerFailure ? qsTr("Try again")
                  : dialog.kind === dialog.kindMissingFile ? qsTr("Remove from list") : qsTr("Sure")
            onClicked: {
                dialog.close();
                if (dialog.kind === dialog.kindMissingFile && typeof dialog.action === "function") {
                    dialog.action();
                }
                dialog.saveButtonClick(dialog.kind);
            }
        }
    }
}
