#include "desktopIntegration.h"

#ifndef VVD_NO_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

QString localPathFromUi(const QString& path) {
    QString local = path;
    if (local.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        // "file:", "file://" and "file:///" heads and the slashes after them become one "/".
        local = local.mid(5);
        static const QRegularExpression leadingSlashes(QStringLiteral("^/+"));
        local.replace(leadingSlashes, QStringLiteral("/"));
#ifndef Q_OS_WIN
        if (!local.startsWith(QLatin1Char('/'))) {
            local.prepend(QLatin1Char('/'));
        }
#else
        if (local.startsWith(QLatin1Char('/')) && local.size() > 2 &&
            local.at(2) == QLatin1Char(':')) {
            local.remove(0, 1);  // "/C:/x" -> "C:/x"
        }
#endif
    }
    if (local.isEmpty()) {
        return local;
    }
    return QDir::cleanPath(local);
}

QString windowsFolderArgument(const QString& path) {
    QString folder = path;
    if (!folder.startsWith(QLatin1Char('/'))) {
        folder.replace(QStringLiteral("//"), QStringLiteral("/"));
    }
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return folder;
}

#ifdef Q_OS_WIN

void showInFileManager(const QString& localFile) {
    QProcess explorer;
    explorer.setProgram(QStringLiteral("explorer.exe"));
    explorer.setNativeArguments(QStringLiteral("/select,\"") + QDir::toNativeSeparators(localFile) +
                                QLatin1Char('"'));
    explorer.startDetached();
}

bool openFolder(const QString& localFolder) {
    return QProcess::startDetached(QStringLiteral("explorer.exe"),
                                   {windowsFolderArgument(localFolder)});
}

#else

void showInFileManager(const QString& localFile) {
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(localFile).toEncoded());
    const QString folder = QFileInfo(localFile).absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{uri} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, folder]() {
        const QDBusPendingReply<> reply = *watcher;
        if (reply.isError()) {
            qDebug() << "file manager did not answer:" << reply.error().message();
            openFolder(folder);
        }
        watcher->deleteLater();
    });
}

bool openFolder(const QString& localFolder) {
    // A file URL, so the argument can never be read as an option of xdg-open.
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(localFolder).toEncoded());
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url});
}

#endif
