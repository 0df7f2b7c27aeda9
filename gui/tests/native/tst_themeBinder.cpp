// The theme binder and the world object in a real QML engine prepared by the program's own
// registration: states, fallbacks, colours with alpha, border keys, type conversion, missing
// groups and keys (the target keeps its own values, logged once), group and theme changes.

#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include "messageLog.h"
#include "qmlRegistration.h"
#include "testSupport.h"
#include "testThemes.h"
#include "toou2d/themeBinder.h"

namespace {

// A world on the test themes and a rectangle themed as WRectangle by its `groupName` and
// `themeState`; "disable" while it is disabled.
const char kScene[] = R"(
import QtQuick 2.15
import Toou2D 1.0
Item {
    property alias world: world
    property alias rect: rect
    property alias title: title
    // A call is not followed by the binding: naming T2DWorld.theme makes it follow theme switches.
    property var hoverColour: T2DWorld.theme ? T2DWorld.value("WRectangle", "card", "color", "hover")
                                             : undefined
    property var missingValue: T2DWorld.value("WRectangle", "card", "width")
    property string themeName: T2DWorld.theme
    T2DWorld {
        id: world
        appThemePaths: [themeRoot]
        appStartupTheme: "Plain"
    }
    Rectangle {
        id: rect
        property string groupName: "card"
        property string themeState: "normal"
        color: "white"
        radius: 0
        height: 10
        TThemeBinder {
            className: "WRectangle"
            groupName: rect.groupName
            state: rect.enabled ? rect.themeState : "disable"
        }
    }
    Text {
        id: title
        text: "default"
        TThemeBinder { className: "WTextView"; groupName: "title" }
    }
}
)";

}  // namespace

// Each test runs against its own engine and scene, while the theme files are written once for the
// whole run. A test changes a property of the rectangle or of the world, the scene's bindings pass
// that on to the binder, and the binder writes theme values back into the rectangle. The test then
// reads them with property(), so it sees what QML sees. No event loop is spun between a change and
// its check, so the tests also require theme values to arrive synchronously.
class ThemeBinderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void states_data();
    void states();
    void textAndBoolean();
    void worldLookups();
    void groupChangeReappliesAndRestores();
    void missingGroupKeepsDefaults();
    void invalidValueKeepsDefault();
    void missingPropertyLoggedOnce();
    void themeSwitchReapplies();
    void otherTarget();

    void convert_data();
    void convert();

  private:
    // Goes through the alias on the scene's root item. The scene owns the returned object, so the
    // pointer must not be kept past cleanup().
    QObject* rect() const { return scene_->property("rect").value<QObject*>(); }
    QObject* world() const { return scene_->property("world").value<QObject*>(); }
    QColor colour() const { return rect()->property("color").value<QColor>(); }
    // The rectangle's border is a grouped property whose class is private to Qt Quick, so it is
    // reached as a plain QObject and read by property name.
    QObject* border() const { return rect()->property("border").value<QObject*>(); }

    // Members are destroyed in reverse order: the scene goes first, then its engine, then the
    // directory with the theme files. Keep this order when adding members.
    QTemporaryDir root_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> scene_;
};

void ThemeBinderTest::initTestCase() {
    // A failed check here makes Qt Test skip the test functions, which could not work without the
    // files.
    QVERIFY(writeTestThemes(root_.path()));
}

// Runs before each data row as well as each plain test, so no theme, state or logged-once memory
// held by the engine's objects carries over. The types and themeRoot must be in place before
// create(), because the scene imports the module and reads themeRoot while it is being built.
void ThemeBinderTest::init() {
    engine_ = std::make_unique<QQmlEngine>();
    registerQmlTypes(*engine_);
    engine_->rootContext()->setContextProperty(QStringLiteral("themeRoot"), root_.path());
    QQmlComponent component(engine_.get());
    // The text comes from kScene. The URL only gives it a base address and a name for error
    // messages, so scene.qml need not exist on disk.
    component.setData(kScene, QUrl::fromLocalFile(root_.filePath(QStringLiteral("scene.qml"))));
    scene_.reset(component.create());
    QVERIFY2(scene_ != nullptr, qPrintable(component.errorString()));
}

// QML objects have to go before the engine that made them, hence the explicit order.
void ThemeBinderTest::cleanup() {
    scene_.reset();
    engine_.reset();
}

