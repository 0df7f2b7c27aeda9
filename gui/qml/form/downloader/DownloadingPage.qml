// "Downloading": the empty state with "Paste URLs (Ctrl+V)", or the header (totals, "Clear
// All", "Resume All" / "Pause All") over the list of unfinished tasks. The rows come from the
// `list` model (a DownloadingList), which keeps its rows in place between polls.
import QtQuick 2.15
import Valdrin.Models 1.0
import ".."
import "../../widget"
import "../../tasks"

Item {
    id: page

    property DownloadingList list: null
    property var formatSize: function (bytes) { return String(bytes); }
    readonly property alias listView: listView
    readonly property string pasteText: Qt.platform.os === "osx" ? qsTr("Paste URLs (Cmd-V)")
                                                                 : qsTr("Paste URLs (Ctrl+V)")

    signal pasteRequested()
    signal clearAllRequested()
    signal allToggled(bool resume)
    signal pauseRequested(string taskId)
    signal resumeRequested(string taskId)
    signal deleteRequested(string taskId)

    Item {
        id: emptyState
        objectName: "downloadingEmptyState"
        anchors.fill: parent
        visible: page.list === null || page.list.count === 0

        EmptyState {
            id: emptyText
            anchors.fill: parent
            anchors.bottomMargin: 80
            title: qsTr("Paste video URLs")
            hint: qsTr("Easily download audio and video from a vast collection of over 10,000 websites.")
        }
        DialogButton {
            objectName: "downloadingPasteButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: 80
            kind: "primary"
            iconGroupName: "paste_button_image"
            text: page.pasteText
            onClicked: page.pasteRequested()
        }
    }

    ListHeader {
        id: header
        objectName: "downloadingHeader"
        visible: !emptyState.visible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        totalsObjectName: "downloadingTotals"
        totals: page.list === null ? ""
            : qsTr("%n item(s), %1", "", page.list.count).arg(page.formatSize(page.list.totalSize))

        DialogButton {
            objectName: "downloadingClearAllButton"
            text: qsTr("Clear All")
            onClicked: page.clearAllRequested()
        }
        DialogButton {
            objectName: "downloadingAllButton"
            fillGroupName: "ghost_button_bg"
            textGroupName: "ghost_button_text"
            text: page.list !== null && page.list.isResumeAll ? qsTr("Resume All") : qsTr("Pause All")
            onClicked: page.allToggled(page.list.isResumeAll)
        }
    }

    TaskListView {
        id: listView
        objectName: "downloadingList"
        visible: !emptyState.visible
        anchors.top: header.bottom
        reuseItems: true
        Accessible.name: qsTr("Downloading")

        list: page.list

        delegate: DownloadingDelegate {
            objectName: "downloadingRow_" + model.id
            width: listView.width - 12
            taskId: model.id
            title: model.title
            image: model.image
            downloadedSize: model.downloadedSize
            totalSize: model.totalSize
            time: model.time
            rate: model.rate
            progress: model.progress
            status: model.status
            format: model.format
            quality: model.quality
            isLive: model.isLive
            failure: model.failure
            formatSize: page.formatSize
            onPauseRequested: page.pauseRequested(taskId)
            onResumeRequested: page.resumeRequested(taskId)
            onDeleteRequested: page.deleteRequested(taskId)
        }
    }
}
