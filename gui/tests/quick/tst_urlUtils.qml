import QtQuick 2.15
import QtTest 1.15
import "qrc:/manage"

TestCase {
    name: "UrlUtils"

    UrlUtils {
        id: urlUtils
    }

    function test_isUrl_data() {
        return [
            { tag: "plain https", text: "https://www.example.com/watch?v=1", result: true },
            { tag: "leading words", text: "look at this https://example.com/v/1 now", result: true },
            { tag: "ftp with port", text: "ftp://files.example.org:2121/a", result: true },
            { tag: "dotted address", text: "http://127.0.0.1:8080/x", result: true },
            { tag: "bare host name", text: "www.example.com/watch", result: false },
            { tag: "no host after scheme", text: "https://", result: false },
            { tag: "other scheme", text: "file:///home/me/a.mp4", result: false },
            { tag: "empty", text: "", result: false }
        ];
    }

    function test_isUrl(data) {
        compare(urlUtils.isUrl(data.text), data.result);
    }

    function test_isMoreVideoUrl_data() {
        return [
            { tag: "playlist path", text: "https://example.com/playlist?list=1", result: true },
            { tag: "channel path", text: "https://example.com/channel/abc", result: true },
            { tag: "channel in the query", text: "https://example.com/watch?v=1&from=channel", result: true },
            { tag: "single video", text: "https://example.com/watch?v=1", result: false }
        ];
    }

    function test_isMoreVideoUrl(data) {
        compare(urlUtils.isMoreVideoUrl(data.text), data.result);
    }

    function test_needLogin_data() {
        return [
            { tag: "facebook", text: "https://www.facebook.com/x/videos/1", result: true },
            { tag: "facebook short video host", text: "https://fb.watch/abc/", result: true },
            { tag: "facebook short gaming host", text: "https://fb.gg/x", result: true },
            { tag: "instagram", text: "https://www.instagram.com/reel/1/", result: true },
            { tag: "other site", text: "https://www.example.com/", result: false },
            { tag: "dot is not a wildcard", text: "https://facebookxcom.example/", result: false }
        ];
    }

    function test_needLogin(data) {
        compare(urlUtils.isNeedLoginUrl(data.text), data.result);
    }
}
