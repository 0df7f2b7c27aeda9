// The finished conversions: the empty state, or the header (totals, "Clear All") over the list.
import QtQuick 2.15
import Valdrin.Models 1.0
import "../../widget"
import "../../tasks"
import ".."
import "ConvertRules.js" as Rules

Item {
    id: page

    property ConvertFinishedList list: null
    property var formatSize: function (bytes) { return String(bytes); }
    property var formatDate: function (seconds) { return String(seconds); }
    readonly property alias listView: listView
    readonly property bool empty: list === null || list.count === 0

    signal clearAllRequested()
    signal openRequested(int index)
    signal folderRequested(int index)
    signal renameRequested(string taskId, string text)
    signal deleteRequested(string taskId)

    EmptyState {
        objectName: "convertFinishedEmptyState"
        anchors.fill: parent
        visible: page.empty
        imageGroupName: "empty_finished_image"
        imageWidth: 108
        imageHeight: 108
        title: qsTr("You don't have any convert files yet.")
    }

    ListHeader {
        id: header
        objectName: "convertFinishedHeader"
        visible: !page.empty
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        totals: page.list === null ? "" : Rules.totalsText(page.list.count, page.formatSize(page.list.totalSize))

        DialogButton {
            objectName: "convertFinishedClearAllButton"
            text: qsTr("Clear All")
            iconGroupName: "clear_all_image"
            onClicked: page.clearAllRequested()
        }
    }

    TaskListView {
        id: listView
        objectName: "convertFinishedList"
        visible: !page.empty
        anchors.top: header.bottom
        anchors.rightMargin: 12
        Accessible.name: qsTr("Finished")

        list: page.list

        delegate: ConvertFinishedDelegate {
            objectName: "convertFinishedRow_" + model.id
            width: listView.width - 12
            taskId: model.id
            title: model.title
            image: model.image
            size: model.size
            bitrate: model.bitrate
            audioBitrate: model.audioBitrate
            hz: model.hz
            audioSampleRate: model.audioSampleRate
            dateText: page.formatDate(model.finishTime)
            formatSize: page.formatSize
            onOpenRequested: page.openRequested(index)
            onFolderRequested: page.folderRequested(index)
            onRenameRequested: function (text) { page.renameRequested(taskId, text); }
            onDeleteRequested: page.deleteRequested(taskId)
        }
    }
}
