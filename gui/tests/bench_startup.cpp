// Start-up figures of the window, printed as medians: exec to the server's port announced and
// to the first settings reply, the share of the server's own start, and the window's resident
// memory once the settings are in. Not a test; run by hand (see the report in the issue).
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

struct WindowRun {
    double msToPort = -1;
    double msToSettings = -1;
    qint64 rssKiB = -1;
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
        if (run.msToPort < 0 && log.contains(QStringLiteral("using port: "))) {
            run.msToPort = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        }
        if (log.contains(QStringLiteral("end getSetting"))) {
            run.msToSettings = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    run.rssKiB = residentKiB(window.processId());
    ::kill(static_cast<pid_t>(window.processId()), SIGTERM);
    window.waitForFinished(30000);
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    prepareTestSandbox();
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 9;
    std::vector<double> toPort, toSettings, serverAlone, rss;
    for (int i = 0; i < runs; ++i) {
        // Alternate the two measurements so that both see the same machine state.
        const WindowRun window = runWindow();
        toPort.push_back(window.msToPort);
        toSettings.push_back(window.msToSettings);
        rss.push_back(static_cast<double>(window.rssKiB) / 1024.0);
        TovmarServer server;
        server.start();
        serverAlone.push_back(static_cast<double>(server.msToPort()));
        server.kill();
    }
    QTextStream out(stdout);
    const double settings = median(toSettings);
    const double alone = median(serverAlone);
    out << "runs: " << runs << "\n"
        << "exec -> port announced (median ms): " << median(toPort) << "\n"
        << "exec -> first getSetting answered (median ms): " << settings << "\n"
        << "tovmar alone, exec -> port line (median ms): " << alone << "\n"
        << "share of tovmar's own start: " << (settings > 0 ? alone / settings : 0) << "\n"
        << "window resident memory after start (median MiB): " << median(rss) << "\n";
    return 0;
}
