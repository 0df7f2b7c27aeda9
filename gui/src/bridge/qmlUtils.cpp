#include "qmlUtils.h"

#include <cstdio>

#include <QClipboard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QQmlEngine>
#ifndef VVD_NO_WEBENGINE
#include <QQuickWebEngineProfile>
#endif
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#ifndef VVD_NO_WEBENGINE
#include <QWebEngineCookieStore>
#endif

#include "cookieSignIn.h"
#include "desktopIntegration.h"
#include "instanceGuard.h"
#include "languages.h"
#include "processSignals.h"

namespace {
QPointer<QQmlEngine> gEngine;
LauncherMutex* gInstanceGuard = nullptr;
constexpr int kStopWaitMs = 30000;
}  // namespace

namespace {

// The access token of the running server, process-wide: made on first use, renewed when the
// server is started again after it stopped by itself.
QString& runToken() {
    static QString token;
    return token;
}

}  // namespace

QmlUtils::QmlUtils(QObject* parent) : QObject(parent) {}

QmlUtils::~QmlUtils() {
    discardServerProcess();
}

QmlUtils* QmlUtils::instance() {
    static QmlUtils* utils = [] {
        auto* created = new QmlUtils;
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return utils;
}

void QmlUtils::setEngine(QQmlEngine* engine) {
    gEngine = engine;
}

void QmlUtils::setInstanceGuard(LauncherMutex* guard) {
    gInstanceGuard = guard;
}

// ---- server launcher ------------------------------------------------------------------------

QString QmlUtils::serverProgram() const {
    if (!serverProgramOverride_.isEmpty()) {
        return serverProgramOverride_;
    }
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tovmar.exe");
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tovmar");
#endif
}

void QmlUtils::setServerProgram(const QString& program) {
    serverProgramOverride_ = program;
}

qint64 QmlUtils::serverPid() const {
    return process_ ? process_->processId() : 0;
}

void QmlUtils::launchExecutable() {
    if (process_ != nullptr && process_->state() != QProcess::NotRunning) {
        // One server per window: a second one would share the data folder unannounced.
        qDebug() << "launchExecutable: the server is already running";
        return;
    }
    if (handshake_.announced()) {
        // The port is announced once per window; a second server would never be reached.
        qDebug() << "launchExecutable: a server was already announced";
        return;
    }
    if (process_ != nullptr) {
        process_->disconnect(this);
        process_->deleteLater();
    }
    process_ = new ServerProcess(this);
    handshake_ = HandshakeReader();
    errorTail_.clear();
    outputTail_.clear();
    stopping_ = false;
    const QString dataDir = getLogPath();
    const QString token = generateUuid().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    // The token is the server's access key: it never goes into a log.
    qDebug().noquote() << QStringLiteral("path = ") + dataDir + QStringLiteral(", uuid = <hidden>");
    const QString program = serverProgram();
    qDebug().noquote() << "launchExecutable" << program;

    const ServerStart start = serverStart(dataDir, token, QProcessEnvironment::systemEnvironment());
    process_->setProcessEnvironment(start.environment);
    // Standard output carries the port line; the error output is passed on to ours and its
    // last lines are kept to tell the user why a start failed.
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->setReadChannel(QProcess::StandardOutput);
    connect(process_, &QProcess::readyReadStandardOutput, this, &QmlUtils::readServerOutput);
    connect(process_, &QProcess::readyReadStandardError, this, &QmlUtils::readServerErrors);
    connect(process_, &QProcess::started, this, [this]() { setCrashServerPid(serverPid()); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qDebug().noquote() << "Executable failed to start:" << process_->errorString();
            ServerFailure failure;
            failure.kind = ServerFailure::Kind::FailedToStart;
            failure.startError = process_->errorString();
            emit serverFailed(failure.reason());
        }
    });
    connect(process_, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) {
                setCrashServerPid(0);
                qDebug() << "Executable ended, exit code" << code
                         << (status == QProcess::CrashExit ? "(killed)" : "");
                readServerErrors();
                if (handshake_.announced() && !stopping_) {
                    ServerFailure failure;
                    failure.kind = status == QProcess::CrashExit ? ServerFailure::Kind::Crashed
                                                                 : ServerFailure::Kind::Exited;
                    failure.exitCode = code;
                    emit serverStopped(failure.reason());
                } else if (!handshake_.announced() && !stopping_) {
                    ServerFailure failure;
                    failure.kind = status == QProcess::CrashExit ? ServerFailure::Kind::Crashed
                                                                 : ServerFailure::Kind::Exited;
                    failure.exitCode = code;
                    failure.errorOutput = errorTail_.text();
                    failure.standardOutput = outputTail_.text();
                    emit serverFailed(failure.reason());
                }
            });
    process_->start(program, start.arguments, QIODevice::ReadWrite);
    qDebug().noquote() << "launchExecutable end";
}

