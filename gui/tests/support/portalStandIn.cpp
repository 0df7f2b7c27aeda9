/*
 * Answers settings portal calls on the bus from a thread of its own. PortalHost starts the thread,
 * then serve() moves the caller's object there, opens a separate named connection and exports the
 * object before claiming the service name, so a client that sees the name finds the object. The
 * destructor undoes this and ends the thread last.
 */
#include "portalStandIn.h"

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kConnection = QStringLiteral("portal");
}  // namespace

QDBusVariant PortalStandIn::ReadOne(const QString& nameSpace, const QString& key) {
    if (nameSpace == QLatin1String("org.freedesktop.appearance") &&
        key == QLatin1String("color-scheme")) {
        return QDBusVariant(value);
    }
    return QDBusVariant(QStringLiteral("other"));
}

void PortalStandIn::announce(uint next) {
    value = next;
    emit SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                        QStringLiteral("color-scheme"), QDBusVariant(next));
}

void PortalStandIn::announceOther() {
    emit SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                        QStringLiteral("accent-color"), QDBusVariant(1u));
}

QDBusVariant OldPortalStandIn::Read(const QString& /*nameSpace*/, const QString& /*key*/) {
    // Two layers: a reader must unwrap twice to reach the number.
    return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
}

PortalHost::PortalHost() {
    thread_.start();
}

bool PortalHost::serve(QObject* object) {
    object_ = object;
    // Children move with their parent, so the adaptor goes along.
    object_->moveToThread(&thread_);
    connection_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection));
    connection_->registerObject(kPath, object_);
    return connection_->registerService(kService);
}

PortalHost::~PortalHost() {
    if (connection_ != nullptr) {
        connection_->unregisterService(kService);
        connection_->unregisterObject(kPath);
        connection_.reset();
        QDBusConnection::disconnectFromBus(kConnection);
    }
    if (object_ != nullptr) {
        // Queued into thread_, where the object lives.
        QMetaObject::invokeMethod(object_, "deleteLater");
    }
    thread_.quit();
    thread_.wait();
}
