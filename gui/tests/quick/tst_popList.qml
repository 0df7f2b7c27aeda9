import QtQuick 2.15
import QtTest 1.15
import "qrc:/widget"

TestCase {
    id: testCase
    name: "PopList"
    when: windowShown
    visible: true
    width: 400
    height: 400

    ListModel {
        id: qualities
        ListElement { name: "Auto" }
        ListElement { name: "1080p" }
        ListElement { name: "720p" }
    }

    Component {
        id: listComponent
        PopList {
            x: 10
            y: 10
            width: 200
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    function entry(list, index) {
        return findChild(list, "popListEntry" + index);
    }

    function test_models_data() {
        return [
            { tag: "list model", model: qualities },
            { tag: "array of objects", model: [{ name: "Auto" }, { name: "1080p" }, { name: "720p" }] }
        ];
    }

    function test_models(data) {
        var list = createTemporaryObject(listComponent, testCase, { model: data.model });
        compare(list.count, 3);
        compare(list.color, "#ffffff");
        compare(list.radius, 12);
        compare(list.height, 3 * list.itemHeight + 2 * list.padding);
        tryVerify(function () { return entry(list, 2) !== null; });
        compare(entry(list, 0).name, "Auto");
        compare(entry(list, 2).name, "720p");
        compare(entry(list, 1).Accessible.name, "1080p");
    }

    function test_click_emits_the_index() {
        var list = createTemporaryObject(listComponent, testCase, { model: qualities });
        clickSpy.target = list;
        clickSpy.clear();
        tryVerify(function () { return entry(list, 2) !== null; });
        mouseClick(entry(list, 2));
        compare(clickSpy.count, 1);
        compare(clickSpy.signalArguments[0][0], 2);
        // The owner takes the entry: the chosen one stays as it was.
        compare(list.currentIndex, -1);
    }

    function test_chosen_entry_shows_press() {
        var list = createTemporaryObject(listComponent, testCase,
                                         { model: qualities, currentIndex: 1 });
        tryVerify(function () { return entry(list, 1) !== null; });
        compare(entry(list, 1).state, "press");
        compare(entry(list, 0).state, "normal");
        list.currentIndex = 2;
        compare(entry(list, 2).state, "press");
        compare(entry(list, 1).state, "normal");
    }

    function test_keyboard() {
        var list = createTemporaryObject(listComponent, testCase,
                                         { model: qualities, currentIndex: 0 });
        var closeSpy = createTemporaryObject(spyComponent, testCase,
                                             { target: list, signalName: "closeRequested" });
        clickSpy.target = list;
        clickSpy.clear();
        list.forceActiveFocus();
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        compare(list.highlightIndex, 2);
        keyClick(Qt.Key_Return);
        compare(clickSpy.count, 1);
        compare(clickSpy.signalArguments[0][0], 2);
        keyClick(Qt.Key_Up);
        keyClick(Qt.Key_Space);
        compare(clickSpy.signalArguments[1][0], 1);
        keyClick(Qt.Key_Escape);
        compare(closeSpy.count, 1);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
