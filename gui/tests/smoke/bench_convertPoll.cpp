// Benchmark of the "Converting" list in the real Video to MP3 page (1,000 tasks by default),
// printed as medians:
//  - the time the GUI thread spends on one poll, side by side in the same run, rounds
//    interleaved: "script" (the reply text parsed by the script engine, then applied) and,
//    where the list has a reader thread, "reader" (the reply text handed to the list as it
//    came, parsed and read on its reader thread, what the page does): the hand-over plus the
//    rows applied on the GUI thread. Two kinds of poll: in place (same tasks, the converting
//    ones with a new progress) and a count change (one task more or less each time);
//  - the time each frame takes while the list scrolls (animation, polish, sync, render).
// Not a test; run by hand:
//   bench_convertPoll [tasks] [polls]   with QT_QPA_PLATFORM=offscreen, QT_QUICK_BACKEND=software.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchFrames.h"
#include "qmlRegistration.h"

namespace {

// A getConvert reply with `count` tasks (ids count..1, every third converting).
QString replyText(int count, int round) {
    QJsonArray tasks;
    for (int id = count; id >= 1; --id) {
        // Among 200 tasks the ids 3, 6, ... 198 are converting, which makes the 66 named in the
        // printed result.
        const bool converting = id % 3 == 0;
        // A converting task's progress moves on by one each round (id 3 shows 4 in round 1 and 5
        // in round 2) and wraps at 100. Waiting tasks come out the same every time, so two replies
        // with the same count differ in the converting rows alone.
        tasks.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), QStringLiteral("Task number %1 with a longer title").arg(id)},
            {QStringLiteral("file"), QStringLiteral("/home/user/Videos/task %1.mp4").arg(id)},
            {QStringLiteral("filePath"), QStringLiteral("/home/user/Music/")},
            {QStringLiteral("size"), 1048576.0 * id},
            {QStringLiteral("status"),
             converting ? QStringLiteral("converting") : QStringLiteral("waiting")},
            {QStringLiteral("progress"), converting ? (round + id) % 100 : 0},
            {QStringLiteral("thumbnail"), QString()},
            {QStringLiteral("format"), QStringLiteral("mp4")},
            {QStringLiteral("quality"), QStringLiteral("720p")},
            {QStringLiteral("samplingRate"), QStringLiteral("44100")},
            {QStringLiteral("bitrate"), QStringLiteral("192000")},
            {QStringLiteral("audioBitrate"), QString()},
            {QStringLiteral("audioSampleRate"), QString()},
            {QStringLiteral("volume"), 100},
            {QStringLiteral("totalTime"), 0},
            {QStringLiteral("finishTime"), 0}});
    }
    const QJsonObject reply{
        {QStringLiteral("code"), 0},
        {QStringLiteral("msg"), QStringLiteral("success")},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("convert"), tasks}}}};
    // Text rather than an object, because the parsing in QML is part of what is timed.
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

const char* kDocument = R"(
    import QtQuick 2.15
    import QtQuick.Window 2.15
    import "qrc:/form/video2mp3"
    Window {
        width: 1180; height: 767; visible: true
        property alias list: page.convertingList
        function script(text) { return page.convertingList.apply(JSON.parse(text)); }
        function reader(text) { page.convertingList.readReply(text); }
        Video2Mp3Page { id: page; anchors.fill: parent }
    }
)";

// The ways a poll's reply reaches the rows.
enum Way { Script, Reader, Ways };
const char* kWayNames[Ways] = {"script: JSON.parse + apply on the GUI thread",
                               "reader: readReply, parsed on the reader thread"};

// Times the GUI thread's part of readReply: from the queued call that brings the rows to the
// end of their application (replyApplied).
class ApplyClock : public QObject {
    Q_OBJECT
  public:
    QElapsedTimer clock;
    double lastMs = -1;
    bool done = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MetaCall) {
            clock.start();
        }
        return QObject::eventFilter(watched, event);
    }
  public slots:
    void applied(bool /*applied*/) {
        lastMs = clock.isValid() ? clock.nsecsElapsed() / 1e6 : -1;
        done = true;
    }
};

struct Bench {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QObject* list = nullptr;
    ApplyClock applyClock;
    bool swapped = false;
};

bool waitUntil(const bool& flag, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!flag && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return flag;
}

