import QtQuick 2.15
import QtTest 1.15
import "qrc:/form"

Item {
    id: root
    width: 1000
    height: 800

    TestCase {
        name: "MainToast"
        when: windowShown
        width: 1000
        height: 200

        Component {
            id: hostComponent
            ToastHost {}
        }

        function test_defaults() {
            var host = createTemporaryObject(hostComponent, root);
            compare(host.duration, 5000);
            compare(host.shown, false);
            host.show("Saved", false);
            compare(host.shown, true);
            compare(host.text, "Saved");
            // Height follows the text: text height + 18.
            compare(host.toast.height, host.toast.textHeight + 18);
        }

        // A second toast replaces text and style but keeps the first one's hide time.
        function test_secondToastDoesNotExtend() {
            var host = createTemporaryObject(hostComponent, root, { duration: 800 });
            var clock = new Date().getTime();
            host.show("first", false);
            wait(400);
            host.show("second", true);
            compare(host.text, "second");
            compare(host.isError, true);
            compare(host.shown, true);
            tryCompare(host, "shown", false, 3000);
            var elapsed = new Date().getTime() - clock;
            verify(elapsed >= 750, "hidden too early: " + elapsed);
            // Extended, it would have stayed until 400 + 800 ms.
            verify(elapsed < 1150, "hide time was extended: " + elapsed);
        }

        function test_afterHidingANewToastGetsTheFullTime() {
            var host = createTemporaryObject(hostComponent, root, { duration: 300 });
            host.show("first", false);
            tryCompare(host, "shown", false, 2000);
            host.show("again", false);
            compare(host.shown, true);
            verify(host.hideTimer.running);
        }
    }
}
