// The settings dialog: a list with "Settings" and "About" on the left, the page on the right.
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
// appBuild; settingDownloadPath is written), languageSource (loadLanguage(name)), and the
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

    property string languageName: "English"
    // "download" or "desktop" for the two named folders, "" for the folder in pathText.
    property string pathKind: ""
    property string pathText: ""
    readonly property string pathShown: pathKind === "download" ? qsTr("Download")
                                       : (pathKind === "desktop" ? qsTr("Desktop") : pathText)
    property string countText: "3"
    property string themeChoice: "Light"
    property alias autoResume: resumeBox.checked
    property alias autoShutdown: shutdownBox.checked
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
                entries.push({ name: names[i], value: names[i] });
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
        var current = kind === "language" ? languageName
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
            languageName = entry.value;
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
            languageName = config.language === undefined || config.language === null
                    || config.language === ""
                    ? Languages.find("name", qmlUtils.systemLanguage()).nativeName
                    : Languages.nativeNameOfCode(config.language);
            pathKind = "";
            pathText = config.downloadPath === undefined || config.downloadPath === null
                    ? "" : String(config.downloadPath);
            if (rootWindow) {
                rootWindow.settingDownloadPath = pathText;
            }
            countText = config.maximumDownloadTask === undefined
                    || config.maximumDownloadTask === null
                    ? "3" : String(config.maximumDownloadTask);
            resumeBox.checked = config.autoResumeTask === true;
            shutdownBox.checked = config.shutdownAfterDownload === true;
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
        shutdownChosen(shutdownBox.checked);
        var folder = chosenFolder();
        var code = Languages.codeOfNativeName(languageName);
        if (netManage !== null) {
            netManage.saveProgramConfig(code, folder, countText, resumeBox.checked,
                                        shutdownBox.checked, function () {}, function (reply) {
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
            languageSource.loadLanguage(Languages.nameOfNativeName(languageName));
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
    initialFocusItem: saveButton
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

    // ---- the Settings page ----------------------------------------------------------------

    Item {
        id: settingsPage
        objectName: "settingsPage"
        visible: dialog.page === "settings"
        anchors.left: nav.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 32
        anchors.rightMargin: 32

        Column {
            id: form
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 24
            spacing: 8

            WTextView {
                text: qsTr("Language:")
                groupName: "form_label_text"
            }
            PopLine {
                id: languageLine
                objectName: "languageLine"
                width: parent.width
                text: dialog.languageName
                expanded: dialog.openPopup === "language"
                accessibleName: qsTr("Language:")
                onClicked: dialog.togglePopup("language")
            }

            Item { width: 1; height: 8 }
            WTextView {
                text: qsTr("Download Path:")
                groupName: "form_label_text"
            }
            Item {
                width: parent.width
                height: pathLine.height

                PopLine {
                    id: pathLine
                    objectName: "pathLine"
                    anchors.left: parent.left
                    anchors.right: browseButton.left
                    anchors.rightMargin: 12
                    text: dialog.pathShown
                    expanded: dialog.openPopup === "path"
                    accessibleName: qsTr("Download Path:")
                    onClicked: dialog.togglePopup("path")
                }
                DialogButton {
                    id: browseButton
                    objectName: "browseButton"
                    anchors.right: parent.right
                    text: qsTr("Browse")
                    onClicked: dialog.browse()
                }
            }

            Item { width: 1; height: 8 }
            WTextView {
                text: qsTr("Simultaneous video downloads")
                groupName: "form_label_text"
            }
            PopLine {
                id: countLine
                objectName: "countLine"
                width: 160
                text: dialog.countText
                expanded: dialog.openPopup === "count"
                accessibleName: qsTr("Simultaneous video downloads")
                onClicked: dialog.togglePopup("count")
            }

            Item { width: 1; height: 8 }
            WTextView {
                text: qsTr("Theme:")
                groupName: "form_label_text"
            }
            PopLine {
                id: themeLine
                objectName: "themeLine"
                width: 160
                text: dialog.themeLabel(dialog.themeChoice)
                expanded: dialog.openPopup === "theme"
                accessibleName: qsTr("Theme:")
                onClicked: dialog.togglePopup("theme")
            }

            Item { width: 1; height: 12 }
            Row {
                spacing: 8
                WCheckBox {
                    id: resumeBox
                    objectName: "resumeBox"
                    anchors.verticalCenter: parent.verticalCenter
                    accessibleName: resumeText.text
                    onClicked: checked = !checked
                }
                WTextView {
                    id: resumeText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Resume unfinished tasks on startup.")
                    groupName: "checkbox_text"
                    Accessible.ignored: true
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: resumeBox.checked = !resumeBox.checked
                    }
                }
            }
            Item { width: 1; height: 4 }
            Row {
                spacing: 8
                WCheckBox {
                    id: shutdownBox
                    objectName: "shutdownBox"
                    anchors.verticalCenter: parent.verticalCenter
                    accessibleName: shutdownText.text
                    onClicked: checked = !checked
                }
                WTextView {
                    id: shutdownText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Auto shutdown on completion.")
                    groupName: "checkbox_text"
                    Accessible.ignored: true
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: shutdownBox.checked = !shutdownBox.checked
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 12

            DialogButton {
                objectName: "settingsCancelButton"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            DialogButton {
                id: saveButton
                objectName: "settingsSaveButton"
                kind: "primary"
                text: qsTr("Save")
                onClicked: dialog.save()
            }
        }
    }

    // ---- the About page -------------------------------------------------------------------

    Item {
        id: aboutPage
        objectName: "aboutPage"
        visible: dialog.page === "about"
        anchors.left: nav.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 32
        anchors.rightMargin: 32

        Column {
            objectName: "aboutCheckState"
            visible: dialog.aboutState === "check"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 96
            width: parent.width
            spacing: 16

            WImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                groupName: "logo_image"
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Valdrin Video Downloader logo")
            }
            WTextView {
                objectName: "aboutName"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Valdrin Video Downloader")
                groupName: "about_name_text"
            }
            WTextView {
                objectName: "aboutVersion"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Version : %1 Build %2").arg(dialog.appVersion).arg(dialog.appBuild)
                groupName: "about_version_text"
            }
            Item { width: 1; height: 8 }
            DialogButton {
                objectName: "checkUpdateButton"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: "primary"
                text: qsTr("Check for Update")
                onClicked: dialog.checkForUpdate()
            }
        }

        Column {
            objectName: "aboutNewState"
            visible: dialog.aboutState === "new"
            anchors.top: parent.top
            anchors.topMargin: 56
            width: parent.width
            spacing: 16

            WImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                groupName: "update_new_image"
                Accessible.ignored: true
            }
            WTextView {
                objectName: "aboutNewHeading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("New Version Found: %1").arg(dialog.newVersion)
                groupName: "dialog_heading"
            }
            WTextView {
                objectName: "aboutNewText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.3
                maximumLineCount: 9
                elide: Text.ElideRight
                text: qsTr("You are currently using version %1. Would you like to upgrade to the latest version?").arg(dialog.appVersion)
                      + "\n\n" + dialog.updateDescription
                groupName: "dialog_text"
            }
        }

        Column {
            objectName: "aboutLatestState"
            visible: dialog.aboutState === "latest"
            anchors.top: parent.top
            anchors.topMargin: 96
            width: parent.width
            spacing: 16

            WImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                groupName: "update_latest_image"
                Accessible.ignored: true
            }
            WTextView {
                objectName: "aboutLatestHeading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Congratulations!")
                groupName: "dialog_heading"
            }
            WTextView {
                objectName: "aboutLatestText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("You have the latest version installed: %1").arg(dialog.appVersion)
                groupName: "dialog_text"
            }
        }

        Row {
            visible: dialog.aboutState !== "check"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 12

            DialogButton {
                objectName: "aboutBackButton"
                text: qsTr("Back")
                onClicked: dialog.aboutState = "check"
            }
            DialogButton {
                objectName: "aboutUpdateNowButton"
                visible: dialog.aboutState === "new"
                kind: "primary"
                text: qsTr("Update Now")
                iconGroupName: "update_button_image"
                onClicked: dialog.updateNow()
            }
        }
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
        readonly property Item line: dialog.openPopup === "language" ? languageLine
                                     : dialog.openPopup === "path" ? pathLine
                                     : dialog.openPopup === "count" ? countLine
                                     : dialog.openPopup === "theme" ? themeLine : null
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
