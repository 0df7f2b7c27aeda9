// Tells users in a region without service that the program cannot be used there. Its one
// button quits the program; Esc, the frame and the system's close do nothing.
import QtQuick 2.15
import "../widget"

DialogFrame {
    id: dialog
    objectName: "regionNoticeDialog"

    signal quitRequested()

    dialogTitle: qsTr("提示")
    width: 579
    contentHeight: 198
    closeOnEsc: false
    closable: false
    initialFocusItem: okButton

    DialogBody {
        message: qsTr("尊敬的用户，很抱歉！\nVideo Downloader 不在当前地区提供服务，感谢您一直以来的支持。\nSorry, the server is not yet available. Thank you for your support.")

        DialogButton {
            id: okButton
            objectName: "regionOkButton"
            kind: "primary"
            text: qsTr("OK")
            onClicked: dialog.quitRequested()
        }
    }
}
