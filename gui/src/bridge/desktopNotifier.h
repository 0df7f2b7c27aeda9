// Desktop notifications: a short message with a title and a line of text that the desktop
// shows outside the window, and a click on it that comes back as `activated(key)`. On Linux
// this is the freedesktop notification service on the session bus; where that service is
// missing (no session bus, no service that owns or can start the name) the message goes to
// the system tray as a tray message, and without a tray it is dropped (the window shows the
// same state anyway). On Windows it is always the tray message.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class QSystemTrayIcon;

// The icon and the desktop entry named in each notification are the installed desktop entry's
// (iconName, by default the application id).
class DesktopNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appName READ appName WRITE setAppName NOTIFY appNameChanged)
    Q_PROPERTY(QString iconName READ iconName WRITE setIconName NOTIFY iconNameChanged)
  public:
    explicit DesktopNotifier(QObject* parent = nullptr);
    ~DesktopNotifier() override;

    QString appName() const { return appName_; }
    void setAppName(const QString& name);
    QString iconName() const { return iconName_; }
    void setIconName(const QString& name);

    // Shows a notification. `key` comes back with `activated` when the user clicks it;
    // `actionText` labels the click where the desktop shows it as a button; `error` marks a
    // failure (another category and a higher urgency). The call does not wait for the desktop.
    Q_INVOKABLE void notify(const QString& title, const QString& body, const QString& key,
                            const QString& actionText, bool error);

    // Where a notification goes.
    enum class Route { FreeDesktop, TrayMessage, Dropped };
    // Windows: the tray message. Elsewhere the notification service when it can be reached,
    // else the tray message when there is a system tray, else nothing.
    static Route route(bool windows, bool serviceReachable, bool trayAvailable);

    // Whether a system tray can show the messages: the system's answer unless set (tests).
    bool trayAvailable() const;
    void setTrayAvailable(bool available);
    // The tray icon that shows the messages; null until the first one.
    QSystemTrayIcon* trayIcon() const { return tray_.get(); }

  signals:
    void appNameChanged();
    void iconNameChanged();
    void activated(const QString& key);
    // The desktop took the notification (id > 0) or could not show it (id 0).
    void delivered(const QString& key, uint id);

  private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

  private:
    // The tray message when a tray can show one, else nothing: on Windows always, elsewhere
    // when the notification service could not take the notification.
    void fallBack(const QString& title, const QString& body, const QString& key, bool error);
    void showTrayMessage(const QString& title, const QString& body, const QString& key, bool error);

    QString appName_;
    QString iconName_;
    QHash<uint, QString> keys_;
    bool listening_ = false;
    std::unique_ptr<QSystemTrayIcon> tray_;
    QString trayKey_;  // the key of the tray message shown last (the tray shows one at a time)
    uint trayMessages_ = 0;
    int trayAvailable_ = -1;  // -1: ask the system
};
