/*
 * Runs native tests against a throwaway home directory, real server processes and a small
 * recording HTTP server. runNativeTest() prepares the environment first, since child processes and
 * Qt read it later: the sandbox, then the optional private bus, then the web engine flags, and
 * only then the application object and the test body. TovmarServer starts the program with a data
 * directory under the sandboxed home and reads its port from standard output, while
 * RecordingServer keeps the last request body and answers with a preset reply. The other helpers
 * search running processes, read text files and write scripts that log their arguments.
 */
#include "testSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#ifndef VVD_NO_WEBENGINE
#include <QtWebEngine/QtWebEngine>
#endif

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <cstdlib>
#include <memory>

#include "qmlUtils.h"
#include "serverLauncher.h"

// The directory is static, so it is created on the first call, shared by later calls and removed
// when the program exits. Processes started afterwards inherit the variables set here.
QString prepareTestSandbox() {
    static QTemporaryDir sandbox(QDir::tempPath() + QStringLiteral("/vvd-test-XXXXXX"));
    const QString root = sandbox.path();
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    // The XDG rules require a runtime directory that only its owner can access; Qt complains about
    // wider permissions.
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/.config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/.cache")));
    // No test may power the machine off.
    qputenv("TOVMAR_SHUTDOWN_COMMAND", "/bin/true");
    return root;
}

QString tovmarProgram() {
    return qEnvironmentVariable("VVD_TOVMAR");
}

QString machineTokenWithoutBraces() {
    QmlUtils utils;
    return utils.generateUuid().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

// Matches a substring of the raw command line, so "-port=80" also finds "-port=8080". The kernel
// separates arguments with NUL bytes, so a needle spanning two arguments joined by a space finds
// nothing.
QList<qint64> processesWithArgument(const QString& needle) {
    QList<qint64> found;
    const QByteArray wanted = needle.toLocal8Bit();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid) {
            continue;
        }
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        // A process can end between the directory listing and this open, so a failure just skips
        // it.
        if (!cmdline.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = cmdline.readAll();
        // The state letter follows the command name in parentheses, as in "123 (name) Z 1", hence
        // the search for ") Z ".
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // A zombie has ended already, it only waits for its parent.
        if (stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ")) {
            continue;
        }
        if (text.contains(wanted)) {
            found.append(pid);
        }
    }
    return found;
}

// ---- TovmarServer ---------------------------------------------------------------------------

TovmarServer::TovmarServer(QObject* parent) : QObject(parent) {
    token_ = machineTokenWithoutBraces();
}

TovmarServer::~TovmarServer() {
    kill();
}

// Blocks until the server announces its port and returns it, or returns an empty string on
// failure. After a timeout the process may still be running; kill() or the destructor ends it.
QString TovmarServer::start() {
    static int counter = 0;
    // The counter gives each start its own directory, the first being "server data 1 ü". The space
    // needs no quoting because QProcess passes arguments as a list, without a shell.
    dataDir_ = QDir::homePath() + QStringLiteral("/server data %1 ü").arg(++counter);
    QElapsedTimer timer;
    timer.start();
    // A start port of the system's choosing, so that servers of tests running side by side do
    // not race for the same first port.
    quint16 startPort = 0;
    {
        // The probe closes at the end of this block, which frees the port before the server is
        // launched. The port returned to the caller is still the announced one, not this one.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        startPort = probe.serverPort();
    }
    // Errors go straight to the test's own standard error, leaving standard output alone for the
    // handshake.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(tovmarProgram(),
                   {QStringLiteral("-path=") + dataDir_, QStringLiteral("-uuid=") + token_,
                    QStringLiteral("-port=%1").arg(startPort)});
    if (!process_.waitForStarted(10000)) {
        qWarning() << "tovmar did not start:" << tovmarProgram() << process_.errorString();
        return QString();
    }
    HandshakeReader reader;
    // The one-second waits let both conditions be checked again, so a server that exits early ends
    // the loop before the 20 seconds are up. The time spent launching counts too.
    while (timer.elapsed() < 20000 && process_.state() == QProcess::Running) {
        if (!process_.waitForReadyRead(1000)) {
            continue;
        }
        if (const auto port = reader.feed(process_.readAllStandardOutput())) {
            // Both values are stored before the signal, so its handlers already see them.
            msToPort_ = timer.elapsed();
            port_ = *port;
            emit portChanged();
            // Keep the pipe drained, or the server blocks on its log copies.
            connect(&process_, &QProcess::readyReadStandardOutput, this,
                    [this]() { process_.readAllStandardOutput(); });
            return port_;
        }
    }
    qWarning() << "tovmar announced no port";
    return QString();
}

// Does nothing once the process has ended, so the destructor may follow an explicit call. Waiting
// for the end also reaps the process.
void TovmarServer::kill() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(30000);
    }
}

