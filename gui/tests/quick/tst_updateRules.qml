import QtQuick 2.15
import QtTest 1.15
import "qrc:/dialog/UpdateRules.js" as UpdateRules

// The version comparison and the decisions of the update check.
TestCase {
    name: "UpdateRules"

    function test_comparable_data() {
        return [
            { tag: "program version", version: "1.8.2", expected: "18.2" },
            { tag: "yt-dlp version", version: "2023.10.07", expected: "202310.07" },
            { tag: "no dot", version: "7", expected: "7" },
            { tag: "nothing", version: undefined, expected: "" }
        ];
    }

    function test_comparable(data) {
        compare(UpdateRules.comparable(data.version), data.expected);
    }

    function test_isNewer_data() {
        return [
            { tag: "1.8.2 < 1.9.0", current: "1.8.2", candidate: "1.9.0", expected: true },
            { tag: "1.9.0 > 1.8.2", current: "1.9.0", candidate: "1.8.2", expected: false },
            { tag: "equal program versions", current: "1.8.2", candidate: "1.8.2", expected: false },
            { tag: "2023.10.07 < 2023.11.16", current: "2023.10.07", candidate: "2023.11.16",
              expected: true },
            { tag: "equal yt-dlp versions", current: "2023.11.16", candidate: "2023.11.16",
              expected: false },
            { tag: "patch level", current: "1.8.2", candidate: "1.8.3", expected: true },
            // Character by character, as the rule says: "110.0" sorts before "19.0".
            { tag: "texts, not numbers", current: "1.9.0", candidate: "1.10.0", expected: false }
        ];
    }

    function test_isNewer(data) {
        compare(UpdateRules.isNewer(data.current, data.candidate), data.expected);
    }

    // "Check for Update" on the About page.
    function test_aboutState_data() {
        return [
            { tag: "newer", ignored: "1.0.0", data: { version: "1.9.0" }, expected: "new" },
            { tag: "newest is the ignored version", ignored: "1.9.0", data: { version: "1.9.0" },
              expected: "latest" },
            { tag: "equal to ours", ignored: "1.0.0", data: { version: "1.8.2" },
              expected: "latest" },
            { tag: "older than ours", ignored: "1.0.0", data: { version: "1.7.9" },
              expected: "latest" },
            { tag: "no version in the answer", ignored: "1.0.0", data: {}, expected: "latest" }
        ];
    }

    function test_aboutState(data) {
        compare(UpdateRules.aboutState("1.8.2", data.ignored, data.data), data.expected);
    }

    function test_installedYtdlp_data() {
        return [
            { tag: "the server's probe", data: { "ytdlp-local-version": "2023.03.04" },
              expected: "2023.03.04" },
            { tag: "nothing probed", data: { "ytdlp-local-version": "" }, expected: "2023.10.07" },
            { tag: "an older server", data: {}, expected: "2023.10.07" }
        ];
    }

    function test_installedYtdlp(data) {
        compare(UpdateRules.installedYtdlp(data.data, "2023.10.07"), data.expected);
    }

    // The automatic check at start.
    function test_automaticAction_data() {
        var tool = { "ytdlp-force": true, "ytdlp-version": "2023.11.16" };
        function withTool(extra) {
            var out = {};
            for (var k in tool) out[k] = tool[k];
            for (var e in extra) out[e] = extra[e];
            return out;
        }
        return [
            { tag: "newer program", ignored: "1.0.0",
              data: withTool({ version: "1.9.0" }), ytdlp: "2023.10.07", writable: true,
              expected: "newVersion" },
            { tag: "newer program, forced", ignored: "1.0.0",
              data: withTool({ version: "1.9.0", force: true }), ytdlp: "2023.10.07",
              writable: true, expected: "newVersion" },
            { tag: "ignored program, newer yt-dlp forced", ignored: "1.9.0",
              data: withTool({ version: "1.9.0" }), ytdlp: "2023.10.07", writable: true,
              expected: "component" },
            { tag: "same program, newer yt-dlp forced", ignored: "1.0.0",
              data: withTool({ version: "1.8.2" }), ytdlp: "2023.10.07", writable: true,
              expected: "component" },
            { tag: "ytdlp-force false", ignored: "1.0.0",
              data: withTool({ version: "1.8.2", "ytdlp-force": false }), ytdlp: "2023.10.07",
              writable: true, expected: "" },
            { tag: "ytdlp-force missing", ignored: "1.0.0",
              data: { version: "1.8.2", "ytdlp-version": "2023.11.16" }, ytdlp: "2023.10.07",
              writable: true, expected: "" },
            { tag: "ytdlp-force as a text", ignored: "1.0.0",
              data: withTool({ "ytdlp-force": "true" }), ytdlp: "2023.10.07", writable: true,
              expected: "" },
            { tag: "equal yt-dlp versions", ignored: "1.0.0",
              data: withTool({ "ytdlp-version": "2023.10.07" }), ytdlp: "2023.10.07",
              writable: true, expected: "" },
            { tag: "older yt-dlp offered", ignored: "1.0.0",
              data: withTool({ "ytdlp-version": "2023.01.02" }), ytdlp: "2023.10.07",
              writable: true, expected: "" },
            { tag: "no yt-dlp version offered", ignored: "1.0.0",
              data: withTool({ "ytdlp-version": "" }), ytdlp: "2023.10.07", writable: true,
              expected: "" },
            { tag: "installed yt-dlp not known", ignored: "1.0.0", data: withTool({}), ytdlp: "",
              writable: true, expected: "" },
            // An installed package: the tool folder belongs to root.
            { tag: "tool folder not writable", ignored: "1.0.0", data: withTool({}),
              ytdlp: "2023.10.07", writable: false, expected: "" },
            { tag: "nothing new", ignored: "1.0.0", data: { version: "1.8.2" },
              ytdlp: "2023.10.07", writable: true, expected: "" },
            { tag: "no data", ignored: "1.0.0", data: undefined, ytdlp: "2023.10.07",
              writable: true, expected: "" }
        ];
    }

    function test_automaticAction(data) {
        compare(UpdateRules.automaticAction("1.8.2", data.ignored, data.data, data.ytdlp,
                                            data.writable), data.expected);
    }
}
