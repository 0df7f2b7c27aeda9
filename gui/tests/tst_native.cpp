// Native objects of the window: scale rules, port line reader, cookie files, machine token,
// languages, paths and the file manager, the single-instance guard.

#include <QApplication>
#include <QClipboard>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineCookieStore>
#include <QtWebEngine/QQuickWebEngineProfile>
#include <QtWebEngine/QtWebEngine>

#include <signal.h>

#include <sys/stat.h>
#include <unistd.h>
#include <memory>

#include "cookieFile.h"
#include "desktopIntegration.h"
#include "instanceGuard.h"
#include "qmlUtils.h"
#include "scaleRules.h"
#include "serverLauncher.h"
#include "testSupport.h"
#include "translator.h"

namespace {

QNetworkCookie makeCookie(const QByteArray& name, const QByteArray& value,
                          const QString& domain = QStringLiteral(".example.com"),
                          const QString& path = QStringLiteral("/")) {
    QNetworkCookie cookie(name, value);
    cookie.setDomain(domain);
    cookie.setPath(path);
    return cookie;
}

// Both rectangles start at (0, 0), so monitors in one list overlap; the cases differ in size only.
// The work area is what panels leave free, for example 1920x1040 of 1920x1080.
MonitorGeometry monitor(int width, int height, int workWidth, int workHeight) {
    return {QRect(0, 0, width, height), QRect(0, 0, workWidth, workHeight)};
}

// Writes an executable script that appends its arguments, one per line, to `record`.
QString writeRecorderScript(const QString& dir, const QString& name, const QString& record) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    // The fixed printf format lets percent signs and backslashes reach the record as they are. One
    // argument gives one line, and a second run adds lines, so a test can tell how often and with
    // how many arguments the script ran.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" +
                 QFile::encodeName(record) + "\"; done\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// Test data columns need a type known to Qt's meta-type system. QList<QByteArray> needs no such
// line because Qt knows it already. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QVector<MonitorGeometry>)

// A stand-in for the desktop's file manager on a private session bus.
class FileManagerStandIn : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
  public:
    // The parent object is what gets registered on the bus; Qt exports the adaptors that are its
    // children. The parent also owns the adaptor and deletes it.
    explicit FileManagerStandIn(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    QStringList shown;

  public slots:
    void ShowItems(const QStringList& uris, const QString& /*startupId*/) { shown += uris; }
};

// QtTest runs the private slots in the order declared here, and a slot ending in _data fills the
// rows for its namesake first. A new test therefore needs a declaration in this list as well as a
// body. The tests share the application object and sandbox made by main(), so what one leaves in
// the home folder or the environment is still there for the next.
class NativeTest : public QObject {
    Q_OBJECT

  private slots:
    void singleScreenFactor_data();
    void singleScreenFactor();
    void multiScreenFactor_data();
    void multiScreenFactor();

    void handshake_data();
    void handshake();
    void handshakeAnnouncedOnce();

    void cookieDomainKey_data();
    void cookieDomainKey();
    void cookieFileContent();
    void cookieFileIsOwnerOnly();
    void cookiePathWithoutCookies();
    void cookiesFromTheWebEngine();

    void machineToken_data();
    void machineToken();
    void generateUuidStable();

    void languageNumbers();
    void loadLanguage_data();
    void loadLanguage();
    void loadLanguageTwice();
    void everyCatalogueLoads();
    void systemLanguage_data();
    void systemLanguage();

    void windowsFolderArgument_data();
    void windowsFolderArgument();
    void localPathFromUi_data();
    void localPathFromUi();
    void encodings();
    void copyTextReturnsPrevious();
    void fileManagerSelectsFile();
    void openDirRunsOpenerWithoutShell();

    void instanceGuard();
    void instanceGuardTakenOverAfterKill();

