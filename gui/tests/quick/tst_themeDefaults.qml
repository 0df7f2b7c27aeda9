import QtQuick 2.15
import QtTest 1.15
import Toou2D 1.0

// A widget made without a world (as in these tests) gets the program's start theme.
TestCase {
    name: "ThemeDefaults"

    Text {
        id: text
        TThemeBinder { className: "WTextView" }
    }

    function test_startThemeWithoutWorld() {
        compare(T2DWorld.theme, "Light");
        verify(T2DWorld.value("WTextView", "", "color") !== undefined);
        compare(String(text.color), String(T2DWorld.value("WTextView", "", "color")).toLowerCase());
    }
}