// Only the columns that vary by state are listed; height and border are the same in every row and
// are checked in states() itself. Radius 2 comes from the class defaults, and press replaces it
// with 6.
void ThemeBinderTest::states_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("opacity");
    QTest::newRow("normal") << "normal" << true << "#112233" << 2.0 << 0.5;
    QTest::newRow("hover") << "hover" << true << "#223344" << 2.0 << 0.5;
    QTest::newRow("press") << "press" << true << "#334455" << 6.0 << 0.5;
    // The scene's binding passes "disable" whenever the rectangle is disabled, whatever themeState
    // holds. That state gives its own opacity, 0.25, but no colour, so the colour is the group's
    // #112233 and not the hover #223344.
    QTest::newRow("disabled wins over hover") << "hover" << false << "#112233" << 2.0 << 0.25;
}

void ThemeBinderTest::states() {
    QFETCH(QString, state);
    QFETCH(bool, enabled);
    QFETCH(QString, expected);
    QFETCH(double, radius);
    QFETCH(double, opacity);
    // Each write re-evaluates the binder's state at once. In the last row the rectangle therefore
    // turns to hover first and to disable second, so its colour must go from #223344 back to
    // #112233.
    rect()->setProperty("themeState", state);
    rect()->setProperty("enabled", enabled);
    QCOMPARE(colour(), QColor(expected));
    QCOMPARE(rect()->property("radius").toDouble(), radius);
    QCOMPARE(rect()->property("opacity").toDouble(), opacity);
    QCOMPARE(rect()->property("height").toDouble(), 40.0);
    // Border keys go to the border; "#AARRGGBB" carries the alpha first.
    QCOMPARE(border()->property("width").toDouble(), 1.0);
    // The theme's text is #80FF0000: alpha 0x80, red 0xFF, green and blue 0. Reading the first
    // pair as red would give red 0x80 and green 0.
    const QColor borderColour = border()->property("color").value<QColor>();
    QCOMPARE(borderColour.alpha(), 0x80);
    QCOMPARE(borderColour.red(), 0xFF);
    QCOMPARE(borderColour.green(), 0);

    // Back to normal: the press radius goes, the group's own values stay.
    rect()->setProperty("enabled", true);
    // In the press row this takes the radius from 6 back to 2, which shows that a state's value
    // does not stick once the state has ended.
    rect()->setProperty("themeState", QStringLiteral("normal"));
    QCOMPARE(colour(), QColor(QStringLiteral("#112233")));
    QCOMPARE(rect()->property("radius").toDouble(), 2.0);
    QCOMPARE(rect()->property("opacity").toDouble(), 0.5);
}

// This binder sets no state, so it also covers the default one. The text "default" written in the
// scene must give way to the theme's, and the theme's visible, which is text in the file, must
// arrive as a real boolean.
void ThemeBinderTest::textAndBoolean() {
    QObject* title = scene_->property("title").value<QObject*>();
    QCOMPARE(title->property("text").toString(), QStringLiteral("Hello, theme"));
    QCOMPARE(title->property("visible").toBool(), false);
    QCOMPARE(title->property("color").value<QColor>(), QColor(QStringLiteral("#272727")));
}

void ThemeBinderTest::worldLookups() {
    // The lookup hands back the text as the theme has it, not a QColor, so it is compared with a
    // string.
    QCOMPARE(scene_->property("hoverColour"), QVariant(QStringLiteral("#223344")));
    // A key the theme lacks is undefined in QML, which C++ reads as an invalid QVariant.
    QVERIFY(!scene_->property("missingValue").isValid());
    // The theme name is read by two routes: through the type name T2DWorld in QML, and from the
    // world object itself.
    QCOMPARE(scene_->property("themeName").toString(), QStringLiteral("Plain"));
    QCOMPARE(world()->property("theme").toString(), QStringLiteral("Plain"));
}

