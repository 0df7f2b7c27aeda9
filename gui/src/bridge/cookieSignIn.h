// The sign-in without the login window, offered to QML as "cookieSignIn": the cookies of a login
// site come from the user's browser (yt-dlp reads its profile) or from a cookies.txt file the
// user imports. Either ends as a Netscape cookie file kept owner-only in the data folder, which
// qmlUtils.getCookiePath() hands out for the site while that choice stands. The choice is
// remembered per site in the window's settings:
//   ""                 nothing chosen yet
//   "login"            the login window (builds with a web engine)
//   "file"             an imported cookies.txt
//   "browser:<id>"     the cookies of a browser, by yt-dlp's name for it ("browser:firefox")
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "signInCookies.h"

class QProcess;

class CookieSignIn : public QObject {
    Q_OBJECT
    // Whether this build has the login window (Qt WebEngine).
    Q_PROPERTY(bool loginWindowAvailable READ loginWindowAvailable CONSTANT)
    Q_PROPERTY(bool reading READ reading NOTIFY readingChanged)
  public:
    explicit CookieSignIn(QObject* parent = nullptr);
    ~CookieSignIn() override;

    // The process-wide instance handed to QML (never owned by an engine).
    static CookieSignIn* instance();

    bool loginWindowAvailable() const;
    bool reading() const { return process_ != nullptr; }

    // The browsers found on this machine: [{ id, name, chromium }].
    Q_INVOKABLE QVariantList browsers() const;

    // The remembered choice for the site of `home` (see above).
    Q_INVOKABLE QString choice(const QString& home) const;
    Q_INVOKABLE void remember(const QString& home, const QString& choice);

    // The cookie file of the site while the remembered choice is a file or a browser and the
    // file exists; "" otherwise.
    Q_INVOKABLE QString storedFile(const QString& home) const;

    // Checks `path` (a local path or a file URL) as a Netscape cookie file with cookies of the
    // site and stores it for the site. { ok, error, line, cookies }: error is "" or one of
    // "unreadable", "format" (at `line`), "empty", "noSite", "store".
    Q_INVOKABLE QVariantMap importFile(const QString& path, const QString& home);

    // Has yt-dlp read the cookies of `browser` for the link `link` of the site of `home`; ends
    // with browserRead(). False when a reading runs already.
    Q_INVOKABLE bool readBrowser(const QString& browser, const QString& link, const QString& home);
    Q_INVOKABLE void cancelReading();

    // Tests: the yt-dlp to run and the folders to look for browsers in.
    void setYtdlpProgram(const QString& program) { ytdlpOverride_ = program; }
    QString ytdlpProgram() const;
    void setProfileRoots(const ProfileRoots& roots) { rootsOverride_ = roots, hasRoots_ = true; }

  signals:
    // `error` is "" on success, else "noTool" (no yt-dlp), "notRead" (yt-dlp could not read the
    // browser's cookies; `detail` holds its message), "noSite" (the browser holds no cookie of
    // the site: no login there) or "store". `chromium` tells a Chromium-family browser.
    void browserRead(QString browser, QString error, QString detail, bool chromium);
    void readingChanged();

  private:
    QString fileFor(const QString& home) const;
    void finishReading(const QString& error, const QString& detail);

    QPointer<QProcess> process_;
    QString readBrowser_;
    QString readHome_;
    QString readTarget_;
    QString ytdlpOverride_;
    ProfileRoots rootsOverride_;
    bool hasRoots_ = false;
};
