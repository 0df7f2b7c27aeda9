// The shared start-up path: the fonts compiled in (Inter's nine weights, with Qt's fallback
// drawing Japanese, Korean and Traditional Chinese) and what an engine gets from registerQmlTypes.

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <memory>

#include "qmlRegistration.h"
#include "testSupport.h"

// Registers the fonts once, then checks what Qt really resolves them to and whether text in
// several scripts gets real glyphs. The last test builds a small QML object in a fresh engine to
// show that registerQmlTypes supplies both the types and the context objects. The font tests rely
// on initTestCase, which Qt Test runs before the others.
class QmlRegistrationTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void interWeightsCompiledIn();
    void applicationFont();
    void weights_data();
    void weights();
    void everyScriptHasGlyphs_data();
    void everyScriptHasGlyphs();
    void engineGetsTypesAndContext();

  private:
    // The font ids from initTestCase, kept so that a later registration can be compared with the
    // first.
    QList<int> ids_;
};

void QmlRegistrationTest::initTestCase() {
    ids_ = registerApplicationFonts();
}

void QmlRegistrationTest::interWeightsCompiledIn() {
    QCOMPARE(ids_.size(), 9);
    for (int id : qAsConst(ids_)) {
#ifdef Q_OS_WIN
        // Windows' font database names each weight's face as a family of its own ("Inter Thin"),
        // and matches "Inter" with a weight to it (see weights()).
        QVERIFY(QFontDatabase::applicationFontFamilies(id).value(0).startsWith(
            QStringLiteral("Inter")));
#else
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Inter")});
#endif
    }
    QCOMPARE(registerApplicationFonts(), ids_);  // once per process
}

void QmlRegistrationTest::applicationFont() {
    const QFont font = QGuiApplication::font();
    QCOMPARE(font.family(), QStringLiteral("Inter"));
    QCOMPARE(font.pixelSize(), kApplicationFontPixelSize);
    // QFont only repeats the family that was asked for. QFontInfo gives the font Qt matched, so
    // this fails when Inter is requested but not available.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
}

void QmlRegistrationTest::weights_data() {
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("style");
    QTest::newRow("thin") << int(QFont::Thin) << "Thin";
    QTest::newRow("extra light") << int(QFont::ExtraLight) << "Extra Light";
    QTest::newRow("light") << int(QFont::Light) << "Light";
    QTest::newRow("regular") << int(QFont::Normal) << "Regular";
    QTest::newRow("medium") << int(QFont::Medium) << "Medium";
    QTest::newRow("semi-bold") << int(QFont::DemiBold) << "Semi Bold";
    QTest::newRow("bold") << int(QFont::Bold) << "Bold";
    QTest::newRow("extra bold") << int(QFont::ExtraBold) << "Extra Bold";
    QTest::newRow("black") << int(QFont::Black) << "Black";
}

void QmlRegistrationTest::weights() {
    QFETCH(int, weight);
    QFETCH(QString, style);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(14);
    font.setWeight(weight);
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("Inter"));
    QCOMPARE(info.weight(), weight);
#ifdef Q_OS_WIN
    Q_UNUSED(style)  // Windows' font database gives matched fonts no style name
#else
    QCOMPARE(info.styleName().remove(QLatin1Char(' ')), style.remove(QLatin1Char(' ')));
#endif
}

void QmlRegistrationTest::everyScriptHasGlyphs_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << QStringLiteral("Größe ändern");
    QTest::newRow("Japanese") << QStringLiteral("ダウンロード中の動画");
    QTest::newRow("Korean") << QStringLiteral("다운로드 중인 동영상");
    QTest::newRow("Traditional Chinese") << QStringLiteral("正在下載的影片");
}

// Inter has no CJK glyphs: Qt's fallback must find a font that has them, or the text draws as
// boxes (glyph 0).
void QmlRegistrationTest::everyScriptHasGlyphs() {
    QFETCH(QString, text);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(14);
    QTextLayout layout(text, font);
    // Glyph runs exist only after a line has been laid out, so these three calls must come first.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    int glyphs = 0;
    // Fallback can split the text into several runs, each with its own font, so every run is
    // checked and the failure message names the font.
    for (const QGlyphRun& run : runs) {
        for (quint32 glyph : run.glyphIndexes()) {
            QVERIFY2(glyph != 0, qPrintable(QStringLiteral("no glyph in %1 for \"%2\"")
                                                .arg(run.rawFont().familyName(), text)));
            ++glyphs;
        }
    }
    // Catches characters that were dropped without a glyph. Spaces are not required to have one:
    // "Größe ändern" has 12 characters and one space, so at least 11 glyphs are needed.
    QVERIFY(glyphs >= text.size() - text.count(QLatin1Char(' ')));
}

void QmlRegistrationTest::engineGetsTypesAndContext() {
    QQmlEngine engine;
    // Must come before the component is loaded, because its imports and context names are looked
    // up in this engine.
    registerQmlTypes(engine);
    QQmlComponent component(&engine);
    // Each property tests one part of the registration. An unknown type makes creation fail, but a
    // missing context object only leaves its property at the default value, so those two are read
    // back below.
    component.setData(R"(
import QtQml 2.15
import Toou2D 1.0
QtObject {
    property T2DWorld world: T2DWorld {}
    property bool hasUtils: typeof qmlUtils.generateUuid === "function"
    property string english: translator.getLanguageString(0)
})",
                      QUrl(QStringLiteral("qrc:/registration-check.qml")));
    // create() returns null on failure and otherwise hands over an object the caller must delete.
    // Being declared after the engine, it is destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object != nullptr, qPrintable(component.errorString()));
    QVERIFY(object->property("hasUtils").toBool());
    QCOMPARE(object->property("english").toString(), QStringLiteral("English"));
}

VVD_NATIVE_TEST_MAIN(QmlRegistrationTest)

#include "tst_qmlRegistration.moc"
