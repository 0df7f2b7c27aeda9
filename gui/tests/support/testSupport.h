// Shared pieces of the GUI tests: a private HOME for every test program, the real server on a
// temporary data folder, and a look at the processes that run.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <functional>

// Points HOME, the XDG folders and the runtime folder into one temporary folder that lives
// until the program ends, and sets a harmless TOVMAR_SHUTDOWN_COMMAND. Call first in main().
QString prepareTestSandbox();

// What a native test program needs before its application object exists.
struct NativeTestOptions {
    bool webEngine = false;   // QtWebEngine initialised (the cookie store of the web engine)
    bool privateBus = false;  // a private D-Bus session bus for the whole program
};

// The common start of a native test program: the sandbox, the application's names, the
// options, a QApplication, then `run` (which runs the test object); the bus stops at the end.
int runNativeTest(int argc, char* argv[], const NativeTestOptions& options,
                  const std::function<int(int, char**)>& run);

#define VVD_NATIVE_TEST_MAIN(TestClass, ...)                                   \
    int main(int argc, char* argv[]) {                                         \
        return runNativeTest(argc, argv, NativeTestOptions{__VA_ARGS__},       \
                             [](int count, char** arguments) {                 \
                                 TestClass test;                               \
                                 return QTest::qExec(&test, count, arguments); \
                             });                                               \
    }

// The text of a file, empty when it cannot be read.
QString readText(const QString& path);

// Writes an executable script `dir`/`name` that appends its arguments, one per line, to
// `record`.
QString writeRecorderScript(const QString& dir, const QString& name, const QString& record);

// The server binary under test (environment variable VVD_TOVMAR).
QString tovmarProgram();

// The access token the window sends: this run's token (QmlUtils::generateUuid) without braces.
QString machineTokenWithoutBraces();

// Processes whose command line contains `needle` as one argument or inside one.
QList<qint64> processesWithArgument(const QString& needle);

// The real server, started on a temporary data folder.
class TovmarServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString port READ port NOTIFY portChanged)
    Q_PROPERTY(QString token READ token CONSTANT)
  public:
    explicit TovmarServer(QObject* parent = nullptr);
    ~TovmarServer() override;

    // Starts the server and waits (bounded) for its port line; returns the port or "".
    Q_INVOKABLE QString start();
    Q_INVOKABLE void kill();
    QString port() const { return port_; }
    QString token() const { return token_; }
    qint64 msToPort() const { return msToPort_; }

  signals:
    void portChanged();

  private:
    QProcess process_;
    QString dataDir_;
    QString port_;
    QString token_;
    qint64 msToPort_ = -1;
};

// A one-request-at-a-time HTTP listener on 127.0.0.1 that records each request body and
// answers with `replyText`.
class RecordingServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString port READ port CONSTANT)
    Q_PROPERTY(QString lastBody READ lastBody NOTIFY requestCountChanged)
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requestCountChanged)
    Q_PROPERTY(QString replyText READ replyText WRITE setReplyText)
  public:
    explicit RecordingServer(QObject* parent = nullptr);

    QString port() const;
    QString lastBody() const { return lastBody_; }
    int requestCount() const { return requestCount_; }
    QString replyText() const { return replyText_; }
    void setReplyText(const QString& text) { replyText_ = text; }

  signals:
    void requestCountChanged();

  private:
    void serve(class QTcpSocket* socket);

    QTcpServer server_;
    QString lastBody_;
    int requestCount_ = 0;
    QString replyText_ = QStringLiteral(R"({"code":0,"msg":"success","data":{}})");
};
