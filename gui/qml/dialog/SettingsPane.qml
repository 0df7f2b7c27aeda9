// The Settings pane of the settings dialog: language, download folder (with "Browse"),
// simultaneous downloads, theme, the two start-up and completion choices, "Cancel" and "Save".
// The values and the open pop-up are the dialog's; the pane shows them and hands the clicks on.
import QtQuick 2.15
import "../widget"

Item {
    id: pane
    objectName: "settingsPage"

    // The dialog whose state the pane shows and changes.
    property var dialog: null
    readonly property alias languageLine: languageLine
    readonly property alias pathLine: pathLine
    readonly property alias countLine: countLine
    readonly property alias themeLine: themeLine
    property alias autoResume: resumeBox.checked
    property alias autoShutdown: shutdownBox.checked
    readonly property alias saveButton: saveButton

    Column {
        id: form
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 24
        spacing: 8

        WTextView {
            text: qsTr("Language:")
            groupName: "form_label_text"
        }
        PopLine {
            id: languageLine
            objectName: "languageLine"
            width: parent.width
            text: dialog.languageName
            expanded: dialog.openPopup === "language"
            accessibleName: qsTr("Language:")
            onClicked: dialog.togglePopup("language")
        }

        Item { width: 1; height: 8 }
        WTextView {
            text: qsTr("Download Path:")
            groupName: "form_label_text"
        }
        Item {
            width: parent.width
            height: pathLine.height

            PopLine {
                id: pathLine
                objectName: "pathLine"
                elide: Text.ElideMiddle
                anchors.left: parent.left
                anchors.right: browseButton.left
                anchors.rightMargin: 12
                text: dialog.pathShown
                expanded: dialog.openPopup === "path"
                accessibleName: qsTr("Download Path:")
                onClicked: dialog.togglePopup("path")
            }
            DialogButton {
                id: browseButton
                objectName: "browseButton"
                anchors.right: parent.right
                text: qsTr("Browse")
                onClicked: dialog.browse()
            }
        }

        Item { width: 1; height: 8 }
        WTextView {
            text: qsTr("Simultaneous video downloads")
            groupName: "form_label_text"
        }
        PopLine {
            id: countLine
            objectName: "countLine"
            width: 160
            text: dialog.countText
            expanded: dialog.openPopup === "count"
            accessibleName: qsTr("Simultaneous video downloads")
            onClicked: dialog.togglePopup("count")
        }

        Item { width: 1; height: 8 }
        WTextView {
            text: qsTr("Theme:")
            groupName: "form_label_text"
        }
        PopLine {
            id: themeLine
            objectName: "themeLine"
            width: 160
            text: dialog.themeLabel(dialog.themeChoice)
            expanded: dialog.openPopup === "theme"
            accessibleName: qsTr("Theme:")
            onClicked: dialog.togglePopup("theme")
        }

        Item { width: 1; height: 12 }
        LabeledCheckBox {
            id: resumeBox
            boxObjectName: "resumeBox"
            text: qsTr("Resume unfinished tasks on startup.")
        }
        Item { width: 1; height: 4 }
        LabeledCheckBox {
            id: shutdownBox
            boxObjectName: "shutdownBox"
            text: qsTr("Auto shutdown on completion.")
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 12

        DialogButton {
            objectName: "settingsCancelButton"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
        DialogButton {
            id: saveButton
            objectName: "settingsSaveButton"
            kind: "primary"
            text: qsTr("Save")
            onClicked: dialog.save()
        }
    }
}
