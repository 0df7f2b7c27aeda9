import QtQuick 2.15
import QtTest 1.15
import "qrc:/widget"

// Progress bar, loading sign and text field behaviour.
TestCase {
    id: testCase
    name: "Indicators"
    when: windowShown
    visible: true
    width: 500
    height: 300

    Component {
        id: progressComponent
        WProgressAnim {
            width: 200
        }
    }

    Component {
        id: loadingComponent
        WLoading {}
    }

    Component {
        id: fieldComponent
        WTextField {
            x: 10
            y: 200
            width: 200
            enableMouse: true
            placeholderText: "Paste a link"
        }
    }

    function test_progress_value_data() {
        return [
            { tag: "part", value: 0.456, percent: 46, fill: 91.2 },
            { tag: "none", value: 0, percent: 0, fill: 0 },
            { tag: "all", value: 1, percent: 100, fill: 200 },
            { tag: "above one", value: 1.7, percent: 100, fill: 200 },
            { tag: "below zero", value: -0.2, percent: 0, fill: 0 }
        ];
    }

    function test_progress_value(data) {
        var bar = createTemporaryObject(progressComponent, testCase, { value: data.value,
                                                                        accessibleName: "Download" });
        compare(bar.percent, data.percent);
        compare(bar.Accessible.name, "Download " + data.percent + "%");
        compare(bar.Accessible.role, Accessible.ProgressBar);
        var fill = findChild(bar, "progressFill");
        tryVerify(function () { return Math.abs(fill.width - data.fill) < 0.01; }, 2000);
    }

    function test_indeterminate_progress_sweeps() {
        var bar = createTemporaryObject(progressComponent, testCase, { indeterminate: true });
        var fill = findChild(bar, "progressFill");
        compare(fill.width, 60);
        var first = fill.x;
        tryVerify(function () { return fill.x !== first; }, 2000);
        compare(bar.Accessible.name, "");
    }

    function test_loading_turns_only_while_shown() {
        var loading = createTemporaryObject(loadingComponent, testCase);
        compare(loading.text, "Loading...");
        compare(loading.Accessible.name, "Loading...");
        verify(loading.running);
        loading.visible = false;
        verify(!loading.running);
        loading.visible = true;
        verify(loading.running);
    }

    function test_text_field_states_and_signals() {
        var field = createTemporaryObject(fieldComponent, testCase);
        var entered = createTemporaryObject(spyComponent, testCase,
                                            { target: field, signalName: "entered" });
        var exited = createTemporaryObject(spyComponent, testCase,
                                           { target: field, signalName: "exited" });
        var clicked = createTemporaryObject(spyComponent, testCase,
                                            { target: field, signalName: "clicked" });
        compare(field.Accessible.name, "Paste a link");
        compare(String(field.color), "#272727");
        mouseMove(field, 20, 10);
        compare(field.state, "hover");
        compare(entered.count, 1);
        mousePress(field, 20, 10);
        compare(field.state, "press");
        mouseRelease(field, 20, 10);
        compare(field.state, "hover");
        compare(clicked.count, 1);
        verify(field.activeFocus);
        keyClick(Qt.Key_A);
        compare(field.text, "a");
        mouseMove(testCase, 450, 50);
        compare(field.state, "normal");
        compare(exited.count, 1);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
