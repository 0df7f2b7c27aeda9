import QtQuick 2.15
import QtTest 1.15
import Valdrin 1.0
import "qrc:/dialog"
import "qrc:/utils/Languages.js" as Languages

// The settings dialog: init() from getSetting, "Save" as sent to the server, the language
// loaded at once, a failed save, Browse, the pop-ups, the theme, and the About page's states.
TestCase {
    name: "SettingsDialog"
    when: windowShown

    Component {
        id: serverComponent
        QtObject {
            property var config: ({})
            property int saveCode: 0
            property var saves: []
            property var infos: []
            property var updateData: ({})
            property var stored: ({})
            function programConfig(start, callback) {
                callback({ code: 0, msg: "success", data: { config: config } });
            }
            function saveProgramConfig(language, downloadPath, maximumDownloadTask,
                                       autoResumeTask, shutdownAfterDownload, start, callback) {
                saves = saves.concat([{
                    language: language, downloadPath: downloadPath,
                    maximumDownloadTask: maximumDownloadTask, autoResumeTask: autoResumeTask,
                    shutdownAfterDownload: shutdownAfterDownload }]);
                callback(saveCode === 0 ? { code: 0, msg: "success", data: {} }
                                        : { code: saveCode, msg: "error: disk full", data: {} });
            }
            function saveInfo(key, value, type, start, callback) {
                infos = infos.concat([[key, value, type]]);
                var reply = { code: 0, msg: "success", data: {} };
                if (type === "read" && stored[key] !== undefined) {
                    reply.data.value = stored[key];
                }
                callback(reply);
            }
            function checkUpdate(version, start, callback) {
                callback({ code: 0, msg: "success", data: updateData });
            }
        }
    }
    Component {
        id: windowComponent
        QtObject {
            property string appVersion: "1.8.2"
            property string appBuild: "20231011"
            property string settingDownloadPath: ""
            function pathHead() { return "file://"; }
        }
    }
    Component {
        id: languageComponent
        QtObject {
            property var loaded: []
            function loadLanguage(code) { loaded = loaded.concat([code]); }
        }
    }
    Component { id: dialogComponent; SettingsDialog {} }
    Component { id: spyComponent; SignalSpy {} }

    property var server
    property var window
    property var language
    property var dialog
    property var opened: []
    property string chosenUrl: ""

    function child(name) {
        var found = findChild(dialog.contentItem, name);
        verify(found !== null, "no item " + name);
        return found;
    }

    function open(config) {
        server = createTemporaryObject(serverComponent, this, { config: config });
        window = createTemporaryObject(windowComponent, this);
        language = createTemporaryObject(languageComponent, this);
        opened = [];
        dialog = createTemporaryObject(dialogComponent, this, {
            netManage: server, rootWindow: window, languageSource: language,
            folderChooser: function (title, start) {
                opened = opened.concat([[title, start]]);
                return chosenUrl;
            },
            urlOpener: function (address) { opened = opened.concat([address]); }
        });
        dialog.init();
        dialog.show();
        tryCompare(dialog, "visible", true);
        // The form is laid out on the first frame.
        waitForRendering(dialog.contentItem);
    }

    function baseConfig() {
        return { language: "de", downloadPath: "/home/me/My Videos", maximumDownloadTask: 4,
                 autoResumeTask: true, shutdownAfterDownload: false, ytdlpVersion: "" };
    }

    function pickFrom(lineName, entryText) {
        mouseClick(child(lineName));
        compare(dialog.openPopup !== "", true);
        var list = child("settingsPopList");
        tryCompare(list, "visible", true);
        var entries = list.model;
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].name === entryText) {
                list.clicked(i);
                compare(dialog.openPopup, "");
                return;
            }
        }
        fail("no entry " + entryText + " in " + lineName);
    }

    function cleanup() {
        Appearance.preview = "";
        Appearance.choice = "Light";
        chosenUrl = "";
    }

    function test_frame() {
        open(baseConfig());
        compare(dialog.width, 680);
        compare(dialog.contentHeight, 552);
        compare(dialog.dialogTitle, "Settings");
        compare(child("settingsPage").visible, true);
        compare(child("aboutPage").visible, false);
    }

    function test_init_data() {
        return [
            { tag: "German", code: "de", shown: "Deutsch", count: 4, countText: "4" },
            { tag: "Simplified Chinese is shown", code: "zh-Hans", shown: "简体中文", count: 10,
              countText: "10" },
            { tag: "Traditional Chinese", code: "zh-Hant", shown: "繁體中文", count: 1,
              countText: "1" },
            { tag: "unknown code", code: "xx", shown: "English", count: 3, countText: "3" },
            { tag: "empty code: the system's language", code: "", shown: "system", count: 3,
              countText: "3" }
        ];
    }

    function test_init(data) {
        var config = baseConfig();
        config.language = data.code;
        config.maximumDownloadTask = data.count;
        config.shutdownAfterDownload = true;
        open(config);
        compare(child("languageLine").text, data.shown !== "system" ? data.shown
                : Languages.find("code", qmlUtils.systemLanguage()).nativeName);
        compare(child("pathLine").text, "/home/me/My Videos");
        compare(window.settingDownloadPath, "/home/me/My Videos");
        compare(child("countLine").text, data.countText);
        compare(child("resumeBox").checked, true);
        compare(child("shutdownBox").checked, true);
        compare(dialog.aboutState, "check");
    }

    // The pop-up offers every language but 简体中文.
    function test_languagesOffered() {
        open(baseConfig());
        mouseClick(child("languageLine"));
        var names = child("settingsPopList").model.map(function (e) { return e.name; });
        compare(names.slice().sort(),
                ["English", "Deutsch", "Français", "Português", "Español", "Italiano",
                 "日本語", "繁體中文", "Nederlands", "한국어"].sort());
        verify(names.indexOf("简体中文") < 0);
    }

    function test_save_data() {
        return [
            { tag: "a folder, as shown", path: "", language: "Français", count: "7",
              folder: "/home/me/My Videos", code: "fr" },
            { tag: "Download", path: "Download", language: "日本語", count: "1",
              folder: "download", code: "ja" },
            { tag: "Desktop", path: "Desktop", language: "繁體中文", count: "10",
              folder: "desktop", code: "zh-Hant" }
        ];
    }

    function test_save(data) {
        open(baseConfig());
        var shutdown = createTemporaryObject(spyComponent, this,
                                             { target: dialog, signalName: "shutdownChosen" });
        pickFrom("languageLine", data.language);
        if (data.path !== "") {
            pickFrom("pathLine", data.path);
            compare(child("pathLine").text, data.path);
        }
        pickFrom("countLine", data.count);
        mouseClick(child("shutdownBox"));
        mouseClick(child("resumeBox"));
        mouseClick(child("settingsSaveButton"));

        var folder = data.folder === "download" ? qmlUtils.getDownloadPath()
                   : data.folder === "desktop" ? qmlUtils.getDesktopPath() : data.folder;
        compare(server.saves.length, 1);
        var sent = server.saves[0];
        compare(sent.language, data.code);
        compare(sent.downloadPath, folder);
        // The count travels as a JSON text.
        compare(typeof sent.maximumDownloadTask, "string");
        compare(sent.maximumDownloadTask, data.count);
        compare(sent.autoResumeTask, false);
        compare(sent.shutdownAfterDownload, true);
        compare(shutdown.count, 1);
        compare(shutdown.signalArguments[0][0], true);
        compare(language.loaded, [data.code]);
        compare(window.settingDownloadPath, folder);
        compare(dialog.visible, false);
    }

    // Not saved: the dialog stays; the language and the indicator have switched already.
    function test_failedSaveLeavesTheDialogOpen() {
        open(baseConfig());
        server.saveCode = 10;
        var shutdown = createTemporaryObject(spyComponent, this,
                                             { target: dialog, signalName: "shutdownChosen" });
        pickFrom("languageLine", "Italiano");
        mouseClick(child("settingsSaveButton"));
        compare(server.saves.length, 1);
        compare(dialog.visible, true);
        compare(language.loaded, ["it"]);
        compare(shutdown.count, 1);
        dialog.close();
    }

    // A stored 简体中文 is saved as it is unless another language is picked.
    function test_saveKeepsSimplifiedChinese() {
        var config = baseConfig();
        config.language = "zh-Hans";
        open(config);
        mouseClick(child("settingsSaveButton"));
        compare(server.saves[0].language, "zh-Hans");
        compare(language.loaded, ["zh-Hans"]);
    }

    function test_browse_data() {
        return [
            { tag: "plain folder", url: "file:///home/me/Clips", path: "/home/me/Clips" },
            { tag: "spaces and accents", url: "file:///home/me/Mes%20vid%C3%A9os",
              path: "/home/me/Mes vidéos" },
            { tag: "cancelled", url: "", path: "/home/me/My Videos" }
        ];
    }

    function test_browse(data) {
        open(baseConfig());
        chosenUrl = data.url;
        mouseClick(child("browseButton"));
        compare(opened.length, 1);
        compare(opened[0][0], "Select");
        compare(opened[0][1], "/home/me/My Videos");
        compare(child("pathLine").text, data.path);
        compare(window.settingDownloadPath, data.path);
        mouseClick(child("settingsSaveButton"));
        compare(server.saves[0].downloadPath, data.path);
    }

    function test_popupClosesOnAnOutsideClick() {
        open(baseConfig());
        mouseClick(child("countLine"));
        compare(dialog.openPopup, "count");
        verify(child("settingsPopList").visible);
        // Far from the list: the page's heading area.
        mouseClick(dialog.contentItem, dialog.width - 20, 10);
        compare(dialog.openPopup, "");
        compare(child("countLine").text, "4");
        // Esc in the list closes it too.
        mouseClick(child("themeLine"));
        compare(dialog.openPopup, "theme");
        keyClick(Qt.Key_Escape);
        if (Qt.platform.os === "windows") {
            // The window built for Windows, run under wine on the offscreen platform: the key
            // does not reach the open list there (not yet known whether Windows itself does so).
            expectFail("", "Esc does not reach the open list of the Windows build under wine");
        }
        compare(dialog.openPopup, "");
        compare(dialog.visible, true);
    }

    function test_themeShownAtOnceSavedOrDropped_data() {
        return [
            { tag: "saved", save: true },
            { tag: "cancelled", save: false }
        ];
    }

    function test_themeShownAtOnceSavedOrDropped(data) {
        Appearance.choice = "Light";
        open(baseConfig());
        compare(child("themeLine").text, "Light");
        mouseClick(child("themeLine"));
        compare(child("settingsPopList").model.map(function (e) { return e.name; }),
                ["Light", "Dark", "System"]);
        mouseClick(child("themeLine"));
        compare(dialog.openPopup, "");
        pickFrom("themeLine", "Dark");
        compare(Appearance.theme, "Dark");
        compare(Appearance.choice, "Light");
        if (data.save) {
            mouseClick(child("settingsSaveButton"));
            compare(Appearance.choice, "Dark");
            compare(Appearance.theme, "Dark");
            compare(server.infos, [["theme", "Dark", "save"]]);
        } else {
            mouseClick(child("settingsCancelButton"));
            compare(Appearance.choice, "Light");
            compare(Appearance.theme, "Light");
            compare(server.infos, []);
        }
        compare(dialog.visible, false);
    }

    function test_about_data() {
        return [
            { tag: "new version", ignored: undefined, data: { version: "1.9.0",
              url: "https://example.invalid/get", description: "Faster." }, state: "new" },
            { tag: "ignored version equal to the newest", ignored: "1.9.0",
              data: { version: "1.9.0", url: "https://example.invalid/get" }, state: "latest" },
            { tag: "equal to ours", ignored: undefined, data: { version: "1.8.2" },
              state: "latest" }
        ];
    }

    function test_about(data) {
        open(baseConfig());
        if (data.ignored !== undefined) {
            server.stored = { ignoreVersion: data.ignored };
        }
        server.updateData = data.data;
        mouseClick(child("settingsNavAbout"));
        compare(child("aboutPage").visible, true);
        compare(child("aboutCheckState").visible, true);
        compare(child("aboutVersion").text, "Version: 1.8.2 Build 20231011");
        compare(child("aboutName").text, "Valdrin Video Downloader");
        mouseClick(child("checkUpdateButton"));
        compare(server.infos[0], ["ignoreVersion", "", "read"]);
        compare(dialog.aboutState, data.state);
        compare(child("aboutCheckState").visible, false);
        if (data.state === "new") {
            compare(child("aboutNewHeading").text, "New Version Found: 1.9.0");
            compare(child("aboutNewText").text,
                    "You are currently using version 1.8.2. Would you like to upgrade to the latest version?\n\nFaster.");
            mouseClick(child("aboutUpdateNowButton"));
            compare(opened, ["https://example.invalid/get"]);
        } else {
            compare(child("aboutLatestHeading").text, "Congratulations!");
            compare(child("aboutLatestText").text,
                    "You have the latest version installed: 1.8.2");
            mouseClick(child("aboutBackButton"));
        }
        compare(dialog.aboutState, "check");
        compare(dialog.visible, true);
    }
}
