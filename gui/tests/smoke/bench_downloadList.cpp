// Benchmark of the "Downloading" list with 1,000 tasks, in the real page and rows:
//  - the time the GUI thread spends applying one poll, every task changed, with the list shown,
//    both ways side by side in the same run, rounds interleaved: "script" (the reply text parsed
//    by the script engine, then converted to native data) and "native" (the reply text handed
//    to the list as it came and parsed there, what the page does);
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

#include "benchFrames.h"
#include "downloadingList.h"
#include "qmlRegistration.h"
#include "testSupport.h"

namespace {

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
    // The script way: parse the reply, hand the result to the list.
    function parseOnly(text) { JSON.parse(text); }
    function parseAndApply(text, first) { list.apply(JSON.parse(text), first); }
    // The native way: the reply text as it came, parsed here (applyText) or on the list's
    // reader thread (readReply, what the page does).
    function applyText(text, first) { list.applyText(text, first); }
    function readReply(text, first) { list.readReply(text, first); }
    property alias list: list
}
)QML";

// One window with the page, its rows first loaded the given way.
struct Bench {
    QObject* root = nullptr;
    QQuickWindow* window = nullptr;
    long rowsKiB = 0;
};

QVariant replyText(QObject* root, int round) {
    QVariant text;
    QMetaObject::invokeMethod(root, "replyText", Q_RETURN_ARG(QVariant, text),
                              Q_ARG(QVariant, 1000), Q_ARG(QVariant, round));
    return text;
}

// The three ways a poll's reply reaches the rows.
enum Way { Script, NativeHere, NativeReader, Ways };
const char* kWayNames[Ways] = {"script: JSON.parse + conversion (before)",
                               "native, parsed on the GUI thread",
                               "native, parsed on the reader thread (after, the page's way)"};

const char* applier(int way) {
    switch (way) {
        case Script:
            return "parseAndApply";
        case NativeHere:
            return "applyText";
        default:
            return "readReply";
    }
}

QObject* listOf(QObject* root) {
    return root->property("list").value<QObject*>();
}

// Times the GUI thread's part of readReply: from the queued call that brings the rows to the
// end of their application (replyApplied).
class ApplyClock : public QObject {
  public:
    QElapsedTimer clock;
    double lastMs = -1;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MetaCall) {
            clock.start();
        }
        return QObject::eventFilter(watched, event);
    }
    void stop() { lastMs = clock.isValid() ? clock.nsecsElapsed() / 1e6 : -1; }
};

// Hands one reply over the given way and returns when it has been applied.
void applyOnce(QObject* root, int way, const QVariant& text, bool first) {
    QSignalSpy applied(listOf(root), SIGNAL(replyApplied(bool)));
    QMetaObject::invokeMethod(root, applier(way), Q_ARG(QVariant, text), Q_ARG(QVariant, first));
    if (way == NativeReader) {
        applied.wait(5000);
    }
}

