// "Finished": the empty state, or the header (totals, "Clear All") over the finished tasks.
// Rows come from the `list` model (a FinishedList); `editIndex` is the row being renamed.
import QtQuick 2.15
import Valdrin.Models 1.0
import ".."
import "../../widget"
import "../../tasks"

Item {
    id: page

    property FinishedList list: null
    property var formatSize: function (bytes) { return String(bytes); }
    property var formatDate: function (seconds) { return String(seconds); }
    property int editIndex: -1
    readonly property alias listView: listView

    signal clearAllRequested()
    signal openRequested(int index)
    signal showRequested(int index)
    signal deleteRequested(string taskId)
    signal renameConfirmed(string taskId, string text)

    EmptyState {
        id: emptyState
        objectName: "finishedEmptyState"
        anchors.fill: parent
        visible: page.list === null || page.list.count === 0
        imageGroupName: "empty_finished_image"
        imageWidth: 108
        imageHeight: 108
        title: qsTr("You haven't downloaded any files yet.")
    }

    ListHeader {
        id: header
        visible: !emptyState.visible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        totalsObjectName: "finishedTotals"
        totals: page.list === null ? ""
            : qsTr("%n item(s), %1", "", page.list.count).arg(page.formatSize(page.list.totalSize))

        DialogButton {
            objectName: "finishedClearAllButton"
            text: qsTr("Clear All")
            onClicked: page.clearAllRequested()
        }
    }

    TaskListView {
        id: listView
        objectName: "finishedList"
        visible: !emptyState.visible
        anchors.top: header.bottom
        reuseItems: true
        Accessible.name: qsTr("Finished")

        list: page.list

        delegate: FinishedDelegate {
            objectName: "finishedRow_" + model.id
            width: listView.width - 12
            taskId: model.id
            title: model.title
            image: model.image
            sizeText: page.formatSize(model.totalSize)
            videoTime: model.videoTime
            dateText: String(page.formatDate(model.finishTime))
            editing: page.editIndex === index
            onOpenRequested: page.openRequested(index)
            onShowRequested: page.showRequested(index)
            onRenameRequested: page.editIndex = index
            onRenameCancelled: page.editIndex = -1
            onRenameConfirmed: page.renameConfirmed(model.id, text)
            onDeleteRequested: page.deleteRequested(model.id)
        }
    }
}
