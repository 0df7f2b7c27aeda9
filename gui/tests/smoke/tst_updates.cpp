// The update dialogs and the theme switch in the real window with the real tovmar, which asks
// a local HTTPS update service (server/tests/fixtures/updateService.py, certificates made here
// by openssl, the test CA trusted through TOVMAR_CA_BUNDLE). Each case gives the window its own
// HOME and tovmar its own program folder (config.json naming the service, an old yt-dlp), and
// drives the window with a scenario of smoke_window (smokeWindow.cpp).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

#include "testSupport.h"

namespace {

// True only when every byte of content was accepted. An existing file is emptied first, so shorter
// content leaves no remainder of the old one.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(content) == content.size();
}

// A file that is missing or cannot be opened reads as empty, so callers need no check of their
// own: the port then parses as 0 and the request list stays empty.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool runOpenssl(const QStringList& arguments) {
    QProcess process;
    // The channels are merged because openssl reports its errors on standard error, while
    // readAll() below reads standard output only.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/usr/bin/openssl"), arguments);
    // A program that could not be started also ends here, since waitForFinished() then returns
    // false. The same goes for one still running after 60 seconds.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << "openssl failed:" << arguments << process.readAll();
        return false;
    }
    return true;
}

// A test CA and a certificate for 127.0.0.1 signed by it.
struct Certificates {
    // Must stay the first member: members are initialised in declaration order, and the three
    // paths below are built from it. The folder with the keys is removed when the object is
    // destroyed.
    QTemporaryDir dir;
    QString ca = dir.filePath(QStringLiteral("ca.crt"));
    QString cert = dir.filePath(QStringLiteral("server.crt"));
    QString key = dir.filePath(QStringLiteral("server.key"));
    bool made = false;

    Certificates() {
        // Shared by both key requests. With -nodes the private keys are written without a
        // passphrase, so neither openssl nor the service has to ask for one.
        const QStringList ec = {
            QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        const QString caKey = dir.filePath(QStringLiteral("ca.key"));
        const QString csr = dir.filePath(QStringLiteral("server.csr"));
        const QString ext = dir.filePath(QStringLiteral("server.ext"));
        made = writeFile(ext,
                         "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                         "extendedKeyUsage=serverAuth\n") &&
               runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"),
                                      QStringLiteral("-days"), QStringLiteral("2")} +
                          ec +
                          QStringList{QStringLiteral("-keyout"), caKey, QStringLiteral("-out"), ca,
                                      QStringLiteral("-subj"), QStringLiteral("/CN=window test CA"),
                                      QStringLiteral("-addext"),
                                      QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                      QStringLiteral("-addext"),
                                      QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}) &&
               runOpenssl(QStringList{QStringLiteral("req")} + ec +
                          QStringList{QStringLiteral("-keyout"), key, QStringLiteral("-out"), csr,
                                      QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")}) &&
               runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                           csr, QStringLiteral("-CA"), ca, QStringLiteral("-CAkey"), caKey,
                           QStringLiteral("-CAcreateserial"), QStringLiteral("-days"),
                           QStringLiteral("2"), QStringLiteral("-out"), cert,
                           QStringLiteral("-extfile"), ext});
    }
};

// Made on the first call and then shared by every service and window of the run, so the
// certificate a service presents was signed by the CA its window's tovmar is given. The files last
// until the program exits.
const Certificates& certificates() {
    static Certificates made;
    return made;
}

