// One row of "Converting": thumbnail (a click opens the source video), title (or its inline
// editor), the size, bit-rate and sample-rate lines, the progress while converting or
// "Conversion failed" after an error, the settings, edit and delete icons, and "Convert" or
// "Cancel". A click anywhere else on the row opens the source video too.
import QtQuick 2.15
import "../../widget"
import "../../tasks"
import "ConvertRules.js" as Rules

TaskRow {
    id: row

    property string taskId: ""
    property string title: ""
    property string image: ""
    property string status: ""
    property int progress: 0
    property real size: 0
    property string audioBitrate: ""
    property string samplingRate: ""
    property string settingAudioBitrate: ""
    property string settingAudioSampleRate: ""
    property int duration: 0
    // bytesToSize of the main window.
    property var formatSize: function (bytes) { return String(bytes); }

    readonly property bool converting: status === "converting"
    readonly property bool failed: status === "error"
    readonly property string bitrateText: Rules.bitrateText(settingAudioBitrate, audioBitrate)
    readonly property string sampleRateText: Rules.sampleRateText(settingAudioSampleRate, samplingRate)
    property bool editing: false
    readonly property alias editor: editor

    signal openRequested()
    signal settingsRequested()
    signal renameRequested(string text)
    signal deleteRequested()
    signal convertRequested()
    signal cancelRequested()

    function startEditing() {
        editing = true;
        editor.open(title);
    }

    clickable: true
    onClicked: row.openRequested()

    Accessible.name: title + ", " + (converting ? progress + "%" : (failed ? qsTr("Conversion failed") : bitrateText))


    TaskThumbnail {
        id: thumb
        objectName: "convertingThumbnail"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        image: row.image
        title: row.title
        onClicked: row.openRequested()
    }

    Column {
        id: body
        anchors.left: thumb.right
        anchors.leftMargin: 16
        anchors.right: controls.left
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Item {
            width: parent.width
            height: 22
            TaskTitle {
                id: titleText
                objectName: "convertingTitle"
                visible: !row.editing
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                text: row.title
                rowState: row.state
            }
            RenameEditor {
                id: editor
                objectName: "convertingRenameEditor"
                visible: row.editing
                width: Math.min(parent.width, 420)
                anchors.verticalCenter: parent.verticalCenter
                showOk: !row.converting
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
                objectName: "convertingDuration"
                iconGroupName: "list_time_image"
                text: Rules.durationText(row.duration)
            }
            DetailLine {
                objectName: "convertingSize"
                iconGroupName: "list_size_image"
                text: row.formatSize(row.size)
            }
            DetailLine {
                objectName: "convertingBitrate"
                iconGroupName: "list_bitrate_image"
                text: row.bitrateText
            }
            DetailLine {
                objectName: "convertingSampleRate"
                iconGroupName: "list_sample_rate_image"
                text: row.sampleRateText
            }
        }

        Item {
            width: parent.width
            height: 16
            visible: row.converting || row.failed

            WProgressAnim {
                id: bar
                objectName: "convertingProgress"
                visible: row.converting
                anchors.left: parent.left
                anchors.right: percent.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                height: 4
                value: row.progress / 100
                running: row.converting
                accessibleName: row.title
            }
            WTextView {
                id: percent
                visible: row.converting
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                horizontalAlignment: Text.AlignRight
                text: row.progress + "%"
                groupName: "list_item_accent_text"
            }
            Row {
                objectName: "convertingError"
                visible: row.failed
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                WImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    groupName: "list_error_image"
                }
                WTextView {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Conversion failed")
                    groupName: "list_item_error_text"
                }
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
            id: settingsIcon
            objectName: "convertingSettingsButton"
            anchors.verticalCenter: parent.verticalCenter
            iconGroupName: "list_settings_image"
            accessibleName: qsTr("Conversion settings")
            onClicked: row.settingsRequested()
        }
        // The place stays while the button is hidden, so that the icons of every row line up.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28

            RowIcon {
                id: editIcon
                objectName: "convertingEditButton"
                anchors.fill: parent
                // Never while converting: the title cannot change then.
                visible: !row.converting
                iconGroupName: "list_edit_image"
                accessibleName: qsTr("Rename")
                onClicked: row.startEditing()
            }
        }
        RowIcon {
            id: deleteIcon
            objectName: "convertingDeleteButton"
            anchors.verticalCenter: parent.verticalCenter
            iconGroupName: "list_delete_image"
            accessibleName: qsTr("Delete")
            onClicked: row.deleteRequested()
        }
        Item { width: 8; height: 1 }
        RowButton {
            id: actionButton
            objectName: "convertingActionButton"
            anchors.verticalCenter: parent.verticalCenter
            // As wide as the longer of its two texts, so that it keeps its width, and the
            // icons their places, when a row starts or stops converting.
            minWidth: Math.max(96, Math.ceil(Math.max(convertText.implicitWidth, cancelText.implicitWidth))
                                   + iconWidth + iconTextGap + 2 * gapWidth)
            buttonText: row.converting ? qsTr("Cancel") : qsTr("Convert")
            iconGroupName: row.converting ? "list_stop_image" : "list_resume_image"
            onClicked: row.converting ? row.cancelRequested() : row.convertRequested()

            // Measure both texts in the button's text group.
            WTextView {
                id: convertText
                visible: false
                text: qsTr("Convert")
                groupName: "list_button_text"
                Accessible.ignored: true
            }
            WTextView {
                id: cancelText
                visible: false
                text: qsTr("Cancel")
                groupName: "list_button_text"
                Accessible.ignored: true
            }
        }
    }
}
