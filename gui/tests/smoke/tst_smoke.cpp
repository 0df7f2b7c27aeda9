// The real program with the real server: start-up to the server's port, the quit paths, a
// second start, a killed window, and a missing server. Then the main window driven from inside
// (smoke_window, see smokeWindow.cpp) with the real server: splash and main window, the exit
// confirmation, quitting without a port, the region notice, a server that fails to start, and
// the accessible tree of the window and its dialogs.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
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

// The main window driven by one scenario of smoke_window, with `server` as its tovmar and the
// extra environment given.
class DrivenWindow {
  public:
    DrivenWindow(const QString& scenario, const QString& server,
                 const QMap<QString, QString>& environment = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VVD_TOVMAR"), server);
        for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
            env.insert(it.key(), it.value());
        }
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(qEnvironmentVariable("VVD_SMOKE_WINDOW"), {scenario});
    }
    ~DrivenWindow() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }
    bool waitForStep(const QString& name, int timeoutMs = 30000) {
        return waitForLog(QStringLiteral("SMOKE STEP ") + name, timeoutMs);
    }
    bool waitForLog(const QString& text, int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        while (!log.contains(text) && timer.elapsed() < timeoutMs &&
               process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(100);
            collect();
        }
        collect();
        return log.contains(text);
    }
    // Waits for the end; true when it ended by itself with status 0 and no scenario failure.
    bool finishedCleanly(int timeoutMs = 90000) {
        // waitForFinished() says false for a process that has ended already, and for one that
        // crashed: look at the state afterwards.
        if (process.state() != QProcess::NotRunning) {
            process.waitForFinished(timeoutMs);
        }
        collect();
        const bool ended = process.state() == QProcess::NotRunning;
        log += QStringLiteral("\n[%1, exit status %2, code %3, error %4]")
                   .arg(ended ? QStringLiteral("ended") : QStringLiteral("still running"))
                   .arg(process.exitStatus() == QProcess::NormalExit ? QStringLiteral("normal")
                                                                     : QStringLiteral("crash"))
                   .arg(process.exitCode())
                   .arg(process.errorString());
        const bool clean = ended && process.exitStatus() == QProcess::NormalExit &&
                           process.exitCode() == 0 && !log.contains(QStringLiteral("SMOKE FAIL"));
        if (!clean) {
            printSteps();
        }
        return clean;
    }
    // A failure's own message is cut short: the scenario's steps and failures, in full.
    void printSteps() const {
        const QStringList lines = log.split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("SMOKE")) || line.startsWith(QLatin1Char('['))) {
                qWarning().noquote() << line;
            }
        }
    }
    void collect() {
        log += QString::fromLocal8Bit(process.readAllStandardError());
        process.readAllStandardOutput();
    }

    QProcess process;
    QString log;
};

