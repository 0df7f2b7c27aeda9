// The application window: left column with the navigation, the page area with the two tools,
// the shared overlays and dialogs, and the start-up and shut-down sequences that tie the
// window to tovmar. Pages reach the window's signals and helpers through `_root_window_`.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import Toou2D 1.0
import Valdrin 1.0
import Valdrin.Desktop 1.0
import "manage"
import "form"
import "dialog"
import "widget"
import "form/windowFunctions.js" as WindowFunctions
import "dialog/UpdateRules.js" as UpdateRules
import "utils/Languages.js" as Languages
import "utils/StoredInfo.js" as StoredInfo

ApplicationWindow {
    id: _root_window_
    objectName: "mainWindow"

    property string appVersion: "1.8.2"
    property string appBuild: "20231011"
    property string ytdlpVersion: "2023.10.07"
    property int _windowWidth: 1180
    property int _windowHeight: 767
    property int _toolBarHeight: 48
    property int _shadowSize: 0
    property int dialogAnimoffsetY: 0
    property int macTitleBarHeight: 0
    property string defaultAppStartupTheme: "Light"
    property bool isWin32Platform: Qt.platform.os === "windows" || Qt.platform.os === "winrt"
    property int _beforeMinVisibility: Window.Windowed
    property var urlPort: ""
    property string desktopPath: ""
    property string downloadPath: ""
    property string settingDownloadPath: ""
    property string ignoreVersion: ""
    property bool isHaveDownloading: false
    property bool isHaveConverting: false
    property var closeeventMac
    property var needLoginUrl: ""
    property var showErrorTips: false

    // The start-up state: the splash has ended and the window is shown.
    property bool initialized: false
    // What tovmar printed when it could not start, kept until the window is shown.
    property string pendingServerFailure: ""
    property bool leaving: false
    // What the last automatic update check did: "newVersion", "component" or "none".
    property string lastUpdateAction: ""
    // Dialogs that are open over the dimming mask.
    property var openDialogs: []
    // tovmar stopped by itself and is being started again.
    property bool serviceDown: false
    // When the restarts of the last minute were tried (milliseconds since 1970).
    property var restartTimes: []
    // When tovmar last stopped by itself: the requests that failed with it are not reported
    // again one by one.
    property double serviceStoppedAt: 0
    // How often tovmar stopped by itself in this run, and how often the notice was shown.
    property int serviceStops: 0
    property int serviceNotices: 0
    readonly property string internalExceptionText: qsTr("Sorry, an internal exception has occurred in the program. Please restart the application and try again.")

    // The request layer, for the dialogs and helpers that take it by property.
    readonly property var requests: netManage

    readonly property string shutdownNotice: qsTr("Please note: \"Auto shutdown on completion\" is enabled. Your computer will automatically shut down after the download is complete.")

    signal loadServerSuccess(var port)
    signal selectMainTabIndex(int index)
    signal loadDownloadListSuccess()
    signal loadDownloadListPage(int index)
    signal loadDownloadListPageView()
    signal loadDownloadFinishList()
    signal showTabRedRound(bool isDownload)
    signal loadConvertListSuccess()
    signal loadConvertFinishList()
    signal saveConvertSettingSuccess()
    signal showVideoInfoDialog(var response, var showVideosInfoDialog, var code)
    signal showPasteURLDialog(var urlText)
    signal closePasteURLDialog()
    signal showToast(string text, bool isError)
    signal setShutdown(bool show)
    signal serverError()
    signal signalVisibleMantleRect(bool isVisible)
    signal signalVisibleMantleMoreRect(bool isVisible)
    signal signalVisibleLoadingRect(bool isVisible)

    width: _windowWidth + _shadowSize
    height: _windowHeight + _shadowSize
    minimumWidth: _windowWidth + _shadowSize
    minimumHeight: _windowHeight + _shadowSize
    visible: false
    // Linux and macOS show the name in their own title bar and task switcher.
    title: qsTr("Valdrin Video Downloader")
    flags: isWin32Platform ? (Qt.Window | Qt.FramelessWindowHint) : Qt.Window
    color: isWin32Platform ? "#00000000" : background.color

    T2DWorld {
        id: world
        objectName: "themeWorld"
        appThemePaths: ["qrc:/themes/"]
        // The theme the user chose, read from the window's own settings before the first
        // frame (the splash); Appearance.theme follows the choice, the settings dialog's
        // preview and, for "System", the desktop.
        appStartupTheme: Appearance.theme
        theme: Appearance.theme
    }

    NetManage {
        id: netManage
        rootWindow: _root_window_
    }

    UrlUtils {
        id: urlUtils
    }

    WLanguage {
        id: wLanguage
        infoStore: netManage
    }

    // ---- shared functions ----------------------------------------------------------------

    function pathHead() {
        return WindowFunctions.pathHead(isWin32Platform);
    }
    function bytesToSize(bytes) {
        return WindowFunctions.bytesToSize(bytes);
    }
    function byteToKb(bytes) {
        return WindowFunctions.byteToKb(bytes);
    }
    function byteToMb(bytes) {
        return WindowFunctions.byteToMb(bytes);
    }
    function timestampToTime(timestamp) {
        return WindowFunctions.timestampToTime(timestamp);
    }

    // The folder for the translated words "Desktop" and "Download"; nothing otherwise.
    function getSpecialPath(path) {
        if (path === qsTr("Desktop")) {
            desktopPath = qmlUtils.getDesktopPath();
            return desktopPath;
        }
        if (path === qsTr("Download")) {
            downloadPath = qmlUtils.getDownloadPath();
            return downloadPath;
        }
        return undefined;
    }

    function trackDialog(dialog) {
        if (dialog.dismissed !== undefined && openDialogs.indexOf(dialog) < 0) {
            openDialogs = openDialogs.concat([dialog]);
            dialog.dismissed.connect(function () {
                var rest = [];
                for (var i = 0; i < openDialogs.length; ++i) {
                    if (openDialogs[i] !== dialog && openDialogs[i].visible) {
                        rest.push(openDialogs[i]);
                    }
                }
                openDialogs = rest;
                if (rest.length === 0) {
                    invisibleMantleRect();
                }
            });
        }
    }

    function placeAndShow(dialog, position) {
        visibleMantleRect();
        dialog.x = position.x;
        dialog.y = position.y;
        trackDialog(dialog);
        dialog.show();
        dialog.raise();
        dialog.requestActivate();
    }

    // Shows the dimming mask and the dialog centred on the main window.
    function showDialog(dialog) {
        placeAndShow(dialog, WindowFunctions.centredIn(x, y, width, height,
                                                       dialog.width, dialog.height));
    }

    // The same, centred on the desktop's available area.
    function showCenterInScreenDialog(dialog) {
        placeAndShow(dialog, WindowFunctions.centredIn(
                         Screen.virtualX, Screen.virtualY, Screen.desktopAvailableWidth,
                         Screen.desktopAvailableHeight, dialog.width, dialog.height));
    }

    // The placement used on Windows before the main window has a position of its own.
    function showCenterInScreenDialogWin(dialog) {
        placeAndShow(dialog, {
            x: (Screen.desktopAvailableWidth - 1180) + 1180 / 2 - dialog.width,
            y: (Screen.desktopAvailableHeight - 767) + 767 / 2 - dialog.height
        });
    }

    function visibleMantleRect() { signalVisibleMantleRect(true); }
    function invisibleMantleRect() { signalVisibleMantleRect(false); }
    function visibleMantleMoreRect() { signalVisibleMantleMoreRect(true); }
    function invisibleMantleMoreRect() { signalVisibleMantleMoreRect(false); }
    function visibleLoadingRect() { signalVisibleLoadingRect(true); }
    function invisibleLoadingRect() { signalVisibleLoadingRect(false); }

    function saveInfo(key, value, type) {
        netManage.saveInfo(key, value, type, function () {}, function () {});
    }

    function minimizeWindows() {
        _beforeMinVisibility = visibility;
        showMinimized();
    }
    function maximizeWindows() {
        if (visibility !== Window.Maximized && visibility !== Window.Minimized) {
            showMaximized();
            _beforeMinVisibility = visibility;
        }
    }
    function restoreWindows() {
        if (visibility === Window.Maximized && visibility !== Window.Minimized) {
            showNormal();
            _beforeMinVisibility = visibility;
        }
    }

    function openSettingsDialog() {
        var dialog = settingsDialog.get();
        dialog.init();
        showDialog(dialog);
    }

    // The automatic update check. It runs once the main window is shown (a dialog over the
    // splash would be lost behind it); before the server's port is known nothing is sent, and
    // the port's announcement runs it again.
    function checkForUpdates() {
        if (!initialized) {
            return;
        }
        updateChecker.run();
    }

    // What the automatic check found: a newer program, or (with "ytdlp-force") a newer yt-dlp
    // when the tool folder can take it.
    function onUpdateCheckFinished(ignored, data) {
        ignoreVersion = ignored;
        var newVersion = newVersionDialog.created && newVersionDialog.instance.visible;
        var component = componentUpdateDialog.created && componentUpdateDialog.instance.visible;
        if (newVersion || component) {
            return;
        }
        var action = UpdateRules.automaticAction(
                    appVersion, ignored, data, UpdateRules.installedYtdlp(data, ytdlpVersion),
                    qmlUtils.canReplaceTools());
        lastUpdateAction = action === "" ? "none" : action;
        console.log("update check: " + lastUpdateAction);
        if (action === "newVersion") {
            var dialog = newVersionDialog.get();
            dialog.init(appVersion, data.version, data.url, data.description, data.force);
            showDialog(dialog);
        } else if (action === "component") {
            var update = componentUpdateDialog.get();
            showDialog(update);
            update.init();
        }
    }

    UpdateChecker {
        id: updateChecker
        netManage: _root_window_.requests
        appVersion: _root_window_.appVersion
        onFinished: _root_window_.onUpdateCheckFinished(ignoredVersion, data)
    }

    function showMessage(text, kind, detail) {
        if (text === internalExceptionText && serviceTrouble()) {
            // The requests that failed because the service stopped: the restart notice has
            // said so already.
            console.log("notice left out: the background service stopped");
            return null;
        }
        var dialog = messageDialog.get();
        dialog.init(text, kind, detail);
        showDialog(dialog);
        return dialog;
    }

    function showServerFailure(reason) {
        pendingServerFailure = "";
        showMessage(qsTr("The download service could not start, so nothing can be downloaded or converted right now."),
                    2, reason);
    }

    // ---- the background service stopping by itself -------------------------------------

    // Whether tovmar stopped by itself a moment ago or is being started again.
    function serviceTrouble() {
        return serviceDown || qmlUtils.serverPid() === 0
                || (serviceStoppedAt > 0 && Date.now() - serviceStoppedAt < 30000);
    }

    // A request got no reply. The process's end may be seen a moment after the failed
    // request: the failure counts only when the service is still running then.
    function requestFailed() {
        if (!requestFailure.running) {
            requestFailure.start();
        }
    }
    Timer {
        id: requestFailure
        interval: 500
        onTriggered: {
            if (_root_window_.serviceTrouble()) {
                console.log("request failure left out: the background service stopped");
            } else {
                _root_window_.serverError();
            }
        }
    }

    // At most three restarts a minute; then the user decides.
    function restartService() {
        var now = Date.now();
        var recent = [];
        for (var i = 0; i < restartTimes.length; ++i) {
            if (now - restartTimes[i] < 60000) {
                recent.push(restartTimes[i]);
            }
        }
        if (recent.length >= 3) {
            restartTimes = recent;
            console.log("background service: three restarts in a minute failed");
            // Shown again at the failed state's size (showFailed makes its window anew).
            var dialog = serviceRestartDialog.get();
            dialog.showFailed(qmlUtils.serverLogTail(12));
            showDialog(dialog);
            return;
        }
        recent.push(now);
        restartTimes = recent;
        console.log("background service: restart " + recent.length);
        qmlUtils.restartExecutable();
    }

    function onServiceStopped(reason) {
        if (leaving) {
            return;
        }
        console.log("background service stopped: " + reason);
        serviceStoppedAt = Date.now();
        serviceStops += 1;
        urlPort = "";
        if (!serviceDown) {
            serviceDown = true;
            serviceNotices += 1;
            var dialog = serviceRestartDialog.get();
            dialog.showRestarting();
            if (!dialog.visible) {
                showDialog(dialog);
            }
        }
        restartService();
    }

    // A restart that failed is tried again a moment later (at most three a minute).
    Timer {
        id: restartRetry
        interval: 1000
        onTriggered: _root_window_.restartService()
    }

    LazyDialog {
        id: serviceRestartDialog
        objectName: "serviceRestartDialogHolder"
        parentWindow: _root_window_
        component: Component {
            ServiceRestartDialog {
                onRetryRequested: {
                    _root_window_.restartTimes = [];
                    _root_window_.restartService();
                }
                onQuitRequested: qmlUtils.closeApplication()
                onDismissed: {
                    if (_root_window_.serviceDown && failed) {
                        // Closed without an answer: the window stays, without its service.
                        console.log("background service: left stopped");
                    }
                }
            }
        }
    }

    // ---- the announced shutdown ------------------------------------------------------------

    // While the setting is on, tovmar is asked every second whether it has announced the
    // shutdown; the countdown follows its answer.
    property bool shutdownAnswered: false
    Timer {
        id: shutdownPoll
        objectName: "shutdownPoll"
        interval: 1000
        repeat: true
        running: leftColumn.shutdownShown && urlPort !== "" && !serviceDown
        onTriggered: netManage.getShutdown(function () {}, function (reply) {
            if (reply === "error" || reply.code !== 0 || !reply.data) {
                return;
            }
            _root_window_.onShutdownState(reply.data.pending === true, reply.data.remaining);
        })
    }

    function onShutdownState(pending, remaining) {
        var shown = shutdownCountdown.created && shutdownCountdown.instance.visible;
        if (!pending) {
            shutdownAnswered = false;
            if (shown) {
                // Carried out or cancelled elsewhere: nothing left to answer.
                shutdownCountdown.instance.answer = "gone";
                shutdownCountdown.instance.close();
            }
            return;
        }
        if (shown) {
            shutdownCountdown.instance.sync(remaining);
            return;
        }
        if (shutdownAnswered) {
            return;
        }
        var dialog = shutdownCountdown.get();
        dialog.init(remaining);
        showCenterInScreenDialog(dialog);
        shutdownNotifier.notify(qsTr("Auto shutdown"),
                                qsTr("Your computer will shut down in %n s.", "", remaining),
                                "shutdown", qsTr("Show"), false);
    }

    LazyDialog {
        id: shutdownCountdown
        objectName: "shutdownCountdownHolder"
        parentWindow: _root_window_
        component: Component {
            ShutdownCountdownDialog {
                onShutdownNowRequested: {
                    _root_window_.shutdownAnswered = true;
                    netManage.shutdownNow(function () {}, function () {});
                }
                onCancelRequested: {
                    _root_window_.shutdownAnswered = true;
                    netManage.cancelShutdown(function () {}, function () {});
                }
            }
        }
    }

    DesktopNotifier {
        id: shutdownNotifier
        onActivated: {
            if (shutdownCountdown.created && shutdownCountdown.instance.visible) {
                shutdownCountdown.instance.raise();
                shutdownCountdown.instance.requestActivate();
            }
        }
    }

    // ---- leaving ---------------------------------------------------------------------------

    // The close button: asks first while tasks run.
    function exitProgram() {
        if (isHaveDownloading || isHaveConverting) {
            showMessage(qsTr("There are active download tasks. Please confirm before exiting."), 0);
            return;
        }
        leaveProgram();
    }

    // Stops tovmar and quits once it has answered; at once when no server is known.
    function leaveProgram() {
        if (leaving) {
            return;
        }
        leaving = true;
        if (urlPort === "") {
            qmlUtils.closeApplication();
            return;
        }
        leaveFallback.start();
        netManage.exitTovmar(function () {}, function () {
            qmlUtils.closeApplication();
        });
    }

    // A server that never answers must not keep the window from quitting.
    Timer {
        id: leaveFallback
        interval: 5000
        onTriggered: qmlUtils.closeApplication()
    }

    // The start-up figures are taken from this line.
    property bool firstFrameShown: false
    onFrameSwapped: {
        if (!firstFrameShown && visible) {
            firstFrameShown = true;
            console.log("main window: first frame");
        }
    }

    onClosing: function (close) {
        closeeventMac = close;
        close.accepted = false;
        exitProgram();
    }

    // ---- window states -------------------------------------------------------------------

    onActiveChanged: {
        if (active && visible && isWin32Platform && visibility !== _beforeMinVisibility) {
            visibility = _beforeMinVisibility;
        }
    }

    // ---- start-up --------------------------------------------------------------------------

    onShowToast: toastHost.show(text, isError)
    onSetShutdown: leftColumn.shutdownShown = show
    onServerError: console.log("serverError: a request got no reply")
    onSignalVisibleMantleRect: mantleRect.visible = isVisible
    onSignalVisibleMantleMoreRect: mantleMoreRect.visible = isVisible
    onSignalVisibleLoadingRect: loadingRect.visible = isVisible
    onSelectMainTabIndex: mainPage.currentIndex = index

    Connections {
        target: qmlUtils
        ignoreUnknownSignals: true

        function onLoadServerSuccess(port) {
            _root_window_.urlPort = port;
            if (_root_window_.serviceDown) {
                // Back: the notice goes, the pages reload their lists on loadServerSuccess.
                _root_window_.serviceDown = false;
                console.log("background service: running again on port " + port);
                if (serviceRestartDialog.created) {
                    serviceRestartDialog.instance.finish();
                }
            }
            _root_window_.loadServerSuccess(port);
            netManage.programConfig(function () {}, function (response) {
                if (response === "error" || response.code !== 0) {
                    return;
                }
                var config = response.data.config;
                // The stored code's language (English for a code the list does not know).
                translator.loadLanguage(config.language === "" || config.language === undefined
                                        ? qmlUtils.systemLanguage()
                                        : Languages.find("code", config.language).code);
                settingDownloadPath = config.downloadPath;
                if (config.shutdownAfterDownload === true) {
                    setShutdown(true);
                    showToast(shutdownNotice, false);
                }
            });
            saveInfo("InstagramCookie", "", "save");
            // The theme saved with the server's information wins over the window's own copy.
            netManage.saveInfo("theme", "", "read", function () {}, function (reply) {
                var theme = StoredInfo.text(reply, "");
                if (theme !== "") {
                    Appearance.adoptStoredChoice(theme);
                }
            });
            if (qmlUtils.isChinaLanguage() && qmlUtils.isChinaTimeZone()) {
                regionTimer.start();
            } else {
                checkForUpdates();
            }
        }

        function onServerStopped(reason) {
            _root_window_.onServiceStopped(reason);
        }

        function onServerFailed(reason) {
            if (_root_window_.serviceDown) {
                console.log("background service: restart failed: " + reason);
                restartRetry.start();
                return;
            }
            if (_root_window_.initialized) {
                showServerFailure(reason);
            } else {
                pendingServerFailure = reason === "" ? " " : reason;
            }
        }
    }

    Timer {
        id: regionTimer
        objectName: "regionTimer"
        interval: 5000
        onTriggered: showDialog(regionNoticeDialog.get())
    }

    LazyDialog {
        id: splash
        parentWindow: null
        component: Component {
            SplashWindow {
                onLanguageRequested: wLanguage.initLanguageSignal()
                onMaskHideRequested: invisibleMantleRect()
                onInitializationComplete: {
                    _root_window_.initialized = true;
                    _root_window_.show();
                    _root_window_.requestActivate();
                    // Keyboard users start on the navigation.
                    leftColumn.pageBar.forceActiveFocus();
                    checkForUpdates();
                    if (pendingServerFailure !== "") {
                        showServerFailure(pendingServerFailure.trim());
                    }
                    splash.instance.destroy();
                    splash.instance = null;
                }
            }
        }
    }

    LazyDialog {
        id: messageDialog
        objectName: "messageDialogHolder"
        parentWindow: _root_window_
        component: Component {
            MessageDialog {
                onSaveButtonClick: {
                    if (kind === kindExit) {
                        leaveProgram();
                    } else if (kind === kindServerFailure) {
                        qmlUtils.launchExecutable();
                    }
                }
            }
        }
    }

    LazyDialog {
        id: deleteConfirmDialog
        objectName: "deleteConfirmDialogHolder"
        parentWindow: _root_window_
        component: Component {
            DeleteConfirmDialog {}
        }
    }

    LazyDialog {
        id: settingsDialog
        objectName: "settingsDialogHolder"
        parentWindow: _root_window_
        component: Component {
            SettingsDialog {
                netManage: _root_window_.requests
                rootWindow: _root_window_
                onShutdownChosen: _root_window_.setShutdown(show)
            }
        }
    }

    LazyDialog {
        id: newVersionDialog
        objectName: "newVersionDialogHolder"
        parentWindow: _root_window_
        component: Component {
            NewVersionDialog {
                infoStore: _root_window_.requests
            }
        }
    }

    LazyDialog {
        id: componentUpdateDialog
        objectName: "componentUpdateDialogHolder"
        parentWindow: _root_window_
        component: Component {
            ComponentUpdateDialog {
                netManage: _root_window_.requests
            }
        }
    }

    LazyDialog {
        id: regionNoticeDialog
        objectName: "regionNoticeDialogHolder"
        parentWindow: _root_window_
        component: Component {
            RegionNoticeDialog {
                onQuitRequested: qmlUtils.closeApplication()
            }
        }
    }

    Component.onCompleted: {
        qmlUtils.launchExecutable();
        var splashWindow = splash.get();
        if (isWin32Platform) {
            showCenterInScreenDialogWin(splashWindow);
        } else {
            showCenterInScreenDialog(splashWindow);
        }
        splashWindow.startInitialization();
        console.log("isChinaIp: " + qmlUtils.isChinaIp() + ", isChinaTimeZone: "
                    + qmlUtils.isChinaTimeZone());
        console.log("data directory: " + qmlUtils.getLogPath());
        selectMainTabIndex(0);
    }

    // ---- layout ----------------------------------------------------------------------------

    // The background: a plain colour with the picture over it.
    WRectangle {
        id: background
        objectName: "mainBackground"
        anchors.fill: parent
        radius: isWin32Platform ? 8 : 0
        groupName: "window_bg"
        color: "#F3F6FA"

        WImage {
            anchors.fill: parent
            groupName: "mainBgImage"
            fillMode: Image.PreserveAspectCrop
            // A faint, soft gradient: drawn at a quarter of the size and scaled up it looks
            // the same and holds a sixteenth of the memory (3.4 MiB at the window's size).
            fitSvg: false
            sourceSize: Qt.size(Math.ceil(width / 4), Math.ceil(height / 4))
        }
    }

    MainToolBar {
        id: toolBar
        objectName: "mainToolBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: _toolBarHeight
        window: _root_window_
        ownControls: isWin32Platform
        maximized: _root_window_.visibility === Window.Maximized
        onMinimizeClicked: minimizeWindows()
        onMaximizeClicked: maximizeWindows()
        onRestoreClicked: restoreWindows()
        onCloseClicked: exitProgram()
    }

    LeftColumn {
        id: leftColumn
        objectName: "leftColumn"
        // Above the page area: the auto-shutdown tip reaches over it.
        z: 1
        x: 12
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onPageSelected: selectMainTabIndex(index)
        onSettingsRequested: openSettingsDialog()
        footerHolder: leftColumnFooter
    }

    MainPage {
        id: mainPage
        objectName: "mainPage"
        anchors.left: leftColumn.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        rootWindow: _root_window_
        onCurrentIndexChanged: leftColumn.currentIndex = currentIndex
    }

    // The left column's bottom (auto-shutdown indicator, settings entry), after the pages in
    // the item tree so that Tab reaches it after the page content, as it is shown.
    Item {
        id: leftColumnFooter
        objectName: "leftColumnFooter"
        z: leftColumn.z
        x: leftColumn.x
        width: leftColumn.width
        anchors.top: leftColumn.top
        anchors.bottom: leftColumn.bottom
    }

    // Over the pages: the pop-up lists' transparent mask, the dimming mask for dialogs, the
    // loading mask and the toast.
    Mask {
        id: mantleMoreRect
        objectName: "mantleMoreRect"
        z: 2
        anchors.fill: parent
        groupName: "mantle_more_mask"
        onClicked: invisibleMantleMoreRect()
    }

    Mask {
        id: mantleRect
        objectName: "mantleRect"
        z: 2
        anchors.fill: parent
        groupName: "mantle_mask"
    }

    Mask {
        id: loadingRect
        objectName: "loadingRect"
        z: 2
        anchors.fill: parent
        groupName: "loading_mask"
        text: qsTr("Loading")
    }

    ToastHost {
        id: toastHost
        objectName: "toastHost"
        z: 3
        anchors.right: parent.right
        anchors.rightMargin: 76
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 65
    }
}
