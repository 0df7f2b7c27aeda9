// Sign-in cookies from outside the login window: the cookies.txt check, the browsers found, the
// import stored owner-only and remembered per site, and real yt-dlp reading a Firefox profile.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "cookieSignIn.h"
#include "literals.h"
#include "qmlUtils.h"
#include "signInCookies.h"
#include "testSupport.h"

namespace {

const QByteArray kSiteCookies =
    "# Netscape HTTP Cookie File\n"
    "\n"
    ".example.com\tTRUE\t/\tTRUE\t2145916800\tsession\tabc\n"
    "#HttpOnly_www.example.com\tFALSE\t/\tTRUE\t0\ttoken\tdef\n"
    ".other.org\tTRUE\t/\tFALSE\t2145916800\tid\t1\n";

void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

}  // namespace

class SignInCookiesTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void checksCookieFiles_data();
    void checksCookieFiles();
    void findsBrowserProfiles_data();
    void findsBrowserProfiles();
    void ytdlpProblemIsItsLastError();
    void importStoresOwnerOnlyAndRemembersTheSite();
    void importRefusesWhatIsNoSiteCookieFile();
    void ytdlpReadsTheCookiesOfAFirefoxProfile();
    void aBrowserThatCannotBeReadIsReported();
    void aMissingYtdlpIsReported();

  private:
    QString home_ = QStringLiteral("https://www.example.com/");
};

void SignInCookiesTest::init() {
    QSettings().remove(QStringLiteral("signIn"));
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

void SignInCookiesTest::checksCookieFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("siteCookies");
    using R = CookieFileCheck::Result;
    QTest::newRow("site cookies, HttpOnly and a subdomain") << kSiteCookies << int(R::Ok) << 0 << 2;
    QTest::newRow("CRLF line ends")
        << QByteArray(kSiteCookies).replace("\n", "\r\n") << int(R::Ok) << 0 << 2;
    QTest::newRow("only other sites")
        << QByteArray(".other.org\tTRUE\t/\tFALSE\t0\tid\t1\n") << int(R::NoSiteCookies) << 0 << 0;
    QTest::newRow("a look-alike domain is not the site")
        << QByteArray(".notexample.com\tTRUE\t/\tFALSE\t0\tid\t1\n") << int(R::NoSiteCookies) << 0
        << 0;
    QTest::newRow("comments only")
        << QByteArray("# Netscape HTTP Cookie File\n\n# none\n") << int(R::NoCookies) << 0 << 0;
    QTest::newRow("empty file") << QByteArray() << int(R::NoCookies) << 0 << 0;
    QTest::newRow("JSON export") << QByteArray("# x\n[{\"domain\": \".example.com\"}]\n")
                                 << int(R::NotNetscape) << 2 << 0;
    QTest::newRow("six fields") << QByteArray(".example.com\tTRUE\t/\tTRUE\t0\tname\n")
                                << int(R::NotNetscape) << 1 << 0;
    QTest::newRow("expiry not a number")
        << QByteArray(kSiteCookies + ".example.com\tTRUE\t/\tTRUE\tsoon\tn\tv\n")
        << int(R::NotNetscape) << 6 << 0;
    QTest::newRow("flag not TRUE/FALSE")
        << QByteArray(".example.com\tyes\t/\tTRUE\t0\tn\tv\n") << int(R::NotNetscape) << 1 << 0;
}

void SignInCookiesTest::checksCookieFiles() {
    QFETCH(QByteArray, text);
    QFETCH(int, result);
    QFETCH(int, line);
    QFETCH(int, siteCookies);
    const CookieFileCheck check = checkNetscapeCookies(text, QStringLiteral(".example.com"));
    QCOMPARE(int(check.result), result);
    QCOMPARE(check.line, line);
    QCOMPARE(check.siteCookies, siteCookies);
}

void SignInCookiesTest::findsBrowserProfiles_data() {
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("linux: none") << false << QStringList() << QStringList();
    QTest::newRow("linux: chromium and firefox, firefox first")
        << false << QStringList{u"home/.config/chromium"_s, u"home/.mozilla/firefox"_s}
        << QStringList{u"firefox"_s, u"chromium"_s};
    QTest::newRow("linux: firefox twice (snap) is one")
        << false
        << QStringList{u"home/.mozilla/firefox"_s, u"home/snap/firefox/common/.mozilla/firefox"_s}
        << QStringList{u"firefox"_s};
    QTest::newRow("linux: a file is no profile folder")
        << false << QStringList{u"file:home/.config/vivaldi"_s} << QStringList();
    QTest::newRow("windows: roaming and local folders")
        << true
        << QStringList{u"roaming/Mozilla/Firefox/Profiles"_s, u"local/Microsoft/Edge/User Data"_s,
                       u"local/Google/Chrome/User Data"_s, u"home/.mozilla/firefox"_s}
        << QStringList{u"firefox"_s, u"chrome"_s, u"edge"_s};
    QTest::newRow("windows: linux folders count not")
        << true << QStringList{u"home/.config/google-chrome"_s} << QStringList();
}

