#include "signInCookies.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace {

bool isFlag(const QByteArray& field) {
    return field == "TRUE" || field == "FALSE";
}

// Whether `domain` (a cookie's, with or without its leading dot) is the site's or below it.
bool belongsTo(QByteArray domain, const QByteArray& site) {
    if (domain.startsWith('.')) {
        domain.remove(0, 1);
    }
    domain = domain.toLower();
    const QByteArray below = QByteArray(1, '.').append(site);
    return !site.isEmpty() && (domain == site || domain.endsWith(below));
}

}  // namespace

CookieFileCheck checkNetscapeCookies(const QByteArray& text, const QString& siteKey) {
    QByteArray site = siteKey.toLower().toUtf8();
    if (site.startsWith('.')) {
        site.remove(0, 1);
    }
    CookieFileCheck check;
    int cookies = 0;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.startsWith("#HttpOnly_")) {
            line.remove(0, int(sizeof("#HttpOnly_")) - 1);
        } else if (line.trimmed().isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QList<QByteArray> fields = line.split('\t');
        bool expiryIsNumber = false;
        if (fields.size() == 7) {
            fields.at(4).toLongLong(&expiryIsNumber);
        }
        if (fields.size() != 7 || fields.at(0).isEmpty() || !isFlag(fields.at(1)) ||
            !isFlag(fields.at(3)) || !expiryIsNumber || fields.at(5).isEmpty()) {
            check.result = CookieFileCheck::Result::NotNetscape;
            check.line = i + 1;
            check.siteCookies = 0;
            return check;
        }
        ++cookies;
        if (belongsTo(fields.at(0), site)) {
            ++check.siteCookies;
        }
    }
    if (cookies == 0) {
        check.result = CookieFileCheck::Result::NoCookies;
    } else if (check.siteCookies == 0) {
        check.result = CookieFileCheck::Result::NoSiteCookies;
    } else {
        check.result = CookieFileCheck::Result::Ok;
    }
    return check;
}

QList<BrowserProfile> browsersFound(const ProfileRoots& roots) {
    enum Root { Home, AppData, LocalAppData };
    struct Place {
        const char* id;
        const char* name;
        Root root;
        const char* folder;
    };
    // Where yt-dlp looks for each browser's profiles.
    static const Place linuxPlaces[] = {
        {"firefox", "Firefox", Home, ".mozilla/firefox"},
        {"firefox", "Firefox", Home, "snap/firefox/common/.mozilla/firefox"},
        {"chrome", "Google Chrome", Home, ".config/google-chrome"},
        {"chromium", "Chromium", Home, ".config/chromium"},
        {"chromium", "Chromium", Home, "snap/chromium/common/chromium"},
        {"edge", "Microsoft Edge", Home, ".config/microsoft-edge"},
        {"brave", "Brave", Home, ".config/BraveSoftware/Brave-Browser"},
        {"opera", "Opera", Home, ".config/opera"},
        {"vivaldi", "Vivaldi", Home, ".config/vivaldi"},
    };
    static const Place windowsPlaces[] = {
        {"firefox", "Firefox", AppData, "Mozilla/Firefox/Profiles"},
        {"chrome", "Google Chrome", LocalAppData, "Google/Chrome/User Data"},
        {"chromium", "Chromium", LocalAppData, "Chromium/User Data"},
        {"edge", "Microsoft Edge", LocalAppData, "Microsoft/Edge/User Data"},
        {"brave", "Brave", LocalAppData, "BraveSoftware/Brave-Browser/User Data"},
        {"opera", "Opera", AppData, "Opera Software/Opera Stable"},
        {"vivaldi", "Vivaldi", LocalAppData, "Vivaldi/User Data"},
    };
    QList<BrowserProfile> found;
    auto look = [&](const Place& place) {
        const QString base = place.root == Home      ? roots.home
                             : place.root == AppData ? roots.appData
                                                     : roots.localAppData;
        if (base.isEmpty()) {
            return;
        }
        const QString id = QString::fromLatin1(place.id);
        for (const BrowserProfile& known : found) {
            if (known.id == id) {
                return;
            }
        }
        if (QFileInfo(QDir(base).filePath(QString::fromLatin1(place.folder))).isDir()) {
            found.append({id, QString::fromLatin1(place.name)});
        }
    };
    if (roots.windows) {
        for (const Place& place : windowsPlaces) {
            look(place);
        }
    } else {
        for (const Place& place : linuxPlaces) {
            look(place);
        }
    }
    return found;
}

bool isChromiumFamily(const QString& id) {
    static const QStringList chromium = {QStringLiteral("chrome"), QStringLiteral("chromium"),
                                         QStringLiteral("edge"),   QStringLiteral("brave"),
                                         QStringLiteral("opera"),  QStringLiteral("vivaldi")};
    return chromium.contains(id);
}

QString ytdlpProblem(const QByteArray& errorOutput) {
    const QList<QByteArray> lines = errorOutput.split('\n');
    QString last;
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = QString::fromUtf8(it->trimmed());
        if (line.startsWith(QLatin1String("ERROR:"))) {
            last = line.mid(6).trimmed();
            break;
        }
        if (last.isEmpty() && !line.isEmpty()) {
            last = line;
        }
    }
    return last.left(300);
}
