// The left column: program name, the navigation list, the auto-shutdown indicator and the
// settings entry at the bottom.
import QtQuick 2.15

Item {
    id: column

    property alias currentIndex: pageBar.currentIndex
    property bool shutdownShown: false
    // Where the shutdown indicator and the settings entry live (this column when null).
    property Item footerHolder: null
    readonly property alias pageBar: pageBar
    readonly property alias shutdownIndicator: shutdownIndicator

    signal pageSelected(int index)
    signal settingsRequested()

    width: 192

    AppName {
        x: -12
        y: 0
    }

    PageBar {
        id: pageBar
        objectName: "pageBar"
        y: 113
        focus: true
        onSelected: column.pageSelected(index)
    }

    // The bottom of the column. Tab reaches it after the page content (it is at the bottom
    // left), so the window may hand it an item that follows the pages in its item tree and
    // covers the column: the focus chain follows the item tree.
    Item {
        id: footer
        parent: column.footerHolder !== null ? column.footerHolder : column
        anchors.fill: parent

        ShutdownIndicator {
            id: shutdownIndicator
            objectName: "shutdownIndicator"
            visible: column.shutdownShown
            anchors.bottom: settingsEntry.top
            anchors.bottomMargin: 6
            onClicked: column.settingsRequested()
        }

        SettingsEntry {
            id: settingsEntry
            objectName: "settingsEntry"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            onClicked: column.settingsRequested()
        }
    }
}
