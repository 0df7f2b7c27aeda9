// The navigation list of the left column: one 56-high entry per tool. Choosing an entry sets
// currentIndex and reports it through selected(index); the current entry shows its pressed
// look. Up and Down move between the entries, Space and Return choose.
import QtQuick 2.15

FocusScope {
    id: bar

    property int currentIndex: 0
    // One entry per tool: { text, icon } (icon: a picture address, may be empty).
    property var entries: [
        { text: qsTr("Downloader"), icon: "downloader" },
        { text: qsTr("Video to MP3"), icon: "video2mp3" }
    ]

    signal selected(int index)

    function choose(index) {
        if (index < 0 || index >= entries.length) {
            return;
        }
        currentIndex = index;
        selected(index);
    }

    width: 192
    height: column.height
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Tools")

    Column {
        id: column
        width: parent.width
        spacing: 4

        Repeater {
            id: repeater
            model: bar.entries

            Rectangle {
                id: entry
                objectName: "pageBarEntry" + index
                readonly property bool current: index === bar.currentIndex
                readonly property bool hovered: mouse.containsMouse
                width: column.width
                height: 56
                radius: 8
                color: current || mouse.pressed ? "#FFFFFF"
                                                : (hovered ? "#E8EEF7" : "transparent")
                border.width: bar.activeFocus && current ? 2 : 0
                border.color: "#2563EB"
                focus: current

                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.text
                Accessible.selectable: true
                Accessible.selected: current
                Accessible.onPressAction: bar.choose(index)

                // Accent stripe of the current entry.
                Rectangle {
                    visible: entry.current
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 3
                    height: 24
                    radius: 1.5
                    color: "#2563EB"
                }

                PageBarIcon {
                    id: icon
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    kind: modelData.icon
                    active: entry.current
                }

                Text {
                    anchors.left: icon.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.text
                    elide: Text.ElideRight
                    font.family: "Inter"
                    font.pixelSize: 15
                    font.weight: entry.current ? Font.DemiBold : Font.Medium
                    color: entry.current ? "#1D4ED8" : "#374151"
                }

                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: bar.choose(index)
                }
            }
        }
    }

    Keys.onUpPressed: choose(Math.max(0, currentIndex - 1))
    Keys.onDownPressed: choose(Math.min(entries.length - 1, currentIndex + 1))
    Keys.onSpacePressed: choose(currentIndex)
    Keys.onReturnPressed: choose(currentIndex)
}
