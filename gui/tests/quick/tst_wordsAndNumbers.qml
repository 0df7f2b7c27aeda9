import QtQuick 2.15
import QtTest 1.15
import "qrc:/form/windowFunctions.js" as WindowFunctions
import "qrc:/form/video2mp3/ConvertRules.js" as Rules
import "qrc:/widget"

// Counts in each language's plural forms, units as each language writes them, the locale's
// short date and decimal sign, and folders cut in the middle.
TestCase {
    name: "WordsAndNumbers"
    when: windowShown

    function cleanup() {
        translator.loadLanguage("English");
    }

    function test_pluralsAndUnits_data() {
        return [
            { tag: "English none", lang: "English", count: 0, expected: "0 items, --" },
            { tag: "English one", lang: "English", count: 1, expected: "1 item, --" },
            { tag: "English three", lang: "English", count: 3, expected: "3 items, --" },
            { tag: "German none", lang: "German", count: 0, expected: "0 Elemente, --" },
            { tag: "German one", lang: "German", count: 1, expected: "1 Element, --" },
            { tag: "German three", lang: "German", count: 3, expected: "3 Elemente, --" }
        ];
    }
    function test_pluralsAndUnits(data) {
        translator.loadLanguage(data.lang);
        compare(Rules.totalsText(data.count, "--"), data.expected);
        compare(Rules.bitrateText("320000", ""), "HQ 320 kbit/s");
        compare(Rules.sampleRateText("48000", ""), "48 kHz");
    }

    function test_sizes_data() {
        return [
            { tag: "bytes are whole", bytes: 25, locale: "en_US", expected: "25 B" },
            { tag: "English decimals", bytes: 1536, locale: "en_US", expected: "1.50 KB" },
            { tag: "German decimals", bytes: 1536, locale: "de_DE", expected: "1,50 KB" },
            { tag: "unknown", bytes: 0, locale: "en_US", expected: "--" }
        ];
    }
    function test_sizes(data) {
        compare(WindowFunctions.bytesToSize(data.bytes, Qt.locale(data.locale)), data.expected);
    }

    function test_megabytes() {
        compare(WindowFunctions.byteToMb(0, Qt.locale("en_US")), "--");
        compare(WindowFunctions.byteToMb(1572864, Qt.locale("en_US")), "1.50 MB");
        compare(WindowFunctions.byteToMb(1572864, Qt.locale("de_DE")), "1,50 MB");
    }

    function test_shortDate() {
        // 3 January, noon local time: no time zone moves the day.
        var third = new Date(2027, 0, 3, 12, 0, 0).getTime() / 1000;
        compare(WindowFunctions.timestampToTime(third, Qt.locale("en_US")), "1/3/27");
        compare(WindowFunctions.timestampToTime(third, Qt.locale("de_DE")), "03.01.27");
        compare(WindowFunctions.timestampToTime(third, Qt.locale("ja_JP")), "2027/01/03");
    }

    Component {
        id: lineComponent
        PopLine { width: 160; height: 32 }
    }
    function test_folderCutInTheMiddle() {
        var line = createTemporaryObject(lineComponent, this,
                                         { text: "/home/valdrin/Videos/a very long folder name/downloads/final",
                                           elide: Text.ElideMiddle });
        var label = findChild(line, "popLineText");
        verify(label !== null);
        tryVerify(function () { return label.truncated; });
        compare(label.elide, Text.ElideMiddle);
    }
}