bool open(QQmlEngine& engine, int way, Bench* bench) {
    QQmlComponent component(&engine);
    component.setData(kDocument, QUrl(QStringLiteral("qrc:/bench/DownloadList.qml")));
    bench->root = component.create();
    if (bench->root == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return false;
    }
    bench->window = qobject_cast<QQuickWindow*>(bench->root);
    if (!QTest::qWaitForWindowExposed(bench->window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return false;
    }
    QTest::qWait(200);
    const long before = residentKiB();
    applyOnce(bench->root, way, replyText(bench->root, 0), true);
    QTest::qWait(300);
    bench->rowsKiB = residentKiB() - before;
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    prepareTestSandbox();
    QApplication app(argc, argv);
    QQmlEngine engine;
    registerQmlTypes(engine);

    // Every way in a window of its own, side by side.
    Bench benches[Ways];
    for (int way = 0; way < Ways; ++way) {
        if (!open(engine, way, &benches[way])) {
            return 1;
        }
    }
    ApplyClock applyClock;
    QObject* readerList = listOf(benches[NativeReader].root);
    readerList->installEventFilter(&applyClock);
    QObject::connect(
        qobject_cast<DownloadingList*>(readerList), &DownloadingList::replyApplied, &applyClock,
        [&applyClock](bool) { applyClock.stop(); }, Qt::DirectConnection);

    // One poll: from the reply text to the rows updated in place (the shown rows' bindings
    // included), then the frame that shows it. Rounds alternate between the ways.
    std::vector<double> parseMs;
    std::vector<double> pollMs[Ways];
    std::vector<double> pollAndFrameMs[Ways];
    for (int round = 1; round <= 31; ++round) {
        for (int way = 0; way < Ways; ++way) {
            const Bench& bench = benches[way];
            const QVariant text = replyText(bench.root, round);
            if (way == Script) {
                QElapsedTimer parse;
                parse.start();
                QMetaObject::invokeMethod(bench.root, "parseOnly", Q_ARG(QVariant, text));
                parseMs.push_back(parse.nsecsElapsed() / 1e6);
            }
            QElapsedTimer timer;
            timer.start();
            double guiMs = 0;
            if (way == NativeReader) {
                QSignalSpy applied(readerList, SIGNAL(replyApplied(bool)));
                QMetaObject::invokeMethod(bench.root, applier(way), Q_ARG(QVariant, text),
                                          Q_ARG(QVariant, false));
                const double postMs = timer.nsecsElapsed() / 1e6;
                applied.wait(5000);
                guiMs = postMs + applyClock.lastMs;
            } else {
                QMetaObject::invokeMethod(bench.root, applier(way), Q_ARG(QVariant, text),
                                          Q_ARG(QVariant, false));
                guiMs = timer.nsecsElapsed() / 1e6;
            }
            pollMs[way].push_back(guiMs);
            QSignalSpy swapped(bench.window, &QQuickWindow::frameSwapped);
            bench.window->update();
            swapped.wait(1000);
            pollAndFrameMs[way].push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    bench::Frames frames[Ways];
    for (int way = 0; way < Ways; ++way) {
        frames[way] = bench::scrollFrames(
            benches[way].window,
            benches[way].root->findChild<QQuickItem*>(QStringLiteral("downloadingList")));
    }

    std::printf("rows: %d\n", benches[NativeReader]
                                  .root->findChild<QQuickItem*>(QStringLiteral("downloadingList"))
                                  ->property("count")
                                  .toInt());
    std::printf(
        "one poll of 1000 changed tasks, reply text -> rows, time on the GUI thread, "
        "medians of 31 (target: < 10 ms):\n");
    for (int way = 0; way < Ways; ++way) {
        std::printf("  %-60s %6.2f ms", kWayNames[way], bench::median(pollMs[way]));
        if (way == Script) {
            std::printf(" (of which JSON.parse %.2f ms)", bench::median(parseMs));
        }
        std::printf("\n");
    }
    std::printf("  ratio before/after: %.1f\n",
                bench::median(pollMs[Script]) / bench::median(pollMs[NativeReader]));
    std::printf("one poll + the frame that shows it (reader: waiting for the reader included):\n");
    for (int way = 0; way < Ways; ++way) {
        std::printf("  %-60s %6.2f ms\n", kWayNames[way], bench::median(pollAndFrameMs[way]));
    }
    std::printf("scrolling 1000 rows, 400 frames (target: none over 16 ms):\n");
    for (int way = 0; way < Ways; ++way) {
        std::printf("  %-60s median %.2f ms, worst %.2f ms, %ld over 16 ms\n", kWayNames[way],
                    frames[way].median, frames[way].worst, frames[way].over16);
    }
    std::printf("resident memory of the 1000 rows:\n");
    for (int way = 0; way < Ways; ++way) {
        std::printf("  %-60s +%ld KiB\n", kWayNames[way], benches[way].rowsKiB);
    }
    for (Bench& bench : benches) {
        delete bench.root;
    }
    return 0;
}
