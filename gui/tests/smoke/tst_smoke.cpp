// The real program with the real server: start-up to the server's port, the quit paths, a
// second start, a killed window, and a missing server.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

#include "testSupport.h"

namespace {

QString guiProgram() {
    return qEnvironmentVariable("VVD_GUI");
}

// The data folder the window hands to the server (under the test's HOME).
QString windowDataFolder() {
    return QDir::homePath() + QStringLiteral("/.local/share/Orlaxis/Valdrin Video Downloader");
}

QList<qint64> runningServers() {
    return processesWithArgument(QStringLiteral("-path=") + windowDataFolder());
}

// A started window whose diagnostics (standard error) are collected.
class Window {
  public:
    explicit Window(const QString& program = guiProgram()) {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&process, &QProcess::readyReadStandardError, [this]() {
            log += QString::fromLocal8Bit(process.readAllStandardError());
        });
        process.start(program, QStringList());
    }
    ~Window() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }
    bool waitForLog(const QString& text, int timeoutMs = 30000) {
        QElapsedTimer timer;
        timer.start();
        while (!log.contains(text) && timer.elapsed() < timeoutMs &&
               process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(200);
            log += QString::fromLocal8Bit(process.readAllStandardError());
        }
        log += QString::fromLocal8Bit(process.readAllStandardError());
        return log.contains(text);
    }
    void signal(int number) { ::kill(static_cast<pid_t>(process.processId()), number); }

    QProcess process;
    QString log;
};

// Children of `parent` whose command name starts with `name`.
int childrenNamed(qint64 parent, const QByteArray& name) {
    int count = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        const int open = text.indexOf('(');
        const int close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (open >= 0 && fields.size() > 1 && fields[1].toLongLong() == parent &&
            text.mid(open + 1, close - open - 1).startsWith(name)) {
            ++count;
        }
    }
    return count;
}

bool waitForNoServer(int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!runningServers().isEmpty() && timer.elapsed() < timeoutMs) {
        QTest::qWait(50);
    }
    return runningServers().isEmpty();
}

}  // namespace

class SmokeTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(runningServers().isEmpty()); }
    void cleanup() { QVERIFY(waitForNoServer()); }

    // Start, port announced, settings answered, then a termination signal takes the normal
    // quit path and stops the server.
    void startAndQuit() {
        Window window;
        QVERIFY2(window.waitForLog(QStringLiteral("Executable started successfully!")),
                 qPrintable(window.log));
        QVERIFY2(window.waitForLog(QStringLiteral("end getSetting")), qPrintable(window.log));
        QVERIFY(window.log.contains(QStringLiteral("using port: ")));
        QVERIFY(window.log.contains(QStringLiteral(R"(getSetting response = {"code":0,)")));
        QCOMPARE(runningServers().size(), 1);
        // The web engine's helpers start only when cookies are first needed.
        QCOMPARE(childrenNamed(window.process.processId(), "QtWebEngineProc"), 0);
        // The token stays out of the window's log.
        QVERIFY(!window.log.contains(machineTokenWithoutBraces()));

        window.signal(SIGTERM);
        QVERIFY(window.process.waitForFinished(30000));
        window.waitForLog(QStringLiteral("Executable stopped successfully!"), 0);
        QCOMPARE(window.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.process.exitCode(), 0);
        QVERIFY2(window.log.contains(QStringLiteral("Performing cleanup operations...")),
                 qPrintable(window.log));
        QVERIFY2(window.log.contains(QStringLiteral("Executable stopped successfully!")),
                 qPrintable(window.log));
        QVERIFY(runningServers().isEmpty());
    }

    void secondStartGivesWay() {
        Window first;
        QVERIFY2(first.waitForLog(QStringLiteral("Executable started successfully!")),
                 qPrintable(first.log));
        Window second;
        QVERIFY(second.process.waitForFinished(30000));
        second.waitForLog(QString(), 0);
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY2(second.log.contains(QStringLiteral("Another instance is already running")),
                 qPrintable(second.log));
        QVERIFY(!second.log.contains(QStringLiteral("launchExecutable")));
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(runningServers().size(), 1);
        first.signal(SIGINT);
        QVERIFY(first.process.waitForFinished(30000));
        QCOMPARE(first.process.exitCode(), 0);
    }

    // A window killed outright takes its server with it, and the next start is not locked out.
    void killedWindow() {
        {
            Window window;
            QVERIFY2(window.waitForLog(QStringLiteral("Executable started successfully!")),
                     qPrintable(window.log));
            window.signal(SIGKILL);
            QVERIFY(window.process.waitForFinished(30000));
            QVERIFY(waitForNoServer());
        }
        Window next;
        QVERIFY2(next.waitForLog(QStringLiteral("Executable started successfully!")),
                 qPrintable(next.log));
        next.signal(SIGTERM);
        QVERIFY(next.process.waitForFinished(30000));
    }

    // A crash signal stops the server on the way down; the exit status is the signal number.
    void crashSignal_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGSEGV") << int(SIGSEGV);
        QTest::newRow("SIGABRT") << int(SIGABRT);
    }

    void crashSignal() {
        QFETCH(int, number);
        Window window;
        QVERIFY2(window.waitForLog(QStringLiteral("Executable started successfully!")),
                 qPrintable(window.log));
        window.signal(number);
        QVERIFY(window.process.waitForFinished(30000));
        window.waitForLog(QString(), 0);
        QCOMPARE(window.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.process.exitCode(), number);
        QVERIFY2(window.log.contains(QStringLiteral("Caught signal: %1").arg(number)),
                 qPrintable(window.log));
        QVERIFY(runningServers().isEmpty());
    }

    // Without a server the window still opens and quits cleanly; no port is ever known.
    void missingServer() {
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("valdrin-video-downloader"));
        QVERIFY(QFile::copy(guiProgram(), copy));
        QVERIFY(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        Window window(copy);
        QVERIFY2(window.waitForLog(QStringLiteral("Executable failed to start")),
                 qPrintable(window.log));
        QCOMPARE(window.process.state(), QProcess::Running);
        window.signal(SIGTERM);
        QVERIFY(window.process.waitForFinished(30000));
        QCOMPARE(window.process.exitCode(), 0);
        QVERIFY(!window.log.contains(QStringLiteral("using port")));
    }
};

int main(int argc, char* argv[]) {
    prepareTestSandbox();
    QCoreApplication app(argc, argv);
    SmokeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smoke.moc"
