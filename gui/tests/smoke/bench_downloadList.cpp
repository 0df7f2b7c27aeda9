// Benchmark of the "Downloading" list with 1,000 tasks, in the real page and rows:
//  - the time the GUI thread spends applying one poll (the reply as the request layer hands it
//    over: parsed JSON), every task changed, with the list shown;
//  - the time each frame takes while the list scrolls (animation, polish, sync, render);
//  - the resident memory the 1,000 rows cost.
// Prints medians; run it on a display (xvfb-run) with QT_QUICK_BACKEND=software for the
// software renderer. Target: a poll under 10 ms, no frame over 16 ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "qmlRegistration.h"
#include "testSupport.h"

namespace {

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

const char* kDocument = R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
import Valdrin.Models 1.0
import "qrc:/form/downloader"

Window {
    id: window
    width: 900
    height: 700
    visible: true
    property alias page: page
    property int round: 0

    DownloadingList { id: list; interval: 1000000000 }

    DownloadingPage {
        id: page
        anchors.fill: parent
        list: list
        formatSize: function (b) { return (b / 1048576).toFixed(2) + " MB"; }
    }

    // The reply text of one poll: 1,000 tasks, progress shifted by `round`.
    function replyText(count, round) {
        var tasks = [];
        for (var i = 0; i < count; ++i) {
            tasks.push({ id: "task" + i, name: "Video number " + i, thumbnail: "",
                         format: "mp4", quality: "720p", progress: (i + round) % 100,
                         status: "downloading", downloadedSize: (i + round) * 1000,
                         totalSize: 100000000, downloadSpeed: 1000 + round, time: "00:01:0" + (round % 10),
                         isLive: false });
        }
        return JSON.stringify({ code: 0, msg: "success", data: { download: tasks } });
    }
    // What the request layer does with a reply: parse it, hand it to the list.
    function parseOnly(text) { JSON.parse(text); }
    function parseAndApply(text, first) { list.apply(JSON.parse(text), first); }
}
)QML";

}  // namespace

int main(int argc, char* argv[]) {
    prepareTestSandbox();
    QApplication app(argc, argv);
    QQmlEngine engine;
    registerQmlTypes(engine);
    QQmlComponent component(&engine);
    component.setData(kDocument, QUrl(QStringLiteral("qrc:/bench/DownloadList.qml")));
    QObject* root = component.create();
    if (root == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    QTest::qWait(200);
    const long before = residentKiB();

    auto replyText = [&](int round) {
        QVariant text;
        QMetaObject::invokeMethod(root, "replyText", Q_RETURN_ARG(QVariant, text),
                                  Q_ARG(QVariant, 1000), Q_ARG(QVariant, round));
        return text;
    };
    QMetaObject::invokeMethod(root, "parseAndApply", Q_ARG(QVariant, replyText(0)),
                              Q_ARG(QVariant, true));
    QTest::qWait(300);
    const long after = residentKiB();

    // One poll: parsing the reply text (the request layer's part), then handing it to the list
    // (rows updated in place, the shown rows' bindings), then the frame that shows it.
    std::vector<double> parseMs;
    std::vector<double> applyMs;
    std::vector<double> applyAndFrameMs;
    for (int round = 1; round <= 21; ++round) {
        const QVariant text = replyText(round);
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(root, "parseOnly", Q_ARG(QVariant, text));
        parseMs.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        QMetaObject::invokeMethod(root, "parseAndApply", Q_ARG(QVariant, text),
                                  Q_ARG(QVariant, false));
        applyMs.push_back(timer.nsecsElapsed() / 1e6 - parseMs.back());
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        swapped.wait(1000);
        applyAndFrameMs.push_back(timer.nsecsElapsed() / 1e6);
    }

    // Scrolling: frame time from the animation step to the swapped frame.
    auto* listView = root->findChild<QQuickItem*>(QStringLiteral("downloadingList"));
    std::vector<double> frameMs;
    QElapsedTimer frameClock;
    QObject::connect(
        window, &QQuickWindow::afterAnimating, window, [&]() { frameClock.start(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&]() {
            if (frameClock.isValid()) {
                frameMs.push_back(frameClock.nsecsElapsed() / 1e6);
                frameClock.invalidate();
            }
        },
        Qt::DirectConnection);
    const qreal maxY = listView->property("contentHeight").toReal() - listView->height();
    for (int step = 0; step < 400; ++step) {
        listView->setProperty("contentY", std::min(maxY, step * 53.0));
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        swapped.wait(1000);
    }
    const double worst = frameMs.empty() ? 0 : *std::max_element(frameMs.begin(), frameMs.end());
    const long over16 =
        std::count_if(frameMs.begin(), frameMs.end(), [](double v) { return v > 16; });

    std::printf("rows: %d\n", listView->property("count").toInt());
    std::printf(
        "apply one poll of 1000 changed tasks (GUI thread): median %.2f ms (target: < 10 ms)\n",
        median(applyMs));
    std::printf("  parsing the reply text (request layer, before): median %.2f ms\n",
                median(parseMs));
    std::printf("  apply + the frame that shows it: median %.2f ms\n", median(applyAndFrameMs));
    std::printf(
        "scrolling, %zu frames: median %.2f ms, worst %.2f ms, %ld over 16 ms (target: none)\n",
        frameMs.size(), median(frameMs), worst, over16);
    std::printf("resident memory: %ld KiB before the rows, %ld KiB with 1000 rows (+%ld KiB)\n",
                before, after, after - before);
    delete root;
    return 0;
}
