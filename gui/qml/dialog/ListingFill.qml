// Follows the filling of a listing whose entries came before their sizes: asks getParseFill
// every `interval` ms while `active`, one request at a time, until the server says it is done.
// follow(id) starts on a filling (and leaves the one before), finish() leaves it: the server is
// told that nobody waits for it any more, and a reply still on its way is dropped.
//
//   filled(videos, done)  every entry of the listing, in order, as filled so far
//   lost()                the server does not know the filling (it went, or answered an error)
import QtQuick 2.15

QtObject {
    id: follower

    property var netManage: null
    property bool active: false
    // A loopback fill of 100 entries takes 60-200 ms: asked often, the last size shows soon
    // after it is known (a poll costs the server about a millisecond).
    property int interval: 50
    // The filling followed, "" when none.
    readonly property string fill: _fill
    readonly property bool done: _done
    readonly property bool busy: _busy

    property string _fill: ""
    property bool _done: false
    property bool _busy: false
    // Counts the fillings followed: a reply is taken only while its filling is the current one.
    property int _round: 0

    signal filled(var videos, bool done)
    signal lost()

    function follow(id) {
        finish();
        _fill = id === undefined || id === null ? "" : String(id);
    }

    function finish() {
        if (_fill !== "" && netManage !== null) {
            netManage.cancelParseFill(_fill, function () {}, function () {});
        }
        ++_round;
        _fill = "";
        _done = false;
        _busy = false;
    }

    function poll() {
        if (_busy || _done || _fill === "" || netManage === null) {
            return;
        }
        _busy = true;
        var round = _round;
        netManage.getParseFill(_fill, function () {}, function (response) {
            if (round !== follower._round) {
                return;
            }
            follower._busy = false;
            var data = response !== "error" && response !== null && typeof response === "object"
                    && response.code === 0 ? response.data : undefined;
            if (data === undefined || data === null || !Array.isArray(data.video)) {
                follower._done = true;
                follower.lost();
                return;
            }
            if (data.done === true) {
                follower._done = true;
            }
            follower.filled(data.video, data.done === true);
        });
    }

    property Timer _timer: Timer {
        interval: follower.interval
        repeat: true
        triggeredOnStart: true
        running: follower.active && follower._fill !== "" && !follower._done
        onTriggered: follower.poll()
    }
}
