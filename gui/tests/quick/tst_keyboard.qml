import QtQuick 2.15
import QtTest 1.15
import "qrc:/widget"

// Pressable widgets take the focus with Tab and act on Space and Return as on a click.
TestCase {
    id: testCase
    name: "Keyboard"
    when: windowShown
    visible: true
    width: 600
    height: 300

    Component {
        id: rowComponent
        Row {
            property alias first: first
            property alias second: second
            property alias third: third
            spacing: 8
            WGradientButton { id: first; buttonText: "Cancel" }
            WImageButton { id: second; accessibleName: "Delete"; width: 32; height: 32 }
            PopLine { id: third; text: "Auto"; accessibleName: "Quality" }
        }
    }

    Component {
        id: themedComponent
        Column {
            property alias rectangle: rectangle
            property alias image: image
            property alias text: text
            WRectangle { id: rectangle; width: 40; height: 20; enableMouse: true; accessibleName: "Box" }
            WImage { id: image; width: 20; height: 20; enableMouse: true; accessibleName: "Open folder" }
            WTextView { id: text; text: "Settings"; enableMouse: true }
            WRectangle { width: 40; height: 20 }
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    function test_tab_order_and_activation_data() {
        return [
            { tag: "button, space", which: "first", key: Qt.Key_Space },
            { tag: "button, return", which: "first", key: Qt.Key_Return },
            { tag: "button, enter", which: "first", key: Qt.Key_Enter },
            { tag: "image button, space", which: "second", key: Qt.Key_Space },
            { tag: "pop line, return", which: "third", key: Qt.Key_Return }
        ];
    }

    function test_tab_order_and_activation(data) {
        var row = createTemporaryObject(rowComponent, testCase);
        row.first.forceActiveFocus(Qt.TabFocusReason);
        verify(row.first.activeFocus);
        keyClick(Qt.Key_Tab);
        verify(row.second.activeFocus);
        keyClick(Qt.Key_Tab);
        verify(row.third.activeFocus);
        row[data.which].forceActiveFocus(Qt.TabFocusReason);
        clickSpy.target = row[data.which];
        clickSpy.clear();
        keyClick(data.key);
        compare(clickSpy.count, 1);
        keyClick(Qt.Key_A);
        compare(clickSpy.count, 1);
    }

    function test_focus_ring_shows_only_with_focus() {
        var row = createTemporaryObject(rowComponent, testCase);
        var ring = findChild(row.first, "focusRing");
        verify(ring !== null);
        verify(!ring.item);
        row.first.forceActiveFocus(Qt.TabFocusReason);
        verify(ring.item !== null);
        verify(ring.item.visible);
        verify(ring.width > row.first.width);
        keyClick(Qt.Key_Tab);
        verify(!ring.item);
    }

    Component {
        id: pressablesComponent
        Column {
            WGradientButton { buttonText: "Save" }
            WImageButton { accessibleName: "Delete" }
            PopLine { text: "Auto"; accessibleName: "Quality" }
            WCheckBox { accessibleName: "Select all" }
            WRectangle { width: 20; height: 20; enableMouse: true; accessibleName: "Settings" }
            WImage { width: 20; height: 20; enableMouse: true; accessibleName: "Open folder" }
            WTextView { text: "About"; enableMouse: true }
            WRoundRectangle { width: 20; height: 20; enableMouse: true; accessibleName: "Card" }
            WLinearGradient { width: 20; height: 20; enableMouse: true; accessibleName: "Go" }
        }
    }

    // A screen reader's press does what a click does, on every pressable widget, which also
    // has a name to be read.
    function test_screen_reader_press() {
        var column = createTemporaryObject(pressablesComponent, testCase);
        for (var i = 0; i < column.children.length; ++i) {
            var item = column.children[i];
            verify(item.Accessible.name !== "", "unnamed pressable " + i);
            clickSpy.target = item;
            clickSpy.clear();
            item.Accessible.pressAction();
            compare(clickSpy.count, 1, "press action of " + item.Accessible.name);
            item.enabled = false;
            item.Accessible.pressAction();
            compare(clickSpy.count, 1, "disabled " + item.Accessible.name);
        }
        var box = column.children[3];
        box.enabled = true;
        clickSpy.target = box;
        clickSpy.clear();
        box.Accessible.toggleAction();
        compare(clickSpy.count, 1);
    }

    function test_icon_button_tool_tip() {
        var row = createTemporaryObject(rowComponent, testCase);
        var loader = findChild(row.second, "toolTipLoader");
        verify(!loader.item);
        mouseMove(row.second, 10, 10);
        tryVerify(function () { return loader.item !== null && loader.item.opened; }, 3000);
        compare(loader.item.text, "Delete");
        mouseMove(testCase, 590, 290);
        verify(!loader.item);
        row.second.showToolTip = false;
        mouseMove(row.second, 10, 10);
        verify(!loader.item);
    }

    function test_disabled_button_is_skipped() {
        var row = createTemporaryObject(rowComponent, testCase);
        row.second.enabled = false;
        row.first.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        verify(row.third.activeFocus);
    }

    function test_themed_widgets_with_mouse_are_buttons() {
        var column = createTemporaryObject(themedComponent, testCase);
        var items = [column.rectangle, column.image, column.text];
        items.forEach(function (item) {
            compare(item.activeFocusOnTab, true);
            compare(item.Accessible.role, Accessible.Button);
            verify(item.Accessible.name !== "");
            clickSpy.target = item;
            clickSpy.clear();
            item.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            compare(clickSpy.count, 1);
        });
        compare(column.text.Accessible.name, "Settings");
        compare(column.children[3].activeFocusOnTab, false);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_hover_and_press_set_the_state() {
        var column = createTemporaryObject(themedComponent, testCase);
        var box = column.rectangle;
        var entered = createTemporaryObject(spyComponent, testCase,
                                            { target: box, signalName: "entered" });
        var exited = createTemporaryObject(spyComponent, testCase,
                                           { target: box, signalName: "exited" });
        compare(box.state, "normal");
        mouseMove(box, 5, 5);
        compare(box.state, "hover");
        mousePress(box, 5, 5);
        compare(box.state, "press");
        mouseRelease(box, 5, 5);
        compare(box.state, "hover");
        mouseMove(column, 200, 200);
        compare(box.state, "normal");
        compare(entered.count, 1);
        compare(exited.count, 1);
        box.restState = "press";
        compare(box.state, "press");
        mouseMove(box, 5, 5);
        compare(box.state, "hover");
        mouseMove(column, 200, 200);
        compare(box.state, "press");
        // Turning the mouse off while hovered puts the widget back at rest.
        box.restState = "normal";
        mouseMove(box, 5, 5);
        compare(box.state, "hover");
        box.enableMouse = false;
        compare(box.state, "normal");
        compare(box.hovered, false);
        compare(box.activeFocusOnTab, false);
    }
}
