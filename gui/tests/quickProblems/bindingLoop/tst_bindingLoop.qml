import QtQuick 2.15
import QtTest 1.15

// Every check passes, but a binding loop is reported: the runner must fail.
Item {
    Item { id: a; width: b.width + 1 }
    Item { id: b; width: a.width }
    TestCase {
        name: "BindingLoop"
        function test_passes() { verify(true) }
    }
}
