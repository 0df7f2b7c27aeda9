import QtQuick 2.15
import QtTest 1.15
import "qrc:/dialog"
import "qrc:/widget"
import "qrc:/utils/StoredInfo.js" as StoredInfo

// The values the window reads back with saveInfo, in both forms the server gives them: their
// JSON type within the run that stored them, their text after a restart.
TestCase {
    id: testCase
    name: "StoredInfo"

    function reply(value) {
        return { code: 0, msg: "success", data: value === undefined ? {} : { value: value } };
    }

    function test_read_as_text_data() {
        return [
            { tag: "false", stored: false, text: "false", flag: false },
            { tag: "\"false\"", stored: "false", text: "false", flag: false },
            { tag: "true", stored: true, text: "true", flag: true },
            { tag: "\"true\"", stored: "true", text: "true", flag: true },
            { tag: "\"True\"", stored: "True", text: "True", flag: false },
            { tag: "0", stored: 0, text: "0", flag: false },
            { tag: "5", stored: 5, text: "5", flag: false },
            { tag: "\"5\"", stored: "5", text: "5", flag: false },
            { tag: "1.5", stored: 1.5, text: "1.5", flag: false },
            { tag: "theme Dark", stored: "Dark", text: "Dark", flag: false },
            { tag: "language Korean", stored: "Korean", text: "Korean", flag: false },
            { tag: "version", stored: "1.2.0", text: "1.2.0", flag: false },
            { tag: "object", stored: { a: 1 }, text: "{\"a\":1}", flag: false },
            { tag: "empty text", stored: "", text: "none", flag: false },
            { tag: "null", stored: null, text: "none", flag: false },
            { tag: "nothing stored", stored: undefined, text: "none", flag: false }
        ];
    }

    function test_read_as_text(data) {
        compare(StoredInfo.text(reply(data.stored), "none"), data.text);
        compare(StoredInfo.flag(reply(data.stored)), data.flag);
        verify(StoredInfo.answered(reply(data.stored)));
    }

    function test_failed_reads_data() {
        return [
            { tag: "no reply", reply: "error" },
            { tag: "null", reply: null },
            { tag: "error code", reply: { code: 10, msg: "error: x", data: { value: "true" } } },
            { tag: "no data", reply: { code: 0, msg: "success" } }
        ];
    }

    function test_failed_reads(data) {
        compare(StoredInfo.text(data.reply, "none"), "none");
        compare(StoredInfo.flag(data.reply), false);
    }

    // The update check's ignored version: the stored text, "1.0.0" when none is stored.
    QtObject {
        id: fakeNet
        property var stored: undefined
        property var checked: []
        function saveInfo(key, value, type, start, callback) {
            callback(testCase.reply(stored));
        }
        function checkUpdate(version, start, callback) {
            checked.push(version);
            callback({ code: 0, msg: "success", data: { version: "2.0.0" } });
        }
    }

    Component {
        id: checkerComponent
        UpdateChecker {}
    }

    SignalSpy {
        id: finishedSpy
        signalName: "finished"
    }

    function test_update_check_reads_the_ignored_version_as_text_data() {
        return [
            { tag: "a version", stored: "1.2.0", ignored: "1.2.0" },
            { tag: "false", stored: false, ignored: "false" },
            { tag: "a number", stored: 2, ignored: "2" },
            { tag: "nothing stored", stored: undefined, ignored: "1.0.0" },
            { tag: "empty", stored: "", ignored: "1.0.0" }
        ];
    }

    function test_update_check_reads_the_ignored_version_as_text(data) {
        fakeNet.stored = data.stored;
        fakeNet.checked = [];
        var checker = createTemporaryObject(checkerComponent, testCase,
                                            { netManage: fakeNet, appVersion: "1.0.2" });
        finishedSpy.target = checker;
        finishedSpy.clear();
        checker.run();
        compare(finishedSpy.count, 1);
        compare(finishedSpy.signalArguments[0][0], data.ignored);
        compare(fakeNet.checked, ["1.0.2"]);
    }

    // The stored language, in whatever form, is announced as its language.
    Component {
        id: languageComponent
        WLanguage {
            languageSource: QtObject { signal languageChanged(string lang) }
        }
    }

    function test_stored_language_read_as_text_data() {
        return [
            { tag: "Korean", stored: "Korean", code: "ko" },
            { tag: "a code", stored: "ko", code: "ko" },
            { tag: "false", stored: false, code: "en" },
            { tag: "a number", stored: 5, code: "en" },
            { tag: "nothing stored", stored: undefined, code: "xx" }
        ];
    }

    function test_stored_language_read_as_text(data) {
        fakeNet.stored = data.stored;
        var language = createTemporaryObject(languageComponent, testCase,
                                             { infoStore: fakeNet, curr_lang: "xx" });
        language.initLanguageSignal();
        compare(language.curr_lang, data.code);
    }
}
