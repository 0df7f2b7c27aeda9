// The open list of a pop-up: a white card (radius 12) listing `model` entries by their `name`
// (a ListModel with a "name" role or an array of objects with a `name`). Clicking an entry, or
// Return/Space on the keyboard-highlighted one, emits clicked(index); the owner takes the entry
// and closes the list. Esc emits closeRequested(). currentIndex marks the chosen entry.
// The card is the WRectangle group bgGroupName ("poplist_bg"); entries use itemGroupName
// (WRectangle) and textGroupName (WTextView), the chosen entry shows their "press" state and
// a tick (WImage group checkGroupName). The list scrolls when it is shorter than its entries.
//
// Give the list the focus when it opens (forceActiveFocus()): Up/Down move the highlight.
import QtQuick 2.15
import QtQuick.Controls 2.15
import Toou2D 1.0
import "WidgetUtils.js" as WidgetUtils

Rectangle {
    id: root

    property var model: []
    property int currentIndex: -1
    property int itemHeight: 32
    property int padding: 4
    property string itemGroupName: "pop_list_item"
    property string textGroupName: "pop_list_text"
    property string bgGroupName: "poplist_bg"
    property string checkGroupName: "poplist_check_image"
    property string accessibleName: ""
    readonly property int count: list.count
    // The entry the keyboard is on (Up/Down); it starts at the chosen one.
    property int highlightIndex: currentIndex

    signal clicked(int index)
    signal closeRequested()

    function entryName(entry) {
        if (entry === undefined || entry === null) {
            return "";
        }
        if (entry.modelData !== undefined && entry.modelData !== null) {
            return entry.modelData.name !== undefined ? String(entry.modelData.name)
                                                      : String(entry.modelData);
        }
        return entry.name !== undefined ? String(entry.name) : "";
    }

    implicitWidth: 200
    implicitHeight: list.count * itemHeight + 2 * padding
    color: "#FFFFFF"
    radius: 12
    border.width: 1
    border.color: "#E3E8EF"
    clip: true

    Accessible.role: Accessible.List
    Accessible.name: accessibleName

    onCurrentIndexChanged: highlightIndex = currentIndex
    onActiveFocusChanged: {
        if (activeFocus) {
            list.forceActiveFocus();
        }
    }

    TThemeBinder {
        className: "WRectangle"
        groupName: root.bgGroupName
        state: root.enabled ? "normal" : "disable"
        target: root
    }

    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: root.padding
        model: root.model
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        // The list's own current item would take the focus and the keys: the highlight is ours.
        currentIndex: -1
        keyNavigationEnabled: false
        // A new model makes the view's first entry current, which gives it the focus and so a
        // focus ring of its own beside the keyboard's entry: keep the view's own at none.
        onCurrentIndexChanged: {
            if (currentIndex !== -1) {
                if (currentItem) {
                    currentItem.focus = false;
                }
                currentIndex = -1;
            }
        }
        // The list reports its own position: its scroll bar stays out of the accessible tree.
        ScrollBar.vertical: ScrollBar {
            id: bar
            Accessible.ignored: true
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: WRectangle {
                implicitWidth: bar.hovered || bar.pressed ? 10 : 6
                radius: width / 2
                color: "#C4CDD8"
                groupName: "scrollbar_handle"
                restState: bar.pressed ? "press" : (bar.hovered ? "hover" : "normal")
            }
        }

        function moveHighlight(step) {
            if (count === 0) {
                return;
            }
            var next = root.highlightIndex < 0 ? (step > 0 ? 0 : count - 1)
                                               : root.highlightIndex + step;
            root.highlightIndex = Math.max(0, Math.min(count - 1, next));
            positionViewAtIndex(root.highlightIndex, ListView.Contain);
        }

        Keys.onPressed: function (event) {
            if (WidgetUtils.activates(event) && root.highlightIndex >= 0
                    && root.highlightIndex < count) {
                event.accepted = true;
                root.clicked(root.highlightIndex);
            } else if (event.key === Qt.Key_Down) {
                event.accepted = true;
                moveHighlight(1);
            } else if (event.key === Qt.Key_Up) {
                event.accepted = true;
                moveHighlight(-1);
            } else if (event.key === Qt.Key_Escape) {
                event.accepted = true;
                root.closeRequested();
            }
        }

        delegate: WRectangle {
            id: entry

            readonly property string name: root.entryName(model)
            readonly property bool chosen: index === root.currentIndex
            readonly property bool highlighted: list.activeFocus && index === root.highlightIndex

            objectName: "popListEntry" + index
            width: list.width - (list.contentHeight > list.height ? 6 : 0)
            height: root.itemHeight
            radius: 8
            color: chosen ? "#EEF4FF" : (hovered || highlighted ? "#F5F7FA" : "transparent")
            groupName: root.itemGroupName
            restState: chosen ? "press" : (highlighted ? "hover" : "normal")
            enableMouse: true
            activeFocusOnTab: false
            accessibleName: name

            Accessible.role: Accessible.ListItem
            Accessible.selected: chosen

            onClicked: root.clicked(index)

            WTextView {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: tick.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: entry.name
                color: entry.chosen ? "#3F6BFF" : "#272727"
                groupName: root.textGroupName
                state: entry.state
                Accessible.ignored: true
            }

            WImage {
                id: tick
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                visible: entry.chosen
                groupName: root.checkGroupName
            }

            // The keyboard's entry, outlined like a focused control.
            FocusRing {
                shown: entry.highlighted
                gap: 0
                baseRadius: entry.radius
            }
        }
    }
}
