// The conversion settings of one task: bit rate, sample rate, volume and output folder.
// init() shows a task's stored settings; "Save" posts them with saveConvertSetting and closes;
// the main window's saveConvertSettingSuccess() follows a successful reply. The volume slider
// runs from 0 to 150 for a volume of 50 % to 200 %. "Save to" shows the folder; choosing
// "Download" or "Desktop" saves into that folder, a folder picked with the folder button is
// saved as it is.
import QtQuick 2.15
import QtQuick.Controls 2.15
import Valdrin.Desktop 1.0
import "../widget"
import "../form/video2mp3/ConvertRules.js" as Rules

DialogFrame {
    id: dialog
    objectName: "convertSettingsDialog"

    // NetManage (saveConvertSetting) and the main window (special folders, the success signal).
    property var netManage: null
    property var rootWindow: null

    property string taskId: ""
    property string thumbnail: ""
    property string sizeText: ""
    property string title: ""
    property alias sliderValue: volumeSlider.value
    property int bitrateIndex: 0
    property int sampleRateIndex: 0
    property string saveToText: ""
    readonly property var bitrateEntries: Rules.bitrateEntries()
    readonly property var sampleRateEntries: Rules.sampleRateEntries()
    readonly property var saveToEntries: [{ name: qsTr("Download") }, { name: qsTr("Desktop") }]
    // "bitrate", "sampleRate", "saveTo" or "" : the pop-up list that is open.
    property string openList: ""

    // Emitted with what "Save" posts (tests and the page can follow it).
    signal saved(string id, int volume, string audioBitrate, string audioSampleRate, string convertPath)

    function init(volume, image, size, titleText, id, audioBitrate, audioSampleRate, convertPath) {
        volumeSlider.value = Rules.sliderForVolume(volume);
        thumbnail = image === undefined || image === null ? "" : String(image);
        sizeText = size === undefined || size === null ? "" : String(size);
        title = titleText === undefined || titleText === null ? "" : String(titleText);
        taskId = id === undefined || id === null ? "" : String(id);
        bitrateIndex = Rules.entryIndex(bitrateEntries, audioBitrate);
        sampleRateIndex = Rules.entryIndex(sampleRateEntries, audioSampleRate);
        saveToText = convertPath === undefined || convertPath === null ? "" : String(convertPath);
        openList = "";
    }

    // The folder "Save" sends: the download or desktop folder for those two entries, the text
    // itself for any other folder.
    function saveFolder() {
        if (rootWindow) {
            var special = rootWindow.getSpecialPath(saveToText);
            if (special !== undefined) {
                return special;
            }
        } else if (saveToText === qsTr("Download")) {
            return qmlUtils.getDownloadPath();
        } else if (saveToText === qsTr("Desktop")) {
            return qmlUtils.getDesktopPath();
        }
        return saveToText;
    }

    function save() {
        var volume = Rules.volumeForSlider(volumeSlider.value);
        var bitrate = bitrateEntries[bitrateIndex].value;
        var sampleRate = sampleRateEntries[sampleRateIndex].value;
        var folder = saveFolder();
        saved(taskId, volume, bitrate, sampleRate, folder);
        if (netManage) {
            var owner = rootWindow;
            netManage.saveConvertSetting(Number(taskId), volume, bitrate, sampleRate, folder,
                                         function () {}, function (response) {
                                             if (response !== "error" && response.code === 0 && owner) {
                                                 owner.saveConvertSettingSuccess();
                                             }
                                         });
        }
        close();
    }

    function chooseFolder() {
        var chosen = picker.pickFolder(qsTr("Select"), saveFolder());
        if (chosen !== "") {
            saveToText = chosen;
        }
    }

    function choose(list, index) {
        if (list === "bitrate") {
            bitrateIndex = index;
        } else if (list === "sampleRate") {
            sampleRateIndex = index;
        } else if (list === "saveTo") {
            saveToText = saveToEntries[index].name;
        }
        openList = "";
    }

    dialogTitle: qsTr("Settings")
    width: 680
    contentHeight: 500
    initialFocusItem: bitrateLine
    // Esc first closes an open pop-up list, then the dialog.
    closeOnEsc: openList === ""

    FilePicker { id: picker }

    Item {
        id: content
        anchors.fill: parent
        anchors.margins: 24

        // ---- the task -------------------------------------------------------------------
        // The size of the rows' pictures, which the placeholder is drawn for.
        WRectangle {
            id: thumbFrame
            width: 98
            height: 64
            radius: 8
            groupName: "thumbnail_bg"
            WRoundImage {
                id: picture
                anchors.fill: parent
                radius: 8
                visible: dialog.thumbnail !== "" && status !== Image.Error
                image: dialog.thumbnail
            }
            WImage {
                anchors.centerIn: parent
                width: 26
                height: 26
                visible: !picture.visible || picture.status !== Image.Ready
                groupName: "thumb_placeholder_image"
            }
        }
        Column {
            anchors.left: thumbFrame.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.verticalCenter: thumbFrame.verticalCenter
            spacing: 8
            WTextView {
                objectName: "convertSettingsTitle"
                width: parent.width
                text: dialog.title
                elide: Text.ElideRight
                groupName: "video_title_text"
            }
            Row {
                spacing: 6
                WImage { width: 16; height: 16; groupName: "list_size_image"; anchors.verticalCenter: parent.verticalCenter }
                WTextView {
                    objectName: "convertSettingsSize"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.sizeText
                    groupName: "video_meta_text"
                }
            }
        }

        // ---- the choices ----------------------------------------------------------------
        Column {
            id: form
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: thumbFrame.bottom
            anchors.topMargin: 20
            spacing: 16

            Row {
                spacing: 16
                Column {
                    spacing: 6
                    WTextView { text: qsTr("Audio Bitrate"); groupName: "form_label_text" }
                    PopLine {
                        id: bitrateLine
                        objectName: "bitrateLine"
                        // Two fields side by side fill the content's width, as every row does.
                        width: (form.width - 16) / 2
                        height: 36
                        text: dialog.bitrateEntries[dialog.bitrateIndex].name
                        expanded: dialog.openList === "bitrate"
                        accessibleName: qsTr("Audio Bitrate")
                        onClicked: dialog.openList = dialog.openList === "bitrate" ? "" : "bitrate"
                    }
                }
                Column {
                    spacing: 6
                    WTextView { text: qsTr("Audio Sample Rate"); groupName: "form_label_text" }
                    PopLine {
                        id: sampleRateLine
                        objectName: "sampleRateLine"
                        // Two fields side by side fill the content's width, as every row does.
                        width: (form.width - 16) / 2
                        height: 36
                        text: dialog.sampleRateEntries[dialog.sampleRateIndex].name
                        expanded: dialog.openList === "sampleRate"
                        accessibleName: qsTr("Audio Sample Rate")
                        onClicked: dialog.openList = dialog.openList === "sampleRate" ? "" : "sampleRate"
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 6
                WImage { id: noteIcon; width: 16; height: 16; groupName: "note_image" }
                WTextView {
                    width: parent.width - noteIcon.width - 6
                    wrapMode: Text.Wrap
                    text: qsTr("Sample rate defines how many times per second a sound is sampled. For high-quality audio, we recommend either 44.1 kHz (CD Quality) or 48 kHz (DVD Quality)")
                    groupName: "form_hint_text"
                }
            }

            Column {
                width: parent.width
                spacing: 6
                Row {
                    spacing: 6
                    WImage { width: 16; height: 16; groupName: "volume_image"; anchors.verticalCenter: parent.verticalCenter }
                    WTextView {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Adjust Volume")
                        groupName: "form_label_text"
                    }
                }
                Slider {
                    id: volumeSlider
                    objectName: "volumeSlider"
                    width: form.width
                    height: 28
                    from: 0
                    to: 150
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: 50
                    Accessible.name: qsTr("Adjust Volume")
                    background: WRectangle {
                        x: volumeSlider.leftPadding
                        y: volumeSlider.topPadding + volumeSlider.availableHeight / 2 - height / 2
                        width: volumeSlider.availableWidth
                        height: 4
                        radius: 2
                        groupName: "slider_track_bg"
                        WRectangle {
                            width: volumeSlider.visualPosition * parent.width
                            height: parent.height
                            radius: 2
                            groupName: "slider_track_fill"
                        }
                    }
                    handle: WRectangle {
                        x: volumeSlider.leftPadding + volumeSlider.visualPosition * (volumeSlider.availableWidth - width)
                        y: volumeSlider.topPadding + volumeSlider.availableHeight / 2 - height / 2
                        width: 16
                        height: 16
                        radius: 8
                        groupName: "slider_handle_bg"
                        state: volumeSlider.pressed ? "press" : (volumeSlider.hovered ? "hover" : "normal")
                        WRectangle {
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: 11
                            color: "transparent"
                            groupName: "focus_ring"
                            visible: volumeSlider.activeFocus
                        }
                    }
                }
                Item {
                    width: volumeSlider.width
                    height: 16
                    Repeater {
                        model: [{ text: "50%", at: 0 }, { text: "100%", at: 50 / 150 }, { text: "200%", at: 1 }]
                        WTextView {
                            x: Math.max(0, Math.min(parent.width - width,
                                                    volumeSlider.leftPadding + modelData.at * (volumeSlider.availableWidth - 16) + 8 - width / 2))
                            text: modelData.text
                            groupName: "slider_mark_text"
                        }
                    }
                }
            }

            Column {
                spacing: 6
                WTextView { text: qsTr("Save to"); groupName: "form_label_text" }
                Row {
                    spacing: 8
                    PopLine {
                        id: saveToLine
                        objectName: "saveToLine"
                        width: form.width - 8 - 36
                        height: 36
                        text: dialog.saveToText
                        expanded: dialog.openList === "saveTo"
                        accessibleName: qsTr("Save to")
                        onClicked: dialog.openList = dialog.openList === "saveTo" ? "" : "saveTo"
                    }
                    WImageButton {
                        objectName: "saveToFolderButton"
                        width: 36
                        height: 36
                        bgGroupName: "icon_button_bg"
                        iconGroupName: "folder_button_image"
                        accessibleName: qsTr("Choose a folder")
                        onClicked: dialog.chooseFolder()
                    }
                }
            }
        }

        DialogButton {
            id: saveButton
            objectName: "convertSettingsSaveButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            kind: "primary"
            text: qsTr("Save")
            onClicked: dialog.save()
        }

        // ---- the open pop-up list, over everything else ---------------------------------
        MouseArea {
            anchors.fill: parent
            anchors.margins: -24
            visible: dialog.openList !== ""
            onClicked: dialog.openList = ""
        }
        PopList {
            id: popList
            objectName: "convertSettingsPopList"
            readonly property Item anchor: dialog.openList === "bitrate" ? bitrateLine
                                        : (dialog.openList === "sampleRate" ? sampleRateLine : saveToLine)
            visible: dialog.openList !== ""
            z: 10
            width: anchor.width
            height: Math.min(count * itemHeight + 2 * padding, 240)
            x: anchor.mapToItem(content, 0, 0).x
            y: dialog.openList === "saveTo" ? anchor.mapToItem(content, 0, 0).y - height - 4
                                            : anchor.mapToItem(content, 0, anchor.height + 4).y
            model: dialog.openList === "bitrate" ? dialog.bitrateEntries
                 : (dialog.openList === "sampleRate" ? dialog.sampleRateEntries : dialog.saveToEntries)
            currentIndex: dialog.openList === "bitrate" ? dialog.bitrateIndex
                        : (dialog.openList === "sampleRate" ? dialog.sampleRateIndex : -1)
            accessibleName: anchor.accessibleName
            onVisibleChanged: if (visible) forceActiveFocus()
            onClicked: function (index) { dialog.choose(dialog.openList, index); }
            onCloseRequested: dialog.openList = ""
        }
    }
}
