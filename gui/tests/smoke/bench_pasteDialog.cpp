// Benchmark of paste -> single-video dialog in the real window with the real server: the time
// from Ctrl+V in the window to the video dialog shown, for a direct MP4 file and an HLS video
// behind a JSON-LD page on 127.0.0.1. Two windows run side by side, each a process of its own
// with its own server and folders: one where every link runs yt-dlp as a process
// (TOVMAR_YTDLP_WORKER=0) and one with the warm worker; their rounds are interleaved, each
// round a link not parsed before (no cache hit). Prints medians; run it with
// QT_QPA_PLATFORM=offscreen or on a display.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "benchFrames.h"
#include "mediaServer.h"
#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "testSupport.h"

namespace {

constexpr int kRounds = 15;

// A dialog created on first use: the instance of its LazyDialog.
QQuickWindow* dialogOf(QObject* page, const char* lazyProperty) {
    QObject* lazy = page->property(lazyProperty).value<QObject*>();
    return lazy == nullptr
               ? nullptr
               : qobject_cast<QQuickWindow*>(lazy->property("instance").value<QObject*>());
}

// Pastes `link` into the window and waits for the single-video dialog: the milliseconds from
// the key to the dialog shown, -1 when it did not come; the dialog is closed again.
double pasteOnce(QQuickWindow* window, QObject* page, const QString& link) {
    QGuiApplication::clipboard()->setText(link);
    window->requestActivate();
    if (!QTest::qWaitFor([window]() { return window->isActive(); }, 5000)) {
        return -1;
    }
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QQuickWindow* dialog = nullptr;
    double shownAt = -1;
    while (clock.elapsed() < 30000 && shownAt < 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        dialog = dialogOf(page, "singleVideoDialog");
        if (dialog != nullptr && dialog->isVisible() && dialog->isExposed()) {
            shownAt = clock.nsecsElapsed() / 1e6;
        }
    }
    if (dialog != nullptr && dialog->isVisible()) {
        (void)QTest::qWaitFor([dialog]() { return dialog->isActive(); }, 5000);
        QTest::keyClick(dialog, Qt::Key_Escape);
        (void)QTest::qWaitFor([dialog]() { return !dialog->isVisible(); }, 5000);
    }
    QTest::qWait(300);
    return shownAt;
}

// The window's part, in a child process: it reads one link a line and answers with the time
// it took ("ms N"), until its input ends.
int windowMain(int argc, char* argv[]) {
    prepareTestSandbox();
    QApplication app(argc, argv);
    QmlUtils::instance()->setServerProgram(tovmarProgram());
    auto engine = std::make_unique<QQmlApplicationEngine>();
    registerQmlTypes(*engine);
    engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine->rootObjects().isEmpty()) {
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    if (!QTest::qWaitFor([window]() { return !window->property("urlPort").toString().isEmpty(); },
                         30000) ||
        !QTest::qWaitFor([window]() { return window->isVisible(); }, 10000)) {
        return 1;
    }
    QObject* page = window->findChild<QObject*>(QStringLiteral("downloaderPage"));
    if (page == nullptr) {
        return 1;
    }
    QTest::qWait(500);
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        double ms = pasteOnce(window, page, QString::fromStdString(line));
        std::printf("ms %.1f\n", ms);
        std::fflush(stdout);
    }
    QMetaObject::invokeMethod(window, "leaveProgram");
    QTest::qWait(1000);
    return 0;
}

struct Window {
    const char* name;
    const char* worker;  // TOVMAR_YTDLP_WORKER
    std::unique_ptr<QProcess> process;
    std::vector<std::vector<double> > times;  // per link kind
};

QString readLine(QProcess& process, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!process.canReadLine() && clock.elapsed() < timeoutMs) {
        process.waitForReadyRead(100);
    }
    return QString::fromLatin1(process.readLine()).trimmed();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && QByteArray(argv[1]) == "--window") {
        return windowMain(argc, argv);
    }
    QCoreApplication app(argc, argv);
    MediaServer media;
    if (!media.start()) {
        std::fprintf(stderr, "the media server did not start\n");
        return 1;
    }
    struct Kind {
        const char* name;
        const char* path;
    };
    const std::vector<Kind> kinds = {{"direct MP4", "progressive.mp4"},
                                     {"HLS behind JSON-LD", "jsonld.html"}};
    Window windows[2] = {{"a process per link", "0", nullptr, {}},
                         {"warm worker", "1", nullptr, {}}};
    for (Window& window : windows) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOVMAR_YTDLP_WORKER"), QLatin1String(window.worker));
        env.insert(QStringLiteral("TOVMAR_SHUTDOWN_COMMAND"), QStringLiteral("/bin/true"));
        window.process = std::make_unique<QProcess>();
        window.process->setProcessEnvironment(env);
        window.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.process->start(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--window")});
        window.times.resize(kinds.size());
    }
    for (Window& window : windows) {
        if (readLine(*window.process, 60000) != QLatin1String("ready")) {
            std::fprintf(stderr, "the window \"%s\" did not start\n", window.name);
            return 1;
        }
    }
    // A first round for each (not counted): the worker starts at the first parse.
    for (int round = -1; round < kRounds; ++round) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            for (int n = 0; n < 2; ++n) {
                // Alternating which window goes first.
                Window& window = windows[(n + round + 2) % 2];
                QString link =
                    media.url(QLatin1String(kinds[k].path)) +
                    QStringLiteral("?round=%1&w=%2").arg(round).arg(QLatin1String(window.worker));
                window.process->write(link.toUtf8() + '\n');
                QString answer = readLine(*window.process, 60000);
                double ms = answer.startsWith(QLatin1String("ms ")) ? answer.mid(3).toDouble() : -1;
                if (ms < 0) {
                    std::fprintf(stderr, "no dialog in \"%s\" for %s\n", window.name,
                                 qPrintable(link));
                    return 1;
                }
                if (round >= 0) {
                    window.times[k].push_back(ms);
                }
            }
        }
    }
    std::printf("paste -> single-video dialog in the real window, medians of %d, side by side:\n",
                kRounds);
    std::printf("  %-20s %20s %14s %8s\n", "link", windows[0].name, windows[1].name, "ratio");
    for (size_t k = 0; k < kinds.size(); ++k) {
        double off = bench::median(windows[0].times[k]);
        double on = bench::median(windows[1].times[k]);
        std::printf("  %-20s %17.1f ms %11.1f ms %7.3fx\n", kinds[k].name, off, on, on / off);
    }
    for (Window& window : windows) {
        window.process->closeWriteChannel();
        if (!window.process->waitForFinished(20000)) {
            window.process->kill();
            window.process->waitForFinished(5000);
        }
    }
    return 0;
}