void QmlUtils::restartExecutable() {
    if (process_ != nullptr && process_->state() != QProcess::NotRunning) {
        qDebug() << "restartExecutable: the server is running";
        return;
    }
    handshake_ = HandshakeReader();
    runToken().clear();
    launchExecutable();
}

QString QmlUtils::serverLogTail(int lines) {
    QFile log(QDir(getLogPath()).filePath(QStringLiteral("tovmar.log")));
    if (lines <= 0 || !log.open(QIODevice::ReadOnly)) {
        return QString();
    }
    // The end of the file is enough: a log of many megabytes is not read whole.
    constexpr qint64 kTailBytes = 16 * 1024;
    if (log.size() > kTailBytes) {
        log.seek(log.size() - kTailBytes);
    }
    QStringList all = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    while (!all.isEmpty() && all.last().trimmed().isEmpty()) {
        all.removeLast();
    }
    return all.mid(std::max(0, static_cast<int>(all.size()) - lines)).join(QLatin1Char('\n'));
}

void QmlUtils::readServerOutput() {
    // Read everything, also after the port is known, so that the server never blocks on a full
    // pipe while it copies its log entries to standard output.
    const QByteArray output = process_->readAllStandardOutput();
    if (handshake_.announced()) {
        return;
    }
    outputTail_.append(output);
    if (const auto port = handshake_.feed(output)) {
        outputTail_.clear();
        qDebug().noquote() << QStringLiteral("using port: ") + *port;
        emit loadServerSuccess(*port);
        qDebug() << "Executable started successfully!";
    }
}

void QmlUtils::readServerErrors() {
    const QByteArray errors = process_->readAllStandardError();
    if (errors.isEmpty()) {
        return;
    }
    std::fwrite(errors.constData(), 1, static_cast<size_t>(errors.size()), stderr);
    std::fflush(stderr);
    if (!handshake_.announced()) {
        errorTail_.append(errors);
    }
}

void QmlUtils::stopExecutable() {
    if (process_ == nullptr || process_->state() != QProcess::Running) {
        return;
    }
    stopping_ = true;
    process_->kill();
    process_->waitForFinished(kStopWaitMs);
    setCrashServerPid(0);
    qDebug() << "Executable stopped successfully!";
}

void QmlUtils::discardServerProcess() {
    stopExecutable();
    delete process_;
    process_ = nullptr;
}

// ---- cookies --------------------------------------------------------------------------------

void QmlUtils::setWebEngineAvailable(bool available) {
    webEngineAvailable_ = available;
}

void QmlUtils::attachCookieStore() {
    if (!webEngineAvailable_) {
        return;
    }
#ifndef VVD_NO_WEBENGINE
    if (cookieStore_ == nullptr) {
        cookieStore_ = QQuickWebEngineProfile::defaultProfile()->cookieStore();
        connect(cookieStore_, &QWebEngineCookieStore::cookieAdded, this, &QmlUtils::cookieCallback);
    }
    cookieStore_->loadAllCookies();
#endif
}

void QmlUtils::getCookie(const QString& /*strUrl*/) {
    attachCookieStore();
}

void QmlUtils::cookieCallback(const QNetworkCookie& cookie) {
    // Domain and name are the key: a later cookie replaces an earlier one whatever its path.
    cookieJar_[cookie.domain()][QString::fromUtf8(cookie.name())] = cookie;
}

QString QmlUtils::getCookiePath(const QString& strUrl) {
    // Cookies the user brought from a browser or a cookies.txt file stand while that choice does.
    const QString chosen = CookieSignIn::instance()->storedFile(strUrl);
    if (!chosen.isEmpty()) {
        return chosen;
    }
    if (cookieStore_ == nullptr && webEngineAvailable_) {
        attachCookieStore();  // fills the jar for the calls that follow
    }
    const QString key = cookieDomainKey(strUrl);
    const auto found = cookieJar_.constFind(key);
    if (key.isEmpty() || found == cookieJar_.constEnd() || found->isEmpty()) {
        return QString();
    }
    // The data folder comes with "/" on every system: the file name joins it the same way.
    const QString path = getLogPath() + QLatin1Char('/') + key;
    if (!writeOwnerOnlyFile(path, netscapeCookieText(*found))) {
        qDebug().noquote() << "cannot write cookie file" << path;
    }
    return path;
}

