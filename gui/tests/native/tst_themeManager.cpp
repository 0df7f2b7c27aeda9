// The theme files: the .ini reader, the lookups with their fallbacks, what is logged (once),
// the cache (a lookup reads no file), the theme switch, and the themes compiled into the program.

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "messageLog.h"
#include "testSupport.h"
#include "testThemes.h"
#include "toou2d/themeManager.h"

namespace {

// "section/key=value" for every key, sorted, joined by "|".
QString render(const IniSections& sections) {
    QStringList items;
    for (auto section = sections.constBegin(); section != sections.constEnd(); ++section) {
        for (auto key = section->constBegin(); key != section->constEnd(); ++key) {
            // Key k with value v in section a becomes "a/k=v".
            items.append(section.key() + QLatin1Char('/') + key.key() + QLatin1Char('=') +
                         key.value());
        }
    }
    // Sorting makes the result independent of the order in which the containers are walked, so the
    // expected strings in the data rows can be written by hand in alphabetical order.
    std::sort(items.begin(), items.end());
    return items.join(QLatin1Char('|'));
}

}  // namespace

// The tests go from the bottom up: first the parser on plain bytes, then lookups through a manager
// on the test themes, then loading, caching and switching, and last the themes in the program's
// resources. Each test or data row makes its own manager, so the logged-once memory and the file
// counter start fresh. A manager is set up in a fixed order, search paths first and theme second,
// because the theme is looked for under those paths.
class ThemeManagerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void parseIniText_data();
    void parseIniText();
    void malformedLinesNameFileAndLine();

    void lookup_data();
    void lookup();
    void missingGroupLoggedOnce();
    void missingKeyLoggedOnce();
    void malformedLineLoggedOncePerTheme();
    void missingClassFile();

    void lookupsReadNoFile();
    void themeSwitch();
    void searchPathsInOrder();
    void compiledThemesParseCleanly_data();
    void compiledThemesParseCleanly();

  private:
    // Shared by the tests and only read by them; a test that writes or deletes theme files makes a
    // directory of its own.
    QTemporaryDir root_;
};

void ThemeManagerTest::initTestCase() {
    QVERIFY(writeTestThemes(root_.path()));
}

void ThemeManagerTest::parseIniText_data() {
    // The input is raw bytes rather than a QString, so decoding, the byte order mark and line ends
    // are part of what is tested.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("sections");
    QTest::addColumn<int>("problems");
    QTest::newRow("comment lines") << QByteArray("; about\n[a]\n;k = x\nk = v\n") << "a/k=v" << 0;
    // A semicolon after a space starts a comment, one inside a word does not: "#FF0000 ; red"
    // gives #FF0000, while "1;2" stays whole.
    QTest::newRow("comment after a value")
        << QByteArray("[a]\nk = #FF0000 ; red\nj = 1;2\n") << "a/j=1|a/k=#FF0000" << 0;
    // The expected text cannot show the empty section [a], since render() prints keys only.
    QTest::newRow("keys before any section are the defaults")
        << QByteArray("k = v\n[a]\n") << "GENERAL/k=v" << 0;
    // The second [a] adds to the first instead of replacing it: k goes from 1 to 3, and j keeps
    // its 2.
    QTest::newRow("a section twice is one section, the later key wins")
        << QByteArray("[a]\nk = 1\nj = 2\n[b]\nx = 1\n[a]\nk = 3\n") << "a/j=2|a/k=3|b/x=1" << 0;
    // The quotes themselves are not part of the value.
    QTest::newRow("quoted value keeps its comma")
        << QByteArray("[a]\nk = \"x, y\"\n") << "a/k=x, y" << 0;
    // The parser gives no meaning to the colon or the dot; both stay in the names, and splitting
    // off the state is left to the lookup.
    QTest::newRow("state sections and dotted keys")
        << QByteArray("[g:hover]\nborder.width = 1\n") << "g:hover/border.width=1" << 0;
    // Unless the mark is dropped, the first line does not begin with a bracket and the section is
    // lost. A carriage return left in place would end up in the value.
    QTest::newRow("byte order mark and CRLF")
        << QByteArray("\xEF\xBB\xBF[a]\r\nk = v\r\n") << "a/k=v" << 0;
    // The bytes C3 A8 are the one character U+00E8. The escape ends at the "m" because that is not
    // a hexadecimal digit; a letter from a to f there would be swallowed by it.
    QTest::newRow("UTF-8 text") << QByteArray("[a]\nk = Th\xC3\xA8me\n")
                                << QStringLiteral("a/k=Th\u00E8me") << 0;
    // The three problems are a line without an equals sign, a line with an empty key and a section
    // that is never closed. As "[open" starts no section, the k that follows still belongs to [a].
    QTest::newRow("malformed lines are skipped")
        << QByteArray("[a]\nno equals sign\n= v\n[open\nk = v\n") << "a/k=v" << 3;
    // A key with nothing after the equals sign exists with an empty value, which is different from
    // a missing key.
    QTest::newRow("empty value") << QByteArray("[a]\nk =\n") << "a/k=" << 0;
}