void ThemeBinderTest::groupChangeReappliesAndRestores() {
    rect()->setProperty("groupName", QStringLiteral("plain"));
    QCOMPARE(colour(), QColor(QStringLiteral("#ABCDEF")));
    QCOMPARE(rect()->property("radius").toDouble(), 2.0);  // [GENERAL]
    // Keys the new group does not give return to the rectangle's own values.
    QCOMPARE(rect()->property("height").toDouble(), 10.0);
    // Black is the colour a Rectangle's border has when nobody sets it, so the theme's
    // half-transparent red must be gone.
    QCOMPARE(border()->property("color").value<QColor>(), QColor(Qt::black));
    // Going back to the first group shows that restoring the own values does not stop the binder
    // from applying a group again.
    rect()->setProperty("groupName", QStringLiteral("card"));
    QCOMPARE(rect()->property("height").toDouble(), 40.0);
}

// With an unknown group not even the class defaults apply: the radius is the rectangle's own 0,
// not the 2 that [GENERAL] gives to existing groups.
void ThemeBinderTest::missingGroupKeepsDefaults() {
    MessageLog log;
    rect()->setProperty("groupName", QStringLiteral("absent"));
    // Together with the group change this makes three applications against the same absent group,
    // yet the message may appear only once.
    rect()->setProperty("themeState", QStringLiteral("hover"));
    rect()->setProperty("themeState", QStringLiteral("normal"));
    QCOMPARE(colour(), QColor(Qt::white));
    QCOMPARE(rect()->property("radius").toDouble(), 0.0);
    QCOMPARE(rect()->property("height").toDouble(), 10.0);
    QCOMPARE(rect()->property("opacity").toDouble(), 1.0);
    QCOMPARE(log.count(QStringLiteral("has no group absent for the class WRectangle")), 1);
}

// One unusable value must not hold back the rest of its group: the colour stays white while the
// radius 3 is applied. The change to press applies the group a second time, and the message must
// still come once.
void ThemeBinderTest::invalidValueKeepsDefault() {
    MessageLog log;
    rect()->setProperty("groupName", QStringLiteral("broken"));
    rect()->setProperty("themeState", QStringLiteral("press"));
    QCOMPARE(colour(), QColor(Qt::white));
    QCOMPARE(rect()->property("radius").toDouble(), 3.0);
    QCOMPARE(log.count(QStringLiteral("color = \"not-a-colour\" in the group broken")), 1);
}

// The target is a bare QtObject with a text property only, while the group also gives visible and
// color. Each of these two gets its own message, and the two state changes on completion must not
// repeat them. The log exists before the component is created, so messages from the first
// application count too.
void ThemeBinderTest::missingPropertyLoggedOnce() {
    MessageLog log;
    QQmlComponent component(engine_.get());
    component.setData(R"(
import QtQuick 2.15
import Toou2D 1.0
Item {
    QtObject { id: holder; property string text: "own" }
    TThemeBinder { id: binder; className: "WTextView"; groupName: "title"; target: holder }
    Component.onCompleted: { binder.state = "hover"; binder.state = "normal" }
})",
                      QUrl::fromLocalFile(root_.filePath(QStringLiteral("holder.qml"))));
    // The created item has no parent, so the test owns it. Being a local, it is gone before
    // cleanup() destroys the engine.
    std::unique_ptr<QObject> item(component.create());
    QVERIFY2(item != nullptr, qPrintable(component.errorString()));
    QCOMPARE(log.count(QStringLiteral("WTextView (group title) has no property visible")), 1);
    QCOMPARE(log.count(QStringLiteral("WTextView (group title) has no property color")), 1);
}

void ThemeBinderTest::themeSwitchReapplies() {
    // Nothing touches the binder here; it has to hear of the switch from the world.
    world()->setProperty("theme", QStringLiteral("Night"));
    QCOMPARE(scene_->property("themeName").toString(), QStringLiteral("Night"));
    QCOMPARE(colour(), QColor(Qt::black));
    QCOMPARE(rect()->property("radius").toDouble(), 8.0);
    // Night gives no height, opacity or border: the rectangle's own values are back.
    QCOMPARE(rect()->property("height").toDouble(), 10.0);
    QCOMPARE(rect()->property("opacity").toDouble(), 1.0);
    QCOMPARE(scene_->property("hoverColour"), QVariant(QStringLiteral("#000000")));

    // The return trip shows that the remembered own values and the theme's values stay apart:
    // height goes 40, 10 and 40 again.
    world()->setProperty("theme", QStringLiteral("Plain"));
    QCOMPARE(colour(), QColor(QStringLiteral("#112233")));
    QCOMPARE(rect()->property("height").toDouble(), 40.0);
}