// The update service stand-in, running while the object lives.
class UpdateService {
  public:
    UpdateService() {
        // The routes file has to exist before the service is started with its path; at first it is
        // an empty table.
        setRoutes(QJsonObject());
        process_.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(VVD_SOURCE_DIR "/server/tests/fixtures/updateService.py"),
             QStringLiteral("--cert"), certificates().cert, QStringLiteral("--key"),
             certificates().key, QStringLiteral("--routes"), file(QStringLiteral("routes.json")),
             QStringLiteral("--log"), file(QStringLiteral("requests.log")),
             QStringLiteral("--port-file"), file(QStringLiteral("port"))});
        QElapsedTimer clock;
        clock.start();
        // The port is not known beforehand, so the constructor waits for the service to write its
        // port file. The wait also ends after 20 seconds or as soon as the process has stopped, so
        // a service that fails to start does not cost the whole time. Without a port file port_
        // becomes 0 and running() is false, which each test checks before it builds any URL.
        while (!QFile::exists(file(QStringLiteral("port"))) && clock.elapsed() < 20000 &&
               process_.state() != QProcess::NotRunning) {
            QTest::qWait(20);
        }
        port_ = QString::fromLatin1(readFile(file(QStringLiteral("port")))).toInt();
    }
    ~UpdateService() {
        // The process is ended and waited for while dir_ still exists; the members, and with them
        // the folder holding the log and the routes, go only after this body.
        process_.kill();
        process_.waitForFinished(10000);
    }
    bool running() const { return port_ > 0; }
    QString url(const QString& path) const {
        return QStringLiteral("https://127.0.0.1:%1").arg(port_) + path;
    }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Replaces the whole table while the service may be reading it. The new table is written
    // beside the old one and renamed over it, which is atomic within one folder, so a reader sees
    // either the old or the new routes, not half a file. ::rename is used because QFile::rename
    // refuses to overwrite an existing file.
    void setRoutes(const QJsonObject& routes) {
        writeFile(file(QStringLiteral("routes.tmp")), QJsonDocument(routes).toJson());
        ::rename(QFile::encodeName(file(QStringLiteral("routes.tmp"))).constData(),
                 QFile::encodeName(file(QStringLiteral("routes.json"))).constData());
    }
    // The check answers success with `data`.
    void answerCheck(const QJsonObject& data, const QJsonObject& more = QJsonObject()) {
        QJsonObject routes = more;
        routes.insert(QStringLiteral("/index.php/api/check"),
                      QJsonObject{{QStringLiteral("body"),
                                   QString::fromUtf8(
                                       QJsonDocument(QJsonObject{{QStringLiteral("status"), 0},
                                                                 {QStringLiteral("data"), data}})
                                           .toJson(QJsonDocument::Compact))}});
        setRoutes(routes);
    }
    // Reads the log anew at each call, one JSON object per line, in the order of the file. The
    // newline at the end of the log yields an empty last piece, which is skipped.
    QList<QJsonObject> requests() const {
        QList<QJsonObject> out;
        const QList<QByteArray> lines = readFile(file(QStringLiteral("requests.log"))).split('\n');
        for (const QByteArray& line : lines) {
            if (!line.trimmed().isEmpty()) {
                out.append(QJsonDocument::fromJson(line).object());
            }
        }
        return out;
    }

  private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

