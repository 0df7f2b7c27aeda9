import QtQuick 2.15
import QtTest 1.15
import Valdrin.Models 1.0
import "qrc:/form/video2mp3/ConvertRules.js" as Rules

TestCase {
    name: "ConvertRules"
    when: windowShown

    ConvertingList { id: list }

    // A local path as the list gives it: with the system's own separators.
    function nativePath(path) {
        return Qt.platform.os === "windows" ? path.replace(/\//g, "\\") : path;
    }

    function test_bitrateText_data() {
        return [
            { tag: "user 320000", user: "320000", source: "96000", expected: "HQ 320 kbit/s" },
            { tag: "user 256000", user: "256000", source: "", expected: "MQ 256 kbit/s" },
            { tag: "user 128000", user: "128000", source: "320000", expected: "LQ 128 kbit/s" },
            { tag: "user other", user: "64000", source: "320000", expected: "None" },
            { tag: "auto, source 192000", user: "", source: "192000", expected: "MQ 256 kbit/s" },
            { tag: "auto, source 320000", user: "", source: "320000", expected: "HQ 320 kbit/s" },
            { tag: "auto, source 256000 is not above 256", user: "", source: "256000", expected: "MQ 256 kbit/s" },
            { tag: "auto, source 128000 is not above 128", user: "", source: "128000", expected: "LQ 128 kbit/s" },
            { tag: "auto, source 1", user: "", source: "1", expected: "LQ 128 kbit/s" },
            // Unknown: tovmar leaves the encoder's default, and the row says so.
            { tag: "auto, source unknown", user: "", source: "", expected: "Auto" },
            { tag: "auto, source 0", user: "", source: "0", expected: "Auto" },
            { tag: "auto, source not a number", user: "", source: "N/A", expected: "Auto" }
        ];
    }
    function test_bitrateText(data) {
        compare(Rules.bitrateText(data.user, data.source), data.expected);
    }

    function test_durationText_data() {
        return [
            { tag: "unknown", seconds: 0, expected: "--" },
            { tag: "not a number", seconds: undefined, expected: "--" },
            { tag: "seconds", seconds: 8, expected: "00:00:08" },
            { tag: "minutes", seconds: 754, expected: "00:12:34" },
            { tag: "hours", seconds: 36061, expected: "10:01:01" }
        ];
    }
    function test_durationText(data) {
        compare(Rules.durationText(data.seconds), data.expected);
    }

    function test_finishedBitrateText_data() {
        return [
            { tag: "chosen 320000", audio: "320000", source: "128000", expected: "HQ 320 kbit/s" },
            { tag: "chosen 128000", audio: "128000", source: "", expected: "LQ 128 kbit/s" },
            { tag: "automatic from the source", audio: "", source: "192000", expected: "MQ 256 kbit/s" },
            { tag: "0 shows nothing", audio: "", source: "0", expected: "" },
            { tag: "unknown shows nothing", audio: "", source: "", expected: "" }
        ];
    }
    function test_finishedBitrateText(data) {
        compare(Rules.finishedBitrateText(data.audio, data.source), data.expected);
    }

    function test_sampleRateText_data() {
        return [
            { tag: "48000", user: "48000", source: "", expected: "48 kHz" },
            { tag: "44100", user: "44100", source: "8000", expected: "44.1 kHz" },
            { tag: "32000", user: "32000", source: "", expected: "32 kHz" },
            { tag: "22050", user: "22050", source: "", expected: "22.05 kHz" },
            { tag: "16000", user: "16000", source: "", expected: "16 kHz" },
            { tag: "8000", user: "8000", source: "", expected: "8 kHz" },
            { tag: "source 44100 when automatic", user: "", source: "44100", expected: "44.1 kHz" },
            { tag: "both empty", user: "", source: "", expected: "Auto" },
            { tag: "other", user: "11025", source: "", expected: "None" },
            { tag: "other source", user: "", source: "96000", expected: "None" }
        ];
    }
    function test_sampleRateText(data) {
        compare(Rules.sampleRateText(data.user, data.source), data.expected);
    }

    function test_finishedSampleRateText() {
        compare(Rules.finishedSampleRateText("48000", "44100"), "48 kHz");
        compare(Rules.finishedSampleRateText("", "44100"), "44.1 kHz");
        compare(Rules.finishedSampleRateText("", ""), "Auto");
    }

    function test_totalsText_data() {
        return [
            { tag: "none", count: 0, size: "--", expected: "0 items, --" },
            { tag: "one", count: 1, size: "1.00 MB", expected: "1 item, 1.00 MB" },
            { tag: "three of 1 MB", count: 3, size: "3.00 MB", expected: "3 items, 3.00 MB" }
        ];
    }
    function test_totalsText(data) {
        compare(Rules.totalsText(data.count, data.size), data.expected);
    }

    function test_drops_data() {
        return [
            { tag: "three videos and a text file", urls: ["file:///v/a.mp4", "file:///v/b.mkv", "file:///v/c.avi", "file:///v/notes.txt"], expected: [] },
            { tag: "upper-case extensions", urls: ["file:///v/A.MP4", "file:///v/B.MkV"], expected: ["/v/A.MP4", "/v/B.MkV"] },
            { tag: "dash in the extension", urls: ["file:///v/show.dvr-ms"], expected: ["/v/show.dvr-ms"] },
            { tag: "no extension", urls: ["file:///v/mp4"], expected: [] },
            { tag: "encoded characters decoded once", urls: ["file:///v/a%20b%20%2523%20%25%20%C3%A9t%C3%A9.webm"], expected: ["/v/a b %23 % été.webm"] },
            { tag: "a folder name that looks like a video", urls: ["file:///v/x.mp4/readme"], expected: [] },
            { tag: "nothing dropped", urls: [], expected: [] }
        ];
    }
    function test_drops(data) {
        compare(list.acceptedDrop(data.urls), data.expected.map(nativePath));
    }

    function test_everyExtension() {
        var extensions = list.videoExtensions();
        compare(extensions.length, 29);
        compare(list.chooserFilter(), "(*.mp4 *.m4v *.mkv *.avi *.wmv *.f4v *.f4p *.mov *.vob *.qt *.mpg *.mpeg *.m1v *.mpv *.3gp *.3g2 *.rmvb *.mts *.m2ts *.xvid *.flv *.rm *.divx *.asf *.webm *.wtv *.dvr-ms *.ogv *.swf)");
        for (var i = 0; i < extensions.length; ++i) {
            verify(list.isVideoFile("/v/clip." + extensions[i].toUpperCase()), extensions[i]);
        }
    }

    // Paths with spaces, "#", "%" and non-ASCII characters are encoded exactly once.
    function test_addresses_data() {
        return [
            { tag: "empty", path: "", image: "" },
            { tag: "plain", path: "/home/u/a.jpg", image: "file:///home/u/a.jpg" },
            { tag: "space, hash, percent", path: "/home/u/my #1 100%.jpg", image: "file:///home/u/my%20%231%20100%25.jpg" },
            { tag: "already looks encoded", path: "/t/a%20b.jpg", image: "file:///t/a%2520b.jpg" },
            { tag: "non-ASCII", path: "/home/u/Téléchargements/中文.jpg", image: "file:///home/u/T%C3%A9l%C3%A9chargements/%E4%B8%AD%E6%96%87.jpg" },
            { tag: "network path", path: "\\\\server\\share\\a b.jpg", image: "file://server/share/a%20b.jpg" }
        ];
    }
    function test_addresses(data) {
        compare(list.imageUrl(data.path), data.image);
        if (data.path !== "") {
            // The address that opens the file leads back to the very same path.
            var back = data.path.indexOf("\\") === 0 ? "//server/share/a b.jpg" : data.path;
            compare(list.localPath(list.fileUrl(data.path)), nativePath(back));
            compare(list.localPath(data.image), nativePath(back));
        }
    }
}
