import QtQuick 2.15
import QtTest 1.15
import Toou2D 1.0
import "qrc:/widget"

// The theme reaching the widgets through their binders, on a small theme of this test's own
// (themes/WidgetProbe). The kit's theme is process-wide: the program's own is put back at the
// end.
TestCase {
    id: testCase
    name: "ThemeBinding"
    when: windowShown
    visible: true
    width: 400
    height: 300

    T2DWorld {
        id: world
        appThemePaths: [Qt.resolvedUrl("themes/")]
        appStartupTheme: "WidgetProbe"
    }

    Component {
        id: rectangleComponent
        WRectangle {
            x: 10
            y: 10
            width: 60
            height: 30
            color: "#FFFFFF"
            radius: 0
            border.width: 0
            groupName: "probe"
            enableMouse: true
        }
    }

    Component {
        id: textComponent
        WTextView {
            text: "Heading"
            groupName: "heading"
        }
    }

    Component {
        id: boxComponent
        WCheckBox {
            x: 100
            y: 100
        }
    }

    Component {
        id: fieldComponent
        WTextField {}
    }

    Component {
        id: gradientComponent
        WLinearGradient3 {
            width: 100
            height: 40
        }
    }

    function initTestCase() {
        compare(world.theme, "WidgetProbe");
    }

    function cleanupTestCase() {
        world.appThemePaths = ["qrc:/themes/"];
        world.theme = "Light";
    }

    function test_states_data() {
        return [
            { tag: "normal", act: "none", color: "#112233", radius: 3, border: 2, opacity: 0.9 },
            { tag: "hover", act: "hover", color: "#223344", radius: 3, border: 2, opacity: 0.9 },
            { tag: "press", act: "press", color: "#334455", radius: 7, border: 2, opacity: 0.9 },
            { tag: "disable", act: "disable", color: "#80808080", radius: 3, border: 2, opacity: 0.5 },
            { tag: "disable wins over press", act: "press-disable", color: "#80808080", radius: 3,
              border: 2, opacity: 0.5 }
        ];
    }

    function test_states(data) {
        var box = createTemporaryObject(rectangleComponent, testCase);
        if (data.act === "hover") {
            mouseMove(box, 5, 5);
            compare(box.state, "hover");
        } else if (data.act === "press") {
            mousePress(box, 5, 5);
            compare(box.state, "press");
        } else if (data.act === "disable") {
            box.enabled = false;
        } else if (data.act === "press-disable") {
            box.restState = "press";
            box.enabled = false;
        }
        compare(box.themeState, data.act === "none" ? "normal"
                                : data.act.indexOf("disable") >= 0 ? "disable" : data.act);
        compare(String(box.color), data.color);
        compare(box.radius, data.radius);
        compare(box.border.width, data.border);
        compare(String(box.border.color), "#445566");
        compare(box.opacity, data.opacity);
        if (data.act === "press") {
            mouseRelease(box, 5, 5);
        }
    }

    function test_back_to_normal_after_leaving() {
        var box = createTemporaryObject(rectangleComponent, testCase);
        mouseMove(box, 5, 5);
        mousePress(box, 5, 5);
        compare(box.radius, 7);
        mouseRelease(box, 5, 5);
        compare(String(box.color), "#223344");
        compare(box.radius, 3);
        mouseMove(testCase, 300, 250);
        compare(String(box.color), "#112233");
    }

    function test_group_change_rereads_the_theme() {
        var box = createTemporaryObject(rectangleComponent, testCase);
        box.groupName = "other";
        compare(String(box.color), "#aa0000");
        // [GENERAL] fills what the group lacks; what neither gives is the widget's own.
        compare(box.radius, 3);
        compare(box.border.width, 0);
        box.groupName = "probe";
        compare(String(box.color), "#112233");
        compare(box.border.width, 2);
    }

    function test_missing_group_keeps_the_defaults() {
        var box = createTemporaryObject(rectangleComponent, testCase, { groupName: "no_such_group" });
        compare(String(box.color), "#ffffff");
        compare(box.radius, 0);
        compare(box.opacity, 1);
    }

    function test_text_family_from_the_theme() {
        var text = createTemporaryObject(textComponent, testCase);
        compare(text.family, 2);
        compare(text.font.weight, Font.DemiBold);
        compare(text.font.pixelSize, 20);
        compare(String(text.color), "#101010");
        text.enabled = false;
        compare(String(text.color), "#999999");
        text.groupName = "";
        compare(text.font.pixelSize, 13);
        compare(text.font.weight, Font.Normal);
    }

    function test_check_box_pictures() {
        var box = createTemporaryObject(boxComponent, testCase);
        var picture = box.children[0];
        compare(String(picture.source), "qrc:/image/light/control/checkbox_unchecked.svg");
        mouseMove(box, 8, 8);
        compare(String(picture.source), "qrc:/image/light/control/checkbox_unchecked_hover.svg");
        mouseMove(testCase, 300, 250);
        box.half = true;
        compare(String(picture.source), "qrc:/image/light/control/checkbox_half.svg");
        box.half = false;
        box.checked = true;
        compare(String(picture.source), "qrc:/image/light/control/checkbox_checked.svg");
        box.checked = false;
        box.enabled = false;
        compare(String(picture.source), "qrc:/image/light/control/checkbox_unchecked_disable.svg");
        // An SVG is drawn at the size it is shown.
        compare(picture.sourceSize, Qt.size(16, 16));
    }

    Component {
        id: iconButtonComponent
        WImageButton {
            x: 200
            y: 100
            width: 32
            height: 32
            iconGroupName: "checkbox_no_checked"
            accessibleName: "Select"
        }
    }

    function test_parts_follow_the_button_state() {
        var button = createTemporaryObject(iconButtonComponent, testCase);
        var icon = button.children[1];
        compare(String(icon.source), "qrc:/image/light/control/checkbox_unchecked.svg");
        mouseMove(button, 16, 16);
        compare(icon.state, "hover");
        compare(String(icon.source), "qrc:/image/light/control/checkbox_unchecked_hover.svg");
        mouseMove(testCase, 300, 250);
        compare(icon.state, "normal");
        button.enabled = false;
        compare(String(icon.source), "qrc:/image/light/control/checkbox_unchecked_disable.svg");
        compare(icon.sourceSize, Qt.size(20, 20));
    }

    function test_text_field_theme() {
        var field = createTemporaryObject(fieldComponent, testCase);
        // [GENERAL] only: no group of its own.
        compare(String(field.textColor), "#202020");
        field.groupName = "field";
        compare(String(field.backgroundColor), "#f0f0f0");
        compare(field.border.width, 2);
        compare(String(field.border.color), "#0000ff");
        compare(field.readOnly, false);
        field.enabled = false;
        compare(String(field.textColor), "#909090");
        compare(field.isEnable, false);
        compare(field.readOnly, true);
    }

    function test_gradient_from_the_theme() {
        var gradient = createTemporaryObject(gradientComponent, testCase);
        compare(gradient.horizontal, true);
        compare(String(gradient.gradientStartColor), "#000000");
        gradient.groupName = "vertical";
        compare(gradient.horizontal, false);
        compare(Qt.point(gradient.startPosition, gradient.endPosition), Qt.point(0, 1));
        compare(String(gradient.gradient.stops[1].color), "#00ff00");
        compare(gradient.gradient.stops[1].position, 0.5);
    }
}
