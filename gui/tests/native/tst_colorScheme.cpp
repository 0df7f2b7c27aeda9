// The desktop's colour scheme: the portal's values, and the reader against stand-in portals
// on a private session bus (the current one with ReadOne, an older one with Read only, none).

#include <QDBusConnection>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "colorScheme.h"
#include "portalStandIn.h"
#include "testSupport.h"

// Lets the enum travel in a QVariant, which the data columns and QFETCH need.
Q_DECLARE_METATYPE(ColorScheme)

class ColorSchemeTest : public QObject {
    Q_OBJECT

  private slots:
    void portalValues_data();
    void portalValues();
    void readsTheCurrentPortalAndFollowsItsChanges_data();
    void readsTheCurrentPortalAndFollowsItsChanges();
    void readsAnOlderPortal();
    void noPortalIsUnknownAtOnce();
    void noBusIsUnknown();
};

void ColorSchemeTest::portalValues_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("0 no preference") << QVariant(0u) << ColorScheme::Unknown;
    QTest::newRow("1 dark") << QVariant(1u) << ColorScheme::Dark;
    QTest::newRow("2 light") << QVariant(2u) << ColorScheme::Light;
    QTest::newRow("3 not defined") << QVariant(3u) << ColorScheme::Unknown;
    // On the bus a value can arrive wrapped in one or more variants. This row and the next check
    // that the wrapping is removed, once and twice, before the number is read.
    QTest::newRow("dark in a variant")
        << QVariant::fromValue(QDBusVariant(1u)) << ColorScheme::Dark;
    QTest::newRow("light in two variants")
        << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(2u))))
        << ColorScheme::Light;
    // QVariant would convert this text to the number 1, which means dark, so the type has to be
    // checked and not just converted.
    QTest::newRow("a text") << QVariant(QStringLiteral("1")) << ColorScheme::Unknown;
    QTest::newRow("nothing") << QVariant() << ColorScheme::Unknown;
}

void ColorSchemeTest::portalValues() {
    QFETCH(QVariant, value);
    QFETCH(ColorScheme, scheme);
    QCOMPARE(colorSchemeFromPortal(value), scheme);
}

void ColorSchemeTest::readsTheCurrentPortalAndFollowsItsChanges_data() {
    QTest::addColumn<uint>("start");
    QTest::addColumn<ColorScheme>("startScheme");
    QTest::addColumn<uint>("next");
    QTest::addColumn<ColorScheme>("nextScheme");
    // Start and next differ in scheme in each row, because the test waits for a signal that comes
    // only with a change.
    QTest::newRow("light to dark") << 2u << ColorScheme::Light << 1u << ColorScheme::Dark;
    QTest::newRow("dark to no preference") << 1u << ColorScheme::Dark << 0u << ColorScheme::Unknown;
    QTest::newRow("no preference to dark") << 0u << ColorScheme::Unknown << 1u << ColorScheme::Dark;
}

void ColorSchemeTest::readsTheCurrentPortalAndFollowsItsChanges() {
    QFETCH(uint, start);
    QFETCH(ColorScheme, startScheme);
    QFETCH(uint, next);
    QFETCH(ColorScheme, nextScheme);
    // Registered before the reader exists, since the start value is compared right after
    // construction, with no event loop run by the test in between.
    Portal<PortalStandIn> portal(start);
    QVERIFY(portal.registered);
    ColorSchemeReader reader(QDBusConnection::sessionBus(), 5000);
    QCOMPARE(reader.scheme(), startScheme);

    QSignalSpy changed(&reader, &ColorSchemeReader::schemeChanged);
    // Another key of the namespace changes nothing.
    QMetaObject::invokeMethod(portal.adaptor, "announceOther");
    QMetaObject::invokeMethod(portal.adaptor, "announce", Q_ARG(uint, next));
    QVERIFY(changed.wait(5000));
    // The bus keeps the order of messages from one sender, so the other key's announcement came
    // first; a count of 1 shows that it raised no signal.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reader.scheme(), nextScheme);
}

void ColorSchemeTest::readsAnOlderPortal() {
    Portal<OldPortalStandIn> portal(1u);
    QVERIFY(portal.registered);
    ColorSchemeReader reader(QDBusConnection::sessionBus(), 5000);
    QCOMPARE(reader.scheme(), ColorScheme::Dark);
}

void ColorSchemeTest::noPortalIsUnknownAtOnce() {
    QElapsedTimer clock;
    clock.start();
    ColorSchemeReader reader(QDBusConnection::sessionBus(), 5000);
    QCOMPARE(reader.scheme(), ColorScheme::Unknown);
    // The bus says at once that no one has the name; the start is not held up.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
}

void ColorSchemeTest::noBusIsUnknown() {
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    // Makes sure the connection really failed; otherwise the check below would say nothing about a
    // missing bus.
    QVERIFY(!none.isConnected());
    ColorSchemeReader reader(none);
    QCOMPARE(reader.scheme(), ColorScheme::Unknown);
}

// The test without a portal needs the private bus as well: on a desktop's session bus a real
// portal could answer.
VVD_NATIVE_TEST_MAIN(ColorSchemeTest, .privateBus = true)

#include "tst_colorScheme.moc"
