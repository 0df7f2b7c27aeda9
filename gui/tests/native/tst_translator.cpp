// The translator: language numbers, the catalogue of each code, and its announcements.

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "languages.h"
#include "testSupport.h"
#include "translator.h"

// Checks number and name lookup, catalogue choice with its fallback, and the languageChanged
// signal, building a new Translator in each test that needs one so that no loaded language carries
// over. Qt Test runs loadLanguage once for each row that loadLanguage_data adds. The last test
// walks the languages() table instead, so it also covers codes that have no row here.
class TranslatorTest : public QObject {
    Q_OBJECT

  private slots:
    void languageNumbers();
    void loadLanguage_data();
    void loadLanguage();
    void loadLanguageTwice();
    void everyCatalogueLoads();
};

void TranslatorTest::languageNumbers() {
    Translator translator;
    const QStringList names = {QStringLiteral("English"),    QStringLiteral("Japanese"),
                               QStringLiteral("German"),     QStringLiteral("French"),
                               QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                               QStringLiteral("Italian"),    QStringLiteral("ChineseTrad"),
                               QStringLiteral("Dutch"),      QStringLiteral("Korean")};
    // The position in the list is the language number, checked in both directions: 3 must give
    // "French" and "French" must give 3. Reordering the names changes the numbers expected.
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(translator.getLanguageString(i), names[i]);
        QCOMPARE(translator.getLanguageFromString(names[i]), i);
    }
    // Numbers outside the list, above or below, fall back to English, and names that are not
    // recognised give 0, which is also English's number.
    QCOMPARE(translator.getLanguageString(42), QStringLiteral("English"));
    QCOMPARE(translator.getLanguageString(-1), QStringLiteral("English"));
    QCOMPARE(translator.getLanguageFromString(QStringLiteral("ChineseSimp")), 0);
    QCOMPARE(translator.getLanguageFromString(QStringLiteral("dutch")), 0);  // case counts
}

void TranslatorTest::loadLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("zh-Hant") << "zh-Hant"
                             << ":/eu_zh_TW.qm";
    QTest::newRow("ko") << "ko"
                        << ":/eu_ko.qm";
    QTest::newRow("empty code") << ""
                                << ":/eu_en.qm";
    QTest::newRow("zh-Hans has no catalogue") << "zh-Hans"
                                              << ":/eu_en.qm";
    QTest::newRow("unknown code") << "ru"
                                  << ":/eu_en.qm";
    QTest::newRow("a short code is no code") << "zh-TW"
                                             << ":/eu_en.qm";
    QTest::newRow("a name is no code") << "German"
                                       << ":/eu_en.qm";
}

void TranslatorTest::loadLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, catalogue);
    Translator translator;
    // The spy has to be connected before the load, or it would miss the signal.
    QSignalSpy changed(&translator, &Translator::languageChanged);
    translator.loadLanguage(code);
    QCOMPARE(translator.currentCatalogue(), catalogue);
    QCOMPARE(changed.count(), 1);
    // The signal carries the code as requested, even after a fallback: "ru" loads :/eu_en.qm but
    // is announced as "ru".
    QCOMPARE(changed.at(0).at(0).toString(), code);
}

void TranslatorTest::loadLanguageTwice() {
    Translator translator;
    QSignalSpy changed(&translator, &Translator::languageChanged);
    translator.loadLanguage(QStringLiteral("de"));
    translator.loadLanguage(QStringLiteral("de"));
    // Loading the language already in use is announced again.
    QCOMPARE(changed.count(), 2);
}

void TranslatorTest::everyCatalogueLoads() {
    int catalogues = 0;
    for (const Language& language : languages()) {
        const QString path = Translator::cataloguePath(QString::fromLatin1(language.code));
        QTranslator catalogue;
        QVERIFY2(catalogue.load(path), qPrintable(path));
        // A language with an empty catalogue field must still get a path that loads, but it is not
        // compared or counted.
        if (*language.catalogue != '\0') {
            QCOMPARE(path, QString::fromLatin1(language.catalogue));
            ++catalogues;
        }
    }
    // Giving another language a catalogue of its own means raising this number.
    QCOMPARE(catalogues, 10);
}

VVD_NATIVE_TEST_MAIN(TranslatorTest)

#include "tst_translator.moc"
