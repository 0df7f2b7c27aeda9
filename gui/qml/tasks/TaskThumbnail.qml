// The 98 × 64 picture of a task row: the task's picture (or the theme's placeholder when it has
// none or it cannot be loaded), with a dark veil and a play sign while `veiled`. An
// `interactive` one (the default) is a button: clicking it, or Space/Return, opens the video
// (or the MP3), and it is veiled while hovered or focused.
import QtQuick 2.15
import "../widget"

WRectangle {
    id: thumb

    property string image: ""
    property bool interactive: true
    property bool veiled: interactive && (hovered || activeFocus)
    // The row's title, for screen readers.
    property string title: ""

    width: 98
    height: 64
    radius: 8
    groupName: "thumbnail_bg"
    enableMouse: interactive
    accessibleName: interactive ? qsTr("Play %1").arg(title) : ""

    WRoundImage {
        id: picture
        anchors.fill: parent
        radius: 8
        visible: thumb.image !== "" && status !== Image.Error
        image: thumb.image
    }
    WImage {
        anchors.centerIn: parent
        width: 26
        height: 26
        visible: !picture.visible || picture.status !== Image.Ready
        groupName: "thumb_placeholder_image"
    }
    // Made only while shown: most rows are never hovered.
    Loader {
        anchors.fill: parent
        active: thumb.veiled
        sourceComponent: WRectangle {
            radius: 8
            groupName: "thumbnail_veil"
            WImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                groupName: "list_play_image"
            }
        }
    }
}
