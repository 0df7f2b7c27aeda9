// Netscape cookie files handed to the server (and from there to yt-dlp) for sites that need a
// login.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkCookie>
#include <QString>

// Cookies of one domain, by name.
using CookiesByName = QMap<QString, QNetworkCookie>;

// The jar key for a site address: "https://www.example.com/..." gives ".example.com" (a port
// after the host is left out: cookies do not belong to ports). Keys that
// could not name a plain file ("", ".", "..", or with a path separator) come back empty.
QString cookieDomainKey(const QString& url);

// The file content: header line, empty line, one tab-separated line per cookie in name order,
// no line end after the last one.
QByteArray netscapeCookieText(const CookiesByName& cookies);

// Creates or truncates `path` readable and writable by its owner only and writes `data`.
bool writeOwnerOnlyFile(const QString& path, const QByteArray& data);
