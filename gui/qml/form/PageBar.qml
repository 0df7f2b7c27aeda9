// The navigation list of the left column: one 56-high entry per tool. Choosing an entry sets
// currentIndex and reports it through selected(index); the current entry shows its pressed
// look. Every entry is a Tab stop; Up and Down move between the entries, Space and Return choose.
import QtQuick 2.15
import "../widget"

FocusScope {
    id: bar

    property int currentIndex: 0
    // One entry per tool: its text and the theme group of its icon.
    property var entries: [
        { text: qsTr("Downloader"), icon: "downloader_main_image" },
        { text: qsTr("Video to MP3"), icon: "video_to_MP3_image" }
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
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Tools")

    Column {
        id: column
        width: parent.width
        spacing: 4

        Repeater {
            model: bar.entries

            WRectangle {
                id: entry
                objectName: "pageBarEntry" + index
                readonly property bool current: index === bar.currentIndex
                width: column.width
                height: 56
                groupName: "left_icon_button_bg"
                radius: 8
                enableMouse: true
                restState: current ? "press" : "normal"
                accessibleName: modelData.text
                activeFocusOnTab: true
                focus: current
                onClicked: bar.choose(index)

                Accessible.role: Accessible.PageTab
                Accessible.selectable: true
                Accessible.selected: current

                WImage {
                    id: icon
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    groupName: modelData.icon
                    state: entry.state
                }

                WTextView {
                    anchors.left: icon.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.text
                    elide: Text.ElideRight
                    groupName: "left_icon_button_text"
                    state: entry.state
                    Accessible.ignored: true
                }
            }
        }
    }

    Keys.onUpPressed: choose(Math.max(0, currentIndex - 1))
    Keys.onDownPressed: choose(Math.min(entries.length - 1, currentIndex + 1))
}
