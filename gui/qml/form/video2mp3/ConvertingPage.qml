// "Converting": the empty state (drop video files here, "Choose Files"), or the header (totals,
// "Clear All", "Convert All" / "Pause All") over the list of unfinished conversion tasks. Video
// files dropped anywhere on the page are added (a drop holding any other file adds nothing).
import QtQuick 2.15
import Valdrin.Models 1.0
import "../../widget"
import "../../tasks"
import "ConvertRules.js" as Rules

Item {
    id: page

    property ConvertingList list: null
    property var formatSize: function (bytes) { return String(bytes); }
    readonly property alias listView: listView
    readonly property alias dropArea: drop
    readonly property bool empty: list === null || list.count === 0

    signal chooseFilesRequested()
    signal filesDropped(var urls)
    signal clearAllRequested()
    signal allToggled(bool convert)
    signal openRequested(string file)
    signal settingsRequested(int index)
    signal renameRequested(string taskId, string text)
    signal deleteRequested(string taskId)
    signal convertRequested(string taskId)
    signal cancelRequested(string taskId)

    DropArea {
        id: drop
        objectName: "convertingDropArea"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: function (drag) {
            if (drag.hasUrls) {
                drag.accept(Qt.CopyAction);
            }
        }
        onDropped: function (event) {
            if (!event.hasUrls) {
                return;
            }
            event.accept(Qt.CopyAction);
            page.filesDropped(event.urls);
        }
    }

    Item {
        id: emptyState
        objectName: "convertingEmptyState"
        anchors.fill: parent
        visible: page.empty

        WImage {
            id: panel
            anchors.centerIn: parent
            width: 440
            height: 320
            groupName: "empty_panel_image"
            state: drop.containsDrag ? "hover" : "normal"
        }
        Column {
            anchors.centerIn: panel
            width: panel.width - 48
            spacing: 12
            WImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 96
                groupName: "empty_converting_image"
            }
            WTextView {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Drop video files here")
                groupName: "empty_title_text"
            }
            WTextView {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Support various video formats, including mp4, m4v, mkv, avi, wmv, f4v, f4p, mov, and more.")
                groupName: "empty_desc_text"
            }
            Item { width: 1; height: 4 }
            DialogButton {
                objectName: "chooseFilesButton"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: "primary"
                text: qsTr("Choose Files")
                iconGroupName: "add_files_button_image"
                onClicked: page.chooseFilesRequested()
            }
        }
    }

    ListHeader {
        id: header
        objectName: "convertingHeader"
        visible: !page.empty
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        totals: page.list === null ? "" : Rules.totalsText(page.list.count, page.formatSize(page.list.totalSize))

        DialogButton {
            objectName: "convertingClearAllButton"
            text: qsTr("Clear All")
            iconGroupName: "clear_all_image"
            onClicked: page.clearAllRequested()
        }
        DialogButton {
            objectName: "convertingAllButton"
            readonly property bool convertAll: page.list === null || !page.list.isHaveConverting
            text: convertAll ? qsTr("Convert All") : qsTr("Pause All")
            bgGroupName: ""
            fillGroupName: "ghost_button_bg"
            textGroupName: "ghost_button_text"
            iconGroupName: convertAll ? "resume_all_image" : "pause_all_image"
            onClicked: page.allToggled(convertAll)
        }
    }

    TaskListView {
        id: listView
        objectName: "convertingList"
        visible: !page.empty
        anchors.top: header.bottom
        anchors.rightMargin: 12
        Accessible.name: qsTr("Converting")

        list: page.list

        delegate: ConvertingDelegate {
            objectName: "convertingRow_" + model.id
            width: listView.width - 12
            taskId: model.id
            title: model.title
            image: model.image
            status: model.status
            progress: model.convertProgress
            size: model.size
            audioBitrate: model.audioBitrate
            samplingRate: model.samplingRate
            settingAudioBitrate: model.settingAudioBitrate
            settingAudioSampleRate: model.settingAudioSampleRate
            duration: model.duration
            formatSize: page.formatSize
            onOpenRequested: page.openRequested(model.file)
            onSettingsRequested: page.settingsRequested(index)
            onRenameRequested: function (text) { page.renameRequested(taskId, text); }
            onDeleteRequested: page.deleteRequested(taskId)
            onConvertRequested: page.convertRequested(taskId)
            onCancelRequested: page.cancelRequested(taskId)
        }
    }

    // Files dragged over the list.
    WRectangle {
        anchors.fill: parent
        visible: drop.containsDrag && !page.empty
        radius: 12
        groupName: "drop_highlight"
    }
}
