// A switch between two tabs on a WRectangle of group "tab_button_bg" (radius 5): the selected
// tab (itemSelectIndex, 0 or 1) is raised on a rectangle of group "tab_button_item_select" with
// its text in "tab_button_text_select"; the other tab shows "tab_button_item" and
// "tab_button_text" with hover and press states. gapWidth is the space around and between the
// tabs. redRound puts a red dot (group "tab_red_round") beside the second tab's text.
//
// The switch is 230 x 37 unless its texts need more: leave the width unset and it grows to fit
// the longer text in both tabs (long German or Dutch words), or set it and texts elide.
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

    readonly property real labelPadding: 12
    readonly property real widestText: Math.max(measure1.implicitWidth, measure2.implicitWidth)

    implicitWidth: Math.max(230, Math.ceil(2 * (widestText + 2 * labelPadding) + 3 * gapWidth))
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
            // A count, not the texts: a new text (another language) keeps the tabs and focus.
            model: 2

            delegate: WRectangle {
                id: tab

                readonly property bool selected: root.itemSelectIndex === index
                readonly property string text: index === 0 ? root.tabItem1Text : root.tabItem2Text

                objectName: "tab" + index
                width: (tabs.width - tabs.spacing) / 2
                height: tabs.height
                radius: Math.max(0, root.radius - 1)
                color: selected ? "#FFFFFF" : "transparent"
                groupName: selected ? "tab_button_item_select" : "tab_button_item"
                enableMouse: true
                accessibleName: text

                Accessible.role: Accessible.PageTab
                Accessible.selected: selected
                Accessible.selectable: true
                Keys.onLeftPressed: root.focusTab(0)
                Keys.onRightPressed: root.focusTab(1)

                onClicked: root.tabClicked(index)

                WTextView {
                    id: label
                    objectName: "tabText"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 2 * root.labelPadding)
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    text: tab.text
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

    // The texts as the selected tab draws them (its weight is the heavier one), for the width.
    WTextView {
        id: measure1
        visible: false
        text: root.tabItem1Text
        groupName: "tab_button_text_select"
        Accessible.ignored: true
    }
    WTextView {
        id: measure2
        visible: false
        text: root.tabItem2Text
        groupName: "tab_button_text_select"
        Accessible.ignored: true
    }

    function focusTab(index) {
        var tab = repeater.itemAt(index);
        if (tab) {
            tab.forceActiveFocus(Qt.TabFocusReason);
        }
    }
}
