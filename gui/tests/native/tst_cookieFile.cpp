// Cookie file names for a site and the owner-only files they are written to.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "cookieFile.h"
#include "testSupport.h"

// Checks how a site's URL becomes a cookie key and how a cookie file is written. The key test runs
// once per table row and touches no files. The file test works in a temporary directory and asks
// the file system itself for the resulting mode and content, first for an existing file and then
// for a symbolic link.
class CookieFileTest : public QObject {
    Q_OBJECT

  private slots:
    void cookieDomainKey_data();
    void cookieDomainKey();
    void cookieFileIsOwnerOnly();
};

void CookieFileTest::cookieDomainKey_data() {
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
    QTest::newRow("dot-dot host") << "https://www../"
                                  << "";
    QTest::newRow("backslash in the host") << "https://www.a\\..\\b/"
                                           << "";
}

void CookieFileTest::cookieDomainKey() {
    QFETCH(QString, url);
    QFETCH(QString, key);
    // The leading :: selects the free function. Without it the name would resolve to this slot,
    // which takes no arguments.
    QCOMPARE(::cookieDomainKey(url), key);
}

void CookieFileTest::cookieFileIsOwnerOnly() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies ü"));
    // A file left readable by everybody is narrowed to its owner when it is rewritten.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer than the new one");
    old.close();
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);

    QVERIFY(writeOwnerOnlyFile(path, "new"));
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
#ifdef Q_OS_UNIX  // Windows keeps no POSIX modes: the file lives in the user's own AppData
    QCOMPARE(info.st_mode & 0777, 0600u);
#endif
    QCOMPARE(readText(path), QStringLiteral("new"));

    // Never through a symbolic link put in the file's place.
    const QString target = dir.filePath(QStringLiteral("target"));
#ifdef Q_OS_WIN
    const QString link = dir.filePath(QStringLiteral("link.lnk"));  // Windows' links are shortcuts
#else
    const QString link = dir.filePath(QStringLiteral("link"));
#endif
    QVERIFY(QFile::link(target, link));
    QVERIFY(!writeOwnerOnlyFile(link, "x"));
    QVERIFY(!QFile::exists(target));
}

VVD_NATIVE_TEST_MAIN(CookieFileTest)

#include "tst_cookieFile.moc"
