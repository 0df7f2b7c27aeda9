// The bar along the top of the window (48 high). On Windows, where the window has no system
// frame, it drags the window and carries minimise, maximise or restore, and close.
import QtQuick 2.15
import QtQuick.Window 2.15
import "../dialog"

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

    Row {
        visible: bar.ownControls
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        IconButton {
            objectName: "minimizeButton"
            glyph: "minimize"
            accessibleName: qsTr("Minimize")
            onClicked: bar.minimizeClicked()
        }
        IconButton {
            objectName: "maximizeButton"
            visible: !bar.maximized
            glyph: "maximize"
            accessibleName: qsTr("Maximize")
            onClicked: bar.maximizeClicked()
        }
        IconButton {
            objectName: "restoreButton"
            visible: bar.maximized
            glyph: "restore"
            accessibleName: qsTr("Restore")
            onClicked: bar.restoreClicked()
        }
        IconButton {
            objectName: "closeButton"
            glyph: "close"
            accessibleName: qsTr("Close")
            onClicked: bar.closeClicked()
        }
    }
}
