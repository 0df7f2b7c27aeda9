// The page area: the two tools on a vertical, non-interactive swipe view. A change of
// currentIndex makes every page visible and slides for 250 ms; 500 ms after the last change the
// pages that are not current are made invisible again, so that hidden pages do not render.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "downloader"
import "video2mp3"

Item {
    id: mainPage

    property int currentIndex: 0
    // The main window, handed to the pages for its signals.
    property var rootWindow: null
    readonly property int slideDuration: 250
    readonly property int settleDelay: 500
    readonly property alias pages: swipe.contentChildren
    readonly property alias swipeView: swipe
    readonly property alias settling: settleTimer.running
    readonly property alias downloaderPage: downloaderPage
    readonly property alias video2Mp3Page: video2Mp3Page

    onCurrentIndexChanged: {
        for (var i = 0; i < swipe.count; ++i) {
            swipe.itemAt(i).visible = true;
        }
        swipe.contentItem.highlightMoveDuration = slideDuration;
        swipe.currentIndex = currentIndex;
        settleTimer.restart();
    }

    Timer {
        id: settleTimer
        interval: mainPage.settleDelay
        onTriggered: {
            swipe.contentItem.highlightMoveDuration = 0;
            for (var i = 0; i < swipe.count; ++i) {
                swipe.itemAt(i).visible = i === swipe.currentIndex;
            }
        }
    }

    SwipeView {
        id: swipe
        objectName: "mainSwipeView"
        anchors.fill: parent
        orientation: Qt.Vertical
        interactive: false
        clip: true
        background: null
        Component.onCompleted: contentItem.highlightMoveDuration = 0

        DownloaderPage {
            id: downloaderPage
            objectName: "downloaderPage"
            rootWindow: mainPage.rootWindow
        }
        Video2Mp3Page {
            id: video2Mp3Page
            objectName: "video2Mp3Page"
            rootWindow: mainPage.rootWindow
            visible: false
        }
    }
}
