// How the window starts the server: a fresh random token for every run, handed over in the
// environment and never on the command line; and the report of a server that cannot start
// (stand-in server programs that fail, succeed on a second try, or are stopped by the window).

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "qmlUtils.h"
#include "serverLauncher.h"
#include "testSupport.h"

namespace {

// Writes an executable shell script standing in for tovmar.
QString writeScript(const QTemporaryDir& dir, const QString& name, const QByteArray& body) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // An empty path tells the caller that the script could not be written. Truncating matters
    // because endedEarlyThenTryAgain writes the same file twice, and the second script may be
    // shorter.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return QString();
    }
    file.write("#!/bin/sh\n" + body);
    // Closing writes out the buffer and gives up the write handle; Linux refuses to execute a file
    // that is still open for writing.
    file.close();
    // The program is started directly by its path, so it needs the execute permission besides the
    // "#!/bin/sh" line.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

}  // namespace

// The token tests call newRunToken and serverStart directly. The others go through QmlUtils:
// setServerProgram, then launchExecutable, then either loadServerSuccess with the port or
// serverFailed with the reason. The scripts need a POSIX shell, and one of them reads /proc.
class ServerLauncherTest : public QObject {
    Q_OBJECT

  private slots:
    void runTokenIsRandomAndNotTheMachineId();
    void tokenGoesInTheEnvironment();
    void theChildSeesTheTokenOnlyInItsEnvironment();

    void missingProgramIsReported() {
        // The folder exists but stays empty, so the start itself fails and no process ever runs.
        QTemporaryDir dir;
        QmlUtils utils;
        utils.setServerProgram(dir.filePath(QStringLiteral("tovmar")));
        QSignalSpy failed(&utils, &QmlUtils::serverFailed);
        QSignalSpy announced(&utils, &QmlUtils::loadServerSuccess);
        utils.launchExecutable();
        // The signal may already have come during launchExecutable. wait() sees only new signals
        // and would then run into its time limit, so the count is checked first.
        QVERIFY(failed.count() == 1 || failed.wait(10000));
        // Only the beginning is compared, because the rest is the system's own error text.
        QVERIFY2(failed.at(0).at(0).toString().startsWith(
                     QStringLiteral("tovmar could not be started: ")),
                 qPrintable(failed.at(0).at(0).toString()));
        QCOMPARE(announced.count(), 0);
    }

    // A server that ends before its port line: its error output and exit code are reported;
    // a second launch with a working server announces the port and reports nothing more.
    void endedEarlyThenTryAgain() {
        QTemporaryDir dir;
        // The script writes to both outputs. The expected report holds the error line and the exit
        // code but not the "log:" line.
        const QString program =
            writeScript(dir, QStringLiteral("tovmar"),
                        "echo 'log: opening the data folder'\n"
                        "echo 'cannot create the data folder: Permission denied' >&2\nexit 3\n");
        QmlUtils utils;
        utils.setServerProgram(program);
        QSignalSpy failed(&utils, &QmlUtils::serverFailed);
        QSignalSpy announced(&utils, &QmlUtils::loadServerSuccess);
        utils.launchExecutable();
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("cannot create the data folder: Permission denied\n\n"
                                "tovmar ended with exit code 3 before it was ready."));

        // Replaces the script under the same path, so the same object can launch again without a
        // new setServerProgram. "exec" turns the shell into the sleep process itself, so stopping
        // the known process id leaves no child behind.
        writeScript(dir, QStringLiteral("tovmar"),
                    "echo 'starting' >&2\necho ':*port*:4242:'\nexec sleep 30\n");
        utils.launchExecutable();
        QVERIFY(announced.wait(10000));
        // The port is the text between the last two colons of the line ":*port*:4242:".
        QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("4242"));
        utils.stopExecutable();
        // Still the one report from the first launch: stopping the second server adds none.
        QCOMPARE(failed.count(), 1);
    }

    // Ends the window causes itself, or ends after the announcement, are no start failures.
    void noReportWhenStoppedOrAfterTheAnnouncement_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("stopByWindow");
        // This script never prints a port line, so the stop comes while the window still counts it
        // as starting.
        QTest::newRow("stopped by the window while starting")
            << QByteArray("echo 'slow start' >&2\nexec sleep 30\n") << true;
        // The same exit code before the port line would be reported as a failed start.
        QTest::newRow("ends after announcing")
            << QByteArray("echo ':*port*:4243:'\nexit 1\n") << false;
    }

    void noReportWhenStoppedOrAfterTheAnnouncement() {
        QFETCH(QByteArray, script);
        QFETCH(bool, stopByWindow);
        QTemporaryDir dir;
        QmlUtils utils;
        utils.setServerProgram(writeScript(dir, QStringLiteral("tovmar"), script));
        QSignalSpy failed(&utils, &QmlUtils::serverFailed);
        QSignalSpy announced(&utils, &QmlUtils::loadServerSuccess);
        utils.launchExecutable();
        // Waits until the process really exists; otherwise stopExecutable would have nothing to
        // end.
        QTRY_VERIFY_WITH_TIMEOUT(utils.serverPid() > 0, 10000);
        if (stopByWindow) {
            utils.stopExecutable();
        } else {
            // The wait for the process id runs the event loop, so the announcement may have
            // arrived there already.
            QVERIFY(announced.count() == 1 || announced.wait(10000));
            // The id goes back to 0 once the end of the process has been noticed, which is when a
            // wrong report could be sent.
            QTRY_COMPARE_WITH_TIMEOUT(utils.serverPid(), qint64(0), 10000);
        }
        QTest::qWait(50);  // let a late notification arrive, if there were one
        QCOMPARE(failed.count(), 0);
    }
};