void ThemeBinderTest::otherTarget() {
    QQmlComponent component(engine_.get());
    component.setData(R"(
import QtQuick 2.15
import Toou2D 1.0
Item {
    property alias first: first
    property alias second: second
    property alias binder: binder
    Rectangle { id: first; color: "white" }
    Rectangle { id: second; color: "white" }
    TThemeBinder { id: binder; className: "WRectangle"; groupName: "plain"; target: first }
})",
                      QUrl::fromLocalFile(root_.filePath(QStringLiteral("targets.qml"))));
    std::unique_ptr<QObject> item(component.create());
    QVERIFY2(item != nullptr, qPrintable(component.errorString()));
    auto* first = item->property("first").value<QObject*>();
    auto* second = item->property("second").value<QObject*>();
    QCOMPARE(first->property("color").value<QColor>(), QColor(QStringLiteral("#ABCDEF")));
    // The property takes an object pointer, so it is wrapped as a QObject pointer in a QVariant.
    // One assignment has two effects to check: the old target gets its own white back, and the new
    // one is themed.
    item->property("binder").value<QObject*>()->setProperty("target", QVariant::fromValue(second));
    QCOMPARE(first->property("color").value<QColor>(), QColor(Qt::white));
    QCOMPARE(second->property("color").value<QColor>(), QColor(QStringLiteral("#ABCDEF")));
}

// The type column holds a QMetaType number, the form in which convert() takes it. Rows with ok
// false carry an invalid value that is never compared.
void ThemeBinderTest::convert_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("#RRGGBB") << "#FF8000" << int(QMetaType::QColor) << true
                             << QVariant(QColor(255, 128, 0));
    // The text has alpha first, while the QColor constructor takes it last: 0x40 moves from the
    // front to the fourth argument.
    QTest::newRow("#AARRGGBB") << "#40FF8000" << int(QMetaType::QColor) << true
                               << QVariant(QColor(255, 128, 0, 0x40));
    // QColor itself understands names and the three-digit form. These two rows pin down that theme
    // files accept only the six- and eight-digit forms.
    QTest::newRow("colour name") << "red" << int(QMetaType::QColor) << false << QVariant();
    QTest::newRow("short colour") << "#F80" << int(QMetaType::QColor) << false << QVariant();
    QTest::newRow("not hexadecimal") << "#GG0000" << int(QMetaType::QColor) << false << QVariant();
    QTest::newRow("real") << "0.5" << int(QMetaType::Double) << true << QVariant(0.5);
    QTest::newRow("not a real") << "half" << int(QMetaType::Double) << false << QVariant();
    QTest::newRow("int") << "12" << int(QMetaType::Int) << true << QVariant(12);
    // Rounds to the nearest whole number: 12.6 becomes 13, where cutting off the fraction would
    // give 12.
    QTest::newRow("int written as a real") << "12.6" << int(QMetaType::Int) << true << QVariant(13);
    // The whole text has to be a number; leading digits are not enough.
    QTest::newRow("not an int") << "12px" << int(QMetaType::Int) << false << QVariant();
    QTest::newRow("bool true") << "true" << int(QMetaType::Bool) << true << QVariant(true);
    QTest::newRow("bool 0") << "0" << int(QMetaType::Bool) << true << QVariant(false);
    QTest::newRow("not a bool") << "yes" << int(QMetaType::Bool) << false << QVariant();
    QTest::newRow("url") << "qrc:/image/main/logo.svg" << int(QMetaType::QUrl) << true
                         << QVariant(QUrl(QStringLiteral("qrc:/image/main/logo.svg")));
    QTest::newRow("string") << "Hello, theme" << int(QMetaType::QString) << true
                            << QVariant(QStringLiteral("Hello, theme"));
}

void ThemeBinderTest::convert() {
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(bool, ok);
    QFETCH(QVariant, value);
    QVariant converted;
    QCOMPARE(TThemeBinder::convert(text, type, &converted), ok);
    // Nothing is asserted about the output after a failed conversion, so callers should look at
    // the return value first.
    if (ok) {
        QCOMPARE(converted, value);
    }
}

// A Q_OBJECT class declared in a .cpp file needs its generated .moc included in that same file,
// below the class; without it the test does not link.
VVD_NATIVE_TEST_MAIN(ThemeBinderTest)

#include "tst_themeBinder.moc"
