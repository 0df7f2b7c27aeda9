// Renders every screen and dialog of the main window into PNG files for review: the real main
// document with the real server, on a real display (xvfb-run, xcb, OpenGL), one picture of the
// whole screen per state, so that a dialog shows over the dimmed window as a user sees it.
//   screenshot_window <folder> <prefix> [theme]
// The language comes from the environment (LANG / LC_ALL), the scale from QT_SCALE_FACTOR, the
// server from VVD_TOVMAR. scripts/screenshots runs it for every theme, scale and language.

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "accessibleStates.h"
#include "appearance.h"
#include "dialogFrames.h"
#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "windowDriver.h"

namespace {

// The server port, kept aside while the pages show scripted replies.
QString& savedPort() {
    // A function-local static returned by reference, so callers can assign through the call as
    // well as read it. It is empty until the region notice step fills it, and the refused files
    // step reads it back.
    static QString port;
    return port;
}

// Set once in main before the script starts. With the prefix "dark", the shot "01-splash" ends up
// as "dark-01-splash.png" in this folder.
QString gFolder;
QString gPrefix;
// Borrowed from the engine, which owns the loaded document. It is null until main has loaded the
// document, which is why clean() checks it before looking for the toast.
QObject* gRoot = nullptr;

// Hide is the default of shoot(). Only the shots 05 and 06 pass Keep, because there the toast is
// the subject of the picture.
enum class Toast { Hide, Keep };

// Each shot starts clean: no toast left over from an earlier step (unless the shot is about
// the toast), and no hover look left by the pointer of an earlier click.
void clean(Toast toast) {
    // A host that cannot be found is skipped silently, so a shot still works when there is no
    // toast to hide.
    if (toast == Toast::Hide && gRoot != nullptr) {
        if (QObject* host = objectIn(gRoot, QStringLiteral("toastHost"))) {
            QMetaObject::invokeMethod(host, "hide");
        }
    }
    // The real pointer rests in the screen's corner, outside every window.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() is left + width - 1, and bottom() likewise: on a 1920x1080 screen at the
    // origin this is (1919, 1079), the last point that still lies on the screen.
    QCursor::setPos(screen.right(), screen.bottom());
    // Moving the pointer is not enough, since hover set by an earlier click could outlast it. Each
    // visible window is therefore told directly that the pointer has left. sendEvent delivers at
    // once and takes no ownership, so the event can live on the stack.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (window->isVisible()) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(window, &leave);
        }
    }
}

// Saves the whole screen once the scene has settled: animations of a state change run up to
// 250 ms, so a shot waits that long, and for a new frame of every visible window.
void shoot(const QString& name, Toast toast = Toast::Hide) {
    // Cleaning comes before the wait, so that the toast's hiding and the fading of hover looks
    // have time to finish before the picture is taken.
    clean(toast);
    // The loop keeps delivering events instead of sleeping, because animations, rendering and
    // replies all need them. The 400 ms leave 150 ms of room after the longest animation of 250
    // ms. Timers go on running meanwhile, so state driven by them can still change during a shot.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 400) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Window 0 stands for the whole desktop. Dialogs are top-level windows of their own, so
    // grabbing the main window alone would leave them out.
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path =
        QDir(gFolder).filePath(gPrefix + QLatin1Char('-') + name + QStringLiteral(".png"));
    // The format follows from the .png suffix. save() returns false for an empty picture too, and
    // it does not create folders: the output folder must exist before the run.
    if (!picture.save(path)) {
        fail(QStringLiteral("cannot write ") + path);
    }
    step(QStringLiteral("saved ") + path);
}