void SignInCookiesTest::findsBrowserProfiles() {
    QFETCH(bool, windows);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, found);
    QTemporaryDir dir;
    for (const QString& folder : folders) {
        if (folder.startsWith(QLatin1String("file:"))) {
            writeFile(dir.filePath(folder.mid(5)), "x");
        } else {
            QVERIFY(QDir().mkpath(dir.filePath(folder)));
        }
    }
    ProfileRoots roots;
    roots.windows = windows;
    roots.home = dir.filePath(QStringLiteral("home"));
    roots.appData = dir.filePath(QStringLiteral("roaming"));
    roots.localAppData = dir.filePath(QStringLiteral("local"));
    QStringList ids;
    for (const BrowserProfile& browser : browsersFound(roots)) {
        ids << browser.id;
        QVERIFY(!browser.name.isEmpty());
    }
    QCOMPARE(ids, found);
}

void SignInCookiesTest::ytdlpProblemIsItsLastError() {
    QCOMPARE(ytdlpProblem("WARNING: a\nERROR: could not find chrome cookies database\nmore\n"),
             QStringLiteral("could not find chrome cookies database"));
    QCOMPARE(ytdlpProblem("Traceback\n  line\nValueError: bad\n\n"),
             QStringLiteral("ValueError: bad"));
    QCOMPARE(ytdlpProblem(""), QString());
    QCOMPARE(ytdlpProblem("ERROR: " + QByteArray(500, 'x')).size(), 300);
}

void SignInCookiesTest::importStoresOwnerOnlyAndRemembersTheSite() {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("cookies ü.txt"));
    writeFile(source, kSiteCookies);
    CookieSignIn signIn;
    QCOMPARE(signIn.choice(home_), QString());
    QCOMPARE(CookieSignIn::instance()->storedFile(home_), QString());

    const QVariantMap outcome =
        signIn.importFile(QUrl::fromLocalFile(source).toString(),
                          QStringLiteral("https://www.example.com/watch?v=1"));
    QVERIFY2(outcome.value(QStringLiteral("ok")).toBool(),
             qPrintable(outcome.value(u"error"_s).toString()));
    QCOMPARE(outcome.value(QStringLiteral("cookies")).toInt(), 2);
    QCOMPARE(signIn.choice(home_), QStringLiteral("file"));
    QCOMPARE(QSettings().value(QStringLiteral("signIn/.example.com")).toString(),
             QStringLiteral("file"));
    QCOMPARE(signIn.choice(QStringLiteral("https://www.other.org/")), QString());

    // The stored copy is the user's only, and it is what the parse and the downloads get.
    const QString stored = signIn.storedFile(home_);
    QVERIFY(!stored.isEmpty());
    QVERIFY(stored != source);
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(stored).constData(), &info) == 0);
#ifdef Q_OS_UNIX  // Windows keeps no POSIX modes: the file lives in the user's own AppData
    QCOMPARE(info.st_mode & 0777, 0600u);
#endif
    QCOMPARE(readText(stored).toUtf8(), kSiteCookies);
    QCOMPARE(QmlUtils::instance()->getCookiePath(home_), stored);

    // Choosing the login window again hands out the login window's cookies (none here).
    signIn.remember(home_, QStringLiteral("login"));
    QCOMPARE(signIn.storedFile(home_), QString());
    QCOMPARE(QmlUtils::instance()->getCookiePath(home_), QString());
}

void SignInCookiesTest::importRefusesWhatIsNoSiteCookieFile() {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray text;
        const char* error;
        int line;
    } cases[] = {
        {"other site", ".other.org\tTRUE\t/\tFALSE\t0\tid\t1\n", "noSite", 0},
        {"not netscape", "{\"cookies\": []}\n", "format", 1},
        {"empty", "# Netscape HTTP Cookie File\n", "empty", 0},
    };
    CookieSignIn signIn;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeFile(path, c.text);
        const QVariantMap outcome = signIn.importFile(path, home_);
        QVERIFY2(!outcome.value(QStringLiteral("ok")).toBool(), c.name);
        QCOMPARE(outcome.value(QStringLiteral("error")).toString(), QString::fromLatin1(c.error));
        QCOMPARE(outcome.value(QStringLiteral("line")).toInt(), c.line);
    }
    const QVariantMap missing = signIn.importFile(dir.filePath(QStringLiteral("none")), home_);
    QCOMPARE(missing.value(QStringLiteral("error")).toString(), QStringLiteral("unreadable"));
    // Nothing was stored, nothing remembered.
    QCOMPARE(signIn.choice(home_), QString());
    QCOMPARE(signIn.storedFile(home_), QString());
}