// One poll the given way: the GUI thread's time, and (in `withFrame`) the time until the frame
// that shows it is out.
double poll(Bench& bench, int way, const QString& text, double* withFrame) {
    bench.swapped = false;
    QElapsedTimer timer;
    timer.start();
    double guiMs = 0;
    if (way == Script) {
        QVariant applied;
        QMetaObject::invokeMethod(bench.root.get(), "script", Q_RETURN_ARG(QVariant, applied),
                                  Q_ARG(QVariant, text));
        guiMs = timer.nsecsElapsed() / 1e6;
    } else {
        bench.applyClock.done = false;
        QMetaObject::invokeMethod(bench.root.get(), "reader", Q_ARG(QVariant, text));
        const double postMs = timer.nsecsElapsed() / 1e6;
        waitUntil(bench.applyClock.done, 5000);
        guiMs = postMs + bench.applyClock.lastMs;
    }
    bench.window->requestUpdate();
    waitUntil(bench.swapped, 5000);
    if (withFrame != nullptr) {
        *withFrame = timer.nsecsElapsed() / 1e6;
    }
    return guiMs;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int polls = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 31;
    QQmlEngine engine;
    registerQmlTypes(engine);

    Bench benches[Ways];
    int ways = 0;
    for (int way = 0; way < Ways; ++way) {
        QQmlComponent component(&engine);
        component.setData(kDocument, QUrl(QStringLiteral("qrc:/bench/ConvertPoll.qml")));
        Bench& bench = benches[way];
        bench.root.reset(component.create());
        bench.window = qobject_cast<QQuickWindow*>(bench.root.get());
        if (bench.window == nullptr) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        bench.list = bench.root->property("list").value<QObject*>();
        QObject::connect(bench.window, &QQuickWindow::frameSwapped,
                         [&bench]() { bench.swapped = true; });
        if (way == Reader) {
            // A list without a reader thread has only the script way.
            if (!QObject::connect(bench.list, SIGNAL(replyApplied(bool)), &bench.applyClock,
                                  SLOT(applied(bool)), Qt::DirectConnection)) {
                bench.root.reset();
                break;
            }
            bench.list->installEventFilter(&bench.applyClock);
        }
        ways = way + 1;
        poll(bench, way, replyText(count, 0), nullptr);  // first fill
    }

    // Rounds alternate between the ways: in place, then a count change each time.
    std::vector<double> inPlace[Ways];
    std::vector<double> inPlaceFrame[Ways];
    std::vector<double> rebuild[Ways];
    std::vector<double> rebuildFrame[Ways];
    for (int round = 1; round <= polls; ++round) {
        const QString text = replyText(count, round);
        for (int way = 0; way < ways; ++way) {
            double frame = 0;
            inPlace[way].push_back(poll(benches[way], way, text, &frame));
            inPlaceFrame[way].push_back(frame);
        }
    }
    for (int round = 1; round <= polls; ++round) {
        const QString text = replyText(round % 2 ? count + 1 : count, round);
        for (int way = 0; way < ways; ++way) {
            double frame = 0;
            rebuild[way].push_back(poll(benches[way], way, text, &frame));
            rebuildFrame[way].push_back(frame);
        }
    }
    bench::Frames frames[Ways];
    for (int way = 0; way < ways; ++way) {
        frames[way] = bench::scrollFrames(
            benches[way].window,
            benches[way].root->findChild<QQuickItem*>(QStringLiteral("convertingList")));
    }

    std::printf("converting list, %d tasks, %d polls each, time on the GUI thread (medians):\n",
                count, polls);
    for (int way = 0; way < ways; ++way) {
        std::printf("  %-50s in place %7.2f ms, count change %7.2f ms\n", kWayNames[way],
                    bench::median(inPlace[way]), bench::median(rebuild[way]));
    }
    std::printf("one poll + the frame that shows it (reader: waiting for the reader included):\n");
    for (int way = 0; way < ways; ++way) {
        std::printf("  %-50s in place %7.2f ms, count change %7.2f ms\n", kWayNames[way],
                    bench::median(inPlaceFrame[way]), bench::median(rebuildFrame[way]));
    }
    std::printf("scrolling %d rows, 400 frames (target: none over 16 ms):\n", count);
    for (int way = 0; way < ways; ++way) {
        std::printf("  %-50s median %.2f ms, worst %.2f ms, %ld over 16 ms\n", kWayNames[way],
                    frames[way].median, frames[way].worst, frames[way].over16);
    }
    return 0;
}

#include "bench_convertPoll.moc"
