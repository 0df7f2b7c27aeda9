// One row of "Converting": thumbnail (a click opens the source video), title (or its inline
// editor), the size, bit-rate and sample-rate lines, the progress while converting or
// "Conversion failed" after an error, the settings, edit and delete icons, and "Convert" or
// "Cancel". A click anywhere else on the row opens the source video too.
import QtQuick 2.15
import "../../widget"
import "ConvertRules.js" as Rules

WRectangle {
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

    height: 98
    radius: 10
    groupName: "list_item_bg"
    state: hover.hovered ? "hover" : "normal"

    Accessible.role: Accessible.ListItem
    Accessible.name: title + ", " + (converting ? progress + "%" : (failed ? qsTr("Conversion failed") : bitrateText))

    HoverHandler { id: hover }

    // Clicks on the row itself (not on its controls) open the source video.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.openRequested()
    }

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
            WTextView {
                id: titleText
                objectName: "convertingTitle"
                visible: !row.editing
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                text: row.title
                elide: Text.ElideRight
                groupName: "list_item_title"
                state: hover.hovered ? "hover" : "normal"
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

        WImageButton {
            id: settingsIcon
            objectName: "convertingSettingsButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            bgGroupName: "icon_button_bg"
            iconGroupName: "list_settings_image"
            accessibleName: qsTr("Conversion settings")
            onClicked: row.settingsRequested()
        }
        WImageButton {
            id: editIcon
            objectName: "convertingEditButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            // Never while converting: the title cannot change then.
            visible: !row.converting
            bgGroupName: "icon_button_bg"
            iconGroupName: "list_edit_image"
            accessibleName: qsTr("Rename")
            onClicked: row.startEditing()
        }
        WImageButton {
            id: deleteIcon
            objectName: "convertingDeleteButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            bgGroupName: "icon_button_bg"
            iconGroupName: "list_delete_image"
            accessibleName: qsTr("Delete")
            onClicked: row.deleteRequested()
        }
        Item { width: 8; height: 1 }
        WGradientButton {
            id: actionButton
            objectName: "convertingActionButton"
            anchors.verticalCenter: parent.verticalCenter
            height: 28
            minWidth: 96
            gapWidth: 12
            buttonRadius: 6
            buttonText: row.converting ? qsTr("Cancel") : qsTr("Convert")
            fillGroupName: "list_button_bg"
            textGroupName: "list_button_text"
            iconGroupName: row.converting ? "list_stop_image" : "list_resume_image"
            onClicked: row.converting ? row.cancelRequested() : row.convertRequested()
        }
    }
}
