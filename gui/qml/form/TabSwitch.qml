// Two tabs side by side on a light track ("Downloading" / "Finished"); the second tab can carry
// a red dot. tabClicked(index) reports a choice; the owner sets itemSelectIndex.
import QtQuick 2.15

Rectangle {
    id: tabs

    property string tabItem1Text: ""
    property string tabItem2Text: ""
    property int itemSelectIndex: 0
    property bool redRound: false
    property int gapWidth: 4

    signal tabClicked(int index)

    implicitWidth: row.width + 2 * gapWidth
    implicitHeight: 40
    width: implicitWidth
    height: implicitHeight
    radius: 8
    color: "#EEF2F7"
    Accessible.role: Accessible.PageTabList
    Accessible.name: tabItem1Text + ", " + tabItem2Text

    Row {
        id: row
        x: tabs.gapWidth
        anchors.verticalCenter: parent.verticalCenter
        spacing: tabs.gapWidth

        Repeater {
            model: [tabs.tabItem1Text, tabs.tabItem2Text]

            Rectangle {
                id: tab
                objectName: "tab" + index
                readonly property bool current: tabs.itemSelectIndex === index
                width: Math.max(96, label.implicitWidth + 32 + (dot.visible ? 10 : 0))
                height: tabs.height - 2 * tabs.gapWidth
                radius: 6
                color: current ? "#FFFFFF" : (mouse.containsMouse ? "#E2E8F0" : "transparent")
                border.width: activeFocus ? 2 : 0
                border.color: "#2563EB"
                activeFocusOnTab: true

                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selectable: true
                Accessible.selected: current
                Accessible.onPressAction: tabs.tabClicked(index)
                Keys.onSpacePressed: tabs.tabClicked(index)
                Keys.onReturnPressed: tabs.tabClicked(index)

                Text {
                    id: label
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: dot.visible ? -5 : 0
                    text: modelData
                    font.family: "Inter"
                    font.pixelSize: 14
                    font.weight: tab.current ? Font.DemiBold : Font.Medium
                    color: tab.current ? "#1F2937" : "#4B5563"
                }

                Rectangle {
                    id: dot
                    objectName: "tabRedDot"
                    visible: index === 1 && tabs.redRound
                    anchors.left: label.right
                    anchors.leftMargin: 4
                    anchors.top: label.top
                    width: 6
                    height: 6
                    radius: 3
                    color: "#E5484D"
                }

                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: tabs.tabClicked(index)
                }
            }
        }
    }
}
