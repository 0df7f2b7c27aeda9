import QtQuick 2.15
import QtTest 1.15
import "qrc:/form/windowFunctions.js" as WindowFunctions

TestCase {
    name: "MainFunctions"

    function test_bytesToSize_data() {
        return [
            { tag: "zero", bytes: 0, expected: "--" },
            { tag: "below one KB", bytes: 1023, expected: "1023 B" },
            { tag: "one and a half KB", bytes: 1536, expected: "1.50 KB" },
            { tag: "one MB", bytes: 1048576, expected: "1.00 MB" },
            { tag: "one byte", bytes: 1, expected: "1 B" },
            { tag: "text from the server", bytes: "2048", expected: "2.00 KB" },
            { tag: "beyond TB stays in TB", bytes: Math.pow(1024, 5) * 3, expected: "3072.00 TB" },
            { tag: "negative", bytes: -5, expected: "--" }
        ];
    }

    function test_bytesToSize(data) {
        compare(WindowFunctions.bytesToSize(data.bytes, Qt.locale("en_US")), data.expected);
    }

    function test_byteToKbAndMb_data() {
        return [
            { tag: "KB", fn: "kb", bytes: 1536, expected: "1.50 KB" },
            { tag: "MB", fn: "mb", bytes: 1572864, expected: "1.50 MB" },
            { tag: "just below GB", fn: "mb", bytes: 1023 * 1048576, expected: "1023.00 MB" },
            { tag: "GB", fn: "mb", bytes: 1536 * 1048576, expected: "1.50 GB" }
        ];
    }

    function test_byteToKbAndMb(data) {
        var result = data.fn === "kb" ? WindowFunctions.byteToKb(data.bytes, Qt.locale("en_US"))
                                      : WindowFunctions.byteToMb(data.bytes, Qt.locale("en_US"));
        compare(result, data.expected);
    }

    function test_timestampToTime() {
        compare(WindowFunctions.timestampToTime(0), 0);
        // Noon local time, so that no time zone moves the day.
        var fifthOfMarch = new Date(2024, 2, 5, 12, 0, 0).getTime() / 1000;
        compare(WindowFunctions.timestampToTime(fifthOfMarch, Qt.locale("en_US")), "3/5/24");
        var lateDecember = new Date(1999, 11, 31, 23, 0, 0).getTime() / 1000;
        compare(WindowFunctions.timestampToTime(lateDecember, Qt.locale("en_US")), "12/31/99");
    }

    function test_pathHead() {
        compare(WindowFunctions.pathHead(true), "file:///");
        compare(WindowFunctions.pathHead(false), "file://");
    }

    function test_centredIn() {
        compare(WindowFunctions.centredIn(100, 50, 1180, 767, 506, 234), { x: 437, y: 317 });
    }
}
