// The main window of the Windows build with the tovmar.exe that lies beside it, driven from
// inside under wine (windows_smoke.py starts it on a virtual X display). One scenario per run:
//   settings        the main window is shown, the download folder the server reported is the
//                   one the settings dialog shows (both printed), then the program quits
//   shots FOLDER    the main window, the settings dialog and the cookie sign-in dialog as
//                   FOLDER/win-*.png, then the program quits
//   closeEarly      the main window is asked to close while the program is still starting
// Checkpoints are printed as "SMOKE STEP <name>" on standard error; a broken expectation prints
// "SMOKE FAIL <why>" and ends the process with status 3.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>

#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "windowDriver.h"

namespace {

QString gFolder;

// True once `ms` have passed since it was first asked: animations of a state change settle.
Script::Condition settled(int ms) {
    auto since = std::make_shared<QElapsedTimer>();
    return [since, ms]() {
        if (!since->isValid()) {
            since->start();
        }
        return since->elapsed() >= ms;
    };
}

// The whole screen: a dialog is drawn over the main window as on a desktop.
void shoot(const QString& name) {
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path =
        QDir(gFolder).filePath(QStringLiteral("win-") + name + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(path)) {
        fail(QStringLiteral("could not save ") + path);
    }
    step(QStringLiteral("saved ") + path);
}

void quitNow() {
    step(QStringLiteral("quitting"));
    QCoreApplication::quit();
}

// A value in a checkpoint line: percent-encoded UTF-8, whatever the code page of the output.
QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " :\\"));
}

QString itemText(const QString& window, const QString& name) {
    return item(window, name)->property("text").toString();
}

void buildScenario(const QString& scenario, Script& script, QObject* root) {
    auto mainShown = []() { return shown(QStringLiteral("mainWindow")); };
    auto settingsRead = [root]() {
        return !rootProperty(root, "settingDownloadPath").toString().isEmpty();
    };
    auto settingsShown = []() { return shown(QStringLiteral("settingsDialog")); };
    if (scenario == QLatin1String("settings")) {
        script.then(QStringLiteral("main window shown"), 60000, mainShown)
            .then(QStringLiteral("settings read"), 60000, settingsRead,
                  [root]() {
                      step(QStringLiteral("server download path: ") +
                           encoded(rootProperty(root, "settingDownloadPath").toString()));
                      QMetaObject::invokeMethod(root, "openSettingsDialog");
                  })
            .then(QStringLiteral("settings dialog shown"), 20000, settingsShown)
            .then(
                QStringLiteral("settings dialog filled"), 20000,
                []() {
                    return !itemText(QStringLiteral("settingsDialog"), QStringLiteral("pathLine"))
                                .isEmpty();
                },
                []() {
                    step(QStringLiteral("shown download path: ") +
                         encoded(itemText(QStringLiteral("settingsDialog"),
                                          QStringLiteral("pathLine"))));
                    step(QStringLiteral("shown language: ") +
                         encoded(itemText(QStringLiteral("settingsDialog"),
                                          QStringLiteral("languageLine"))));
                    windowNamed(QStringLiteral("settingsDialog"))->close();
                })
            .then(
                QStringLiteral("settings dialog closed"), 20000,
                []() { return !shown(QStringLiteral("settingsDialog")); }, quitNow);
    } else if (scenario == QLatin1String("shots")) {
        script.then(QStringLiteral("main window shown"), 60000, mainShown)
            .then(QStringLiteral("settings read"), 60000, settingsRead)
            .then(QStringLiteral("main window settled"), 10000, settled(1500),
                  [root]() {
                      shoot(QStringLiteral("01-main"));
                      QMetaObject::invokeMethod(root, "openSettingsDialog");
                  })
            .then(QStringLiteral("settings dialog shown"), 20000, settingsShown)
            .then(QStringLiteral("settings dialog settled"), 10000, settled(1000),
                  [root]() {
                      shoot(QStringLiteral("02-settings"));
                      windowNamed(QStringLiteral("settingsDialog"))->close();
                      QObject* page = objectIn(root, QStringLiteral("downloaderPage"));
                      if (page == nullptr) {
                          fail(QStringLiteral("no downloader page"));
                      }
                      QMetaObject::invokeMethod(
                          page, "openCookieSignIn",
                          Q_ARG(QVariant, QStringLiteral("https://www.facebook.com/watch/?v=1")));
                  })
            .then(QStringLiteral("cookie sign-in dialog shown"), 20000,
                  []() { return shown(QStringLiteral("cookieSignInDialog")); })
            .then(QStringLiteral("cookie sign-in dialog settled"), 10000, settled(1500), []() {
                shoot(QStringLiteral("03-cookie-sign-in"));
                quitNow();
            });
    } else if (scenario == QLatin1String("closeEarly")) {
        // As `taskkill` without /F, or a person closing the window the moment it appears: every
        // visible window of the program is asked to close while the splash still shows.
        script.then(
            QStringLiteral("splash shown"), 60000,
            []() { return shown(QStringLiteral("splashWindow")); },
            []() {
                const auto windows = QGuiApplication::topLevelWindows();
                for (QWindow* window : windows) {
                    if (window->isVisible()) {
                        step(QStringLiteral("asking to close: ") + window->objectName());
                        window->close();
                    }
                }
            });
    } else {
        fail(QStringLiteral("unknown scenario ") + scenario);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
    QCoreApplication::setApplicationName(QStringLiteral("Valdrin Video Downloader"));
    QApplication app(argc, argv);
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    gFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();

    QQmlApplicationEngine engine;
    registerQmlTypes(engine);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, []() {
        step(QStringLiteral("about to quit"));
        QmlUtils::instance()->stopExecutable();
    });
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        fail(QStringLiteral("the main document did not load"));
    }
    step(QStringLiteral("server program ") + QmlUtils::instance()->serverProgram());
    Script script;
    buildScenario(scenario, script, engine.rootObjects().constFirst());
    script.start();
    const int result = QApplication::exec();
    QmlUtils::instance()->discardServerProcess();
    step(QStringLiteral("ended"));
    return result;
}
