// One row of "Downloading": thumbnail, title, format and quality badges, the status line
// (size done / total, ETA and speed while downloading; "Waiting", "Analyzing", "Paused" or
// "Error" with the progress otherwise), the progress bar or the live sign, and the row's
// buttons (Pause, Finish for a live stream, Resume) and delete.
import QtQuick 2.15
import "../../widget"
import "../../dialog"

Rectangle {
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
    // bytesToSize of the main window.
    property var formatSize: function (bytes) { return String(bytes); }

    readonly property bool downloading: status === "downloading"
    readonly property bool hovered: hover.hovered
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
            return qsTr("Error %1").arg(progress + "%");
        }
        return "";
    }
    // "pause", "finish", "resume" or "" (no button).
    readonly property string action: status === "downloading" ? (isLive ? "finish" : "pause")
                                    : (status === "pause" || status === "error" ? "resume" : "")

    signal pauseRequested(string taskId)
    signal resumeRequested(string taskId)
    signal deleteRequested(string taskId)

    height: 98
    radius: 10
    color: hovered ? "#F8FAFC" : "#FFFFFF"
    border.width: 1
    border.color: "#E5EAF0"

    Accessible.role: Accessible.ListItem
    Accessible.name: title + ", " + statusText

    HoverHandler { id: hover }

    WRoundImage {
        id: thumb
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 98
        height: 64
        radius: 8
        image: row.image !== "" && !failed ? row.image : "qrc:/image/light/picture/thumb_placeholder.svg"
        property bool failed: false
        onImageError: failed = true
    }

    Text {
        id: titleText
        objectName: "downloadingTitle"
        anchors.left: thumb.right
        anchors.leftMargin: 16
        anchors.top: thumb.top
        width: 334
        text: row.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: "Inter"
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: "#1F2937"
    }

    Row {
        id: badges
        anchors.left: titleText.right
        anchors.leftMargin: 12
        anchors.verticalCenter: titleText.verticalCenter
        spacing: 6
        Repeater {
            model: [row.format.toUpperCase(), row.quality]
            Rectangle {
                visible: modelData !== ""
                width: badgeText.implicitWidth + 12
                height: 20
                radius: 5
                color: "transparent"
                border.width: 1
                border.color: "#DCE3EA"
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: modelData
                    font.family: "Inter"
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: "#4B5563"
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

        Image {
            visible: row.status === "error"
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(28, 28)
            source: "qrc:/image/light/icon/status_error.svg"
        }
        Image {
            id: liveIcon
            objectName: "downloadingLiveIcon"
            visible: row.isLive && row.downloading
            width: 28
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(56, 28)
            source: "qrc:/image/main/live.svg"
        }
        Text {
            id: statusTextItem
            objectName: "downloadingStatus"
            text: row.statusText
            font.family: "Inter"
            font.pixelSize: 12
            color: row.status === "error" ? "#B91C1C" : "#4B5563"
        }
    }

    WProgressAnim {
        id: bar
        objectName: "downloadingProgress"
        visible: !row.isLive
        anchors.left: titleText.left
        anchors.right: buttons.left
        anchors.rightMargin: 24
        anchors.top: statusLine.bottom
        anchors.topMargin: 10
        height: 4
        value: row.progress / 100
        running: row.downloading
        accessibleName: row.title
    }

    // The live sign: a band sweeping the track while a live stream is recorded.
    Rectangle {
        id: liveTrack
        objectName: "downloadingLiveSign"
        visible: row.isLive && row.downloading
        anchors.left: titleText.left
        anchors.right: buttons.left
        anchors.rightMargin: 24
        anchors.top: statusLine.bottom
        anchors.topMargin: 10
        height: 4
        radius: 2
        clip: true
        color: "#FDE2E2"
        Rectangle {
            id: band
            width: parent.width / 4
            height: parent.height
            radius: 2
            color: "#E5484D"
            NumberAnimation on x {
                running: liveTrack.visible
                loops: Animation.Infinite
                from: -band.width
                to: liveTrack.width
                duration: 1000
            }
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        DialogButton {
            id: actionButton
            objectName: "downloadingActionButton"
            visible: row.action !== ""
            text: row.action === "pause" ? qsTr("Pause")
                : (row.action === "finish" ? qsTr("Finish") : qsTr("Resume"))
            onClicked: {
                if (row.action === "resume") {
                    row.resumeRequested(row.taskId);
                } else {
                    row.pauseRequested(row.taskId);
                }
            }
        }
        ActionIcon {
            id: deleteIcon
            objectName: "downloadingDeleteButton"
            anchors.verticalCenter: parent.verticalCenter
            // Shown while the row is hovered; it stays reachable by the keyboard.
            opacity: row.hovered || activeFocus ? 1 : 0
            icon: "qrc:/image/light/icon/delete.svg"
            hoverIcon: "qrc:/image/light/icon/delete_danger.svg"
            accessibleName: qsTr("Delete")
            onClicked: row.deleteRequested(row.taskId)
        }
    }
}
