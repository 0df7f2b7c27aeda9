// Announces the interface language (one instance, in the main window). It has no look.
//
// Signals: english(), japanese(), german(), french(), portuguese(), spanish(), italian(),
// chineseTrad(), dutch(), korean(), each followed by languageChanged().
// curr_lang: the short code of the current language ("en", "ja", "de", "fr", "pt", "es", "it",
// "zh-TW", "nl", "ko"; "en" for any other language).
//
// It takes what it talks to by property, so it can be made alone (in a test):
//   infoStore         an object with saveInfo(key, value, type, start, callback), i.e. the
//                     window's NetManage; reading and storing "lang" go through it.
//   languageSource    the object announcing languageChanged(code) with a language code ("de");
//                     the program's `translator` by default.
// initLanguageSignal() reads the stored "lang" and announces it; the stored value is a code, or
// the translator name ("German") older windows stored, read as its code. On every
// languageChanged(code) of the language source it announces the code, stores "lang" = the code
// (type "save"; "en" for a code the list does not know) and sets curr_lang.
import QtQuick 2.15
import "../utils/StoredInfo.js" as StoredInfo
import "../utils/Languages.js" as Languages

Item {
    id: root

    property var infoStore: null
    property var languageSource: typeof translator !== "undefined" ? translator : null
    property string curr_lang: "en"

    signal english()
    signal japanese()
    signal german()
    signal french()
    signal portuguese()
    signal spanish()
    signal italian()
    signal chineseTrad()
    signal dutch()
    signal korean()
    signal languageChanged()

    // The announcement of a language (a code, or an older window's name): [short code, name of
    // its signal]. The signal is the translator name with a small first letter ("ChineseTrad"
    // -> chineseTrad()); a language without a short code of its own (zh-Hans) or an unknown
    // one is announced as English.
    function entryFor(lang) {
        var known = Languages.find("code", Languages.codeOfStoredLanguage(lang));
        if (known.shortCode === "") {
            known = Languages.languages[0];
        }
        var signalName = known.name.charAt(0).toLowerCase() + known.name.substring(1);
        return [known.shortCode, signalName];
    }

    // The short code kept in curr_lang for a language.
    function shortCode(lang) {
        return entryFor(lang)[0];
    }

    // Emits the language's signal, then languageChanged().
    function announce(lang) {
        var entry = entryFor(lang);
        curr_lang = entry[0];
        if (typeof root[entry[1]] === "function") {
            root[entry[1]]();
        } else {
            console.warn("WLanguage: no signal for the language " + lang);
        }
        languageChanged();
    }

    function initLanguageSignal() {
        if (!infoStore) {
            console.warn("WLanguage: no infoStore to read the stored language from");
            return;
        }
        infoStore.saveInfo("lang", "", "read", function () {}, function (response) {
            var stored = StoredInfo.text(response, "");
            if (stored !== "") {
                root.announce(stored);
            }
        });
    }

    visible: false

    Connections {
        target: root.languageSource
        ignoreUnknownSignals: true
        function onLanguageChanged(code) {
            root.announce(code);
            if (root.infoStore) {
                root.infoStore.saveInfo("lang", Languages.codeOfStoredLanguage(code), "save",
                                        function () {}, function () {});
            }
        }
    }
}
