// "Paste URLs": takes one or more links, checks them and has tovmar parse them. Two states:
// pasting (text area, error line, "Confirm") and analysing (a turning sign). init(isUrl, url)
// opens it; with a link it confirms at once.
//
// Outcomes, as signals for the page that owns the dialog:
//   videosParsed(videos, several, code, fill)  open the single- or multi-video dialog
//                                        (fill: the filling of a playlist's pending entries)
//   loginNeeded(url)                     the link's site wants the user's login first
//   nothingParsed()                      no link gave a video, and the server named none
//   parseFailed()                        anything else went wrong
// Links the server names as failed are listed in the dialog with their reasons, and the dialog
// stays open (also behind the video dialog of the links that parsed).
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../form/downloader/DownloadRules.js" as Rules
import Toou2D 1.0
import "../widget"

DialogFrame {
    id: dialog
    objectName: "pasteUrlDialog"

    // The request layer and the link classifier of the page.
    property var netManage: null
    property var urlUtils: null
    // The cookie file for a login-site home page ("" when none is stored).
    property var cookiePathFor: function (home) { return qmlUtils.getCookiePath(home); }
    property bool analysing: false
    property string errorText: ""
    // The links that failed: [{ url, reason }] (reason untranslated, see Rules.failedLinks).
    property var failures: []
    // The link that needed a login, kept for the login window.
    property string loginUrl: ""
    property alias text: textArea.text
    readonly property string invalidText: qsTr("Please provide a valid URL. An example of a valid URL is: ") + Rules.exampleUrl

    // Counts the parse requests; a reply is taken only while its request is the current one,
    // so a dialog closed during the analysis (Esc, close button) opens nothing later.
    property int request: 0

    signal videosParsed(var videos, bool several, int code, string fill)
    signal loginNeeded(string url)
    signal nothingParsed()
    signal parseFailed()

    function init(isUrl, url) {
        errorText = "";
        failures = [];
        analysing = false;
        if (isUrl) {
            textArea.text = String(url);
            confirm();
        } else {
            textArea.text = "";
        }
    }

    function showError(text) {
        errorText = text;
        analysing = false;
    }

    function confirm() {
        errorText = "";
        failures = [];
        var check = Rules.checkPaste(textArea.text, urlUtils);
        if (check.error === "invalid") {
            showError(invalidText);
            return;
        }
        if (check.error === "limit") {
            showError(qsTr("Exceeded maximum limit. Please paste up to 50 links at a time."));
            return;
        }
        if (check.login !== undefined) {
            loginUrl = check.url;
            var cookies = cookiePathFor(Rules.site(check.login).home);
            if (cookies === "" || cookies === undefined || cookies === null) {
                analysing = true;
                loginTimer.restart();
                return;
            }
            parse([check.url], cookies);
            return;
        }
        parse(check.parse, "");
    }

    function parse(urls, cookiePath) {
        var asked = ++request;
        netManage.parseVideo(urls, cookiePath, function () {
            dialog.analysing = true;
        }, function (response) {
            if (asked !== dialog.request) {
                return;
            }
            var outcome = Rules.parseOutcome(response);
            dialog.failures = outcome.failed;
            if (outcome.show === "single" || outcome.show === "multi") {
                dialog.analysing = false;
                if (outcome.failed.length === 0) {
                    dialog.close();
                }
                dialog.videosParsed(outcome.videos, outcome.show === "multi", outcome.code,
                                    outcome.fill);
            } else if (outcome.show === "none") {
                dialog.analysing = false;
                if (outcome.failed.length === 0) {
                    dialog.nothingParsed();
                }
            } else if (outcome.show === "login") {
                loginTimer.restart();
            } else {
                dialog.analysing = false;
                dialog.close();
                dialog.parseFailed();
            }
        });
    }

    // Going away ends the analysis: the pending reply and a pending login are dropped.
    onDismissed: {
        ++request;
        analysing = false;
        loginTimer.stop();
    }

    dialogTitle: qsTr("Paste URLs")
    width: 680
    contentHeight: 400
    initialFocusItem: textArea

    // Login pages open a moment later, once this dialog has drawn its state.
    Timer {
        id: loginTimer
        interval: 1000
        onTriggered: dialog.loginNeeded(dialog.loginUrl)
    }

    Item {
        id: pasteState
        objectName: "pasteState"
        anchors.fill: parent
        anchors.margins: 24
        visible: !dialog.analysing

        WTextView {
            id: hint
            anchors.left: parent.left
            anchors.right: parent.right
            text: qsTr("Paste URLs, one per line (maximum 50 URLs).")
            wrapMode: Text.Wrap
            groupName: "form_hint_text"
        }

        WRectangle {
            id: frame
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: hint.bottom
            anchors.topMargin: 12
            anchors.bottom: errorLine.visible ? errorLine.top
                                              : (failureBox.visible ? failureBox.top : confirmButton.top)
            anchors.bottomMargin: 12
            radius: 8
            groupName: "input_bg"
            state: textArea.activeFocus ? "press" : "normal"

            ScrollView {
                anchors.fill: parent
                anchors.margins: 2
                clip: true

                TextArea {
                    id: textArea
                    objectName: "pasteTextArea"
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    font.family: "Inter"
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: T2DWorld.theme ? T2DWorld.value("WTextField", "paste_text_area", "textColor") || "#1B2330" : "#1B2330"
                    placeholderText: "https://"
                    placeholderTextColor: T2DWorld.theme ? T2DWorld.value("WTextView", "input_placeholder_text", "color") || "#6B7280" : "#6B7280"
                    background: null
                    Accessible.name: hint.text
                    KeyNavigation.tab: confirmButton
                }
            }
        }

        Row {
            id: errorLine
            objectName: "pasteErrorLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: confirmButton.top
            anchors.bottomMargin: 12
            visible: dialog.errorText !== ""
            spacing: 8

            WImage {
                width: 16
                height: 16
                anchors.top: parent.top
                anchors.topMargin: 1
                groupName: "error_line_image"
            }
            WTextView {
                objectName: "pasteErrorText"
                width: errorLine.width - 24
                text: dialog.errorText
                wrapMode: Text.Wrap
                groupName: "error_line_text"
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }

        // The links that failed, each with its reason.
        Column {
            id: failureBox
            objectName: "pasteFailures"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: confirmButton.top
            anchors.bottomMargin: 12
            visible: dialog.failures.length > 0 && !errorLine.visible
            spacing: 6

            Row {
                spacing: 8
                WImage {
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    groupName: "error_line_image"
                }
                WTextView {
                    objectName: "pasteFailuresTitle"
                    text: qsTr("%n link(s) could not be read:", "", dialog.failures.length)
                    groupName: "error_line_text"
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
            ListView {
                id: failureList
                objectName: "pasteFailureList"
                width: parent.width
                height: Math.min(contentHeight, 96)
                clip: true
                interactive: contentHeight > height
                model: dialog.failures
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Links that could not be read")
                delegate: Item {
                    objectName: "pasteFailure" + index
                    width: failureList.width
                    height: 24
                    Accessible.role: Accessible.ListItem
                    Accessible.name: reasonText.text + ": " + urlText.text
                    WTextView {
                        id: reasonText
                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width / 2)
                        elide: Text.ElideRight
                        text: qsTranslate("DownloadRules", modelData.reason)
                        groupName: "error_line_text"
                        Accessible.ignored: true
                    }
                    WTextView {
                        id: urlText
                        anchors.left: reasonText.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideMiddle
                        text: modelData.url
                        groupName: "form_hint_text"
                        Accessible.ignored: true
                    }
                }
            }
        }

        DialogButton {
            id: confirmButton
            objectName: "pasteConfirmButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            kind: "primary"
            text: qsTr("Confirm")
            onClicked: dialog.confirm()
        }
    }

    Column {
        id: analysingState
        objectName: "analysingState"
        anchors.centerIn: parent
        visible: dialog.analysing
        spacing: 16

        WLoading {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 64
            text: ""
            visible: dialog.analysing
        }
        WTextView {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Analyzing...")
            groupName: "analysing_text"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
