// The Video to MP3 tool: the "Converting" / "Finished" switch and the two lists (empty states
// until the conversion screens fill them).
import QtQuick 2.15
import QtQuick.Layouts 1.15
import ".."
import "../../widget"

WRectangle {
    id: page

    // The main window: its signals drive the tab switch.
    property var rootWindow: null
    property alias tabIndex: tabs.itemSelectIndex
    readonly property alias convertingArea: convertingArea
    readonly property alias finishedArea: finishedArea

    function selectTab(index) {
        tabs.itemSelectIndex = index;
        if (index === 1) {
            tabs.redRound = false;
            if (rootWindow) {
                rootWindow.loadConvertFinishList();
            }
        }
    }

    groupName: "main_page_bg"

    Connections {
        target: page.rootWindow
        ignoreUnknownSignals: true
        function onShowTabRedRound(isDownload) {
            if (!isDownload && tabs.itemSelectIndex !== 1) {
                tabs.redRound = true;
            }
        }
    }

    WTabButton {
        id: tabs
        objectName: "video2Mp3Tabs"
        x: 24
        y: 20
        tabItem1Text: qsTr("Converting")
        tabItem2Text: qsTr("Finished")
        onTabClicked: page.selectTab(index)
    }

    WRectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        height: 1
        groupName: "page_header_line"
    }

    StackLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 17
        currentIndex: tabs.itemSelectIndex

        Item {
            id: convertingArea
            objectName: "convertingArea"
            EmptyState {
                anchors.fill: parent
                imageGroupName: "empty_converting_image"
                title: qsTr("No conversions yet")
                hint: qsTr("Add video files to convert them to MP3.")
            }
        }
        Item {
            id: finishedArea
            objectName: "convertFinishedArea"
            EmptyState {
                anchors.fill: parent
                imageGroupName: "empty_finished_image"
                imageWidth: 108
                imageHeight: 108
                title: qsTr("Nothing finished yet")
                hint: qsTr("Finished conversions appear here.")
            }
        }
    }
}
