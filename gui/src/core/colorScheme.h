// The desktop's light/dark preference. On Linux it comes from the freedesktop settings portal
// (namespace "org.freedesktop.appearance", key "color-scheme": 0 no preference, 1 dark, 2 light)
// over the session bus, and changes are announced while the program runs; on Windows from the
// registry's AppsUseLightTheme value. Anything else, or no answer, is "unknown".
#pragma once

#ifndef VVD_NO_DBUS
#include <QDBusConnection>
#include <QDBusVariant>
#endif
#include <QObject>
#include <QString>
#include <QVariant>

enum class ColorScheme { Unknown, Light, Dark };

// The portal's color-scheme value (an unsigned number, possibly wrapped in variants) as a
// scheme: 1 dark, 2 light, anything else unknown.
ColorScheme colorSchemeFromPortal(const QVariant& value);

class ColorSchemeReader : public QObject {
    Q_OBJECT
  public:
    // Reads the preference once from `bus` (at most timeoutMs) and follows its changes.
#ifndef VVD_NO_DBUS
    explicit ColorSchemeReader(const QDBusConnection& bus, int timeoutMs = 500,
                               QObject* parent = nullptr);
#endif
    // The same on the session bus (the registry on Windows).
    explicit ColorSchemeReader(QObject* parent = nullptr);

    ColorScheme scheme() const {
        return scheme_;
    }
    // Asks again (the portal may have started after us).
    void refresh();

  signals:
    void schemeChanged();

#ifndef VVD_NO_DBUS
  private slots:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
#endif

  private:
    void set(ColorScheme scheme);
    ColorScheme readNow();

#ifndef VVD_NO_DBUS
    QDBusConnection bus_;
#endif
    int timeoutMs_;
    ColorScheme scheme_ = ColorScheme::Unknown;
};