    void stopBeforeLaunchDoesNothing();
};

// ---- scale rules ----------------------------------------------------------------------------

void NativeTest::singleScreenFactor_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("factor");
    // The rows sit on both sides of each step: 1280 still gives 0.5 and 1281 gives 0.7, then the
    // result changes at 1464, 1708 and 1921. The factor is compared as text, so "1" and "1.0"
    // would be different results.
    QTest::newRow("800") << 800 << "0.5";
    QTest::newRow("1280") << 1280 << "0.5";
    QTest::newRow("1281") << 1281 << "0.7";
    QTest::newRow("1463") << 1463 << "0.7";
    QTest::newRow("1464") << 1464 << "0.8";
    QTest::newRow("1707") << 1707 << "0.8";
    QTest::newRow("1708") << 1708 << "1";
    QTest::newRow("1920") << 1920 << "1";
    QTest::newRow("1921") << 1921 << "1.2";
    QTest::newRow("3840") << 3840 << "1.2";
}

void NativeTest::singleScreenFactor() {
    QFETCH(int, width);
    QFETCH(QString, factor);
    QCOMPARE(singleScreenScaleFactor(width), factor);
}

void NativeTest::multiScreenFactor_data() {
    QTest::addColumn<QVector<MonitorGeometry>>("monitors");
    QTest::addColumn<QString>("factor");  // "unset": QT_SCALE_FACTOR stays unset
    QTest::newRow("two 1920x1080: none is large")
        << QVector<MonitorGeometry>{monitor(1920, 1080, 1920, 1040),
                                    monitor(1920, 1080, 1920, 1080)}
        << "unset";
    QTest::newRow("2560x1440 wide but only 1080 high is not large")
        << QVector<MonitorGeometry>{monitor(2560, 1080, 2560, 1040),
                                    monitor(1920, 1080, 1920, 1040)}
        << "unset";
    // This row and the next share the large monitor and differ in the work area beside it:
    // 1920x1040 gives 1.4, 1366x728 gives 1.0. The second monitor measures 1920x1080 in both, so
    // it is the work area that counts.
    QTest::newRow("2560x1440 beside 1920x1080 with a 1920x1040 work area")
        << QVector<MonitorGeometry>{monitor(2560, 1440, 2560, 1400),
                                    monitor(1920, 1080, 1920, 1040)}
        << "1.4";
    QTest::newRow("2560x1440 beside a 1366x728 work area")
        << QVector<MonitorGeometry>{monitor(2560, 1440, 2560, 1400), monitor(1920, 1080, 1366, 728)}
        << "1.0";
    QTest::newRow("small work area floors at 1.0")
        << QVector<MonitorGeometry>{monitor(2560, 1440, 2560, 1400), monitor(1024, 768, 1024, 700)}
        << "1.0";
    QTest::newRow("3840x2160 beside 1920x1080")
        << QVector<MonitorGeometry>{monitor(3840, 2160, 3840, 2120),
                                    monitor(1920, 1080, 1920, 1040)}
        << "1.5";
    QTest::newRow("two 3840x2160") << QVector<MonitorGeometry>{monitor(3840, 2160, 3840, 2120),
                                                               monitor(3840, 2160, 3840, 2160)}
                                   << "2.1";
}

void NativeTest::multiScreenFactor() {
    QFETCH(QVector<MonitorGeometry>, monitors);
    QFETCH(QString, factor);
    const std::optional<QString> result = multiScreenScaleFactor(monitors);
    // An empty optional becomes the word "unset", which keeps a missing factor apart from the
    // factor 1.0.
    QCOMPARE(result.value_or(QStringLiteral("unset")), factor);
}

// ---- port line reader -----------------------------------------------------------------------

