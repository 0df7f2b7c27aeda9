// The About pane of the settings dialog: the version and "Check for Update", then the
// new-version state ("Back", "Update Now") or the latest-version state ("Back").
import QtQuick 2.15
import "../widget"

Item {
    id: pane
    objectName: "aboutPage"

    // The dialog whose state the pane shows and changes.
    property var dialog: null

    Column {
        objectName: "aboutCheckState"
        visible: dialog.aboutState === "check"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 96
        width: parent.width
        spacing: 16

        WImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            groupName: "logo_image"
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Valdrin Video Downloader logo")
        }
        WTextView {
            objectName: "aboutName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Valdrin Video Downloader")
            groupName: "about_name_text"
        }
        WTextView {
            objectName: "aboutVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Version: %1 Build %2").arg(dialog.appVersion).arg(dialog.appBuild)
            groupName: "about_version_text"
        }
        Item { width: 1; height: 8 }
        DialogButton {
            objectName: "checkUpdateButton"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "primary"
            text: qsTr("Check for Update")
            onClicked: dialog.checkForUpdate()
        }
    }

    Column {
        objectName: "aboutNewState"
        visible: dialog.aboutState === "new"
        anchors.top: parent.top
        anchors.topMargin: 56
        width: parent.width
        spacing: 16

        WImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            groupName: "update_new_image"
            Accessible.ignored: true
        }
        WTextView {
            objectName: "aboutNewHeading"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("New Version Found: %1").arg(dialog.newVersion)
            groupName: "dialog_heading"
        }
        WTextView {
            objectName: "aboutNewText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.3
            maximumLineCount: 9
            elide: Text.ElideRight
            text: qsTr("You are currently using version %1. Would you like to upgrade to the latest version?").arg(dialog.appVersion)
                  + "\n\n" + dialog.updateDescription
            groupName: "dialog_text"
        }
    }

    Column {
        objectName: "aboutLatestState"
        visible: dialog.aboutState === "latest"
        anchors.top: parent.top
        anchors.topMargin: 96
        width: parent.width
        spacing: 16

        WImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            groupName: "update_latest_image"
            Accessible.ignored: true
        }
        WTextView {
            objectName: "aboutLatestHeading"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Congratulations!")
            groupName: "dialog_heading"
        }
        WTextView {
            objectName: "aboutLatestText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("You have the latest version installed: %1").arg(dialog.appVersion)
            groupName: "dialog_text"
        }
    }

    Row {
        visible: dialog.aboutState !== "check"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 12

        DialogButton {
            objectName: "aboutBackButton"
            text: qsTr("Back")
            onClicked: dialog.aboutState = "check"
        }
        DialogButton {
            objectName: "aboutUpdateNowButton"
            visible: dialog.aboutState === "new"
            kind: "primary"
            text: qsTr("Update Now")
            iconGroupName: "update_button_image"
            onClicked: dialog.updateNow()
        }
    }
}
