#include "colorScheme.h"

#ifndef VVD_NO_DBUS
#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#endif
#include <QDebug>
#include <QSettings>

namespace {
const char kPortalService[] = "org.freedesktop.portal.Desktop";
const char kPortalPath[] = "/org/freedesktop/portal/desktop";
const char kSettingsInterface[] = "org.freedesktop.portal.Settings";
const char kAppearance[] = "org.freedesktop.appearance";
const char kColorScheme[] = "color-scheme";

QVariant unwrap(QVariant value) {
    // Read() wraps the value in one more variant than ReadOne(); unwrap whatever arrives.
#ifndef VVD_NO_DBUS
    for (int depth = 0; depth < 4; ++depth) {
        if (value.userType() == qMetaTypeId<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
        } else if (value.userType() == qMetaTypeId<QDBusArgument>()) {
            const QDBusArgument argument = value.value<QDBusArgument>();
            if (argument.currentType() != QDBusArgument::VariantType) {
                break;
            }
            QDBusVariant inner;
            argument >> inner;
            value = inner.variant();
        } else {
            break;
        }
    }
#endif
    return value;
}
}  // namespace

ColorScheme colorSchemeFromPortal(const QVariant& value) {
    const QVariant plain = unwrap(value);
    bool ok = false;
    const uint number = plain.toUInt(&ok);
    if (!ok || plain.userType() == QMetaType::QString) {
        return ColorScheme::Unknown;
    }
    switch (number) {
        case 1:
            return ColorScheme::Dark;
        case 2:
            return ColorScheme::Light;
        default:
            return ColorScheme::Unknown;
    }
}

#ifdef VVD_NO_DBUS
ColorSchemeReader::ColorSchemeReader(QObject* parent) : QObject(parent), timeoutMs_(500) {
    scheme_ = readNow();
}
#else
ColorSchemeReader::ColorSchemeReader(const QDBusConnection& bus, int timeoutMs, QObject* parent)
    : QObject(parent), bus_(bus), timeoutMs_(timeoutMs) {
    if (bus_.isConnected()) {
        bus_.connect(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                     QString::fromLatin1(kSettingsInterface), QStringLiteral("SettingChanged"),
                     this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    }
    scheme_ = readNow();
}

ColorSchemeReader::ColorSchemeReader(QObject* parent)
    : ColorSchemeReader(QDBusConnection::sessionBus(), 500, parent) {}
#endif

void ColorSchemeReader::refresh() {
    set(readNow());
}

ColorScheme ColorSchemeReader::readNow() {
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
    if (!light.isValid()) {
        return ColorScheme::Unknown;
    }
    return light.toInt() == 0 ? ColorScheme::Dark : ColorScheme::Light;
#else
    if (!bus_.isConnected()) {
        return ColorScheme::Unknown;
    }
    const QList<QVariant> arguments = {QString::fromLatin1(kAppearance),
                                       QString::fromLatin1(kColorScheme)};
    // ReadOne is the current method; portals before version 2 only have Read.
    for (const char* method : {"ReadOne", "Read"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
            QString::fromLatin1(kSettingsInterface), QString::fromLatin1(method));
        call.setArguments(arguments);
        const QDBusMessage reply = bus_.call(call, QDBus::Block, timeoutMs_);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            return colorSchemeFromPortal(reply.arguments().constFirst());
        }
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            qDebug().noquote() << "desktop colour scheme not known:" << reply.errorName();
            return ColorScheme::Unknown;
        }
    }
    return ColorScheme::Unknown;
#endif
}

#ifndef VVD_NO_DBUS
void ColorSchemeReader::settingChanged(const QString& nameSpace, const QString& key,
                                       const QDBusVariant& value) {
    if (nameSpace == QLatin1String(kAppearance) && key == QLatin1String(kColorScheme)) {
        set(colorSchemeFromPortal(value.variant()));
    }
}
#endif

void ColorSchemeReader::set(ColorScheme scheme) {
    if (scheme != scheme_) {
        scheme_ = scheme;
        emit schemeChanged();
    }
}