void NativeTest::handshake_data() {
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QString>("port");     // "" when no port is announced
    QTest::addColumn<int>("announcedAt");  // index of the piece that completes the line
    using Pieces = QList<QByteArray>;
    // The accepted form is a whole line: colon, *port*, colon, number, colon, line end. The
    // rejected rows below each spoil some part of it.
    QTest::newRow("line feed") << Pieces{":*port*:18080:\n"} << "18080" << 0;
    QTest::newRow("carriage return and line feed") << Pieces{":*port*:18080:\r\n"} << "18080" << 0;
    QTest::newRow("prefix before the first colon") << Pieces{"x:*port*:18080:\n"} << "" << -1;
    QTest::newRow("two pieces") << Pieces{"*port*:18080\n"} << "" << -1;
    QTest::newRow("text after the last colon") << Pieces{":*port*:18080:x\n"} << "" << -1;
    QTest::newRow("not a port number") << Pieces{":*port*:abc:\n"} << "" << -1;
    QTest::newRow("port out of range") << Pieces{":*port*:70000:\n"} << "" << -1;
    QTest::newRow("no line end yet") << Pieces{":*port*:18080:"} << "" << -1;
    // Nothing may be reported while the line end is missing, so pieces 0 to 2 give nothing and
    // piece 3, a lone line feed, gives the port.
    QTest::newRow("split across reads") << Pieces{":*po", "rt*:180", "80:", "\n"} << "18080" << 3;
    // Numbers in ordinary log text are not taken for the port: 18080 is passed over, and 18081
    // comes from the second piece.
    QTest::newRow("output before the line")
        << Pieces{"Port: 18080 is already in use\nPort: 18081 is available\n", ":*port*:18081:\n"}
        << "18081" << 1;
    QTest::newRow("line and more output in one read")
        << Pieces{"log\n:*port*:18082:\nServer(v1.0.2) (http://localhost:18082) started.\n"}
        << "18082" << 0;
}

void NativeTest::handshake() {
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, port);
    QFETCH(int, announcedAt);
    HandshakeReader reader;
    for (int i = 0; i < pieces.size(); ++i) {
        const std::optional<QString> result = reader.feed(pieces[i]);
        // An announcedAt of -1 never equals an index, so in those rows every piece has to give
        // nothing.
        if (i == announcedAt) {
            QCOMPARE(result.value_or(QString()), port);
        } else {
            QVERIFY2(!result, qPrintable(QStringLiteral("announced at piece %1").arg(i)));
        }
    }
    QCOMPARE(reader.announced(), announcedAt >= 0);
}

// The first announcement wins, whether another one follows in the same read or in a later one, so
// later output cannot change a port already handed out.
void NativeTest::handshakeAnnouncedOnce() {
    HandshakeReader reader;
    QCOMPARE(reader.feed(":*port*:18080:\n:*port*:18090:\n").value_or(QString()),
             QStringLiteral("18080"));
    QVERIFY(!reader.feed(":*port*:18091:\n"));
}

// ---- cookies --------------------------------------------------------------------------------

void NativeTest::cookieDomainKey_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::newRow("home page") << "https://www.example.com/"
                               << ".example.com";
    QTest::newRow("path and query") << "https://www.example.com/watch?v=1"
                                    << ".example.com";
    QTest::newRow("upper case") << "HTTPS://WWW.Example.COM/"
                                << ".example.com";
    QTest::newRow("no slash after the host") << "https://www.example.com"
                                             << ".example.com";
    // The key also serves as the file name in the log folder (see cookieFileContent), so a host
    // that would turn it into a parent folder step or bring in a backslash yields an empty key.
    QTest::newRow("dot-dot host") << "https://www../"
                                  << "";
    QTest::newRow("backslash in the host") << "https://www.a\\..\\b/"
                                           << "";
}

void NativeTest::cookieDomainKey() {
    QFETCH(QString, url);
    QFETCH(QString, key);
    // The leading colons pick the free function; inside the class the bare name means this test
    // slot.
    QCOMPARE(::cookieDomainKey(url), key);
}

