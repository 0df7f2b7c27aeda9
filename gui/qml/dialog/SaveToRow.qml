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

    FilePicker { id: picker }

    WTextView {
        groupName: "form_label_text"
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Save to")
    }

    PopLine {
        id: line
        objectName: "saveToPopLine"
        elide: Text.ElideMiddle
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

    WRectangle {
        id: folderButton
        objectName: "saveToFolderButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 8
        groupName: "icon_button_bg"
        enableMouse: true
        accessibleName: qsTr("Select")
        onClicked: choose()

        function choose() {
            var chosen = picker.pickFolder(qsTr("Select"), row.startFolder);
            if (chosen !== "") {
                row.text = chosen;
            }
        }

        WImage {
            anchors.centerIn: parent
            width: 20
            height: 20
            groupName: "folder_button_image"
            state: folderButton.state
        }
        FocusFrame { visible: folderButton.activeFocus }
    }
}
