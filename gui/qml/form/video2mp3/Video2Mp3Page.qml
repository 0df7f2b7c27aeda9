// The Video to MP3 tool: the "Converting" / "Finished" switch (with the red dot), "Add Files",
// the two lists, the conversion settings dialog and the delete confirmations. It polls the
// converting list while the tool is shown and a conversion runs, and when the server stops
// answering it says so once and offers only to quit.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import Valdrin.Models 1.0
import Valdrin.Desktop 1.0
import ".."
import "../../widget"
import "../../manage"
import "../../dialog"

WRectangle {
    id: page

    // The main window: its signals drive the page, its functions format and show dialogs.
    property var rootWindow: null
    property alias tabIndex: tabs.itemSelectIndex
    property alias redRound: tabs.redRound
    readonly property alias convertingArea: convertingArea
    readonly property alias finishedArea: finishedArea
    readonly property alias convertingPage: convertingPage
    readonly property alias finishedPage: finishedPage
    readonly property alias convertingList: convertingList
    readonly property alias finishedList: finishedList
    readonly property alias settingsDialog: settingsDialog
    readonly property alias deleteDialog: deleteDialog
    readonly property alias serverErrorTimer: serverErrorTimer
    property bool toolShown: false

    readonly property int kindDeleteAll: 4
    readonly property int kindDeleteOne: 5
    readonly property int kindClearFinished: 6
    readonly property int kindClearOneFinished: 7
    readonly property int kindServerFailure: 8

    function formatSize(bytes) {
        return rootWindow ? rootWindow.bytesToSize(bytes) : String(bytes);
    }
    function formatDate(seconds) {
        return rootWindow ? String(rootWindow.timestampToTime(Math.floor(seconds))) : String(seconds);
    }
    function downloadFolder() {
        return rootWindow ? rootWindow.settingDownloadPath : "";
    }
    function show(dialog) {
        if (rootWindow) {
            rootWindow.showDialog(dialog);
        } else {
            dialog.show();
        }
    }
    function toast(text, isError) {
        if (rootWindow) {
            rootWindow.showToast(text, isError);
        }
    }
    function message(text) {
        if (rootWindow) {
            rootWindow.showMessage(text, 1);
        }
    }
    function succeeded(response) {
        return response !== "error" && response !== undefined && response !== null
                && response.code === 0;
    }

    // A tab click clears the red dot; "Finished" reloads its list.
    function selectTab(index) {
        tabs.redRound = false;
        tabs.itemSelectIndex = index;
        if (index === 1 && rootWindow) {
            rootWindow.loadConvertFinishList();
        }
    }

    // ---- lists --------------------------------------------------------------------------

    // The reply texts go to the lists as they came: they are parsed natively, off the GUI
    // thread.
    function loadConverting() {
        requests.getConvertListText(function () {}, function (response) {
            convertingList.readReply(response);
        });
    }
    function loadFinished() {
        requests.getConvertFinishListText(function () {}, function (response) {
            finishedList.readReply(response);
        });
    }
    function reloadOnSuccess(response) {
        if (succeeded(response)) {
            loadConverting();
        }
    }

    // ---- adding files -------------------------------------------------------------------

    // The chooser: several existing video files, starting in the download folder.
    function chooseFiles() {
        var files = picker.pickFiles(qsTr("Select"), downloadFolder(), convertingList.chooserFilter());
        if (files.length > 0) {
            addFiles(files);
        }
    }

    // Adds files (plain paths or file addresses) for conversion into the download folder.
    function addFiles(files) {
        var paths = [];
        for (var i = 0; i < files.length; ++i) {
            paths.push(convertingList.localPath(files[i]));
        }
        requests.addConvert(paths, downloadFolder(), function () {}, function (response) {
            var refused = response !== "error" && response && response.data
                    && response.data.refused ? response.data.refused : [];
            if (refused.length > 0) {
                // The others were added: the list shows them, a message the ones left out.
                showRefused(refused);
            }
            if (succeeded(response) || refused.length < paths.length && refused.length > 0) {
                if (rootWindow) {
                    rootWindow.loadConvertListSuccess();
                } else {
                    loadConverting();
                    convertingList.scrolled();
                }
                selectTab(0);
            }
        });
    }

    // The files tovmar did not add, each with its reason.
    function refusedReason(code) {
        switch (code) {
        case 206: return qsTr("no sound found: not a video or audio file");
        case 30: return qsTr("not a file that can be read");
        default: return qsTr("could not be added");
        }
    }
    function showRefused(refused) {
        var lines = [];
        for (var i = 0; i < refused.length; ++i) {
            lines.push(qmlUtils.getFileName(String(refused[i].file)) + " — "
                       + refusedReason(Number(refused[i].code)));
        }
        if (rootWindow) {
            rootWindow.showMessage(qsTr("%n file(s) could not be added:", "", refused.length), 1,
                                   lines.join("\n"));
        }
    }

    // A drop adds its files only when every one is a video file; true when it did.
    function dropFiles(urls) {
        var paths = convertingList.acceptedDrop(urls);
        if (paths.length === 0) {
            return false;
        }
        addFiles(paths);
        return true;
    }

    // ---- converting tasks ---------------------------------------------------------------

    function convertTask(id) {
        requests.convertVideo([id], function () {}, function (response) {
            if (response === "error") {
                return;
            }
            if (response.code === 0) {
                loadConverting();
            } else if (response.code === 30) {
                toast(qsTr("file does not exist"), true);
            } else {
                toast(qsTr("convert fail"), true);
            }
        });
    }
    function cancelTask(id) {
        requests.pauseConvert([id], false, function () {}, reloadOnSuccess);
    }
    function toggleAll(convert) {
        if (convert) {
            requests.resumeConvert([], true, function () {}, reloadOnSuccess);
        } else {
            requests.pauseConvert([], true, function () {}, reloadOnSuccess);
        }
    }
    function renameTask(id, text, finished) {
        if (text === "") {
            finished ? loadFinished() : loadConverting();
            return;
        }
        requests.renameConvert(id, text, function () {}, function (response) {
            if (finished) {
                loadFinished();
                return;
            }
            if (response !== "error" && response.code !== 0) {
                toast(qsTr("Rename failed"), true);
            }
            loadConverting();
        });
    }
    function openSource(file) {
        Qt.openUrlExternally(convertingList.fileUrl(file));
    }
    function openSettings(index) {
        var row = convertingList.model.get(index);
        var dialog = settingsDialog.get();
        dialog.init(row.volume, row.image, formatSize(row.size), row.title, row.id,
                    row.settingAudioBitrate, row.settingAudioSampleRate, row.convertPath);
        show(dialog);
    }

    // ---- finished tasks -----------------------------------------------------------------

    function openFinished(index) {
        var row = finishedList.model.get(index);
        if (qmlUtils.isFileExist(row.file)) {
            Qt.openUrlExternally(convertingList.fileUrl(row.file));
        } else {
            message(qsTr("File does not exist"));
        }
    }
    function showFinishedInFolder(index) {
        var row = finishedList.model.get(index);
        if (qmlUtils.isFileExist(row.file)) {
            qmlUtils.openFileDirectoryAndSelect(row.file);
        } else {
            message(qsTr("Folder does not exist"));
        }
    }

    // ---- deleting -----------------------------------------------------------------------

    function confirmDelete(kind, id) {
        var dialog = deleteDialog.get();
        var text = (kind === kindDeleteAll || kind === kindClearFinished)
                ? qsTr("Are you sure you want to delete ALL convert task from the list?")
                : qsTr("Are you sure you want to delete this convert task from the list?");
        dialog.init(kind, id === undefined ? "" : id, false, text);
        show(dialog);
    }
    function deleteConfirmed(kind, id) {
        switch (kind) {
        case kindDeleteAll:
            convertingList.noteDeleteRequested();
            requests.deleteConvert([], true, false, function () {}, reloadOnSuccess);
            break;
        case kindDeleteOne:
            convertingList.noteDeleteRequested();
            requests.deleteConvert([id], false, false, function () {}, reloadOnSuccess);
            break;
        case kindClearFinished:
        case kindClearOneFinished:
            requests.deleteConvert(kind === kindClearFinished ? [] : [id],
                                    kind === kindClearFinished, true, function () {},
                                    function (response) {
                                        if (succeeded(response)) {
                                            loadFinished();
                                        }
                                    });
            break;
        case kindServerFailure:
            qmlUtils.closeApplication();
            break;
        }
    }

    // The server stopped answering: once, 5000 ms later, say so and offer only to quit.
    function showServerFailure() {
        if (rootWindow && rootWindow.showErrorTips) {
            return;
        }
        if (rootWindow) {
            rootWindow.showErrorTips = true;
        }
        var dialog = deleteDialog.get();
        dialog.init(kindServerFailure, "", false,
                    qsTr("Sorry, an internal exception has occurred in the program. Please restart the application and try again."));
        dialog.showServerErrorTips();
        show(dialog);
    }

    groupName: "main_page_bg"

    ConvertingList {
        id: convertingList
        currentPage: page.toolShown
        onPollDue: page.loadConverting()
        onFinishedMeanwhile: {
            if (page.rootWindow) {
                page.rootWindow.showTabRedRound(false);
            }
            page.loadFinished();
        }
        onIsHaveConvertingChanged: {
            if (page.rootWindow) {
                page.rootWindow.isHaveConverting = isHaveConverting;
            }
        }
    }
    ConvertFinishedList { id: finishedList }

    NetManage {
        id: requests
        rootWindow: page.rootWindow
    }
    FilePicker { id: picker }

    Timer {
        id: serverErrorTimer
        objectName: "convertServerErrorTimer"
        interval: 5000
        onTriggered: page.showServerFailure()
    }

    Connections {
        target: page.rootWindow
        ignoreUnknownSignals: true
        function onShowTabRedRound(isDownload) {
            if (!isDownload && tabs.itemSelectIndex !== 1) {
                tabs.redRound = true;
            }
        }
        function onSelectMainTabIndex(index) { page.toolShown = index === 1; }
        function onLoadServerSuccess(port) {
            page.loadConverting();
            page.loadFinished();
        }
        function onLoadConvertListSuccess() {
            page.loadConverting();
            convertingList.scrolled();
        }
        function onLoadConvertFinishList() { page.loadFinished(); }
        function onSaveConvertSettingSuccess() { page.loadConverting(); }
        function onServerError() {
            convertingList.serverError();
            if (!serverErrorTimer.running) {
                serverErrorTimer.start();
            }
        }
    }

    LazyDialog {
        id: settingsDialog
        objectName: "convertSettingsDialogHolder"
        parentWindow: page.rootWindow
        component: Component {
            ConvertSettingsDialog {
                netManage: requests
                rootWindow: page.rootWindow
            }
        }
    }
    LazyDialog {
        id: deleteDialog
        objectName: "convertDeleteDialogHolder"
        parentWindow: page.rootWindow
        component: Component {
            DeleteConfirmDialog {
                objectName: "convertDeleteDialog"
                onSaveButtonClick: function (kind, id) { page.deleteConfirmed(kind, id); }
            }
        }
    }

    WTabButton {
        id: tabs
        objectName: "video2Mp3Tabs"
        x: 24
        y: 20
        tabItem1Text: qsTr("Converting")
        tabItem2Text: qsTr("Finished")
        onTabClicked: page.selectTab(index)
    }

    DialogButton {
        id: addButton
        objectName: "addFilesButton"
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: tabs.verticalCenter
        text: qsTr("Add Files")
        bgGroupName: ""
        fillGroupName: "ghost_button_bg"
        textGroupName: "ghost_button_text"
        iconGroupName: "add_files_ghost_image"
        onClicked: page.chooseFiles()
    }

    WRectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        height: 1
        groupName: "page_header_line"
    }

    StackLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 17
        currentIndex: tabs.itemSelectIndex

        Item {
            id: convertingArea
            objectName: "convertingArea"
            ConvertingPage {
                id: convertingPage
                anchors.fill: parent
                list: convertingList
                formatSize: page.formatSize
                onChooseFilesRequested: page.chooseFiles()
                onFilesDropped: function (urls) { page.dropFiles(urls); }
                onClearAllRequested: page.confirmDelete(page.kindDeleteAll)
                onAllToggled: function (convert) { page.toggleAll(convert); }
                onOpenRequested: function (file) { page.openSource(file); }
                onSettingsRequested: function (index) { page.openSettings(index); }
                onRenameRequested: function (taskId, text) { page.renameTask(taskId, text, false); }
                onDeleteRequested: function (taskId) { page.confirmDelete(page.kindDeleteOne, taskId); }
                onConvertRequested: function (taskId) { page.convertTask(taskId); }
                onCancelRequested: function (taskId) { page.cancelTask(taskId); }
            }
        }
        Item {
            id: finishedArea
            objectName: "convertFinishedArea"
            ConvertFinishedPage {
                id: finishedPage
                anchors.fill: parent
                list: finishedList
                formatSize: page.formatSize
                formatDate: page.formatDate
                onClearAllRequested: page.confirmDelete(page.kindClearFinished)
                onOpenRequested: function (index) { page.openFinished(index); }
                onFolderRequested: function (index) { page.showFinishedInFolder(index); }
                onRenameRequested: function (taskId, text) { page.renameTask(taskId, text, true); }
                onDeleteRequested: function (taskId) { page.confirmDelete(page.kindClearOneFinished, taskId); }
            }
        }
    }
}
