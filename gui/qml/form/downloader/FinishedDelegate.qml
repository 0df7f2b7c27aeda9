// One row of "Finished": thumbnail (with a play sign while hovered), title, size, duration
// and date; while hovered the rename and delete icons and "open". A click on the row opens
// the file. `editing` puts the inline name editor over the row.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"
import "../../dialog"

Rectangle {
    id: row

    property string taskId: ""
    property string title: ""
    property string image: ""
    property string sizeText: ""
    property string videoTime: ""
    property string dateText: ""
    property bool editing: false
    readonly property bool hovered: hover.hovered

    signal openRequested()
    signal showRequested()
    signal renameRequested()
    signal renameConfirmed(string text)
    signal renameCancelled()
    signal deleteRequested()

    height: 98
    radius: 10
    color: hovered ? "#F8FAFC" : "#FFFFFF"
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? "#2563EB" : "#E5EAF0"
    activeFocusOnTab: true

    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.onPressAction: row.openRequested()
    Keys.onReturnPressed: row.openRequested()
    Keys.onSpacePressed: row.openRequested()

    HoverHandler { id: hover }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.openRequested()
    }

    WRoundImage {
        id: thumb
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 98
        height: 64
        radius: 8
        property bool failed: false
        image: row.image !== "" && !failed ? row.image : "qrc:/image/light/picture/thumb_placeholder.svg"
        onImageError: failed = true

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "#000000"
            opacity: 0.3
            visible: row.hovered
        }
        Image {
            anchors.centerIn: parent
            visible: row.hovered
            width: 24
            height: 24
            sourceSize: Qt.size(48, 48)
            source: "qrc:/image/light/icon/play_white.svg"
        }
    }

    Text {
        id: titleText
        objectName: "finishedTitle"
        visible: !row.editing
        anchors.left: thumb.right
        anchors.leftMargin: 16
        anchors.top: thumb.top
        width: Math.min(620, row.width - x - 200)
        text: row.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: "Inter"
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: "#1F2937"
    }

    Row {
        anchors.left: titleText.left
        anchors.bottom: thumb.bottom
        spacing: 20
        Repeater {
            model: [{ icon: "size", text: row.sizeText }, { icon: "clock", text: row.videoTime },
                    { icon: "calendar", text: row.dateText }]
            Row {
                spacing: 6
                Image {
                    width: 14
                    height: 14
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize: Qt.size(28, 28)
                    source: "qrc:/image/light/icon/" + modelData.icon + ".svg"
                }
                Text {
                    text: modelData.text
                    font.family: "Inter"
                    font.pixelSize: 12
                    color: "#4B5563"
                }
            }
        }
    }

    // The inline name editor.
    Rectangle {
        id: editor
        objectName: "finishedNameEditor"
        visible: row.editing
        anchors.left: titleText.left
        anchors.verticalCenter: titleText.verticalCenter
        width: Math.min(660, row.width - x - 56)
        height: 32
        radius: 6
        color: "#F0F8FF"
        border.width: 1
        border.color: "#3B9FF7"

        TextField {
            id: field
            objectName: "finishedNameField"
            anchors.left: parent.left
            anchors.right: okIcon.left
            anchors.verticalCenter: parent.verticalCenter
            background: null
            selectByMouse: true
            font.family: "Inter"
            font.pixelSize: 14
            Accessible.name: qsTr("Name")
            onAccepted: okIcon.clicked()
            Keys.onEscapePressed: row.renameCancelled()
        }
        ActionIcon {
            id: okIcon
            objectName: "finishedNameOk"
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            icon: "qrc:/image/light/icon/check_accent.svg"
            accessibleName: qsTr("OK")
            onClicked: row.renameConfirmed(field.text)
        }
    }
    onEditingChanged: {
        if (editing) {
            field.text = title;
            field.forceActiveFocus();
            field.selectAll();
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        // Shown while the row is hovered; they stay reachable by the keyboard.
        opacity: row.hovered || editButton.activeFocus || deleteButton.activeFocus || openButton.activeFocus ? 1 : 0

        ActionIcon {
            id: editButton
            objectName: "finishedRenameButton"
            anchors.verticalCenter: parent.verticalCenter
            icon: "qrc:/image/light/icon/edit.svg"
            hoverIcon: "qrc:/image/light/icon/edit_hover.svg"
            accessibleName: qsTr("Rename")
            onClicked: row.renameRequested()
        }
        ActionIcon {
            id: deleteButton
            objectName: "finishedDeleteButton"
            anchors.verticalCenter: parent.verticalCenter
            icon: "qrc:/image/light/icon/delete.svg"
            hoverIcon: "qrc:/image/light/icon/delete_danger.svg"
            accessibleName: qsTr("Delete")
            onClicked: row.deleteRequested()
        }
        DialogButton {
            id: openButton
            objectName: "finishedOpenButton"
            text: qsTr("open")
            onClicked: row.showRequested()
        }
    }
}
