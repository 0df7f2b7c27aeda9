// The single-instance guard: a second copy is refused, a killed holder's lock is taken over.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "instanceGuard.h"
#include "testSupport.h"

// Tests LauncherMutex on a temporary folder, first with two guards in one process and then against
// a second process that gets killed. The test program is its own helper: main sends the
// --hold-instance-guard argument to holdInstanceGuard, which takes the guard, reports it on
// standard output and waits to be killed.
class InstanceGuardTest : public QObject {
    Q_OBJECT

  private slots:
    void instanceGuard();
    void instanceGuardTakenOverAfterKill();
};

void InstanceGuardTest::instanceGuard() {
    QTemporaryDir dir;
    LauncherMutex first(QStringLiteral("Valdrin Video Downloader"), dir.path());
    QCOMPARE(first.name(), QStringLiteral("Orlaxis_Valdrin Video Downloader_Lancher"));
    QCOMPARE(first.acquire(), LauncherMutex::Result::FirstInstance);
    LauncherMutex second(QStringLiteral("Valdrin Video Downloader"), dir.path());
    // Two guards in the same process exclude each other too, so the lock belongs to the object and
    // not to the process.
    QCOMPARE(second.acquire(), LauncherMutex::Result::AlreadyRunning);
    QVERIFY(!second.isFirstInstance());
    first.release();
    // A guard that was refused can try again, and succeeds once the holder has released.
    QCOMPARE(second.acquire(), LauncherMutex::Result::FirstInstance);
}

void InstanceGuardTest::instanceGuardTakenOverAfterKill() {
    QTemporaryDir dir;
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hold-instance-guard"), dir.path()});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));

    LauncherMutex guard(QStringLiteral("Valdrin Video Downloader"), dir.path());
    QCOMPARE(guard.acquire(), LauncherMutex::Result::AlreadyRunning);

    holder.kill();  // SIGKILL on POSIX, TerminateProcess on Windows: no clean-up runs
    QVERIFY(holder.waitForFinished(10000));
#ifdef Q_OS_UNIX
    QVERIFY(QFile::exists(guard.lockFilePath()));  // left behind by the dead holder
#endif
    QCOMPARE(guard.acquire(), LauncherMutex::Result::FirstInstance);
}

// Holds the guard in `dir` until killed (used by instanceGuardTakenOverAfterKill).
static int holdInstanceGuard(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    LauncherMutex guard(QStringLiteral("Valdrin Video Downloader"),
                        QString::fromLocal8Bit(argv[2]));
    if (guard.acquire() != LauncherMutex::Result::FirstInstance) {
        return 1;
    }
    // Qt::endl flushes, so the parent gets the line while this process keeps running.
    QTextStream(stdout) << "holding" << Qt::endl;
    // Keeps the guard in scope until SIGKILL arrives. No destructor runs then, which is why the
    // lock file is left behind.
    return QCoreApplication::exec();
}

int main(int argc, char* argv[]) {
    // Comes before the test harness starts, so the helper process does not run the tests itself.
    // The count check also guarantees that argv[2], the folder, is there.
    if (argc == 3 && QByteArray(argv[1]) == "--hold-instance-guard") {
        return holdInstanceGuard(argc, argv);
    }
    return runNativeTest(argc, argv, NativeTestOptions{}, [](int count, char** arguments) {
        InstanceGuardTest test;
        return QTest::qExec(&test, count, arguments);
    });
}

#include "tst_instanceGuard.moc"
