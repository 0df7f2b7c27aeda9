// The native object offered to QML as "qmlUtils": the server launcher, the cookie jar and the
// cookie files, the machine token, and path, file, clipboard, locale, network and application
// operations.
#pragma once

#include <QLocale>
#include <QMap>
#include <QNetworkCookie>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

#include "cookieFile.h"
#include "handshakeReader.h"
#include "serverFailure.h"
#include "serverLauncher.h"

class LauncherMutex;
class QQmlEngine;
class QWebEngineCookieStore;

class QmlUtils : public QObject {
    Q_OBJECT
  public:
    explicit QmlUtils(QObject* parent = nullptr);
    ~QmlUtils() override;

    // The process-wide instance handed to QML (never owned by an engine).
    static QmlUtils* instance();

    // Process-wide references used by uninit().
    static void setEngine(QQmlEngine* engine);
    static void setInstanceGuard(LauncherMutex* guard);

    // Attaches to the web engine's default cookie store and asks it for every cookie. Does
    // nothing until the program says the web engine was initialised before the application
    // object (tests use the jar without an engine).
    void attachCookieStore();
    void setWebEngineAvailable(bool available);

    // Server launcher.
    Q_INVOKABLE void launchExecutable();
    Q_INVOKABLE void stopExecutable();
    // Starts tovmar again after it stopped by itself (crash, killed): the same data folder,
    // a new access token (the old one may have been seen by whatever ended it).
    Q_INVOKABLE void restartExecutable();
    // The last `lines` lines of tovmar's log in the data folder ("" when there is none).
    Q_INVOKABLE QString serverLogTail(int lines);
    QString serverProgram() const;
    // Starts `program` instead of the tovmar beside the window (tests only).
    void setServerProgram(const QString& program);
    Q_INVOKABLE qint64 serverPid() const;
    // Drops the finished process object; called before the application object goes away.
    void discardServerProcess();

    // Cookies.
    Q_INVOKABLE void getCookie(const QString& strUrl);
    Q_INVOKABLE QString getCookiePath(const QString& strUrl);
    Q_INVOKABLE void clearCookie(const QString& strUrl);

    // The access token of this run (random, in braces), which every request carries.
    Q_INVOKABLE QString generateUuid();
    // The machine's identity for a machine id (32 or 36 hexadecimal digits, braces optional);
    // when the id is not a UUID, the SHA-1 of `fallback` makes one. tovmar derives the same
    // identity for the update service; this form is kept as the reference its tests follow.
    static QString machineToken(const QByteArray& machineId, const QString& fallback);

    // Paths and files.
    Q_INVOKABLE QString getLogPath();
    Q_INVOKABLE QString getDesktopPath();
    Q_INVOKABLE QString getDownloadPath();
    Q_INVOKABLE QString getAppPath();
    // Whether the folder that holds tovmar and its tools can be written, i.e. whether an update
    // of a tool can be put in place there (an installed package's folder belongs to root).
    Q_INVOKABLE bool canReplaceTools();
    Q_INVOKABLE bool isFileExist(const QString& path);
    Q_INVOKABLE bool existFile(const QString& strFilePath);
    Q_INVOKABLE bool createDir(const QString& strDirPath);
    Q_INVOKABLE QString getBaseName(const QString& path);
    Q_INVOKABLE QString getFileName(const QString& path);
    Q_INVOKABLE QString getExtension(const QString& path);
    Q_INVOKABLE void openFileDirectoryAndSelect(const QString& filePath);
    Q_INVOKABLE void openDir(const QString& path);
    // Lets the user pick a folder (the desktop's folder chooser, starting at `start`); the
    // folder's file URL, or "" when the user cancelled.
    Q_INVOKABLE QString chooseFolder(const QString& title, const QString& start);
    Q_INVOKABLE void openDir();
    Q_INVOKABLE QString urlDecode(const QString& strPath);
    Q_INVOKABLE QString urlEncode(const QString& strPath);
    Q_INVOKABLE QString toBase64(const QString& str);

    // Clipboard.
    Q_INVOKABLE QString getCopyText();
    Q_INVOKABLE QString getClipboardText();
    Q_INVOKABLE QString copyText(const QString& text);

    // Locale, network and region.
    // The code of the language the system locale selects ("de"), "en" when none matches.
    Q_INVOKABLE QString systemLanguage();
    static QString languageCodeForLocale(const QLocale& locale);
    Q_INVOKABLE bool isChinaLanguage();
    Q_INVOKABLE bool isChinaTimeZone();
    Q_INVOKABLE QString getIpAddress();
    Q_INVOKABLE bool isChinaIp();
    Q_INVOKABLE QString getUserCountry();
    Q_INVOKABLE QString getUserTimeZone();
    Q_INVOKABLE bool isNetWorkOnline();
    Q_INVOKABLE bool openEmailClient(const QString& email);

    // Application control.
    Q_INVOKABLE void closeApplication();
    Q_INVOKABLE void restartApplication();
    Q_INVOKABLE void restartApp();
    Q_INVOKABLE void delayRestartApp();
    Q_INVOKABLE void shutdown();
    Q_INVOKABLE void uninit();

    // A new copy to start once this one has stopped the server and released its guard.
    struct Restart {
        QString program;
        QStringList arguments;
    };
    std::optional<Restart> pendingRestart() const { return pendingRestart_; }

    // macOS window operations; nothing to do elsewhere.
    Q_INVOKABLE int getMacTitleBarHeight(QObject* window);
    Q_INVOKABLE void layoutMacTitleBarButton(QObject* window, int left, int top);
    Q_INVOKABLE void closeMacContainerForWindow(QObject* window);
    Q_INVOKABLE void addMacTitleBarHeight(QObject* window, int height);

  signals:
    void loadServerSuccess(QString port);
    // tovmar could not be started or ended before it announced its port; `reason` holds what
    // it printed and how it ended. launchExecutable() may then be called again.
    void serverFailed(QString reason);
    // tovmar ended by itself after it had announced its port (it crashed or was killed).
    void serverStopped(QString reason);
    void cookieFinish(QString strUrl, QString strPath);

  public slots:
    void cookieCallback(const QNetworkCookie& cookie);

  private:
    void readServerOutput();
    void readServerErrors();

    ServerProcess* process_ = nullptr;
    HandshakeReader handshake_;
    OutputTail errorTail_;
    OutputTail outputTail_;
    QString serverProgramOverride_;
    // Set while the window stops the server itself: its end is then no failure.
    bool stopping_ = false;
    QMap<QString, CookiesByName> cookieJar_;
#ifdef VVD_NO_WEBENGINE
    QPointer<QObject> cookieStore_;  // never set: no Qt WebEngine in this build
#else
    QPointer<QWebEngineCookieStore> cookieStore_;
#endif
    bool webEngineAvailable_ = false;
    std::optional<Restart> pendingRestart_;
};
