// The title of a task row, elided, in the row's hover state.
import QtQuick 2.15
import "../widget"

WTextView {
    property string rowState: "normal"

    elide: Text.ElideRight
    groupName: "list_item_title"
    state: rowState
}
