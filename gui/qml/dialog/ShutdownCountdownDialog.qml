// The shutdown tovmar has announced after the downloads: in front of every window, it counts
// the seconds down and offers "Shut down now" and "Cancel". Esc, the close button and "Cancel"
// all cancel; only "Shut down now" lets it go ahead at once. Without an answer the count runs
// out and tovmar carries the shutdown out itself.
import QtQuick 2.15
import "../widget"

DialogFrame {
    id: dialog
    objectName: "shutdownCountdownDialog"

    // The whole seconds left, as tovmar last said and counted down here between its answers.
    property int remaining: 60
    // How the dialog was answered: "", "now" or "cancel".
    property string answer: ""

    signal shutdownNowRequested()
    signal cancelRequested()

    // Shows the count from `seconds` (tovmar's figure) and forgets an earlier answer.
    function init(seconds) {
        answer = "";
        sync(seconds);
    }
    // tovmar's figure wins over the local count (it is the one that decides).
    function sync(seconds) {
        remaining = Math.max(0, Math.round(Number(seconds)));
        tick.restart();
    }

    dialogTitle: qsTr("Auto shutdown")
    width: 506
    contentHeight: 198
    initialFocusItem: cancelButton
    // In front of everything: the user may be working in another program.
    flags: (ownTitleBar ? (Qt.Dialog | Qt.FramelessWindowHint) : Qt.Dialog)
           | Qt.WindowStaysOnTopHint
    onDismissed: {
        tick.stop();
        // Any way of closing the dialog but "Shut down now" is a cancel.
        if (answer === "") {
            answer = "cancel";
            cancelRequested();
        }
    }

    Timer {
        id: tick
        interval: 1000
        repeat: true
        running: dialog.visible
        onTriggered: dialog.remaining = Math.max(0, dialog.remaining - 1)
    }

    DialogBody {
        message: qsTr("Your computer will shut down in %n s. Save your work in other programs, or cancel the shutdown.", "", dialog.remaining)

        DialogButton {
            id: cancelButton
            objectName: "shutdownCancelButton"
            kind: "primary"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
        DialogButton {
            id: nowButton
            objectName: "shutdownNowButton"
            kind: "danger"
            text: qsTr("Shut down now")
            onClicked: {
                dialog.answer = "now";
                dialog.shutdownNowRequested();
                dialog.close();
            }
        }
    }
}
