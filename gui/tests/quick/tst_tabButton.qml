import QtQuick 2.15
import QtTest 1.15
import "qrc:/widget"

TestCase {
    id: testCase
    name: "WTabButton"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Component {
        id: tabsComponent
        WTabButton {
            x: 10
            y: 10
            width: 230
            height: 37
            tabItem1Text: "Converting"
            tabItem2Text: "Finished"
        }
    }

    SignalSpy {
        id: tabSpy
        signalName: "tabClicked"
    }

    function tabAt(tabs, index) {
        return findChild(tabs, "tab" + index);
    }

    function redDot(tabs) {
        return findChild(tabAt(tabs, 1), "redRound");
    }

    function test_layout() {
        var tabs = createTemporaryObject(tabsComponent, testCase);
        compare(tabs.groupName, "tab_button_bg");
        compare(tabs.radius, 5);
        compare(tabs.gapWidth, 5);
        var first = tabAt(tabs, 0);
        var second = tabAt(tabs, 1);
        compare(first.x, 0);
        compare(first.width, (230 - 3 * 5) / 2);
        compare(second.x, first.width + 5);
        compare(first.height, 37 - 2 * 5);
    }

    function test_click_emits_the_index_data() {
        return [ { tag: "first", index: 0 }, { tag: "second", index: 1 } ];
    }

    function test_click_emits_the_index(data) {
        var tabs = createTemporaryObject(tabsComponent, testCase, { itemSelectIndex: 1 - data.index });
        tabSpy.target = tabs;
        tabSpy.clear();
        mouseClick(tabAt(tabs, data.index));
        compare(tabSpy.count, 1);
        compare(tabSpy.signalArguments[0][0], data.index);
        // The owner selects the tab.
        compare(tabs.itemSelectIndex, 1 - data.index);
    }

    function test_selection_follows_itemSelectIndex() {
        var tabs = createTemporaryObject(tabsComponent, testCase);
        compare(tabAt(tabs, 0).selected, true);
        compare(tabAt(tabs, 1).selected, false);
        compare(tabAt(tabs, 0).groupName, "tab_button_item_select");
        compare(tabAt(tabs, 1).groupName, "tab_button_item");
        tabs.itemSelectIndex = 1;
        compare(tabAt(tabs, 0).selected, false);
        compare(tabAt(tabs, 1).selected, true);
        compare(tabAt(tabs, 1).Accessible.selected, true);
    }

    function test_red_dot_on_the_second_tab_only() {
        var tabs = createTemporaryObject(tabsComponent, testCase);
        verify(findChild(tabAt(tabs, 0), "redRound").visible === false);
        verify(!redDot(tabs).visible);
        tabs.redRound = true;
        verify(redDot(tabs).visible);
        verify(!findChild(tabAt(tabs, 0), "redRound").visible);
        // Beside the text, inside the tab.
        var label = findChild(tabAt(tabs, 1), "tabText");
        verify(redDot(tabs).x >= label.x + label.width);
        verify(redDot(tabs).x + redDot(tabs).width <= tabAt(tabs, 1).width);
        tabs.redRound = false;
        verify(!redDot(tabs).visible);
    }

    function test_keyboard() {
        var tabs = createTemporaryObject(tabsComponent, testCase);
        tabSpy.target = tabs;
        tabSpy.clear();
        tabAt(tabs, 0).forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Right);
        verify(tabAt(tabs, 1).activeFocus);
        keyClick(Qt.Key_Space);
        compare(tabSpy.count, 1);
        compare(tabSpy.signalArguments[0][0], 1);
        keyClick(Qt.Key_Left);
        verify(tabAt(tabs, 0).activeFocus);
        keyClick(Qt.Key_Return);
        compare(tabSpy.count, 2);
        compare(tabSpy.signalArguments[1][0], 0);
    }

    Component {
        id: fittingComponent
        WTabButton {
            height: 37
        }
    }

    function test_width_fits_the_texts_data() {
        return [
            { tag: "short texts keep 230", first: "Converting", second: "Finished", grows: false },
            { tag: "long texts grow", first: "Wird heruntergeladen", second: "Abgeschlossen", grows: true }
        ];
    }

    function test_width_fits_the_texts(data) {
        var tabs = createTemporaryObject(fittingComponent, testCase,
                                         { tabItem1Text: data.first, tabItem2Text: data.second });
        compare(tabs.width > 230, data.grows);
        if (!data.grows) {
            compare(tabs.width, 230);
        }
        for (var i = 0; i < 2; ++i) {
            var label = findChild(tabAt(tabs, i), "tabText");
            // Not elided: drawn at its full width, inside its tab.
            compare(label.width, label.implicitWidth);
            verify(label.x >= 0 && label.x + label.width <= tabAt(tabs, i).width);
        }
    }

    function test_new_texts_keep_the_tabs() {
        var tabs = createTemporaryObject(tabsComponent, testCase);
        var second = tabAt(tabs, 1);
        second.forceActiveFocus(Qt.TabFocusReason);
        tabs.tabItem2Text = "Abgeschlossen";
        compare(tabAt(tabs, 1), second);
        verify(second.activeFocus);
        compare(findChild(second, "tabText").text, "Abgeschlossen");
        compare(second.Accessible.name, "Abgeschlossen");
    }

    function test_accessible_names() {
        var tabs = createTemporaryObject(tabsComponent, testCase);
        compare(tabAt(tabs, 0).Accessible.name, "Converting");
        compare(tabAt(tabs, 1).Accessible.name, "Finished");
        compare(tabAt(tabs, 1).Accessible.role, Accessible.PageTab);
    }
}