void ThemeManagerTest::parseIniText() {
    QFETCH(QByteArray, text);
    QFETCH(QString, sections);
    QFETCH(int, problems);
    QStringList found;
    // The leading colons are needed: inside the class the plain name means the test slot, which
    // hides the free function.
    QCOMPARE(render(::parseIniText(text, QStringLiteral("x.ini"), &found)), sections);
    QCOMPARE(found.size(), problems);
}

void ThemeManagerTest::malformedLinesNameFileAndLine() {
    QStringList problems;
    ::parseIniText("[a]\nk = v\n\nbroken line\n", QStringLiteral("WRectangle.ini"), &problems);
    QCOMPARE(
        problems,
        QStringList{QStringLiteral("WRectangle.ini:4: not a \"key = value\" line: broken line")});
}

// The rows walk the fallback chain: the group's section for the state, then the group itself, then
// the class defaults.
void ThemeManagerTest::lookup_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");  // invalid: no value
    QTest::newRow("normal") << "card"
                            << "normal"
                            << "color" << QVariant(QStringLiteral("#112233"));
    QTest::newRow("hover") << "card"
                           << "hover"
                           << "color" << QVariant(QStringLiteral("#223344"));
    QTest::newRow("press") << "card"
                           << "press"
                           << "color" << QVariant(QStringLiteral("#334455"));
    QTest::newRow("press has its own radius") << "card"
                                              << "press"
                                              << "radius" << QVariant(QStringLiteral("6"));
    // The state has a section of its own but no colour in it, so the fallback works key by key.
    // The next row reads the opacity that the same section does give.
    QTest::newRow("disable falls back to the group")
        << "card"
        << "disable"
        << "color" << QVariant(QStringLiteral("#112233"));
    QTest::newRow("disable") << "card"
                             << "disable"
                             << "opacity" << QVariant(QStringLiteral("0.25"));
    // Neither the hover section nor the group has a radius, so the lookup goes all the way down to
    // the defaults.
    QTest::newRow("hover falls back to the defaults") << "card"
                                                      << "hover"
                                                      << "radius" << QVariant(QStringLiteral("2"));
    QTest::newRow("group written in two sections") << "card"
                                                   << "normal"
                                                   << "height" << QVariant(QStringLiteral("40"));
    QTest::newRow("colour with alpha, comment dropped")
        << "card"
        << "normal"
        << "border.color" << QVariant(QStringLiteral("#80FF0000"));
    // An empty group name is a valid request for the class defaults. A name that is not in the
    // file, as in the "missing group" row, gives no value instead.
    QTest::newRow("no group: the class defaults") << ""
                                                  << "normal"
                                                  << "radius" << QVariant(QStringLiteral("2"));
    QTest::newRow("unknown state is normal") << "card"
                                             << "focus"
                                             << "color" << QVariant(QStringLiteral("#112233"));
    QTest::newRow("missing key") << "card"
                                 << "normal"
                                 << "width" << QVariant();
    QTest::newRow("missing group") << "nope"
                                   << "normal"
                                   << "color" << QVariant();
    // The key "source" is what makes lookup() ask for another class, WImage, which the test theme
    // does not have.
    QTest::newRow("missing class") << "card"
                                   << "normal"
                                   << "source" << QVariant();
}

void ThemeManagerTest::lookup() {
    QFETCH(QString, group);
    QFETCH(QString, state);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    ThemeManager manager;
    manager.setSearchPaths({root_.path()});
    QVERIFY(manager.setTheme(QStringLiteral("Plain")));
    // The data has no class column, so the key picks the class. A new row with the key "source"
    // would also go to WImage.
    const QString className =
        key == QLatin1String("source") ? QStringLiteral("WImage") : QStringLiteral("WRectangle");
    // An invalid QVariant equals another invalid one, so the rows without a value need no branch
    // of their own.
    QCOMPARE(manager.value(className, group, key, state), value);
}

