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
    closable: failed
    closeOnEsc: failed
    initialFocusItem: failed ? tryButton : null

    DialogBody {
        message: dialog.failed
                 ? qsTr("The background service stopped and could not be started again. Its log ends with:")
                 : qsTr("The background service stopped. Restarting…")
        detail: dialog.logTail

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