void ServerLauncherTest::runTokenIsRandomAndNotTheMachineId() {
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    // machineToken returns braces while run tokens have none. Without removing them the two could
    // never be equal and the comparison in the loop would prove nothing.
    const QString machine = QmlUtils::machineToken(QSysInfo::machineUniqueId(), QString())
                                .remove(QLatin1Char('{'))
                                .remove(QLatin1Char('}'));
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString token = newRunToken();
        QVERIFY2(form.match(token).hasMatch(), qPrintable(token));
        QVERIFY(token != machine);
        seen.insert(token);
    }
    // The set drops repeated values, so a size of 1000 means that all tokens were different.
    QCOMPARE(seen.size(), 1000);
    // The window's requests carry the token of this run.
    QmlUtils utils;
    // generateUuid returns the braced form, so the braces are put back before comparing.
    QVERIFY(utils.generateUuid() != QLatin1Char('{') + machine + QLatin1Char('}'));
}

void ServerLauncherTest::tokenGoesInTheEnvironment() {
    QProcessEnvironment base;
    base.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
    // A value inherited from the surrounding environment must be replaced by the token of this
    // run, while PATH has to come through unchanged.
    base.insert(QStringLiteral("TOVMAR_UUID"), QStringLiteral("stale"));
    const QString token = newRunToken();
    const ServerStart start = serverStart(QStringLiteral("/data ü"), token, base);
    // Comparing the whole list shows that the folder is the only argument. It needs no quotes
    // around the space, since the arguments are passed as a list and not through a shell.
    QCOMPARE(start.arguments, QStringList{QStringLiteral("-path=/data ü")});
    QCOMPARE(start.environment.value(QStringLiteral("TOVMAR_UUID")), token);
    QCOMPARE(start.environment.value(QStringLiteral("PATH")), QStringLiteral("/usr/bin"));
}

void ServerLauncherTest::theChildSeesTheTokenOnlyInItsEnvironment() {
    const QString dir = QDir::homePath() + QStringLiteral("/launch");
    QVERIFY(QDir().mkpath(dir));
    const QString script = dir + QStringLiteral("/server");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The kernel separates the arguments in /proc/$$/cmdline with zero bytes, which tr turns into
    // lines. "$0" is the script's path, so the results land beside it as server.args and
    // server.env. The port line comes last, after both files are written.
    file.write(
        "#!/bin/sh\ntr '\\0' '\\n' < /proc/$$/cmdline > \"$0.args\"\n"
        "env > \"$0.env\"\necho ':*port*:4242:'\n");
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner));
    const QString token = newRunToken();
    // Starts from the real environment, because the script needs PATH to find tr and env.
    const ServerStart start = serverStart(dir, token, QProcessEnvironment::systemEnvironment());
    ServerProcess process;
    process.setProcessEnvironment(start.environment);
    process.start(script, start.arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.readAllStandardOutput(), QByteArray(":*port*:4242:\n"));
    const QString args = readText(script + QStringLiteral(".args"));
    QVERIFY2(args.contains(QStringLiteral("-path=") + dir), qPrintable(args));
    QVERIFY(!args.contains(token));
    // Split into lines so that the variable must match as a whole, name and value.
    QVERIFY(readText(script + QStringLiteral(".env"))
                .split(QLatin1Char('\n'))
                .contains(QStringLiteral("TOVMAR_UUID=") + token));
}

VVD_NATIVE_TEST_MAIN(ServerLauncherTest)

#include "tst_serverLauncher.moc"
