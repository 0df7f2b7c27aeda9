// The frame every dialog sits in: a separate, application-modal top-level window. On Windows the
// window has no system frame and draws its own title bar (36 high, draggable, with a close
// button); elsewhere the system's frame and title bar carry the title and the close button.
// A dialog puts its content inside (the default property) and sets `contentHeight`.
import QtQuick 2.15
import QtQuick.Window 2.15
import "../widget"

Window {
    id: frame

    // Text of the title bar (ours on Windows, the system's elsewhere).
    property string dialogTitle: ""
    // Height of the content area below the title bar.
    property int contentHeight: 198
    // Esc closes the dialog unless a dialog says otherwise.
    property bool closeOnEsc: true
    // Whether the dialog can be closed at all from its frame (title-bar button, system close).
    property bool closable: true
    readonly property bool ownTitleBar: Qt.platform.os === "windows" || Qt.platform.os === "winrt"
    readonly property int titleBarHeight: ownTitleBar ? 36 : 0
    default property alias content: contentArea.data
    // The item that takes the keyboard focus when the dialog opens.
    property Item initialFocusItem: null

    // Emitted whenever the dialog goes away (button, Esc, close button or system close), so
    // that the window that opened it can hide its dimming mask.
    signal dismissed()

    modality: Qt.ApplicationModal
    // A dialog window with a title and, when it can be closed, only the Close button: the
    // customised hints and the fixed size keep the window manager from adding Minimize and
    // Maximize (a window manager that does not follow them is dealt with natively, in
    // dialogFrames.cpp).
    flags: ownTitleBar ? (Qt.Dialog | Qt.FramelessWindowHint) : systemFrameFlags
    readonly property int systemFrameFlags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint
                                            | (closable ? Qt.WindowCloseButtonHint : 0)
    color: ownTitleBar ? "transparent" : background.color
    title: dialogTitle
    width: 506
    height: titleBarHeight + contentHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    onClosing: function (close) {
        if (!frame.closable) {
            close.accepted = false;
        }
    }
    onVisibleChanged: {
        if (visible) {
            requestActivate();
            if (initialFocusItem) {
                initialFocusItem.forceActiveFocus();
            }
        } else {
            dismissed();
        }
    }

    // The frame of the whole dialog.
    WRectangle {
        id: background
        objectName: "dialogBackground"
        anchors.fill: parent
        groupName: "update_dialog_bg"
        color: "#FFFFFF"
    }

    // Our own title bar (Windows only).
    WRectangle {
        id: titleBar
        objectName: "dialogTitleBar"
        visible: frame.ownTitleBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: frame.titleBarHeight
        groupName: "dialog_title_bar"
        radius: 8
        color: "#EBF0F5"

        // Square off the lower corners under the rounded upper ones.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }

        DragHandler {
            target: null
            acceptedButtons: Qt.LeftButton
            onActiveChanged: if (active) frame.startSystemMove()
        }

        WTextView {
            objectName: "dialogTitleText"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: closeButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: frame.dialogTitle
            elide: Text.ElideRight
            groupName: "dialog_title"
        }

        WImageButton {
            id: closeButton
            objectName: "dialogCloseButton"
            visible: frame.closable
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            iconWidth: 16
            iconHeight: 16
            bgGroupName: "dialog_close_bg"
            iconGroupName: "dialog_close_image"
            accessibleName: qsTr("Close")
            onClicked: frame.close()
        }
    }

    WRectangle {
        id: contentArea
        objectName: "dialogContent"
        groupName: "dialog_content_toolbar"
        color: "transparent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.visible ? titleBar.bottom : parent.top
        anchors.bottom: parent.bottom
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: frame.closeOnEsc && frame.visible
        onActivated: frame.close()
    }
}
