import QtQuick 2.15
import QtTest 1.15
import "qrc:/widget"

TestCase {
    id: testCase
    name: "WGradientButton"
    when: windowShown
    visible: true
    width: 600
    height: 200

    Component {
        id: buttonComponent
        WGradientButton {}
    }

    // A text of the same font as the button's, to measure against.
    Component {
        id: measureComponent
        WTextView {}
    }

    function textWidth(text) {
        var probe = createTemporaryObject(measureComponent, testCase, { text: text });
        return probe.implicitWidth;
    }

    function test_width_follows_content_data() {
        return [
            { tag: "long text", text: "Download everything now", icon: "", gap: 16, min: 90 },
            { tag: "long text, wider gaps", text: "Download everything now", icon: "", gap: 24, min: 90 },
            { tag: "icon and text", text: "Add Files", icon: "add_files_icon", gap: 16, min: 90 },
            { tag: "short text takes minWidth", text: "OK", icon: "", gap: 16, min: 90 },
            { tag: "other minWidth", text: "OK", icon: "", gap: 16, min: 120 },
            { tag: "icon only", text: "", icon: "add_files_icon", gap: 16, min: 0 }
        ];
    }

    function test_width_follows_content(data) {
        var button = createTemporaryObject(buttonComponent, testCase, {
            buttonText: data.text, iconGroupName: data.icon, gapWidth: data.gap,
            minWidth: data.min, iconWidth: 16, iconTextGap: 6 });
        var content = (data.icon !== "" ? 16 + (data.text !== "" ? 6 : 0) : 0)
                + (data.text !== "" ? textWidth(data.text) : 0);
        compare(button.width, Math.max(data.min, Math.ceil(content) + 2 * data.gap));
    }

    function test_defaults() {
        var button = createTemporaryObject(buttonComponent, testCase, { buttonText: "Save" });
        compare(button.gapWidth, 16);
        compare(button.minWidth, 90);
        compare(button.fillGroupName, "transparent_button_bg");
        compare(button.Accessible.name, "Save");
        compare(button.Accessible.role, Accessible.Button);
    }

    function test_width_tracks_text_changes() {
        var button = createTemporaryObject(buttonComponent, testCase, { buttonText: "OK" });
        compare(button.width, 90);
        button.buttonText = "Restart later, once everything is done";
        compare(button.width, Math.ceil(textWidth(button.buttonText)) + 32);
    }
}
