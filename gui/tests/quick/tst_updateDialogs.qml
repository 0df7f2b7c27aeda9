import QtQuick 2.15
import QtTest 1.15
import "qrc:/dialog"

// The new-version dialog (init, forced form, "Ignore this version", "Update") and the
// component update dialog (polling, progress, the buttons at 100, closing on a failure,
// "Restart Now").
TestCase {
    name: "UpdateDialogs"
    when: windowShown

    // Records saveInfo and answers `update` polls from a list of replies.
    Component {
        id: storeComponent
        QtObject {
            property var saved: []
            property var replies: []
            property int polls: 0
            function saveInfo(key, value, type, start, callback) {
                saved = saved.concat([[key, value, type]]);
                callback({ code: 0, msg: "success", data: {} });
            }
            function updateYtdlp(start, callback) {
                var reply = replies.length > 0 ? replies[0] : { code: 0, msg: "success", progress: 0 };
                if (replies.length > 1) {
                    replies = replies.slice(1);
                }
                polls += 1;
                callback(reply);
            }
        }
    }
    Component { id: newVersionComponent; NewVersionDialog {} }
    Component { id: componentComponent; ComponentUpdateDialog {} }
    Component { id: spyComponent; SignalSpy {} }

    function child(dialog, name) {
        var found = findChild(dialog.contentItem, name);
        verify(found !== null, "no item " + name);
        return found;
    }

    function test_newVersionForm_data() {
        return [
            { tag: "optional", force: false },
            { tag: "forced", force: true }
        ];
    }

    function test_newVersionForm(data) {
        var dialog = createTemporaryObject(newVersionComponent, this);
        dialog.init("1.8.2", "1.9.0", "https://example.invalid/get", "Faster downloads.",
                    data.force);
        dialog.show();
        tryCompare(dialog, "visible", true);
        compare(dialog.width, 579);
        compare(dialog.contentHeight, 264);
        compare(dialog.dialogTitle, "");
        compare(child(dialog, "newVersionHeading").text, "New Version Found: 1.9.0");
        compare(child(dialog, "newVersionMessage").text,
                "You are currently using version 1.8.2. Would you like to upgrade to the latest version?\n\nFaster downloads.");
        compare(child(dialog, "newVersionCancelButton").visible, !data.force);
        compare(child(dialog, "ignoreRow").visible, !data.force);
        compare(child(dialog, "newVersionUpdateButton").visible, true);
        // The close button (the frame's own on Windows, the system's elsewhere) and Esc.
        compare(dialog.closable, !data.force);
        compare(dialog.closeOnEsc, !data.force);
        dialog.close();
        compare(dialog.visible, data.force);
    }

    function test_newVersionCancel_data() {
        return [
            { tag: "box ticked: the version is ignored", tick: true,
              saved: [["ignoreVersion", "1.9.0", "save"]] },
            { tag: "box clear: nothing stored", tick: false, saved: [] }
        ];
    }

    function test_newVersionCancel(data) {
        var store = createTemporaryObject(storeComponent, this);
        var dialog = createTemporaryObject(newVersionComponent, this, { infoStore: store });
        dialog.init("1.8.2", "1.9.0", "https://example.invalid/get", "", false);
        dialog.show();
        tryCompare(dialog, "visible", true);
        if (data.tick) {
            mouseClick(child(dialog, "ignoreBox"));
        }
        compare(dialog.ignoreChecked, data.tick);
        mouseClick(child(dialog, "newVersionCancelButton"));
        compare(dialog.visible, false);
        compare(store.saved, data.saved);
        // A new init starts with the box clear.
        dialog.init("1.8.2", "1.9.1", "", "", false);
        compare(dialog.ignoreChecked, false);
    }

    function test_newVersionUpdateOpensTheAddress() {
        var opened = [];
        var store = createTemporaryObject(storeComponent, this);
        var dialog = createTemporaryObject(newVersionComponent, this, {
            infoStore: store,
            urlOpener: function (address) { opened.push(address); }
        });
        dialog.init("1.8.2", "1.9.0", "https://example.invalid/get", "", true);
        dialog.show();
        tryCompare(dialog, "visible", true);
        mouseClick(child(dialog, "newVersionUpdateButton"));
        compare(opened, ["https://example.invalid/get"]);
        compare(dialog.visible, false);
        compare(store.saved, []);
    }

    function test_componentUpdateRunsTo100() {
        var store = createTemporaryObject(storeComponent, this);
        store.replies = [
            { code: 0, msg: "success", progress: 0 },
            { code: 0, msg: "success", progress: 40 },
            // The request that started the transfer answers 0 when it ends: no step back.
            { code: 0, msg: "success", progress: 0 },
            { code: 0, msg: "success", progress: 100 }
        ];
        var restarts = 0;
        var dialog = createTemporaryObject(componentComponent, this, {
            netManage: store,
            restarter: function () { restarts += 1; }
        });
        dialog.show();
        tryCompare(dialog, "visible", true);
        compare(dialog.width, 579);
        compare(dialog.contentHeight, 264);
        compare(child(dialog, "restartLaterButton").visible, false);
        compare(child(dialog, "restartNowButton").visible, false);
        compare(child(dialog, "componentProgress").width, 500);
        compare(child(dialog, "componentProgress").height, 8);
        dialog.init();
        compare(store.polls, 1);
        verify(dialog.polling);
        tryCompare(dialog, "progress", 0.4, 3000);
        tryCompare(dialog, "progress", 1, 5000);
        compare(store.polls, 4);
        compare(dialog.polling, false);
        compare(child(dialog, "restartLaterButton").visible, true);
        compare(child(dialog, "restartNowButton").visible, true);
        wait(1200);
        compare(store.polls, 4);
        mouseClick(child(dialog, "restartNowButton"));
        compare(restarts, 1);
        compare(dialog.visible, false);
    }

    function test_componentUpdateClosesOnAFailure_data() {
        return [
            { tag: "error 10", reply: { code: 10, msg: "error: ytdlp-url or ytdlp-version is empty", data: {} } },
            { tag: "no reply", reply: "error" }
        ];
    }

    function test_componentUpdateClosesOnAFailure(data) {
        var store = createTemporaryObject(storeComponent, this);
        store.replies = [{ code: 0, msg: "success", progress: 10 }, data.reply];
        var dialog = createTemporaryObject(componentComponent, this, { netManage: store });
        dialog.show();
        tryCompare(dialog, "visible", true);
        dialog.init();
        compare(dialog.progress, 0.1);
        tryCompare(dialog, "visible", false, 3000);
        compare(dialog.polling, false);
        wait(1200);
        compare(store.polls, 2);
    }

    function test_componentUpdateRestartLaterAndClosingStopPolling() {
        var store = createTemporaryObject(storeComponent, this);
        store.replies = [{ code: 0, msg: "success", progress: 20 }];
        var dialog = createTemporaryObject(componentComponent, this, { netManage: store });
        dialog.show();
        tryCompare(dialog, "visible", true);
        dialog.init();
        verify(dialog.polling);
        dialog.close();
        compare(dialog.polling, false);
        var polls = store.polls;
        wait(1200);
        compare(store.polls, polls);

        store.replies = [{ code: 0, msg: "success", progress: 100 }];
        dialog.show();
        tryCompare(dialog, "visible", true);
        dialog.init();
        compare(dialog.progress, 1);
        mouseClick(child(dialog, "restartLaterButton"));
        compare(dialog.visible, false);
    }
}
