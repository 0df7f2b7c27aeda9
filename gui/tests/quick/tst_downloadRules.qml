// The rules of the download dialogs as tables: pasted links, parse replies, login pages, the
// option lists, subtitle names, the save-to folder and the multi-video entries.
import QtQuick 2.15
import QtTest 1.15
import "../../qml/manage"
import "qrc:/form/downloader/DownloadRules.js" as Rules

TestCase {
    id: testCase
    name: "DownloadRules"

    UrlUtils { id: urlUtils }

    function links(n) {
        var out = [];
        for (var i = 0; i < n; ++i) {
            out.push("https://media.example.org/v/" + i);
        }
        return out.join("\n");
    }

    function fakeSize(bytes) { return "S" + bytes; }

    function test_paste_data() {
        return [
            { tag: "empty", text: "", expected: { error: "invalid" } },
            { tag: "only blank lines", text: "\n  \n\r\n", expected: { error: "invalid" } },
            { tag: "not a link", text: "hello there", expected: { error: "invalid" } },
            { tag: "one link, spaces around", text: "  https://a.example.org/v/1 \t",
              expected: { parse: ["https://a.example.org/v/1"] } },
            { tag: "fifty links", text: links(50), count: 50 },
            { tag: "fifty-one links", text: links(51), expected: { error: "limit" } },
            { tag: "fifty links and blank lines", text: "\n" + links(50) + "\n\n\n", count: 50 },
            { tag: "blank lines between", text: "https://a.example.org/1\n\n\r\nhttps://b.example.org/2\n",
              expected: { parse: ["https://a.example.org/1", "https://b.example.org/2"] } },
            { tag: "Windows line ends", text: "https://a.example.org/1\r\nhttps://b.example.org/2",
              expected: { parse: ["https://a.example.org/1", "https://b.example.org/2"] } },
            { tag: "Facebook alone", text: "https://www.facebook.com/watch/?v=1",
              expected: { login: 0, url: "https://www.facebook.com/watch/?v=1" } },
            { tag: "Facebook short link", text: " https://fb.watch/abc/ ",
              expected: { login: 0, url: "https://fb.watch/abc/" } },
            { tag: "Instagram alone", text: "https://www.instagram.com/reel/xyz/",
              expected: { login: 1, url: "https://www.instagram.com/reel/xyz/" } },
            { tag: "Facebook with another link",
              text: "https://www.facebook.com/watch/?v=1\nhttps://a.example.org/1",
              expected: { error: "invalid" } },
            { tag: "several, one not a link", text: "https://a.example.org/1\nnot a link",
              expected: { error: "invalid" } },
            { tag: "playlist then untrimmed lines",
              text: "https://a.example.org/playlist?list=1\n  https://b.example.org/2  \n\thttps://c.example.org/3",
              expected: { parse: ["https://a.example.org/playlist?list=1",
                                  "https://b.example.org/2", "https://c.example.org/3"] } }
        ];
    }

    function test_paste(data) {
        var result = Rules.checkPaste(data.text, urlUtils);
        if (data.count !== undefined) {
            compare(result.parse.length, data.count);
            compare(result.parse[0], "https://media.example.org/v/0");
            return;
        }
        compare(JSON.stringify(result), JSON.stringify(data.expected));
    }

    function test_parseOutcome_data() {
        var one = [{ id: "a" }];
        var two = [{ id: "a" }, { id: "b" }];
        return [
            { tag: "one record", reply: { code: 0, data: { video: one } }, show: "single", n: 1 },
            { tag: "two records", reply: { code: 0, data: { video: two } }, show: "multi", n: 2 },
            { tag: "part failed, one left", reply: { code: 307, data: { video: one } },
              show: "single", n: 1 },
            { tag: "part failed, two left", reply: { code: 307, data: { video: two } },
              show: "multi", n: 2 },
            { tag: "nothing parsed", reply: { code: 307, data: { video: [] } }, show: "none" },
            { tag: "null records", reply: { code: 307, data: { video: null } }, show: "none" },
            { tag: "login wanted", reply: { code: 308, data: {} }, show: "login" },
            { tag: "other code", reply: { code: 10, data: {} }, show: "failure" },
            { tag: "empty reply", reply: "error", show: "failure" },
            { tag: "failed links named", show: "none",
              reply: { code: 307, data: { video: [], failed: [
                  { url: "http://h/404", reason: "notFound" },
                  { url: "http://h/page", reason: "noVideo" },
                  { url: "http://h/x", reason: "somethingNew" }] } },
              failed: "http://h/404 Not found|http://h/page No video on this page|"
                      + "http://h/x This link could not be read" },
            { tag: "failed link beside a record", show: "single", n: 1,
              reply: { code: 307, data: { video: one, failed: [
                  { url: "http://h/login", reason: "loginRequired" }] } },
              failed: "http://h/login The site needs a login" },
            { tag: "listing being filled", show: "multi", n: 2, fill: "f3",
              reply: { code: 0, data: { video: two, fill: "f3" } } },
            { tag: "a fill that is no text", show: "multi", n: 2,
              reply: { code: 0, data: { video: two, fill: 3 } } },
            // A single record is complete before the reply: nothing to follow.
            { tag: "one record with a fill", show: "single", n: 1,
              reply: { code: 0, data: { video: one, fill: "f4" } } }
        ];
    }

    function test_parseOutcome(data) {
        var result = Rules.parseOutcome(data.reply);
        compare(result.show, data.show);
        if (data.n !== undefined) {
            compare(result.videos.length, data.n);
            compare(result.code, data.reply.code);
            compare(result.fill, data.fill === undefined ? "" : data.fill);
        }
        compare(result.failed.map(function (f) { return f.url + " " + f.reason; }).join("|"),
                data.failed === undefined ? "" : data.failed);
    }

    function test_loginDone_data() {
        return [
            { tag: "Facebook home", site: 0, address: "https://www.facebook.com/", done: true },
            { tag: "Facebook welcome", site: 0, address: "https://www.facebook.com/?sk=welcome",
              done: true },
            { tag: "Facebook login page", site: 0, address: "https://www.facebook.com/login/",
              done: false },
            { tag: "Facebook checkpoint", site: 0,
              address: "https://www.facebook.com/checkpoint/?next", done: false },
            { tag: "welcome on another host", site: 0,
              address: "https://evil.example.org/www.facebook.com/?sk=welcome", done: false },
            { tag: "Instagram home", site: 1, address: "https://www.instagram.com/", done: true },
            { tag: "Instagram one tap", site: 1,
              address: "https://www.instagram.com/accounts/onetap/?next=%2F", done: true },
            { tag: "Instagram login page", site: 1,
              address: "https://www.instagram.com/accounts/login/", done: false },
            { tag: "Facebook home in the Instagram view", site: 1,
              address: "https://www.facebook.com/", done: false },
            { tag: "no such site", site: 5, address: "https://www.facebook.com/", done: false }
        ];
    }

    function test_loginDone(data) {
        compare(Rules.loginDone(data.site, data.address), data.done);
    }

    // Other addresses put in (a test's pages on loopback): the login window goes there and
    // finishes by them; what an entry leaves out, and what is no web address, stays the site's.
    function test_otherLoginAddresses_data() {
        var base = "http://www.facebook.localhost:4000/";
        return [
            { tag: "home of the new table", site: 0, address: base, done: true },
            { tag: "welcome after the new host", site: 0, address: base + "?sk=welcome", done: true },
            { tag: "login page of the new table", site: 0, address: base + "login.html", done: false },
            { tag: "a home page with a path", site: 0, address: base + "home.html", done: true },
            { tag: "the real home is no longer the home", site: 0,
              address: "https://www.facebook.com/", done: false },
            { tag: "a site the table leaves out keeps its addresses", site: 1,
              address: "https://www.instagram.com/", done: true }
        ];
    }

    function test_otherLoginAddresses(data) {
        var base = "http://www.facebook.localhost:4000/";
        Rules.useSites([{ home: base + "home.html", login: base + "login.html",
                          host: "www.facebook.localhost:4000/" }]);
        try {
            compare(Rules.site(0).home, base + "home.html");
            compare(Rules.site(0).login, base + "login.html");
            compare(Rules.site(1).login, "https://www.instagram.com/accounts/login/");
            compare(Rules.loginDone(data.site, data.address), data.done);
        } finally {
            Rules.useSites(null);
        }
        compare(Rules.site(0).home, "https://www.facebook.com/");
        compare(Rules.loginDone(0, "https://www.facebook.com/"), true);
    }

    // A login-site link is downloaded with the cookies of its site, whatever host it names.
    function test_cookieAddress_data() {
        return [
            { tag: "www host", url: "https://www.facebook.com/watch/?v=1", home: "https://www.facebook.com/" },
            { tag: "mobile host", url: "https://m.facebook.com/watch/?v=1", home: "https://www.facebook.com/" },
            { tag: "bare host", url: "https://facebook.com/reel/2", home: "https://www.facebook.com/" },
            { tag: "short link", url: "https://fb.watch/abc/", home: "https://www.facebook.com/" },
            { tag: "instagram", url: "https://instagram.com/p/x/", home: "https://www.instagram.com/" },
            { tag: "other site", url: "https://www.example.com/videos/1", home: "" }
        ];
    }

    function test_cookieAddress(data) {
        compare(Rules.cookieAddress(data.url, urlUtils), data.home);
    }

    function test_otherLoginAddressesMustBeWebAddresses() {
        Rules.useSites([{ home: "javascript:alert(1)", login: "file:///etc/passwd" }, null]);
        try {
            compare(Rules.site(0).home, "https://www.facebook.com/");
            compare(Rules.site(0).login, "https://www.facebook.com/login/");
            compare(Rules.site(1).home, "https://www.instagram.com/");
        } finally {
            Rules.useSites(null);
        }
    }

    function test_videoOptions_data() {
        return [
            { tag: "only 1024p", formats: { video: { mp4_sizes: { "1024p": 5000 } } },
              expected: "mp4 1080p S5000" },
            { tag: "labels", formats: { video: { mp4_sizes: { "600p": 1, "900p": 2, "480p": 3 } } },
              expected: "mp4 720p S2|mp4 540p S1|mp4 480p S3" },
            { tag: "a label already offered", formats: { video: { mp4_sizes: { "1080p": 9, "1024p": 8 } } },
              expected: "mp4 1080p S9" },
            { tag: "containers in order",
              formats: { video: { webm_sizes: { "360p": 1 }, mkv_sizes: { "720p": 2 },
                                  mp4_sizes: { "240p": 3, "4320p": 4 } } },
              expected: "mp4 4320p S4|mp4 240p S3|mkv 720p S2|webm 360p S1" },
            { tag: "m4a last", formats: { video: { m4a_sizes: { "320k": 7, "128k": 6 },
                                                   mp4_sizes: { "360p": 1 } } },
              expected: "mp4 360p S1|m4a 128k S6|m4a 320k S7" },
            { tag: "no formats", formats: undefined, expected: "" },
            { tag: "odd values", formats: { video: { mp4_sizes: { "720p": "x", "360p": null } } },
              expected: "mp4 720p S0|mp4 360p S0" }
        ];
    }

    function test_videoOptions(data) {
        var list = Rules.videoOptions(data.formats, fakeSize);
        var shown = list.map(function (e) {
            verify(e.realSize >= 0);
            return e.videoFormatName + " " + e.formatName + " " + e.size;
        });
        compare(shown.join("|"), data.expected);
    }

    function test_audioOptions_data() {
        return [
            { tag: "m4a only", audio: { m4a_sizes: { "128k": 1, "320k": 3, "256k": 2 } },
              mp3: "High Quality 320Kbps 320k|Medium Quality 256Kbps 256k|Low Quality 128Kbps 128k",
              wav: "Lossless Quality 320Kbps 320k" },
            { tag: "mp3 and m4a", audio: { mp3_sizes: { "128k": 1 }, m4a_sizes: { "128k": 9, "256k": 2 } },
              mp3: "Low Quality 128Kbps 128k|Medium Quality 256Kbps 256k", wav: "" },
            { tag: "no 320k for WAV", audio: { m4a_sizes: { "256k": 2 } },
              mp3: "Medium Quality 256Kbps 256k", wav: "" },
            { tag: "estimated from a video's sound",
              audio: { mp3_sizes: { "128k": 1, "256k": 2, "320k": 3 }, wav_sizes: { "320k": 14 } },
              mp3: "High Quality 320Kbps 320k|Medium Quality 256Kbps 256k|Low Quality 128Kbps 128k",
              wav: "Lossless Quality 320Kbps 320k", wavSize: 14 },
            { tag: "no audio", audio: undefined, mp3: "", wav: "" }
        ];
    }

    function test_audioOptions(data) {
        var formats = { audio: data.audio };
        var describe = function (e) { return e.formatName + " " + e.quality + " " + e.formatNameReal; };
        compare(Rules.mp3Options(formats, fakeSize).map(describe).join("|"), data.mp3);
        compare(Rules.wavOptions(formats, fakeSize).map(describe).join("|"), data.wav);
        if (data.wavSize !== undefined) {
            compare(Rules.wavOptions(formats, fakeSize)[0].realSize, data.wavSize);
        }
        var mp3 = Rules.mp3Options(formats, fakeSize);
        if (data.tag === "mp3 and m4a") {
            compare(mp3[0].realSize, 1);  // the MP3 size wins
        }
    }

    function test_singleChoice_data() {
        var video = [{ videoFormatName: "webm", formatName: "1080p", realSize: 10 },
                     { videoFormatName: "mp4", formatName: "720p", realSize: 5 }];
        var mp3 = [{ formatNameReal: "320k", realSize: 3 }, { formatNameReal: "128k", realSize: 1 }];
        var wav = [{ formatNameReal: "320k", realSize: 30 }];
        var options = [video, mp3, wav];
        return [
            { tag: "video, second", options: options, tab: 0, index: 1, expected: "mp4 720p 5" },
            { tag: "mp3, none chosen", options: options, tab: 1, index: -1, expected: "mp3 320k 3" },
            { tag: "mp3, low", options: options, tab: 1, index: 1, expected: "mp3 128k 1" },
            { tag: "wav", options: options, tab: 2, index: 0, expected: "wav 320k 30" },
            { tag: "empty list", options: [[], [], []], tab: 0, index: 0, expected: "mp4  0" },
            { tag: "no container", options: [[{ formatName: "720p", realSize: 1 }], [], []], tab: 0,
              index: 0, expected: "mp4 720p 1" }
        ];
    }

    function test_singleChoice(data) {
        var c = Rules.singleChoice(data.tab, data.options, data.index);
        compare(c.format + " " + c.quality + " " + c.size, data.expected);
    }

    function test_firstTab() {
        compare(Rules.firstTab(2, 1, 1), 0);
        compare(Rules.firstTab(0, 1, 1), 1);
        compare(Rules.firstTab(0, 0, 1), 2);
        compare(Rules.firstTab(0, 0, 0), 0);
    }

    function test_subtitleNames_data() {
        return [
            { tag: "table", lang: "de", name: "Deutsch" },
            { tag: "script in the table", lang: "zh-Hant", name: "繁體中文" },
            { tag: "region", lang: "pt-BR", name: "Português" },
            { tag: "English region", lang: "en-US", name: "English" },
            { tag: "outside the table", lang: "ru", name: "Русский" },
            { tag: "unknown code", lang: "xx", name: "English" },
            { tag: "not a language", lang: "live_chat", name: "English" },
            { tag: "empty", lang: "", name: "English" }
        ];
    }

    function test_subtitleNames(data) {
        var table = { en: "English", de: "Deutsch", pt: "Português", "zh-Hant": "繁體中文",
                      "zh-Hans": "简体中文" };
        var list = Rules.subtitleLanguages([{ lang: data.lang, url: "u", codec: "vtt" }], table);
        compare(list.length, 1);
        compare(list[0].name, data.name);
        compare(list[0].lang, data.lang);
        compare(list[0].url, "u");
    }

    function test_subtitleOddInput() {
        compare(Rules.subtitleLanguages(null, {}).length, 0);
        compare(Rules.subtitleLanguages([null, { lang: "de" }], { de: "Deutsch" }).length, 1);
    }

    function test_saveFolder_data() {
        var words = { download: "Téléchargement", downloadPath: "/home/u/Downloads",
                      desktop: "Bureau", desktopPath: "/home/u/Desktop/" };
        return [
            { tag: "download word", text: "Téléchargement", words: words, folder: "/home/u/Downloads/" },
            { tag: "desktop word", text: "Bureau", words: words, folder: "/home/u/Desktop/" },
            { tag: "a folder", text: "/data/My Videos", words: words, folder: "/data/My Videos/" },
            { tag: "a folder with a slash", text: "/data/", words: words, folder: "/data/" }
        ];
    }

    function test_saveFolder(data) {
        compare(Rules.saveFolder(data.text, data.words), data.folder);
    }

    function test_multiSize_data() {
        return [
            { tag: "720p first", sizes: { "360p": 1, "720p": 2, "480p": 3 }, size: 2 },
            { tag: "480p", sizes: { "360p": 1, "480p": 3, "1080p": 9 }, size: 3 },
            { tag: "600p", sizes: { "600p": 6, "900p": 9 }, size: 6 },
            { tag: "900p only", sizes: { "900p": 9 }, size: 9 },
            { tag: "none of them", sizes: { "1080p": 9 }, size: -1 },
            { tag: "no sizes", sizes: undefined, size: -1 }
        ];
    }

    function test_multiSize(data) {
        compare(Rules.multiSize({ formats: { video: { mp4_sizes: data.sizes } } }), data.size);
    }

    function test_qualityTable() {
        var f = Rules.multiFormats;
        compare(f.map(function (x) { return x.format; }).join(), "mp4,mp3,wav");
        compare(f.map(function (x) { return x.listHeight; }).join(), "200,119,55");
        compare(f[0].qualities.map(function (q) { return q.value; }).join(),
                ",2160P,1440P,1080P,720P,480P,360P,240P");
        compare(f[1].qualities.map(function (q) { return q.value; }).join(), "320K,256K,128K");
        compare(f[2].qualities.map(function (q) { return q.value; }).join(), "320K");
    }

    function test_multiEntries() {
        var items = [
            { id: "a", title: "One", url: "http://127.0.0.1/1", realSize: 10, image: "i1", time: "1:00", selected: true },
            { id: "b", title: "Two", url: "http://127.0.0.1/2", realSize: -1, image: "i2", time: "2:00", selected: false },
            { id: "c", title: "Three", url: "http://127.0.0.1/3", realSize: -1, image: "i3", time: "3:00", selected: true }
        ];
        var wav = Rules.multiEntries(items, 2, 0, "/m/", true);
        compare(wav.length, 2);
        for (var i = 0; i < wav.length; ++i) {
            compare(wav[i].format, "wav");
            compare(wav[i].quality, "320K");
            compare(wav[i].downloadThumbnail, false);
            compare(wav[i].downloadSubtitle, true);
            compare(wav[i].subtitleLang, "");
            compare(wav[i].path, "/m/");
        }
        compare(wav[1].id, "c");
        compare(wav[1].totalSize, 0);
        compare(Object.keys(wav[0]).join(),
                "id,name,url,format,quality,path,downloadThumbnail,downloadSubtitle,subtitleLang,subtitleUrl,totalSize,thumbnail,videoTime");
        var video = Rules.multiEntries(items, 0, 0, "/m/", false);
        compare(video[0].format, "mp4");
        compare(video[0].quality, "");
        compare(Rules.multiEntries(items, 1, 2, "/m/", false)[0].quality, "128K");
        items.forEach(function (it) { it.selected = false; });
        compare(Rules.multiEntries(items, 0, 0, "/m/", false).length, 0);
    }

    function test_selection() {
        compare(Rules.selectionState(0, 3), 0);
        compare(Rules.selectionState(2, 3), 1);
        compare(Rules.selectionState(3, 3), 2);
        compare(Rules.selectionState(0, 0), 0);
        compare(Rules.totalText(0), "0.00MB");
        compare(Rules.totalText(1572864), "1.50MB");
    }
}
