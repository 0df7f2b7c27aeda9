// The window shown for two seconds at start: background, logo, program name and tag line.
// startInitialization() asks for the stored language and starts the timer; when it fires the
// splash hides and announces initializationComplete().
import QtQuick 2.15
import QtQuick.Window 2.15
import "../widget"

Window {
    id: splash
    objectName: "splashWindow"

    readonly property bool isWindows: Qt.platform.os === "windows" || Qt.platform.os === "winrt"
    property int duration: 2000
    readonly property alias running: timer.running

    // Asks the window for the stored language (the request waits for the server's port).
    signal languageRequested()
    // Asks the window to hide its dimming mask.
    signal maskHideRequested()
    signal initializationComplete()

    function startInitialization() {
        languageRequested();
        timer.restart();
    }

    width: 680
    height: 397
    flags: Qt.SplashScreen | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    // Rounded corners need a compositor for the transparent parts; on Windows there always is one.
    color: isWindows ? "transparent" : plain.color
    title: qsTr("Valdrin Video Downloader")

    // The start-up figures are taken from this line.
    property bool firstFrameShown: false
    onFrameSwapped: {
        if (!firstFrameShown) {
            firstFrameShown = true;
            console.log("splash: first frame");
        }
    }

    Timer {
        id: timer
        interval: splash.duration
        onTriggered: {
            splash.maskHideRequested();
            splash.hide();
            splash.initializationComplete();
        }
    }

    WRectangle {
        id: plain
        objectName: "splashBackground"
        anchors.fill: parent
        groupName: "splash_bg"
        radius: splash.isWindows ? 12 : 0
        color: "#0F2A5C"

        WImage {
            anchors.fill: parent
            groupName: "splash_bg_image"
            fillMode: Image.PreserveAspectCrop
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        WImage {
            id: logo
            objectName: "splashLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 82
            height: 82
            groupName: "logo_image"
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Valdrin Video Downloader logo")
        }

        WTextView {
            objectName: "splashName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Valdrin Video Downloader")
            groupName: "splash_title_text"
        }

        WTextView {
            objectName: "splashTagLine"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, splash.width - 96)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Effortlessly download videos and audio for offline enjoyment")
            groupName: "splash_tagline_text"
        }
    }
}
