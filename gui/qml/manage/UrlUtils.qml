// Classification of pasted links.
import QtQuick 2.15

QtObject {
    id: urlUtils

    readonly property string urlPattern: "((http|ftp|https)://)(([a-zA-Z0-9._-]+.[a-zA-Z]{2,6})|([0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}))(:[0-9]{1,4})*(/[a-zA-Z0-9&%_./-~-]*)?"

    function isUrl(url) {
        return new RegExp(urlPattern).test(String(url));
    }

    // Facebook's main web host and its short video and gaming hosts.
    function isFackbookUrl(url) {
        return /facebook\.com|fb\.watch|fb\.gg/.test(String(url));
    }

    function isInstagramUrl(url) {
        return /instagram\.com/.test(String(url));
    }

    function isNeedLoginUrl(url) {
        return isFackbookUrl(url) || isInstagramUrl(url);
    }

    function isMoreVideoUrl(url) {
        var text = String(url);
        return text.indexOf("playlist") >= 0 || text.indexOf("channel") >= 0;
    }
}
