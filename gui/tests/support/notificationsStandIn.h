// A stand-in for the desktop's notification service (org.freedesktop.Notifications) for the
// tests' private session bus: it records every Notify call and answers with ids from 41 on;
// its signals (a click, a close) are sent by the test.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class NotificationsStandIn : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    explicit NotificationsStandIn(QObject* parent) : QDBusAbstractAdaptor(parent) {}

    struct Call {
        QString app;
        uint replaces = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };
    QList<Call> calls;

  public slots:
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        calls.append({app, replaces, icon, summary, body, actions, hints, timeout});
        return 40 + static_cast<uint>(calls.size());
    }

  signals:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);
};
