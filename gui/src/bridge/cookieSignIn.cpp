#include "cookieSignIn.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include "cookieFile.h"
#include "qmlUtils.h"

namespace {

QString settingsKey(const QString& siteKey) {
    return QStringLiteral("signIn/") + siteKey;
}

ProfileRoots machineRoots() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    ProfileRoots roots;
#ifdef Q_OS_WIN
    roots.windows = true;
    roots.appData = QDir::fromNativeSeparators(env.value(QStringLiteral("APPDATA")));
    roots.localAppData = QDir::fromNativeSeparators(env.value(QStringLiteral("LOCALAPPDATA")));
#endif
    roots.home = QDir::homePath();
    return roots;
}

// The folder of the reading's files, readable by the user only (QTemporaryDir makes it 0700):
// yt-dlp writes its cookie file with the default mode.
std::unique_ptr<QTemporaryDir> gReadDir;

}  // namespace

CookieSignIn::CookieSignIn(QObject* parent) : QObject(parent) {}

CookieSignIn::~CookieSignIn() {
    cancelReading();
}

CookieSignIn* CookieSignIn::instance() {
    static CookieSignIn* signIn = [] {
        auto* created = new CookieSignIn;
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return signIn;
}

bool CookieSignIn::loginWindowAvailable() const {
#ifdef VVD_NO_WEBENGINE
    return false;
#else
    return true;
#endif
}

QVariantList CookieSignIn::browsers() const {
    QVariantList list;
    for (const BrowserProfile& browser :
         browsersFound(hasRoots_ ? rootsOverride_ : machineRoots())) {
        list.append(QVariantMap{{QStringLiteral("id"), browser.id},
                                {QStringLiteral("name"), browser.name},
                                {QStringLiteral("chromium"), isChromiumFamily(browser.id)}});
    }
    return list;
}

QString CookieSignIn::choice(const QString& home) const {
    const QString key = cookieDomainKey(home);
    return key.isEmpty() ? QString() : QSettings().value(settingsKey(key)).toString();
}

void CookieSignIn::remember(const QString& home, const QString& choice) {
    const QString key = cookieDomainKey(home);
    if (!key.isEmpty()) {
        QSettings().setValue(settingsKey(key), choice);
    }
}

QString CookieSignIn::fileFor(const QString& home) const {
    const QString key = cookieDomainKey(home);
    if (key.isEmpty()) {
        return QString();
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    // Beside the login window's file of the site (named by the bare key), never in its place.
    return QDir(folder).filePath(QStringLiteral("signin") + key + QStringLiteral(".txt"));
}

QString CookieSignIn::storedFile(const QString& home) const {
    const QString chosen = choice(home);
    if (chosen != QLatin1String("file") && !chosen.startsWith(QLatin1String("browser:"))) {
        return QString();
    }
    const QString path = fileFor(home);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

QVariantMap CookieSignIn::importFile(const QString& path, const QString& home) {
    QVariantMap outcome{{QStringLiteral("ok"), false},
                        {QStringLiteral("error"), QString()},
                        {QStringLiteral("line"), 0},
                        {QStringLiteral("cookies"), 0}};
    const QUrl url(path);
    const QString local = url.isLocalFile() ? url.toLocalFile() : path;
    QFile file(local);
    // A cookie file is small; anything far larger is no cookie file.
    constexpr qint64 kLargest = 16 * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargest) {
        outcome[QStringLiteral("error")] = QStringLiteral("unreadable");
        return outcome;
    }
    const QByteArray text = file.readAll();
    const CookieFileCheck check = checkNetscapeCookies(text, cookieDomainKey(home));
    outcome[QStringLiteral("cookies")] = check.siteCookies;
    switch (check.result) {
        case CookieFileCheck::Result::NotNetscape:
            outcome[QStringLiteral("error")] = QStringLiteral("format");
            outcome[QStringLiteral("line")] = check.line;
            return outcome;
        case CookieFileCheck::Result::NoCookies:
            outcome[QStringLiteral("error")] = QStringLiteral("empty");
            return outcome;
        case CookieFileCheck::Result::NoSiteCookies:
            outcome[QStringLiteral("error")] = QStringLiteral("noSite");
            return outcome;
        case CookieFileCheck::Result::Ok:
            break;
    }
    const QString stored = fileFor(home);
    if (stored.isEmpty() || !writeOwnerOnlyFile(stored, text)) {
        outcome[QStringLiteral("error")] = QStringLiteral("store");
        return outcome;
    }
    remember(home, QStringLiteral("file"));
    outcome[QStringLiteral("ok")] = true;
    return outcome;
}

QString CookieSignIn::ytdlpProgram() const {
    if (!ytdlpOverride_.isEmpty()) {
        return ytdlpOverride_;
    }
    // yt-dlp lies beside tovmar, which runs it for the downloads.
    const QString folder = QFileInfo(QmlUtils::instance()->serverProgram()).absolutePath();
#ifdef Q_OS_WIN
    return QDir(folder).filePath(QStringLiteral("yt-dlp.exe"));
#else
    return QDir(folder).filePath(QStringLiteral("yt-dlp"));
#endif
}

bool CookieSignIn::readBrowser(const QString& browser, const QString& link, const QString& home) {
    if (process_ != nullptr) {
        return false;
    }
    readBrowser_ = browser;
    readHome_ = home;
    const QString program = ytdlpProgram();
    if (!QFileInfo(program).isExecutable()) {
        // Reported once the caller is connected, as every other ending.
        QMetaObject::invokeMethod(
            this,
            [this]() {
                emit browserRead(readBrowser_, QStringLiteral("noTool"), QString(),
                                 isChromiumFamily(readBrowser_));
            },
            Qt::QueuedConnection);
        return true;
    }
    gReadDir = std::make_unique<QTemporaryDir>();
    readTarget_ = gReadDir->filePath(QStringLiteral("cookies.txt"));
    process_ = new QProcess(this);
    process_->setProgram(program);
    // The link is read as far as its page (no download): yt-dlp then writes the browser's
    // cookies to the file named by --cookies as it ends, whatever the page gave.
    process_->setArguments({QStringLiteral("--ignore-config"), QStringLiteral("--no-warnings"),
                            QStringLiteral("--quiet"), QStringLiteral("--skip-download"),
                            QStringLiteral("--no-playlist"),
                            QStringLiteral("--cookies-from-browser"), browser,
                            QStringLiteral("--cookies"), readTarget_, QStringLiteral("--"), link});
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            finishReading(QStringLiteral("noTool"), QString());
        }
    });
    connect(process_, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int, QProcess::ExitStatus) {
                const QByteArray errors = process_->readAllStandardError();
                QFile written(readTarget_);
                if (!written.open(QIODevice::ReadOnly)) {
                    finishReading(QStringLiteral("notRead"), ytdlpProblem(errors));
                    return;
                }
                const QByteArray text = written.readAll();
                written.close();
                const CookieFileCheck check =
                    checkNetscapeCookies(text, cookieDomainKey(readHome_));
                if (check.result != CookieFileCheck::Result::Ok) {
                    finishReading(QStringLiteral("noSite"), QString());
                    return;
                }
                const QString stored = fileFor(readHome_);
                if (stored.isEmpty() || !writeOwnerOnlyFile(stored, text)) {
                    finishReading(QStringLiteral("store"), QString());
                    return;
                }
                remember(readHome_, QStringLiteral("browser:") + readBrowser_);
                finishReading(QString(), QString());
            });
    process_->start();
    emit readingChanged();
    return true;
}

void CookieSignIn::cancelReading() {
    if (process_ == nullptr) {
        return;
    }
    QProcess* process = process_;
    process_ = nullptr;
    process->disconnect(this);
    process->kill();
    process->waitForFinished(3000);
    delete process;
    gReadDir.reset();
    emit readingChanged();
}

void CookieSignIn::finishReading(const QString& error, const QString& detail) {
    if (process_ != nullptr) {
        process_->disconnect(this);
        process_->deleteLater();
        process_ = nullptr;
    }
    gReadDir.reset();
    emit readingChanged();
    emit browserRead(readBrowser_, error, detail, isChromiumFamily(readBrowser_));
}
