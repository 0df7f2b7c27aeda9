// One update check: reads the ignored version (saveInfo "ignoreVersion", "1.0.0" when none is
// stored), then asks the server (checkUpdate). finished(ignoredVersion, data) comes only when
// both answered with code 0; a failure shows nothing. Before the server's port is known nothing
// is sent (and nothing comes back).
import QtQuick 2.15
import "../utils/StoredInfo.js" as StoredInfo

QtObject {
    id: checker

    // The window's NetManage (saveInfo, checkUpdate).
    property var netManage: null
    property string appVersion: ""

    signal finished(string ignoredVersion, var data)

    function run() {
        if (netManage === null) {
            return;
        }
        netManage.saveInfo("ignoreVersion", "", "read", function () {}, function (reply) {
            if (!StoredInfo.answered(reply)) {
                return;
            }
            var ignored = StoredInfo.text(reply, "1.0.0");
            netManage.checkUpdate(checker.appVersion, function () {}, function (answer) {
                if (answer === "error" || answer.code !== 0 || !answer.data) {
                    return;
                }
                checker.finished(ignored, answer.data);
            });
        });
    }
}
