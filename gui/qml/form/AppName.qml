// The program name at the top of the left column (216 × 150): the mark and the name.
import QtQuick 2.15
import "../widget"

WImage {
    width: 216
    height: 150
    groupName: "app_name_image"
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Valdrin Video Downloader")
}