void NativeTest::cookieFileContent() {
    QmlUtils utils;
    QNetworkCookie b = makeCookie("b", "2");
    b.setExpirationDate(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
    utils.cookieCallback(b);
    utils.cookieCallback(
        makeCookie("c", "3", QStringLiteral(".example.com"), QStringLiteral("/x")));
    utils.cookieCallback(
        makeCookie("a", "old", QStringLiteral(".example.com"), QStringLiteral("/old")));
    // Same domain and name, another path: the later one wins.
    utils.cookieCallback(
        makeCookie("a", "1", QStringLiteral(".example.com"), QStringLiteral("/new")));
    utils.cookieCallback(makeCookie("z", "other", QStringLiteral(".other.org")));

    QDir().mkpath(utils.getLogPath());
    const QString path = utils.getCookiePath(QStringLiteral("https://www.example.com/"));
    QCOMPARE(path, utils.getLogPath() + QStringLiteral("/.example.com"));
    QVERIFY(path.contains(QLatin1Char(' ')));  // the data folder's name has spaces
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One cookie per line, with tabs between the fields. The rows follow the cookie names, not the
    // order of arrival, which was b, c, a. Cookie a shows path /new from its second arrival and
    // expiry 0 because it has no date, while b carries its 1900000000 seconds. The cookie of
    // .other.org is left out, and no line feed follows the last row.
    QCOMPARE(file.readAll(), QByteArray("# Netscape HTTP Cookie File\n"
                                        "\n"
                                        ".example.com\tTRUE\t/new\tTRUE\t0\ta\t1\n"
                                        ".example.com\tTRUE\t/\tTRUE\t1900000000\tb\t2\n"
                                        ".example.com\tTRUE\t/x\tTRUE\t0\tc\t3"));
}

void NativeTest::cookieFileIsOwnerOnly() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies ü"));
    // A file left readable by everybody is narrowed to its owner when it is rewritten.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer than the new one");
    old.close();
    // Set by hand, because the mode of a new file depends on the umask.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);

    // The new text is shorter, so leftovers of the old one would show if the file were not cut to
    // length.
    QVERIFY(writeOwnerOnlyFile(path, "new"));
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 0777, 0600u);
    QCOMPARE(readText(path), QStringLiteral("new"));

    // Never through a symbolic link put in the file's place.
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString link = dir.filePath(QStringLiteral("link"));
    // The link points to a file that does not exist. A write that followed it would create the
    // target, so the target's absence proves that nothing went through.
    QVERIFY(QFile::link(target, link));
    QVERIFY(!writeOwnerOnlyFile(link, "x"));
    QVERIFY(!QFile::exists(target));
}

void NativeTest::cookiePathWithoutCookies() {
    QmlUtils utils;
    utils.cookieCallback(makeCookie("a", "1", QStringLiteral(".other.org")));
    QDir().mkpath(utils.getLogPath());
    QCOMPARE(utils.getCookiePath(QStringLiteral("https://www.nocookies.com/")), QString());
    QVERIFY(!QFile::exists(utils.getLogPath() + QStringLiteral("/.nocookies.com")));
    // An address without "www." matches no jar entry.
    QCOMPARE(utils.getCookiePath(QStringLiteral("https://other.org/")), QString());
}

void NativeTest::cookiesFromTheWebEngine() {
    QWebEngineCookieStore* store = QQuickWebEngineProfile::defaultProfile()->cookieStore();
    QNetworkCookie cookie = makeCookie("sid", "s3cr3t", QStringLiteral(".engine.example"));
    cookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(2000000000, Qt::UTC));
    store->setCookie(cookie, QUrl(QStringLiteral("https://www.engine.example/")));

    // The store does its work only once a web page exists (the login window, in the program).
    QQmlEngine engine;
    QQmlComponent page(&engine);
    page.setData("import QtWebEngine 1.10\nWebEngineView { url: \"about:blank\" }", QUrl());
    // Held to the end of the test, because the store needs a living page. create() gives null on a
    // QML error, and errorString() then says why.
    std::unique_ptr<QObject> view(page.create());
    QVERIFY2(view != nullptr, qPrintable(page.errorString()));

    QmlUtils utils;
    utils.setWebEngineAvailable(true);
    QDir().mkpath(utils.getLogPath());
    // The first call attaches the store; the jar fills from its notifications.
    QTRY_VERIFY_WITH_TIMEOUT(
        !utils.getCookiePath(QStringLiteral("https://www.engine.example/")).isEmpty(), 20000);
    // The polling above ran the event loop between calls, which let the store's notifications in;
    // the call that returned a path has also written the file.
    QCOMPARE(readText(utils.getLogPath() + QStringLiteral("/.engine.example")),
             QStringLiteral("# Netscape HTTP Cookie File\n\n"
                            ".engine.example\tTRUE\t/\tTRUE\t2000000000\tsid\ts3cr3t"));

    // Connected before the clearing starts, so a removal cannot slip by unnoticed. The removal is
    // asynchronous, hence the polling instead of a direct check.
    QSignalSpy removed(store, &QWebEngineCookieStore::cookieRemoved);
    utils.clearCookie(QString());
    QTRY_VERIFY_WITH_TIMEOUT(removed.count() >= 1, 20000);
}

