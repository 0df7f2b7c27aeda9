// The languages table the build makes from resources/i18n/languages.txt: the translator's
// numbers, names that stay unique, text that survives as UTF-8, and the system locale's choice.

#include <QFile>
#include <QSet>
#include <QTest>

#include "languages.h"
#include "testSupport.h"

// Checks the compiled languages table as a whole, then picked rows field by field, and finally the
// lookup from a QLocale to an entry. The table is only read, so the tests do not depend on each
// other's order. An entry's position in the table and its translator number are separate values,
// and one entry has no number at all.
class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void numbersAndNames();
    void rows_data();
    void rows();
    void everyCatalogueIsCompiledIn();
    void locale_data();
    void locale();
};

void LanguagesTest::numbersAndNames() {
    QCOMPARE(languages().size(), size_t(11));
    QSet<int> numbers;
    QSet<QString> codes;
    QSet<QString> names;
    QSet<QString> nativeNames;
    for (const Language& language : languages()) {
        // A negative number marks an entry the translator has no number for. It is left out so
        // that the set holds only usable numbers.
        if (language.number >= 0) {
            numbers.insert(language.number);
        }
        codes.insert(QString::fromLatin1(language.code));
        names.insert(language.nameText());
        nativeNames.insert(QString::fromUtf8(language.nativeName));
        // Number and catalogue come together or not at all: English has 0 and ":/eu_en.qm",
        // Simplified Chinese has -1 and an empty string.
        QCOMPARE(language.number >= 0, *language.catalogue != '\0');
    }
    // Ten distinct values with a minimum of 0 and a maximum of 9 can only be 0 to 9 without a gap.
    // A duplicate would shrink the set below ten.
    QCOMPARE(numbers.size(), 10);
    QCOMPARE(*std::min_element(numbers.begin(), numbers.end()), 0);
    QCOMPARE(*std::max_element(numbers.begin(), numbers.end()), 9);
    // Sets drop duplicates, so a size equal to the table's 11 entries proves that no code is used
    // twice. The same holds for both kinds of name.
    QCOMPARE(codes.size(), 11);
    QCOMPARE(names.size(), 11);
    QCOMPARE(nativeNames.size(), 11);
}

void LanguagesTest::rows_data() {
    // The index into languages(), not the translator number: French is row 4 but number 3.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("nativeName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("shortCode");
    QTest::newRow("English first") << 0 << "en"
                                   << "English"
                                   << "English" << 0 << ":/eu_en.qm"
                                   << "en";
    QTest::newRow("Simplified Chinese has no catalogue")
        << 1 << "zh-Hans" << QStringLiteral("简体中文") << "ChineseSimp" << -1 << ""
        << "";
    QTest::newRow("Traditional Chinese")
        << 2 << "zh-Hant" << QStringLiteral("繁體中文") << "ChineseTrad" << 7 << ":/eu_zh_TW.qm"
        << "zh-TW";
    QTest::newRow("French") << 4 << "fr" << QStringLiteral("Français") << "French" << 3
                            << ":/eu_fr.qm"
                            << "fr";
    QTest::newRow("Japanese") << 8 << "ja" << QStringLiteral("日本語") << "Japanese" << 1
                              << ":/eu_ja.qm"
                              << "ja";
    QTest::newRow("Korean last") << 10 << "ko" << QStringLiteral("한국어") << "Korean" << 9
                                 << ":/eu_ko.qm"
                                 << "ko";
}

void LanguagesTest::rows() {
    QFETCH(int, row);
    QFETCH(QString, code);
    QFETCH(QString, nativeName);
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, catalogue);
    QFETCH(QString, shortCode);
    const Language& language = languages()[static_cast<size_t>(row)];
    QCOMPARE(QString::fromLatin1(language.code), code);
    // The native name is decoded as UTF-8, while the codes and paths are read as Latin-1. Text
    // damaged by the build would show up here.
    QCOMPARE(QString::fromUtf8(language.nativeName), nativeName);
    QCOMPARE(language.nameText(), name);
    QCOMPARE(language.number, number);
    QCOMPARE(QString::fromLatin1(language.catalogue), catalogue);
    QCOMPARE(QString::fromLatin1(language.shortCode), shortCode);
}

void LanguagesTest::everyCatalogueIsCompiledIn() {
    for (const Language& language : languages()) {
        if (*language.catalogue != '\0') {
            // A path starting with ":/" names a Qt resource, so this looks inside the program and
            // not on disk. It fails when the table lists a catalogue that was not compiled in.
            QVERIFY2(QFile::exists(QString::fromLatin1(language.catalogue)), language.catalogue);
        }
    }
}

void LanguagesTest::locale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");  // "" when none is chosen
    // The territory does not prevent a match: Austrian German still finds the German entry.
    QTest::newRow("German (Austria)") << QLocale(QLocale::German, QLocale::Austria) << "German";
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "Japanese";
    QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << "Korean";
    // Chinese needs more than the language to decide. With the traditional script and Taiwan it
    // gives ChineseTrad, while China in the row below gives nothing.
    QTest::newRow("Chinese (Taiwan)")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
        << "ChineseTrad";
    // Simplified Chinese is in the table but has no catalogue, and this locale must not select it.
    QTest::newRow("Chinese (China)") << QLocale(QLocale::Chinese, QLocale::China) << "";
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "";
}

void LanguagesTest::locale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    const Language* language = languageForLocale(locale);
    // A null result means that no language was chosen. It is turned into an empty string to match
    // the rows that expect none.
    QCOMPARE(language != nullptr ? language->nameText() : QString(), name);
}

VVD_NATIVE_TEST_MAIN(LanguagesTest)

#include "tst_languages.moc"
