// The one notice about the background service (tovmar) dying: while the window starts it
// again it says so and offers nothing to press; when the restarts keep failing it shows the
// last lines of the service's log with "Try again" and "Quit". One dialog for both states, so
// that one cause never shows two notices.
import QtQuick 2.15
import "../widget"

DialogFrame {
    id: dialog
    objectName: "serviceRestartDialog"

    // "restarting" or "failed".
    property string phase: "restarting"
    property string logTail: ""
    readonly property bool failed: phase === "failed"
    // True while showFailed closes the window.
    property bool reopening: false

    signal retryRequested()
    signal quitRequested()

    function showRestarting() {
        phase = "restarting";
        logTail = "";
    }
    // The service is back: the notice goes (it cannot be closed by hand while it restarts).
    function finish() {
        phase = "restarting";
        visible = false;
    }
    function showFailed(lines) {
        // The failed state is larger, and a window once shown keeps its size (its fixed size
        // hints hold it there, also while hidden): it is closed first, so that it is made
        // anew at the new size when it is shown again.
        reopening = true;
        close();
        reopening = false;
        phase = "failed";
        logTail = lines === undefined || lines === null ? "" : String(lines);
        if (visible) {
            tryButton.forceActiveFocus();
        }
    }

    dialogTitle: qsTr("Background service")
    width: failed ? 560 : 506
    contentHeight: failed ? 300 : 150
    // Nothing to close while it restarts: the notice goes when the service is back.
    closable: failed || reopening
    closeOnEsc: failed
    initialFocusItem: failed ? tryButton : null

    DialogBody {
        message: dialog.failed
                 ? qsTr("The background service stopped and could not be started again. Its log ends with:")
                 : qsTr("The background service stopped. Restarting…")
        detail: dialog.logTail
        detailFromEnd: true

        DialogButton {
            id: quitButton
            objectName: "serviceQuitButton"
            visible: dialog.failed
            text: qsTr("Quit")
            onClicked: dialog.quitRequested()
        }
        DialogButton {
            id: tryButton
            objectName: "serviceRetryButton"
            visible: dialog.failed
            kind: "primary"
            text: qsTr("Try again")
            onClicked: {
                dialog.showRestarting();
                dialog.retryRequested();
            }
        }
    }
}