// ---- machine token --------------------------------------------------------------------------

void NativeTest::machineToken_data() {
    QTest::addColumn<QByteArray>("machineId");
    QTest::addColumn<QString>("token");
    // The token has one form: lower case, in braces, with dashes after 8, 12, 16 and 20 digits.
    // Here 32 bare digits with capitals and a closing line feed are brought into it; the next two
    // rows start out with dashes, one of them with braces too.
    QTest::newRow("Linux machine id") << QByteArray("0123456789abcdef0123456789ABCDEF\n")
                                      << "{01234567-89ab-cdef-0123-456789abcdef}";
    QTest::newRow("Windows machine GUID") << QByteArray("A1B2C3D4-0000-1111-2222-333344445555")
                                          << "{a1b2c3d4-0000-1111-2222-333344445555}";
    QTest::newRow("braced") << QByteArray("{a1b2c3d4-0000-1111-2222-333344445555}")
                            << "{a1b2c3d4-0000-1111-2222-333344445555}";
    // SHA-1 of "a-b-c-d-e", first 16 bytes.
    QTest::newRow("no id") << QByteArray() << "{8750d645-2904-f72c-6aed-e8e640c63dbd}";
    // The length is right but zz is not hexadecimal, so the result equals that of an empty id.
    QTest::newRow("not hexadecimal") << QByteArray("zz23456789abcdef0123456789abcdef")
                                     << "{8750d645-2904-f72c-6aed-e8e640c63dbd}";
}

void NativeTest::machineToken() {
    QFETCH(QByteArray, machineId);
    QFETCH(QString, token);
    QCOMPARE(QmlUtils::machineToken(machineId, QStringLiteral("a-b-c-d-e")), token);
}

void NativeTest::generateUuidStable() {
    QmlUtils first;
    QmlUtils second;
    const QString token = first.generateUuid();
    static const QRegularExpression form(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    QVERIFY2(form.match(token).hasMatch(), qPrintable(token));
    // A second call and a second object must give the same token: machineTokenWithoutBraces() in
    // the test support makes a QmlUtils of its own and relies on that match.
    QCOMPARE(first.generateUuid(), token);
    QCOMPARE(second.generateUuid(), token);
}

// ---- languages ------------------------------------------------------------------------------

void NativeTest::languageNumbers() {
    Translator translator;
    // The position in this list is the language number, so a name inserted in the middle shifts
    // those after it. Both directions are checked: 2 gives German and German gives 2.
    const QStringList names = {QStringLiteral("English"),    QStringLiteral("Japanese"),
                               QStringLiteral("German"),     QStringLiteral("French"),
                               QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                               QStringLiteral("Italian"),    QStringLiteral("ChineseTrad"),
                               QStringLiteral("Dutch"),      QStringLiteral("Korean")};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(translator.getLanguageString(i), names[i]);
        QCOMPARE(translator.getLanguageFromString(names[i]), i);
    }
    QCOMPARE(translator.getLanguageString(42), QStringLiteral("English"));
    QCOMPARE(translator.getLanguageString(-1), QStringLiteral("English"));
    QCOMPARE(translator.getLanguageFromString(QStringLiteral("ChineseSimp")), 0);
    QCOMPARE(translator.getLanguageFromString(QStringLiteral("dutch")), 0);  // case counts
}

void NativeTest::loadLanguage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("ChineseTrad") << "ChineseTrad"
                                 << ":/eu_zh_TW.qm";
    QTest::newRow("Korean") << "Korean"
                            << ":/eu_ko.qm";
    QTest::newRow("empty name") << ""
                                << ":/eu_en.qm";
    QTest::newRow("ChineseSimp has no catalogue") << "ChineseSimp"
                                                  << ":/eu_en.qm";
}

