import QtQuick 2.15
import QtTest 1.15
import "qrc:/dialog"

TestCase {
    name: "MainDialogs"
    when: windowShown

    Component { id: deleteComponent; DeleteConfirmDialog {} }
    Component { id: messageComponent; MessageDialog {} }
    Component { id: regionComponent; RegionNoticeDialog {} }
    Component { id: restartComponent; ServiceRestartDialog {} }
    Component { id: splashComponent; SplashWindow {} }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, this, { target: target, signalName: signalName });
    }

    function child(dialog, name) {
        var found = findChild(dialog.contentItem, name);
        verify(found !== null, "no item " + name);
        return found;
    }

    function test_deleteConfirm_data() {
        return [
            { tag: "one download with its id", kind: 1, id: 42, text: "Delete \"clip\"?",
              expectedId: "42", expectedText: "Delete \"clip\"?" },
            { tag: "all conversions, no id, default text", kind: 4, id: undefined, text: "",
              expectedId: "", expectedText: "Are you sure you want to delete this?" },
            { tag: "one finished conversion", kind: 7, id: "a-7", text: undefined,
              expectedId: "a-7", expectedText: "Are you sure you want to delete this?" }
        ];
    }

    function test_deleteConfirm(data) {
        var dialog = createTemporaryObject(deleteComponent, this);
        var clicks = spyOn(dialog, "saveButtonClick");
        dialog.init(data.kind, data.id, false, data.text);
        dialog.show();
        tryCompare(dialog, "visible", true);
        compare(child(dialog, "dialogMessage").text, data.expectedText);
        compare(child(dialog, "deleteCancelButton").visible, true);
        compare(child(dialog, "deleteConfirmButton").text, "Delete");
        mouseClick(child(dialog, "deleteConfirmButton"));
        compare(clicks.count, 1);
        compare(clicks.signalArguments[0][0], data.kind);
        compare(clicks.signalArguments[0][1], data.expectedId);
        compare(dialog.visible, false);
    }

    function test_deleteConfirmCancelReportsNothing() {
        var dialog = createTemporaryObject(deleteComponent, this);
        var clicks = spyOn(dialog, "saveButtonClick");
        var dismissed = spyOn(dialog, "dismissed");
        dialog.init(0, undefined, true, "");
        dialog.show();
        tryCompare(dialog, "visible", true);
        mouseClick(child(dialog, "deleteCancelButton"));
        compare(dialog.visible, false);
        compare(clicks.count, 0);
        compare(dismissed.count, 1);
    }

    // The one-button server failure form lasts until the next init().
    function test_serverErrorTipsThenInitRestores() {
        var dialog = createTemporaryObject(deleteComponent, this);
        var clicks = spyOn(dialog, "saveButtonClick");
        dialog.init(8, undefined, false, "The service stopped.");
        dialog.showServerErrorTips();
        dialog.show();
        tryCompare(dialog, "visible", true);
        compare(child(dialog, "deleteCancelButton").visible, false);
        compare(child(dialog, "deleteConfirmButton").text, "Sure");
        mouseClick(child(dialog, "deleteConfirmButton"));
        compare(clicks.signalArguments[0][0], 8);

        dialog.init(1, "7", true, "");
        dialog.show();
        tryCompare(dialog, "visible", true);
        compare(child(dialog, "deleteCancelButton").visible, true);
        compare(child(dialog, "deleteConfirmButton").text, "Delete");
        dialog.close();
    }

    function test_messageDialog_data() {
        return [
            { tag: "exit confirmation", kind: 0, cancel: "Cancel", sure: "Sure", detail: false },
            { tag: "information", kind: 1, cancel: "Cancel", sure: "Sure", detail: false },
            { tag: "service failure", kind: 2, cancel: "Close", sure: "Try again", detail: true }
        ];
    }

    function test_messageDialog(data) {
        var dialog = createTemporaryObject(messageComponent, this);
        var clicks = spyOn(dialog, "saveButtonClick");
        dialog.init("Text " + data.kind, data.kind, data.detail ? "exit code 3" : undefined);
        dialog.show();
        tryCompare(dialog, "visible", true);
        compare(child(dialog, "dialogMessage").text, "Text " + data.kind);
        compare(child(dialog, "dialogDetail").visible, data.detail);
        compare(child(dialog, "messageCancelButton").text, data.cancel);
        compare(child(dialog, "messageSureButton").text, data.sure);
        mouseClick(child(dialog, "messageCancelButton"));
        compare(clicks.count, 0);
        compare(dialog.visible, false);
        dialog.show();
        tryCompare(dialog, "visible", true);
        mouseClick(child(dialog, "messageSureButton"));
        compare(clicks.count, 1);
        compare(clicks.signalArguments[0][0], data.kind);
        compare(dialog.visible, false);
    }

    // The restart-failed notice opens its log on the last lines; a list of files in a message
    // opens on its first.
    function test_detailBoxesOpenWhereTheyAreRead() {
        var lines = [];
        for (var i = 1; i <= 40; ++i) {
            lines.push("line " + i);
        }
        var restart = createTemporaryObject(restartComponent, this);
        restart.showFailed(lines.join("\n"));
        restart.show();
        tryCompare(restart, "visible", true);
        var view = child(restart, "dialogDetail").contentItem;
        tryVerify(function () { return view.contentHeight > view.height; }, 3000);
        // The last line at the bottom of the box, once the text is laid out at the box's width.
        tryVerify(function () {
            return view.contentY > 0 && Math.abs(view.contentY - (view.contentHeight - view.height)) < 1;
        }, 3000);
        restart.close();
        var message = createTemporaryObject(messageComponent, this);
        message.init("Files", 1, lines.join("\n"));
        message.show();
        tryCompare(message, "visible", true);
        view = child(message, "dialogDetail").contentItem;
        tryVerify(function () { return view.contentHeight > view.height; }, 3000);
        compare(view.contentY, 0);
        message.close();
    }

    // Neither the frame nor the system's close takes the region notice away; its button asks
    // to quit.
    function test_regionNoticeHasOneWayOut() {
        var dialog = createTemporaryObject(regionComponent, this);
        var quits = spyOn(dialog, "quitRequested");
        dialog.show();
        tryCompare(dialog, "visible", true);
        dialog.close();
        compare(dialog.visible, true);
        compare(dialog.closeOnEsc, false);
        compare(child(dialog, "regionOkButton").text, "OK");
        mouseClick(child(dialog, "regionOkButton"));
        compare(quits.count, 1);
        dialog.destroy();
    }

    function test_splash() {
        var splash = createTemporaryObject(splashComponent, this, { duration: 150 });
        var asked = spyOn(splash, "languageRequested");
        var done = spyOn(splash, "initializationComplete");
        var mask = spyOn(splash, "maskHideRequested");
        compare(splash.width, 680);
        compare(splash.height, 397);
        splash.show();
        splash.startInitialization();
        compare(asked.count, 1);
        verify(splash.running);
        compare(done.count, 0);
        done.wait(3000);
        compare(done.count, 1);
        compare(mask.count, 1);
        compare(splash.visible, false);
    }
}
