// The translator: language numbers, the catalogue of each name, and its announcements.

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "testSupport.h"
#include "translator.h"

// Checks the mapping between language numbers and names, the catalogue chosen for a name, and the
// signal sent when a language is loaded. Numbers are positions in one fixed list, and whatever is
// not in that list falls back to English, number 0. The fallback is silent, so the tests compare
// the resulting catalogue path as well as the signal. Each test uses its own Translator.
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
    // The position in this list is the language number, so the order matters: German is 2 in both
    // directions.
    const QStringList names = {QStringLiteral("English"),    QStringLiteral("Japanese"),
                               QStringLiteral("German"),     QStringLiteral("French"),
                               QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                               QStringLiteral("Italian"),    QStringLiteral("ChineseTrad"),
                               QStringLiteral("Dutch"),      QStringLiteral("Korean")};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(translator.getLanguageString(i), names[i]);
        QCOMPARE(translator.getLanguageFromString(names[i]), i);
    }
    // Numbers past either end give English instead of an empty name.
    QCOMPARE(translator.getLanguageString(42), QStringLiteral("English"));
    QCOMPARE(translator.getLanguageString(-1), QStringLiteral("English"));
    QCOMPARE(translator.getLanguageFromString(QStringLiteral("ChineseSimp")), 0);
    QCOMPARE(translator.getLanguageFromString(QStringLiteral("dutch")), 0);  // case counts
}

void TranslatorTest::loadLanguage_data() {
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

void TranslatorTest::loadLanguage() {
    QFETCH(QString, name);
    QFETCH(QString, catalogue);
    Translator translator;
    QSignalSpy changed(&translator, &Translator::languageChanged);
    translator.loadLanguage(name);
    QCOMPARE(translator.currentCatalogue(), catalogue);
    QCOMPARE(changed.count(), 1);
    // The signal carries the name that was asked for, not the language that was found:
    // "ChineseSimp" is announced although the English catalogue is in use.
    QCOMPARE(changed.at(0).at(0).toString(), name);
}

void TranslatorTest::loadLanguageTwice() {
    Translator translator;
    QSignalSpy changed(&translator, &Translator::languageChanged);
    translator.loadLanguage(QStringLiteral("German"));
    translator.loadLanguage(QStringLiteral("German"));
    // Loading the current language again is announced like any other load, so a listener cannot
    // take the signal as proof of a change.
    QCOMPARE(changed.count(), 2);
}

void TranslatorTest::everyCatalogueLoads() {
    Translator translator;
    // Ten is the length of the list in languageNumbers(). The two must grow together: a language
    // beyond the bound would go unchecked, while a bound too large would only load English again.
    for (int i = 0; i < 10; ++i) {
        const QString path = Translator::cataloguePath(translator.getLanguageString(i));
        QTranslator catalogue;
        QVERIFY2(catalogue.load(path), qPrintable(path));
    }
}

VVD_NATIVE_TEST_MAIN(TranslatorTest)

#include "tst_translator.moc"