// Calls a QML function with up to four arguments.
void call(QObject* target, const char* method, const QVariantList& args = {}) {
    // Arguments not given stay invalid variants, which QML sees as undefined. Arguments after the
    // fourth are dropped, so a function with five parameters has to be invoked directly, as the
    // new version step does with init.
    QVariant a[4];
    for (int i = 0; i < args.size() && i < 4; ++i) {
        a[i] = args[i];
    }
    const QMetaObject* meta = target->metaObject();
    // The search goes by name alone and takes the first match, starting with the methods of the
    // base classes. The comparison with the QByteArray name compares the text, not the pointers.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() != method) {
            continue;
        }
        bool ok = false;
        // The declared parameter count decides, not the number of arguments passed: a function
        // with four parameters called with two still gets four, the last two undefined.
        switch (m.parameterCount()) {
            case 0:
                ok = m.invoke(target);
                break;
            case 1:
                ok = m.invoke(target, Q_ARG(QVariant, a[0]));
                break;
            case 2:
                ok = m.invoke(target, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]));
                break;
            case 3:
                ok = m.invoke(target, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]),
                              Q_ARG(QVariant, a[2]));
                break;
            // Covers four parameters. With more than four, invoke has too few arguments and
            // returns false, which is reported below.
            default:
                ok = m.invoke(target, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]),
                              Q_ARG(QVariant, a[2]), Q_ARG(QVariant, a[3]));
                break;
        }
        // invoke also returns false when the declared types do not accept a QVariant. Signals with
        // typed parameters therefore go through emitSignal.
        if (!ok) {
            fail(QStringLiteral("cannot call ") + QString::fromLatin1(method));
        }
        return;
    }
    fail(QStringLiteral("no method ") + QString::fromLatin1(method));
}

// Signals with typed parameters (bool, string) are emitted through the meta-object.
void emitSignal(QObject* target, const char* signature, QGenericArgument a = QGenericArgument(),
                QGenericArgument b = QGenericArgument()) {
    // The signature must be in Qt's normalized form, without spaces or parameter names:
    // "showToast(QString,bool)" is found, "showToast(QString, bool)" is not.
    const int index = target->metaObject()->indexOfMethod(signature);
    // Arguments left at their default count as absent, so one function serves signals with one or
    // two parameters. Receivers in this thread have run by the time invoke returns, so the next
    // line can rely on what they changed.
    if (index < 0 || !target->metaObject()->method(index).invoke(target, a, b)) {
        fail(QStringLiteral("cannot emit ") + QString::fromLatin1(signature));
    }
}

// Takes the name of the holder, such as "deleteConfirmDialogHolder", while shown() and
// windowNamed() are given the name of the window itself, "deleteConfirmDialog".
QObject* dialog(QObject* root, const QString& holder) {
    return lazyDialog(root, holder);
}

// A window that is not there is ignored. close() sends a close event, so the window's own closing
// handlers run; hide(), used for two of the dialogs, sends none.
void closeWindow(const QString& name) {
    if (QQuickWindow* window = windowNamed(name)) {
        window->close();
    }
}

// A conversion task as the server lists it.
QVariantMap convertTask(int id, const QString& name, const QString& status, int progress,
                        const QString& audioBitrate, const QString& audioSampleRate, double size) {
    // The parameters are what differs between the rows; the rest is fixed. The file path is built
    // from the name: "Podcast episode 12" becomes "/home/user/Videos/Podcast episode 12.mp4". The
    // explicit QString around the sum makes it a plain string that fits into a QVariant even when
    // concatenation is built lazily by QStringBuilder.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("file"),
             QString(QStringLiteral("/home/user/Videos/") + name + QStringLiteral(".mp4"))},
            {QStringLiteral("filePath"), QStringLiteral("/home/user/Music/")},
            {QStringLiteral("size"), size},
            {QStringLiteral("status"), status},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("thumbnail"), QString()},
            {QStringLiteral("format"), QStringLiteral("mp4")},
            {QStringLiteral("quality"), QStringLiteral("1080p")},
            {QStringLiteral("samplingRate"), QStringLiteral("48000")},
            {QStringLiteral("bitrate"), QStringLiteral("192000")},
            {QStringLiteral("audioBitrate"), audioBitrate},
            {QStringLiteral("audioSampleRate"), audioSampleRate},
            {QStringLiteral("volume"), 100},
            {QStringLiteral("finishTime"), 1709640000}};
}

