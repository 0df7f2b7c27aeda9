import QtQuick 2.15
import QtTest 1.15

// Every check passes, but a binding evaluated late names something that does not exist.
Item {
    id: root
    property bool late: false
    Item { width: root.late ? notDefinedAnywhere.width : 0 }
    TestCase {
        name: "ReferenceError"
        function test_passes() { root.late = true; verify(true) }
    }
}
