// The bridge object: the cookie jar and its files, the machine token, the system language,
// encodings, the clipboard, and the server stop.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#ifndef VVD_NO_WEBENGINE
#include <QWebEngineCookieStore>
#include <QtWebEngine/QQuickWebEngineProfile>
#endif

#include <memory>

#include <sys/stat.h>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "qmlUtils.h"
#include "testSupport.h"

namespace {

// Feeds QmlUtils with cookies, machine ids, locales, clipboard text and server paths, and compares
// what it returns, writes or signals with fixed values. Cookies enter either straight through
// cookieCallback or through the web engine's store, and come out as the text file that
// getCookiePath writes into the log folder, which the tests create before asking. The static
// conversions are tried without an object; the other tests build their own QmlUtils, so no jar or
// server state passes between them. The clipboard, the default web engine profile and the log
// folder are shared by the whole process.
QNetworkCookie makeCookie(const QByteArray& name, const QByteArray& value,
                          const QString& domain = QStringLiteral(".example.com"),
                          const QString& path = QStringLiteral("/")) {
    QNetworkCookie cookie(name, value);
    cookie.setDomain(domain);
    cookie.setPath(path);
    return cookie;
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is no test
// itself: it fills a table first, and the slot of the same name without the ending then runs once
// for each row.
class QmlUtilsTest : public QObject {
    Q_OBJECT

  private slots:
    void cookieFileContent();
    void cookiePathWithoutCookies();
    void cookiesFromTheWebEngine();

    void machineToken_data();
    void machineToken();
    void generateUuidStable();

    void systemLanguage_data();
    void systemLanguage();

    void encodings();
    void copyTextReturnsPrevious();

    void stopBeforeLaunchDoesNothing();

    void restartApplicationQuitsAndLeavesTheRestartToTheEntry();
    void canReplaceTools_data();
    void canReplaceTools();
};

void QmlUtilsTest::cookieFileContent() {
    QmlUtils utils;
    // The cookies go in as b, c, a, but the file is expected in the order a, b, c, so the output
    // must not depend on the order of arrival.
    QNetworkCookie b = makeCookie("b", "2");
    // This number must reappear unchanged in the fifth column. The other cookies get no expiration
    // date, and a 0 stands there instead.
    b.setExpirationDate(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
    utils.cookieCallback(b);
    utils.cookieCallback(
        makeCookie("c", "3", QStringLiteral(".example.com"), QStringLiteral("/x")));
    utils.cookieCallback(
        makeCookie("a", "old", QStringLiteral(".example.com"), QStringLiteral("/old")));
    // Same domain and name, another path: the later one wins.
    utils.cookieCallback(
        makeCookie("a", "1", QStringLiteral(".example.com"), QStringLiteral("/new")));
    // A cookie of another domain, which must not show up in the file for .example.com.
    utils.cookieCallback(makeCookie("z", "other", QStringLiteral(".other.org")));

    QDir().mkpath(utils.getLogPath());
    const QString path = utils.getCookiePath(QStringLiteral("https://www.example.com/"));
    QCOMPARE(path, utils.getLogPath() + QStringLiteral("/.example.com"));
    QVERIFY(path.contains(QLatin1Char(' ')));  // the data folder's name has spaces
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each cookie is one line of seven fields separated by tabs: domain, TRUE, path, TRUE, expiry,
    // name, value. The fourth field is TRUE although makeCookie never marks a cookie as secure,
    // and no line break follows the last cookie.
    QCOMPARE(file.readAll(), QByteArray("# Netscape HTTP Cookie File\n"
                                        "\n"
                                        ".example.com\tTRUE\t/new\tTRUE\t0\ta\t1\n"
                                        ".example.com\tTRUE\t/\tTRUE\t1900000000\tb\t2\n"
                                        ".example.com\tTRUE\t/x\tTRUE\t0\tc\t3"));
}

void QmlUtilsTest::cookiePathWithoutCookies() {
    QmlUtils utils;
    // The jar holds one cookie of a different domain, so the empty result below comes from the
    // failed match and not from an empty jar.
    utils.cookieCallback(makeCookie("a", "1", QStringLiteral(".other.org")));
    QDir().mkpath(utils.getLogPath());
    QCOMPARE(utils.getCookiePath(QStringLiteral("https://www.nocookies.com/")), QString());
    // A site without cookies must not leave an empty file behind either.
    QVERIFY(!QFile::exists(utils.getLogPath() + QStringLiteral("/.nocookies.com")));
    // An address without "www." matches no jar entry.
    QCOMPARE(utils.getCookiePath(QStringLiteral("https://other.org/")), QString());
}

void QmlUtilsTest::cookiesFromTheWebEngine() {
#ifdef VVD_NO_WEBENGINE
    QSKIP("a build without the web engine has no login window and no cookie store of its own");
#else
    QWebEngineCookieStore* store = QQuickWebEngineProfile::defaultProfile()->cookieStore();
    QNetworkCookie cookie = makeCookie("sid", "s3cr3t", QStringLiteral(".engine.example"));
    cookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(2000000000, Qt::UTC));
    store->setCookie(cookie, QUrl(QStringLiteral("https://www.engine.example/")));

    // The store does its work only once a web page exists (the login window, in the program).
    QQmlEngine engine;
    QQmlComponent page(&engine);
    page.setData("import QtWebEngine 1.10\nWebEngineView { url: \"about:blank\" }", QUrl());
    std::unique_ptr<QObject> view(page.create());
    QVERIFY2(view != nullptr, qPrintable(page.errorString()));

    QmlUtils utils;
    utils.setWebEngineAvailable(true);
    QDir().mkpath(utils.getLogPath());
    // The first call attaches the store; the jar fills from its notifications.
    QTRY_VERIFY_WITH_TIMEOUT(
        !utils.getCookiePath(QStringLiteral("https://www.engine.example/")).isEmpty(), 20000);
    QCOMPARE(readText(utils.getLogPath() + QStringLiteral("/.engine.example")),
             QStringLiteral("# Netscape HTTP Cookie File\n\n"
                            ".engine.example\tTRUE\t/\tTRUE\t2000000000\tsid\ts3cr3t"));

    QSignalSpy removed(store, &QWebEngineCookieStore::cookieRemoved);
    utils.clearCookie(QString());
    QTRY_VERIFY_WITH_TIMEOUT(removed.count() >= 1, 20000);
#endif
}

void QmlUtilsTest::machineToken_data() {
    QTest::addColumn<QByteArray>("machineId");
    QTest::addColumn<QString>("token");
    // The line break is trimmed, the letters become lower case, and the 32 digits are grouped
    // 8-4-4-4-12 inside braces.
    QTest::newRow("Linux machine id") << QByteArray("0123456789abcdef0123456789ABCDEF\n")
                                      << "{01234567-89ab-cdef-0123-456789abcdef}";
    QTest::newRow("Windows machine GUID") << QByteArray("A1B2C3D4-0000-1111-2222-333344445555")
                                          << "{a1b2c3d4-0000-1111-2222-333344445555}";
    // Braces already present are not doubled: the result equals that of the same id without them.
    QTest::newRow("braced") << QByteArray("{a1b2c3d4-0000-1111-2222-333344445555}")
                            << "{a1b2c3d4-0000-1111-2222-333344445555}";
    // SHA-1 of "a-b-c-d-e", first 16 bytes.
    QTest::newRow("no id") << QByteArray() << "{8750d645-2904-f72c-6aed-e8e640c63dbd}";
    // The length of 32 is right but "zz" is not hexadecimal. The whole id is then dropped and the
    // token is the same as with no id at all.
    QTest::newRow("not hexadecimal") << QByteArray("zz23456789abcdef0123456789abcdef")
                                     << "{8750d645-2904-f72c-6aed-e8e640c63dbd}";
}

void QmlUtilsTest::machineToken() {
    QFETCH(QByteArray, machineId);
    QFETCH(QString, token);
    // The second argument is the text hashed when the id cannot be used. It is the same for all
    // rows, so the rows with a good id also show that it has no influence there.
    QCOMPARE(QmlUtils::machineToken(machineId, QStringLiteral("a-b-c-d-e")), token);
}

// Within one process the value must stay the same, over repeated calls as well as between objects,
// so callers may ask any instance.
void QmlUtilsTest::generateUuidStable() {
    QmlUtils first;
    QmlUtils second;
    const QString token = first.generateUuid();
    static const QRegularExpression form(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    QVERIFY2(form.match(token).hasMatch(), qPrintable(token));
    QCOMPARE(first.generateUuid(), token);
    QCOMPARE(second.generateUuid(), token);
}

void QmlUtilsTest::systemLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("Chinese (China)") << QLocale(QLocale::Chinese, QLocale::China) << "en";
    QTest::newRow("Chinese (Taiwan)")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
        << "zh-Hant";
    QTest::newRow("German (Austria)") << QLocale(QLocale::German, QLocale::Austria) << "de";
    QTest::newRow("Portuguese (Brazil)") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt";
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "en";
}

void QmlUtilsTest::systemLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    QCOMPARE(QmlUtils::languageCodeForLocale(locale), code);
}

void QmlUtilsTest::encodings() {
    QmlUtils utils;
    // Text is encoded as UTF-8 first, so "ü" becomes the two bytes C3 BC. The slash is escaped
    // too, while "~" stays as it is.
    QCOMPARE(utils.urlEncode(QStringLiteral("a b/ü~")), QStringLiteral("a%20b%2F%C3%BC~"));
    QCOMPARE(utils.urlDecode(QStringLiteral("a%20b%2F%C3%BC~")), QStringLiteral("a b/ü~"));
    // The input is the two UTF-8 bytes C3 BC; a single Latin-1 byte would give another text.
    QCOMPARE(utils.toBase64(QStringLiteral("ü")), QStringLiteral("w7w="));
    // The base name ends at the first dot and the extension starts after the last one, so for
    // "clip.part.mp4" the middle "part" is in neither.
    QCOMPARE(utils.getBaseName(QStringLiteral("/x/clip.part.mp4")), QStringLiteral("clip"));
    QCOMPARE(utils.getExtension(QStringLiteral("/x/clip.part.mp4")), QStringLiteral("mp4"));
    QCOMPARE(utils.getFileName(QStringLiteral("/x/clip.part.mp4")),
             QStringLiteral("clip.part.mp4"));
}

void QmlUtilsTest::copyTextReturnsPrevious() {
    QmlUtils utils;
    // Puts a known text on the clipboard, since copyText returns whatever it replaces.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QCOMPARE(utils.copyText(QStringLiteral("after")), QStringLiteral("before"));
    QCOMPARE(utils.getClipboardText(), QStringLiteral("after"));
}

void QmlUtilsTest::stopBeforeLaunchDoesNothing() {
    QmlUtils utils;
    // With nothing launched this must return without waiting or failing; a process id of 0 means
    // that no server runs.
    utils.stopExecutable();
    QCOMPARE(utils.serverPid(), 0);
}

// The bridge only records the restart and quits; main() starts the new copy once the server
// has stopped and the single-instance guard is free.
void QmlUtilsTest::restartApplicationQuitsAndLeavesTheRestartToTheEntry() {
    QmlUtils utils;
    QVERIFY(!utils.pendingRestart().has_value());
    // The zero timer fires only once exec() below is running. A quit requested before the event
    // loop starts has no effect, so a direct call here would leave exec() waiting for the
    // fallback.
    QTimer::singleShot(0, &utils, [&utils]() { utils.restartApplication(); });
    // Ends only when the call quits the application; a fallback ends a broken run.
    QTimer fallback;
    fallback.setSingleShot(true);
    bool timedOut = false;
    connect(&fallback, &QTimer::timeout, [&timedOut]() {
        timedOut = true;
        // An exit code other than 0 makes the comparison with exec() fail as well.
        QCoreApplication::exit(1);
    });
    fallback.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
    const auto restart = utils.pendingRestart();
    QVERIFY(restart.has_value());
    QCOMPARE(restart->program, QCoreApplication::arguments().value(0));
    // The list is the complete one, so its first entry repeats the program path that is also given
    // separately.
    QCOMPARE(restart->arguments, QCoreApplication::arguments());
    QCOMPARE(utils.serverPid(), 0);
}

void QmlUtilsTest::canReplaceTools_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("expected");
    QTest::newRow("own folder") << "own" << 0700 << true;
    // As a packaged program's folder: an ordinary user cannot write there, root can.
#ifdef Q_OS_UNIX
    QTest::newRow("read-only folder") << "readOnly" << 0555 << (::geteuid() == 0);
#endif
    QTest::newRow("missing folder") << "missing" << 0 << false;
}

void QmlUtilsTest::canReplaceTools() {
    QFETCH(QString, folder);
    QFETCH(int, mode);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(folder);
    if (mode != 0) {
        QVERIFY(QDir().mkpath(path));
        // Set explicitly because mkpath creates the folder with default permissions.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0);
    }
    QmlUtils utils;
    // No file of this name is created: the answer depends on the folder around the program, not on
    // the program.
    utils.setServerProgram(path + QStringLiteral("/tovmar"));
    QCOMPARE(utils.canReplaceTools(), expected);
    ::chmod(QFile::encodeName(path).constData(), 0700);
}

// cookiesFromTheWebEngine creates a real WebEngineView, so the shared main is told that this
// program uses the web engine.
VVD_NATIVE_TEST_MAIN(QmlUtilsTest, .webEngine = true)

#include "tst_qmlUtils.moc"
