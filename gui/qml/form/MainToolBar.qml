// The bar along the top of the window (48 high). On Windows, where the window has no system
// frame, it drags the window and carries minimise, maximise or restore, and close.
import QtQuick 2.15
import QtQuick.Window 2.15
import "../widget"

Item {
    id: bar

    property var window: null
    property bool ownControls: false
    property bool maximized: false

    signal minimizeClicked()
    signal maximizeClicked()
    signal restoreClicked()
    signal closeClicked()

    height: 48

    DragHandler {
        enabled: bar.ownControls
        target: null
        acceptedButtons: Qt.LeftButton
        onActiveChanged: if (active && bar.window) bar.window.startSystemMove()
    }
    TapHandler {
        enabled: bar.ownControls
        onDoubleTapped: bar.maximized ? bar.restoreClicked() : bar.maximizeClicked()
    }

    // The window's own buttons, shown only where the window draws its own frame; hidden ones
    // stay out of the accessible tree.
    Row {
        visible: bar.ownControls
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        WImageButton {
            objectName: "minimizeButton"
            Accessible.ignored: !visible
            width: 32
            height: 32
            bgGroupName: "toolbar_button_bg"
            iconGroupName: "toolbar_min_image"
            accessibleName: qsTr("Minimize")
            onClicked: bar.minimizeClicked()
        }
        WImageButton {
            objectName: "maximizeButton"
            Accessible.ignored: !visible
            visible: !bar.maximized
            width: 32
            height: 32
            bgGroupName: "toolbar_button_bg"
            iconGroupName: "toolbar_max_image"
            accessibleName: qsTr("Maximize")
            onClicked: bar.maximizeClicked()
        }
        WImageButton {
            objectName: "restoreButton"
            Accessible.ignored: !visible
            visible: bar.maximized
            width: 32
            height: 32
            bgGroupName: "toolbar_button_bg"
            iconGroupName: "toolbar_restore_image"
            accessibleName: qsTr("Restore")
            onClicked: bar.restoreClicked()
        }
        WImageButton {
            objectName: "closeButton"
            Accessible.ignored: !visible
            width: 32
            height: 32
            bgGroupName: "toolbar_close_bg"
            iconGroupName: "toolbar_close_image"
            accessibleName: qsTr("Close")
            onClicked: bar.closeClicked()
        }
    }
}
