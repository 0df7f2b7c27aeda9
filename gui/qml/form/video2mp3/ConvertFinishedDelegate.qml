// One row of the finished conversions: thumbnail and row click open the MP3; title (or its
// inline editor); size, bit rate, sample rate and date; show-in-folder, edit and delete icons.
import QtQuick 2.15
import "../../widget"
import "../../tasks"
import "ConvertRules.js" as Rules

TaskRow {
    id: row

    property string taskId: ""
    property string title: ""
    property string image: ""
    property real size: 0
    property string bitrate: ""
    property string audioBitrate: ""
    property string hz: ""
    property string audioSampleRate: ""
    property string dateText: ""
    property var formatSize: function (bytes) { return String(bytes); }

    readonly property string bitrateText: Rules.finishedBitrateText(audioBitrate, bitrate)
    readonly property string sampleRateText: Rules.finishedSampleRateText(audioSampleRate, hz)
    property bool editing: false
    readonly property alias editor: editor

    signal openRequested()
    signal folderRequested()
    signal renameRequested(string text)
    signal deleteRequested()

    function startEditing() {
        editing = true;
        editor.open(title);
    }

    clickable: true
    onClicked: row.openRequested()

    Accessible.name: title + ", " + bitrateText + ", " + sampleRateText


    TaskThumbnail {
        id: thumb
        objectName: "finishedThumbnail"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        image: row.image
        title: row.title
        onClicked: row.openRequested()
    }

    Column {
        anchors.left: thumb.right
        anchors.leftMargin: 16
        anchors.right: controls.left
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Item {
            width: parent.width
            height: 22
            TaskTitle {
                objectName: "finishedTitle"
                visible: !row.editing
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                text: row.title
                rowState: row.state
            }
            RenameEditor {
                id: editor
                objectName: "finishedRenameEditor"
                visible: row.editing
                width: Math.min(parent.width, 420)
                anchors.verticalCenter: parent.verticalCenter
                onCommitted: function (text) {
                    row.editing = false;
                    row.renameRequested(text);
                }
                onCancelled: row.editing = false
            }
        }
        Row {
            spacing: 20
            DetailLine {
                objectName: "finishedSize"
                iconGroupName: "list_size_image"
                text: row.formatSize(row.size)
            }
            DetailLine {
                objectName: "finishedBitrate"
                visible: row.bitrateText !== ""
                iconGroupName: "list_bitrate_image"
                text: row.bitrateText
            }
            DetailLine {
                objectName: "finishedSampleRate"
                iconGroupName: "list_sample_rate_image"
                text: row.sampleRateText
            }
            DetailLine {
                objectName: "finishedDate"
                iconGroupName: "list_date_image"
                text: row.dateText
            }
        }
    }

    Row {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        RowIcon {
            objectName: "finishedFolderButton"
            anchors.verticalCenter: parent.verticalCenter
            iconGroupName: "list_folder_image"
            accessibleName: qsTr("Show in folder")
            onClicked: row.folderRequested()
        }
        RowIcon {
            id: editIcon
            objectName: "finishedEditButton"
            anchors.verticalCenter: parent.verticalCenter
            iconGroupName: "list_edit_image"
            accessibleName: qsTr("Rename")
            onClicked: row.startEditing()
        }
        RowIcon {
            id: deleteIcon
            objectName: "finishedDeleteButton"
            anchors.verticalCenter: parent.verticalCenter
            iconGroupName: "list_delete_image"
            accessibleName: qsTr("Delete")
            onClicked: row.deleteRequested()
        }
    }
}
