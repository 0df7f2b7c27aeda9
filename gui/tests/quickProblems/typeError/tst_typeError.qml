import QtQuick 2.15
import QtTest 1.15

// Every check passes, but a signal handler reads a member of null.
Item {
    id: root
    property var missing: null
    signal poke()
    onPoke: console.log(root.missing.member.length)
    TestCase {
        name: "TypeError"
        function test_passes() { root.poke(); verify(true) }
    }
}