void QmlUtils::clearCookie(const QString& /*strUrl*/) {
    if (cookieStore_ == nullptr && webEngineAvailable_) {
        attachCookieStore();  // the stored cookies are cleared even before their first use
    }
#ifndef VVD_NO_WEBENGINE
    if (cookieStore_ != nullptr) {
        cookieStore_->deleteAllCookies();
    }
#endif
}

// ---- machine token --------------------------------------------------------------------------

QString QmlUtils::machineToken(const QByteArray& machineId, const QString& fallback) {
    QByteArray id = machineId.trimmed();
    QUuid uuid;
    // Linux gives the machine id as 32 bare hexadecimal digits; Windows as a UUID text.
    if (id.size() == 32 && !QByteArray::fromHex(id).isEmpty() &&
        QByteArray::fromHex(id).toHex() == id.toLower()) {
        uuid = QUuid::fromRfc4122(QByteArray::fromHex(id));
    } else {
        uuid = QUuid(QString::fromLatin1(id));
    }
    if (uuid.isNull()) {
        const QByteArray digest =
            QCryptographicHash::hash(fallback.toUtf8(), QCryptographicHash::Sha1);
        uuid = QUuid::fromRfc4122(digest.left(16));
    }
    return uuid.toString(QUuid::WithBraces);
}

QString QmlUtils::generateUuid() {
    // Every request of this window carries it.
    QString& token = runToken();
    if (token.isEmpty()) {
        token = QLatin1Char('{') + newRunToken() + QLatin1Char('}');
    }
    return token;
}

// ---- paths and files ------------------------------------------------------------------------

QString QmlUtils::getLogPath() {
    // Every system gets the per-user data folder; an empty one would put the server's data in
    // its working folder.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qDebug().noquote() << "Application data directory path:" << path;
    return path;
}

QString QmlUtils::getDesktopPath() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString QmlUtils::getDownloadPath() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString QmlUtils::getAppPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tovmar");
}

bool QmlUtils::canReplaceTools() {
    const QFileInfo folder(QFileInfo(serverProgram()).absolutePath());
    return folder.isDir() && folder.isWritable();
}

bool QmlUtils::isFileExist(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && info.isFile()) {
        return true;
    }
    qDebug().noquote() << QStringLiteral("File does not exist or is not a file: ") + path;
    return false;
}

bool QmlUtils::existFile(const QString& strFilePath) {
    return QFileInfo::exists(strFilePath);
}

bool QmlUtils::createDir(const QString& strDirPath) {
    return QDir().mkpath(strDirPath);
}

QString QmlUtils::getBaseName(const QString& path) {
    return QFileInfo(path).baseName();
}

QString QmlUtils::getFileName(const QString& path) {
    return QFileInfo(path).fileName();
}

QString QmlUtils::getExtension(const QString& path) {
    return QFileInfo(path).suffix();
}

void QmlUtils::openFileDirectoryAndSelect(const QString& filePath) {
    showInFileManager(localPathFromUi(filePath));
}

void QmlUtils::openDir(const QString& path) {
    qDebug().noquote() << "open dir:" << path;
#ifdef Q_OS_WIN
    const QString real = windowsFolderArgument(path);
#else
    const QString real = localPathFromUi(path);
#endif
    qDebug().noquote() << "open dir real:" << real;
    openFolder(real);
}

QString QmlUtils::chooseFolder(const QString& title, const QString& start) {
    // Qt's own chooser opens in the folder given, where the QML ones start in the working
    // folder.
    const QString folder = QFileDialog::getExistingDirectory(nullptr, title, localPathFromUi(start),
                                                             QFileDialog::ShowDirsOnly);
    return folder.isEmpty() ? QString() : QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
}

void QmlUtils::openDir() {
    openDir(QString());
}

QString QmlUtils::urlDecode(const QString& strPath) {
    return QUrl::fromPercentEncoding(strPath.toUtf8());
}

QString QmlUtils::urlEncode(const QString& strPath) {
    return QString::fromLatin1(QUrl::toPercentEncoding(strPath));
}

