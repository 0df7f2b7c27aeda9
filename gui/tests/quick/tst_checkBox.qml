import QtQuick 2.15
import QtTest 1.15
import "qrc:/widget"

TestCase {
    id: testCase
    name: "WCheckBox"
    when: windowShown
    visible: true
    width: 200
    height: 100

    Component {
        id: boxComponent
        WCheckBox {
            x: 20
            y: 20
            accessibleName: "Select all"
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    function test_picture_group_data() {
        return [
            { tag: "clear", checked: false, half: false, group: "checkbox_no_checked" },
            { tag: "checked", checked: true, half: false, group: "checkbox_has_checked" },
            { tag: "half", checked: false, half: true, group: "checkbox_half_checked" },
            { tag: "half wins over checked", checked: true, half: true, group: "checkbox_half_checked" }
        ];
    }

    function test_picture_group(data) {
        var box = createTemporaryObject(boxComponent, testCase,
                                        { checked: data.checked, half: data.half });
        compare(box.groupName, data.group);
        compare(box.Accessible.checked, data.checked && !data.half);
        compare(box.Accessible.checkStateMixed, data.half);
    }

    function test_half_state_follows_the_owner() {
        var box = createTemporaryObject(boxComponent, testCase);
        box.half = true;
        compare(box.groupName, "checkbox_half_checked");
        box.half = false;
        box.checked = true;
        compare(box.groupName, "checkbox_has_checked");
        box.checked = false;
        compare(box.groupName, "checkbox_no_checked");
    }

    function test_click_leaves_the_toggle_to_the_owner() {
        var box = createTemporaryObject(boxComponent, testCase, { half: true });
        clickSpy.target = box;
        clickSpy.clear();
        mouseClick(box);
        compare(clickSpy.count, 1);
        compare(box.half, true);
        compare(box.checked, false);
    }

    function test_keyboard_toggles_through_clicked_data() {
        return [
            { tag: "space", key: Qt.Key_Space },
            { tag: "return", key: Qt.Key_Return }
        ];
    }

    function test_keyboard_toggles_through_clicked(data) {
        var box = createTemporaryObject(boxComponent, testCase);
        box.clicked.connect(function () { box.checked = !box.checked; });
        box.forceActiveFocus(Qt.TabFocusReason);
        verify(box.activeFocus);
        keyClick(data.key);
        compare(box.checked, true);
        keyClick(data.key);
        compare(box.checked, false);
    }

    function test_disabled_box_ignores_clicks() {
        var box = createTemporaryObject(boxComponent, testCase, { enabled: false });
        clickSpy.target = box;
        clickSpy.clear();
        mouseClick(box);
        compare(clickSpy.count, 0);
    }
}
