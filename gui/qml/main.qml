// The smallest main window: starts the server, shows its port and the settings it answers
// with. The full window with its pages replaces it.
import QtQuick 2.15
import QtQuick.Window 2.15
import Toou2D 1.0
import "manage"

Window {
    id: _root_window_

    property string urlPort: ""
    property string status: qsTr("Starting the server...")

    signal loadServerSuccess(string port)
    signal serverError()

    width: 1096
    height: 680
    visible: true
    title: qsTr("Valdrin Video Downloader")

    T2DWorld {
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: "Light"
    }

    NetManage {
        id: netManage
        rootWindow: _root_window_
    }

    UrlUtils {
        id: urlUtils
    }

    Connections {
        target: qmlUtils
        function onLoadServerSuccess(port) {
            _root_window_.urlPort = port;
            _root_window_.loadServerSuccess(port);
        }
    }

    onLoadServerSuccess: {
        netManage.programConfig(function () {}, function (response) {
            if (response === "error") {
                return;
            }
            if (response.code === 0) {
                _root_window_.status = qsTr("Download folder: %1").arg(
                            response.data.config.downloadPath);
            } else {
                _root_window_.status = response.msg;
            }
        });
    }

    onServerError: status = qsTr("The server has stopped.")

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "portText"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 20
            text: _root_window_.urlPort === "" ? qsTr("No server port yet")
                                               : qsTr("Server port: %1").arg(_root_window_.urlPort)
        }

        Text {
            objectName: "statusText"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 14
            text: _root_window_.status
        }
    }

    Component.onCompleted: qmlUtils.launchExecutable()
}
