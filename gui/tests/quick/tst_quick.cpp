// Qt Quick tests of the window's components that need no server: each tst_*.qml file in this
// folder gets a fresh engine.
#include <QtQuickTest>

QUICK_TEST_MAIN(tst_quick)
