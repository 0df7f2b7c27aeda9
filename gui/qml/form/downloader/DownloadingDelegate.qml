// One row of "Downloading": thumbnail, title, format and quality badges, the status line
// (size done / total, ETA and speed while downloading; "Waiting", "Analyzing", "Paused" or
// "Error" with the progress otherwise), the progress bar or the live sign, and the row's
// buttons (Pause, Finish for a live stream, Resume) and delete.
import QtQuick 2.15
import "../../widget"
import "../../tasks"

TaskRow {
    id: row

    // Role values of the row.
    property string taskId: ""
    property string title: ""
    property string image: ""
    property real downloadedSize: 0
    property real totalSize: 0
    property string time: ""
    property real rate: 0
    property int progress: 0
    property string status: ""
    property string format: ""
    property string quality: ""
    property bool isLive: false
    // Why the last run failed, as tovmar keeps it ("diskFull", "notWritable", "siteRefused",
    // "network"; "" when it does not know).
    property string failure: ""
    // bytesToSize of the main window.
    property var formatSize: function (bytes) { return String(bytes); }

    readonly property bool downloading: status === "downloading"
    readonly property string statusText: {
        if (status === "downloading") {
            var parts = [formatSize(downloadedSize) + " / " + formatSize(totalSize)];
            if (!isLive) {
                parts.push(qsTr("ETA %1").arg(time));
            }
            parts.push(formatSize(rate) + "/s");
            return parts.join("   ");
        }
        if (status === "waiting") {
            return qsTr("Waiting");
        }
        if (status === "analyzing") {
            return qsTr("Analyzing");
        }
        if (status === "pause") {
            return qsTr("Paused %1").arg(progress + "%");
        }
        if (status === "error") {
            var reason = failureText(failure);
            return reason === "" ? qsTr("Error %1").arg(progress + "%")
                                 : qsTr("Error %1: %2").arg(progress + "%").arg(reason);
        }
        return "";
    }

    function failureText(kind) {
        switch (kind) {
        case "diskFull": return qsTr("the disk is full");
        case "notWritable": return qsTr("the folder cannot be written to");
        case "siteRefused": return qsTr("the site refused the download");
        case "network": return qsTr("the site could not be reached");
        default: return "";
        }
    }
    // "pause", "finish", "resume" or "" (no button).
    readonly property string action: status === "downloading" ? (isLive ? "finish" : "pause")
                                    : (status === "pause" || status === "error" ? "resume" : "")

    signal pauseRequested(string taskId)
    signal resumeRequested(string taskId)
    signal deleteRequested(string taskId)

    Accessible.name: title + ", " + statusText

    TaskThumbnail {
        id: thumbFrame
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        interactive: false
        image: row.image
        title: row.title
    }

    TaskTitle {
        id: titleText
        objectName: "downloadingTitle"
        anchors.left: thumbFrame.right
        anchors.leftMargin: 16
        anchors.top: thumbFrame.top
        width: 334
        text: row.title
        rowState: row.state
    }

    Row {
        id: badges
        anchors.left: titleText.right
        anchors.leftMargin: 12
        anchors.verticalCenter: titleText.verticalCenter
        spacing: 6
        Repeater {
            model: [row.format.toUpperCase(), row.quality]
            WRectangle {
                visible: modelData !== ""
                width: badgeText.implicitWidth + 12
                height: 20
                radius: 5
                groupName: "format_badge_bg"
                WTextView {
                    id: badgeText
                    anchors.centerIn: parent
                    text: modelData
                    groupName: "format_badge_text"
                }
            }
        }
    }

    Row {
        id: statusLine
        anchors.left: titleText.left
        anchors.top: titleText.bottom
        anchors.topMargin: 10
        spacing: 6

        WImage {
            visible: row.status === "error"
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            groupName: "list_error_image"
        }
        WImage {
            id: liveIcon
            objectName: "downloadingLiveIcon"
            visible: row.isLive && row.downloading
            width: 20
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            groupName: "list_live_image"
            SequentialAnimation on opacity {
                running: liveIcon.visible
                loops: Animation.Infinite
                NumberAnimation { to: 0.4; duration: 600 }
                NumberAnimation { to: 1; duration: 600 }
            }
        }
        WTextView {
            id: statusTextItem
            objectName: "downloadingStatus"
            anchors.verticalCenter: parent.verticalCenter
            // A failure's reason may be long: it stays clear of the row's buttons.
            width: Math.min(implicitWidth, 440)
            elide: Text.ElideRight
            text: row.statusText
            groupName: row.status === "error" ? "list_item_error_text"
                     : (row.status === "analyzing" ? "list_item_accent_text" : "list_item_text")
        }
    }

    WProgressAnim {
        id: bar
        objectName: "downloadingProgress"
        visible: !row.isLive
        anchors.left: titleText.left
        anchors.right: parent.right
        anchors.rightMargin: 180
        anchors.top: statusLine.bottom
        anchors.topMargin: 10
        height: 4
        value: row.progress / 100
        running: row.downloading
        fillGroupName: row.status === "pause" ? "progress_fill_pause"
                     : (row.status === "error" ? "progress_fill_error" : "progress_fill")
        accessibleName: row.title
    }

    // The live sign: a segment sliding along the track while a live stream is recorded.
    WRectangle {
        id: liveTrack
        objectName: "downloadingLiveSign"
        visible: row.isLive && row.downloading
        anchors.left: titleText.left
        anchors.right: parent.right
        anchors.rightMargin: 180
        anchors.top: statusLine.bottom
        anchors.topMargin: 10
        height: 4
        radius: 2
        clip: true
        groupName: "progress_track"
        WImage {
            id: band
            width: 120
            height: parent.height
            groupName: "list_live_track_image"
            NumberAnimation on x {
                running: liveTrack.visible
                loops: Animation.Infinite
                from: -band.width
                to: liveTrack.width
                duration: 1500
            }
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        RowButton {
            id: actionButton
            objectName: "downloadingActionButton"
            readonly property string text: buttonText
            anchors.verticalCenter: parent.verticalCenter
            visible: row.action !== ""
            minWidth: 80
            iconGroupName: row.action === "pause" ? "list_pause_image"
                         : (row.action === "finish" ? "list_stop_image" : "list_resume_image")
            buttonText: row.action === "pause" ? qsTr("Pause")
                      : (row.action === "finish" ? qsTr("Finish") : qsTr("Resume"))
            onClicked: {
                if (row.action === "resume") {
                    row.resumeRequested(row.taskId);
                } else {
                    row.pauseRequested(row.taskId);
                }
            }
        }
        // Shown while the row is hovered; it stays reachable by the keyboard. (The theme sets
        // the icon's own opacity, so the holder fades it.)
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: deleteIcon.width
            height: deleteIcon.height
            opacity: row.rowHovered || deleteIcon.activeFocus ? 1 : 0
            ActionIcon {
                id: deleteIcon
                objectName: "downloadingDeleteButton"
                iconGroupName: "list_delete_image"
                accessibleName: qsTr("Delete")
                onClicked: row.deleteRequested(row.taskId)
            }
        }
    }
}
