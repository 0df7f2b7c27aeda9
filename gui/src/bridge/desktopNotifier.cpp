#include "desktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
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
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qDebug().noquote() << "no session bus for notifications";
        emit delivered(key, 0);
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
            [this, key](QDBusPendingCallWatcher* w) {
                QDBusPendingReply<uint> reply = *w;
                w->deleteLater();
                if (reply.isError()) {
                    qDebug().noquote() << "notification not shown:" << reply.error().message();
                    emit delivered(key, 0);
                    return;
                }
                keys_.insert(reply.value(), key);
                emit delivered(key, reply.value());
            });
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
