// The download dialogs and list rows without a server: a stand-in request layer records what
// would be posted and answers as a test says.
import QtQuick 2.15
import QtTest 1.15
import QtQuick.Window 2.15
import Valdrin.Models 1.0
import "qrc:/dialog"
import "qrc:/form/downloader"
import "../../qml/manage"

TestCase {
    id: testCase
    name: "DownloadDialogs"
    when: windowShown

    UrlUtils { id: links }

    // Records every call; `replies` maps a command to the reply its callback gets.
    QtObject {
        id: fakeNet
        property var calls: []
        property var replies: ({})
        function record(cmd, args, callback) {
            calls = calls.concat([{ cmd: cmd, args: args, callback: callback }]);
            if (replies[cmd] !== undefined && typeof callback === "function") {
                callback(replies[cmd]);
            }
        }
        function parseVideo(urls, path, start, callback) {
            if (typeof start === "function") { start(); }
            record("parseVideo", [urls, path], callback);
        }
        function downloadVideo(cookiePath, id, name, url, format, quality, path, thumb, subtitle,
                               lang, langUrl, size, thumbnail, time, start, callback) {
            record("download", [cookiePath, id, name, url, format, quality, path, thumb, subtitle,
                                lang, langUrl, size, thumbnail, time], callback);
        }
        function downloadVideos(cookiePath, videos, start, callback) {
            record("downloads", [cookiePath, videos], callback);
        }
        function getParseFill(fill, start, callback) {
            record("getParseFill", [fill], callback);
        }
        function cancelParseFill(fill, start, callback) {
            record("cancelParseFill", [fill], callback);
        }
        function callsOf(cmd) {
            return calls.filter(function (c) { return c.cmd === cmd; });
        }
    }

    Component {
        id: pasteComponent
        PasteUrlDialog { netManage: fakeNet; urlUtils: links }
    }
    Component {
        id: singleComponent
        SingleVideoDialog {
            netManage: fakeNet
            urlUtils: links
            formatSize: function (b) { return b + " B"; }
        }
    }
    Component {
        id: multiComponent
        MultiVideoDialog {
            netManage: fakeNet
            urlUtils: links
            formatSize: function (b) { return b + " B"; }
        }
    }
    Component { id: rowComponent; DownloadingDelegate { width: 900 } }
    Component { id: spyComponent; SignalSpy {} }
    // Rows are shown in a window of their own, so that their visibility means something.
    Window {
        id: rowWindow
        width: 960
        height: 120
        visible: true
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }
    function child(dialog, name) {
        var found = findChild(dialog.contentItem, name);
        verify(found !== null, "no item " + name);
        return found;
    }
    function init() {
        fakeNet.calls = [];
        fakeNet.replies = {};
    }

    function manyLinks(n) {
        var out = [];
        for (var i = 0; i < n; ++i) {
            out.push("https://media.example.org/v/" + i);
        }
        return out.join("\n");
    }

    // ---- paste dialog ------------------------------------------------------------------

    function test_paste_data() {
        return [
            { tag: "empty", text: "", error: "An example of a valid URL is: https://www.example.com/videos/example-video", posted: 0 },
            { tag: "51 links", text: manyLinks(51), error: "Please paste up to 50 links at a time.", posted: 0 },
            { tag: "50 links", text: manyLinks(50), error: "", posted: 1, count: 50, cookie: "" },
            { tag: "Facebook and another link", text: "https://www.facebook.com/watch/?v=1\nhttps://a.example.org/1",
              error: "An example of a valid URL is", posted: 0 },
            { tag: "Facebook with cookies", text: "https://www.facebook.com/watch/?v=1", cookies: "/tmp/c.txt",
              error: "", posted: 1, count: 1, cookie: "/tmp/c.txt" }
        ];
    }

    function test_paste(data) {
        var dialog = createTemporaryObject(pasteComponent, testCase);
        var asked = [];
        dialog.cookiePathFor = function (home) { asked.push(home); return data.cookies || ""; };
        dialog.init(false, "");
        dialog.text = data.text;
        mouseClick(child(dialog, "pasteConfirmButton"));
        compare(fakeNet.calls.length, data.posted);
        if (data.error !== "") {
            verify(dialog.errorText.indexOf(data.error) >= 0, dialog.errorText);
            verify(child(dialog, "pasteErrorLine").visible);
            verify(!dialog.analysing);
        } else {
            compare(fakeNet.calls[0].args[0].length, data.count);
            compare(fakeNet.calls[0].args[1], data.cookie);
            verify(dialog.analysing);
        }
        if (data.cookies !== undefined) {
            compare(asked, ["https://www.facebook.com/"]);
        }
    }

    function test_pasteLoginWithoutCookies() {
        var dialog = createTemporaryObject(pasteComponent, testCase);
        dialog.cookiePathFor = function () { return ""; };
        var login = spyOn(dialog, "loginNeeded");
        dialog.init(true, "https://www.instagram.com/reel/abc/");
        compare(fakeNet.calls.length, 0);
        verify(dialog.analysing);
        login.wait(3000);
        compare(login.signalArguments[0][0], "https://www.instagram.com/reel/abc/");
    }

    function test_pasteReplies_data() {
        return [
            { tag: "one record", reply: { code: 0, data: { video: [{ id: "a" }] } }, signal: "videosParsed", several: false },
            { tag: "two records, part failed", reply: { code: 307, data: { video: [{ id: "a" }, { id: "b" }] } },
              signal: "videosParsed", several: true },
            { tag: "nothing", reply: { code: 307, data: { video: [] } }, signal: "nothingParsed" },
            { tag: "internal error", reply: "error", signal: "parseFailed" }
        ];
    }

    function test_pasteReplies(data) {
        var dialog = createTemporaryObject(pasteComponent, testCase);
        fakeNet.replies = { parseVideo: data.reply };
        var spy = spyOn(dialog, data.signal);
        dialog.show();
        dialog.init(true, "https://a.example.org/v/1");
        compare(spy.count, 1);
        if (data.signal === "videosParsed") {
            compare(spy.signalArguments[0][1], data.several);
            compare(spy.signalArguments[0][2], data.reply.code);
            verify(!dialog.visible);
        }
        if (data.signal === "nothingParsed") {
            verify(!dialog.analysing);
        }
    }

    // ---- single-video dialog -------------------------------------------------------------

    function record(formats) {
        return { id: "v1", name: "Clip", url: "https://a.example.org/v/1", thumbnail: "",
                 videoTime: "00:01:00", formats: formats,
                 subtitles: [{ lang: "de", url: "https://a.example.org/de.vtt" }, { lang: "xx", url: "u2" }] };
    }

    function test_singleOnly1024p() {
        var dialog = createTemporaryObject(singleComponent, testCase);
        dialog.init([record({ video: { mp4_sizes: { "1024p": 4096 } }, audio: { m4a_sizes: { "320k": 9 } } })], 0);
        compare(dialog.options[0].length, 1);
        compare(dialog.options[0][0].formatName, "1080p");
        // The tab chosen from the start is drawn chosen.
        compare(findChild(child(dialog, "singleTab0"), "singleTabText0").themeState, "press");
        compare(findChild(child(dialog, "singleTab1"), "singleTabText1").themeState, "normal");
        compare(dialog.subtitleLanguages.map(function (l) { return l.name; }).join(), "Deutsch,English");
        dialog.download();
        compare(fakeNet.calls.length, 1);
        var args = fakeNet.calls[0].args;
        compare(args[4], "mp4");
        compare(args[5], "1080p");
        compare(args[11], 4096);
        compare(args[2], "Clip");
    }

    function test_singleAudioTabsAndName() {
        var dialog = createTemporaryObject(singleComponent, testCase);
        var accepted = spyOn(dialog, "downloadAccepted");
        var refused = spyOn(dialog, "downloadPathRefused");
        dialog.init([record({ audio: { m4a_sizes: { "128k": 1, "320k": 3 } } })], 0);
        // No video entries: the Video tab is disabled (drawn so) and MP3 comes forward.
        verify(!child(dialog, "singleTab0").available);
        verify(child(dialog, "singleTab1").available);
        compare(findChild(child(dialog, "singleTab0"), "singleTabText0").themeState, "disable");
        compare(findChild(child(dialog, "singleTab1"), "singleTabText1").themeState, "normal");
        verify(!child(dialog, "singleTab0").enabled);
        tryCompare(dialog, "selectFormatIndex", 1, 3000);
        // Hovering the disabled tab says why; hovering an enabled one does not.
        dialog.show();
        var hover = child(dialog, "singleTabHover");
        mouseMove(child(dialog, "singleTab0"), 5, 5);
        tryVerify(function () { return hover.showsReason; }, 3000);
        compare(hover.reason, "No video track found in this video");
        mouseMove(child(dialog, "singleTab1"), 5, 5);
        tryVerify(function () { return !hover.showsReason; }, 3000);
        dialog.close();
        dialog.selectTab(2);
        compare(dialog.selectFormatIndex, 2);
        dialog.editingName = true;
        child(dialog, "singleNameField").text = "New name";
        fakeNet.replies = { download: { code: 40 } };
        dialog.download();
        var args = fakeNet.calls[0].args;
        compare(args[2], "New name");
        compare(args[4], "wav");
        compare(args[5], "320k");
        compare(refused.count, 1);
        compare(accepted.count, 0);
    }

    // A record without any quality (or whose chosen tab has none) offers no active Download:
    // the button is disabled, drawn so and described, the line beside it says why, and
    // neither a click, Return nor download() posts anything.
    function test_singleWithoutQualities_data() {
        return [
            { tag: "no formats at all", formats: undefined, tab: 0,
              reason: "This video offers no quality that can be downloaded" },
            { tag: "empty lists", formats: { video: { mp4_sizes: {} }, audio: { m4a_sizes: {} } }, tab: 0,
              reason: "This video offers no quality that can be downloaded" },
            { tag: "video only, WAV chosen", formats: { video: { mp4_sizes: { "720p": 5 } } }, tab: 2,
              reason: "No audio track found in this video" }
        ];
    }
    function test_singleWithoutQualities(data) {
        var dialog = createTemporaryObject(singleComponent, testCase);
        dialog.init([record(data.formats)], 0);
        dialog.show();
        dialog.selectFormatIndex = data.tab;
        var button = child(dialog, "singleDownloadButton");
        var line = child(dialog, "singleBlockedText");
        verify(!dialog.canDownload);
        verify(!button.enabled);
        compare(button.Accessible.description, data.reason);
        verify(line.visible);
        compare(line.text, data.reason);
        compare(findChild(button, "buttonGradient").themeState, "disable");
        mouseClick(button);
        keyClick(Qt.Key_Return);
        dialog.download();
        compare(fakeNet.calls.length, 0);
        dialog.close();
    }
    function test_singleWithQualitiesCanDownload() {
        var dialog = createTemporaryObject(singleComponent, testCase);
        dialog.init([record({ video: { mp4_sizes: { "720p": 5 } } })], 0);
        verify(dialog.canDownload);
        verify(child(dialog, "singleDownloadButton").enabled);
        verify(!child(dialog, "singleBlockedText").visible);
        compare(child(dialog, "singleDownloadButton").Accessible.description, "");
    }

    // ---- multi-video dialog ----------------------------------------------------------------

    function videos() {
        return [
            { id: "a", name: "One", url: "https://a.example.org/1", formats: { video: { mp4_sizes: { "720p": 1048576 } } } },
            { id: "b", name: "Two", url: "https://a.example.org/2", formats: { video: { mp4_sizes: { "480p": 524288 } } } },
            { id: "c", name: "Three", url: "https://a.example.org/3" }
        ];
    }

    function test_multiSelection() {
        var dialog = createTemporaryObject(multiComponent, testCase);
        dialog.init(videos(), 0);
        var all = child(dialog, "multiSelectAllBox");
        compare(dialog.selectedCount, 3);
        compare(child(dialog, "multiCountText").text, "3/3 items");
        compare(child(dialog, "multiTotalText").text, "1.50MB");
        verify(all.checked && !all.half);
        dialog.toggle(0);
        compare(child(dialog, "multiCountText").text, "2/3 items");
        compare(child(dialog, "multiTotalText").text, "0.50MB");
        verify(all.half);
        mouseClick(all);  // some selected: selects all
        compare(dialog.selectedCount, 3);
        mouseClick(all);  // all selected: selects none
        compare(dialog.selectedCount, 0);
        compare(child(dialog, "multiTotalText").text, "0.00MB");
        verify(!all.checked && !all.half);
        dialog.download();
        compare(fakeNet.calls.length, 0);
    }

    // Opened again (another paste), the dialog starts with its lists closed and without the
    // notice of the last time.
    function test_multiOpensAfresh() {
        var dialog = createTemporaryObject(multiComponent, testCase);
        dialog.init(videos(), 307);
        dialog.show();
        verify(child(dialog, "multiToast").visible);
        mouseClick(child(dialog, "multiQualityPopLine"));
        verify(child(dialog, "multiQualityPopLine").expanded);
        dialog.close();
        dialog.init(videos(), 0);
        dialog.show();
        verify(!child(dialog, "multiQualityPopLine").expanded);
        verify(!child(dialog, "multiFormatPopLine").expanded);
        verify(!child(dialog, "multiToast").visible);
        dialog.close();
    }

    function test_multiWavForEveryItem() {
        var dialog = createTemporaryObject(multiComponent, testCase);
        var toast = child(dialog, "multiToast");
        dialog.init(videos(), 307);
        verify(toast.visible);
        verify(toast.isError);
        dialog.chooseFormat(2);
        compare(dialog.qualityIndex, 0);
        dialog.items.setProperty(1, "title", "Renamed");
        fakeNet.replies = { downloads: { code: 0 } };
        dialog.show();
        dialog.download();
        var sent = fakeNet.calls[0].args[1];
        compare(sent.length, 3);
        for (var i = 0; i < 3; ++i) {
            compare(sent[i].format, "wav");
            compare(sent[i].quality, "320K");
        }
        compare(sent[1].name, "Renamed");
        compare(fakeNet.calls[0].args[0], "");
        verify(!dialog.visible);
        tryCompare(toast, "visible", false, 5000);
    }

    // ---- multi-video dialog, a listing filled in afterwards -----------------------------------

    // A listing as the server gives it at first: every entry pending, names and links only.
    function listed() {
        return [
            { id: "a", name: "Entry A", url: "https://a.example.org/1", pending: true },
            { id: "b", name: "Entry B", url: "https://a.example.org/2", pending: true },
            { id: "c", name: "Entry C", url: "https://a.example.org/3", pending: true }
        ];
    }
    function filledRecord(id, name, bytes) {
        return { id: id, name: name, url: "https://a.example.org/v/" + id, videoTime: "00:01:05",
                 thumbnail: "https://a.example.org/" + id + ".jpg",
                 formats: { video: { mp4_sizes: { "360p": 1, "480p": bytes } } } };
    }
    function rowItem(dialog, index, name) {
        var row = findChild(dialog.contentItem, "multiItem" + index);
        verify(row !== null, "no row " + index);
        return findChild(row, name);
    }
    function answerFill(index, videos, done) {
        var asked = fakeNet.callsOf("getParseFill");
        verify(asked.length > index, "getParseFill " + index + " was asked");
        asked[index].callback({ code: 0, msg: "success", data: { done: done, video: videos } });
    }
    function openListed(fill) {
        var dialog = createTemporaryObject(multiComponent, testCase);
        dialog.init(listed(), 0, fill);
        dialog.show();
        tryVerify(function () { return findChild(dialog.contentItem, "multiItem2") !== null; }, 3000);
        return dialog;
    }

    // The rows show at once with their sizes marked as still coming; each poll waits for the
    // one before; filled rows take their sizes, failed ones their reasons; the polls stop when
    // the filling is done, and closing tells the server.
    function test_multiFillsTheRows() {
        var dialog = openListed("f1");
        compare(dialog.fill, "f1");
        compare(dialog.items.count, 3);
        compare(dialog.selectedCount, 3);
        compare(dialog.pendingCount, 3);
        compare(rowItem(dialog, 0, "multiItemSize").text, "\u2026");
        compare(rowItem(dialog, 0, "multiItemSize").Accessible.name, "Size not known yet");
        compare(child(dialog, "multiTotalText").text, "0.00MB + \u2026");
        // (The plural form comes from the catalogue, which this test does not load.)
        verify(child(dialog, "multiTotalText").Accessible.name.indexOf("0.00MB and 3 size") === 0);
        // The first poll goes out at once; no second one while it has no answer.
        compare(fakeNet.callsOf("getParseFill").length, 1);
        compare(fakeNet.callsOf("getParseFill")[0].args, ["f1"]);
        wait(400);
        compare(fakeNet.callsOf("getParseFill").length, 1);

        var listing = listed();
        listing[0] = filledRecord("a", "Entry A, in full", 1048576);
        listing[2] = { id: "c", name: "Entry C", url: "https://a.example.org/3", pending: false,
                       failed: "notFound" };
        answerFill(0, listing, false);
        compare(dialog.items.get(0).title, "Entry A, in full");
        compare(dialog.items.get(0).size, "1048576 B");
        compare(dialog.items.get(0).realSize, 1048576);
        compare(dialog.items.get(0).time, "00:01:05");
        compare(dialog.items.get(0).image, "https://a.example.org/a.jpg");
        compare(dialog.items.get(0).url, "https://a.example.org/v/a");
        compare(dialog.records[0].formats.video.mp4_sizes["480p"], 1048576);
        verify(!dialog.items.get(0).pending);
        compare(rowItem(dialog, 0, "multiItemSize").text, "1048576 B");
        verify(dialog.items.get(1).pending);
        compare(dialog.pendingCount, 1);
        compare(dialog.items.get(2).failed, "Not found");
        verify(!dialog.items.get(2).selected);
        verify(rowItem(dialog, 2, "multiItemFailure").visible);
        compare(rowItem(dialog, 2, "multiItemFailure").text, "Not found");
        verify(!rowItem(dialog, 2, "multiItemSize").visible);
        // The failed row cannot be chosen again, by itself or by "Select all".
        dialog.toggle(2);
        verify(!dialog.items.get(2).selected);
        compare(child(dialog, "multiCountText").text, "2/2 items");
        compare(child(dialog, "multiTotalText").text, "1.00MB + \u2026");
        verify(child(dialog, "multiSelectAllBox").checked);
        dialog.selectAll(false);
        dialog.selectAll(true);
        compare(dialog.selectedCount, 2);
        verify(!dialog.items.get(2).selected);

        tryVerify(function () { return fakeNet.callsOf("getParseFill").length === 2; }, 2000);
        listing[1] = filledRecord("b", "Entry B, in full", 524288);
        answerFill(1, listing, true);
        compare(dialog.items.get(1).size, "524288 B");
        compare(child(dialog, "multiTotalText").text, "1.50MB");
        compare(child(dialog, "multiTotalText").Accessible.name, "1.50MB");
        compare(dialog.pendingCount, 0);
        wait(400);
        compare(fakeNet.callsOf("getParseFill").length, 2);
        compare(fakeNet.callsOf("cancelParseFill").length, 0);
        dialog.close();
        compare(fakeNet.callsOf("cancelParseFill").length, 1);
        compare(fakeNet.callsOf("cancelParseFill")[0].args, ["f1"]);
        compare(dialog.fill, "");
    }

    // A name the user gave stays; the record's other members still come in.
    function test_multiFillKeepsAnEditedName() {
        var dialog = openListed("f2");
        dialog.rename(1, "My own name");
        var listing = [filledRecord("a", "A", 1), filledRecord("b", "B", 2), filledRecord("c", "C", 3)];
        answerFill(0, listing, true);
        compare(dialog.items.get(0).title, "A");
        compare(dialog.items.get(1).title, "My own name");
        compare(dialog.items.get(1).size, "2 B");
        dialog.close();
    }

    // Closed while a poll is out: its answer changes nothing and no poll follows.
    function test_multiFillClosedWhileAsking() {
        var dialog = openListed("f3");
        compare(fakeNet.callsOf("getParseFill").length, 1);
        dialog.close();
        compare(fakeNet.callsOf("cancelParseFill").length, 1);
        answerFill(0, [filledRecord("a", "A", 1), filledRecord("b", "B", 2), filledRecord("c", "C", 3)], true);
        verify(dialog.items.get(0).pending);
        compare(dialog.items.get(0).title, "Entry A");
        wait(400);
        compare(fakeNet.callsOf("getParseFill").length, 1);
    }

    // The server no longer knows the filling (an error code, or no reply): the sizes are
    // unknown, not coming, and nobody asks again.
    function test_multiFillLost_data() {
        return [
            { tag: "unknown filling", reply: { code: 10, msg: "no such fill", data: {} } },
            { tag: "no reply", reply: "error" }
        ];
    }
    function test_multiFillLost(data) {
        var dialog = openListed("f4");
        fakeNet.callsOf("getParseFill")[0].callback(data.reply);
        verify(!dialog.items.get(0).pending);
        compare(rowItem(dialog, 0, "multiItemSize").text, "--");
        compare(child(dialog, "multiTotalText").text, "0.00MB");
        wait(400);
        compare(fakeNet.callsOf("getParseFill").length, 1);
        dialog.close();
    }

    // Without a filling (every record complete) nothing is asked.
    function test_multiWithoutFillAsksNothing() {
        var dialog = createTemporaryObject(multiComponent, testCase);
        dialog.init(videos(), 0);
        dialog.show();
        wait(400);
        dialog.close();
        compare(fakeNet.calls.length, 0);
    }

    // "Download" before every size is known: a pending entry goes without its size, a failed
    // one not at all.
    function test_multiDownloadBeforeTheSizes() {
        var dialog = openListed("f5");
        var listing = listed();
        listing[0] = filledRecord("a", "A", 1048576);
        listing[1] = { id: "b", pending: false, failed: "loginRequired" };
        answerFill(0, listing, false);
        fakeNet.replies = { downloads: { code: 0 } };
        dialog.download();
        var sent = fakeNet.callsOf("downloads")[0].args[1];
        compare(sent.map(function (v) { return v.id + " " + v.totalSize; }), ["a 1048576", "c 0"]);
        compare(sent[1].url, "https://a.example.org/3");
        compare(sent[1].name, "Entry C");
        verify(!dialog.visible);
        compare(fakeNet.callsOf("cancelParseFill").length, 1);
    }

    // ---- Esc ---------------------------------------------------------------------------------

    Component { id: deleteComponent; DeleteConfirmDialog {} }

    function test_escCloses_data() {
        return [
            { tag: "paste", component: pasteComponent, open: function (d) { d.init(false, ""); } },
            { tag: "paste with text", component: pasteComponent,
              open: function (d) { d.init(false, ""); d.text = "https://a.example.org/v/1"; } },
            { tag: "single video", component: singleComponent,
              open: function (d) { d.init([record({ video: { mp4_sizes: { "720p": 1 } } })], 0); } },
            { tag: "single video, editing the name", component: singleComponent,
              open: function (d) {
                  d.init([record({ video: { mp4_sizes: { "720p": 1 } } })], 0);
                  d.editingName = true;
                  child(d, "singleNameField").forceActiveFocus();
              } },
            { tag: "multi video", component: multiComponent, open: function (d) { d.init(videos(), 0); } },
            { tag: "delete confirmation", component: deleteComponent,
              open: function (d) { d.init(1, "t1", false, "?"); } }
        ];
    }

    function test_escCloses(data) {
        var dialog = createTemporaryObject(data.component, testCase);
        var dismissed = spyOn(dialog, "dismissed");
        dialog.show();
        data.open(dialog);
        dialog.requestActivate();
        tryCompare(dialog, "active", true, 3000);
        waitForRendering(dialog.contentItem, 3000);
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false, 2000);
        compare(dismissed.count, 1);
        compare(fakeNet.calls.length, 0);
    }

    // Esc with a pop-up list open closes the list and gives the keyboard back to its line;
    // the next Esc closes the dialog.
    function test_escClosesAnOpenListFirst_data() {
        return [
            { tag: "multi: format", component: multiComponent, line: "multiFormatPopLine",
              list: "multiFormatPopList", open: function (d) { d.init(videos(), 0); } },
            { tag: "multi: quality", component: multiComponent, line: "multiQualityPopLine",
              list: "multiQualityPopList", open: function (d) { d.init(videos(), 0); } },
            { tag: "single: subtitle language", component: singleComponent, line: "singleLanguagePopLine",
              list: "singleLanguagePopList",
              open: function (d) { d.init([record({ video: { mp4_sizes: { "720p": 1 } } })], 0); } }
        ];
    }

    function test_escClosesAnOpenListFirst(data) {
        var dialog = createTemporaryObject(data.component, testCase);
        dialog.show();
        data.open(dialog);
        dialog.requestActivate();
        tryCompare(dialog, "active", true, 3000);
        waitForRendering(dialog.contentItem, 3000);
        var line = child(dialog, data.line);
        var list = child(dialog, data.list);
        tryCompare(line, "enabled", true, 2000);
        line.clicked();
        verify(list.visible);
        keyClick(Qt.Key_Escape);
        verify(!list.visible);
        verify(dialog.visible);
        verify(line.activeFocus);
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false, 2000);
    }

    // Esc while the links are being analysed: the dialog goes away for good; the reply that
    // arrives later opens nothing.
    function test_escWhileAnalysing_data() {
        return [
            { tag: "one record", reply: { code: 0, data: { video: [{ id: "a" }] } } },
            { tag: "several records", reply: { code: 307, data: { video: [{ id: "a" }, { id: "b" }] } } },
            { tag: "nothing parsed", reply: { code: 307, data: { video: [] } } },
            { tag: "internal error", reply: "error" }
        ];
    }

    function test_escWhileAnalysing(data) {
        var dialog = createTemporaryObject(pasteComponent, testCase);
        var spies = ["videosParsed", "nothingParsed", "parseFailed", "loginNeeded"].map(function (name) {
            return spyOn(dialog, name);
        });
        dialog.show();
        dialog.init(true, "https://a.example.org/v/1");
        verify(dialog.analysing);
        compare(fakeNet.calls.length, 1);
        dialog.requestActivate();
        tryCompare(dialog, "active", true, 3000);
        waitForRendering(dialog.contentItem, 3000);
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "visible", false, 2000);
        verify(!dialog.analysing);
        fakeNet.calls[0].callback(data.reply);
        spies.forEach(function (spy) { compare(spy.count, 0, spy.signalName); });
        verify(!dialog.visible);
        // Opened again, it starts afresh and its own reply counts.
        dialog.show();
        fakeNet.replies = { parseVideo: { code: 0, data: { video: [{ id: "b" }] } } };
        dialog.init(true, "https://a.example.org/v/2");
        compare(spies[0].count, 1);
    }

    // ---- downloading rows ------------------------------------------------------------------

    function test_rowStates_data() {
        return [
            { tag: "downloading", status: "downloading", live: false, action: "Pause",
              line: "1 B / 10 B   ETA 00:00:05   2 B/s", bar: true },
            { tag: "live", status: "downloading", live: true, action: "Finish", line: "1 B / 10 B   2 B/s", bar: false },
            { tag: "waiting", status: "waiting", live: false, action: "", line: "Waiting", bar: true },
            { tag: "analyzing", status: "analyzing", live: false, action: "", line: "Analyzing", bar: true },
            { tag: "paused", status: "pause", live: false, action: "Resume", line: "Paused 40%", bar: true },
            { tag: "failed", status: "error", live: false, action: "Resume", line: "Error 40%", bar: true }
        ];
    }

    function test_rowStates(data) {
        var row = createTemporaryObject(rowComponent, rowWindow.contentItem, {
            taskId: "t1", title: "Clip", status: data.status, isLive: data.live, progress: 40,
            downloadedSize: 1, totalSize: 10, rate: 2, time: "00:00:05",
            formatSize: function (b) { return b + " B"; }
        });
        compare(findChild(row, "downloadingStatus").text, data.line);
        var button = findChild(row, "downloadingActionButton");
        compare(button.visible, data.action !== "");
        if (data.action !== "") {
            compare(button.text, data.action);
            var spy = spyOn(row, data.action === "Resume" ? "resumeRequested" : "pauseRequested");
            button.clicked();
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "t1");
        }
        compare(findChild(row, "downloadingProgress").visible, data.bar);
        compare(findChild(row, "downloadingLiveSign").visible, data.live);
    }
}