void SignInCookiesTest::ytdlpReadsTheCookiesOfAFirefoxProfile() {
    const QString ytdlp = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (ytdlp.isEmpty() || sqlite.isEmpty()) {
        QSKIP("needs yt-dlp and sqlite3");
    }
    // A Firefox profile as Firefox keeps it, in the sandbox's home: yt-dlp looks there.
    const QString profile = QDir::home().filePath(QStringLiteral(".mozilla/firefox/test.default"));
    QVERIFY(QDir().mkpath(profile));
    QFile::remove(profile + QStringLiteral("/cookies.sqlite"));
    QProcess db;
    db.start(sqlite, {profile + QStringLiteral("/cookies.sqlite"),
                      QStringLiteral(
                          "CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT "
                          "NOT NULL DEFAULT '', name TEXT, value TEXT, host TEXT, path TEXT, "
                          "expiry INTEGER, isSecure INTEGER);"
                          "INSERT INTO moz_cookies (name, value, host, path, expiry, isSecure) "
                          "VALUES ('c_user', '42', '.example.com', '/', 2145916800, 1),"
                          "('other', '1', '.other.org', '/', 2145916800, 0);")});
    QVERIFY(db.waitForFinished(10000));
    QCOMPARE(db.exitCode(), 0);

    CookieSignIn signIn;
    signIn.setYtdlpProgram(ytdlp);
    QSignalSpy read(&signIn, &CookieSignIn::browserRead);
    // The link is on a closed loopback port: its page fails, the cookies are read all the same.
    QVERIFY(signIn.readBrowser(QStringLiteral("firefox"), QStringLiteral("http://127.0.0.1:9/v"),
                               home_));
    QVERIFY(signIn.reading());
    QVERIFY(!signIn.readBrowser(QStringLiteral("firefox"), QStringLiteral("http://127.0.0.1:9/v"),
                                home_));
    QVERIFY(read.wait(60000));
    QCOMPARE(read.first().at(1).toString(), QString());
    QVERIFY(!signIn.reading());
    QCOMPARE(signIn.choice(home_), QStringLiteral("browser:firefox"));
    const QString stored = signIn.storedFile(home_);
    QVERIFY(!stored.isEmpty());
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(stored).constData(), &info) == 0);
#ifdef Q_OS_UNIX  // Windows keeps no POSIX modes: the file lives in the user's own AppData
    QCOMPARE(info.st_mode & 0777, 0600u);
#endif
    const QString text = readText(stored);
    QVERIFY2(text.contains(QStringLiteral("c_user\t42")), qPrintable(text));
}

void SignInCookiesTest::aBrowserThatCannotBeReadIsReported() {
    const QString ytdlp = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    if (ytdlp.isEmpty()) {
        QSKIP("needs yt-dlp");
    }
    // No Chromium profile in the sandbox's home: yt-dlp finds no cookie database.
    CookieSignIn signIn;
    signIn.setYtdlpProgram(ytdlp);
    QSignalSpy read(&signIn, &CookieSignIn::browserRead);
    QVERIFY(signIn.readBrowser(QStringLiteral("chromium"), QStringLiteral("http://127.0.0.1:9/v"),
                               home_));
    QVERIFY(read.wait(60000));
    const QVariantList args = read.first();
    QCOMPARE(args.at(0).toString(), QStringLiteral("chromium"));
    QCOMPARE(args.at(1).toString(), QStringLiteral("notRead"));
    QVERIFY2(args.at(2).toString().contains(QStringLiteral("chromium")),
             qPrintable(args.at(2).toString()));
    QCOMPARE(args.at(3).toBool(), true);
    QCOMPARE(signIn.choice(home_), QString());
}

void SignInCookiesTest::aMissingYtdlpIsReported() {
    QTemporaryDir dir;
    CookieSignIn signIn;
    signIn.setYtdlpProgram(dir.filePath(QStringLiteral("yt-dlp")));
    QSignalSpy read(&signIn, &CookieSignIn::browserRead);
    QVERIFY(signIn.readBrowser(QStringLiteral("firefox"),
                               QStringLiteral("https://www.example.com/v"), home_));
    QVERIFY(read.wait(5000));
    QCOMPARE(read.first().at(1).toString(), QStringLiteral("noTool"));
    QCOMPARE(read.first().at(3).toBool(), false);
}

VVD_NATIVE_TEST_MAIN(SignInCookiesTest)

#include "tst_signInCookies.moc"
