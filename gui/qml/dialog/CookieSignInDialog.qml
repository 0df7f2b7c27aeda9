// Signing in to a login site without the login window: the site's cookies come from one of the
// browsers found on this machine (yt-dlp reads them, with the link) or from a cookies.txt file
// the user exported. init(link, site) opens it for a link; signedIn(link) asks for the link to
// be parsed again with the cookies now stored; Cancel, Esc and the close button end it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../form/downloader/DownloadRules.js" as Rules
import Valdrin.Desktop 1.0
import "../widget"

DialogFrame {
    id: dialog
    objectName: "cookieSignInDialog"

    property string link: ""
    property int kind: -1
    readonly property string siteName: Rules.site(kind) ? Rules.site(kind).name : ""
    readonly property string home: Rules.site(kind) ? Rules.site(kind).home : ""
    // The native side (cookieSignIn) and the file chooser; tests put their own in.
    property var signIn: cookieSignIn
    property var chooseFile: function (title) {
        var files = picker.pickFiles(title, "", "(*.txt)");
        return files.length > 0 ? files[0] : "";
    }
    property var browsers: []
    property string reading: ""
    property string errorText: ""

    signal signedIn(string link)
    // The user would rather sign in in the login window (builds that have it).
    signal loginWindowRequested(string link)

    function init(url, site) {
        link = String(url);
        kind = site;
        errorText = "";
        reading = "";
        browsers = signIn.browsers();
    }

    function nameOf(id) {
        for (var i = 0; i < browsers.length; ++i) {
            if (browsers[i].id === id) {
                return browsers[i].name;
            }
        }
        return id;
    }

    function useBrowser(id) {
        errorText = "";
        if (signIn.readBrowser(id, link, home)) {
            reading = id;
        }
    }

    // The text for a failed reading of a browser's cookies.
    function browserProblem(id, error, detail, chromium) {
        var name = nameOf(id);
        if (error === "noTool") {
            return qsTr("yt-dlp was not found beside the program. Update the components in the settings, or import a cookies.txt file.");
        }
        if (error === "noSite") {
            return qsTr("%1 holds no %2 login. Sign in to %2 in %1 first, or import a cookies.txt file.").arg(name).arg(siteName);
        }
        if (error === "store") {
            return qsTr("The cookies could not be stored.");
        }
        var text = qsTr("The cookies of %1 could not be read: %2").arg(name).arg(detail);
        if (chromium) {
            text += "\n" + qsTr("%1 often keeps its cookies locked. Close it and try again, or import a cookies.txt file instead.").arg(name);
        }
        return text;
    }

    // The text for a cookies.txt file that was not taken.
    function fileProblem(outcome) {
        if (outcome.error === "format") {
            return qsTr("Line %1 of this file is not in the cookies.txt (Netscape) format.").arg(outcome.line);
        }
        if (outcome.error === "empty") {
            return qsTr("This file holds no cookies.");
        }
        if (outcome.error === "noSite") {
            return qsTr("This file holds no cookies of %1.").arg(siteName);
        }
        if (outcome.error === "store") {
            return qsTr("The cookies could not be stored.");
        }
        return qsTr("This file could not be read.");
    }

    function importFile() {
        var path = chooseFile(qsTr("Choose a cookies.txt file"));
        if (path === "") {
            return;
        }
        var outcome = signIn.importFile(path, home);
        if (outcome.ok) {
            finish();
        } else {
            errorText = fileProblem(outcome);
        }
    }

    function finish() {
        errorText = "";
        close();
        signedIn(link);
    }

    Connections {
        target: dialog.signIn
        ignoreUnknownSignals: true
        function onBrowserRead(browser, error, detail, chromium) {
            if (dialog.reading !== browser) {
                return;
            }
            dialog.reading = "";
            if (error === "") {
                dialog.finish();
            } else {
                dialog.errorText = dialog.browserProblem(browser, error, detail, chromium);
            }
        }
    }

    onDismissed: {
        if (reading !== "") {
            signIn.cancelReading();
            reading = "";
        }
    }

    dialogTitle: qsTr("Sign in to %1").arg(siteName)
    width: 560
    contentHeight: 330
    initialFocusItem: importButton

    FilePicker {
        id: picker
    }

    WTextView {
        id: intro
        objectName: "cookieSignInIntro"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        text: qsTr("This link needs your %1 login. Use the cookies of a browser in which you are signed in to %1, or import a cookies.txt file exported from it.").arg(dialog.siteName)
        wrapMode: Text.Wrap
        lineHeight: 1.3
        groupName: "dialog_text"
    }

    WTextView {
        id: browserHeading
        anchors.left: intro.left
        anchors.top: intro.bottom
        anchors.topMargin: 16
        text: qsTr("Use cookies from my browser")
        groupName: "dialog_text"
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    Flow {
        id: browserRow
        objectName: "cookieSignInBrowsers"
        anchors.left: intro.left
        anchors.right: intro.right
        anchors.top: browserHeading.bottom
        anchors.topMargin: 8
        spacing: 8

        Repeater {
            model: dialog.browsers
            DialogButton {
                objectName: "cookieSignInBrowser_" + modelData.id
                text: modelData.name
                enabled: dialog.reading === ""
                onClicked: dialog.useBrowser(modelData.id)
            }
        }
    }
    WTextView {
        objectName: "cookieSignInNoBrowser"
        anchors.left: intro.left
        anchors.top: browserHeading.bottom
        anchors.topMargin: 8
        visible: dialog.browsers.length === 0
        text: qsTr("No browser was found on this computer.")
        groupName: "dialog_subtext"
    }

    DialogButton {
        id: importButton
        objectName: "cookieSignInImport"
        anchors.left: intro.left
        anchors.top: browserRow.bottom
        anchors.topMargin: dialog.browsers.length === 0 ? 36 : 16
        text: qsTr("Import a cookies.txt file…")
        enabled: dialog.reading === ""
        onClicked: dialog.importFile()
    }

    WTextView {
        id: statusLine
        objectName: "cookieSignInStatus"
        anchors.left: intro.left
        anchors.right: intro.right
        anchors.top: importButton.bottom
        anchors.topMargin: 12
        visible: text !== ""
        text: dialog.reading !== "" ? qsTr("Reading the cookies of %1…").arg(dialog.nameOf(dialog.reading))
                                    : dialog.errorText
        wrapMode: Text.Wrap
        groupName: dialog.reading !== "" ? "dialog_subtext" : "error_line_text"
        Accessible.role: dialog.reading !== "" ? Accessible.StaticText : Accessible.AlertMessage
        Accessible.name: text
    }

    DialogButton {
        objectName: "cookieSignInLoginWindow"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.bottomMargin: 20
        visible: dialog.signIn.loginWindowAvailable
        text: qsTr("Sign in in a window instead")
        enabled: dialog.reading === ""
        onClicked: {
            dialog.close();
            dialog.loginWindowRequested(dialog.link);
        }
    }

    DialogButton {
        objectName: "cookieSignInCancel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 24
        anchors.bottomMargin: 20
        text: qsTr("Cancel")
        onClicked: dialog.close()
    }
}
