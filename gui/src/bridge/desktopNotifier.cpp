#include "desktopNotifier.h"

#ifndef VVD_NO_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");

}  // namespace

DesktopNotifier::DesktopNotifier(QObject* parent)
    : QObject(parent),
      appName_(QStringLiteral("Valdrin Video Downloader")),
      iconName_(QStringLiteral("example.orlaxis.ValdrinVideoDownloader")) {}

DesktopNotifier::~DesktopNotifier() = default;

DesktopNotifier::Route DesktopNotifier::route(bool windows, bool serviceReachable,
                                              bool trayAvailable) {
    if (!windows && serviceReachable) {
        return Route::FreeDesktop;
    }
    return trayAvailable ? Route::TrayMessage : Route::Dropped;
}

bool DesktopNotifier::trayAvailable() const {
    if (trayAvailable_ >= 0) {
        return trayAvailable_ == 1;
    }
    return QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages();
}

void DesktopNotifier::setTrayAvailable(bool available) {
    trayAvailable_ = available ? 1 : 0;
}

void DesktopNotifier::fallBack(const QString& title, const QString& body, const QString& key,
                               bool error) {
    if (route(false, false, trayAvailable()) == Route::TrayMessage) {
        showTrayMessage(title, body, key, error);
        return;
    }
    emit delivered(key, 0);
}

void DesktopNotifier::showTrayMessage(const QString& title, const QString& body, const QString& key,
                                      bool error) {
    if (!tray_) {
        QIcon icon = QGuiApplication::windowIcon();
        if (icon.isNull()) {
            icon = QIcon(QStringLiteral(":/image/main/win_logo_512.png"));
        }
        tray_ = std::make_unique<QSystemTrayIcon>(icon);
        tray_->setToolTip(appName_);
        connect(tray_.get(), &QSystemTrayIcon::messageClicked, this,
                [this]() { emit activated(trayKey_); });
    }
    tray_->show();
    trayKey_ = key;
    // Plain text: the tray shows no markup.
    tray_->showMessage(title, body,
                       error ? QSystemTrayIcon::Critical : QSystemTrayIcon::Information, 10000);
    emit delivered(key, ++trayMessages_);
}

void DesktopNotifier::setAppName(const QString& name) {
    if (name != appName_) {
        appName_ = name;
        emit appNameChanged();
    }
}

void DesktopNotifier::setIconName(const QString& name) {
    if (name != iconName_) {
        iconName_ = name;
        emit iconNameChanged();
    }
}

void DesktopNotifier::notify(const QString& title, const QString& body, const QString& key,
                             const QString& actionText, bool error) {
#ifdef Q_OS_WIN
    // The tray message is the notification here.
    Q_UNUSED(actionText);
    fallBack(title, body, key, error);
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qDebug().noquote() << "no session bus for notifications";
        fallBack(title, body, key, error);
        return;
    }
    if (!listening_) {
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(onClosed(uint, uint)));
        listening_ = true;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("category"),
         error ? QStringLiteral("transfer.error") : QStringLiteral("transfer.complete")},
        {QStringLiteral("urgency"), QVariant::fromValue<uchar>(error ? 2 : 1)},
        {QStringLiteral("desktop-entry"), iconName_}};
    // Markup in the body is not ours: a file name is shown as it is.
    QString plainBody = body;
    plainBody.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    call << appName_ << uint(0) << iconName_ << title << plainBody
         << QStringList{kDefaultAction, actionText} << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key, title, body, error](QDBusPendingCallWatcher* w) {
                QDBusPendingReply<uint> reply = *w;
                w->deleteLater();
                if (reply.isError()) {
                    qDebug().noquote() << "notification not shown:" << reply.error().message();
                    fallBack(title, body, key, error);
                    return;
                }
                keys_.insert(reply.value(), key);
                emit delivered(key, reply.value());
            });
#endif
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action) {
    const auto found = keys_.constFind(id);
    if (found == keys_.constEnd()) {
        return;  // another program's notification
    }
    if (action == kDefaultAction) {
        emit activated(found.value());
    }
}

void DesktopNotifier::onClosed(uint id, uint /*reason*/) {
    keys_.remove(id);
}
