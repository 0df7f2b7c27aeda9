// Desktop notifications against a stand-in notification service on a private session bus:
// what is sent, and the click that comes back.

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include "desktopNotifier.h"
#include "notificationsStandIn.h"
#include "testSupport.h"

// Follows a notification from notify() to the delivered signal, and a click on it back to
// activated with the caller's key. Depending on what is reachable, the message goes to the
// notification service or to the system tray, or it is dropped, and delivered reports an id in all
// three cases, with 0 for a dropped one. The choice itself is also tested alone, as a table. The
// tests share one bus, so the service registered by the first must be gone before the later ones
// run.
class TstDesktopNotifier : public QObject {
    Q_OBJECT
  private slots:
    void sendsAndComesBackOnClick();
    void withoutServiceNothingBreaks();
    void route_data();
    void route();
    void withoutServiceTheTrayShowsIt();
};

void TstDesktopNotifier::sendsAndComesBackOnClick() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.isConnected());
    QObject service;
    // Owned by the plain object, which is what the bus exports.
    auto* standIn = new NotificationsStandIn(&service);
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    DesktopNotifier notifier;
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    QSignalSpy activated(&notifier, &DesktopNotifier::activated);
    notifier.notify(QStringLiteral("Download finished"), QStringLiteral("Tom & <Jerry>.mp3"),
                    QStringLiteral("task-1"), QStringLiteral("Show"), false);
    notifier.notify(QStringLiteral("Download failed"), QStringLiteral("Clip.mp4"),
                    QStringLiteral("task-2"), QStringLiteral("Show"), true);
    // Sending does not wait for the service, so the answers have to be awaited before the recorded
    // calls are read.
    QTRY_COMPARE_WITH_TIMEOUT(delivered.count(), 2, 10000);
    QCOMPARE(delivered.at(0).at(1).toUInt(), 41u);

    QCOMPARE(standIn->calls.size(), 2);
    const NotificationsStandIn::Call& done = standIn->calls.at(0);
    QCOMPARE(done.app, QStringLiteral("Valdrin Video Downloader"));
    // Zero asks for a new notification instead of replacing one already shown.
    QCOMPARE(done.replaces, 0u);
    QCOMPARE(done.icon, QStringLiteral("example.orlaxis.ValdrinVideoDownloader"));
    QCOMPARE(done.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral("example.orlaxis.ValdrinVideoDownloader"));
    QCOMPARE(done.summary, QStringLiteral("Download finished"));
    // Services may read the body as markup, so & and < and > are escaped. Unescaped, "<Jerry>"
    // could be taken for a tag and vanish.
    QCOMPARE(done.body, QStringLiteral("Tom &amp; &lt;Jerry&gt;.mp3"));
    // Actions come as pairs of key and label. The key "default" stands for a click on the
    // notification itself.
    QCOMPARE(done.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Show")}));
    QCOMPARE(done.hints.value(QStringLiteral("category")).toString(),
             QStringLiteral("transfer.complete"));
    // Minus one leaves the display time to the service.
    QCOMPARE(done.timeout, -1);
    QCOMPARE(standIn->calls.at(1).hints.value(QStringLiteral("category")).toString(),
             QStringLiteral("transfer.error"));
    // The last argument of notify() marks a failure. It selects the error category and urgency 2,
    // the critical level.
    QCOMPARE(standIn->calls.at(1).hints.value(QStringLiteral("urgency")).toInt(), 2);

    // A click on the second, then on a notification of another program, then after closing.
    emit standIn->ActionInvoked(42, QStringLiteral("default"));
    QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 10000);
    QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("task-2"));
    // Id 7 was never handed out to this notifier. Services broadcast clics to every listener, so
    // ids that are not its own have to be ignored.
    emit standIn->ActionInvoked(7, QStringLiteral("default"));
    // Closing makes the notifier forget id 41, so the click that follows it finds no key.
    emit standIn->NotificationClosed(41, 2);
    emit standIn->ActionInvoked(41, QStringLiteral("default"));
    // A round trip through the bus, so that the signals above have arrived.
    notifier.notify(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("task-3"),
                    QStringLiteral("Show"), false);
    QTRY_COMPARE_WITH_TIMEOUT(delivered.count(), 3, 10000);
    // Still only the click on 42: neither the foreign id nor the closed one got through.
    QCOMPARE(activated.count(), 1);

    // Later tests in this process expect a bus without the service, so the name has to be
    // released.
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
}

