// Entry of "Valdrin Video Downloader": process-wide settings that must be fixed before the
// application object exists, the single-instance guard, the QML engine with the two native
// objects, and the server stop on every way out.

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#ifndef VVD_NO_WEBENGINE
#include <QtWebEngine/QtWebEngine>
#endif

#include <memory>

#include "accessibleStates.h"
#include "dialogFrames.h"
#include "instanceGuard.h"
#include "processSignals.h"
#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "scaleRules.h"
#include "screenWatcher.h"
#include "translator.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

const char kApplicationName[] = "Valdrin Video Downloader";

// True when an earlier start left the marker, i.e. rendering should use OpenGL ES; creates the
// marker on the first start.
bool crashMarkerAsksForGles() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString marker = QDir(dir).filePath(QStringLiteral("check_opengles_crash"));
    if (QFile::exists(marker)) {
        return true;
    }
    QDir().mkpath(dir);
    QFile file(marker);
    if (file.open(QIODevice::ReadWrite)) {
        file.close();
    }
    return false;
}

#ifdef Q_OS_WIN
QVector<MonitorGeometry> gMonitors;

BOOL CALLBACK collectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& m = info.rcMonitor;
        const RECT& w = info.rcWork;
        gMonitors.append({QRect(m.left, m.top, m.right - m.left, m.bottom - m.top),
                          QRect(w.left, w.top, w.right - w.left, w.bottom - w.top)});
    }
    return TRUE;
}

// The program declares no DPI awareness, so Windows reports (and scales) logical pixels.
void applyScaleRules() {
    const int count = GetSystemMetrics(SM_CMONITORS);
    qDebug() << "total screen number:" << count;
    std::optional<QString> factor;
    if (count == 1) {
        DEVMODEW mode = {};
        mode.dmSize = sizeof(mode);
        EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode);
        const int width = GetSystemMetrics(SM_CXSCREEN);
        qDebug() << "cxPhysicalcxPhysicalcxPhysical" << mode.dmPelsWidth;
        qDebug() << "cxcxcxcxcxcx" << width;
        qDebug() << "scalescalescale" << width / 1920.0;
        factor = singleScreenScaleFactor(width);
    } else {
        EnumDisplayMonitors(nullptr, nullptr, collectMonitor, 0);
        if (gMonitors.size() == count) {
            factor = multiScreenScaleFactor(gMonitors);
        }
    }
    if (factor) {
        qputenv("QT_SCALE_FACTOR", factor->toLatin1());
    }
}
#endif

#ifndef VVD_NO_WEBENGINE
void prepareWebEngineEnvironment() {
#ifndef Q_OS_WIN
    // Chromium refuses to run as root with its sandbox; flags go through the environment,
    // because Chromium switches on our command line would be taken for our own options.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // A window drawn by Qt Quick's software renderer uses no OpenGL, but the web engine would
    // still make its shared context at start, loading Mesa and its LLVM (about 55 MiB resident
    // under a software GL). Without a GL integration the login page is drawn in software too.
    if (qgetenv("QT_QUICK_BACKEND") == "software" &&
        qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
#endif
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    installCrashHandler();
    setCrashStop([]() { QmlUtils::instance()->stopExecutable(); });

    if (crashMarkerAsksForGles()) {
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);  // takes effect on Windows only
    }

#ifdef Q_OS_WIN
    applyScaleRules();
#endif
    // On Linux the desktop tells Qt its scale; Qt's own high-DPI scaling follows it.

    qputenv("QSG_RENDER_LOOP", "basic");

    QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("orlaxis.example"));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    // The installed desktop entry's name: Wayland's app id, and the entry the desktop ties the
    // window to (on X11 the window class is the application name, the entry's StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orlaxis.ValdrinVideoDownloader"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    auto guard = std::make_unique<LauncherMutex>(QString::fromLatin1(kApplicationName));
    if (guard->acquire() != LauncherMutex::Result::FirstInstance) {
        return 0;
    }

#ifndef VVD_NO_WEBENGINE
    prepareWebEngineEnvironment();
    QtWebEngine::initialize();
#endif

    auto app = std::make_unique<QApplication>(argc, argv);
    installDialogFrames(*app);
#ifndef Q_OS_WIN
    qDebug() << "total screen number:" << QGuiApplication::screens().size();
#endif
    QmlUtils::setInstanceGuard(guard.get());
#ifndef VVD_NO_WEBENGINE
    QmlUtils::instance()->setWebEngineAvailable(true);
#endif
    auto terminationWatcher = std::make_unique<TerminationSignalWatcher>();

    auto engine = std::make_unique<QQmlApplicationEngine>();
    // The web engine's cookie store is attached on the first cookie operation, not here: the
    // profile starts the engine's helper processes, which cost about 110 MiB and 65 ms at every
    // start of a session that may never need a login.
    registerQmlTypes(*engine);
    installAccessibleStates(*engine);

    auto screenWatcher = std::make_unique<ScreenWatcher>();

    auto mainUrl = std::make_unique<QUrl>(QStringLiteral("qrc:/main.qml"));
    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreated, app.get(),
        [url = *mainUrl](QObject* object, const QUrl& objectUrl) {
            if (object == nullptr && objectUrl == url) {
                QCoreApplication::exit(-1);
            }
        },
        Qt::QueuedConnection);

    engine->load(*mainUrl);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/image/main/win_logo_512.png")));

    QObject::connect(app.get(), &QCoreApplication::aboutToQuit, []() {
        qDebug() << "Performing cleanup operations...";
        QmlUtils::instance()->stopExecutable();
    });

    const int result = QApplication::exec();

    const auto restart = QmlUtils::instance()->pendingRestart();
    mainUrl.reset();
    screenWatcher.reset();
    QmlUtils::setEngine(nullptr);
    Translator::instance()->setEngine(nullptr);
    engine.reset();
    QmlUtils::instance()->discardServerProcess();
    QmlUtils::setInstanceGuard(nullptr);
    guard->release();
    terminationWatcher.reset();
    if (restart) {
        // Started only now: the server is stopped and the guard is free for the new copy.
        QProcess::startDetached(restart->program, restart->arguments.mid(1));
    }
    app.reset();
    return result;
}
