#include "cookieFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

QString cookieDomainKey(const QString& url) {
    QString text = url.toLower();
    const int www = text.indexOf(QStringLiteral("www."));
    if (www >= 0) {
        text = text.mid(www);
    }
    // Index 3 skips the letters "www" and keeps the dot.
    const int slash = text.indexOf(QLatin1Char('/'));
    QString key;
    if (slash < 0) {
        key = text.mid(3);
    } else if (slash > 3) {
        key = text.mid(3, slash - 3);
    }
    // Cookies belong to a host whatever its port: "www.example.com:8443" is ".example.com".
    const int colon = key.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool isPort = false;
        key.mid(colon + 1).toUInt(&isPort);
        if (isPort) {
            key.truncate(colon);
        }
    }
    if (key.isEmpty() || key == QLatin1String(".") || key == QLatin1String("..") ||
        key.contains(QLatin1Char('\\'))) {
        return QString();
    }
    return key;
}

QByteArray netscapeCookieText(const CookiesByName& cookies) {
    QByteArray text = "# Netscape HTTP Cookie File\n\n";
    bool first = true;
    for (const QNetworkCookie& cookie : cookies) {  // QMap iterates in ascending name order
        qint64 expiry = 0;
        if (!cookie.isSessionCookie() && cookie.expirationDate().isValid()) {
            expiry = std::max<qint64>(0, cookie.expirationDate().toSecsSinceEpoch());
        }
        if (!first) {
            text += '\n';
        }
        first = false;
        text += cookie.domain().toUtf8() + "\tTRUE\t" + cookie.path().toUtf8() + "\tTRUE\t" +
                QByteArray::number(expiry) + '\t' + cookie.name() + '\t' + cookie.value();
    }
    return text;
}

bool writeOwnerOnlyFile(const QString& path, const QByteArray& data) {
#ifdef Q_OS_WIN
    // The bytes as given (a cookies.txt copy stays the file it was), and never through a link
    // (a shortcut or a symbolic link) put in the file's place.
    if (QFileInfo(path).isSymLink()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(data) == data.size();
#else
    // Created with mode 0600 from the start, so the cookies are never readable by others, and
    // never through a symbolic link planted in place of the file.
    const QByteArray native = QFile::encodeName(path);
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0;  // an existing file keeps its old mode otherwise
    const char* bytes = data.constData();
    qint64 left = data.size();
    while (ok && left > 0) {
        const ssize_t written = ::write(fd, bytes, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            ok = false;
            break;
        }
        bytes += written;
        left -= written;
    }
    if (::close(fd) != 0) {
        ok = false;
    }
    return ok;
#endif
}
