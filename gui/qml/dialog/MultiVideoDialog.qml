// The multi-video dialog (a playlist, a channel or several links): tick the items, rename
// them inline, pick one format and quality for all, the subtitles and the folder, "Download".
// init(videos, code, fill) opens it; code 307 (some links failed) shows its own toast.
//
// A playlist may come as it was listed: entries marked `pending` have no sizes yet, and `fill`
// names the server's filling of them. While the dialog is open it follows the filling and
// updates the rows as their records arrive; an entry that could not be read shows why and
// cannot be chosen. "Download" does not wait: a pending entry is sent without its size.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../form/downloader/DownloadRules.js" as Rules
import "../widget"

DialogFrame {
    id: dialog
    objectName: "multiVideoDialog"

    property var netManage: null
    property var urlUtils: null
    property var formatSize: function (bytes) { return String(bytes); }
    property string settingDownloadPath: ""

    property int selectedCount: 0
    property real selectedBytes: 0
    // Rows whose size is not known yet (selected or not), the selected ones among them, and
    // the rows that can be chosen at all.
    property int pendingCount: 0
    property int selectedPending: 0
    property int choosableCount: 0
    // The latest record of each row (formats and all), as the listing and its filling gave it.
    property var records: []
    readonly property alias fill: listingFill.fill
    property int formatIndex: 0
    property int qualityIndex: 0
    property int editIndex: -1
    readonly property var format: Rules.multiFormats[formatIndex]
    property alias items: itemModel

    signal downloadStarted()
    signal downloadAccepted()

    function text(value) {
        return value === undefined || value === null ? "" : String(value);
    }

    // The row of a record: its size by the dialog's rule; pending until its record is filled,
    // failed (the untranslated reason) when it could not be read.
    function rowOf(v) {
        var bytes = Rules.multiSize(v);
        var failed = typeof v.failed === "string" && v.failed !== ""
                ? Rules.failureReason(v.failed) : "";
        return {
            id: text(v.id),
            title: text(v.name),
            image: text(v.thumbnail),
            url: text(v.url),
            size: bytes < 0 ? "" : formatSize(bytes),
            realSize: bytes,
            time: text(v.videoTime),
            pending: v.pending === true && failed === "",
            failed: failed
        };
    }

    function init(videos, code, fill) {
        listingFill.follow("");
        itemModel.clear();
        editIndex = -1;
        var rows = [];
        var kept = [];
        for (var i = 0; i < videos.length; ++i) {
            var v = videos[i] || {};
            var row = rowOf(v);
            row.selected = row.failed === "";
            row.nameEdited = false;
            rows.push(row);
            kept.push(v);
        }
        itemModel.append(rows);
        records = kept;
        formatIndex = 0;
        qualityIndex = 0;
        subtitleBox.checked = false;
        // Opened afresh: no list left open and no notice left from the last time.
        formatList.visible = false;
        qualityList.visible = false;
        toastTimer.stop();
        toast.visible = false;
        saveTo.text = qmlUtils.urlDecode(String(settingDownloadPath).replace(/^file:\/\/\/?/, "/"));
        recount();
        if (code === 307) {
            showToast(qsTr("video parse error"), true);
        }
        listingFill.follow(fill);
    }

    // The index of the row of a filled record: its place in the listing when the id agrees,
    // else the row with its id; -1 for none.
    function rowIndex(v, place) {
        var id = text(v.id);
        if (place < itemModel.count && (id === "" || itemModel.get(place).id === id)) {
            return place;
        }
        for (var i = 0; i < itemModel.count; ++i) {
            if (itemModel.get(i).id === id) {
                return i;
            }
        }
        return -1;
    }

    // Takes the records of the filling into the pending rows: size, thumbnail, duration and
    // link, the name unless the user gave one; a failed entry is unselected. Once the filling
    // is done, a row still pending has no size to wait for.
    function applyFill(videos, done) {
        for (var i = 0; i < videos.length; ++i) {
            var v = videos[i];
            if (v === null || typeof v !== "object" || v.pending === true) {
                continue;
            }
            var index = rowIndex(v, i);
            if (index < 0 || !itemModel.get(index).pending) {
                continue;
            }
            var old = itemModel.get(index);
            var row = rowOf(v);
            var update = { pending: false, failed: row.failed };
            if (row.failed !== "") {
                update.selected = false;
            } else {
                update.size = row.size;
                update.realSize = row.realSize;
                if (row.image !== "") {
                    update.image = row.image;
                }
                if (row.time !== "") {
                    update.time = row.time;
                }
                if (row.url !== "") {
                    update.url = row.url;
                }
                if (row.title !== "" && !old.nameEdited) {
                    update.title = row.title;
                }
                records[index] = v;
            }
            itemModel.set(index, update);
        }
        if (done) {
            for (var r = 0; r < itemModel.count; ++r) {
                if (itemModel.get(r).pending) {
                    itemModel.setProperty(r, "pending", false);
                }
            }
        }
        recount();
    }

    function recount() {
        var n = 0;
        var bytes = 0;
        var pending = 0;
        var allPending = 0;
        var choosable = 0;
        for (var i = 0; i < itemModel.count; ++i) {
            var it = itemModel.get(i);
            if (it.failed === "") {
                choosable += 1;
            }
            allPending += it.pending ? 1 : 0;
            if (it.selected) {
                n += 1;
                bytes += it.realSize > 0 ? it.realSize : 0;
                pending += it.pending ? 1 : 0;
            }
        }
        selectedCount = n;
        selectedBytes = bytes;
        selectedPending = pending;
        pendingCount = allPending;
        choosableCount = choosable;
    }

    // A row that could not be read stays unselected.
    function toggle(index) {
        var it = itemModel.get(index);
        if (it.failed !== "") {
            return;
        }
        itemModel.setProperty(index, "selected", !it.selected);
        recount();
    }

    function selectAll(on) {
        for (var i = 0; i < itemModel.count; ++i) {
            itemModel.setProperty(i, "selected", on && itemModel.get(i).failed === "");
        }
        recount();
    }

    function rename(index, name) {
        if (name.trim() !== "" && name !== itemModel.get(index).title) {
            itemModel.set(index, { title: name, nameEdited: true });
        }
    }

    function chooseFormat(index) {
        formatIndex = index;
        qualityIndex = 0;
    }

    function showToast(text, isError) {
        toast.text = text;
        toast.isError = isError;
        toast.visible = true;
        toastTimer.restart();
    }

    function entries() {
        var list = [];
        for (var i = 0; i < itemModel.count; ++i) {
            list.push(itemModel.get(i));
        }
        return Rules.multiEntries(list, formatIndex, qualityIndex, saveTo.folder(),
                                  subtitleBox.checked);
    }

    function download() {
        var videos = entries();
        if (videos.length === 0) {
            return;
        }
        var first = videos[0].url;
        var cookieHome = Rules.cookieAddress(first, urlUtils);
        var cookiePath = cookieHome === "" ? "" : qmlUtils.getCookiePath(cookieHome);
        netManage.downloadVideos(cookiePath, videos, function () {}, function (response) {
            if (response !== "error" && response.code === 0) {
                dialog.close();
                dialog.downloadAccepted();
            }
        });
        downloadStarted();
    }

    dialogTitle: qsTr("Download videos")
    width: 680
    contentHeight: 594
    initialFocusItem: downloadButton
    onDismissed: listingFill.finish()

    ListingFill {
        id: listingFill
        netManage: dialog.netManage
        active: dialog.visible
        onFilled: function (videos, done) { dialog.applyFill(videos, done); }
        onLost: dialog.applyFill([], true)
    }
    // Esc first closes an open pop-up list (the list takes the key itself).
    closeOnEsc: !formatList.visible && !qualityList.visible

    Item {
        anchors.fill: parent
        anchors.margins: 24

        // ---- header -----------------------------------------------------------------
        WRectangle {
            groupName: "table_header_bg"
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            height: 36
            radius: 6

            WCheckBox {
                id: allBox
                objectName: "multiSelectAllBox"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                readonly property int state3: Rules.selectionState(dialog.selectedCount, dialog.choosableCount)
                checked: state3 === 2
                half: state3 === 1
                accessibleName: qsTr("Select all")
                onClicked: dialog.selectAll(state3 !== 2)
            }
            WTextView {
                groupName: "table_header_text"
                x: 44
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Name")
            }
            WTextView {
                groupName: "table_header_text"
                x: parent.width - 200
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Duration")
            }
            WTextView {
                groupName: "table_header_text"
                x: parent.width - 96
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Size")
            }
        }

        ListModel { id: itemModel }

        ListView {
            id: itemList
            objectName: "multiItemList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.topMargin: 4
            height: 220
            clip: true
            model: itemModel
            boundsBehavior: Flickable.StopAtBounds
            // The list reports its own position: its scroll bar stays out of the accessible tree.
            ScrollBar.vertical: ScrollBar {
                Accessible.ignored: true
            }
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Name")

            delegate: WRectangle {
                id: itemRow
                objectName: "multiItem" + index
                width: itemList.width
                height: 40
                radius: 6
                groupName: "table_row_bg"
                state: rowHover.hovered ? "hover" : "normal"
                HoverHandler { id: rowHover }

                WCheckBox {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    checked: model.selected
                    enabled: model.failed === ""
                    opacity: enabled ? 1 : 0.4
                    accessibleName: model.title
                    onClicked: dialog.toggle(index)
                }
                WTextView {
                    groupName: "table_row_text"
                    x: 44
                    width: parent.width - 44 - 240
                    visible: dialog.editIndex !== index
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.title
                    elide: Text.ElideRight
                }
                ActionIcon {
                    x: parent.width - 236
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.editIndex !== index
                    iconGroupName: "name_edit_image"
                    accessibleName: qsTr("Rename")
                    onClicked: {
                        dialog.editIndex = index;
                        field.text = model.title;
                        field.forceActiveFocus();
                        field.selectAll();
                    }
                }
                WTextField {
                    id: field
                    groupName: "input_text"
                    x: 44
                    width: parent.width - 44 - 240
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.editIndex === index
                    accessibleName: qsTr("Name")
                    onAccepted: okIcon.clicked()
                }
                ActionIcon {
                    id: okIcon
                    x: parent.width - 236
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.editIndex === index
                    iconGroupName: "name_ok_image"
                    accessibleName: qsTr("OK")
                    onClicked: {
                        dialog.rename(index, field.text);
                        dialog.editIndex = -1;
                    }
                }
                WTextView {
                    groupName: "table_row_subtext"
                    x: parent.width - 200
                    anchors.verticalCenter: parent.verticalCenter
                    visible: model.failed === ""
                    text: model.time
                }
                WTextView {
                    objectName: "multiItemSize"
                    groupName: "table_row_subtext"
                    x: parent.width - 96
                    anchors.verticalCenter: parent.verticalCenter
                    visible: model.failed === ""
                    text: model.pending ? "\u2026" : (model.size === "" ? "--" : model.size)
                    accessibleName: model.pending ? qsTr("Size not known yet") : text
                }
                // Why the entry could not be read, over the duration and size columns.
                WTextView {
                    objectName: "multiItemFailure"
                    groupName: "error_line_text"
                    x: parent.width - 200
                    width: 192
                    anchors.verticalCenter: parent.verticalCenter
                    visible: model.failed !== ""
                    elide: Text.ElideRight
                    text: model.failed === "" ? "" : qsTranslate("DownloadRules", model.failed)
                }
            }
        }

        WTextView {
            groupName: "selection_count_text"
            id: countText
            objectName: "multiCountText"
            anchors.left: parent.left
            anchors.top: itemList.bottom
            anchors.topMargin: 8
            text: qsTr("%1 items").arg(dialog.selectedCount + "/" + dialog.choosableCount)
        }
        // The sizes known so far; a mark says that some selected sizes are still coming.
        WTextView {
            groupName: "selection_count_text"
            objectName: "multiTotalText"
            anchors.left: countText.right
            anchors.leftMargin: 16
            anchors.top: countText.top
            text: Rules.totalText(dialog.selectedBytes) + (dialog.selectedPending > 0 ? " + \u2026" : "")
            accessibleName: dialog.selectedPending > 0
                            ? qsTr("%1 and %n size(s) not known yet", "", dialog.selectedPending)
                                  .arg(Rules.totalText(dialog.selectedBytes))
                            : text
        }

        // ---- advanced options ---------------------------------------------------------
        WTextView {
            groupName: "section_title_text"
            id: advanced
            anchors.top: countText.bottom
            anchors.topMargin: 16
            text: qsTr("Advanced Options")
        }

        Row {
            id: pops
            anchors.top: advanced.bottom
            anchors.topMargin: 12
            spacing: 12

            WTextView {
                groupName: "form_label_text"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Format")
            }
            PopLine {
                id: formatLine
                objectName: "multiFormatPopLine"
                width: 160
                height: 36
                text: qsTranslate("DownloadRules", dialog.format.name)
                accessibleName: qsTr("Format")
                expanded: formatList.visible
                onClicked: {
                    qualityList.visible = false;
                    formatList.visible = !formatList.visible;
                    if (formatList.visible) {
                        formatList.forceActiveFocus();
                    }
                }
            }
            WTextView {
                groupName: "form_label_text"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Quality")
            }
            PopLine {
                id: qualityLine
                objectName: "multiQualityPopLine"
                width: 180
                height: 36
                text: qsTranslate("DownloadRules", dialog.format.qualities[dialog.qualityIndex].name)
                accessibleName: qsTr("Quality")
                expanded: qualityList.visible
                onClicked: {
                    formatList.visible = false;
                    qualityList.visible = !qualityList.visible;
                    if (qualityList.visible) {
                        qualityList.forceActiveFocus();
                    }
                }
            }
        }

        WTextView {
            groupName: "form_hint_text"
            id: note
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: pops.bottom
            anchors.topMargin: 8
            text: qsTr("Some videos may not be available in the quality you selected. In such cases, the videos will be downloaded in the closest available quality.")
            wrapMode: Text.Wrap
        }

        LabeledCheckBox {
            id: subtitleBox
            objectName: "multiSubtitleBox"
            anchors.top: note.bottom
            anchors.topMargin: 10
            text: qsTr("Original Subtitles")
        }

        SaveToRow {
            id: saveTo
            objectName: "multiSaveTo"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: subtitleBox.bottom
            anchors.topMargin: 10
            startFolder: dialog.settingDownloadPath
        }

        DialogButton {
            id: downloadButton
            objectName: "multiDownloadButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            kind: "primary"
            enabled: dialog.selectedCount > 0
            text: qsTr("Download")
            onClicked: dialog.download()
        }

        PopList {
            id: formatList
            objectName: "multiFormatPopList"
            visible: false
            z: 10
            x: pops.x + formatLine.x
            y: pops.y + formatLine.height + 4
            width: formatLine.width
            height: Rules.multiFormats.length * itemHeight + 2 * padding
            model: Rules.multiFormats.map(function (f) { return { name: qsTranslate("DownloadRules", f.name) }; })
            currentIndex: dialog.formatIndex
            accessibleName: qsTr("Format")
            onClicked: function (index) {
                dialog.chooseFormat(index);
                visible = false;
            }
            onCloseRequested: {
                visible = false;
                formatLine.forceActiveFocus();
            }
        }
        PopList {
            id: qualityList
            objectName: "multiQualityPopList"
            visible: false
            z: 10
            x: pops.x + qualityLine.x
            y: pops.y + qualityLine.height + 4
            width: qualityLine.width
            height: dialog.format.listHeight
            model: dialog.format.qualities.map(function (q) { return { name: qsTranslate("DownloadRules", q.name) }; })
            currentIndex: dialog.qualityIndex
            accessibleName: qsTr("Quality")
            onClicked: function (index) {
                dialog.qualityIndex = index;
                visible = false;
            }
            onCloseRequested: {
                visible = false;
                qualityLine.forceActiveFocus();
            }
        }
    }

    Toast {
        id: toast
        objectName: "multiToast"
        visible: false
        z: 20
        width: parent.width - 48
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 76
    }
    Timer {
        id: toastTimer
        interval: 3000
        onTriggered: toast.visible = false
    }
}