QString writeScript(const QTemporaryDir& dir, const QByteArray& body) {
    const QString path = dir.filePath(QStringLiteral("tovmar"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return QString();
    }
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// A test video: a colour pattern and a tone of `seconds`, small and quick to make.
bool makeVideo(const QString& path, int seconds) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"),
                  QStringLiteral("error"),
                  QStringLiteral("-y"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("testsrc=size=160x90:rate=5:duration=%1").arg(seconds),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds),
                  QStringLiteral("-c:v"),
                  QStringLiteral("libx264"),
                  QStringLiteral("-preset"),
                  QStringLiteral("ultrafast"),
                  QStringLiteral("-c:a"),
                  QStringLiteral("aac"),
                  QStringLiteral("-b:a"),
                  QStringLiteral("96k"),
                  QStringLiteral("-shortest"),
                  path});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0 && QFile::exists(path);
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

    // The splash first, alone; then the main window; closing it without tasks stops the server
    // through exitServer and quits.
    void splashThenMainWindow() {
        DrivenWindow window(QStringLiteral("startup"), tovmarProgram());
        QVERIFY2(window.finishedCleanly(), qPrintable(window.log));
        const int splash = window.log.indexOf(QStringLiteral("SMOKE STEP splash shown"));
        const int main = window.log.indexOf(QStringLiteral("SMOKE STEP main window shown"));
        QVERIFY2(splash >= 0 && main > splash, qPrintable(window.log));
        QVERIFY(window.log.contains(
            QStringLiteral(R"(exit request = {"uuid":"<hidden>","cmd":"exitServer"})")));
        QVERIFY(waitForNoServer());
    }

    // While a download runs, closing asks first: "Cancel" keeps window and server running;
    // "Sure" posts exitServer and both processes end.
    void exitConfirmation() {
        QTemporaryDir dir;
        const QString go = dir.filePath(QStringLiteral("go"));
        DrivenWindow window(QStringLiteral("exitConfirm"), tovmarProgram(),
                            {{QStringLiteral("VVD_SMOKE_GO"), go}});
        QVERIFY2(window.waitForStep(QStringLiteral("cancelled")), qPrintable(window.log));
        QCOMPARE(window.process.state(), QProcess::Running);
        QCOMPARE(runningServers().size(), 1);
        QVERIFY(!window.log.contains(QStringLiteral("exit request")));
        QFile(go).open(QIODevice::WriteOnly);
        QVERIFY2(window.finishedCleanly(), qPrintable(window.log));
        QVERIFY2(window.log.contains(QStringLiteral("SMOKE STEP confirmation shown again")),
                 qPrintable(window.log));
        QVERIFY(window.log.contains(
            QStringLiteral(R"(exit request = {"uuid":"<hidden>","cmd":"exitServer"})")));
        QVERIFY(waitForNoServer());
    }

    // A server that never announces a port: leaving quits at once, without a request.
    void quitsAtOnceWithoutPort() {
        QTemporaryDir dir;
        const QString server = writeScript(dir, "exec sleep 60\n");
        DrivenWindow window(QStringLiteral("noPort"), server);
        QVERIFY2(window.waitForStep(QStringLiteral("main window shown")), qPrintable(window.log));
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(window.finishedCleanly(), qPrintable(window.log));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!window.log.contains(QStringLiteral("exit request")));
        QVERIFY(processesWithArgument(server).isEmpty());
    }

    // The region notice comes only for the Chinese (China) locale with the Shanghai time zone;
    // its button quits, nothing else takes it away.
    void regionNotice_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("expected");
        QTest::newRow("zh_CN, Shanghai") << "zh_CN.UTF-8"
                                         << "Asia/Shanghai" << true;
        QTest::newRow("zh_CN, Berlin") << "zh_CN.UTF-8"
                                       << "Europe/Berlin" << false;
        QTest::newRow("zh_TW, Shanghai") << "zh_TW.UTF-8"
                                         << "Asia/Shanghai" << false;
        QTest::newRow("en_US, Shanghai") << "en_US.UTF-8"
                                         << "Asia/Shanghai" << false;
    }

    void regionNotice() {
        QFETCH(QString, language);
        QFETCH(QString, zone);
        QFETCH(bool, expected);
        DrivenWindow window(expected ? QStringLiteral("region") : QStringLiteral("noRegion"),
                            tovmarProgram(),
                            {{QStringLiteral("LANG"), language},
                             {QStringLiteral("LC_ALL"), language},
                             {QStringLiteral("TZ"), zone}});
        QVERIFY2(window.finishedCleanly(), qPrintable(window.log));
        QVERIFY2(window.log.contains(expected ? QStringLiteral("SMOKE STEP region notice shown")
                                              : QStringLiteral("SMOKE STEP no region notice")),
                 qPrintable(window.log));
        QVERIFY(waitForNoServer());
    }

    // tovmar ends before its port line: the window shows what it printed and, on "Try again",
    // starts it again (this time the stand-in hands over to the real server).
    void serverFailureAndTryAgain() {
        QTemporaryDir dir;
        const QString mark = dir.filePath(QStringLiteral("start-for-real"));
        const QString server = writeScript(
            dir,
            "if [ -f \"$VVD_SMOKE_MARK\" ]; then exec \"$VVD_REAL_TOVMAR\" \"$@\"; fi\n"
            "echo 'tovmar: cannot open the data folder: Permission denied' >&2\nexit 3\n");
        DrivenWindow window(QStringLiteral("serverFailure"), server,
                            {{QStringLiteral("VVD_SMOKE_MARK"), mark},
                             {QStringLiteral("VVD_REAL_TOVMAR"), tovmarProgram()}});
        QVERIFY2(window.finishedCleanly(), qPrintable(window.log));
        QVERIFY2(window.log.contains(
                     QStringLiteral("SMOKE STEP failure detail: tovmar: cannot open the data "
                                    "folder: Permission denied tovmar ended with exit code 3 "
                                    "before it was ready.")),
                 qPrintable(window.log));
        QVERIFY(window.log.contains(QStringLiteral("SMOKE STEP port known after trying again")));
        QVERIFY(waitForNoServer());
    }

    // Every pressable item of the main window and of each dialog has a name and a press
    // action; Tab reaches the navigation, the page and the settings; Esc closes the dialogs.
    void accessibleTree() {
        DrivenWindow window(QStringLiteral("accessibility"), tovmarProgram());
        QVERIFY2(window.finishedCleanly(), qPrintable(window.log));
        for (const char* dialog :
             {"mainWindow", "deleteConfirmDialog", "messageDialog", "settingsDialog",
              "newVersionDialog", "componentUpdateDialog", "regionNoticeDialog"}) {
            if (!window.log.contains(QStringLiteral("SMOKE STEP accessible ") +
                                     QString::fromLatin1(dialog))) {
                window.printSteps();
                QFAIL(qPrintable(QStringLiteral("no accessible walk of ") +
                                 QString::fromLatin1(dialog)));
            }
        }
        QVERIFY(waitForNoServer());
    }

    // The Video to MP3 tool end to end with the real tovmar, ffmpeg and ffprobe: a 60 s video
    // converted with HQ 320 kbit/s and 44.1 kHz into a chosen folder, renamed when finished; a
    // long one cancelled while it runs; drops with and without a non-video. Paths hold spaces,
    // "#", "%" and non-ASCII characters.
    void convertScreens() {
        QTemporaryDir media;
        QVERIFY(media.isValid());
        const QString sources = media.filePath(QStringLiteral("src #1 100% été"));
        const QString folder = media.filePath(QStringLiteral("out dir #2 50% ü"));
        QVERIFY(QDir().mkpath(sources));
        QVERIFY(QDir().mkpath(folder));
        const QString source = sources + QStringLiteral("/clip #1 %20 été.mp4");
        const QString longSource = sources + QStringLiteral("/long talk.mkv");
        const QString other = sources + QStringLiteral("/notes.txt");
        QVERIFY(makeVideo(source, 60));
        QVERIFY(makeVideo(longSource, 600));
        QFile notes(other);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a video\n");
        notes.close();

        DrivenWindow window(QStringLiteral("convert"), tovmarProgram(),
                            {{QStringLiteral("VVD_CONVERT_SOURCE"), source},
                             {QStringLiteral("VVD_CONVERT_LONG"), longSource},
                             {QStringLiteral("VVD_CONVERT_OUT"), folder},
                             {QStringLiteral("VVD_CONVERT_OTHER"), other}});
        QVERIFY2(window.finishedCleanly(180000), qPrintable(window.log));
        QVERIFY2(window.log.contains(QStringLiteral("SMOKE STEP progress seen")),
                 qPrintable(window.log));

        // The renamed MP3 lies in the chosen folder with the chosen bit rate and sample rate.
        const QString renamed = folder + QStringLiteral("/renamed clip #1 été.mp3");
        QVERIFY2(QFile::exists(renamed), qPrintable(window.log));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/clip #1 %20 été.mp3")));
        QProcess probe;
        probe.start(
            QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("a:0"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_name,bit_rate,sample_rate"), QStringLiteral("-of"),
             QStringLiteral("default=noprint_wrappers=1"), renamed});
        QVERIFY(probe.waitForFinished(30000));
        const QString facts = QString::fromUtf8(probe.readAllStandardOutput());
        QVERIFY2(facts.contains(QStringLiteral("codec_name=mp3")), qPrintable(facts));
        QVERIFY2(facts.contains(QStringLiteral("bit_rate=320000")), qPrintable(facts));
        QVERIFY2(facts.contains(QStringLiteral("sample_rate=44100")), qPrintable(facts));
        // The cancelled conversion left no finished file behind.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/long talk.mp3")));
        QVERIFY(waitForNoServer());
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
