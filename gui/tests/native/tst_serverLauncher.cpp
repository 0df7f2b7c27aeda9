// The launcher's report of a server that cannot start: QmlUtils starting stand-in server
// programs that fail, succeed on a second try, or are stopped by the window itself.

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "qmlUtils.h"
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
