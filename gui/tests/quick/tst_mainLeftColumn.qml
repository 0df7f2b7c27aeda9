import QtQuick 2.15
import QtTest 1.15
import "qrc:/form"

Item {
    id: root
    width: 1000
    height: 800

    Component {
        id: columnComponent
        LeftColumn {
            height: 767
        }
    }
    Component {
        id: toolBarComponent
        MainToolBar {
            width: 1180
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "MainLeftColumn"
        when: windowShown

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target,
                                                                signalName: signalName });
        }

        function test_navigationByMouseAndKeys() {
            var column = createTemporaryObject(columnComponent, root);
            var chosen = spyOn(column, "pageSelected");
            mouseClick(findChild(column, "pageBarEntry1"));
            compare(chosen.count, 1);
            compare(chosen.signalArguments[0][0], 1);
            compare(column.currentIndex, 1);
            compare(findChild(column, "pageBarEntry1").restState, "press");
            compare(findChild(column, "pageBarEntry0").restState, "normal");

            column.pageBar.forceActiveFocus();
            keyClick(Qt.Key_Up);
            compare(column.currentIndex, 0);
            compare(chosen.signalArguments[1][0], 0);
            keyClick(Qt.Key_Up);
            compare(column.currentIndex, 0);
            keyClick(Qt.Key_Down);
            compare(column.currentIndex, 1);
        }

        function test_shutdownIndicatorAndSettings() {
            var column = createTemporaryObject(columnComponent, root);
            var settings = spyOn(column, "settingsRequested");
            var indicator = column.shutdownIndicator;
            compare(indicator.visible, false);
            column.shutdownShown = true;
            compare(indicator.visible, true);
            compare(indicator.tipShown, false);
            mouseMove(indicator, 20, 10);
            tryCompare(indicator, "tipShown", true);
            mouseMove(root, 900, 700);
            tryCompare(indicator, "tipShown", false);
            indicator.forceActiveFocus();
            compare(indicator.tipShown, true);
            mouseClick(indicator);
            compare(settings.count, 1);
            mouseClick(findChild(column, "settingsEntry"));
            compare(settings.count, 2);
        }

        function test_windowButtons_data() {
            return [
                { tag: "elsewhere: no buttons", own: false, maximized: false },
                { tag: "Windows, normal", own: true, maximized: false },
                { tag: "Windows, maximised", own: true, maximized: true }
            ];
        }

        function test_windowButtons(data) {
            var bar = createTemporaryObject(toolBarComponent, root,
                                            { ownControls: data.own, maximized: data.maximized });
            var close = findChild(bar, "closeButton");
            var maximize = findChild(bar, "maximizeButton");
            var restore = findChild(bar, "restoreButton");
            compare(close.visible, data.own);
            compare(maximize.visible, data.own && !data.maximized);
            compare(restore.visible, data.own && data.maximized);
            if (!data.own) {
                return;
            }
            var closes = spyOn(bar, "closeClicked");
            var minimizes = spyOn(bar, "minimizeClicked");
            var maximizes = spyOn(bar, "maximizeClicked");
            var restores = spyOn(bar, "restoreClicked");
            mouseClick(close);
            mouseClick(findChild(bar, "minimizeButton"));
            mouseClick(data.maximized ? restore : maximize);
            compare(closes.count, 1);
            compare(minimizes.count, 1);
            compare(maximizes.count, data.maximized ? 0 : 1);
            compare(restores.count, data.maximized ? 1 : 0);
        }
    }
}