void ThemeManagerTest::missingGroupLoggedOnce() {
    ThemeManager manager;
    manager.setSearchPaths({root_.path()});
    QVERIFY(manager.setTheme(QStringLiteral("Plain")));
    // Started after the theme is loaded, so the message about the theme's malformed line stays
    // out. The check on the total number of lines below depends on this.
    MessageLog log;
    // Two states with two kinds of lookup make four misses of one group, and values() and value()
    // must share a single message.
    for (const QString& state : {QStringLiteral("normal"), QStringLiteral("hover")}) {
        QVERIFY(
            manager.values(QStringLiteral("WRectangle"), QStringLiteral("nope"), state).isEmpty());
        QVERIFY(!manager
                     .value(QStringLiteral("WRectangle"), QStringLiteral("nope"),
                            QStringLiteral("color"), state)
                     .isValid());
    }
    QCOMPARE(log.count(QStringLiteral("has no group nope for the class WRectangle")), 1);
    // Also rules out a second message about the missing key color: a missing group is reported as
    // such and nothing more.
    QCOMPARE(log.lines().size(), 1);
}

void ThemeManagerTest::missingKeyLoggedOnce() {
    ThemeManager manager;
    manager.setSearchPaths({root_.path()});
    QVERIFY(manager.setTheme(QStringLiteral("Plain")));
    MessageLog log;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!manager
                     .value(QStringLiteral("WRectangle"), QStringLiteral("card"),
                            QStringLiteral("width"), QStringLiteral("normal"))
                     .isValid());
    }
    QCOMPARE(log.count(QStringLiteral("has no key width in the group card")), 1);
}

void ThemeManagerTest::malformedLineLoggedOncePerTheme() {
    // Here the log has to come before the manager, since the message is written while the theme
    // loads.
    MessageLog log;
    ThemeManager manager;
    manager.setSearchPaths({root_.path()});
    QVERIFY(manager.setTheme(QStringLiteral("Plain")));
    QVERIFY(manager.setTheme(QStringLiteral("Night")));
    // Returning to a theme already loaded must not report its lines again.
    QVERIFY(manager.setTheme(QStringLiteral("Plain")));
    QCOMPARE(log.count(QStringLiteral("WRectangle.ini:19: not a \"key = value\" line: this line "
                                      "has no equals sign")),
             1);
    // The rest of the section still counts.
    QCOMPARE(manager.value(QStringLiteral("WRectangle"), QStringLiteral("card"),
                           QStringLiteral("opacity"), QStringLiteral("disable")),
             QVariant(QStringLiteral("0.25")));
}

// The theme's main.ini names two class files, but only WRectangle.ini is written. The missing one
// costs a message and the values of its class; the theme still loads and the other class still
// answers.
void ThemeManagerTest::missingClassFile() {
    QTemporaryDir dir;
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("Lean/main.ini")),
                          "[CONTROLS]\nWImage = WImage.ini\nWRectangle = WRectangle.ini\n"));
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("Lean/WRectangle.ini")),
                          "[GENERAL]\nradius = 4\n"));
    MessageLog log;
    ThemeManager manager;
    manager.setSearchPaths({dir.path()});
    QVERIFY(manager.setTheme(QStringLiteral("Lean")));
    QCOMPARE(log.count(QStringLiteral("the file of WImage (WImage.ini) does not exist")), 1);
    QVERIFY(!manager
                 .value(QStringLiteral("WImage"), QStringLiteral("logo"), QStringLiteral("source"),
                        QString())
                 .isValid());
    // Null strings for group and state mean the class defaults in the normal state.
    QCOMPARE(
        manager.value(QStringLiteral("WRectangle"), QString(), QStringLiteral("radius"), QString()),
        QVariant(QStringLiteral("4")));
}

void ThemeManagerTest::lookupsReadNoFile() {
    // This test deletes its theme files, so it must not use the shared root_.
    QTemporaryDir dir;
    QVERIFY(writeTestThemes(dir.path()));
    ThemeManager manager;
    manager.setSearchPaths({dir.path()});
    QVERIFY(manager.setTheme(QStringLiteral("Plain")));
    QCOMPARE(manager.filesRead(), 3);  // main.ini and the two class files
    QVERIFY(manager.setTheme(QStringLiteral("Night")));
    // Three more files for the second theme, added to the three already read; the counter runs
    // over the manager's whole life.
    QCOMPARE(manager.filesRead(), 6);

    // With the files gone, every lookup still answers from memory.
    QVERIFY(QDir(dir.path()).removeRecursively());
    // The directory is gone by now, so this switch succeeds only if a loaded theme is kept when
    // another one becomes current.
    QVERIFY(manager.setTheme(QStringLiteral("Plain")));
    for (int i = 0; i < 200; ++i) {
        QCOMPARE(manager.value(QStringLiteral("WRectangle"), QStringLiteral("card"),
                               QStringLiteral("color"), QStringLiteral("hover")),
                 QVariant(QStringLiteral("#223344")));
        QCOMPARE(manager
                     .values(QStringLiteral("WTextView"), QStringLiteral("title"),
                             QStringLiteral("normal"))
                     .value(QStringLiteral("text")),
                 QStringLiteral("Hello, theme"));
    }
    // Still 6 after one more switch and 400 lookups.
    QCOMPARE(manager.filesRead(), 6);
}

