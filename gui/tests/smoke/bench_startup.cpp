// Start-up figures of the window, printed as medians: exec to the splash's first frame, exec to
// the main window's first frame (less the splash's 2000 ms), exec to the server's port
// announced and to the first settings reply, the share of the server's own start, and the
// window's resident memory with the main window shown and the settings in. Not a test; run by
// hand (see the report in the issue).
//   bench_startup [runs]   with VVD_GUI and VVD_TOVMAR set, QT_QPA_PLATFORM=offscreen,
//   QT_QUICK_BACKEND=software.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <vector>

#include "testSupport.h"

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

qint64 residentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// Resident memory of the web engine's helper processes started by `parent` (not the server).
qint64 helperResidentKiB(qint64 parent) {
    qint64 total = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        const int close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == parent &&
            text.contains("(QtWebEngineProc")) {
            total += residentKiB(entry.toLongLong());
        }
    }
    return total;
}

// How long the splash stays before the main window is shown.
constexpr double kSplashMs = 2000;

struct WindowRun {
    double msToSplashFrame = -1;
    double msToMainFrame = -1;
    double msToPort = -1;
    double msToSettings = -1;
    qint64 rssKiB = -1;
    qint64 helpersKiB = -1;
};

WindowRun runWindow() {
    WindowRun run;
    QProcess window;
    QString log;
    QElapsedTimer timer;
    timer.start();
    window.start(qEnvironmentVariable("VVD_GUI"), QStringList());
    while (timer.elapsed() < 30000 && window.state() != QProcess::NotRunning) {
        window.waitForReadyRead(20);
        log += QString::fromLocal8Bit(window.readAllStandardError());
        const double now = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (run.msToSplashFrame < 0 && log.contains(QStringLiteral("splash: first frame"))) {
            run.msToSplashFrame = now;
        }
        if (run.msToMainFrame < 0 && log.contains(QStringLiteral("main window: first frame"))) {
            run.msToMainFrame = now;
        }
        if (run.msToPort < 0 && log.contains(QStringLiteral("using port: "))) {
            run.msToPort = now;
        }
        if (run.msToSettings < 0 && log.contains(QStringLiteral("end getSetting"))) {
            run.msToSettings = now;
        }
        if (run.msToSettings >= 0 && run.msToMainFrame >= 0) {
            break;
        }
    }
    run.rssKiB = residentKiB(window.processId());
    run.helpersKiB = helperResidentKiB(window.processId());
    ::kill(static_cast<pid_t>(window.processId()), SIGTERM);
    window.waitForFinished(30000);
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    prepareTestSandbox();
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 9;
    std::vector<double> toSplash, toMain, toPort, toSettings, serverAlone, rss, helpers;
    for (int i = 0; i < runs; ++i) {
        // Alternate the two measurements so that both see the same machine state.
        const WindowRun window = runWindow();
        toSplash.push_back(window.msToSplashFrame);
        toMain.push_back(window.msToMainFrame - kSplashMs);
        toPort.push_back(window.msToPort);
        toSettings.push_back(window.msToSettings);
        rss.push_back(static_cast<double>(window.rssKiB) / 1024.0);
        helpers.push_back(static_cast<double>(window.helpersKiB) / 1024.0);
        TovmarServer server;
        server.start();
        serverAlone.push_back(static_cast<double>(server.msToPort()));
        server.kill();
    }
    QTextStream out(stdout);
    const double settings = median(toSettings);
    const double alone = median(serverAlone);
    out << "runs: " << runs << "\n"
        << "exec -> splash first frame (median ms): " << median(toSplash) << "\n"
        << "exec -> main window first frame, less the splash's 2000 ms (median ms): "
        << median(toMain) << "\n"
        << "exec -> port announced (median ms): " << median(toPort) << "\n"
        << "exec -> first getSetting answered (median ms): " << settings << "\n"
        << "tovmar alone, exec -> port line (median ms): " << alone << "\n"
        << "share of tovmar's own start: " << (settings > 0 ? alone / settings : 0) << "\n"
        << "window resident memory, main window shown (median MiB, target < 90): " << median(rss)
        << "\n"
        << "web engine helper processes, resident (median MiB): " << median(helpers) << "\n";
    return 0;
}
