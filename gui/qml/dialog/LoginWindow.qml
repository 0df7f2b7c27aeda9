// The login window for sites whose links need the user's login cookies: the site's login page
// in a web view (one view per site, each made the first time its site is asked for). When a
// page shows that the login is done, the cookies are taken over and loginFinished(link) asks
// for the link to be parsed again. Closing the window emits exitRequested(); the button below the
// page, otherWayRequested(link): cookies from a browser or a cookies.txt file instead.
import QtQuick 2.15
import QtWebEngine 1.10
import "../form/downloader/DownloadRules.js" as Rules
import "../widget"

DialogFrame {
    id: login
    objectName: "loginWindow"

    property string link: ""
    property int kind: -1
    property bool finished: false

    signal loginFinished(string link)
    signal exitRequested()
    signal otherWayRequested(string link)

    function init(url, site) {
        link = String(url);
        kind = site;
        finished = false;
        var view = site === Rules.siteFacebook ? facebookView : instagramView;
        view.active = true;
        view.item.url = Rules.site(site).login;
    }

    function check(view, site) {
        if (finished || view.loadProgress !== 100) {
            return;
        }
        var address = String(view.url);
        if (!Rules.loginDone(site, address)) {
            return;
        }
        finished = true;
        qmlUtils.getCookie(address);
        qmlUtils.getCookiePath(address);
        hide();
        loginFinished(link);
    }

    dialogTitle: ""
    width: 680
    contentHeight: 546
    onClosing: function (close) {
        close.accepted = false;
        hide();
        if (!finished) {
            exitRequested();
        }
    }
    closeOnEsc: true

    Item {
        id: pages
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: otherWay.top
        anchors.bottomMargin: 8
    }

    DialogButton {
        id: otherWay
        objectName: "loginOtherWay"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 8
        text: qsTr("Use cookies from a browser or a file instead")
        onClicked: {
            login.finished = true;
            login.hide();
            login.otherWayRequested(login.link);
        }
    }

    Loader {
        id: facebookView
        parent: pages
        anchors.fill: parent
        active: false
        visible: login.kind === Rules.siteFacebook
        sourceComponent: webView
        onLoaded: item.site = Rules.siteFacebook
    }
    Loader {
        id: instagramView
        parent: pages
        anchors.fill: parent
        active: false
        visible: login.kind === Rules.siteInstagram
        sourceComponent: webView
        onLoaded: item.site = Rules.siteInstagram
    }

    Component {
        id: webView
        WebEngineView {
            property int site: -1
            objectName: "loginWebView" + site
            backgroundColor: "transparent"
            settings.javascriptEnabled: true
            settings.javascriptCanOpenWindows: true
            settings.pluginsEnabled: true
            onLoadProgressChanged: login.check(this, site)
            onUrlChanged: login.check(this, site)
        }
    }
}
