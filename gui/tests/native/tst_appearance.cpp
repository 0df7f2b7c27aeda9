// The theme choice: kept in the window's own settings file, resolved to a theme (System
// follows the desktop: a stand-in portal on a private bus), the preview while the dialog is open,
// and the server's stored choice taken over when it differs.

#include <QDBusConnection>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "appearance.h"
#include "portalStandIn.h"
#include "testSupport.h"

namespace {

// An invalid QVariant removes the key, which is how a test row says that nothing is stored. The
// sync puts the value in the settings file before an Appearance is built.
void storeChoice(const QVariant& value) {
    QSettings settings;
    if (value.isValid()) {
        settings.setValue(QStringLiteral("theme"), value);
    } else {
        settings.remove(QStringLiteral("theme"));
    }
    settings.sync();
}

// A reader that finds no portal: the desktop's scheme is unknown.
std::unique_ptr<ColorSchemeReader> unknownDesktop() {
    // No socket exists at that path, so the connection fails and the result does not depend on the
    // desktop the test runs on. The connection has its own name and leaves the session bus alone.
    return std::make_unique<ColorSchemeReader>(QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")));
}

}  // namespace

// The tests share one settings entry, so each one stores its starting value before it builds an
// Appearance; without that it would see what the previous test left.
class AppearanceTest : public QObject {
    Q_OBJECT

  private slots:
    void storedChoiceAtStart_data();
    void storedChoiceAtStart();
    void choiceIsKeptAcrossStarts();
    void invalidChoiceIsRefused();
    void previewThenSaveOrCancel();
    void adoptStoredChoice_data();
    void adoptStoredChoice();
    void systemWithAnUnknownDesktopIsLight();
    void systemFollowsTheDesktop();
};

void AppearanceTest::storedChoiceAtStart_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("theme");
    QTest::newRow("nothing stored") << QVariant() << "Light"
                                    << "Light";
    QTest::newRow("Dark") << QVariant(QStringLiteral("Dark")) << "Dark"
                          << "Dark";
    QTest::newRow("Light") << QVariant(QStringLiteral("Light")) << "Light"
                           << "Light";
    // Both this row and the next expect the fallback to Light: an unknown name is not kept, and
    // names are compared with their case.
    QTest::newRow("damaged") << QVariant(QStringLiteral("Purple")) << "Light"
                             << "Light";
    QTest::newRow("lower case is no choice") << QVariant(QStringLiteral("dark")) << "Light"
                                             << "Light";
}

void AppearanceTest::storedChoiceAtStart() {
    QFETCH(QVariant, stored);
    QFETCH(QString, choice);
    QFETCH(QString, theme);
    storeChoice(stored);
    // Built only after the store is filled, because the stored choice is expected right after
    // construction.
    Appearance appearance;
    QCOMPARE(appearance.choice(), choice);
    QCOMPARE(appearance.theme(), theme);
    QCOMPARE(appearance.preview(), QString());
}

void AppearanceTest::choiceIsKeptAcrossStarts() {
    storeChoice(QVariant());
    {
        Appearance first;
        QSignalSpy theme(&first, &Appearance::themeChanged);
        QSignalSpy choice(&first, &Appearance::choiceChanged);
        first.setChoice(QStringLiteral("Dark"));
        // Exactly one signal each: a second themeChanged would make the listeners redraw for
        // nothing.
        QCOMPARE(choice.count(), 1);
        QCOMPARE(theme.count(), 1);
        QCOMPARE(first.theme(), QStringLiteral("Dark"));
    }
    Appearance second;
    QCOMPARE(second.choice(), QStringLiteral("Dark"));
    QCOMPARE(QSettings().value(QStringLiteral("theme")).toString(), QStringLiteral("Dark"));
}

void AppearanceTest::invalidChoiceIsRefused() {
    // Starts from Dark and not from the default, so a refusal that fell back to Light would be
    // noticed.
    storeChoice(QStringLiteral("Dark"));
    Appearance appearance;
    QSignalSpy choice(&appearance, &Appearance::choiceChanged);
    // One text that looks like a path and one that is empty; neither may raise a signal or reach
    // the settings.
    appearance.setChoice(QStringLiteral("../../etc"));
    appearance.setChoice(QString());
    QCOMPARE(choice.count(), 0);
    QCOMPARE(appearance.choice(), QStringLiteral("Dark"));
    QCOMPARE(QSettings().value(QStringLiteral("theme")).toString(), QStringLiteral("Dark"));
}

// The settings dialog shows a choice at once, saves it or drops it.
void AppearanceTest::previewThenSaveOrCancel() {
    storeChoice(QStringLiteral("Light"));
    Appearance appearance;
    QSignalSpy theme(&appearance, &Appearance::themeChanged);
    appearance.setPreview(QStringLiteral("Dark"));
    QCOMPARE(appearance.theme(), QStringLiteral("Dark"));
    // The preview changes the theme drawn but not the choice, which is what makes Cancel possible.
    QCOMPARE(appearance.choice(), QStringLiteral("Light"));
    QCOMPARE(theme.count(), 1);
    // Dropped (Cancel): back to the saved choice, nothing stored.
    appearance.setPreview(QString());
    QCOMPARE(appearance.theme(), QStringLiteral("Light"));
    QCOMPARE(QSettings().value(QStringLiteral("theme")).toString(), QStringLiteral("Light"));
    // Saved: the choice is stored, the preview ends without another redraw.
    appearance.setPreview(QStringLiteral("Dark"));
    // The choice is saved while the preview still shows Dark, so ending the preview lands on the
    // same theme. In the other order the theme would go back to Light in between.
    appearance.setChoice(QStringLiteral("Dark"));
    appearance.setPreview(QString());
    QCOMPARE(appearance.theme(), QStringLiteral("Dark"));
    QCOMPARE(QSettings().value(QStringLiteral("theme")).toString(), QStringLiteral("Dark"));
}

