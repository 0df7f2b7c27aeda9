// Updates yt-dlp: init() asks the server to update (`update`) and asks again every second; each
// answer with code 0 moves the bar to progress / 100 (never back: the request that started the
// transfer answers 0 when it ends). At 100 the polling stops and "Restart later" and "Restart
// Now" appear; any other answer stops the polling and closes the dialog without a message.
// Closing stops the polling (the transfer itself goes on in the server).
import QtQuick 2.15
import "../widget"

DialogFrame {
    id: dialog
    objectName: "componentUpdateDialog"

    // The window's NetManage (updateYtdlp(start, callback)).
    property var netManage: null
    // Restarts the program (tests give their own).
    property var restarter: function () { qmlUtils.restartApplication(); }
    property real progress: 0
    readonly property bool finished: progress >= 1
    readonly property alias polling: pollTimer.running
    property int generation: 0

    function init() {
        progress = 0;
        generation += 1;
        pollTimer.restart();
        poll();
    }

    function poll() {
        if (netManage === null) {
            return;
        }
        var mine = generation;
        netManage.updateYtdlp(function () {}, function (reply) {
            if (mine !== dialog.generation || dialog.finished || !dialog.visible) {
                return;
            }
            if (reply === "error" || reply.code !== 0) {
                pollTimer.stop();
                dialog.close();
                return;
            }
            var value = Number(reply.progress) / 100;
            if (!isNaN(value) && value > dialog.progress) {
                dialog.progress = Math.min(1, value);
            }
            if (dialog.finished) {
                pollTimer.stop();
            }
        });
    }

    dialogTitle: qsTr("Update Components")
    width: 579
    contentHeight: 264
    initialFocusItem: finished ? restartNowButton : null

    onVisibleChanged: {
        if (!visible) {
            pollTimer.stop();
            generation += 1;
        }
    }

    Timer {
        id: pollTimer
        interval: 1000
        repeat: true
        onTriggered: dialog.poll()
    }

    WTextView {
        id: heading
        objectName: "componentHeading"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        anchors.topMargin: 28
        text: qsTr("Update Components")
        groupName: "dialog_heading"
    }

    WTextView {
        id: message
        objectName: "componentMessage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 12
        wrapMode: Text.Wrap
        lineHeight: 1.3
        text: qsTr("Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.")
        groupName: "dialog_text"
    }

    WProgressAnim {
        id: bar
        objectName: "componentProgress"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: message.bottom
        anchors.topMargin: 24
        width: 500
        height: 8
        value: dialog.progress
        running: !dialog.finished && dialog.visible
        indeterminate: dialog.progress <= 0 && !dialog.finished
        trackGroupName: "update_progress_bg"
        flatFillGroupName: "update_progress_fill"
        accessibleName: qsTr("Update progress")
    }

    WTextView {
        objectName: "componentPercent"
        anchors.right: bar.right
        anchors.top: bar.bottom
        anchors.topMargin: 8
        text: Math.round(dialog.progress * 100) + "%"
        groupName: "dialog_subtext"
        Accessible.ignored: true
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 24
        anchors.bottomMargin: 20
        spacing: 12

        DialogButton {
            id: restartLaterButton
            objectName: "restartLaterButton"
            visible: dialog.finished
            text: qsTr("Restart later")
            onClicked: dialog.close()
        }
        DialogButton {
            id: restartNowButton
            objectName: "restartNowButton"
            visible: dialog.finished
            kind: "primary"
            text: qsTr("Restart Now")
            onClicked: {
                dialog.close();
                dialog.restarter();
            }
        }
    }
}
