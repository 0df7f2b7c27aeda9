import QtQuick 2.15
import QtTest 1.15
import "qrc:/widget"

TestCase {
    id: testCase
    name: "Toast"
    when: windowShown
    visible: true
    width: 900
    height: 400

    Component {
        id: toastComponent
        Toast {}
    }

    function test_height_is_text_height_plus_18_data() {
        return [
            { tag: "one line", text: "Saved." },
            { tag: "wrapped", text: "Please note: \"Auto shutdown on completion\" is enabled. Your computer "
                                    + "will automatically shut down after the download is complete. "
                                    + "Please note: \"Auto shutdown on completion\" is enabled. Your "
                                    + "computer will automatically shut down after the download is complete." },
            { tag: "empty", text: "" }
        ];
    }

    function test_height_is_text_height_plus_18(data) {
        var toast = createTemporaryObject(toastComponent, testCase, { text: data.text });
        compare(toast.width, 824);
        compare(toast.radius, 8);
        verify(toast.textHeight > 0);
        compare(toast.height, toast.textHeight + 18);
    }

    function test_long_text_wraps_and_grows() {
        var toast = createTemporaryObject(toastComponent, testCase, { text: "Saved." });
        var oneLine = toast.height;
        toast.text = test_height_is_text_height_plus_18_data()[1].text;
        verify(toast.textHeight > 1.5 * (oneLine - 18), "the long text wraps onto more lines");
        compare(toast.height, toast.textHeight + 18);
        toast.text = "Saved.";
        compare(toast.height, oneLine);
    }

    function test_styles_data() {
        return [
            { tag: "normal", isError: false, color: "#f1f8ff", border: "#bdddff",
              icon: "toast_icon_normal" },
            { tag: "error", isError: true, color: "#fef2f2", border: "#ffccd2",
              icon: "toast_icon_error" }
        ];
    }

    function test_styles(data) {
        var toast = createTemporaryObject(toastComponent, testCase,
                                          { text: "A message", isError: data.isError });
        compare(String(toast.color), data.color);
        compare(String(toast.border.color), data.border);
        compare(toast.iconGroupName, data.icon);
        compare(toast.Accessible.name, "A message");
        compare(toast.Accessible.role, Accessible.AlertMessage);
    }

    function test_style_switches_in_place() {
        var toast = createTemporaryObject(toastComponent, testCase, { text: "A message" });
        toast.isError = true;
        compare(String(toast.color), "#fef2f2");
        compare(toast.iconGroupName, "toast_icon_error");
        toast.isError = false;
        compare(String(toast.color), "#f1f8ff");
        compare(toast.iconGroupName, "toast_icon_normal");
    }
}
