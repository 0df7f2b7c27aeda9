import QtQuick 2.15
import QtTest 1.15
import "qrc:/widget"
import "qrc:/utils/Languages.js" as Languages

TestCase {
    id: testCase
    name: "WLanguage"

    // Stands in for the program's translator.
    QtObject {
        id: fakeTranslator
        signal languageChanged(string lang)
    }

    // Stands in for NetManage: records saveInfo calls and answers reads with `stored`.
    QtObject {
        id: fakeStore
        property var calls: []
        property var stored: undefined
        function saveInfo(key, value, type, start, callback) {
            calls.push({ key: key, value: value, type: type });
            start();
            if (type === "read") {
                callback({ code: 0, msg: "", data: stored === undefined ? {} : { value: stored } });
            } else {
                callback({ code: 0, msg: "", data: {} });
            }
        }
    }

    Component {
        id: languageComponent
        WLanguage {
            infoStore: fakeStore
            languageSource: fakeTranslator
        }
    }

    property var heard: []

    function listen(language) {
        heard = [];
        var names = ["english", "japanese", "german", "french", "portuguese", "spanish", "italian",
                     "chineseTrad", "dutch", "korean", "languageChanged"];
        names.forEach(function (name) {
            language[name].connect(function () { heard.push(name); });
        });
    }

    function init() {
        fakeStore.calls = [];
        fakeStore.stored = undefined;
    }

    function test_language_change_data() {
        return [
            { tag: "English", lang: "en", code: "en", signal: "english", stored: "en" },
            { tag: "Japanese", lang: "ja", code: "ja", signal: "japanese", stored: "ja" },
            { tag: "German", lang: "de", code: "de", signal: "german", stored: "de" },
            { tag: "French", lang: "fr", code: "fr", signal: "french", stored: "fr" },
            { tag: "Portuguese", lang: "pt", code: "pt", signal: "portuguese", stored: "pt" },
            { tag: "Spanish", lang: "es", code: "es", signal: "spanish", stored: "es" },
            { tag: "Italian", lang: "it", code: "it", signal: "italian", stored: "it" },
            { tag: "ChineseTrad", lang: "zh-Hant", code: "zh-TW", signal: "chineseTrad",
              stored: "zh-Hant" },
            { tag: "Dutch", lang: "nl", code: "nl", signal: "dutch", stored: "nl" },
            { tag: "Korean", lang: "ko", code: "ko", signal: "korean", stored: "ko" },
            { tag: "ChineseSimp falls back", lang: "zh-Hans", code: "en", signal: "english",
              stored: "zh-Hans" },
            { tag: "unknown falls back", lang: "xx", code: "en", signal: "english", stored: "en" },
            { tag: "object key falls back", lang: "toString", code: "en", signal: "english",
              stored: "en" },
            { tag: "empty falls back", lang: "", code: "en", signal: "english", stored: "en" },
            { tag: "an old name is its code", lang: "Korean", code: "ko", signal: "korean",
              stored: "ko" }
        ];
    }

    function test_language_change(data) {
        var language = createTemporaryObject(languageComponent, testCase, { curr_lang: "xx" });
        listen(language);
        fakeTranslator.languageChanged(data.lang);
        compare(language.curr_lang, data.code);
        compare(heard, [data.signal, "languageChanged"]);
        compare(fakeStore.calls.length, 1);
        compare(fakeStore.calls[0], { key: "lang", value: data.stored, type: "save" });
    }

    // A language added to the one list with a short code needs its signal here too.
    function test_every_listed_language_has_its_signal() {
        var language = createTemporaryObject(languageComponent, testCase);
        listen(language);
        Languages.languages.forEach(function (entry) {
            if (entry.shortCode === "") {
                return;
            }
            heard = [];
            fakeTranslator.languageChanged(entry.code);
            compare(language.curr_lang, entry.shortCode, entry.code);
            compare(heard.length, 2, entry.code);
            verify(heard[0].toLowerCase() === entry.name.toLowerCase(), entry.code);
        });
    }

    function test_short_codes() {
        var language = createTemporaryObject(languageComponent, testCase);
        compare(language.shortCode("de"), "de");
        compare(language.shortCode("zh-Hant"), "zh-TW");
        compare(language.shortCode("zh-Hans"), "en");
        compare(language.shortCode("German"), "de");
        compare(language.shortCode("ChineseTrad"), "zh-TW");
        compare(language.shortCode("zh-TW"), "en");
    }

    // What older windows stored (a translator name) still selects its language.
    function test_init_announces_the_stored_language_data() {
        return [
            { tag: "stored code", stored: "ko", heard: ["korean", "languageChanged"], code: "ko" },
            { tag: "stored old name", stored: "Korean", heard: ["korean", "languageChanged"],
              code: "ko" },
            { tag: "stored old ChineseTrad", stored: "ChineseTrad",
              heard: ["chineseTrad", "languageChanged"], code: "zh-TW" },
            { tag: "stored unknown", stored: "Russian", heard: ["english", "languageChanged"], code: "en" },
            { tag: "nothing stored", stored: undefined, heard: [], code: "xx" }
        ];
    }

    function test_init_announces_the_stored_language(data) {
        var language = createTemporaryObject(languageComponent, testCase, { curr_lang: "xx" });
        listen(language);
        fakeStore.stored = data.stored;
        language.initLanguageSignal();
        compare(fakeStore.calls.length, 1);
        compare(fakeStore.calls[0], { key: "lang", value: "", type: "read" });
        compare(heard, data.heard);
        compare(language.curr_lang, data.code);
    }

    function test_init_ignores_a_failed_read() {
        var language = createTemporaryObject(languageComponent, testCase, {
            infoStore: {
                saveInfo: function (key, value, type, start, callback) { callback("error"); }
            }
        });
        listen(language);
        language.initLanguageSignal();
        compare(heard, []);
    }

    function test_invisible() {
        var language = createTemporaryObject(languageComponent, testCase);
        compare(language.visible, false);
    }
}