void NativeTest::loadLanguage() {
    QFETCH(QString, name);
    QFETCH(QString, catalogue);
    Translator translator;
    QSignalSpy changed(&translator, &Translator::languageChanged);
    translator.loadLanguage(name);
    QCOMPARE(translator.currentCatalogue(), catalogue);
    QCOMPARE(changed.count(), 1);
    // The signal carries the name asked for, not the one loaded: ChineseSimp falls back to the
    // English catalogue and is still announced as ChineseSimp.
    QCOMPARE(changed.at(0).at(0).toString(), name);
}

void NativeTest::loadLanguageTwice() {
    Translator translator;
    QSignalSpy changed(&translator, &Translator::languageChanged);
    translator.loadLanguage(QStringLiteral("German"));
    translator.loadLanguage(QStringLiteral("German"));
    // Loading the language already in use is not skipped; it signals again.
    QCOMPARE(changed.count(), 2);
}

void NativeTest::everyCatalogueLoads() {
    Translator translator;
    // Ten is the number of names in languageNumbers(), so a language added there needs this bound
    // raised. A number past the end would only load English again.
    for (int i = 0; i < 10; ++i) {
        const QString path = Translator::cataloguePath(translator.getLanguageString(i));
        QTranslator catalogue;
        QVERIFY2(catalogue.load(path), qPrintable(path));
    }
}

void NativeTest::systemLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");
    // Simplified Chinese has no catalogue, so China gets English while Taiwan gets the traditional
    // one. In the rows for Austria and Brazil the language alone decides.
    QTest::newRow("Chinese (China)") << QLocale(QLocale::Chinese, QLocale::China) << "English";
    QTest::newRow("Chinese (Taiwan)")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
        << "ChineseTrad";
    QTest::newRow("German (Austria)") << QLocale(QLocale::German, QLocale::Austria) << "German";
    QTest::newRow("Portuguese (Brazil)")
        << QLocale(QLocale::Portuguese, QLocale::Brazil) << "Portuguese";
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "English";
}

void NativeTest::systemLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    QCOMPARE(QmlUtils::languageNameForLocale(locale), name);
}

// ---- paths and the file manager -------------------------------------------------------------

void NativeTest::windowsFolderArgument_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("argument");
    QTest::newRow("doubled slashes") << "C://Users//me//My Videos"
                                     << "C:\\Users\\me\\My Videos";
    QTest::newRow("single slashes") << "C:/Users/me/My Videos"
                                    << "C:\\Users\\me\\My Videos";
    // At the start the pair of slashes stays a pair, as network share paths need it, although a
    // doubled slash further inside becomes one backslash.
    QTest::newRow("starts with a slash") << "//server/share"
                                         << "\\\\server\\share";
}

void NativeTest::windowsFolderArgument() {
    QFETCH(QString, path);
    QFETCH(QString, argument);
    QCOMPARE(::windowsFolderArgument(path), argument);
}

void NativeTest::localPathFromUi_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("local");
    QTest::newRow("file URL head") << "file:///home/me/My Videos/clip ü.mp4"
                                   << "/home/me/My Videos/clip ü.mp4";
    QTest::newRow("two slashes") << "file://home/me"
                                 << "/home/me";
    QTest::newRow("percent stays literal") << "file:///home/me/100%20.mp4"
                                           << "/home/me/100%20.mp4";
    QTest::newRow("doubled slashes") << "/home//me//x/"
                                     << "/home/me/x";
    QTest::newRow("empty") << ""
                           << "";
}

void NativeTest::localPathFromUi() {
    QFETCH(QString, path);
    QFETCH(QString, local);
    QCOMPARE(::localPathFromUi(path), local);
}