QString QmlUtils::toBase64(const QString& str) {
    return QString::fromLatin1(str.toUtf8().toBase64());
}

// ---- clipboard ------------------------------------------------------------------------------

QString QmlUtils::getCopyText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QString QmlUtils::getClipboardText() {
    return getCopyText();
}

QString QmlUtils::copyText(const QString& text) {
    const QString previous = getCopyText();
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    return previous;
}

// ---- locale, network and region -------------------------------------------------------------

QString QmlUtils::languageCodeForLocale(const QLocale& locale) {
    const Language* language = languageForLocale(locale);
    return language != nullptr ? QString::fromLatin1(language->code) : QStringLiteral("en");
}

QString QmlUtils::systemLanguage() {
    return languageCodeForLocale(QLocale::system());
}

bool QmlUtils::isChinaLanguage() {
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::Chinese && locale.country() == QLocale::China;
}

bool QmlUtils::isChinaTimeZone() {
    const QString zone = getUserTimeZone();
    qDebug().noquote() << "Time zone:" << zone;
    return zone.startsWith(QLatin1String("Asia/Shanghai"));
}

QString QmlUtils::getIpAddress() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        const auto entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
                return address.toString();
            }
        }
    }
    return QString();
}

bool QmlUtils::isChinaIp() {
    const QString address = getIpAddress();
    qDebug().noquote() << "IP address:" << address;
    return address.startsWith(QLatin1String("127.")) ||
           address.startsWith(QLatin1String("192.168.")) ||
           address.startsWith(QLatin1String("10."));
}

QString QmlUtils::getUserCountry() {
    return QLocale::countryToString(QLocale::system().country());
}

QString QmlUtils::getUserTimeZone() {
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

bool QmlUtils::isNetWorkOnline() {
    // Online: some interface other than loopback is up, running and has an address.
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        const auto flags = networkInterface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) &&
            flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack) &&
            !networkInterface.addressEntries().isEmpty()) {
            return true;
        }
    }
    return false;
}

bool QmlUtils::openEmailClient(const QString& email) {
    return QDesktopServices::openUrl(QUrl(email));
}

// ---- application control --------------------------------------------------------------------

void QmlUtils::closeApplication() {
    QCoreApplication::quit();
}

// The new copy is started by the entry function once this copy has stopped its server and
// released the single-instance guard, so the two never race for the guard or the data folder.
void QmlUtils::restartApplication() {
    QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.value(0);
    pendingRestart_ = Restart{program, arguments};
    QCoreApplication::quit();
}

void QmlUtils::restartApp() {
    pendingRestart_ = Restart{QCoreApplication::applicationFilePath(), {}};
    QCoreApplication::quit();
}

void QmlUtils::delayRestartApp() {
    QTimer::singleShot(2000, this, &QmlUtils::restartApp);
}

void QmlUtils::shutdown() {
    qDebug() << "shutdown start";
    QProcess process;
#ifdef Q_OS_WIN
    process.start(QStringLiteral("shutdown"),
                  {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("60")});
#else
    // The same override as the server's, so that no test can power the machine off.
    const QString override = qEnvironmentVariable("TOVMAR_SHUTDOWN_COMMAND");
    QStringList command =
        override.isEmpty()
            ? QStringList{QStringLiteral("shutdown"), QStringLiteral("-h"), QStringLiteral("+1")}
            : QProcess::splitCommand(override);
    if (command.isEmpty()) {
        return;
    }
    const QString program = command.takeFirst();
    process.start(program, command);
#endif
    process.waitForStarted(30000);
    qDebug() << "shutdown waitForStarted";
    process.waitForFinished(30000);
    qDebug() << "shutdown waitForFinished";
}

void QmlUtils::uninit() {
    if (gInstanceGuard != nullptr) {
        gInstanceGuard->release();
    }
    if (gEngine != nullptr) {
        gEngine->clearComponentCache();
    }
}

// ---- macOS window operations ----------------------------------------------------------------

int QmlUtils::getMacTitleBarHeight(QObject* /*window*/) {
    return 22;
}

void QmlUtils::layoutMacTitleBarButton(QObject* /*window*/, int /*left*/, int /*top*/) {}

void QmlUtils::closeMacContainerForWindow(QObject* /*window*/) {}

void QmlUtils::addMacTitleBarHeight(QObject* /*window*/, int /*height*/) {}
