// The launcher's report of a server that cannot start: the kept output, the reason text, and
// QmlUtils starting stand-in server programs that fail, succeed on a second try, or are
// stopped by the window itself.

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return QString();
    }
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

}  // namespace

class ServerLauncherTest : public QObject {
    Q_OBJECT

  private slots:
    void outputTail_data() {
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short output kept whole, trimmed")
            << 64 << QList<QByteArray>{"  first line\n", "second line\n\n"}
            << QStringLiteral("first line\nsecond line");
        QTest::newRow("over the bound: only whole last lines")
            << 16 << QList<QByteArray>{"aaaaaaaaaa\n", "bbbbbbbbbb\n", "cccc\n"}
            << QStringLiteral("bbbbbbbbbb\ncccc");
        QTest::newRow("one long line is cut, not dropped")
            << 8 << QList<QByteArray>{"0123456789abcdef"} << QStringLiteral("89abcdef");
        QTest::newRow("nothing printed") << 16 << QList<QByteArray>{} << QString();
    }

    void outputTail() {
        QFETCH(int, maxBytes);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QString, expected);
        OutputTail tail(maxBytes);
        for (const QByteArray& chunk : chunks) {
            tail.append(chunk);
        }
        QCOMPARE(tail.text(), expected);
    }

    void failureReason_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("startError");
        QTest::addColumn<QString>("errorOutput");
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("expected");
        QTest::newRow("could not be started")
            << int(ServerFailure::Kind::FailedToStart) << 0 << QStringLiteral("No such file")
            << QString() << QString()
            << QStringLiteral("tovmar could not be started: No such file");
        QTest::newRow("error output first")
            << int(ServerFailure::Kind::Exited) << 2 << QString()
            << QStringLiteral("flag provided but not defined: -x") << QStringLiteral("usage")
            << QStringLiteral(
                   "flag provided but not defined: -x\n\n"
                   "tovmar ended with exit code 2 before it was ready.");
        QTest::newRow("ordinary output when the error output is empty")
            << int(ServerFailure::Kind::Exited) << 1 << QString() << QString()
            << QStringLiteral("Failed to start HTTP server: address in use")
            << QStringLiteral(
                   "Failed to start HTTP server: address in use\n\n"
                   "tovmar ended with exit code 1 before it was ready.");
        QTest::newRow("killed, silent")
            << int(ServerFailure::Kind::Crashed) << 9 << QString() << QString() << QString()
            << QStringLiteral("tovmar stopped unexpectedly before it was ready.");
    }

    void failureReason() {
        QFETCH(int, kind);
        QFETCH(int, exitCode);
        QFETCH(QString, startError);
        QFETCH(QString, errorOutput);
        QFETCH(QString, standardOutput);
        QFETCH(QString, expected);
        ServerFailure failure;
        failure.kind = static_cast<ServerFailure::Kind>(kind);
        failure.exitCode = exitCode;
        failure.startError = startError;
        failure.errorOutput = errorOutput;
        failure.standardOutput = standardOutput;
        QCOMPARE(failure.reason(), expected);
    }

    void missingProgramIsReported() {
        QTemporaryDir dir;
        QmlUtils utils;
        utils.setServerProgram(dir.filePath(QStringLiteral("tovmar")));
        QSignalSpy failed(&utils, &QmlUtils::serverFailed);
        QSignalSpy announced(&utils, &QmlUtils::loadServerSuccess);
        utils.launchExecutable();
        QVERIFY(failed.count() == 1 || failed.wait(10000));
        QVERIFY2(failed.at(0).at(0).toString().startsWith(
                     QStringLiteral("tovmar could not be started: ")),
                 qPrintable(failed.at(0).at(0).toString()));
        QCOMPARE(announced.count(), 0);
    }

    // A server that ends before its port line: its error output and exit code are reported;
    // a second launch with a working server announces the port and reports nothing more.
    void endedEarlyThenTryAgain() {
        QTemporaryDir dir;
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

        writeScript(dir, QStringLiteral("tovmar"),
                    "echo 'starting' >&2\necho ':*port*:4242:'\nexec sleep 30\n");
        utils.launchExecutable();
        QVERIFY(announced.wait(10000));
        QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("4242"));
        utils.stopExecutable();
        QCOMPARE(failed.count(), 1);
    }

    // Ends the window causes itself, or ends after the announcement, are no start failures.
    void noReportWhenStoppedOrAfterTheAnnouncement_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("stopByWindow");
        QTest::newRow("stopped by the window while starting")
            << QByteArray("echo 'slow start' >&2\nexec sleep 30\n") << true;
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
        QTRY_VERIFY_WITH_TIMEOUT(utils.serverPid() > 0, 10000);
        if (stopByWindow) {
            utils.stopExecutable();
        } else {
            QVERIFY(announced.count() == 1 || announced.wait(10000));
            QTRY_COMPARE_WITH_TIMEOUT(utils.serverPid(), qint64(0), 10000);
        }
        QTest::qWait(50);  // let a late notification arrive, if there were one
        QCOMPARE(failed.count(), 0);
    }
};

int main(int argc, char* argv[]) {
    prepareTestSandbox();
    QGuiApplication app(argc, argv);
    ServerLauncherTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serverLauncher.moc"
