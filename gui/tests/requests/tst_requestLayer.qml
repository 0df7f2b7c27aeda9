import QtQuick 2.15
import QtTest 1.15
import "qrc:/manage"
import "qrc:/utils/QmlAjaxRequest.js" as Ajax

TestCase {
    id: testCase
    name: "RequestLayer"

    // What the request layer needs of the main window.
    QtObject {
        id: fakeWindow
        property string urlPort: ""
        signal serverError()
        onServerError: testCase.events = testCase.events.concat(["serverError"])
    }

    NetManage {
        id: netManage
        rootWindow: fakeWindow
    }

    SignalSpy {
        id: serverErrorSpy
        target: fakeWindow
        signalName: "serverError"
    }

    property var events: []
    property var replies: []

    function starter(tag) {
        return function () { testCase.events = testCase.events.concat(["start " + tag]); };
    }

    function collector(tag) {
        return function (response) {
            testCase.events = testCase.events.concat(["callback " + tag]);
            testCase.replies = testCase.replies.concat([response]);
        };
    }

    function initTestCase() {
        verify(testServer.start() !== "", "the server announced its port");
    }

    function init() {
        fakeWindow.urlPort = "";
        serverErrorSpy.clear();
        events = [];
        replies = [];
        recorder.replyText = '{"code":0,"msg":"success","data":{}}';
    }

    function test_a_noRequestBeforePort() {
        var before = recorder.requestCount;
        netManage.getDownloadList(starter("early"), collector("early"));
        compare(events, [], "start is synchronous, so nothing was sent");

        fakeWindow.urlPort = recorder.port;
        netManage.programConfig(starter("late"), collector("late"));
        tryVerify(function () { return replies.length === 1; }, 10000);
        compare(events, ["start late", "callback late"]);
        compare(recorder.requestCount, before + 1);
        compare(JSON.parse(recorder.lastBody).cmd, "getSetting");
    }

    function test_bodies_data() {
        var t = testServer.token;
        return [
            { tag: "programConfig", call: function (s, c) { netManage.programConfig(s, c); },
              body: { uuid: t, cmd: "getSetting" } },
            { tag: "saveProgramConfig",
              call: function (s, c) {
                  netManage.saveProgramConfig("de", "/home/me/My Videos ü", 3, true, false, s, c);
              },
              body: { uuid: t, cmd: "saveSetting", config: {
                      language: "de", downloadPath: "/home/me/My Videos ü",
                      maximumDownloadTask: 3, autoResumeTask: true,
                      shutdownAfterDownload: false } } },
            { tag: "parseVideo",
              call: function (s, c) {
                  netManage.parseVideo(["https://a.example/1", "https://b.example/2"],
                                       "/c/.example.com", s, c);
              },
              // "reasons": the reply names each link that failed, and why; "flat": a playlist
              // may come as listed, its entries filled in afterwards.
              body: { uuid: t, cmd: "parseVideo", cookiePath: "/c/.example.com",
                      url: ["https://a.example/1", "https://b.example/2"], reasons: true,
                      flat: true } },
            { tag: "getParseFill",
              call: function (s, c) { netManage.getParseFill("f7", s, c); },
              body: { uuid: t, cmd: "getParseFill", fill: "f7" } },
            { tag: "cancelParseFill",
              call: function (s, c) { netManage.cancelParseFill("f7", s, c); },
              body: { uuid: t, cmd: "cancelParseFill", fill: "f7" } },
            { tag: "renameVideo",
              call: function (s, c) { netManage.renameVideo("17", "new name", s, c); },
              body: { uuid: t, cmd: "renameDownload", id: "17", name: "new name" } },
            { tag: "downloadVideo",
              call: function (s, c) {
                  netManage.downloadVideo("/c", "17", "clip", "https://a.example/1", "mp4",
                                          "720p", "/d", true, false, "en",
                                          "https://a.example/s.vtt", 1234,
                                          "https://a.example/t.jpg", "00:10", s, c);
              },
              body: { uuid: t, cmd: "download", cookiePath: "/c", video: [{
                      id: "17", name: "clip", url: "https://a.example/1", format: "mp4",
                      quality: "720p", path: "/d", downloadThumbnail: true,
                      downloadSubtitle: false, subtitleLang: "en",
                      subtitleUrl: "https://a.example/s.vtt", totalSize: 1234,
                      thumbnail: "https://a.example/t.jpg", videoTime: "00:10" }] } },
            { tag: "downloadVideos",
              call: function (s, c) { netManage.downloadVideos("/c", [{ id: "1" }], s, c); },
              body: { uuid: t, cmd: "download", cookiePath: "/c", video: [{ id: "1" }] } },
            { tag: "getDownloadList", call: function (s, c) { netManage.getDownloadList(s, c); },
              body: { uuid: t, cmd: "list" } },
            { tag: "pauseDownload all",
              call: function (s, c) { netManage.pauseDownload([], true, s, c); },
              body: { uuid: t, cmd: "pauseDownload", id: [], isAll: true } },
            { tag: "resumeDownload one",
              call: function (s, c) { netManage.resumeDownload("17", false, s, c); },
              body: { uuid: t, cmd: "resumeDownload", id: "17", isAll: false } },
            { tag: "deleteDownload",
              call: function (s, c) { netManage.deleteDownload(["17"], false, true, s, c); },
              body: { uuid: t, cmd: "deleteDownload", id: ["17"], isAll: false,
                      isFinished: true } },
            { tag: "getHistoryList", call: function (s, c) { netManage.getHistoryList(s, c); },
              body: { uuid: t, cmd: "getDownloadFinish" } },
            { tag: "getConvertList", call: function (s, c) { netManage.getConvertList(s, c); },
              body: { uuid: t, cmd: "getConvert" } },
            { tag: "addConvert",
              call: function (s, c) { netManage.addConvert(["/v/a b.mp4"], "/out", s, c); },
              body: { uuid: t, cmd: "addConvert", file: ["/v/a b.mp4"], audioBitrate: "",
                      audioSampleRate: "", convertPath: "/out" } },
            { tag: "renameConvert",
              call: function (s, c) { netManage.renameConvert(3, "x", s, c); },
              body: { uuid: t, cmd: "renameConvert", id: 3, name: "x" } },
            { tag: "convertVideo", call: function (s, c) { netManage.convertVideo(3, s, c); },
              body: { uuid: t, cmd: "convert", id: 3 } },
            { tag: "resumeConvert",
              call: function (s, c) { netManage.resumeConvert([3], false, s, c); },
              body: { uuid: t, cmd: "resumeConvert", id: [3], isAll: false } },
            { tag: "pauseConvert",
              call: function (s, c) { netManage.pauseConvert([], true, s, c); },
              body: { uuid: t, cmd: "pauseConvert", id: [], isAll: true } },
            { tag: "deleteConvert",
              call: function (s, c) { netManage.deleteConvert([3], false, false, s, c); },
              body: { uuid: t, cmd: "deleteConvert", id: [3], isAll: false,
                      isFinished: false } },
            { tag: "getConvertFinishList",
              call: function (s, c) { netManage.getConvertFinishList(s, c); },
              body: { uuid: t, cmd: "getConvertFinish" } },
            { tag: "saveConvertSetting",
              call: function (s, c) {
                  netManage.saveConvertSetting(3, 100, "192k", "44100", "/out", s, c);
              },
              body: { uuid: t, cmd: "saveConvertSetting", id: 3, volume: 100,
                      audioBitrate: "192k", audioSampleRate: "44100", convertPath: "/out" } },
            { tag: "checkUpdate",
              call: function (s, c) { netManage.checkUpdate("1.8.2", s, c); },
              body: { uuid: t, cmd: "checkUpdate", os: platformOs, version: "1.8.2" } },
            { tag: "saveInfo",
              call: function (s, c) { netManage.saveInfo("lang", "German", "save", s, c); },
              body: { uuid: t, cmd: "saveInfo", key: "lang", value: "German", type: "save" } },
            { tag: "updateYtdlp", call: function (s, c) { netManage.updateYtdlp(s, c); },
              body: { uuid: t, cmd: "update" } },
            { tag: "exitTovmar", call: function (s, c) { netManage.exitTovmar(s, c); },
              body: { uuid: t, cmd: "exitServer" } }
        ];
    }

    // The exact text on the wire: key order included.
    function test_bodies(data) {
        fakeWindow.urlPort = recorder.port;
        var before = recorder.requestCount;
        data.call(starter(data.tag), collector(data.tag));
        tryVerify(function () { return replies.length === 1; }, 10000);
        compare(recorder.requestCount, before + 1);
        compare(recorder.lastBody, JSON.stringify(data.body));
        compare(events, ["start " + data.tag, "callback " + data.tag]);
        compare(replies[0].code, 0);
    }

    function test_checkUpdateKeyOrder() {
        fakeWindow.urlPort = recorder.port;
        netManage.checkUpdate("1.8.2", starter("u"), collector("u"));
        tryVerify(function () { return replies.length === 1; }, 10000);
        compare(Object.keys(JSON.parse(recorder.lastBody)), ["uuid", "cmd", "os", "version"]);
    }

    function test_emptyReply() {
        fakeWindow.urlPort = recorder.port;
        recorder.replyText = "";
        netManage.getDownloadList(starter("list"), collector("list"));
        tryVerify(function () { return serverErrorSpy.count === 1; }, 10000);
        compare(replies, ["error"]);
        compare(events, ["start list", "callback list", "serverError"]);
    }

    function test_logMasksToken() {
        fakeWindow.urlPort = recorder.port;
        logRecorder.clear();
        netManage.getConvertFinishList(starter("f"), collector("f"));
        tryVerify(function () { return replies.length === 1; }, 10000);
        var lines = logRecorder.lines();
        for (var i = 0; i < lines.length; ++i) {
            verify(lines[i].indexOf(testServer.token) < 0, "token in the log: " + lines[i]);
        }
        verify(lines.indexOf('getConvertFinish request = {"uuid":"<hidden>","cmd":"getConvertFinish"}') >= 0,
               lines.join("\n"));
        verify(lines.indexOf("start getConvertFinishList") >= 0, lines.join("\n"));
        verify(lines.indexOf("end getConvertFinishList") >= 0, lines.join("\n"));
    }

    function test_notJsonReply() {
        fakeWindow.urlPort = recorder.port;
        recorder.replyText = "<html>not the server</html>";
        ignoreWarning(/reply is not JSON/);
        netManage.getDownloadList(starter("list"), collector("list"));
        tryVerify(function () { return replies.length === 1; }, 10000);
        compare(replies, ["error"]);
        compare(serverErrorSpy.count, 0);
    }

    // The list for native reading: the same request, the reply text as it came; an empty
    // reply is "error" and serverError(), text that is not JSON is handed over as it is.
    function test_listAsText_data() {
        return [
            { tag: "envelope", reply: '{"code":0,"msg":"success","data":{"download":[]}}',
              expected: '{"code":0,"msg":"success","data":{"download":[]}}', serverErrors: 0 },
            { tag: "not JSON", reply: "<html>not the server</html>",
              expected: "<html>not the server</html>", serverErrors: 0 },
            { tag: "empty", reply: "", expected: "error", serverErrors: 1 }
        ];
    }

    function test_listAsText(data) {
        fakeWindow.urlPort = recorder.port;
        recorder.replyText = data.reply;
        netManage.getDownloadListText(starter("list"), collector("list"));
        tryVerify(function () { return replies.length === 1; }, 10000);
        compare(replies, [data.expected]);
        compare(serverErrorSpy.count, data.serverErrors);
        compare(JSON.parse(recorder.lastBody).cmd, "list");
        compare(Object.keys(JSON.parse(recorder.lastBody)), ["uuid", "cmd"]);
    }

    function test_realServer_getSetting() {
        fakeWindow.urlPort = testServer.port;
        netManage.programConfig(starter("get"), collector("get"));
        tryVerify(function () { return replies.length === 1; }, 10000);
        var reply = replies[0];
        compare(reply.code, 0);
        compare(reply.msg, "success");
        compare(Object.keys(reply.data.config),
                ["language", "downloadPath", "autoResumeTask", "maximumDownloadTask",
                 "shutdownAfterDownload", "ytdlpVersion"]);
        compare(reply.data.config.language, "");
        compare(reply.data.config.maximumDownloadTask, 3);
        compare(reply.data.config.autoResumeTask, false);
        compare(reply.data.config.shutdownAfterDownload, false);
    }

    // A refusal comes back with a non-200 status; the envelope still reaches the callback.
    function test_realServer_wrongToken() {
        fakeWindow.urlPort = testServer.port;
        Ajax.postDataToservice({ uuid: "not-the-token", cmd: "getSetting" },
                               starter("wrong"), collector("wrong"));
        tryVerify(function () { return replies.length === 1; }, 10000);
        compare(replies[0].code, 403);
        compare(replies[0].msg, "wrong uuid");
        compare(serverErrorSpy.count, 0);
    }

    // Runs last: the server is gone afterwards.
    function test_z_serverGone() {
        fakeWindow.urlPort = testServer.port;
        testServer.kill();
        netManage.getDownloadList(starter("list"), collector("list"));
        tryVerify(function () { return serverErrorSpy.count === 1; }, 10000);
        compare(replies, ["error"]);
        compare(events, ["start list", "callback list", "serverError"]);
    }
}
