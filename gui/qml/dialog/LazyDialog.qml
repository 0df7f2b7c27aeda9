// Creates its dialog the first time it is asked for, so that dialogs cost nothing at start:
//   LazyDialog { id: fooDialog; parentWindow: _root_window_; component: Component { FooDialog {} } }
//   _root_window_.showDialog(fooDialog.get())
import QtQuick 2.15

QtObject {
    id: lazy

    property Component component: null
    property var parentWindow: null
    property var instance: null
    readonly property bool created: instance !== null

    // Emitted once, right after the dialog is created: connect its signals here.
    signal instantiated(var dialog)

    function get() {
        if (instance === null && component !== null) {
            instance = component.createObject(parentWindow, { transientParent: parentWindow });
            if (instance === null) {
                console.warn("cannot create dialog: " + component.errorString());
                return null;
            }
            instantiated(instance);
        }
        return instance;
    }
}
