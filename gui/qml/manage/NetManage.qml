// One function per server command. Each builds the command's body (`uuid` and `cmd` first,
// then the command's fields in a fixed order) and sends it through QmlAjaxRequest.
import QtQuick 2.15
import "../utils/QmlAjaxRequest.js" as Ajax

QtObject {
    id: netManage

    // The main window (`urlPort`, `serverError()`).
    property var rootWindow: null
    onRootWindowChanged: Ajax.setRootWindow(rootWindow)
    Component.onCompleted: Ajax.setRootWindow(rootWindow)

    function token() {
        return qmlUtils.generateUuid().replace(/[{}]/g, "");
    }

    // The body as logged: the token is a secret and stays out of the log.
    function logText(body) {
        var shown = {};
        for (var key in body) {
            shown[key] = key === "uuid" ? "<hidden>" : body[key];
        }
        return JSON.stringify(shown);
    }

    function send(label, cmd, fields, start, callback, flowLabel, asText) {
        var body = { uuid: token(), cmd: cmd };
        for (var key in fields) {
            body[key] = fields[key];
        }
        var flow = flowLabel === undefined ? label : flowLabel;
        console.log(label + " request = " + logText(body));
        var post = asText === true ? Ajax.postTextToservice : Ajax.postDataToservice;
        post(body, function () {
            console.log("start " + flow);
            if (typeof start === "function") {
                start();
            }
        }, function (response) {
            console.log("end " + flow);
            if (typeof callback === "function") {
                callback(response);
            }
        });
    }

    function updateOs() {
        if (Qt.platform.os === "windows") {
            return "windows";
        }
        if (Qt.platform.os === "osx") {
            return "darwin";
        }
        return Qt.platform.os;
    }

    function programConfig(start, callback) {
        send("getSetting", "getSetting", {}, start, callback);
    }

    function saveProgramConfig(language, downloadPath, maximumDownloadTask, autoResumeTask,
                               shutdownAfterDownload, start, callback) {
        send("saveSetting", "saveSetting", {
            config: {
                language: language,
                downloadPath: downloadPath,
                maximumDownloadTask: maximumDownloadTask,
                autoResumeTask: autoResumeTask,
                shutdownAfterDownload: shutdownAfterDownload
            }
        }, start, callback);
    }

    function parseVideo(urls, path, start, callback) {
        // With "reasons" the reply also names each link that failed, and why. With "flat" a
        // playlist's entries may come as they are listed, before their sizes are known
        // ("pending"); the reply's `data.fill` then names the filling that getParseFill follows.
        send("parseVideo", "parseVideo",
             { cookiePath: path, url: urls, reasons: true, flat: true }, start, callback);
    }

    // The entries of a listing as filled so far: { done, video: [every entry, in order] }.
    function getParseFill(fill, start, callback) {
        send("getParseFill", "getParseFill", { fill: fill }, start, callback);
    }

    // Nobody waits for the rest of the listing any more.
    function cancelParseFill(fill, start, callback) {
        send("cancelParseFill", "cancelParseFill", { fill: fill }, start, callback);
    }

    function renameVideo(videoId, videoName, start, callback) {
        send("renameDownload", "renameDownload", { id: videoId, name: videoName }, start,
             callback);
    }

    function downloadVideo(cookiePath, videoId, videoName, url, format, quality, path,
                           downloadThumbnail, downloadSubtitle, subtitleLang, subtitleUrl,
                           totalSize, thumbnail, videoTime, start, callback) {
        send("download", "download", {
            cookiePath: cookiePath,
            video: [{
                id: videoId,
                name: videoName,
                url: url,
                format: format,
                quality: quality,
                path: path,
                downloadThumbnail: downloadThumbnail,
                downloadSubtitle: downloadSubtitle,
                subtitleLang: subtitleLang,
                subtitleUrl: subtitleUrl,
                totalSize: totalSize,
                thumbnail: thumbnail,
                videoTime: videoTime
            }]
        }, start, callback);
    }

    function downloadVideos(path, videos, start, callback) {
        send("download", "download", { cookiePath: path, video: videos }, start, callback);
    }

    function getDownloadList(start, callback) {
        send("getDownloadList", "list", {}, start, callback);
    }

    // The same request; callback gets the reply text unparsed (or "error" when it is empty),
    // for a DownloadingList to read natively.
    function getDownloadListText(start, callback) {
        send("getDownloadList", "list", {}, start, callback, undefined, true);
    }

    function pauseDownload(videoId, isAll, start, callback) {
        send("pauseDownload", "pauseDownload", { id: videoId, isAll: isAll }, start, callback);
    }

    function resumeDownload(videoId, isAll, start, callback) {
        send("resumeDownload", "resumeDownload", { id: videoId, isAll: isAll }, start, callback);
    }

    function deleteDownload(videoId, isAll, isFinished, start, callback) {
        send("deleteDownload", "deleteDownload",
             { id: videoId, isAll: isAll, isFinished: isFinished }, start, callback);
    }

    function getHistoryList(start, callback) {
        send("getDownloadFinish", "getDownloadFinish", {}, start, callback);
    }

    // The same request; callback gets the reply text unparsed (or "error"), for a list.
    function getHistoryListText(start, callback) {
        send("getDownloadFinish", "getDownloadFinish", {}, start, callback, undefined, true);
    }

    function getConvertList(start, callback) {
        send("getConvert", "getConvert", {}, start, callback);
    }

    // The same request; callback gets the reply text unparsed (or "error"), for a list.
    function getConvertListText(start, callback) {
        send("getConvert", "getConvert", {}, start, callback, undefined, true);
    }

    function addConvert(filePaths, convertPath, start, callback) {
        send("addConvert", "addConvert", {
            file: filePaths,
            audioBitrate: "",
            audioSampleRate: "",
            convertPath: convertPath
        }, start, callback);
    }

    function renameConvert(videoId, videoName, start, callback) {
        send("renameConvert", "renameConvert", { id: videoId, name: videoName }, start,
             callback);
    }

    function convertVideo(videoId, start, callback) {
        send("convert", "convert", { id: videoId }, start, callback);
    }

    function resumeConvert(videoId, isAll, start, callback) {
        send("resumeConvert", "resumeConvert", { id: videoId, isAll: isAll }, start, callback);
    }

    function pauseConvert(videoId, isAll, start, callback) {
        send("pauseConvert", "pauseConvert", { id: videoId, isAll: isAll }, start, callback);
    }

    function deleteConvert(videoId, isAll, isFinished, start, callback) {
        send("deleteConvert", "deleteConvert",
             { id: videoId, isAll: isAll, isFinished: isFinished }, start, callback);
    }

    function getConvertFinishList(start, callback) {
        send("getConvertFinish", "getConvertFinish", {}, start, callback,
             "getConvertFinishList");
    }

    // The same request; callback gets the reply text unparsed (or "error"), for a list.
    function getConvertFinishListText(start, callback) {
        send("getConvertFinish", "getConvertFinish", {}, start, callback,
             "getConvertFinishList", true);
    }

    function saveConvertSetting(id, volume, audioBitrate, audioSampleRate, convertPath, start,
                                callback) {
        send("saveConvertSetting", "saveConvertSetting", {
            id: id,
            volume: volume,
            audioBitrate: audioBitrate,
            audioSampleRate: audioSampleRate,
            convertPath: convertPath
        }, start, callback);
    }

    function checkUpdate(version, start, callback) {
        send("checkUpdate", "checkUpdate", { os: updateOs(), version: version }, start,
             callback);
    }

    function saveInfo(key, value, type, start, callback) {
        send("saveInfo", "saveInfo", { key: key, value: value, type: type }, start, callback);
    }

    function updateYtdlp(start, callback) {
        send("update", "update", {}, start, callback);
    }

    function exitTovmar(start, callback) {
        send("exit", "exitServer", {}, start, callback);
    }

    // The shutdown tovmar announces after the downloads: whether one is pending and the
    // seconds left, its cancel (the setting stays on), and carrying it out at once.
    function getShutdown(start, callback) {
        send("getShutdown", "getShutdown", {}, start, callback);
    }
    function cancelShutdown(start, callback) {
        send("cancelShutdown", "cancelShutdown", {}, start, callback);
    }
    function shutdownNow(start, callback) {
        send("shutdownNow", "shutdownNow", {}, start, callback);
    }
}
