import QtQuick 2.15
import QtTest 1.15
import "qrc:/utils/Languages.js" as Languages
import "qrc:/form/downloader/DownloadRules.js" as Rules
import "qrc:/utils/CommonUtils.js" as CommonUtils

TestCase {
    name: "Languages"

    function test_nativeNameOfCode_data() {
        return [
            { tag: "German", code: "de", nativeName: "Deutsch" },
            { tag: "Simplified Chinese", code: "zh-Hans", nativeName: "简体中文" },
            { tag: "Traditional Chinese", code: "zh-Hant", nativeName: "繁體中文" },
            { tag: "Korean", code: "ko", nativeName: "한국어" },
            { tag: "unknown code", code: "ru", nativeName: "English" },
            { tag: "empty", code: "", nativeName: "English" }
        ];
    }

    function test_nativeNameOfCode(data) {
        compare(Languages.nativeNameOfCode(data.code), data.nativeName);
    }

    function test_nameAndCodeOfNativeName_data() {
        return [
            { tag: "Deutsch", nativeName: "Deutsch", name: "German", code: "de" },
            { tag: "简体中文", nativeName: "简体中文", name: "ChineseSimp", code: "zh-Hans" },
            { tag: "日本語", nativeName: "日本語", name: "Japanese", code: "ja" },
            { tag: "unknown", nativeName: "Русский", name: "English", code: "en" }
        ];
    }

    function test_nameAndCodeOfNativeName(data) {
        compare(Languages.nameOfNativeName(data.nativeName), data.name);
        compare(Languages.codeOfNativeName(data.nativeName), data.code);
    }

    // A stored language: the codes the window stores now, the translator names older windows
    // stored, and what neither knows.
    function test_codeOfStoredLanguage_data() {
        return [
            { tag: "English", stored: "English", code: "en" },
            { tag: "Japanese", stored: "Japanese", code: "ja" },
            { tag: "German", stored: "German", code: "de" },
            { tag: "French", stored: "French", code: "fr" },
            { tag: "Portuguese", stored: "Portuguese", code: "pt" },
            { tag: "Spanish", stored: "Spanish", code: "es" },
            { tag: "Italian", stored: "Italian", code: "it" },
            { tag: "ChineseTrad", stored: "ChineseTrad", code: "zh-Hant" },
            { tag: "ChineseSimp", stored: "ChineseSimp", code: "zh-Hans" },
            { tag: "Dutch", stored: "Dutch", code: "nl" },
            { tag: "Korean", stored: "Korean", code: "ko" },
            { tag: "a code", stored: "ko", code: "ko" },
            { tag: "a code without catalogue", stored: "zh-Hans", code: "zh-Hans" },
            { tag: "a short code is no code", stored: "zh-TW", code: "en" },
            { tag: "a native name is no name", stored: "Deutsch", code: "en" },
            { tag: "case counts", stored: "german", code: "en" },
            { tag: "unknown", stored: "Klingon", code: "en" },
            { tag: "object key", stored: "toString", code: "en" },
            { tag: "empty", stored: "", code: "en" }
        ];
    }

    function test_codeOfStoredLanguage(data) {
        compare(Languages.codeOfStoredLanguage(data.stored), data.code);
    }

    function test_everyNameReadsAsItsCode() {
        Languages.languages.forEach(function (entry) {
            compare(Languages.codeOfStoredLanguage(entry.name), entry.code, entry.name);
            compare(Languages.codeOfStoredLanguage(entry.code), entry.code, entry.code);
        });
    }

    function test_shortCode_data() {
        return [
            { tag: "English", name: "English", shortCode: "en" },
            { tag: "Japanese", name: "Japanese", shortCode: "ja" },
            { tag: "German", name: "German", shortCode: "de" },
            { tag: "French", name: "French", shortCode: "fr" },
            { tag: "Portuguese", name: "Portuguese", shortCode: "pt" },
            { tag: "Spanish", name: "Spanish", shortCode: "es" },
            { tag: "Italian", name: "Italian", shortCode: "it" },
            { tag: "ChineseTrad", name: "ChineseTrad", shortCode: "zh-TW" },
            { tag: "Dutch", name: "Dutch", shortCode: "nl" },
            { tag: "Korean", name: "Korean", shortCode: "ko" },
            { tag: "ChineseSimp", name: "ChineseSimp", shortCode: "en" },
            { tag: "anything else", name: "Klingon", shortCode: "en" }
        ];
    }

    function test_shortCode(data) {
        compare(Languages.shortCodeOfName(data.name), data.shortCode);
    }

    function test_settingsOfferEveryNativeNameButSimplifiedChinese() {
        compare(Languages.settingsNativeNames(),
                ["English", "繁體中文", "Deutsch", "Français", "Português", "Español",
                 "Italiano", "日本語", "Nederlands", "한국어"]);
    }

    function test_nameTablesMapEveryNameToItself() {
        var names = ["English", "ChineseSimp", "ChineseTrad", "German", "French", "Portuguese",
                     "Spanish", "Italian", "Japanese", "Dutch", "Korean"];
        compare(Object.keys(CommonUtils.LanguageStringType).sort(), names.slice().sort());
        for (var i = 0; i < names.length; ++i) {
            compare(CommonUtils.LanguageStringType[names[i]], names[i]);
            compare(CommonUtils.LanguageCodeType[names[i]], names[i]);
        }
    }

    // The subtitle names of the download dialogs come from the same list.
    function test_nativeNamesByCode() {
        var table = Languages.nativeNamesByCode();
        compare(Object.keys(table).length, 11);
        compare(table["zh-Hans"], "简体中文");
        compare(table["zh-Hant"], "繁體中文");
        compare(table["ko"], "한국어");
        compare(Rules.nativeLanguageNames, table);
    }
}