void TstDesktopNotifier::withoutServiceNothingBreaks() {
    DesktopNotifier notifier;
    // With the tray ruled out too, no route is left.
    notifier.setTrayAvailable(false);
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    notifier.notify(QStringLiteral("Download finished"), QStringLiteral("a.mp3"),
                    QStringLiteral("k"), QStringLiteral("Show"), false);
    QTRY_COMPARE_WITH_TIMEOUT(delivered.count(), 1, 10000);
    // A dropped message still emits delivered, with id 0, so a caller waiting for the signal is
    // not left hanging.
    QCOMPARE(delivered.at(0).at(1).toUInt(), 0u);
}

void TstDesktopNotifier::route_data() {
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("serviceReachable");
    QTest::addColumn<bool>("trayAvailable");
    // Stored as a number, so the table does not depend on the enum being usable as a column type.
    QTest::addColumn<int>("route");
    using R = DesktopNotifier::Route;
    QTest::newRow("Linux with the service") << false << true << true << int(R::FreeDesktop);
    QTest::newRow("Linux with the service, no tray")
        << false << true << false << int(R::FreeDesktop);
    QTest::newRow("Linux without the service") << false << false << true << int(R::TrayMessage);
    QTest::newRow("Linux with neither") << false << false << false << int(R::Dropped);
    QTest::newRow("Windows") << true << false << true << int(R::TrayMessage);
    // On Windows the bus is not considered: a reachable service changes nothing, and only the tray
    // decides between showing and dropping.
    QTest::newRow("Windows, whatever the bus") << true << true << true << int(R::TrayMessage);
    QTest::newRow("Windows without a tray") << true << true << false << int(R::Dropped);
}

void TstDesktopNotifier::route() {
    QFETCH(bool, windows);
    QFETCH(bool, serviceReachable);
    QFETCH(bool, trayAvailable);
    QFETCH(int, route);
    // The decision is a static function of three flags, so the Windows rows can be checked on any
    // platform.
    QCOMPARE(int(DesktopNotifier::route(windows, serviceReachable, trayAvailable)), route);
}

// No notification service on the bus, but a system tray: the message becomes a tray message
// (plain text), and a click on it comes back with the key of the message shown last.
void TstDesktopNotifier::withoutServiceTheTrayShowsIt() {
    DesktopNotifier notifier;
    notifier.setTrayAvailable(true);
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    QSignalSpy activated(&notifier, &DesktopNotifier::activated);
    // The icon is created with the first message that needs it, not with the notifier.
    QVERIFY(notifier.trayIcon() == nullptr);
    notifier.notify(QStringLiteral("Download finished"), QStringLiteral("Tom & <Jerry>.mp3"),
                    QStringLiteral("task-1"), QStringLiteral("Show"), false);
    QTRY_COMPARE_WITH_TIMEOUT(delivered.count(), 1, 10000);
    // Tray messages are numbered by the notifier itself, starting from 1, which keeps them
    // distinct from the 0 of a dropped message.
    QCOMPARE(delivered.at(0).at(1).toUInt(), 1u);
    QSystemTrayIcon* tray = notifier.trayIcon();
    QVERIFY(tray != nullptr);
    QCOMPARE(tray->toolTip(), QStringLiteral("Valdrin Video Downloader"));
    QVERIFY(!tray->icon().isNull());
    notifier.notify(QStringLiteral("Download failed"), QStringLiteral("Clip.mp4"),
                    QStringLiteral("task-2"), QStringLiteral("Show"), true);
    QTRY_COMPARE_WITH_TIMEOUT(delivered.count(), 2, 10000);
    QCOMPARE(delivered.at(1).at(1).toUInt(), 2u);
    // The second message reuses the icon. A new one each time would fill the tray.
    QCOMPARE(notifier.trayIcon(), tray);
    // This signal carries no argument, so the notifier can only answer with the key of the latest
    // message, task-2. It is emitted directly, so no waiting is needed.
    emit tray->messageClicked();
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("task-2"));

    // Without a tray it is dropped.
    DesktopNotifier trayless;
    trayless.setTrayAvailable(false);
    QSignalSpy dropped(&trayless, &DesktopNotifier::delivered);
    trayless.notify(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("k"),
                    QStringLiteral("Show"), false);
    QTRY_COMPARE_WITH_TIMEOUT(dropped.count(), 1, 10000);
    QCOMPARE(dropped.at(0).at(1).toUInt(), 0u);
    // A dropped message must not create an icon as a side effect.
    QVERIFY(trayless.trayIcon() == nullptr);
}

// The tests without a service depend on nobody answering, which only a bus of their own can
// ensure.
VVD_NATIVE_TEST_MAIN(TstDesktopNotifier, .privateBus = true)

#include "tst_desktopNotifier.moc"
