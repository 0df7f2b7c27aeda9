// The window shown for two seconds at start: background, logo, program name and tag line.
// startInitialization() asks for the stored language and starts the timer; when it fires the
// splash hides and announces initializationComplete().
import QtQuick 2.15
import QtQuick.Window 2.15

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
    color: isWindows ? "transparent" : "#0F2A5C"
    title: qsTr("Valdrin Video Downloader")

    Timer {
        id: timer
        interval: splash.duration
        onTriggered: {
            splash.maskHideRequested();
            splash.hide();
            splash.initializationComplete();
        }
    }

    Rectangle {
        id: background
        objectName: "splashBackground"
        anchors.fill: parent
        radius: splash.isWindows ? 12 : 0
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0.0; color: "#1E4FB8" }
            GradientStop { position: 1.0; color: "#0F2A5C" }
        }

        // Soft light shapes behind the logo.
        Rectangle {
            x: parent.width - width * 0.6
            y: -height * 0.35
            width: 360
            height: 360
            radius: 180
            color: "#FFFFFF"
            opacity: 0.06
        }
        Rectangle {
            x: -width * 0.4
            y: parent.height - height * 0.55
            width: 300
            height: 300
            radius: 150
            color: "#FFFFFF"
            opacity: 0.05
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Image {
            id: logo
            objectName: "splashLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 82
            height: 82
            source: "qrc:/image/main/win_logo_512.png"
            sourceSize: Qt.size(164, 164)
            smooth: true
            mipmap: true
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Valdrin Video Downloader logo")
        }

        Text {
            objectName: "splashName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Valdrin Video Downloader")
            font.family: "Inter"
            font.pixelSize: 32
            font.weight: Font.Bold
            color: "#FFFFFF"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "splashTagLine"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, splash.width - 96)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Effortlessly download videos and audio for offline enjoyment")
            font.family: "Inter"
            font.pixelSize: 16
            color: "#DCE6FA"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
