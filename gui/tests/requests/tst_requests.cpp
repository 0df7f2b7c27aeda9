// The request layer in QML (tests/requests/tst_*.qml): every file gets a fresh engine with the real
// bridge object, a recording listener for exact bodies and the real server for real replies.

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <QMutex>
#include <QStringList>

#include "qmlRegistration.h"
#include "testSupport.h"

// Every message the engine logs, so that a test can look at the request log lines.
class LogRecorder : public QObject {
    Q_OBJECT
  public:
    Q_INVOKABLE QStringList lines() const {
        QMutexLocker lock(&mutex);
        return recorded;
    }
    // Starts recording afresh. The handler goes in here, inside the test run, because the test
    // framework installs its own when it starts; messages are passed on to it.
    Q_INVOKABLE void clear() {
        const QtMessageHandler replaced = qInstallMessageHandler(record);
        QMutexLocker lock(&mutex);
        if (replaced != record) {
            previous = replaced;
        }
        recorded.clear();
    }

  private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        {
            QMutexLocker lock(&mutex);
            recorded.append(text);
        }
        previous(type, context, text);
    }
    static inline QtMessageHandler previous = nullptr;
    static inline QMutex mutex;
    static inline QStringList recorded;
};

// The `os` member that checkUpdate sends on this system.
#if defined(Q_OS_WIN)
constexpr char kPlatformOs[] = "windows";
#elif defined(Q_OS_MACOS)
constexpr char kPlatformOs[] = "darwin";
#else
constexpr char kPlatformOs[] = "linux";
#endif

class Setup : public QObject {
    Q_OBJECT
  public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        registerQmlTypes(*engine);
        QQmlContext* context = engine->rootContext();
        // Owned by the engine: a test file's server ends with its engine.
        context->setContextProperty(QStringLiteral("testServer"), new TovmarServer(engine));
        context->setContextProperty(QStringLiteral("recorder"), new RecordingServer(engine));
        context->setContextProperty(QStringLiteral("logRecorder"), new LogRecorder);
        context->setContextProperty(QStringLiteral("platformOs"), QString::fromLatin1(kPlatformOs));
    }
};

int main(int argc, char** argv) {
    prepareTestSandbox();
    QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
    QCoreApplication::setApplicationName(QStringLiteral("Valdrin Video Downloader"));
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_requests", nullptr, &setup);
}

#include "tst_requests.moc"
