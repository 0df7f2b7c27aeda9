// Paths from the interface, the folder argument for Windows, and the desktop file manager (a
// stand-in on a private session bus, a recording opener).

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QTemporaryDir>
#include <QTest>

#include "desktopIntegration.h"
#include "qmlUtils.h"
#include "testSupport.h"

// A stand-in for the desktop's file manager on a private session bus.
class FileManagerStandIn : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
  public:
    // The parent is the object that gets registered on the bus. An adaptor is exported through its
    // parent, which also owns it.
    explicit FileManagerStandIn(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    // Every URI received so far, in order of arrival. Calls add to it and do not replace it.
    QStringList shown;

  public slots:
    void ShowItems(const QStringList& uris, const QString& /*startupId*/) { shown += uris; }
};

// The path conversions are table-driven and need no desktop. The last two tests put a recording
// xdg-open at the front of PATH and restore the old value when they end, because the environment
// is shared by the whole process.
class DesktopIntegrationTest : public QObject {
    Q_OBJECT

  private slots:
    void windowsFolderArgument_data();
    void windowsFolderArgument();
    void localPathFromUi_data();
    void localPathFromUi();

    void fileManagerSelectsFile();
    void openDirRunsOpenerWithoutShell();
};

void DesktopIntegrationTest::windowsFolderArgument_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("argument");
    QTest::newRow("doubled slashes") << "C://Users//me//My Videos"
                                     << "C:\\Users\\me\\My Videos";
    QTest::newRow("single slashes") << "C:/Users/me/My Videos"
                                    << "C:\\Users\\me\\My Videos";
    // A leading pair of slashes names a network share and has to survive, while doubled slashes
    // further on, as in the first row, collapse into one.
    QTest::newRow("starts with a slash") << "//server/share"
                                         << "\\\\server\\share";
}

void DesktopIntegrationTest::windowsFolderArgument() {
    QFETCH(QString, path);
    QFETCH(QString, argument);
    QCOMPARE(::windowsFolderArgument(path), argument);
}

void DesktopIntegrationTest::localPathFromUi_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("local");
    QTest::newRow("file URL head") << "file:///home/me/My Videos/clip ü.mp4"
                                   << "/home/me/My Videos/clip ü.mp4";
    // "home" stands where a URL would have its host, yet it is kept as the first folder of the
    // path.
    QTest::newRow("two slashes") << "file://home/me"
                                 << "/home/me";
    // The text after the scheme is taken as a plain path. Decoding %20 would turn this into the
    // name of a different file.
    QTest::newRow("percent stays literal") << "file:///home/me/100%20.mp4"
                                           << "/home/me/100%20.mp4";
    // Repeated slashes collapse and the one at the end is dropped.
    QTest::newRow("doubled slashes") << "/home//me//x/"
                                     << "/home/me/x";
    QTest::newRow("empty") << ""
                           << "";
}

void DesktopIntegrationTest::localPathFromUi() {
    QFETCH(QString, path);
    QFETCH(QString, local);
    QCOMPARE(::localPathFromUi(path), local);
}

void DesktopIntegrationTest::fileManagerSelectsFile() {
    // A private session bus with a stand-in file manager; a fake xdg-open records the fallback.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "no private bus");
    QTemporaryDir tools;
    const QString record = tools.filePath(QStringLiteral("opened"));
    writeRecorderScript(tools.path(), QStringLiteral("xdg-open"), record);
    const QByteArray oldPath = qgetenv("PATH");
    // Searched first, so the recorder is found before an installed xdg-open.
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + oldPath);

    QmlUtils utils;
    {
        QDBusConnection connection = QDBusConnection::sessionBus();
        QVERIFY(connection.isConnected());
        QObject service;
        auto* standIn = new FileManagerStandIn(&service);
        // The object is exported before the name is claimed, so whoever finds the name also finds
        // something that answers.
        QVERIFY(
            connection.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &service));
        QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        // The path goes in unencoded and must arrive as an encoded URI: each space as %20, and ü
        // as its two UTF-8 bytes, %C3%BC.
        utils.openFileDirectoryAndSelect(QStringLiteral("file:///home/me/My Videos/clip ü.mp3"));
        // The call is delivered through the event loop, so the check is repeated until it arrives
        // or ten seconds pass.
        QTRY_COMPARE_WITH_TIMEOUT(
            standIn->shown,
            QStringList{QStringLiteral("file:///home/me/My%20Videos/clip%20%C3%BC.mp3")}, 10000);
        // Giving up the name is what makes the second call below take the fallback.
        connection.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        connection.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }
    // Nobody answers now: the folder is opened instead.
    utils.openFileDirectoryAndSelect(QStringLiteral("file:///home/me/My Videos/clip ü.mp3"));
    // The fallback opens the containing folder, so the file name is gone from the URL. The
    // recorder ends its entry with a line break.
    QTRY_COMPARE_WITH_TIMEOUT(readText(record), QStringLiteral("file:///home/me/My%20Videos\n"),
                              10000);

    qputenv("PATH", oldPath);
}

void DesktopIntegrationTest::openDirRunsOpenerWithoutShell() {
    QTemporaryDir tools;
    const QString record = tools.filePath(QStringLiteral("opened"));
    writeRecorderScript(tools.path(), QStringLiteral("xdg-open"), record);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + oldPath);
    QmlUtils utils;
    // Characters a command interpreter would act on arrive untouched.
    utils.openDir(QStringLiteral("/tmp//a b;$(touch x)/ü`id`"));
    // The doubled slash collapses, and spaces, backticks and ü are percent-encoded. The characters
    // ;$() are legal in a URL path and stay as they are, so a shell in between would have acted on
    // them.
    QTRY_COMPARE_WITH_TIMEOUT(
        readText(record), QStringLiteral("file:///tmp/a%20b;$(touch%20x)/%C3%BC%60id%60\n"), 10000);
    qputenv("PATH", oldPath);
}

// fileManagerSelectsFile() claims a well-known bus name, which on the desktop's own bus could
// already belong to the real file manager.
VVD_NATIVE_TEST_MAIN(DesktopIntegrationTest, .privateBus = true)

#include "tst_desktopIntegration.moc"
