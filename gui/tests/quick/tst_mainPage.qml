import QtQuick 2.15
import QtTest 1.15
import "qrc:/form"

Item {
    id: root
    width: 1000
    height: 800

    TestCase {
        name: "MainPageNavigation"
        when: windowShown
        width: 900
        height: 700

        Component {
            id: pageComponent
            MainPage {
                width: 900
                height: 700
            }
        }

        function visibleFlags(page) {
            return [page.downloaderPage.visible, page.video2Mp3Page.visible];
        }

        function test_startsWithOnlyTheDownloader() {
            var page = createTemporaryObject(pageComponent, root);
            compare(visibleFlags(page), [true, false]);
            compare(page.swipeView.currentIndex, 0);
        }

        function test_oneSwitch() {
            var page = createTemporaryObject(pageComponent, root);
            page.currentIndex = 1;
            // While it slides both pages draw.
            compare(visibleFlags(page), [true, true]);
            compare(page.swipeView.contentItem.highlightMoveDuration, 250);
            tryCompare(page, "settling", false, 2000);
            compare(visibleFlags(page), [false, true]);
            compare(page.swipeView.contentItem.highlightMoveDuration, 0);
            compare(page.swipeView.currentIndex, 1);
        }

        // Two switches within 500 ms: only the page chosen last is left visible.
        function test_switchTwiceWithinTheSettleTime() {
            var page = createTemporaryObject(pageComponent, root);
            page.currentIndex = 1;
            wait(100);
            page.currentIndex = 0;
            compare(visibleFlags(page), [true, true]);
            verify(page.settling);
            tryCompare(page, "settling", false, 2000);
            compare(visibleFlags(page), [true, false]);
            compare(page.swipeView.currentIndex, 0);
        }
    }
}
