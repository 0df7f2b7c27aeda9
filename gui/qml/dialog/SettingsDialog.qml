// The settings dialog: a list with "Settings" and "About" on the left, the pane on the right
// (SettingsPane, AboutPane); the dialog holds their state and does what they ask.
//
// Settings: language, download folder (pop-up with "Download" and "Desktop", and "Browse"),
// simultaneous downloads 1-10, theme (Light, Dark, System), resume on start-up and auto
// shutdown. init() fills it from the server's settings (getSetting). "Save" reports the
// auto-shutdown choice (shutdownChosen), sends saveSetting (the download count as a text),
// loads the chosen language, stores the theme, and closes when the server answers code 0; on
// any other answer the dialog stays open. A theme picked in the pop-up shows at once and is
// dropped again when the dialog closes without saving.
//
// About: the version and "Check for Update", then the new-version or the latest-version state.
//
// It talks to what it is given: netManage (the window's NetManage), rootWindow (appVersion,
// appBuild; settingDownloadPath is written), languageSource (loadLanguage(code)), and the
// folder chooser and address opener (tests give their own).
import QtQuick 2.15
import Valdrin 1.0
import "../widget"
import "../utils/Languages.js" as Languages
import "UpdateRules.js" as UpdateRules

DialogFrame {
    id: dialog
    objectName: "settingsDialog"

    property var netManage: null
    property var rootWindow: null
    property var languageSource: translator
    property var folderChooser: function (title, start) {
        return qmlUtils.chooseFolder(title, start);
    }
    property var urlOpener: function (address) { Qt.openUrlExternally(address); }

    // "settings" or "about".
    property string page: "settings"
    // The About page: "check", "new" or "latest".
    property string aboutState: "check"
    property string newVersion: ""
    property string updateUrl: ""
    property string updateDescription: ""

    // The language as its code; the pane shows its native name.
    property string languageCode: "en"
    readonly property string languageName: Languages.nativeNameOfCode(languageCode)
    // "download" or "desktop" for the two named folders, "" for the folder in pathText.
    property string pathKind: ""
    property string pathText: ""
    readonly property string pathShown: pathKind === "download" ? qsTr("Download")
                                       : (pathKind === "desktop" ? qsTr("Desktop") : pathText)
    property string countText: "3"
    property string themeChoice: "Light"
    property alias autoResume: settingsPane.autoResume
    property alias autoShutdown: settingsPane.autoShutdown
    // The open pop-up: "language", "path", "count", "theme" or "".
    property string openPopup: ""

    readonly property string appVersion: rootWindow ? String(rootWindow.appVersion) : ""
    readonly property string appBuild: rootWindow ? String(rootWindow.appBuild) : ""

    signal shutdownChosen(bool show)

    function themeNames() {
        return [
            { name: qsTr("Light"), value: "Light" },
            { name: qsTr("Dark"), value: "Dark" },
            { name: qsTr("System"), value: "System" }
        ];
    }

    function themeLabel(choice) {
        var names = themeNames();
        for (var i = 0; i < names.length; ++i) {
            if (names[i].value === choice) {
                return names[i].name;
            }
        }
        return names[0].name;
    }

    function popupModel(kind) {
        var entries = [];
        var i;
        if (kind === "language") {
            var names = Languages.settingsNativeNames();
            for (i = 0; i < names.length; ++i) {
                entries.push({ name: names[i], value: Languages.codeOfNativeName(names[i]) });
            }
        } else if (kind === "path") {
            entries = [{ name: qsTr("Download"), value: "download" },
                       { name: qsTr("Desktop"), value: "desktop" }];
        } else if (kind === "count") {
            for (i = 1; i <= 10; ++i) {
                entries.push({ name: String(i), value: String(i) });
            }
        } else if (kind === "theme") {
            entries = themeNames();
        }
        return entries;
    }

    function popupCurrent(kind) {
        var entries = popupModel(kind);
        var current = kind === "language" ? languageCode
                    : kind === "path" ? pathKind
                    : kind === "count" ? countText : themeChoice;
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].value === current) {
                return i;
            }
        }
        return -1;
    }

    function choose(kind, index) {
        var entry = popupModel(kind)[index];
        openPopup = "";
        if (entry === undefined) {
            return;
        }
        if (kind === "language") {
            languageCode = entry.value;
        } else if (kind === "path") {
            pathKind = entry.value;
        } else if (kind === "count") {
            countText = entry.value;
        } else if (kind === "theme") {
            themeChoice = entry.value;
            Appearance.preview = entry.value;
        }
    }

    function togglePopup(kind) {
        openPopup = openPopup === kind ? "" : kind;
    }

    function init() {
        page = "settings";
        aboutState = "check";
        openPopup = "";
        themeChoice = Appearance.choice;
        Appearance.preview = "";
        if (netManage === null) {
            return;
        }
        netManage.programConfig(function () {}, function (response) {
            if (response === "error" || response.code !== 0 || !response.data
                    || !response.data.config) {
                return;
            }
            var config = response.data.config;
            // No stored language: the window runs in the system's, so that is the one shown
            // (and saved, unless another is picked).
            languageCode = config.language === undefined || config.language === null
                    || config.language === ""
                    ? Languages.find("code", qmlUtils.systemLanguage()).code
                    : Languages.find("code", config.language).code;
            pathKind = "";
            pathText = config.downloadPath === undefined || config.downloadPath === null
                    ? "" : String(config.downloadPath);
            if (rootWindow) {
                rootWindow.settingDownloadPath = pathText;
            }
            countText = config.maximumDownloadTask === undefined
                    || config.maximumDownloadTask === null
                    ? "3" : String(config.maximumDownloadTask);
            autoResume = config.autoResumeTask === true;
            autoShutdown = config.shutdownAfterDownload === true;
        });
    }

    // The folder to send: the user's download folder or desktop for the two named entries,
    // otherwise the folder shown.
    function chosenFolder() {
        if (pathKind === "download") {
            return qmlUtils.getDownloadPath();
        }
        if (pathKind === "desktop") {
            return qmlUtils.getDesktopPath();
        }
        return pathText;
    }

    function save() {
        openPopup = "";
        shutdownChosen(autoShutdown);
        var folder = chosenFolder();
        if (netManage !== null) {
            netManage.saveProgramConfig(languageCode, folder, countText, autoResume,
                                        autoShutdown, function () {}, function (reply) {
                if (rootWindow) {
                    rootWindow.settingDownloadPath = folder;
                }
                if (reply !== "error" && reply.code === 0) {
                    dialog.close();
                }
            });
            netManage.saveInfo("theme", themeChoice, "save", function () {}, function () {});
        }
        Appearance.choice = themeChoice;
        Appearance.preview = "";
        if (languageSource) {
            languageSource.loadLanguage(languageCode);
        }
    }

    function browse() {
        openPopup = "";
        var url = folderChooser(qsTr("Select"), chosenFolder());
        if (url === undefined || url === null || String(url) === "") {
            return;
        }
        var head = rootWindow && rootWindow.pathHead ? rootWindow.pathHead()
                 : (Qt.platform.os === "windows" ? "file:///" : "file://");
        var text = String(url);
        if (text.indexOf(head) === 0) {
            text = text.substring(head.length);
        }
        pathKind = "";
        pathText = decodeURIComponent(text);
        if (rootWindow) {
            rootWindow.settingDownloadPath = pathText;
        }
    }

    function checkForUpdate() {
        checker.run();
    }

    function updateNow() {
        if (updateUrl !== "") {
            urlOpener(updateUrl);
        }
        aboutState = "check";
    }

    dialogTitle: qsTr("Settings")
    width: 680
    contentHeight: 552
    initialFocusItem: settingsPane.saveButton
    // Esc closes an open pop-up first, then the dialog.
    closeOnEsc: openPopup === ""

    onDismissed: {
        openPopup = "";
        Appearance.preview = "";
    }

    UpdateChecker {
        id: checker
        netManage: dialog.netManage
        appVersion: dialog.appVersion
        onFinished: {
            dialog.newVersion = data.version === undefined ? "" : String(data.version);
            dialog.updateUrl = data.url === undefined || data.url === null ? "" : String(data.url);
            dialog.updateDescription = data.description === undefined || data.description === null
                    ? "" : String(data.description);
            dialog.aboutState = UpdateRules.aboutState(dialog.appVersion, ignoredVersion, data);
        }
    }

    // ---- the list on the left -------------------------------------------------------------

    WRectangle {
        id: nav
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 180
        groupName: "settings_nav_bg"
        color: "#F6F8FB"

        Column {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 4

            Repeater {
                model: [
                    { key: "settings", text: qsTr("Settings"), icon: "settings_nav_settings_image" },
                    { key: "about", text: qsTr("About"), icon: "settings_nav_about_image" }
                ]

                WRectangle {
                    id: entry
                    objectName: modelData.key === "settings" ? "settingsNavSettings" : "settingsNavAbout"
                    width: parent.width
                    height: 40
                    radius: 8
                    groupName: "settings_nav_item_bg"
                    enableMouse: true
                    restState: dialog.page === modelData.key ? "press" : "normal"
                    accessibleName: modelData.text
                    Accessible.role: Accessible.PageTab
                    Accessible.selected: dialog.page === modelData.key
                    onClicked: {
                        dialog.openPopup = "";
                        dialog.page = modelData.key;
                        if (modelData.key === "about") {
                            dialog.aboutState = "check";
                        }
                    }

                    WImage {
                        id: navIcon
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        groupName: modelData.icon
                        state: entry.state
                        Accessible.ignored: true
                    }
                    WTextView {
                        anchors.left: navIcon.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: modelData.text
                        groupName: "settings_nav_item_text"
                        state: entry.state
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    // ---- the two panes --------------------------------------------------------------------

    SettingsPane {
        id: settingsPane
        dialog: dialog
        visible: dialog.page === "settings"
        anchors.left: nav.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 32
        anchors.rightMargin: 32
    }
    AboutPane {
        dialog: dialog
        visible: dialog.page === "about"
        anchors.left: nav.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 32
        anchors.rightMargin: 32
    }

    // ---- the open pop-up ------------------------------------------------------------------

    // A click anywhere outside the open list closes it.
    MouseArea {
        objectName: "popupOutside"
        anchors.fill: parent
        visible: dialog.openPopup !== ""
        z: 10
        onClicked: dialog.openPopup = ""
    }

    PopList {
        id: popup
        objectName: "settingsPopList"
        readonly property Item line: dialog.openPopup === "language" ? settingsPane.languageLine
                                     : dialog.openPopup === "path" ? settingsPane.pathLine
                                     : dialog.openPopup === "count" ? settingsPane.countLine
                                     : dialog.openPopup === "theme" ? settingsPane.themeLine
                                     : null
        readonly property point at: line ? line.mapToItem(popup.parent, 0, line.height + 4)
                                         : Qt.point(0, 0)
        visible: line !== null
        z: 11
        x: at.x
        y: at.y
        width: line ? Math.max(line.width, 160) : 160
        height: Math.min(implicitHeight, (popup.parent ? popup.parent.height : 552) - y - 12)
        model: dialog.popupModel(dialog.openPopup)
        currentIndex: dialog.popupCurrent(dialog.openPopup)
        accessibleName: line ? line.accessibleName : ""
        onClicked: function (index) { dialog.choose(dialog.openPopup, index); }
        onCloseRequested: dialog.openPopup = ""
        onVisibleChanged: if (visible) forceActiveFocus()
    }
}
