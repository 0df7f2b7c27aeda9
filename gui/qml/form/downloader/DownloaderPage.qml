// The Downloader tool: the "Downloading" / "Finished" switch and the two lists (empty states
// until the download screens fill them).
import QtQuick 2.15
import QtQuick.Layouts 1.15
import ".."

Rectangle {
    id: page

    // The main window: its signals drive the tab switch.
    property var rootWindow: null
    property alias tabIndex: tabs.itemSelectIndex
    readonly property alias downloadingArea: downloadingArea
    readonly property alias finishedArea: finishedArea

    function selectTab(index) {
        tabs.itemSelectIndex = index;
        if (index === 1) {
            tabs.redRound = false;
        }
        if (rootWindow) {
            rootWindow.loadDownloadListPage(index);
            if (index === 1) {
                rootWindow.loadDownloadFinishList();
            }
        }
    }

    radius: 12
    color: "#FFFFFF"
    border.width: 1
    border.color: "#E3E8EF"

    Connections {
        target: page.rootWindow
        ignoreUnknownSignals: true
        function onLoadDownloadListPageView() { page.selectTab(0); }
        function onShowTabRedRound(isDownload) {
            if (isDownload && tabs.itemSelectIndex !== 1) {
                tabs.redRound = true;
            }
        }
    }

    TabSwitch {
        id: tabs
        objectName: "downloaderTabs"
        x: 24
        y: 20
        tabItem1Text: qsTr("Downloading")
        tabItem2Text: qsTr("Finished")
        onTabClicked: page.selectTab(index)
    }

    StackLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 16
        currentIndex: tabs.itemSelectIndex

        Item {
            id: downloadingArea
            objectName: "downloadingArea"
            EmptyState {
                anchors.fill: parent
                title: qsTr("No downloads yet")
                hint: qsTr("Paste a video link to start downloading.")
            }
        }
        Item {
            id: finishedArea
            objectName: "downloadFinishedArea"
            EmptyState {
                anchors.fill: parent
                title: qsTr("Nothing finished yet")
                hint: qsTr("Finished downloads appear here.")
            }
        }
    }
}