// ---- RecordingServer ------------------------------------------------------------------------

RecordingServer::RecordingServer(QObject* parent) : QObject(parent) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            serve(socket);
        }
    });
}

QString RecordingServer::port() const {
    return QString::number(server_.serverPort());
}

// Handles one request per connection. The buffer outlives this call because the lambdas share it;
// it is freed with the socket, which deletes itself after disconnecting.
void RecordingServer::serve(QTcpSocket* socket) {
    auto* buffer = new QByteArray;
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, [buffer]() { delete buffer; });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer]() {
        buffer->append(socket->readAll());
        // A request may arrive in several pieces, so each readyRead appends and returns until the
        // blank line and the whole body are there.
        const int headerEnd = buffer->indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        int length = 0;
        const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("content-length:")) {
                // 15 is the length of "content-length:". For "Content-Length: 12" the rest is "
                // 12" plus a carriage return, which trimmed() removes. Without this header the
                // length stays 0 and the body is empty.
                length = line.mid(15).trimmed().toInt();
            }
        }
        // The 4 covers the blank line's own bytes: with headerEnd 100 and length 12, the request
        // is complete at 116 bytes.
        if (buffer->size() < headerEnd + 4 + length) {
            return;
        }
        lastBody_ = QString::fromUtf8(buffer->mid(headerEnd + 4, length));
        ++requestCount_;
        const QByteArray body = replyText_.toUtf8();
        // The length is counted in UTF-8 bytes, not characters: "ü" counts as 2.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the pending reply has been written.
        socket->disconnectFromHost();
        emit requestCountChanged();
    });
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// The script appends one line per argument to the record, so repeated runs accumulate there.
QString writeRecorderScript(const QString& dir, const QString& name, const QString& record) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" +
                 QFile::encodeName(record) + "\"; done\n");
    // Closing flushes the text and matters before running it: Linux refuses to execute a file
    // still open for writing.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

namespace {

// A private session bus for the whole program, started before the application object so that
// nothing in the process ever reaches (or waits for) another bus. No service directories:
// nothing on the machine can be activated on it.
std::unique_ptr<QProcess> startPrivateBus(const QString& dir) {
#ifdef VVD_NO_DBUS
    Q_UNUSED(dir)
    return nullptr;
#else
    const QString config = dir + QStringLiteral("/bus.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return nullptr;
    }
    file.write(
        "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
        "<auth>EXTERNAL</auth><policy context=\"default\">"
        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
        "<allow own=\"*\"/></policy></busconfig>");
    // The daemon reads this file on starting, so the text must be flushed first.
    file.close();
    auto bus = std::make_unique<QProcess>();
    // Without forking, the daemon stays this QProcess's child and can be killed through it; its
    // address is printed to standard output.
    bus->start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    if (!bus->waitForReadyRead(10000)) {
        return nullptr;
    }
    // Must be set before anything in the process first connects to the session bus, as Qt looks
    // the address up then.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus->readLine().trimmed());
    return bus;
#endif
}

}  // namespace

int runNativeTest(int argc, char* argv[], const NativeTestOptions& options,
                  const std::function<int(int, char**)>& run) {
    const QString sandbox = prepareTestSandbox();
    // Nothing in a test may reach the session bus of the person running it.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::unique_ptr<QProcess> bus;
    // If the bus cannot be started the pointer stays null, the address stays unset and the run
    // goes on.
    if (options.privateBus) {
        bus = startPrivateBus(sandbox);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
    QCoreApplication::setApplicationName(QStringLiteral("Valdrin Video Downloader"));
#ifndef VVD_NO_WEBENGINE
    if (options.webEngine) {
        if (::geteuid() == 0) {
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");  // Chromium refuses root otherwise
        }
        // Chromium of a test stays on loopback: no proxy, no background traffic, and every
        // name under .localhost (the tests' stand-ins for web sites) is 127.0.0.1 while no
        // other name resolves at all.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                "--no-proxy-server --disable-background-networking --disable-component-update "
                "--disable-sync --no-pings --disable-domain-reliability "
                "--host-resolver-rules=\"MAP *.localhost 127.0.0.1, MAP * ~NOTFOUND, "
                "EXCLUDE 127.0.0.1\"");
        // Qt requires this call before the application object is created.
        QtWebEngine::initialize();
    }
#endif
    int result = 0;
    {
        // The inner scope destroys the application while the private bus is still running.
        // QApplication removes the options it recognises from argc and argv, so run() gets the
        // remaining ones.
        QApplication app(argc, argv);
        result = run(argc, argv);
    }
    if (bus) {
        bus->kill();
        bus->waitForFinished(10000);
    }
    return result;
}