void ThemeManagerTest::themeSwitch() {
    ThemeManager manager;
    manager.setSearchPaths({root_.path()});
    QVERIFY(manager.setTheme(QStringLiteral("Plain")));
    QCOMPARE(manager.config(QStringLiteral("about")), QStringLiteral("Plain test theme"));
    // Attached after the first setTheme(), so the counts below cover only the later switches.
    QSignalSpy changed(&manager, &ThemeManager::themeChanged);

    QVERIFY(manager.setTheme(QStringLiteral("Night")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(manager.theme(), QStringLiteral("Night"));
    QCOMPARE(manager.config(QStringLiteral("about")), QStringLiteral("Night test theme"));
    QCOMPARE(manager.value(QStringLiteral("WRectangle"), QStringLiteral("card"),
                           QStringLiteral("color"), QStringLiteral("hover")),
             QVariant(QStringLiteral("#000000")));
    QCOMPARE(manager.value(QStringLiteral("WRectangle"), QStringLiteral("card"),
                           QStringLiteral("radius"), QStringLiteral("normal")),
             QVariant(QStringLiteral("8")));

    // A theme that does not exist leaves the current one in place, and says so once.
    MessageLog log;
    // Four refusals: the same unknown name twice, which must be logged once, a name that contains
    // a path, and an empty name.
    for (const QString& name : {QStringLiteral("Missing"), QStringLiteral("Missing"),
                                QStringLiteral("../Plain"), QString()}) {
        QVERIFY(!manager.setTheme(name));
    }
    QCOMPARE(log.count(QStringLiteral("theme \"Missing\" not found")), 1);
    QCOMPARE(manager.theme(), QStringLiteral("Night"));
    // A refused switch sends no signal, so listeners do not reapply a theme that has not changed.
    QCOMPARE(changed.count(), 1);
}

void ThemeManagerTest::searchPathsInOrder() {
    QTemporaryDir empty;
    ThemeManager manager;
    // The first directory holds no theme, so the search has to go on to the second. That one is
    // given as a file URL, which shows that both plain paths and URLs are accepted.
    manager.setSearchPaths({empty.path(), QUrl::fromLocalFile(root_.path()).toString()});
    QVERIFY(manager.setTheme(QStringLiteral("Plain")));
    QCOMPARE(manager.config(QStringLiteral("version")), QStringLiteral("1.0"));
}

void ThemeManagerTest::compiledThemesParseCleanly_data() {
    QTest::addColumn<QString>("theme");
    // Makes one row per directory in the resources, so a newly added theme is covered without a
    // change here.
    for (const QString& theme : QDir(QStringLiteral(":/themes")).entryList(QDir::Dirs)) {
        QTest::newRow(qPrintable(theme)) << theme;
    }
}

void ThemeManagerTest::compiledThemesParseCleanly() {
    QFETCH(QString, theme);
    // Must exist before setTheme(), because the check at the end is about messages written during
    // loading.
    MessageLog log;
    ThemeManager manager;
    // QDir lists the resources as ":/themes", while the manager is given the same place as a qrc
    // URL with a slash at the end.
    manager.setSearchPaths({QStringLiteral("qrc:/themes/")});
    QVERIFY(manager.setTheme(theme));
    QCOMPARE(manager.config(QStringLiteral("version")), QStringLiteral("1.0"));
    for (const QString& className :
         {QStringLiteral("WLinearGradient"), QStringLiteral("WRectangle"), QStringLiteral("WImage"),
          QStringLiteral("WTextView"), QStringLiteral("WTextField")}) {
        // An empty group name asks whether the class has defaults. Each theme has to provide them
        // for all five classes.
        QVERIFY2(manager.hasGroup(className, QString()), qPrintable(className));
    }
    QCOMPARE(log.lines(), QStringList());
}

VVD_NATIVE_TEST_MAIN(ThemeManagerTest)

#include "tst_themeManager.moc"