void AppearanceTest::adoptStoredChoice_data() {
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("adopted");
    QTest::addColumn<QString>("choice");
    // Only a valid name that differs from the local one is taken over and returns true. An equal,
    // empty or unknown name returns false and leaves the local choice as it is.
    QTest::newRow("differs") << "Light"
                             << "Dark" << true << "Dark";
    QTest::newRow("same") << "Dark"
                          << "Dark" << false << "Dark";
    QTest::newRow("nothing stored on the server") << "Dark"
                                                  << "" << false << "Dark";
    QTest::newRow("not a choice") << "Dark"
                                  << "Blue" << false << "Dark";
}

void AppearanceTest::adoptStoredChoice() {
    QFETCH(QString, local);
    QFETCH(QString, server);
    QFETCH(bool, adopted);
    QFETCH(QString, choice);
    storeChoice(local);
    Appearance appearance;
    appearance.setColorSchemeReader(unknownDesktop());
    QCOMPARE(appearance.adoptStoredChoice(server), adopted);
    QCOMPARE(appearance.choice(), choice);
    // The settings must agree with the object, so a choice taken over from the server is also
    // there at the next start.
    QCOMPARE(QSettings().value(QStringLiteral("theme")).toString(), choice);
}

void AppearanceTest::systemWithAnUnknownDesktopIsLight() {
    storeChoice(QStringLiteral("Dark"));
    Appearance appearance;
    appearance.setColorSchemeReader(unknownDesktop());
    // The move from Dark to System shows that Light comes from the unknown scheme and not from the
    // earlier choice.
    appearance.setChoice(QStringLiteral("System"));
    QCOMPARE(appearance.systemTheme(), QStringLiteral("Light"));
    QCOMPARE(appearance.theme(), QStringLiteral("Light"));
    // A fixed name resolves to itself, whatever the choice or the desktop says.
    QCOMPARE(appearance.themeFor(QStringLiteral("Dark")), QStringLiteral("Dark"));
    QCOMPARE(appearance.themeFor(QStringLiteral("Light")), QStringLiteral("Light"));
}

// "System" draws in the desktop's scheme and follows its changes; a fixed choice does not.
void AppearanceTest::systemFollowsTheDesktop() {
    // The portal starts with 1, dark, while the stored choice is Light, so the two checks below
    // can tell the theme drawn from the desktop's. It must be on the bus before the reader asks
    // for the value.
    Portal<PortalStandIn> portal(1u);
    QVERIFY(portal.registered);
    storeChoice(QStringLiteral("Light"));
    Appearance appearance;
    appearance.setColorSchemeReader(
        std::make_unique<ColorSchemeReader>(QDBusConnection::sessionBus(), 5000));
    QCOMPARE(appearance.theme(), QStringLiteral("Light"));
    QCOMPARE(appearance.systemTheme(), QStringLiteral("Dark"));

    QSignalSpy theme(&appearance, &Appearance::themeChanged);
    appearance.setChoice(QStringLiteral("System"));
    QCOMPARE(appearance.theme(), QStringLiteral("Dark"));
    // The spy counts on to the end of the test: 1 for the switch to System here, 2 after the
    // desktop turns light, and no more after that.
    QCOMPARE(theme.count(), 1);

    QMetaObject::invokeMethod(portal.adaptor, "announce", Q_ARG(uint, 2u));
    QVERIFY(theme.wait(5000));
    QCOMPARE(appearance.theme(), QStringLiteral("Light"));
    // No preference: Light as well, without a redraw.
    QMetaObject::invokeMethod(portal.adaptor, "announce", Q_ARG(uint, 0u));
    QSignalSpy system(&appearance, &Appearance::systemThemeChanged);
    // Waits for systemThemeChanged because themeChanged must not come: light and no preference
    // both draw Light. Without a signal to wait for, the count could be checked before the
    // announcement had arrived.
    QVERIFY(system.wait(5000));
    QCOMPARE(theme.count(), 2);
    QCOMPARE(appearance.theme(), QStringLiteral("Light"));

    appearance.setChoice(QStringLiteral("Light"));
    QMetaObject::invokeMethod(portal.adaptor, "announce", Q_ARG(uint, 1u));
    // The desktop's change to dark is still noticed under a fixed choice; only the theme drawn
    // stays as it was.
    QVERIFY(system.wait(5000));
    QCOMPARE(appearance.theme(), QStringLiteral("Light"));
    QCOMPARE(theme.count(), 2);
}

VVD_NATIVE_TEST_MAIN(AppearanceTest, .privateBus = true)

#include "tst_appearance.moc"
