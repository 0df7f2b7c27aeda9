// A switch between two tabs on a WRectangle of group "tab_button_bg" (radius 5): the selected
// tab (itemSelectIndex, 0 or 1) is raised on a rectangle of group "tab_button_item_select" with
// its text in "tab_button_text_select"; the other tab shows "tab_button_item" and
// "tab_button_text" with hover and press states. gapWidth is the space around and between the
// tabs. redRound puts a red dot (group "tab_red_round") beside the second tab's text.
//
// Clicking a tab only emits tabClicked(index): the owner sets itemSelectIndex (and clears
// redRound), as the pages do when they switch their list. Each tab is a screen-reader page tab
// reachable with Tab; Space/Return activate it, Left/Right move to the other tab.
import QtQuick 2.15

WRectangle {
    id: root

    property string tabItem1Text: ""
    property string tabItem2Text: ""
    property int itemSelectIndex: 0
    property bool redRound: false
    property int gapWidth: 5

    signal tabClicked(int index)

    implicitWidth: 230
    implicitHeight: 37
    groupName: "tab_button_bg"
    radius: 5
    color: "#EBF0F5"

    Accessible.role: Accessible.PageTabList
    Accessible.name: tabItem1Text + ", " + tabItem2Text
    Accessible.ignored: false

    Row {
        id: tabs
        anchors.fill: parent
        anchors.margins: root.gapWidth
        spacing: root.gapWidth

        Repeater {
            id: repeater
            model: [root.tabItem1Text, root.tabItem2Text]

            delegate: WRectangle {
                id: tab

                readonly property bool selected: root.itemSelectIndex === index

                width: (tabs.width - tabs.spacing) / 2
                height: tabs.height
                radius: Math.max(0, root.radius - 1)
                color: selected ? "#FFFFFF" : "transparent"
                groupName: selected ? "tab_button_item_select" : "tab_button_item"
                enableMouse: true
                accessibleName: modelData

                Accessible.role: Accessible.PageTab
                Accessible.selected: selected
                Accessible.selectable: true
                Keys.onLeftPressed: root.focusTab(0)
                Keys.onRightPressed: root.focusTab(1)

                onClicked: root.tabClicked(index)

                WTextView {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 24)
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    color: tab.selected ? "#272727" : "#6B7280"
                    groupName: tab.selected ? "tab_button_text_select" : "tab_button_text"
                    state: tab.state
                    Accessible.ignored: true
                }

                WRectangle {
                    objectName: "redRound"
                    visible: index === 1 && root.redRound
                    x: label.x + label.width + 2
                    y: label.y - height / 2 + 2
                    width: 8
                    height: 8
                    radius: 4
                    color: "#F5222D"
                    groupName: "tab_red_round"
                }
            }
        }
    }

    function focusTab(index) {
        var tab = repeater.itemAt(index);
        if (tab) {
            tab.forceActiveFocus(Qt.TabFocusReason);
        }
    }
}