void NativeTest::encodings() {
    QmlUtils utils;
    // The slash is encoded too, so the function suits one component of an address and not a whole
    // one. The letter ü becomes its two UTF-8 bytes C3 BC, and the tilde stays as it is.
    QCOMPARE(utils.urlEncode(QStringLiteral("a b/ü~")), QStringLiteral("a%20b%2F%C3%BC~"));
    QCOMPARE(utils.urlDecode(QStringLiteral("a%20b%2F%C3%BC~")), QStringLiteral("a b/ü~"));
    // The bytes C3 BC fill 16 bits, which take three base64 characters (w, 7, w) and one = as
    // padding.
    QCOMPARE(utils.toBase64(QStringLiteral("ü")), QStringLiteral("w7w="));
    // The base name ends at the first dot and the extension begins after the last, so "part"
    // belongs to neither.
    QCOMPARE(utils.getBaseName(QStringLiteral("/x/clip.part.mp4")), QStringLiteral("clip"));
    QCOMPARE(utils.getExtension(QStringLiteral("/x/clip.part.mp4")), QStringLiteral("mp4"));
    QCOMPARE(utils.getFileName(QStringLiteral("/x/clip.part.mp4")),
             QStringLiteral("clip.part.mp4"));
}

void NativeTest::copyTextReturnsPrevious() {
    QmlUtils utils;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QCOMPARE(utils.copyText(QStringLiteral("after")), QStringLiteral("before"));
    QCOMPARE(utils.getClipboardText(), QStringLiteral("after"));
}

void NativeTest::fileManagerSelectsFile() {
    // A private session bus with a stand-in file manager; a fake xdg-open records the fallback.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "no private bus");
    QTemporaryDir tools;
    const QString record = tools.filePath(QStringLiteral("opened"));
    writeRecorderScript(tools.path(), QStringLiteral("xdg-open"), record);
    const QByteArray oldPath = qgetenv("PATH");
    // Put in front, so the fake xdg-open is found before a real one.
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + oldPath);

    QmlUtils utils;
    {
        QDBusConnection connection = QDBusConnection::sessionBus();
        QVERIFY(connection.isConnected());
        QObject service;
        auto* standIn = new FileManagerStandIn(&service);
        QVERIFY(
            connection.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &service));
        QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        utils.openFileDirectoryAndSelect(QStringLiteral("file:///home/me/My Videos/clip ü.mp3"));
        QTRY_COMPARE_WITH_TIMEOUT(
            standIn->shown, QStringList{"file:///home/me/My%20Videos/clip%20%C3%BC.mp3"}, 10000);
        // Name and path are given up while the object still exists, so the second call below meets
        // a bus without a file manager.
        connection.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        connection.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }
    // Nobody answers now: the folder is opened instead.
    utils.openFileDirectoryAndSelect(QStringLiteral("file:///home/me/My Videos/clip ü.mp3"));
    // The fallback opens the folder, so the file name is missing from the address. The script
    // appends to the record, so a single line also shows that the first call did not use the
    // opener.
    QTRY_COMPARE_WITH_TIMEOUT(readText(record), QStringLiteral("file:///home/me/My%20Videos\n"),
                              10000);

    qputenv("PATH", oldPath);
}

void NativeTest::openDirRunsOpenerWithoutShell() {
    QTemporaryDir tools;
    const QString record = tools.filePath(QStringLiteral("opened"));
    writeRecorderScript(tools.path(), QStringLiteral("xdg-open"), record);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + oldPath);
    QmlUtils utils;
    // Characters a command interpreter would act on arrive untouched.
    utils.openDir(QStringLiteral("/tmp//a b;$(touch x)/ü`id`"));
    // A single line means a single argument, so the space and the semicolon did not split it.
    // Encoding turns the space into %20 and the backquote into %60 and leaves the dollar sign and
    // brackets alone; the doubled slash after tmp has become one.
    QTRY_COMPARE_WITH_TIMEOUT(
        readText(record), QStringLiteral("file:///tmp/a%20b;$(touch%20x)/%C3%BC%60id%60\n"), 10000);
    qputenv("PATH", oldPath);
}

// ---- single instance ------------------------------------------------------------------------

void NativeTest::instanceGuard() {
    QTemporaryDir dir;
    LauncherMutex first(QStringLiteral("Valdrin Video Downloader"), dir.path());
    QCOMPARE(first.name(), QStringLiteral("Orlaxis_Valdrin Video Downloader_Lancher"));
    QCOMPARE(first.acquire(), LauncherMutex::Result::FirstInstance);
    LauncherMutex second(QStringLiteral("Valdrin Video Downloader"), dir.path());
    QCOMPARE(second.acquire(), LauncherMutex::Result::AlreadyRunning);
    QVERIFY(!second.isFirstInstance());
    first.release();
    // A refused guard can be asked again; it wins once the first has let go.
    QCOMPARE(second.acquire(), LauncherMutex::Result::FirstInstance);
}