// tovmar in a program folder of its own (a hard link, so that it finds its folder there), with
// a config.json naming the service and an old yt-dlp that prints its version.
class ProgramFolder {
  public:
    // The service must already be running, because its port is written into config.json here and
    // not updated later.
    explicit ProgramFolder(const UpdateService& service) {
        const QString tovmar = bin(QStringLiteral("tovmar"));
        QDir().mkpath(bin(QString()));
        // A hard link cannot cross file systems. When the temporary folder lies on another one
        // than the built program, a copy serves the same purpose.
        if (::link(QFile::encodeName(tovmarProgram()).constData(),
                   QFile::encodeName(tovmar).constData()) != 0) {
            QFile::copy(tovmarProgram(), tovmar);
        }
        // The two values together form the address /index.php/api/check on the service, the same
        // path that answerCheck() fills and checkBodies() looks for. Changing one means changing
        // all three.
        writeFile(
            bin(QStringLiteral("config.json")),
            QJsonDocument(QJsonObject{{QStringLiteral("urls"),
                                       QJsonObject{{QStringLiteral("update_service"),
                                                    service.url(QStringLiteral("/index.php"))},
                                                   {QStringLiteral("check_update"),
                                                    QStringLiteral("/api/check")}}}})
                .toJson());
        writeFile(bin(QStringLiteral("yt-dlp")), oldYtdlp());
        // A newly written file has no execute permission, and without it the script could not be
        // run to report its version.
        QFile::setPermissions(bin(QStringLiteral("yt-dlp")), QFileDevice::ReadOwner |
                                                                 QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
        QFile::link(QStringLiteral("/usr/bin/ffmpeg"), bin(QStringLiteral("ffmpeg")));
        QFile::link(QStringLiteral("/usr/bin/ffprobe"), bin(QStringLiteral("ffprobe")));
    }
    QString bin(const QString& name) const { return dir_.filePath(QStringLiteral("bin/") + name); }
    // The version lies far in the past, so that the 2099.01.01 offered by the tests counts as
    // newer. It is also the reference content for checking that the file was left alone.
    static QByteArray oldYtdlp() { return "#!/bin/sh\necho 2000.01.01\n"; }

  private:
    QTemporaryDir dir_;
};

// A HOME of the window's own (settings, data folder), kept across starts as long as it lives.
class Home {
  public:
    Home() { QDir(dir_.path()).mkdir(QStringLiteral("runtime")); }
    // Sets the XDG folders as well as HOME, because values inherited from the caller's session
    // would otherwise take precedence over HOME and lead the window to the real user's settings.
    // The runtime folder is limited to its owner, as the XDG base directory specification demands.
    QMap<QString, QString> environment() const {
        const QString root = dir_.path();
        QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner |
                                                                     QFileDevice::WriteOwner |
                                                                     QFileDevice::ExeOwner);
        return {{QStringLiteral("HOME"), root},
                {QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime")},
                {QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/.local/share")},
                {QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/.config")},
                {QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/.cache")}};
    }

  private:
    QTemporaryDir dir_;
};

// The window driven by one scenario; its diagnostics (standard error) are collected.
class DrivenWindow {
  public:
    DrivenWindow(const QString& scenario, const ProgramFolder& folder, const Home& home,
                 const QMap<QString, QString>& extra = {}) {
        // Starts from the caller's environment and overrides it in layers: the program and the CA,
        // the proxy settings, the Home, and last `extra`, so a test can replace any earlier value.
        // All of it must be in place before start(), as a running process keeps the environment it
        // was given.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VVD_TOVMAR"), folder.bin(QStringLiteral("tovmar")));
        env.insert(QStringLiteral("TOVMAR_CA_BUNDLE"), certificates().ca);
        // Both spellings are handled because programs differ in which one they read. A proxy set
        // in the caller's session would otherwise receive the requests meant for the service on
        // 127.0.0.1.
        for (const char* name : {"no_proxy", "NO_PROXY"}) {
            env.insert(QString::fromLatin1(name), QStringLiteral("127.0.0.1"));
        }
        for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            env.remove(QString::fromLatin1(name));
        }
        const auto own = home.environment();
        for (auto it = own.cbegin(); it != own.cend(); ++it) {
            env.insert(it.key(), it.value());
        }
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
            env.insert(it.key(), it.value());
        }
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(qEnvironmentVariable("VVD_SMOKE_WINDOW"), {scenario});
    }
    // A failed QVERIFY returns from the test at once, possibly with the window still running. The
    // tests declare the window after the service, folder and home, so it is destroyed first and
    // its process has ended before their folders are removed.
    ~DrivenWindow() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }
    // Waits for the end; true when it ended by itself with status 0 and no scenario failure.
    bool finishedCleanly(int timeoutMs = 90000) {
        QElapsedTimer clock;
        clock.start();
        while (process.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
            // Waits in slices of 100 ms, so that the log grows while the window runs and the time
            // limit is noticed at most about one slice late.
            process.waitForFinished(100);
            collect();
        }
        // Picks up what the window wrote between the last read and its end; the final steps or the
        // failure message may be in there.
        collect();
        const bool ended = process.state() == QProcess::NotRunning;
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
               !log.contains(QStringLiteral("SMOKE FAIL"));
    }
    // Matches the beginning of a step's name, so "update action" would also find "update action
    // none". It searches only what collect() has read, so call it after finishedCleanly().
    bool hasStep(const QString& name) const {
        return log.contains(QStringLiteral("SMOKE STEP ") + name);
    }
    void collect() {
        log += QString::fromLocal8Bit(process.readAllStandardError());
        // Standard output is read and dropped, so that it does not pile up in the process object.
        process.readAllStandardOutput();
    }

    QProcess process;
    QString log;
};

// The checkUpdate requests the service received, as their bodies.
QStringList checkBodies(const UpdateService& service) {
    QStringList bodies;
    for (const QJsonObject& request : service.requests()) {
        if (request.value(QStringLiteral("path")).toString() ==
            QLatin1String("/index.php/api/check")) {
            bodies.append(request.value(QStringLiteral("body")).toString());
        }
    }
    return bodies;
}

// The scenario's steps and the end of a log, enough to see why a scenario failed.
QByteArray tail(const QString& log) {
    QStringList steps;
    const QStringList lines = log.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("SMOKE")) || line.contains(QLatin1String("theme"))) {
            steps.append(line.left(300));
        }
    }
    return (steps.join(QLatin1Char('\n')) + QStringLiteral("\n...\n") + log.right(1500))
        .toLocal8Bit();
}

}  // namespace

class UpdatesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this before the cases and skips them all when it fails, so a problem with
    // openssl shows up once and not as a failure of each case.
    void initTestCase() { QVERIFY(certificates().made); }

    // A newer version opens the new-version dialog at start; "Ignore this version" keeps it
    // closed at the next start, and a still newer version opens it again.
    void newVersionAndIgnoreThisVersion() {
        UpdateService service;
        QVERIFY(service.running());
        ProgramFolder folder(service);
        // The same home and folder serve all three windows below. A fresh pair for each start
        // would lose the ignored version, and the second window would be offered 1.9.0 again.
        Home home;
        service.answerCheck({{QStringLiteral("version"), QStringLiteral("1.9.0")},
                             {QStringLiteral("url"), service.url(QStringLiteral("/get"))},
                             {QStringLiteral("description"), QStringLiteral("Faster.")},
                             {QStringLiteral("force"), false}});
        {
            DrivenWindow window(QStringLiteral("updateOffered"), folder, home,
                                {{QStringLiteral("VVD_SMOKE_IGNORE"), QStringLiteral("1")}});
            QVERIFY2(window.finishedCleanly(), tail(window.log).constData());
            QVERIFY2(window.hasStep(QStringLiteral("heading: New Version Found: 1.9.0")),
                     tail(window.log).constData());
        }
        // Read before the second window starts, so the bodies come from the first window alone.
        const QStringList bodies = checkBodies(service);
        QVERIFY2(!bodies.isEmpty(), "the service was never asked");
        QVERIFY2(bodies.constFirst().contains(QStringLiteral(R"("code":"1.8.2")")),
                 qPrintable(bodies.constFirst()));
        {
            DrivenWindow window(QStringLiteral("updateCheckResult"), folder, home,
                                {{QStringLiteral("VVD_SMOKE_EXPECT"), QStringLiteral("none")}});
            QVERIFY2(window.finishedCleanly(), tail(window.log).constData());
            QVERIFY(window.hasStep(QStringLiteral("update action none")));
        }
        service.answerCheck({{QStringLiteral("version"), QStringLiteral("1.9.1")},
                             {QStringLiteral("url"), service.url(QStringLiteral("/get"))}});
        {
            DrivenWindow window(
                QStringLiteral("updateCheckResult"), folder, home,
                {{QStringLiteral("VVD_SMOKE_EXPECT"), QStringLiteral("newVersion")}});
            QVERIFY2(window.finishedCleanly(), tail(window.log).constData());
        }
    }

    // A forced yt-dlp update: the component dialog polls to 100, the new yt-dlp is in place,
    // and "Restart Now" asks for the restart.
    void forcedYtdlpUpdate() {
        UpdateService service;
        QVERIFY(service.running());
        ProgramFolder folder(service);
        Home home;
        // The script ends at "exit 0", ahead of the padding. The loop adds comment lines up to at
        // least 192 KiB, which at 16384 bytes every 250 ms makes about 12 pieces and 3 seconds.
        QByteArray newYtdlp = "#!/bin/sh\necho 2099.01.01\nexit 0\n";
        while (newYtdlp.size() < 192 * 1024) {
            newYtdlp += "# padding so that the transfer takes a few seconds\n";
        }
        const QString served = service.file(QStringLiteral("yt-dlp-new"));
        QVERIFY(writeFile(served, newYtdlp));
        service.answerCheck(
            {{QStringLiteral("version"), QStringLiteral("1.8.2")},
             {QStringLiteral("ytdlp-force"), true},
             {QStringLiteral("ytdlp-version"), QStringLiteral("2099.01.01")},
             {QStringLiteral("ytdlp-url"), service.url(QStringLiteral("/yt-dlp"))}},
            {{QStringLiteral("/yt-dlp"), QJsonObject{{QStringLiteral("file"), served},
                                                     {QStringLiteral("chunk"), 16384},
                                                     {QStringLiteral("intervalMs"), 250}}}});
        DrivenWindow window(QStringLiteral("componentUpdate"), folder, home);
        QVERIFY2(window.finishedCleanly(), tail(window.log).constData());
        QVERIFY(window.hasStep(QStringLiteral("restart pending")));
        // Compares the whole content, so a truncated download fails here even if the script would
        // still run.
        QCOMPARE(readFile(folder.bin(QStringLiteral("yt-dlp"))), newYtdlp);
        // Some poll saw the transfer under way.
        const int at = window.log.indexOf(QStringLiteral("SMOKE STEP progress seen "));
        QVERIFY(at >= 0);
        // Takes the rest of that line and drops its first four words. "SMOKE STEP progress seen
        // 0.00,0.33,1.00" becomes the values 0.00, 0.33 and 1.00.
        const QStringList seen = window.log.mid(at)
                                     .section(QLatin1Char('\n'), 0, 0)
                                     .section(QLatin1Char(' '), 4)
                                     .split(QLatin1Char(','));
        qInfo().noquote() << "progress seen:" << seen.join(QLatin1Char(','));
        QCOMPARE(seen.constLast(), QStringLiteral("1.00"));
        // One value strictly between 0 and 1 is enough: 0.00,0.33,1.00 passes, while 0.00,1.00
        // fails because no poll fell within the transfer.
        bool between = false;
        for (const QString& value : seen) {
            between = between || (value.toDouble() > 0 && value.toDouble() < 1);
        }
        QVERIFY2(between, qPrintable(seen.join(QLatin1Char(','))));
    }

    // Without "ytdlp-force" the newer yt-dlp is not offered.
    void unforcedYtdlpIsNotOffered() {
        UpdateService service;
        QVERIFY(service.running());
        ProgramFolder folder(service);
        Home home;
        service.answerCheck(
            {{QStringLiteral("version"), QStringLiteral("1.8.2")},
             {QStringLiteral("ytdlp-force"), false},
             {QStringLiteral("ytdlp-version"), QStringLiteral("2099.01.01")},
             {QStringLiteral("ytdlp-url"), service.url(QStringLiteral("/yt-dlp"))}});
        DrivenWindow window(QStringLiteral("updateCheckResult"), folder, home,
                            {{QStringLiteral("VVD_SMOKE_EXPECT"), QStringLiteral("none")}});
        QVERIFY2(window.finishedCleanly(), tail(window.log).constData());
        // The offer must have no effect on disk either: the old script is still there byte for
        // byte.
        QCOMPARE(readFile(folder.bin(QStringLiteral("yt-dlp"))), ProgramFolder::oldYtdlp());
    }

    // Dark picked in the open settings dialog redraws the dialog and the main window at once;
    // the next start draws its splash in Dark before the server answers; without the window's
    // own copy the server's stored choice is taken once it answers.
    void themeSwitch() {
        UpdateService service;
        QVERIFY(service.running());
        ProgramFolder folder(service);
        Home home;
        {
            DrivenWindow window(QStringLiteral("themeSwitch"), folder, home);
            QVERIFY2(window.finishedCleanly(), tail(window.log).constData());
            const int at = window.log.indexOf(QStringLiteral("SMOKE STEP luminance"));
            QVERIFY(at >= 0);
            // Skips the 11 characters of "SMOKE STEP " and prints the rest of the line, so the
            // measured values appear in the test output even on success.
            qInfo().noquote() << window.log.mid(at + 11).section(QLatin1Char('\n'), 0, 0);
        }
        {
            DrivenWindow next(QStringLiteral("themeAtStart"), folder, home,
                              {{QStringLiteral("VVD_SMOKE_EXPECT"), QStringLiteral("Dark")}});
            QVERIFY2(next.finishedCleanly(), tail(next.log).constData());
        }
        // Without the window's own copy the splash is Light, and the choice saved with the
        // server's information is taken once the server answers.
        const QString copy = home.environment().value(QStringLiteral("XDG_CONFIG_HOME")) +
                             QStringLiteral("/Orlaxis/Valdrin Video Downloader.conf");
        // Removing fails when the file is missing, so this also proves that the earlier windows
        // saved their copy under this name. The rest of the home stays, and with it the choice the
        // server stored.
        QVERIFY2(QFile::remove(copy), qPrintable(copy));
        DrivenWindow again(QStringLiteral("themeAtStart"), folder, home,
                           {{QStringLiteral("VVD_SMOKE_EXPECT"), QStringLiteral("Light")},
                            {QStringLiteral("VVD_SMOKE_EXPECT_LATER"), QStringLiteral("Dark")}});
        QVERIFY2(again.finishedCleanly(), tail(again.log).constData());
        // The window has written its own copy again after taking over the server's choice, so a
        // further start would not depend on the server.
        QVERIFY(QFile::exists(copy));
    }
};

int main(int argc, char* argv[]) {
    // Runs before the application object exists and before any test starts a process. A
    // QCoreApplication is enough here, since the windows live in processes of their own; it
    // provides the event loop that the waits need.
    prepareTestSandbox();
    QCoreApplication app(argc, argv);
    UpdatesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_updates.moc"
