import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Valdrin.Models 1.0
import "qrc:/dialog"
import "qrc:/form/video2mp3"

TestCase {
    name: "ConvertScreens"
    when: windowShown
    width: 1000
    height: 700

    // The main window as far as the page uses it; no port, so no request leaves.
    Component {
        id: rootComponent
        Item {
            property var urlPort: ""
            property string settingDownloadPath: "/home/u/Downloads"
            property bool isHaveConverting: false
            property var showErrorTips: false
            signal showTabRedRound(bool isDownload)
            signal loadConvertFinishList()
            signal loadConvertListSuccess()
            signal saveConvertSettingSuccess()
            signal selectMainTabIndex(int index)
            signal serverError()
            function bytesToSize(bytes) { return bytes === 0 ? "--" : (bytes / 1048576).toFixed(2) + " MB"; }
            function timestampToTime(t) { return t; }
            function getSpecialPath(text) {
                return text === "Download" ? "/home/u/Downloads" : (text === "Desktop" ? "/home/u/Desktop" : undefined);
            }
            function showDialog(dialog) { dialog.show(); }
            function showToast(text, isError) {}
            function showMessage(text, kind) {}
        }
    }
    // The page in a window of its own, so that its rows are shown.
    Component {
        id: pageComponent
        Window {
            property alias page: shownPage
            property var rootWindow: null
            width: 900
            height: 640
            visible: true
            Video2Mp3Page {
                id: shownPage
                anchors.fill: parent
                rootWindow: parent.Window.window ? parent.Window.window.rootWindow : null
            }
        }
    }
    Component { id: settingsComponent; ConvertSettingsDialog {} }
    Component { id: spyComponent; SignalSpy {} }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, this, { target: target, signalName: signalName });
    }

    function task(id, status, extra) {
        var t = { id: id, name: "clip " + id, file: "/v/clip " + id + ".mp4", size: 1048576,
                  filePath: "/out/", audioBitrate: "", audioSampleRate: "", status: status,
                  progress: 0, thumbnail: "", format: "mp4", quality: "720p",
                  samplingRate: "44100", bitrate: "192000", volume: 0 };
        for (var key in extra) {
            t[key] = extra[key];
        }
        return t;
    }
    function reply(tasks) {
        return { code: 0, msg: "success", data: { convert: tasks } };
    }
    function makePage() {
        var root = createTemporaryObject(rootComponent, this);
        var window = createTemporaryObject(pageComponent, this, { rootWindow: root });
        var page = window.page;
        tryCompare(page, "visible", true);
        compare(page.rootWindow, root);
        root.selectMainTabIndex(1);
        return page;
    }

    // ---- the settings dialog -----------------------------------------------------------

    function test_settingsInit_data() {
        return [
            { tag: "automatic, volume 100", volume: 100, bitrate: "", rate: "", slider: 50, bitrateText: "Auto", rateText: "Auto" },
            { tag: "HQ, 44.1, volume 50", volume: 50, bitrate: "320000", rate: "44100", slider: 0, bitrateText: "HQ 320 kbit/s", rateText: "44.1 kHz" },
            { tag: "MQ, 48, volume 200", volume: 200, bitrate: "256000", rate: "48000", slider: 150, bitrateText: "MQ 256 kbit/s", rateText: "48 kHz" },
            { tag: "LQ, 8, volume 120", volume: 120, bitrate: "128000", rate: "8000", slider: 70, bitrateText: "LQ 128 kbit/s", rateText: "8 kHz" },
            { tag: "22.05 and 16 and 32", volume: 150, bitrate: "", rate: "22050", slider: 100, bitrateText: "Auto", rateText: "22.05 kHz" },
            { tag: "no volume stored keeps the loudness", volume: 0, bitrate: "", rate: "16000", slider: 50, bitrateText: "Auto", rateText: "16 kHz" },
            { tag: "unknown values show Auto", volume: 100, bitrate: "64000", rate: "11025", slider: 50, bitrateText: "Auto", rateText: "Auto" }
        ];
    }
    function test_settingsInit(data) {
        var dialog = createTemporaryObject(settingsComponent, this);
        dialog.init(data.volume, "", "1.00 MB", "clip", "7", data.bitrate, data.rate, "/out/");
        compare(dialog.sliderValue, data.slider);
        compare(findChild(dialog.contentItem, "bitrateLine").text, data.bitrateText);
        compare(findChild(dialog.contentItem, "sampleRateLine").text, data.rateText);
        compare(findChild(dialog.contentItem, "saveToLine").text, "/out/");
    }

    function test_settingsSave_data() {
        return [
            { tag: "slider 0 sends 50", slider: 0, bitrate: 0, rate: 0, saveTo: "/out/", volume: 50, sentBitrate: "", sentRate: "", folder: "/out/" },
            { tag: "slider 150 sends 200", slider: 150, bitrate: 1, rate: 2, saveTo: "/out/", volume: 200, sentBitrate: "320000", sentRate: "44100", folder: "/out/" },
            { tag: "MQ 48 into Download", slider: 50, bitrate: 2, rate: 1, saveTo: "Download", volume: 100, sentBitrate: "256000", sentRate: "48000", folder: "/home/u/Downloads" },
            { tag: "LQ 8 into Desktop", slider: 25, bitrate: 3, rate: 6, saveTo: "Desktop", volume: 75, sentBitrate: "128000", sentRate: "8000", folder: "/home/u/Desktop" },
            { tag: "32, 22.05, 16", slider: 10, bitrate: 0, rate: 3, saveTo: "/a b/#%/", volume: 60, sentBitrate: "", sentRate: "32000", folder: "/a b/#%/" },
            { tag: "22.05", slider: 10, bitrate: 0, rate: 4, saveTo: "/x", volume: 60, sentBitrate: "", sentRate: "22050", folder: "/x" },
            { tag: "16", slider: 10, bitrate: 0, rate: 5, saveTo: "/x", volume: 60, sentBitrate: "", sentRate: "16000", folder: "/x" }
        ];
    }
    function test_settingsSave(data) {
        var root = createTemporaryObject(rootComponent, this);
        var dialog = createTemporaryObject(settingsComponent, this, { rootWindow: root });
        var saved = spyOn(dialog, "saved");
        dialog.init(100, "", "1.00 MB", "clip", "7", "", "", "/out/");
        dialog.show();
        tryCompare(dialog, "visible", true);
        dialog.sliderValue = data.slider;
        dialog.openList = "bitrate";
        dialog.choose("bitrate", data.bitrate);
        dialog.choose("sampleRate", data.rate);
        if (data.saveTo === "Download" || data.saveTo === "Desktop") {
            dialog.choose("saveTo", data.saveTo === "Download" ? 0 : 1);
        } else {
            dialog.saveToText = data.saveTo;
        }
        compare(dialog.openList, "");
        mouseClick(findChild(dialog.contentItem, "convertSettingsSaveButton"));
        compare(saved.count, 1);
        compare(saved.signalArguments[0][0], "7");
        compare(saved.signalArguments[0][1], data.volume);
        compare(saved.signalArguments[0][2], data.sentBitrate);
        compare(saved.signalArguments[0][3], data.sentRate);
        compare(saved.signalArguments[0][4], data.folder);
        compare(dialog.visible, false);
    }

    // ---- the loading algorithm on scripted replies -------------------------------------

    function test_waitingTaskAlone() {
        var page = makePage();
        var list = page.convertingList;
        verify(list.polling, "showing the tool starts polling");
        verify(list.apply(reply([task(3, "waiting")])));
        compare(list.count, 1);
        compare(list.isHaveConverting, false);
        compare(list.polling, false);
        compare(findChild(page, "convertingAllButton").text, "Convert All");
        compare(page.rootWindow.isHaveConverting, false);
    }

    function test_convertingTaskPolls() {
        var page = makePage();
        var list = page.convertingList;
        list.apply(reply([task(4, "converting", { progress: 30 }), task(3, "waiting")]));
        compare(list.isHaveConverting, true);
        compare(list.polling, true);
        compare(page.rootWindow.isHaveConverting, true);
        compare(findChild(page, "convertingAllButton").text, "Pause All");
        page.rootWindow.selectMainTabIndex(0);
        compare(list.polling, false, "another tool stops polling");
        page.rootWindow.selectMainTabIndex(1);
        compare(list.polling, true);
        page.rootWindow.serverError();
        compare(list.polling, false, "a server error stops polling");
        verify(page.serverErrorTimer.running, "the failure message is on its way");
        compare(page.serverErrorTimer.interval, 5000);
        list.scrolled();
        compare(list.polling, true, "a scroll starts it again");
    }

    function test_inPlaceAndRebuild() {
        var page = makePage();
        var list = page.convertingList;
        list.apply(reply([task(4, "converting", { progress: 30 }), task(3, "pause", { progress: 10 })]));
        compare(list.model.get(0).convertProgress, 30);
        compare(list.model.get(1).convertProgress, 10);
        // Same count: converting rows take the new progress, others keep theirs; titles and
        // settings always follow.
        list.apply(reply([task(4, "converting", { progress: 55, name: "renamed" }),
                          task(3, "pause", { progress: 99, audioBitrate: "320000" })]));
        compare(list.model.get(0).convertProgress, 55);
        compare(list.model.get(0).title, "renamed");
        compare(list.model.get(1).convertProgress, 10);
        compare(list.model.get(1).settingAudioBitrate, "320000");
        // Another count: every row from the reply.
        list.apply(reply([task(5, "waiting"), task(4, "converting", { progress: 60 }),
                          task(3, "pause", { progress: 99 })]));
        compare(list.count, 3);
        compare(list.model.idAt(0), "5");
        compare(list.model.get(2).convertProgress, 99);
        // Totals: three tasks of 1 MB.
        compare(list.totalSize, 3 * 1048576);
        compare(findChild(page, "convertingHeader").totals, "3 items, 3.00 MB");
    }

    function test_redDot() {
        var page = makePage();
        var list = page.convertingList;
        list.apply(reply([task(4, "converting"), task(3, "converting")]));
        compare(page.redRound, false);
        // A task finished: it leaves the list, the red dot appears.
        list.apply(reply([task(3, "converting")]));
        compare(page.redRound, true);
        page.selectTab(1);
        compare(page.redRound, false, "opening Finished clears the dot");
        page.selectTab(0);
        // A delete was asked for: the row that leaves does not count as finished.
        list.apply(reply([task(6, "waiting"), task(3, "converting")]));
        page.deleteConfirmed(page.kindDeleteOne, "6");
        list.apply(reply([task(3, "converting")]));
        compare(page.redRound, false);
        // The mark is used once.
        list.apply(reply([]));
        compare(page.redRound, true);
        compare(list.count, 0);
        compare(list.polling, false);
        compare(list.isHaveConverting, false);
        var empty = findChild(page, "convertingEmptyState");
        verify(empty !== null);
        verify(empty.visible);
    }

    function test_failedRepliesChangeNothing() {
        var page = makePage();
        var list = page.convertingList;
        list.apply(reply([task(4, "error")]));
        verify(!list.apply("error"));
        verify(!list.apply({ code: 10, msg: "error: x", data: {} }));
        compare(list.count, 1);
        compare(page.redRound, false);
    }

    function test_rowTexts() {
        var page = makePage();
        page.convertingList.apply(reply([task(4, "error", { audioBitrate: "", bitrate: "192000", samplingRate: "44100" }),
                                         task(3, "converting", { progress: 40 })]));
        tryVerify(function () { return findChild(page, "convertingRow_4") !== null; });
        var failed = findChild(page, "convertingRow_4");
        compare(findChild(failed, "convertingBitrate").text, "MQ 256 kbit/s");
        compare(findChild(failed, "convertingSampleRate").text, "44.1 kHz");
        compare(findChild(failed, "convertingSize").text, "1.00 MB");
        verify(findChild(failed, "convertingError").visible);
        verify(!findChild(failed, "convertingProgress").visible);
        compare(findChild(failed, "convertingActionButton").buttonText, "Convert");
        var running = findChild(page, "convertingRow_3");
        verify(findChild(running, "convertingProgress").visible);
        verify(!findChild(running, "convertingError").visible);
        verify(!findChild(running, "convertingEditButton").visible, "no rename while converting");
        compare(findChild(running, "convertingActionButton").buttonText, "Cancel");
    }

    function test_finishedRows() {
        var page = makePage();
        page.finishedList.apply(reply([task(9, "finish", { audioBitrate: "320000", audioSampleRate: "44100", size: 2097152, finishTime: 1700000000 }),
                                       task(8, "finish", { bitrate: "0", samplingRate: "" })]));
        compare(page.finishedList.count, 2);
        compare(findChild(page, "convertFinishedHeader").totals, "2 items, 3.00 MB");
        page.selectTab(1);
        tryVerify(function () { return findChild(page, "convertFinishedRow_9") !== null; });
        var row = findChild(page, "convertFinishedRow_9");
        compare(findChild(row, "finishedBitrate").text, "HQ 320 kbit/s");
        compare(findChild(row, "finishedSampleRate").text, "44.1 kHz");
        var other = findChild(page, "convertFinishedRow_8");
        verify(!findChild(other, "finishedBitrate").visible, "no bit rate text for 0");
        compare(findChild(other, "finishedSampleRate").text, "Auto");
    }

    // Drops: one file that is not a video and nothing is added.
    function test_dropWithANonVideo() {
        var page = makePage();
        verify(!page.dropFiles(["file:///v/a.mp4", "file:///v/b.MKV", "file:///v/c.avi", "file:///v/notes.txt"]));
        verify(page.dropFiles(["file:///v/a.MP4", "file:///v/b.mkv"]));
    }
}
