// The open list of a pop-up: a white card (radius 12) listing `model` entries by their `name`
// (a ListModel with a "name" role or an array of objects with a `name`). Clicking an entry, or
// Return/Space on the keyboard-highlighted one, emits clicked(index); the owner takes the entry
// and closes the list. Esc emits closeRequested(). currentIndex marks the chosen entry.
// Entries use the groups itemGroupName (WRectangle) and textGroupName (WTextView); the chosen
// entry shows their "press" state. The list scrolls when its height is less than the entries'.
//
// Give the list the focus when it opens (forceActiveFocus()): Up/Down move the highlight.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "WidgetUtils.js" as WidgetUtils

Rectangle {
    id: root

    property var model: []
    property int currentIndex: -1
    property int itemHeight: 32
    property int padding: 4
    property string itemGroupName: "pop_list_item"
    property string textGroupName: "pop_list_text"
    property string accessibleName: ""
    readonly property int count: list.count
    property alias highlightIndex: list.currentIndex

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

    onCurrentIndexChanged: list.currentIndex = currentIndex
    onActiveFocusChanged: {
        if (activeFocus) {
            list.forceActiveFocus();
        }
    }

    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: root.padding
        model: root.model
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Component.onCompleted: currentIndex = root.currentIndex
        keyNavigationEnabled: true
        activeFocusOnTab: true
        highlightFollowsCurrentItem: false
        ScrollBar.vertical: ScrollBar {
            policy: list.contentHeight > list.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        Keys.onPressed: function (event) {
            if (WidgetUtils.activates(event) && list.currentIndex >= 0) {
                event.accepted = true;
                root.clicked(list.currentIndex);
            } else if (event.key === Qt.Key_Escape) {
                event.accepted = true;
                root.closeRequested();
            }
        }

        delegate: WRectangle {
            id: entry

            readonly property string name: root.entryName(model)
            readonly property bool chosen: index === root.currentIndex
            readonly property bool highlighted: list.activeFocus && index === list.currentIndex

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
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: entry.name
                color: entry.chosen ? "#3F6BFF" : "#272727"
                groupName: root.textGroupName
                state: entry.state
                Accessible.ignored: true
            }

            Rectangle {
                anchors.fill: parent
                visible: entry.highlighted
                color: "transparent"
                radius: entry.radius
                border.width: 2
                border.color: "#3F80FF"
            }
        }
    }
}
