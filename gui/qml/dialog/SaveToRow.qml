// "Save to": a pop-up with the download folder and the desktop (by their translated names) or
// a folder path, and a button that opens the folder chooser. `folder()` is the folder a
// download goes to.
import QtQuick 2.15
import Valdrin.Desktop 1.0
import "../form/downloader/DownloadRules.js" as Rules
import "../widget"

Item {
    id: row

    property string text: ""
    // The configured download folder, where the chooser starts.
    property string startFolder: ""
    readonly property string downloadWord: qsTr("Download")
    readonly property string desktopWord: qsTr("Desktop")
    property alias popLine: line

    function folder() {
        return Rules.saveFolder(text, {
            download: downloadWord, downloadPath: qmlUtils.getDownloadPath(),
            desktop: desktopWord, desktopPath: qmlUtils.getDesktopPath()
        });
    }

    implicitHeight: 36

    FolderPicker { id: picker }

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Save to")
        font.family: "Inter"
        font.pixelSize: 14
        color: "#374151"
    }

    PopLine {
        id: line
        objectName: "saveToPopLine"
        anchors.left: label.right
        anchors.leftMargin: 12
        anchors.right: folderButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        text: row.text
        accessibleName: label.text
        expanded: list.visible
        onClicked: {
            list.visible = !list.visible;
            if (list.visible) {
                list.forceActiveFocus();
            }
        }
    }

    PopList {
        id: list
        objectName: "saveToPopList"
        visible: false
        z: 10
        anchors.left: line.left
        anchors.right: line.right
        anchors.bottom: line.top
        anchors.bottomMargin: 4
        height: 2 * itemHeight + 2 * padding
        model: [{ name: row.downloadWord }, { name: row.desktopWord }]
        accessibleName: label.text
        onClicked: function (index) {
            row.text = index === 0 ? row.downloadWord : row.desktopWord;
            visible = false;
        }
        onCloseRequested: visible = false
    }

    Rectangle {
        id: folderButton
        objectName: "saveToFolderButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 8
        color: folderMouse.pressed ? "#E3E9F1" : (folderMouse.containsMouse ? "#F1F5F9" : "#FFFFFF")
        border.width: activeFocus ? 2 : 1
        border.color: activeFocus ? "#2563EB" : "#C7D0DC"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Select")
        Accessible.onPressAction: choose()
        Keys.onSpacePressed: choose()
        Keys.onReturnPressed: choose()

        function choose() {
            var chosen = picker.pick(qsTr("Select"), row.startFolder);
            if (chosen !== "") {
                row.text = chosen;
            }
        }

        Image {
            anchors.centerIn: parent
            width: 20
            height: 20
            sourceSize: Qt.size(40, 40)
            source: "qrc:/image/light/icon/folder.svg"
        }
        MouseArea {
            id: folderMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: folderButton.choose()
        }
    }
}
