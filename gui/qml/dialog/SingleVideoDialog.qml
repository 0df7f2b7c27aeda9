// The single-video dialog: name (editable), thumbnail and duration; the Video, MP3 and WAV
// tabs with their option lists (a tab without entries is disabled and says why); thumbnail,
// subtitles and the target folder; "Download" (also Return). When the chosen format of this
// link was downloaded before and its file is still there, a line beside the button says so
// (with "Show in folder") and the button reads "Download again". init(videos, code) opens it
// with the first record.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../form/downloader/DownloadRules.js" as Rules
import "../widget"

DialogFrame {
    id: dialog
    objectName: "singleVideoDialog"

    property var netManage: null
    property var urlUtils: null
    // bytesToSize of the main window.
    property var formatSize: function (bytes) { return String(bytes); }
    property string settingDownloadPath: ""
    // The rows of the finished downloads (a FinishedList's model), for the line of an earlier
    // download.
    property var finishedModel: null
    // The earlier download of the chosen format: { date, file }, or null.
    property var previous: null
    // What a local path is written after for the file manager ("file://" here).
    property string pathHead: "file://"

    property string videoId: ""
    property string videoUrl: ""
    property string titleName: ""
    property string thumbnailPath: ""
    property string videoTime: ""
    property var options: [[], [], []]
    property var selectedIndexes: [0, 0, 0]
    property int selectFormatIndex: 0
    property var subtitleLanguages: []
    property int subtitleIndex: -1
    property bool editingName: false
    readonly property var tabNames: [qsTr("Video"), qsTr("Audio(MP3)"), qsTr("Audio(WAV)")]
    // Why a tab has no entries.
    readonly property var tabReasons: [qsTr("No video track found in this video"),
                                       qsTr("No audio track found in this video"),
                                       qsTr("No audio track found in this video")]
    // Whether the chosen tab offers anything to download, and why not when it does not.
    readonly property bool canDownload: options[selectFormatIndex].length > 0
    readonly property string downloadBlockedReason: canDownload ? ""
        : (options[0].length + options[1].length + options[2].length === 0
           ? qsTr("This video offers no quality that can be downloaded")
           : tabReasons[selectFormatIndex])

    // The download was posted (the page switches to "Downloading").
    signal downloadStarted()
    // The server took it (code 0) or refused the folder (code 40).
    signal downloadAccepted()
    signal downloadPathRefused()

    function init(videos, code) {
        var video = videos[0] || {};
        videoId = video.id === undefined ? "" : String(video.id);
        videoUrl = video.url === undefined ? "" : String(video.url);
        titleName = video.name === undefined ? "" : String(video.name);
        thumbnailPath = video.thumbnail === undefined ? "" : String(video.thumbnail);
        videoTime = video.videoTime === undefined ? "" : String(video.videoTime);
        editingName = false;
        nameField.text = titleName;
        thumbnailBox.checked = false;
        subtitleBox.checked = false;
        subtitleIndex = -1;
        saveTo.text = qmlUtils.urlDecode(String(settingDownloadPath).replace(/^file:\/\/\/?/, "/"));
        var formats = video.formats;
        options = [Rules.videoOptions(formats, formatSize), Rules.mp3Options(formats, formatSize),
                   Rules.wavOptions(formats, formatSize)];
        selectedIndexes = [0, 0, 0];
        subtitleLanguages = Rules.subtitleLanguages(video.subtitles, Rules.nativeLanguageNames);
        selectFormatIndex = 0;
        if (options[0].length === 0) {
            tabTimer.restart();
        }
        findPrevious();
    }

    function selectTab(index) {
        if (options[index].length > 0) {
            selectFormatIndex = index;
            findPrevious();
        }
    }

    function choose(index) {
        var next = selectedIndexes.slice();
        next[selectFormatIndex] = index;
        selectedIndexes = next;
        findPrevious();
    }

    // The newest finished download of this link in the chosen format and quality whose file
    // is still there.
    function findPrevious() {
        var found = null;
        var choice = Rules.singleChoice(selectFormatIndex, options,
                                        selectedIndexes[selectFormatIndex]);
        var model = finishedModel;
        var count = model && videoUrl !== "" && choice.quality !== "" ? model.count : 0;
        for (var i = 0; i < count && found === null; ++i) {
            var row = model.get(i);
            if (row.url === videoUrl && row.format === choice.format
                    && String(row.resolutionRatio).toLowerCase() === String(choice.quality).toLowerCase()
                    && qmlUtils.isFileExist(row.filePath)) {
                found = { date: Qt.formatDate(new Date(Number(row.finishTime) * 1000),
                                              Qt.locale().dateFormat(Locale.ShortFormat)),
                          file: row.filePath };
            }
        }
        previous = found;
    }

    Connections {
        target: dialog.finishedModel
        ignoreUnknownSignals: true
        function onCountChanged() { dialog.findPrevious(); }
    }

    function download() {
        if (!canDownload) {
            return;
        }
        var choice = Rules.singleChoice(selectFormatIndex, options,
                                        selectedIndexes[selectFormatIndex]);
        var name = editingName && nameField.text !== titleName && nameField.text.trim() !== ""
                ? nameField.text : titleName;
        var cookieHome = Rules.cookieAddress(videoUrl, urlUtils);
        var cookiePath = cookieHome === "" ? "" : qmlUtils.getCookiePath(cookieHome);
        var language = subtitleIndex >= 0 ? subtitleLanguages[subtitleIndex] : null;
        netManage.downloadVideo(cookiePath, videoId, name, videoUrl, choice.format, choice.quality,
                                saveTo.folder(), thumbnailBox.checked, subtitleBox.checked,
                                language ? language.lang : "", language ? language.url : "",
                                choice.size, thumbnailPath, videoTime,
                                function () {}, function (response) {
            if (response === "error") {
                return;
            }
            if (response.code === 0) {
                dialog.downloadAccepted();
            } else if (response.code === 40) {
                dialog.downloadPathRefused();
            }
        });
        downloadStarted();
        close();
    }

    dialogTitle: titleName
    width: 680
    contentHeight: 546
    initialFocusItem: downloadButton
    // Esc first closes the open language list (the list takes the key itself).
    closeOnEsc: !languageList.visible

    // Without video entries the MP3 tab comes forward a moment after opening.
    Timer {
        id: tabTimer
        interval: 1000
        onTriggered: dialog.selectTab(Rules.firstTab(0, dialog.options[1].length,
                                                     dialog.options[2].length))
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.visible && dialog.canDownload && !nameField.activeFocus
        onActivated: dialog.download()
    }

    Item {
        anchors.fill: parent
        anchors.margins: 24

        // ---- name, thumbnail, duration ------------------------------------------------
        WRectangle {
            id: thumb
            objectName: "singleThumbnail"
            width: 160
            height: 90
            radius: 8
            groupName: "thumbnail_bg"
            WImage {
                anchors.centerIn: parent
                width: 26
                height: 26
                visible: thumbImage.failed || dialog.thumbnailPath === ""
                groupName: "thumb_placeholder_image"
            }
            WRoundImage {
                id: thumbImage
                property bool failed: false
                anchors.fill: parent
                radius: 8
                visible: !failed && dialog.thumbnailPath !== ""
                image: dialog.thumbnailPath
                onImageError: failed = true
            }
        }

        Item {
            id: nameLine
            anchors.left: thumb.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.top: thumb.top
            height: 48

            WTextView {
                groupName: "video_title_text"
                id: nameText
                objectName: "singleNameText"
                visible: !dialog.editingName
                anchors.left: parent.left
                anchors.right: editButton.left
                anchors.rightMargin: 8
                anchors.top: parent.top
                text: dialog.titleName
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ActionIcon {
                id: editButton
                objectName: "singleEditNameButton"
                visible: !dialog.editingName
                anchors.right: parent.right
                anchors.top: parent.top
                iconGroupName: "name_edit_image"
                accessibleName: qsTr("Rename")
                onClicked: {
                    nameField.text = dialog.titleName;
                    dialog.editingName = true;
                    nameField.forceActiveFocus();
                    nameField.selectAll();
                }
            }
            WTextField {
                id: nameField
                groupName: "video_name_field"
                objectName: "singleNameField"
                visible: dialog.editingName
                anchors.left: parent.left
                anchors.right: okButton.left
                anchors.rightMargin: 8
                anchors.top: parent.top
                height: 36
                font.pixelSize: 16
                font.weight: Font.Medium
                accessibleName: qsTr("Name")
                onAccepted: okButton.clicked()
            }
            ActionIcon {
                id: okButton
                objectName: "singleNameOkButton"
                visible: dialog.editingName
                anchors.right: parent.right
                anchors.verticalCenter: nameField.verticalCenter
                iconGroupName: "name_ok_image"
                accessibleName: qsTr("OK")
                onClicked: {
                    if (nameField.text.trim() !== "") {
                        dialog.titleName = nameField.text;
                    }
                    dialog.editingName = false;
                    downloadButton.forceActiveFocus();
                }
            }
        }

        WTextView {
            groupName: "video_meta_text"
            anchors.left: nameLine.left
            anchors.bottom: thumb.bottom
            text: dialog.videoTime
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Duration") + " " + text
        }

        // ---- tabs -----------------------------------------------------------------------
        // A disabled item takes no hover: this area under the tabs finds the disabled tab the
        // pointer is on and says why it cannot be chosen (an enabled tab's own area is on top).
        MouseArea {
            id: tabHover
            objectName: "singleTabHover"
            anchors.fill: tabRow
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            readonly property Item tab: containsMouse ? tabRow.childAt(mouseX, mouseY) : null
            readonly property bool showsReason: tab !== null && tab.available === false
            readonly property string reason: showsReason ? dialog.tabReasons[tab.tabIndex] : ""
            // Drawn as the other tips of the window, in the theme's colours, just above the
            // hovered tab's text (below the duration line).
            ToolTip {
                objectName: "singleTabTip"
                visible: tabHover.showsReason
                delay: 300
                x: tabHover.tab !== null ? tabHover.tab.x : 0
                y: -implicitHeight + 4
                text: tabHover.reason
                padding: 6
                leftPadding: 8
                rightPadding: 8
                background: WRectangle {
                    radius: 6
                    color: "#1B2330"
                    groupName: "tooltip_bg"
                }
                contentItem: WTextView {
                    text: tabHover.reason
                    color: "#FFFFFF"
                    groupName: "tooltip_text"
                    Accessible.ignored: true
                }
            }
        }
        Row {
            id: tabRow
            anchors.top: thumb.bottom
            anchors.topMargin: 20
            spacing: 24

            Repeater {
                id: tabRepeater
                model: 3
                Item {
                    id: tab
                    objectName: "singleTab" + index
                    readonly property int tabIndex: index
                    readonly property bool current: dialog.selectFormatIndex === index
                    readonly property real textWidth: tabLabel.implicitWidth
                    // Without entries the tab cannot be chosen: it is disabled (and reported
                    // so), and the area under the tabs shows why when it is hovered.
                    readonly property bool available: dialog.options[index].length > 0
                    enabled: available
                    width: tabLabel.implicitWidth
                    height: 32
                    activeFocusOnTab: available
                    Accessible.role: Accessible.PageTab
                    Accessible.name: tabLabel.text
                    Accessible.description: available ? "" : dialog.tabReasons[index]
                    Accessible.selectable: true
                    Accessible.selected: current
                    Accessible.onPressAction: dialog.selectTab(index)
                    Keys.onSpacePressed: dialog.selectTab(index)

                    WTextView {
                        groupName: "format_tab_text"
                        objectName: "singleTabText" + index
                        enabled: tab.available
                        id: tabLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: dialog.tabNames[index]
                        // Bound once the item is complete: an item drops a state name it has
                        // no State for when it completes, so the tab chosen at the start would
                        // be drawn unselected.
                        Component.onCompleted: state = Qt.binding(function () {
                            return tab.current ? "press" : (tabMouse.containsMouse ? "hover" : "normal");
                        })
                    }
                    FocusFrame { visible: tab.activeFocus }
                    MouseArea {
                        id: tabMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: tab.available ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: dialog.selectTab(index)
                    }
                }
            }
        }

        WRectangle {
            groupName: "format_tab_underline"
            id: underline
            objectName: "singleTabUnderline"
            readonly property Item currentTab: tabRepeater.itemAt(dialog.selectFormatIndex)
            y: tabRow.y + tabRow.height
            x: currentTab ? tabRow.x + currentTab.x + currentTab.textWidth / 2 - 17 : 0
            width: 34
            height: 3
            radius: 1.5
            Behavior on x { NumberAnimation { duration: 100; easing.type: Easing.Linear } }
        }
        WRectangle {
            groupName: "format_tab_line"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: underline.bottom
            height: 1
        }

        // ---- options --------------------------------------------------------------------
        ListView {
            id: optionList
            objectName: "singleOptionList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: underline.bottom
            anchors.topMargin: 8
            height: 168
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.options[dialog.selectFormatIndex]
            // The list reports its own position: its scroll bar stays out of the accessible tree.
            ScrollBar.vertical: ScrollBar {
                Accessible.ignored: true
            }
            Accessible.role: Accessible.List
            Accessible.name: dialog.tabNames[dialog.selectFormatIndex]

            delegate: WRectangle {
                groupName: "option_row_bg"
                state: optionRow.chosen ? "press" : (rowMouse.containsMouse ? "hover" : "normal")
                id: optionRow
                objectName: "singleOption" + index
                readonly property bool chosen: dialog.selectedIndexes[dialog.selectFormatIndex] === index
                width: optionList.width
                height: 40
                radius: 6
                activeFocusOnTab: true
                FocusFrame { visible: optionRow.activeFocus }
                Accessible.role: Accessible.RadioButton
                Accessible.ignored: false
                Accessible.name: formatText.text + " " + qualityText.text + " " + sizeText.text
                Accessible.checkable: true
                Accessible.checked: chosen
                Accessible.onPressAction: dialog.choose(index)
                Keys.onSpacePressed: dialog.choose(index)

                WImage {
                    id: radio
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    groupName: optionRow.chosen ? "radio_select_image" : "radio_unselect_image"
                    state: rowMouse.containsMouse && !optionRow.chosen ? "hover" : "normal"
                }
                WTextView {
                    groupName: "option_row_text"
                    id: formatText
                    anchors.left: radio.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 120
                    text: dialog.selectFormatIndex === 0 ? modelData.videoFormatName.toUpperCase()
                                                         : qsTranslate("DownloadRules", modelData.formatName)
                }
                WTextView {
                    groupName: "option_row_text"
                    id: qualityText
                    anchors.left: formatText.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.selectFormatIndex === 0 ? modelData.formatName : modelData.quality
                }
                WTextView {
                    groupName: "option_row_subtext"
                    id: sizeText
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.size
                }
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.choose(index)
                }
            }
        }

        // ---- advanced options -----------------------------------------------------------
        WTextView {
            groupName: "section_title_text"
            id: advanced
            anchors.top: optionList.bottom
            anchors.topMargin: 12
            text: qsTr("Advanced Options")
        }

        Row {
            id: checks
            anchors.top: advanced.bottom
            anchors.topMargin: 12
            spacing: 24
            height: 36

            LabeledCheckBox {
                id: thumbnailBox
                objectName: "singleThumbnailBox"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Get Video Thumbnail")
            }
            LabeledCheckBox {
                id: subtitleBox
                objectName: "singleSubtitleBox"
                anchors.verticalCenter: parent.verticalCenter
                enabled: dialog.subtitleLanguages.length > 0
                text: qsTr("Original Subtitles")
            }
            PopLine {
                id: languageLine
                objectName: "singleLanguagePopLine"
                anchors.verticalCenter: parent.verticalCenter
                width: 160
                height: 36
                enabled: dialog.subtitleLanguages.length > 0
                text: dialog.subtitleIndex >= 0 ? dialog.subtitleLanguages[dialog.subtitleIndex].name
                                                : qsTr("Language")
                accessibleName: qsTr("Language")
                expanded: languageList.visible
                onClicked: {
                    languageList.visible = !languageList.visible;
                    if (languageList.visible) {
                        languageList.forceActiveFocus();
                    }
                }
            }
        }

        SaveToRow {
            id: saveTo
            objectName: "singleSaveTo"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: checks.bottom
            anchors.topMargin: 12
            startFolder: dialog.settingDownloadPath
        }

        DialogButton {
            id: downloadButton
            objectName: "singleDownloadButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            kind: "primary"
            text: dialog.previous !== null ? qsTr("Download again") : qsTr("Download")
            // Nothing to download: disabled (drawn so), and the line beside it says why.
            enabled: dialog.canDownload
            // Qt 5 reports no disabled state of an item: the reason says it.
            Accessible.description: dialog.downloadBlockedReason
            onClicked: dialog.download()
        }

        WTextView {
            objectName: "singleBlockedText"
            visible: !dialog.canDownload
            anchors.left: parent.left
            anchors.right: downloadButton.left
            anchors.rightMargin: 16
            anchors.verticalCenter: downloadButton.verticalCenter
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            groupName: "form_hint_text"
            text: dialog.downloadBlockedReason
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // An earlier download of the same choice whose file is still there.
        Row {
            id: previousLine
            objectName: "singlePreviousLine"
            visible: dialog.previous !== null
            anchors.left: parent.left
            anchors.right: downloadButton.left
            anchors.rightMargin: 16
            anchors.verticalCenter: downloadButton.verticalCenter
            layoutDirection: Qt.RightToLeft
            spacing: 12

            DialogButton {
                id: showPreviousButton
                objectName: "singleShowPreviousButton"
                text: qsTr("Show in folder")
                onClicked: qmlUtils.openFileDirectoryAndSelect(dialog.pathHead + dialog.previous.file)
            }
            WTextView {
                objectName: "singlePreviousText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, previousLine.width - showPreviousButton.width - 12)
                elide: Text.ElideRight
                groupName: "form_hint_text"
                text: dialog.previous !== null ? qsTr("Already downloaded on %1").arg(dialog.previous.date) : ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        PopList {
            id: languageList
            objectName: "singleLanguagePopList"
            visible: false
            z: 10
            x: checks.x + languageLine.x
            y: checks.y + languageLine.y - height - 4
            width: 200
            height: Math.min(200, count * itemHeight + 2 * padding)
            model: dialog.subtitleLanguages
            currentIndex: dialog.subtitleIndex
            accessibleName: qsTr("Language")
            onClicked: function (index) {
                dialog.subtitleIndex = index;
                subtitleBox.checked = true;
                visible = false;
            }
            onCloseRequested: {
                visible = false;
                languageLine.forceActiveFocus();
            }
        }
    }
}
