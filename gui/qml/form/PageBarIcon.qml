// The drawn icons of the navigation entries (24 × 24): a download arrow into a tray, and a
// film frame with a note.
import QtQuick 2.15

Item {
    id: icon

    property string kind: "downloader"
    property bool active: false
    readonly property color ink: active ? "#2563EB" : "#4B5563"

    width: 24
    height: 24

    // Download: arrow shaft, arrow head, tray.
    Item {
        anchors.fill: parent
        visible: icon.kind === "downloader"
        Rectangle { x: 11; y: 3; width: 2; height: 12; radius: 1; color: icon.ink }
        Rectangle {
            x: 7.5; y: 9.5; width: 7; height: 2; radius: 1; rotation: 45; color: icon.ink
            antialiasing: true
        }
        Rectangle {
            x: 9.5; y: 9.5; width: 7; height: 2; radius: 1; rotation: -45; color: icon.ink
            antialiasing: true
        }
        Rectangle { x: 4; y: 19; width: 16; height: 2; radius: 1; color: icon.ink }
        Rectangle { x: 4; y: 15; width: 2; height: 6; radius: 1; color: icon.ink }
        Rectangle { x: 18; y: 15; width: 2; height: 6; radius: 1; color: icon.ink }
    }

    // Video to MP3: a film frame and a note head with its stem.
    Item {
        anchors.fill: parent
        visible: icon.kind === "video2mp3"
        Rectangle {
            x: 2; y: 4; width: 14; height: 12; radius: 2
            color: "transparent"; border.width: 2; border.color: icon.ink
        }
        Rectangle { x: 18; y: 8; width: 2; height: 11; radius: 1; color: icon.ink }
        Rectangle { x: 14; y: 16.5; width: 6; height: 5; radius: 2.5; color: icon.ink }
        Rectangle { x: 18; y: 8; width: 4; height: 2; radius: 1; color: icon.ink }
    }
}
