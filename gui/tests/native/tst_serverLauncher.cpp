// How the window starts the server: a fresh random token for every run, handed over in the
// environment and never on the command line.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTest>

#include "qmlUtils.h"
#include "serverLauncher.h"
#include "testSupport.h"

class ServerLauncherTest : public QObject {
    Q_OBJECT

  private slots:
    void runTokenIsRandomAndNotTheMachineId();
    void tokenGoesInTheEnvironment();
    void theChildSeesTheTokenOnlyInItsEnvironment();
};

void ServerLauncherTest::runTokenIsRandomAndNotTheMachineId() {
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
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
    QCOMPARE(seen.size(), 1000);
    // The window's requests carry the token of this run.
    QmlUtils utils;
    QVERIFY(utils.generateUuid() != QLatin1Char('{') + machine + QLatin1Char('}'));
}

void ServerLauncherTest::tokenGoesInTheEnvironment() {
    QProcessEnvironment base;
    base.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
    base.insert(QStringLiteral("TOVMAR_UUID"), QStringLiteral("stale"));
    const QString token = newRunToken();
    const ServerStart start = serverStart(QStringLiteral("/data ü"), token, base);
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
    file.write(
        "#!/bin/sh\ntr '\\0' '\\n' < /proc/$$/cmdline > \"$0.args\"\n"
        "env > \"$0.env\"\necho ':*port*:4242:'\n");
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner));
    const QString token = newRunToken();
    const ServerStart start = serverStart(dir, token, QProcessEnvironment::systemEnvironment());
    ServerProcess process;
    process.setProcessEnvironment(start.environment);
    process.start(script, start.arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.readAllStandardOutput(), QByteArray(":*port*:4242:\n"));
    const QString args = readText(script + QStringLiteral(".args"));
    QVERIFY2(args.contains(QStringLiteral("-path=") + dir), qPrintable(args));
    QVERIFY(!args.contains(token));
    QVERIFY(readText(script + QStringLiteral(".env"))
                .split(QLatin1Char('\n'))
                .contains(QStringLiteral("TOVMAR_UUID=") + token));
}

VVD_NATIVE_TEST_MAIN(ServerLauncherTest)

#include "tst_serverLauncher.moc"
