// The desktop's colour scheme: the portal's values, and the reader against stand-in portals
// on a private session bus (the current one with ReadOne, an older one with Read only, none).

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

#include "colorScheme.h"
#include "testSupport.h"

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
}  // namespace

// The settings portal as desktops have it since version 2: ReadOne gives the value itself.
class PortalStandIn : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
  public:
    explicit PortalStandIn(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    uint value = 0;

  public slots:
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key) {
        if (nameSpace == QLatin1String("org.freedesktop.appearance") &&
            key == QLatin1String("color-scheme")) {
            return QDBusVariant(value);
        }
        return QDBusVariant(QStringLiteral("other"));
    }
    void announce(uint next) {
        value = next;
        emit SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                            QStringLiteral("color-scheme"), QDBusVariant(next));
    }
    void announceOther() {
        emit SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                            QStringLiteral("accent-color"), QDBusVariant(1u));
    }

  signals:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
};

// An older portal: only Read, whose value comes wrapped in one more variant.
class OldPortalStandIn : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
  public:
    explicit OldPortalStandIn(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    uint value = 0;

  public slots:
    QDBusVariant Read(const QString& /*nameSpace*/, const QString& /*key*/) {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
    }
};

// A stand-in served from its own thread and bus connection, so that the reader's blocking call
// from the test's thread is answered.
template <typename Adaptor>
class Portal {
  public:
    explicit Portal(uint value) {
        object_ = new QObject;
        adaptor = new Adaptor(object_);
        adaptor->value = value;
        object_->moveToThread(&thread_);
        thread_.start();
        connection_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal")));
        connection_->registerObject(kPath, object_);
        registered = connection_->registerService(kService);
    }
    ~Portal() {
        connection_->unregisterService(kService);
        connection_->unregisterObject(kPath);
        connection_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        QMetaObject::invokeMethod(object_, "deleteLater");
        thread_.quit();
        thread_.wait();
    }
    Adaptor* adaptor = nullptr;
    bool registered = false;

  private:
    QThread thread_;
    QObject* object_ = nullptr;
    std::unique_ptr<QDBusConnection> connection_;
};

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
    QTest::newRow("dark in a variant")
        << QVariant::fromValue(QDBusVariant(1u)) << ColorScheme::Dark;
    QTest::newRow("light in two variants")
        << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(2u))))
        << ColorScheme::Light;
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
    QTest::newRow("light to dark") << 2u << ColorScheme::Light << 1u << ColorScheme::Dark;
    QTest::newRow("dark to no preference") << 1u << ColorScheme::Dark << 0u << ColorScheme::Unknown;
    QTest::newRow("no preference to dark") << 0u << ColorScheme::Unknown << 1u << ColorScheme::Dark;
}

void ColorSchemeTest::readsTheCurrentPortalAndFollowsItsChanges() {
    QFETCH(uint, start);
    QFETCH(ColorScheme, startScheme);
    QFETCH(uint, next);
    QFETCH(ColorScheme, nextScheme);
    Portal<PortalStandIn> portal(start);
    QVERIFY(portal.registered);
    ColorSchemeReader reader(QDBusConnection::sessionBus(), 5000);
    QCOMPARE(reader.scheme(), startScheme);

    QSignalSpy changed(&reader, &ColorSchemeReader::schemeChanged);
    // Another key of the namespace changes nothing.
    QMetaObject::invokeMethod(portal.adaptor, "announceOther");
    QMetaObject::invokeMethod(portal.adaptor, "announce", Q_ARG(uint, next));
    QVERIFY(changed.wait(5000));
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
    QVERIFY(!none.isConnected());
    ColorSchemeReader reader(none);
    QCOMPARE(reader.scheme(), ColorScheme::Unknown);
}

VVD_NATIVE_TEST_MAIN(ColorSchemeTest, .privateBus = true)

#include "tst_colorScheme.moc"
