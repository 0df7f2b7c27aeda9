// A stand-in for the desktop's settings portal (org.freedesktop.portal.Settings on
// org.freedesktop.portal.Desktop) on the test's private session bus: the current form with
// ReadOne and SettingChanged, and an older one with Read only. The stand-in answers from a thread
// and bus connection of its own, so that a blocking call from the test's thread is answered.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QThread>

#include <memory>

class PortalStandIn : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
  public:
    explicit PortalStandIn(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    uint value = 0;

  public slots:
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key);
    // Changes the colour scheme and announces it.
    void announce(uint next);
    // Announces a change of another key of the namespace.
    void announceOther();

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
    QDBusVariant Read(const QString& nameSpace, const QString& key);
};

// Serves an adaptor of the kind given under the portal's name while it lives.
class PortalHost {
  public:
    PortalHost();
    ~PortalHost();
    // Registers the object with its adaptor (made by the caller as the object's child).
    bool serve(QObject* object);

  private:
    QThread thread_;
    QObject* object_ = nullptr;
    std::unique_ptr<QDBusConnection> connection_;
};

template <typename Adaptor>
class Portal {
  public:
    explicit Portal(uint value) {
        auto* object = new QObject;
        adaptor = new Adaptor(object);
        adaptor->value = value;
        registered = host_.serve(object);
    }
    Adaptor* adaptor = nullptr;
    bool registered = false;

  private:
    PortalHost host_;
};