void NativeTest::instanceGuardTakenOverAfterKill() {
    QTemporaryDir dir;
    QProcess holder;
    // Runs this very program a second time; main() sees the option and calls holdInstanceGuard()
    // instead of the tests. It takes a separate process, because the holder has to die without a
    // chance to tidy up.
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hold-instance-guard"), dir.path()});
    // The line arrives only after the guard is taken, so the next acquire() does not race with the
    // start of the child.
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));

    LauncherMutex guard(QStringLiteral("Valdrin Video Downloader"), dir.path());
    QCOMPARE(guard.acquire(), LauncherMutex::Result::AlreadyRunning);

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    // Waiting also collects the ended child, so its process id no longer exists when the lock is
    // looked at.
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(guard.lockFilePath()));  // left behind by the dead holder
    // The lock file alone does not mean a running instance: the guard that was refused above now
    // takes it over.
    QCOMPARE(guard.acquire(), LauncherMutex::Result::FirstInstance);
}

void NativeTest::stopBeforeLaunchDoesNothing() {
    QmlUtils utils;
    utils.stopExecutable();
    // 0 stands for no server.
    QCOMPARE(utils.serverPid(), 0);
}

// Holds the guard in `dir` until killed (used by instanceGuardTakenOverAfterKill).
static int holdInstanceGuard(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    LauncherMutex guard(QStringLiteral("Valdrin Video Downloader"),
                        QString::fromLocal8Bit(argv[2]));
    if (guard.acquire() != LauncherMutex::Result::FirstInstance) {
        return 1;
    }
    // Qt::endl flushes the line into the pipe at once; the test waits to read it before it goes
    // on.
    QTextStream(stdout) << "holding" << Qt::endl;
    // Keeps guard alive on the stack until the process is killed.
    return QCoreApplication::exec();
}

// A private session bus for the whole program, started before the application object so that
// nothing in the process ever reaches (or waits for) another bus. No service directories:
// nothing on the machine can be activated on it.
static std::unique_ptr<QProcess> startPrivateBus(const QString& dir) {
    const QString config = dir + QStringLiteral("/bus.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return nullptr;
    }
    file.write(
        "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
        "<auth>EXTERNAL</auth><policy context=\"default\">"
        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
        "<allow own=\"*\"/></policy></busconfig>");
    file.close();
    auto bus = std::make_unique<QProcess>();
    bus->start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    if (!bus->waitForReadyRead(10000)) {
        // Without an address within ten seconds the process is dropped, which kills it, and the
        // file manager test then fails at its first check.
        return nullptr;
    }
    // Qt reads this variable when the session bus is first used, and programs started later
    // inherit it. trimmed() takes off the line feed.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus->readLine().trimmed());
    return bus;
}

int main(int argc, char* argv[]) {
    // Comes first, since the second process works in the folder of the test that started it and
    // needs neither a sandbox nor a bus of its own.
    if (argc == 3 && QByteArray(argv[1]) == "--hold-instance-guard") {
        return holdInstanceGuard(argc, argv);
    }
    const QString sandbox = prepareTestSandbox();
    // Cleared before the private bus starts, so a failed start leaves no address rather than that
    // of the desktop session.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::unique_ptr<QProcess> bus = startPrivateBus(sandbox);
    QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
    QCoreApplication::setApplicationName(QStringLiteral("Valdrin Video Downloader"));
    if (::geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");  // Chromium refuses root otherwise
    }
    // Has to run before the application object exists, and after the variable above, which
    // Chromium's start depends on.
    QtWebEngine::initialize();
    int result = 0;
    {
        // Lives in a block of its own, so it is destroyed before the bus it may be connected to is
        // stopped.
        QApplication app(argc, argv);
        NativeTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    if (bus) {
        bus->kill();
        bus->waitForFinished(10000);
    }
    return result;
}

#include "tst_native.moc"
