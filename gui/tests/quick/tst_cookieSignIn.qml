// The sign-in dialog without the login window: the browsers it offers, what a reading or an
// import that fails says, and the link handed on once the cookies are there. A stand-in for
// the native side answers as each case says (the native side has its own tests with yt-dlp).
import QtQuick 2.15
import QtTest 1.15
import "qrc:/dialog"
import "qrc:/form/downloader/DownloadRules.js" as Rules

TestCase {
    id: testCase
    name: "CookieSignIn"
    when: windowShown

    QtObject {
        id: fakeSignIn
        property bool loginWindowAvailable: false
        property var found: []
        property var reads: []
        property var imports: []
        property var importOutcome: ({ ok: true })
        property bool cancelled: false
        signal browserRead(string browser, string error, string detail, bool chromium)
        function browsers() { return found; }
        function readBrowser(id, link, home) {
            reads = reads.concat([{ id: id, link: link, home: home }]);
            return true;
        }
        function cancelReading() { cancelled = true; }
        function importFile(path, home) {
            imports = imports.concat([{ path: path, home: home }]);
            return importOutcome;
        }
    }

    Component {
        id: dialogComponent
        CookieSignInDialog {
            signIn: fakeSignIn
            chooseFile: function (title) { return testCase.chosenFile; }
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    property string chosenFile: ""
    readonly property string link: "https://www.facebook.com/watch/?v=1"

    function open(browsers) {
        fakeSignIn.found = browsers;
        fakeSignIn.reads = [];
        fakeSignIn.imports = [];
        fakeSignIn.cancelled = false;
        fakeSignIn.importOutcome = { ok: true };
        var dialog = createTemporaryObject(dialogComponent, testCase);
        dialog.init(link, Rules.siteFacebook);
        dialog.show();
        tryCompare(dialog, "visible", true);
        waitForRendering(dialog.contentItem);
        return dialog;
    }
    function child(dialog, name) {
        var found = findChild(dialog.contentItem, name);
        verify(found !== null, "no item " + name);
        return found;
    }

    function test_offersTheBrowsersFound() {
        var dialog = open([{ id: "firefox", name: "Firefox", chromium: false },
                           { id: "edge", name: "Microsoft Edge", chromium: true }]);
        compare(dialog.dialogTitle, "Sign in to Facebook");
        verify(child(dialog, "cookieSignInBrowser_firefox").visible);
        verify(child(dialog, "cookieSignInBrowser_edge").visible);
        verify(!child(dialog, "cookieSignInNoBrowser").visible);
        verify(!child(dialog, "cookieSignInLoginWindow").visible);
        compare(child(dialog, "cookieSignInBrowser_edge").Accessible.name, "Microsoft Edge");
        compare(child(dialog, "cookieSignInImport").Accessible.role, Accessible.Button);
    }

    function test_noBrowserLeavesTheImport() {
        var dialog = open([]);
        verify(child(dialog, "cookieSignInNoBrowser").visible);
        verify(child(dialog, "cookieSignInImport").visible);
    }

    function test_aReadBrowserSignsIn() {
        var dialog = open([{ id: "firefox", name: "Firefox", chromium: false }]);
        var signedIn = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "signedIn" });
        mouseClick(child(dialog, "cookieSignInBrowser_firefox"));
        compare(fakeSignIn.reads.length, 1);
        compare(fakeSignIn.reads[0].id, "firefox");
        compare(fakeSignIn.reads[0].link, link);
        compare(fakeSignIn.reads[0].home, Rules.site(Rules.siteFacebook).home);
        compare(child(dialog, "cookieSignInStatus").text, "Reading the cookies of Firefox…");
        verify(!child(dialog, "cookieSignInBrowser_firefox").enabled);
        // Another browser's ending is not this reading's.
        fakeSignIn.browserRead("chrome", "", "", true);
        compare(signedIn.count, 0);
        fakeSignIn.browserRead("firefox", "", "", false);
        compare(signedIn.count, 1);
        compare(signedIn.signalArguments[0][0], link);
        verify(!dialog.visible);
    }

    function test_aFailedReadingSaysWhy_data() {
        return [
            { tag: "chromium locked", error: "notRead", detail: "Failed to decrypt with DPAPI", chromium: true,
              says: ["Microsoft Edge", "Failed to decrypt with DPAPI", "often keeps its cookies locked"] },
            { tag: "no login there", error: "noSite", detail: "", chromium: true,
              says: ["Microsoft Edge holds no Facebook login"] },
            { tag: "no yt-dlp", error: "noTool", detail: "", chromium: true,
              says: ["yt-dlp was not found"] }
        ];
    }
    function test_aFailedReadingSaysWhy(data) {
        var dialog = open([{ id: "edge", name: "Microsoft Edge", chromium: true }]);
        mouseClick(child(dialog, "cookieSignInBrowser_edge"));
        fakeSignIn.browserRead("edge", data.error, data.detail, data.chromium);
        var status = child(dialog, "cookieSignInStatus");
        for (var i = 0; i < data.says.length; ++i) {
            verify(status.text.indexOf(data.says[i]) >= 0, status.text);
        }
        compare(status.Accessible.role, Accessible.AlertMessage);
        verify(dialog.visible);
        verify(child(dialog, "cookieSignInBrowser_edge").enabled);
    }

    function test_importedFile_data() {
        return [
            { tag: "taken", outcome: { ok: true }, says: "" },
            { tag: "format", outcome: { ok: false, error: "format", line: 3 },
              says: "Line 3 of this file is not in the cookies.txt (Netscape) format." },
            { tag: "other site", outcome: { ok: false, error: "noSite" },
              says: "This file holds no cookies of Facebook." },
            { tag: "empty", outcome: { ok: false, error: "empty" }, says: "This file holds no cookies." },
            { tag: "unreadable", outcome: { ok: false, error: "unreadable" }, says: "This file could not be read." }
        ];
    }
    function test_importedFile(data) {
        var dialog = open([]);
        var signedIn = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "signedIn" });
        fakeSignIn.importOutcome = data.outcome;
        chosenFile = "/tmp/cookies.txt";
        mouseClick(child(dialog, "cookieSignInImport"));
        compare(fakeSignIn.imports.length, 1);
        compare(fakeSignIn.imports[0].path, "/tmp/cookies.txt");
        compare(signedIn.count, data.says === "" ? 1 : 0);
        compare(dialog.visible, data.says !== "");
        if (data.says !== "") {
            compare(child(dialog, "cookieSignInStatus").text, data.says);
        }
    }

    function test_cancelledChooserImportsNothing() {
        var dialog = open([]);
        chosenFile = "";
        mouseClick(child(dialog, "cookieSignInImport"));
        compare(fakeSignIn.imports.length, 0);
        verify(dialog.visible);
    }

    function test_closingEndsAReading() {
        var dialog = open([{ id: "firefox", name: "Firefox", chromium: false }]);
        mouseClick(child(dialog, "cookieSignInBrowser_firefox"));
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false);
        verify(fakeSignIn.cancelled);
    }

    function test_loginWindowOfferedWhereItExists() {
        fakeSignIn.loginWindowAvailable = true;
        var dialog = open([]);
        var wanted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "loginWindowRequested" });
        var button = child(dialog, "cookieSignInLoginWindow");
        verify(button.visible);
        mouseClick(button);
        compare(wanted.count, 1);
        compare(wanted.signalArguments[0][0], link);
        verify(!dialog.visible);
        fakeSignIn.loginWindowAvailable = false;
    }
}
