// The 98 × 64 picture of a conversion row: the task's picture (or the theme's placeholder when
// it has none or it cannot be loaded), with a dark veil and a play sign while hovered. It is a
// button: clicking it, or Space/Return, opens the video (or the MP3).
import QtQuick 2.15
import "../../widget"

WRectangle {
    id: thumb

    property string image: ""
    // The row's title, for screen readers.
    property string title: ""

    width: 98
    height: 64
    radius: 8
    groupName: "thumbnail_bg"
    enableMouse: true
    accessibleName: qsTr("Play %1").arg(title)

    WRoundImage {
        id: picture
        anchors.fill: parent
        radius: 8
        visible: thumb.image !== "" && status !== Image.Error
        image: thumb.image
    }
    WImage {
        anchors.fill: parent
        visible: !picture.visible || picture.status !== Image.Ready
        groupName: "thumb_placeholder_image"
    }
    WRectangle {
        anchors.fill: parent
        radius: 8
        visible: thumb.hovered || thumb.activeFocus
        groupName: "thumbnail_veil"
    }
    WImage {
        anchors.centerIn: parent
        width: 24
        height: 24
        visible: thumb.hovered || thumb.activeFocus
        groupName: "list_play_image"
    }
}
