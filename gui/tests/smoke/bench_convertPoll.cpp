// GUI-thread time of one poll of the "Converting" list with 200 tasks, printed as medians: the
// reply text parsed in QML, applied to the list model, and the frame that follows drawn.
// Two kinds of poll: in place (same tasks, the converting ones with a new progress) and a
// rebuild (one task more or less each time). Not a test; run by hand (see the issue's report).
//   bench_convertPoll [polls]   with QT_QPA_PLATFORM=offscreen, QT_QUICK_BACKEND=software.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "qmlRegistration.h"

namespace {

// Works on a copy, so the caller's samples stay in the order they were taken. An even count
// averages the two middle values: with 40 polls, the sorted elements 19 and 20. No samples give 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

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

}  // namespace

int main(int argc, char* argv[]) {
    // The basic loop renders on the GUI thread, so drawing falls inside the measured time and
    // frameSwapped arrives on the thread that waits for it. It has to be set before the first
    // window exists.
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    // An argument that is not a number becomes 0: both loops are then skipped and the medians
    // print as 0.
    const int polls = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 40;
    QQmlEngine engine;
    registerQmlTypes(engine);
    QQmlComponent component(&engine);
    // `page.convertingList` has the page's view on it, `detached` has none, so `parts` can time
    // the model's work without delegates. Date.now() counts whole milliseconds, hence the many
    // runs: 50 of them bring the step of the mean down to 0.02 ms.
    component.setData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import Valdrin.Models 1.0
        import "qrc:/form/video2mp3"
        Window {
            width: 1180; height: 767; visible: true
            function poll(text) { return page.convertingList.apply(JSON.parse(text)); }
            function parts(text, runs) {
                var t0 = Date.now();
                for (var i = 0; i < runs; ++i) JSON.parse(text);
                var t1 = Date.now();
                var reply = JSON.parse(text);
                for (var j = 0; j < runs; ++j) detached.apply(reply);
                var t2 = Date.now();
                return [(t1 - t0) / runs, (t2 - t1) / runs];
            }
            ConvertingList { id: detached }
            Video2Mp3Page { id: page; anchors.fill: parent }
        }
    )",
                      QUrl(QStringLiteral("qrc:/bench.qml")));
    // Declared after the engine, so the window is destroyed before it.
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // Also catches a failed create(), since the cast of a null pointer is null.
    if (window == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped]() { swapped = true; });

    // One poll: the reply handed over (parsed and applied, bindings and delegates updated at
    // once), then events until the next frame is out. `handled` gets the first part alone.
    std::vector<double>* handled = nullptr;
    auto poll = [&](const QString& text) {
        // Cleared first, so that a frame drawn for an earlier poll does not end this wait.
        swapped = false;
        QElapsedTimer timer;
        timer.start();
        QVariant applied;
        // A function declared in QML takes and returns QVariant. The call is made on the window's
        // own thread and so returns after the reply has been applied.
        QMetaObject::invokeMethod(window, "poll", Q_RETURN_ARG(QVariant, applied),
                                  Q_ARG(QVariant, text));
        if (handled != nullptr) {
            handled->push_back(timer.nsecsElapsed() / 1e6);
        }
        // Asks for a frame even if the poll changed nothing visible; otherwise the loop below
        // could wait out its 5 seconds.
        window->requestUpdate();
        while (!swapped && timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return timer.nsecsElapsed() / 1e6;
    };

    // Creates the rows. `handled` is still null and the result is dropped, so this costlier poll
    // enters no median.
    poll(replyText(200, 0));  // first fill
    std::vector<double> inPlace;
    std::vector<double> inPlaceHandled;
    std::vector<double> rebuild;
    std::vector<double> rebuildHandled;
    handled = &inPlaceHandled;
    for (int round = 1; round <= polls; ++round) {
        // The reply text is built before poll() starts its timer, so making it is not counted.
        inPlace.push_back(poll(replyText(200, round)));
    }
    handled = &rebuildHandled;
    for (int round = 1; round <= polls; ++round) {
        // Odd rounds send 201 tasks and even ones 200. The loop above ended with 200, so round 1
        // already adds id 201 and round 2 takes it away: the count changes in every round.
        rebuild.push_back(poll(replyText(round % 2 ? 201 : 200, round)));
    }
    std::printf("converting list, 200 tasks, %d polls each (target: < 10 ms)\n", polls);
    std::printf(
        "  in place (progress of 66 converting tasks): reply handled %.2f ms, with the frame %.2f "
        "ms (medians)\n",
        median(inPlaceHandled), median(inPlace));
    std::printf(
        "  count change (a task added or removed):      reply handled %.2f ms, with the frame %.2f "
        "ms (medians)\n",
        median(rebuildHandled), median(rebuild));
    QVariant parts;
    QMetaObject::invokeMethod(window, "parts", Q_RETURN_ARG(QVariant, parts),
                              Q_ARG(QVariant, replyText(200, 7)), Q_ARG(QVariant, 50));
    const QVariantList split = parts.toList();
    // value() gives an invalid variant, printed as 0, if the call returned no list.
    std::printf("  of which JSON.parse %.2f ms, the reply to rows (no view) %.2f ms (means)\n",
                split.value(0).toDouble(), split.value(1).toDouble());
    return 0;
}