QVariantMap convertReply(const QVariantList& tasks) {
    // The tasks sit two levels down, under "data" and then "convert". Code 0 goes with the message
    // "success". An empty task list still gives a complete reply, which the empty finished page
    // relies on.
    return {{QStringLiteral("code"), 0},
            {QStringLiteral("msg"), QStringLiteral("success")},
            {QStringLiteral("data"), QVariantMap{{QStringLiteral("convert"), tasks}}}};
}

QObject* pageObject(QObject* page, const char* name) {
    // Gives null when the property is missing or holds no object. applyReply then cannot invoke
    // anything and reports the reply as not applied.
    return page->property(name).value<QObject*>();
}

void applyReply(QObject* list, const QVariantList& tasks) {
    // Starting from false covers two cases with one check: the list refuses the reply, or the
    // method cannot be invoked and the variable is left untouched. The return type has to be a
    // real bool for Q_RETURN_ARG to match.
    bool applied = false;
    QMetaObject::invokeMethod(list, "applyReply", Q_RETURN_ARG(bool, applied),
                              Q_ARG(QVariant, convertReply(tasks)));
    if (!applied) {
        fail(QStringLiteral("a scripted reply was not applied"));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // argc counts the program name too, so folder and prefix make three. The check comes before
    // the application object, so the usage text appears even without a display.
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshot_window <folder> <prefix> [theme]\n");
        return 2;
    }
    // Must be set before the first Qt Quick window, as the choice is read once. The basic loop
    // renders on the main thread, so the event loop inside shoot() also draws the frames.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Both names go into the paths that QSettings and QStandardPaths build, so they are set before
    // anything asks for a setting or a folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
    QCoreApplication::setApplicationName(QStringLiteral("Valdrin Video Downloader"));
    // Has effect only when set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    // Read after the application object exists, because QApplication takes Qt's own options, such
    // as -platform, out of argc and argv.
    gFolder = QString::fromLocal8Bit(argv[1]);
    gPrefix = QString::fromLocal8Bit(argv[2]);
    const QString theme = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Light");
    // Set before the document is loaded, so that the path is in place for anything the document
    // starts. An unset variable gives an empty string.
    QmlUtils::instance()->setServerProgram(qEnvironmentVariable("VVD_TOVMAR"));

    // The theme as a user's saved choice: drawn from the first frame on.
    Appearance::instance()->setChoice(theme);

    // The frames and accessible states the window's own start gives its dialogs.
    installDialogFrames(app);
    // Declared after the application, so it is destroyed before it. The types have to be
    // registered before load(), or the document's imports would not resolve.
    QQmlApplicationEngine engine;
    registerQmlTypes(engine);
    installAccessibleStates(engine);
    // In a full run this is the second call, since the last step stops the server itself just
    // before it quits.
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     []() { QmlUtils::instance()->stopExecutable(); });
    // A document from the resources loads synchronously, so an empty list of root objects right
    // afterwards means that loading failed.
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        fail(QStringLiteral("the main document did not load"));
    }
    QObject* root = engine.rootObjects().constFirst();
    gRoot = root;

    // Looks at the download path, not at a port: the step goes on once settingDownloadPath holds
    // some text. Null and empty both count as not there yet.
    auto portKnown = [root]() {
        return !rootProperty(root, "settingDownloadPath").isNull() &&
               !rootProperty(root, "settingDownloadPath").toString().isEmpty();
    };
    auto always = []() { return true; };
    // The returned lambda keeps only the pointer and runs long after this call. That works because
    // the names passed in are string literals, which live as long as the program.
    auto dialogShown = [](const char* name) {
        return [name]() { return shown(QString::fromLatin1(name)); };
    };

    // Each step pairs a condition with an action, except the last, which has no action. An action
    // usually takes its shots and then opens what the next condition waits for, so steps depend on
    // the state left by their predecessors and cannot be reordered or removed one by one.
    Script script;
    script
        .then(QStringLiteral("splash"), 10000, dialogShown("splashWindow"),
              []() { shoot(QStringLiteral("01-splash")); })
        .then(QStringLiteral("main window"), 10000, dialogShown("mainWindow"))
        .then(QStringLiteral("settings in"), 20000, portKnown,
              [root]() {
                  shoot(QStringLiteral("02-downloader"));
                  click(item(QStringLiteral("mainWindow"), QStringLiteral("tab1")));
                  shoot(QStringLiteral("03-downloader-finished"));
                  // Returns to the first tab before leaving the page, so that the later shutdown
                  // shots find the downloader as it was in shot 02.
                  click(item(QStringLiteral("mainWindow"), QStringLiteral("tab0")));
                  click(item(QStringLiteral("mainWindow"), QStringLiteral("pageBarEntry1")));
              })
        .then(
            QStringLiteral("video to MP3 settled"), 5000,
            [root]() {
                // A page not found yet counts as not ready. Without the wait, shot 04 could catch
                // the page change half way.
                QObject* page = objectIn(root, QStringLiteral("mainPage"));
                return page && !page->property("settling").toBool();
            },
            [root]() {
                shoot(QStringLiteral("04-video2mp3"));
                click(item(QStringLiteral("mainWindow"), QStringLiteral("pageBarEntry0")));
                emitSignal(root, "setShutdown(bool)", Q_ARG(bool, true));
                // The notice is read from the document after setShutdown, so it is in the language
                // of the run. Q_ARG keeps only the address of the temporary string, which lives
                // until the end of this statement.
                emitSignal(root, "showToast(QString,bool)",
                           Q_ARG(QString, root->property("shutdownNotice").toString()),
                           Q_ARG(bool, false));
                shoot(QStringLiteral("05-shutdown-toast"), Toast::Keep);
                item(QStringLiteral("mainWindow"), QStringLiteral("shutdownIndicator"))
                    ->forceActiveFocus();
                // The flag is true here for the error form of the toast; the notice before it
                // passed false.
                emitSignal(root, "showToast(QString,bool)",
                           Q_ARG(QString, QStringLiteral("The link could not be read. Check it "
                                                         "and try again.")),
                           Q_ARG(bool, true));
                shoot(QStringLiteral("06-shutdown-tip-error-toast"), Toast::Keep);
                // The tip goes with the focus.
                item(QStringLiteral("mainWindow"), QStringLiteral("shutdownIndicator"))
                    ->setFocus(false);
                // Has to be paired with invisibleLoadingRect after the shot, or the loading state
                // would stay in the pictures that follow.
                call(root, "visibleLoadingRect");
                shoot(QStringLiteral("07-loading"));
                call(root, "invisibleLoadingRect");

                QObject* remove = dialog(root, QStringLiteral("deleteConfirmDialogHolder"));
                // The dialog is filled before it is shown, so it never appears with old contents.
                // The other dialogs follow the same order.
                call(remove, "init", {1, QStringLiteral("7"), true, QString()});
                call(root, "showDialog", {QVariant::fromValue(remove)});
            })
        .then(QStringLiteral("delete dialog"), 5000, dialogShown("deleteConfirmDialog"),
              [root]() {
                  shoot(QStringLiteral("08-delete-confirm"));
                  // The next step waits for the same window name. Closing first makes sure that
                  // its condition is met by the new showDialog and not by the dialog of this step.
                  closeWindow(QStringLiteral("deleteConfirmDialog"));
                  QObject* remove = dialog(root, QStringLiteral("deleteConfirmDialogHolder"));
                  // The one-button form shows the message the pages give it.
                  call(remove, "init",
                       {8, QVariant(), false,
                        QCoreApplication::translate(
                            "Video2Mp3Page",
                            "Sorry, an internal exception has occurred in the program. "
                            "Please restart the application and try again.")});
                  call(remove, "showServerErrorTips");
                  call(root, "showDialog", {QVariant::fromValue(remove)});
              })
        .then(QStringLiteral("delete dialog, one button"), 5000, dialogShown("deleteConfirmDialog"),
              [root]() {
                  shoot(QStringLiteral("09-delete-server-error"));
                  closeWindow(QStringLiteral("deleteConfirmDialog"));
                  // Makes exitProgram ask for confirmation, as if a download were running. The
                  // next step sets it back once the question has been photographed.
                  root->setProperty("isHaveDownloading", true);
                  call(root, "exitProgram");
              })
        .then(QStringLiteral("exit confirmation"), 5000, dialogShown("messageDialog"),
              [root]() {
                  shoot(QStringLiteral("10-exit-confirmation"));
                  closeWindow(QStringLiteral("messageDialog"));
                  root->setProperty("isHaveDownloading", false);
                  call(root, "showServerFailure",
                       {QStringLiteral("tovmar: cannot open the data folder "
                                       "/home/user/.local/share/Orlaxis/Valdrin Video "
                                       "Downloader: Permission denied\n\ntovmar ended with exit "
                                       "code 3 before it was ready.")});
              })
        .then(QStringLiteral("server failure"), 5000, dialogShown("messageDialog"),
              [root]() {
                  shoot(QStringLiteral("11-server-failure"));
                  closeWindow(QStringLiteral("messageDialog"));
                  // The countdown of the shutdown tovmar announced after the downloads; the
                  // window's own poll of tovmar (which has nothing pending) is stopped.
                  objectIn(root, QStringLiteral("shutdownPoll"))->setProperty("running", false);
                  call(root, "onShutdownState", {true, 57});
              })
        .then(QStringLiteral("shutdown countdown"), 5000, dialogShown("shutdownCountdownDialog"),
              [root]() {
                  QObject* countdown = windowNamed(QStringLiteral("shutdownCountdownDialog"));
                  // Set again right before the shot, because the countdown may have moved on
                  // between opening the dialog and this step.
                  countdown->setProperty("remaining", 57);
                  shoot(QStringLiteral("11a-shutdown-countdown"));
                  // Closed without an answer to tovmar (it has nothing pending).
                  countdown->setProperty("answer", QStringLiteral("gone"));
                  closeWindow(QStringLiteral("shutdownCountdownDialog"));
                  QObject* notice = dialog(root, QStringLiteral("serviceRestartDialogHolder"));
                  call(notice, "showRestarting");
                  call(root, "showDialog", {QVariant::fromValue(notice)});
              })
        .then(QStringLiteral("restart notice"), 5000, dialogShown("serviceRestartDialog"),
              [root]() {
                  shoot(QStringLiteral("11b-service-restarting"));
                  // Three restarts in the last minute: the next one gives up, as the window
                  // does, and shows the end of the server's log.
                  const double now = double(QDateTime::currentMSecsSinceEpoch());
                  // The times are doubles because milliseconds since 1970, about 1.7 million
                  // million, do not fit a 32-bit int, and numbers in QML are doubles anyway.
                  root->setProperty("restartTimes", QVariantList{now, now, now});
                  call(root, "restartService");
              })
        .then(
            QStringLiteral("restart failed"), 5000,
            []() {
                // The notice is already on screen from the step before, so waiting for the window
                // would succeed at once. Its failed property tells the two states apart.
                QQuickWindow* notice = windowNamed(QStringLiteral("serviceRestartDialog"));
                return notice != nullptr && notice->property("failed").toBool();
            },
            [root]() {
                shoot(QStringLiteral("11c-service-restart-failed"));
                QObject* notice = dialog(root, QStringLiteral("serviceRestartDialogHolder"));
                call(notice, "finish");
                call(root, "showDialog",
                     {QVariant::fromValue(
                         dialog(root, QStringLiteral("regionNoticeDialogHolder")))});
            })
        .then(QStringLiteral("region notice"), 5000, dialogShown("regionNoticeDialog"),
              [root]() {
                  shoot(QStringLiteral("12-region-notice"));
                  // Its only button quits; hide it to go on.
                  windowNamed(QStringLiteral("regionNoticeDialog"))->hide();
                  // From here on the pages show scripted replies: no request leaves.
                  savedPort() = root->property("urlPort").toString();
                  // The real value has to be saved before this line, or savedPort would keep the
                  // empty string and the settings dialogs could not get back to the server.
                  root->setProperty("urlPort", QString());
                  click(item(QStringLiteral("mainWindow"), QStringLiteral("pageBarEntry1")));
              })
        .then(
            QStringLiteral("video to MP3 again"), 5000,
            [root]() {
                QObject* page = objectIn(root, QStringLiteral("mainPage"));
                return page && !page->property("settling").toBool();
            },
            []() {
                QQuickItem* page =
                    item(QStringLiteral("mainWindow"), QStringLiteral("video2Mp3Page"));
                // One row for each of four states: converting, waiting, paused and failed. The
                // waiting row has no audio bitrate or sample rate, to show how a row looks with
                // those values empty.
                applyReply(
                    pageObject(page, "convertingList"),
                    {convertTask(4, QStringLiteral("Mountain hike — day one"),
                                 QStringLiteral("converting"), 42, QStringLiteral("320000"),
                                 QStringLiteral("44100"), 734003200),
                     convertTask(3, QStringLiteral("Interview with the harbour master"),
                                 QStringLiteral("waiting"), 0, QString(), QString(), 52428800),
                     convertTask(2, QStringLiteral("Concert recording, second set"),
                                 QStringLiteral("pause"), 63, QStringLiteral("256000"),
                                 QStringLiteral("48000"), 1288490188),
                     convertTask(1, QStringLiteral("Broken upload"), QStringLiteral("error"), 12,
                                 QStringLiteral("128000"), QStringLiteral("22050"), 10485760)});
            })
        .then(
            QStringLiteral("converting rows"), 5000,
            []() {
                QQuickWindow* window = windowNamed(QStringLiteral("mainWindow"));
                // Task 1 is the last in the scripted reply, so the step waits for the end of the
                // list and not just for its first row.
                return itemIn(window->contentItem(), QStringLiteral("convertingRow_1")) != nullptr;
            },
            []() {
                shoot(QStringLiteral("13-video2mp3-converting"));
                QQuickItem* row =
                    item(QStringLiteral("mainWindow"), QStringLiteral("convertingRow_3"));
                // The keyboard focus ring around a rounded button.
                QQuickItem* action =
                    row->findChild<QQuickItem*>(QStringLiteral("convertingActionButton"));
                // The Tab reason makes this count as focus from the keyboard; the default reason
                // of forceActiveFocus does not.
                action->forceActiveFocus(Qt::TabFocusReason);
                shoot(QStringLiteral("13b-video2mp3-focus-ring"));
                // Drops the focus so that the ring does not show up in the rename shot.
                action->setFocus(false);
                call(row, "startEditing");
                shoot(QStringLiteral("14-video2mp3-converting-rename"));
                // Ends the rename before the settings open, otherwise the edit field would show
                // behind the dialog in shot 15.
                row->setProperty("editing", false);
                QQuickItem* page =
                    item(QStringLiteral("mainWindow"), QStringLiteral("video2Mp3Page"));
                call(page, "openSettings", {0});
            })
        .then(QStringLiteral("conversion settings"), 5000, dialogShown("convertSettingsDialog"),
              []() {
                  shoot(QStringLiteral("15-convert-settings"));
                  windowNamed(QStringLiteral("convertSettingsDialog"))
                      ->setProperty("openList", QStringLiteral("sampleRate"));
                  shoot(QStringLiteral("16-convert-settings-sample-rate"));
                  closeWindow(QStringLiteral("convertSettingsDialog"));
                  QQuickItem* page =
                      item(QStringLiteral("mainWindow"), QStringLiteral("video2Mp3Page"));
                  // The finished list is filled while the converting tab is still in front. The
                  // red dot is photographed in that state, before selectTab brings the finished
                  // rows forward.
                  applyReply(
                      pageObject(page, "finishedList"),
                      {convertTask(9, QStringLiteral("Mountain hike — day two"),
                                   QStringLiteral("finish"), 100, QStringLiteral("320000"),
                                   QStringLiteral("44100"), 9437184),
                       convertTask(8, QStringLiteral("Podcast episode 12"),
                                   QStringLiteral("finish"), 100, QString(), QString(), 4718592)});
                  page->setProperty("redRound", true);
                  shoot(QStringLiteral("17-video2mp3-red-dot"));
                  call(page, "selectTab", {1});
              })
        .then(
            QStringLiteral("finished rows"), 5000,
            []() {
                QQuickWindow* window = windowNamed(QStringLiteral("mainWindow"));
                // The row may already exist while its tab is hidden, since the previous step
                // filled the list before switching. Visibility is what proves that the tab has
                // changed.
                QQuickItem* row =
                    itemIn(window->contentItem(), QStringLiteral("convertFinishedRow_8"));
                return row != nullptr && row->isVisible();
            },
            []() {
                shoot(QStringLiteral("18-video2mp3-finished"));
                QQuickItem* page =
                    item(QStringLiteral("mainWindow"), QStringLiteral("video2Mp3Page"));
                // An empty list is a valid reply and must be applied like any other; it clears the
                // two finished rows for the empty page.
                applyReply(pageObject(page, "finishedList"), {});
                shoot(QStringLiteral("19-video2mp3-finished-empty"));
                call(page, "showServerFailure");
            })
        .then(QStringLiteral("conversion server failure"), 5000, dialogShown("convertDeleteDialog"),
              []() {
                  shoot(QStringLiteral("20-video2mp3-server-failure"));
                  closeWindow(QStringLiteral("convertDeleteDialog"));
                  // Files tovmar did not add, each with its reason (the others were added).
                  QQuickItem* page =
                      item(QStringLiteral("mainWindow"), QStringLiteral("video2Mp3Page"));
                  // The list is wrapped in a QVariant of its own so that it arrives as one
                  // argument. Unwrapped, its two entries could be taken as two separate arguments.
                  call(page, "showRefused",
                       {QVariant(QVariantList{
                           QVariantMap{{QStringLiteral("file"),
                                        QStringLiteral("/home/user/Videos/notmedia.mp4")},
                                       {QStringLiteral("code"), 206}},
                           QVariantMap{{QStringLiteral("file"),
                                        QStringLiteral("/home/user/Videos/Holiday at the lake, "
                                                       "day three (unfinished copy).mov")},
                                       {QStringLiteral("code"), 30}}})});
              })
        .then(QStringLiteral("refused files"), 5000, dialogShown("messageDialog"),
              [root]() {
                  shoot(QStringLiteral("20b-video2mp3-refused"));
                  closeWindow(QStringLiteral("messageDialog"));
                  // The settings dialogs read the real server again.
                  root->setProperty("urlPort", savedPort());
                  call(root, "invisibleMantleRect");
                  call(root, "openSettingsDialog");
              })
        .then(
            QStringLiteral("settings"), 5000, dialogShown("settingsDialog"),
            []() {
                shoot(QStringLiteral("21-settings"));
                // A click on this line toggles the list: the first opens it for shot 22, the
                // second closes it before the theme list opens. The theme list is driven by
                // openPopup instead, and an empty string closes it.
                click(item(QStringLiteral("settingsDialog"), QStringLiteral("languageLine")));
                shoot(QStringLiteral("22-settings-language-list"));
                click(item(QStringLiteral("settingsDialog"), QStringLiteral("languageLine")));
                windowNamed(QStringLiteral("settingsDialog"))
                    ->setProperty("openPopup", QStringLiteral("theme"));
                shoot(QStringLiteral("23-settings-theme-list"));
                windowNamed(QStringLiteral("settingsDialog"))->setProperty("openPopup", QString());
                click(item(QStringLiteral("settingsDialog"), QStringLiteral("settingsNavAbout")));
                shoot(QStringLiteral("24-about"));
                QQuickWindow* settings = windowNamed(QStringLiteral("settingsDialog"));
                // The version and its description are set before aboutState switches to "new", so
                // the page has its texts when that state appears. No real update check is needed
                // for these shots.
                settings->setProperty("newVersion", QStringLiteral("1.9.0"));
                settings->setProperty(
                    "updateDescription",
                    QStringLiteral("Faster analysis of playlists, and downloads resume after "
                                   "the network comes back."));
                settings->setProperty("aboutState", QStringLiteral("new"));
                shoot(QStringLiteral("25-about-new-version"));
                settings->setProperty("aboutState", QStringLiteral("latest"));
                shoot(QStringLiteral("26-about-latest"));
                settings->close();
            })
        .then(
            QStringLiteral("settings closed"), 5000,
            [] { return !shown(QStringLiteral("settingsDialog")); },
            [root]() {
                QObject* update = dialog(root, QStringLiteral("newVersionDialogHolder"));
                // Invoked directly because init gets five arguments here and call() passes four at
                // most. The last one, false, asks for the ordinary form; the next step turns on
                // force for the other.
                QMetaObject::invokeMethod(
                    update, "init", Q_ARG(QVariant, QStringLiteral("1.8.2")),
                    Q_ARG(QVariant, QStringLiteral("1.9.0")),
                    Q_ARG(QVariant, QStringLiteral("https://example.invalid/")),
                    Q_ARG(QVariant, QStringLiteral("Faster analysis of playlists, and downloads "
                                                   "resume after the network comes back.")),
                    Q_ARG(QVariant, false));
                call(root, "showDialog", {QVariant::fromValue(update)});
            })
        .then(QStringLiteral("new version"), 5000, dialogShown("newVersionDialog"),
              [root]() {
                  shoot(QStringLiteral("27-new-version"));
                  QQuickWindow* update = windowNamed(QStringLiteral("newVersionDialog"));
                  // Changes the open dialog in place, so both forms come from one showing.
                  update->setProperty("force", true);
                  shoot(QStringLiteral("28-new-version-forced"));
                  update->hide();
                  QObject* component = dialog(root, QStringLiteral("componentUpdateDialogHolder"));
                  // Progress is a fraction: 0.45 is set before the dialog opens, and 1.0 in the
                  // next step gives the finished look.
                  component->setProperty("progress", 0.45);
                  call(root, "showDialog", {QVariant::fromValue(component)});
              })
        .then(QStringLiteral("component update"), 5000, dialogShown("componentUpdateDialog"),
              []() {
                  QQuickWindow* component = windowNamed(QStringLiteral("componentUpdateDialog"));
                  shoot(QStringLiteral("29-component-update"));
                  component->setProperty("progress", 1.0);
                  shoot(QStringLiteral("30-component-update-done"));
                  // The server is stopped before the application begins to shut down. quit() only
                  // asks the event loop to end, so this action still returns normally.
                  QmlUtils::instance()->stopExecutable();
                  QCoreApplication::quit();
              })
        .then(QStringLiteral("done"), 1000, always);
    // The script is a local of main and stays alive while exec() runs below. The quit() in the
    // last shot step makes exec() return 0, which becomes the exit code of a full run.
    script.start();
    return QApplication::exec();
}
