// The Downloader tool: the "Downloading" / "Finished" switch (with the red dot), "Paste URLs",
// the two lists, and the dialogs that start a download (paste, login, single and multi
// video) and confirm deletes. It polls the running list while it is shown, answers Ctrl+V
// and dropped links, and tells the desktop when a download ends while the window is not
// active.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import Valdrin.Models 1.0
import Valdrin.Desktop 1.0
import "../../manage"
import "../../dialog"
import "DownloadRules.js" as Rules
import ".."
import "../../widget"

WRectangle {
    id: page

    // The main window: its signals drive the page, its functions format and show dialogs.
    property var rootWindow: null
    property alias tabIndex: tabs.itemSelectIndex
    readonly property alias downloadingArea: downloadingPage
    readonly property alias finishedArea: finishedPage
    readonly property alias downloadingList: downloadingList
    readonly property alias finishedList: finishedList
    readonly property alias pasteDialog: pasteDialog
    readonly property alias singleVideoDialog: singleDialog
    readonly property alias multiVideoDialog: multiDialog
    readonly property alias deleteDialog: deleteDialog
    // The login window while it is loaded (null once "exit" unloaded it).
    readonly property var loginWindow: loginLoader.item
    property bool toolShown: true
    // Other login and home addresses for the login sites (Rules.useSites); null for the sites'
    // own. Tests point it at pages of their own on 127.0.0.1.
    property var loginSites: null
    onLoginSitesChanged: Rules.useSites(loginSites)
    // The filling of the pending entries of the records being shown (see onVideosParsed).
    property string parseFill: ""
    readonly property string invalidLinkText: qsTr("Please provide a valid URL. An example of a valid URL is: ") + Rules.exampleUrl

    function formatSize(bytes) {
        return rootWindow ? rootWindow.bytesToSize(bytes) : String(bytes);
    }
    function formatDate(seconds) {
        return rootWindow ? rootWindow.timestampToTime(Math.floor(seconds)) : String(seconds);
    }
    function settingDownloadPath() {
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

    function selectTab(index) {
        // Showing "Finished" reloads it (its page's onVisibleChanged): ask again only when it
        // was shown already, so that a switch costs one request, not two.
        var reload = index === 1 && tabs.itemSelectIndex === 1 && finishedPage.visible;
        tabs.itemSelectIndex = index;
        if (index === 1) {
            tabs.redRound = false;
        }
        if (rootWindow) {
            if (reload) {
                rootWindow.loadDownloadFinishList();
            }
            rootWindow.loadDownloadListPage(index);
        }
    }

    // ---- lists --------------------------------------------------------------------------

    function loadDownloading(firstLoad) {
        // The reply text goes to the list as it came: it is parsed natively, off the GUI
        // thread, which keeps a poll of 1,000 tasks short for the window.
        net.getDownloadListText(function () {}, function (response) {
            downloadingList.readReply(response, firstLoad);
        });
    }
    function loadFinished() {
        net.getHistoryListText(function () {}, function (response) {
            finishedList.readReply(response);
        });
    }
    function reloadOnSuccess(response) {
        if (response !== "error" && response.code === 0) {
            loadDownloading(false);
        }
    }

    DownloadingList {
        id: downloadingList
        currentPage: page.toolShown
        onPollDue: page.loadDownloading(false)
        onFinishedMeanwhile: {
            if (page.rootWindow) {
                page.rootWindow.showTabRedRound(true);
            }
            page.loadFinished();
        }
        onIsHaveDownloadingChanged: {
            if (page.rootWindow) {
                page.rootWindow.isHaveDownloading = isHaveDownloading;
            }
        }
        onTaskFinished: page.notify(taskId, title, false)
        onTaskFailed: page.notify(taskId, title, true)
    }

    FinishedList {
        id: finishedList
        onReplyApplied: function (applied) {
            if (applied && finishedPage.editIndex >= finishedList.count) {
                finishedPage.editIndex = -1;
            }
        }
    }

    NetManage {
        id: net
        rootWindow: page.rootWindow
    }
    UrlUtils { id: links }

    // ---- notifications --------------------------------------------------------------------

    DesktopNotifier {
        id: notifier
        onActivated: {
            if (page.rootWindow) {
                page.rootWindow.show();
                page.rootWindow.raise();
                page.rootWindow.requestActivate();
                page.rootWindow.selectMainTabIndex(0);
            }
            page.selectTab(1);
        }
    }

    function notify(id, title, failed) {
        if (rootWindow && rootWindow.active) {
            return;
        }
        var row = downloadingList.model.get(downloadingList.model.indexOf(id));
        var name = row.format ? title + "." + row.format : title;
        notifier.notify(failed ? qsTr("Download failed") : qsTr("Download finished"), name,
                        failed ? "failed" : "finished", qsTr("Show"), failed);
    }

    // ---- answering the main window ---------------------------------------------------------

    Connections {
        target: page.rootWindow
        ignoreUnknownSignals: true
        function onLoadDownloadListPageView() { page.selectTab(0); }
        function onShowTabRedRound(isDownload) {
            if (isDownload && tabs.itemSelectIndex !== 1) {
                tabs.redRound = true;
            }
        }
        function onSelectMainTabIndex(index) { page.toolShown = index === 0; }
        function onLoadServerSuccess(port) {
            page.loadDownloading(true);
            page.loadFinished();
        }
        function onLoadDownloadListSuccess() { page.loadDownloading(false); }
        function onLoadDownloadFinishList() { page.loadFinished(); }
        function onServerError() { downloadingList.serverError(); }
        function onShowPasteURLDialog(urlText) { page.openPaste(true, urlText); }
        function onClosePasteURLDialog() {
            if (pasteDialog.created) {
                pasteDialog.instance.close();
            }
        }
        function onShowVideoInfoDialog(response, several, code) {
            var dialog = several ? multiDialog.get() : singleDialog.get();
            dialog.settingDownloadPath = page.settingDownloadPath();
            if (several) {
                dialog.init(response, code, page.parseFill);
            } else {
                dialog.init(response, code);
            }
            page.show(dialog);
        }
    }

    function openPaste(isUrl, text) {
        var dialog = pasteDialog.get();
        page.show(dialog);
        dialog.init(isUrl, text);
    }

    // Ctrl+V on the page: a link opens the paste dialog and confirms it at once.
    function pasteFromClipboard() {
        var text = qmlUtils.getCopyText();
        if (links.isUrl(text)) {
            openPaste(true, text);
        } else {
            toast(invalidLinkText, true);
        }
    }

    Shortcut {
        sequences: [StandardKey.Paste]
        enabled: page.toolShown && page.visible
        onActivated: page.pasteFromClipboard()
    }

    // Links dropped from a browser: the same as pasting them.
    DropArea {
        id: drop
        objectName: "downloaderDropArea"
        anchors.fill: parent
        keys: ["text/uri-list", "text/plain"]
        onDropped: function (event) {
            var text = event.hasUrls ? event.urls.map(function (u) { return String(u); }).join("\n")
                                     : (event.hasText ? event.text : "");
            if (text === "") {
                return;
            }
            event.acceptProposedAction();
            page.openPaste(true, text);
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: page.radius
        visible: drop.containsDrag
        color: "#1A2563EB"
        border.width: 2
        border.color: "#2563EB"
        z: 5
    }

    // ---- dialogs -------------------------------------------------------------------------

    LazyDialog {
        id: pasteDialog
        parentWindow: page.rootWindow
        component: Component {
            PasteUrlDialog {
                netManage: net
                urlUtils: links
                onVideosParsed: function (videos, several, code, fill) {
                    if (page.rootWindow) {
                        page.rootWindow.invisibleLoadingRect();
                        // The window's signal carries the records only: the filling of their
                        // pending entries rides beside it, for the one call it makes.
                        page.parseFill = fill;
                        page.rootWindow.showVideoInfoDialog(videos, several, code);
                        page.parseFill = "";
                    }
                }
                onLoginNeeded: function (url) {
                    if (page.rootWindow) {
                        page.rootWindow.needLoginUrl = url;
                    }
                    page.openLogin(url);
                }
                onNothingParsed: page.toast(qsTr("Some links couldn't be parsed successfully. Please check and try again."), true)
                onParseFailed: failureTimer.restart()
            }
        }
    }

    Timer {
        id: failureTimer
        interval: 1000
        onTriggered: {
            if (page.rootWindow) {
                page.rootWindow.showMessage(qsTr("Sorry, an internal exception has occurred in the program. Please restart the application and try again."), 1);
            }
        }
    }

    // The login window and its web engine are loaded only when a login is needed.
    Loader {
        id: loginLoader
        active: false
        source: "qrc:/dialog/LoginWindow.qml"
        onLoaded: {
            item.transientParent = page.rootWindow;
        }
    }
    Connections {
        target: loginLoader.item
        ignoreUnknownSignals: true
        function onLoginFinished(link) {
            cookieSignIn.remember(Rules.cookieAddress(link, links), "login");
            if (page.rootWindow) {
                page.rootWindow.showPasteURLDialog(link);
            } else {
                page.openPaste(true, link);
            }
        }
        function onExitRequested() {
            loginLoader.active = false;
            if (pasteDialog.created) {
                pasteDialog.instance.close();
            }
        }
        function onOtherWayRequested(link) {
            page.openCookieSignIn(link);
            // Unloaded once its button's handler has returned.
            Qt.callLater(function () { loginLoader.active = false; });
        }
    }

    // Cookies from a browser or a cookies.txt file: the only sign-in of a build without the
    // login window, and the other one of a build with it.
    LazyDialog {
        id: cookieDialog
        parentWindow: page.rootWindow
        component: Component {
            CookieSignInDialog {
                onLoginWindowRequested: function (link) {
                    cookieSignIn.remember(Rules.cookieAddress(link, links), "login");
                    page.openLogin(link);
                }
                onSignedIn: function (link) {
                    if (page.rootWindow) {
                        page.rootWindow.showPasteURLDialog(link);
                    } else {
                        page.openPaste(true, link);
                    }
                }
            }
        }
    }

    function openCookieSignIn(url) {
        var dialog = cookieDialog.get();
        dialog.init(url, Rules.siteOf(url, links));
        page.show(dialog);
    }

    // A link that needs a login: the way chosen last for its site, else the login window where
    // the build has one.
    function openLogin(url) {
        if (pasteDialog.created) {
            pasteDialog.instance.close();
        }
        var chosen = cookieSignIn.choice(Rules.cookieAddress(url, links));
        if (!cookieSignIn.loginWindowAvailable || (chosen !== "" && chosen !== "login")) {
            openCookieSignIn(url);
            return;
        }
        loginLoader.active = true;
        if (loginLoader.item) {
            loginLoader.item.init(url, Rules.siteOf(url, links));
            page.show(loginLoader.item);
        }
    }

    LazyDialog {
        id: singleDialog
        parentWindow: page.rootWindow
        component: Component {
            SingleVideoDialog {
                netManage: net
                urlUtils: links
                finishedModel: finishedList.model
                pathHead: page.rootWindow ? page.rootWindow.pathHead() : "file://"
                formatSize: page.formatSize
                onDownloadStarted: if (page.rootWindow) page.rootWindow.loadDownloadListPageView()
                onDownloadAccepted: if (page.rootWindow) page.rootWindow.loadDownloadListSuccess()
                onDownloadPathRefused: page.toast(qsTr("Download path error, please reset!"), true)
            }
        }
    }

    LazyDialog {
        id: multiDialog
        parentWindow: page.rootWindow
        component: Component {
            MultiVideoDialog {
                netManage: net
                urlUtils: links
                formatSize: page.formatSize
                onDownloadStarted: if (page.rootWindow) page.rootWindow.loadDownloadListPageView()
                onDownloadAccepted: if (page.rootWindow) page.rootWindow.loadDownloadListSuccess()
            }
        }
    }

    LazyDialog {
        id: deleteDialog
        parentWindow: page.rootWindow
        component: Component {
            DeleteConfirmDialog {
                onSaveButtonClick: function (kind, id) { page.confirmedDelete(kind, id); }
            }
        }
    }

    function askDelete(kind, id, text) {
        var dialog = deleteDialog.get();
        dialog.init(kind, id, false, text);
        show(dialog);
    }

    function confirmedDelete(kind, id) {
        if (kind === 0 || kind === 1) {
            downloadingList.noteDeleteRequested(kind === 0 ? [] : [id], kind === 0);
            net.deleteDownload(kind === 0 ? [] : [id], kind === 0, false, function () {},
                                     reloadOnSuccess);
        } else if (kind === 2 || kind === 3) {
            net.deleteDownload(kind === 2 ? [] : [id], kind === 2, true, function () {},
                                     function (response) {
                if (response !== "error" && response.code === 0) {
                    page.loadFinished();
                }
            });
        }
    }

    // ---- finished files -------------------------------------------------------------------

    function openFinished(index, select) {
        var row = finishedList.model.get(index);
        var file = row.filePath;
        if (!qmlUtils.isFileExist(file)) {
            if (rootWindow) {
                var id = row.id;
                var notice = rootWindow.showMessage(select ? qsTr("File does not exist")
                                                           : qsTr("The file you are trying to access is no longer available"), 3);
                if (notice) {
                    notice.action = function () { page.confirmedDelete(3, id); };
                }
            }
            return;
        }
        if (select) {
            qmlUtils.openFileDirectoryAndSelect((rootWindow ? rootWindow.pathHead() : "file://") + file);
        } else {
            Qt.openUrlExternally(finishedList.fileUrl(file));
        }
    }

    function renameFinished(id, text) {
        finishedPage.editIndex = -1;
        if (text.trim() === "") {
            return;
        }
        net.renameVideo(id, text, function () {}, function (response) {
            page.loadFinished();
            if (response === "error" || response.code !== 0) {
                page.toast(qsTr("rename failed"), true);
            }
        });
    }

    // ---- layout ---------------------------------------------------------------------------

    groupName: "main_page_bg"

    WTabButton {
        id: tabs
        objectName: "downloaderTabs"
        x: 24
        y: 20
        tabItem1Text: qsTr("Downloading")
        tabItem2Text: qsTr("Finished")
        onTabClicked: page.selectTab(index)
    }

    WRectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        height: 1
        groupName: "page_header_line"
    }

    DialogButton {
        id: pasteButton
        objectName: "downloaderPasteButton"
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: tabs.verticalCenter
        text: qsTr("Paste URLs")
        fillGroupName: "ghost_button_bg"
        textGroupName: "ghost_button_text"
        onClicked: page.openPaste(false, "")
    }

    StackLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 17
        currentIndex: tabs.itemSelectIndex

        DownloadingPage {
            id: downloadingPage
            objectName: "downloadingArea"
            list: downloadingList
            formatSize: page.formatSize
            onPasteRequested: page.openPaste(false, "")
            onClearAllRequested: page.askDelete(0, "", qsTr("Are you sure you want to delete ALL download tasks?"))
            onAllToggled: function (resume) {
                if (resume) {
                    net.resumeDownload([], true, function () {}, page.reloadOnSuccess);
                } else {
                    net.pauseDownload([], true, function () {}, page.reloadOnSuccess);
                }
            }
            onPauseRequested: function (taskId) {
                net.pauseDownload([taskId], false, function () {}, page.reloadOnSuccess);
            }
            onResumeRequested: function (taskId) {
                net.resumeDownload(taskId, false, function () {}, page.reloadOnSuccess);
            }
            onDeleteRequested: function (taskId) {
                page.askDelete(1, taskId, qsTr("Are you sure you want to delete this download task from the list?"));
            }
        }
        FinishedPage {
            id: finishedPage
            objectName: "downloadFinishedArea"
            list: finishedList
            formatSize: page.formatSize
            formatDate: page.formatDate
            onVisibleChanged: if (visible) page.loadFinished()
            onClearAllRequested: page.askDelete(2, "", qsTr("Are you sure you want to clear ALL items from the finished list?"))
            onOpenRequested: function (index) { page.openFinished(index, false); }
            onShowRequested: function (index) { page.openFinished(index, true); }
            onDeleteRequested: function (taskId) {
                page.askDelete(3, taskId, qsTr("Are you sure you want to clear this item from the finished list?"));
            }
            onRenameConfirmed: function (taskId, text) { page.renameFinished(taskId, text); }
        }
    }
}
