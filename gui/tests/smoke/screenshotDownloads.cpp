// Renders the download screens into PNG files for review: the two lists with rows in every
// status (a live row among them) and the finished rows with the name editor, the paste dialog
// (error and analysing), the single-video dialog (video and MP3 tabs) and the multi-video
// dialog (with its toast and the quality list), and the login window with a stand-in login
// page. The rows, records and the page are made up here, so no page is ever fetched (the login
// window is pointed at a closed port on 127.0.0.1 before the made-up page goes in); the real
// server runs behind the window as usual.
//   screenshot_downloads <folder> <prefix> [theme]

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QJSEngine>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <QtWebEngine/QtWebEngine>

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "accessibleStates.h"
#include "appearance.h"
#include "dialogFrames.h"
#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "windowDriver.h"

namespace {

// Output folder and file name prefix, set once in main from the command line before the first step
// runs and read by shoot, so that the steps pass a picture name and nothing more.
QString gFolder;
QString gPrefix;

// Handles events for half a second, then saves the primary screen as <folder>/<prefix>-<name>.png:
// prefix "new" and name "30-login" give new-30-login.png. The folder has to exist already, since
// save does not create it. Timers and replies are delivered during the wait, so whatever a step
// sets must hold for that long to be in the picture.
void shoot(const QString& name) {
    QElapsedTimer settle;
    settle.start();
    // A plain sleep would block the GUI thread, and with the basic render loop chosen in main that
    // thread also draws the frames. Each pass may take up to 20 ms, so the wait can run a little
    // past 500 ms.
    while (settle.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Window id 0 stands for the whole screen, so dialogs, tips and popups that are windows of
    // their own are in the picture along with the main window.
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path =
        QDir(gFolder).filePath(gPrefix + QLatin1Char('-') + name + QStringLiteral(".png"));
    if (!picture.save(path)) {
        fail(QStringLiteral("cannot write ") + path);
    }
    step(QStringLiteral("saved ") + path);
}

// The text is evaluated as a script, not parsed as JSON. The parentheses make a leading brace open
// an object: without them {"code":0,...} would be read as a block and give a syntax error.
QJSValue scriptValue(QQmlEngine& engine, const char* text) {
    return engine.evaluate(QStringLiteral("(") + QString::fromUtf8(text) + QStringLiteral(")"));
}

// Arrays become QVariantList and objects QVariantMap, the form handed to the dialogs' functions
// and properties. The apply functions of the two lists take the QJSValue from scriptValue instead.
QVariant json(QQmlEngine& engine, const char* text) {
    return scriptValue(engine, text).toVariant();
}

// Calls a method by name with up to three arguments; those left out are empty and not passed on.
// The lookup compares argument count and types, so a wrong Q_ARG type fails here just like a
// misspelt name. What the method returns is dropped.
void invoke(QObject* target, const char* method, QGenericArgument a = QGenericArgument(),
            QGenericArgument b = QGenericArgument(), QGenericArgument c = QGenericArgument()) {
    if (!QMetaObject::invokeMethod(target, method, a, b, c)) {
        fail(QStringLiteral("cannot call ") + QString::fromLatin1(method));
    }
}

// clang-format off
const char* kDownloading = R"J({"code":0,"data":{"download":[
 {"id":"a","name":"Mountain lake at sunrise, filmed in one long take","format":"mp4","quality":"1080p","progress":42,"status":"downloading","downloadedSize":44040192,"totalSize":104857600,"downloadSpeed":2621440,"time":"00:00:23","isLive":false},
 {"id":"f","name":"Podcast episode 12","format":"wav","quality":"320k","progress":13,"status":"error","downloadedSize":5242880,"totalSize":40331264,"downloadSpeed":0,"time":"","isLive":false,"failure":"diskFull"},
 {"id":"b","name":"Evening news (live)",
           "format" : "mp4",
           "quality" : "720p",
           "progress" : 0,
           "status" : "downloading",
           "downloadedSize" : 15728640,
           "totalSize" : 0,
           "downloadSpeed" : 524288,
           "time" : "",
           "isLive" : true
},
 {"id":"c","name":"Piano lesson 3: scales","format":"mp3","quality":"320k","progress":0,"status":"waiting","downloadedSize":0,"totalSize":8388608,"downloadSpeed":0,"time":"","isLive":false},
 {"id":"d","name":"Cooking with five ingredients","format":"mp4","quality":"480p","progress":0,"status":"analyzing","downloadedSize":0,"totalSize":0,"downloadSpeed":0,"time":"","isLive":false},
 {"id":"e","name":"Conference keynote","format":"mkv","quality":"2160p","progress":67,"status":"pause","downloadedSize":702545920,"totalSize":1048576000,"downloadSpeed":0,"time":"","isLive":false}]}})J";

// Finished rows one day apart, newest first (the finish times differ by 86400). The second name is
// the short one that gets the editor, and the third has letters outside ASCII, which come out
// right because scriptValue reads the text as UTF-8.
const char* kFinished = R"J({"code":0,"data":{"download":[
 {"id":"g","name":"Mountain lake at sunrise","path":"/home/user/Downloads/","format":"mp4","quality":"1080p","status":"finish","totalSize":104857600,"videoTime":"00:04:12","finishTime":1741132800},
 {"id":"h","name":"Piano lesson 2: chords","path":"/home/user/Music/","format":"mp3","quality":"320k","status":"finish","totalSize":9437184,"videoTime":"00:12:40","finishTime":1741046400},
 {"id":"i","name":"Städte bei Nacht – Zeitraffer","path":"/home/user/Videos/","format":"webm","quality":"720p","status":"finish","totalSize":52428800,"videoTime":"00:02:05","finishTime":1740960000}]}})J";

// A list holding one record with both video and audio. Sizes are in bytes under container and
// quality: mp4 has 1024p at 104857600 (100 MiB), 720p at 60 MiB and 360p at 20 MiB, while webm has
// one quality, 900p, that mp4 lacks.
const char* kRecord =
    R"J([{"id":"v1","name":"Mountain lake at sunrise, filmed in one long take","url":"https://www.example.com/videos/example-video","thumbnail":"","videoTime":"00:04:12",
 "formats":{"video":{"mp4_sizes":{"1024p":104857600,"720p":62914560,"360p":20971520},"webm_sizes":{"900p":73400320}},
            "audio":{"m4a_sizes":{"128k":4194304,"256k":8388608,"320k":10485760}}},
 "subtitles":[{"lang":"en","url":"u1"},{"lang":"de","url":"u2"},{"lang":"pt-BR","url":"u3"}]}])J";

// Four records whose single qualities differ (720p, 480p, 900p), so no one quality is on offer for
// all of them. The last has no formats at all, which puts an entry of unknown size in the dialog.
const char* kRecords = R"J([
 {"id":"p1","name":"Lesson 1: getting started","url":"https://www.example.com/v/1","videoTime":"00:05:10","formats":{"video":{"mp4_sizes":{"720p":31457280}}}},
 {"id":"p2","name":"Lesson 2: the first melody","url":"https://www.example.com/v/2","videoTime":"00:07:45","formats":{"video":{"mp4_sizes":{"480p":20971520}}}},
 {"id":"p3","name":"Lesson 3: scales and arpeggios","url":"https://www.example.com/v/3","videoTime":"00:09:02","formats":{"video":{"mp4_sizes":{"900p":52428800}}}},
 {"id":"p4","name":"Lesson 4: playing with both hands","url":"https://www.example.com/v/4","videoTime":"00:11:30"}])J";
// A record with pictures only: the MP3 and WAV tabs are disabled.
const char* kSilentRecord =
    R"J([{"id":"v2","name":"Time-lapse of the harbour, no sound","url":"https://www.example.com/videos/silent","thumbnail":"","videoTime":"00:01:30",
 "formats":{"video":{"mp4_sizes":{"720p":31457280,"360p":10485760}}}}])J";

// A playlist as it is listed first, then as its filling goes on: two entries filled, one that
// could not be read, one still pending.
const char* kListed = R"J([
 {"id":"l1","name":"Lesson 1: getting started","url":"https://www.example.com/v/1","videoTime":"00:05:10","pending":true},
 {"id":"l2","name":"Lesson 2: the first melody","url":"https://www.example.com/v/2","videoTime":"00:07:45","pending":true},
 {"id":"l3","name":"Lesson 3: scales and arpeggios","url":"https://www.example.com/v/3","videoTime":"00:09:02","pending":true},
 {"id":"l4","name":"Lesson 4: playing with both hands","url":"https://www.example.com/v/4","videoTime":"00:11:30","pending":true}])J";
// The same ids in the same order as in kListed. A filled entry has formats and no pending key (l1,
// l3), a failed one has pending false with a failed code (l2), and l4 is unchanged. Keep the ids
// of both lists equal when editing either.
const char* kFilling = R"J([
 {"id":"l1","name":"Lesson 1: getting started","url":"https://www.example.com/v/1","videoTime":"00:05:10","formats":{"video":{"mp4_sizes":{"720p":31457280}}}},
 {"id":"l2","name":"Lesson 2: the first melody","url":"https://www.example.com/v/2","videoTime":"00:07:45","pending":false,"failed":"notFound"},
 {"id":"l3","name":"Lesson 3: scales and arpeggios","url":"https://www.example.com/v/3","videoTime":"00:09:02","formats":{"video":{"mp4_sizes":{"480p":20971520}}}},
 {"id":"l4","name":"Lesson 4: playing with both hands","url":"https://www.example.com/v/4","videoTime":"00:11:30","pending":true}])J";

// Used twice by the paste dialog step: the addresses become the pasted text and the whole list
// becomes the failures shown, so that both name the same links.
const char* kFailures = R"J([
 {"url":"https://www.example.com/videos/removed-video","reason":"Not found"},
 {"url":"https://www.example.com/blog/a-page-without-any-video","reason":"No video on this page"},
 {"url":"https://members.example.com/watch/42","reason":"The site needs a login"}])J";
// clang-format on

// What the login window shows in the pictures: a plain login form, as a site's page would be.
const char* kLoginPage = R"H(<!doctype html><html><head><meta charset="utf-8"><style>
body { margin: 0; font-family: Inter, sans-serif; background: #f0f2f5; color: #1c1e21; }
main { width: 360px; margin: 64px auto; background: #fff; border-radius: 8px; padding: 20px;
       box-shadow: 0 2px 4px rgba(0,0,0,.1), 0 8px 16px rgba(0,0,0,.1); }
h1 { font-size: 20px; font-weight: 600; margin: 0 0 16px; text-align: center; }
input, button { font-family: inherit; }
input { display: block; box-sizing: border-box; width: 100%; margin: 0 0 12px; padding: 14px;
        font-size: 16px; border: 1px solid #dddfe2; border-radius: 6px; }
button { width: 100%; padding: 12px; font-size: 18px; font-weight: 600; color: #fff;
         background: #1877f2; border: 0; border-radius: 6px; }
p { text-align: center; font-size: 14px; color: #1877f2; }
</style></head><body><main><h1>Log in</h1>
<input placeholder="Email address or phone number"><input type="password" placeholder="Password">
<button>Log in</button><p>Forgotten password?</p></main></body></html>)H";

}  // namespace

// Prepares the environment, loads the real window and then queues the steps. A step has a name, a
// limit in milliseconds, a condition and mostly an action; the action takes its pictures and then
// opens what the next step's condition looks for. The order therefore matters: moving or dropping
// a step also means moving the call at the end of the one before it.
int main(int argc, char* argv[]) {
    // The program name, the folder and the prefix make three; the theme is optional. The check
    // comes before any Qt object exists, so a wrong call ends without starting the window or the
    // server.
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshot_downloads <folder> <prefix> [theme]\n");
        return 2;
    }
    // Qt reads this when the first Quick window is made, so it has to be set before main.qml
    // loads. The basic loop draws on the GUI thread, the one shoot keeps busy with events.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Both names are part of the default place of settings and application data, so they are set
    // before anything can ask for those.
    QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
    QCoreApplication::setApplicationName(QStringLiteral("Valdrin Video Downloader"));
    // Takes effect only when set before the application object is made.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // The login window's web view; Chromium's flags go through the environment, and as root it
    // runs without its sandbox. Nothing may leave the machine: no proxy, no background traffic.
    if (::geteuid() == 0) {
        // Chromium refuses to start as root with its sandbox on, and the login pictures need a
        // running web view.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // Replaces any flags the caller's environment had. They are read when the engine starts, so
    // this has to stay ahead of the first web view.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--no-proxy-server --disable-background-networking --disable-component-update "
            "--disable-sync --no-pings --disable-domain-reliability");
    // Has to come before the QApplication: it sets up the OpenGL context sharing that the web view
    // needs to draw inside a Quick scene.
    QtWebEngine::initialize();
    QApplication app(argc, argv);
    QmlUtils::instance()->setWebEngineAvailable(true);
    // Read after the QApplication is made, which takes the options it knows out of argv: in
    // "-platform offscreen out new" the folder is then argv[1] again.
    gFolder = QString::fromLocal8Bit(argv[1]);
    gPrefix = QString::fromLocal8Bit(argv[2]);
    const QString theme = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Light");
    // Set before the load below because the window starts the server itself. Without the variable
    // the program name is empty.
    QmlUtils::instance()->setServerProgram(qEnvironmentVariable("VVD_TOVMAR"));

    // The frames and accessible states the window's own start gives its dialogs.
    installDialogFrames(app);
    // Declared after app and so destroyed before it, which the QML objects need. The type
    // registration and the accessible states go in before the load, as main.qml is resolved while
    // it loads.
    QQmlApplicationEngine engine;
    registerQmlTypes(engine);
    installAccessibleStates(engine);
    // Covers every way out of the event loop, such as the window being closed halfway. After a
    // full run the last step has already called stopExecutable, so it is called a second time
    // here.
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     []() { QmlUtils::instance()->stopExecutable(); });
    // The theme as a user's saved choice: the window's theme follows it from the first frame.
    Appearance::instance()->setChoice(theme);
    // A qrc document loads synchronously, so an empty root list right after the call means that it
    // failed, not that it is still loading.
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        fail(QStringLiteral("the main document did not load"));
    }
    QObject* root = engine.rootObjects().constFirst();
    // The lists, the dialog holders and the login window are all reached as properties of this
    // object, so the steps depend on its property names.
    QObject* page = objectIn(root, QStringLiteral("downloaderPage"));
    if (page == nullptr) {
        fail(QStringLiteral("no downloader page"));
    }
    auto list = [page](const char* name) { return page->property(name).value<QObject*>(); };
    // The page's property is a holder, and its "instance" is the dialog. This only looks and does
    // not create: it gives null until something else has made the dialog, which lets a condition
    // ask early.
    auto dialogOf = [page](const char* name) -> QQuickWindow* {
        QObject* lazy = page->property(name).value<QObject*>();
        return lazy ? qobject_cast<QQuickWindow*>(lazy->property("instance").value<QObject*>())
                    : nullptr;
    };
    // Looks at the download path and not at a port: it is true once the window has a path filled
    // in.
    auto portKnown = [root]() {
        return !rootProperty(root, "settingDownloadPath").toString().isEmpty();
    };
    // Makes a condition for a step. The dialog is looked up anew on each call, because it may not
    // exist yet when the steps are queued or first asked. The name is kept as a bare pointer, so
    // pass a string literal.
    auto visibleDialog = [dialogOf](const char* name) {
        return [dialogOf, name]() {
            QQuickWindow* w = dialogOf(name);
            return w != nullptr && w->isVisible();
        };
    };

    // True once `ms` have passed since it was first asked.
    auto settled = [](int ms) {
        // Shared, so that copies of the condition go on with one clock. Each call of settled makes
        // a new one, so the steps do not use up each other's time.
        auto since = std::make_shared<QElapsedTimer>();
        return [since, ms]() {
            // Started on the first question and not while the steps are queued; otherwise
            // settled(2000) for the login page would have run out long before its turn. First
            // asked at 7000 ms, settled(2500) turns true at 9500 ms, and the step's own limit has
            // to be longer than that.
            if (!since->isValid()) {
                since->start();
            }
            return since->elapsed() >= ms;
        };
    };

    // The actions capture main's locals by reference. That holds because main does not return
    // before exec does, so those locals must not move into a shorter scope.
    Script script;
    script
        .then(QStringLiteral("main window"), 20000,
              [] { return shown(QStringLiteral("mainWindow")); })
        .then(QStringLiteral("server"), 20000, portKnown,
              [&]() {
                  // Made-up rows; no poll comes in time to replace them with the server's empty
                  // list.
                  list("downloadingList")->setProperty("interval", 1000000000);
              })
        // A poll sent before may still be answered: the rows come once it is.
        .then(QStringLiteral("quiet"), 5000, settled(2500),
              [&]() {
                  // The figures of a row agree with each other, so keep them so when editing: the
                  // first has 44040192 of 104857600 bytes, which is 42 percent, and the 58 MiB
                  // left at 2.5 MiB per second take 23 seconds, its "time". The live row has a
                  // total size of 0, hence progress 0.
                  invoke(list("downloadingList"), "apply",
                         Q_ARG(QJSValue, scriptValue(engine, kDownloading)), Q_ARG(bool, false));
                  shoot(QStringLiteral("20-downloading-rows"));
                  // Switched after the picture, as the last act of this step, so that the wait of
                  // the next one covers the reply to the request it sets off.
                  invoke(page, "selectTab", Q_ARG(QVariant, 1));
              })
        // The tab asks the server for its (empty) list; the made-up rows come after its reply.
        .then(QStringLiteral("finished tab"), 5000, settled(1000),
              [&]() {
                  // This apply takes the rows alone, while that of the downloading list also takes
                  // a bool; invoke would fail with the wrong count.
                  invoke(list("finishedList"), "apply",
                         Q_ARG(QJSValue, scriptValue(engine, kFinished)));
                  shoot(QStringLiteral("21-finished-rows"));
                  page->property("finishedArea").value<QObject*>()->setProperty("editIndex", 1);
                  shoot(QStringLiteral("22-finished-rename"));
                  // Ends the editing before the tab changes, so that no open name editor is left
                  // behind on the finished tab.
                  page->property("finishedArea").value<QObject*>()->setProperty("editIndex", -1);
                  invoke(page, "selectTab", Q_ARG(QVariant, 0));
                  invoke(page, "openPaste", Q_ARG(QVariant, false), Q_ARG(QVariant, QString()));
              })
        .then(QStringLiteral("paste dialog"), 5000, visibleDialog("pasteDialog"),
              [&]() {
                  QQuickWindow* paste = dialogOf("pasteDialog");
                  shoot(QStringLiteral("23-paste"));
                  // One line that is no link ahead of one that is, so that confirm has an error to
                  // show.
                  paste->setProperty(
                      "text",
                      QStringLiteral("not a link\nhttps://www.example.com/videos/example-video"));
                  invoke(paste, "confirm");
                  shoot(QStringLiteral("24-paste-error"));
                  // Set by hand: the look that goes with a request under way, without sending one.
                  paste->setProperty("analysing", true);
                  shoot(QStringLiteral("25-paste-analysing"));
                  paste->setProperty("analysing", false);
                  // Clears what confirm left, so that the old error is not in the picture of the
                  // failures.
                  paste->setProperty("errorText", QString());
                  // The links of the list as they were pasted.
                  QStringList links;
                  for (const QVariant& failure : json(engine, kFailures).toList()) {
                      links << failure.toMap().value(QStringLiteral("url")).toString();
                  }
                  paste->setProperty("text", links.join(QLatin1Char('\n')));
                  paste->setProperty("failures", json(engine, kFailures));
                  shoot(QStringLiteral("25b-paste-failures"));
                  paste->setProperty("failures", QVariantList());
                  paste->close();
                  // The second argument goes with the dialog that the next step waits for: false
                  // here for the single-video dialog, true further down for the multi-video one.
                  // The records are passed as a list in both cases.
                  QMetaObject::invokeMethod(root, "showVideoInfoDialog",
                                            Q_ARG(QVariant, json(engine, kRecord)),
                                            Q_ARG(QVariant, false), Q_ARG(QVariant, 0));
              })
        .then(QStringLiteral("single-video dialog"), 5000, visibleDialog("singleVideoDialog"),
              [&]() {
                  QQuickWindow* single = dialogOf("singleVideoDialog");
                  shoot(QStringLiteral("26-single-video"));
                  invoke(single, "selectTab", Q_ARG(QVariant, 1));
                  shoot(QStringLiteral("27-single-mp3"));
                  // Puts another record into the dialog already open, so no further step has to
                  // wait for it. This record has no audio formats, which disables the MP3 tab
                  // hovered next.
                  invoke(single, "init", Q_ARG(QVariant, json(engine, kSilentRecord)),
                         Q_ARG(QVariant, 0));
                  // The pointer on the disabled MP3 tab: its tip says why.
                  QQuickItem* tab = itemIn(single->contentItem(), QStringLiteral("singleTab1"));
                  // The tab's centre, from its own coordinates to those of the window. A tab of
                  // 120 by 40 placed at (200, 80) gives (260, 100).
                  const QPoint onTab =
                      tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint();
                  // The pointer is placed in screen coordinates, and the move event is then sent
                  // to the window in its own; both name the same spot. The half second inside
                  // shoot gives the tip time to open.
                  QCursor::setPos(single->mapToGlobal(onTab));
                  QTest::mouseMove(single, onTab);
                  shoot(QStringLiteral("27b-single-no-audio"));
                  // Takes the pointer off the tab, so that the tip is gone from the pictures after
                  // this one. The event's point lies 2 pixels inside the window's corner: for a
                  // width of 640, x is 638.
                  QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
                  QTest::mouseMove(single, QPoint(single->width() - 2, single->height() - 2));
                  // The date as the dialog writes it: the locale's short form.
                  const QLocale locale;
                  // Stands in for an earlier download of the same video; the file need not exist
                  // for the picture. The date's text follows the default locale, so pictures from
                  // machines with different locales differ here.
                  single->setProperty(
                      "previous",
                      QVariantMap{{QStringLiteral("date"),
                                   locale.toString(QDate(2027, 1, 3),
                                                   locale.dateFormat(QLocale::ShortFormat))},
                                  {QStringLiteral("file"), QStringLiteral("/tmp/none.mp4")}});
                  shoot(QStringLiteral("27c-single-already-downloaded"));
                  single->close();
                  QMetaObject::invokeMethod(root, "showVideoInfoDialog",
                                            Q_ARG(QVariant, json(engine, kRecords)),
                                            Q_ARG(QVariant, true), Q_ARG(QVariant, 307));
              })
        .then(QStringLiteral("multi-video dialog"), 5000, visibleDialog("multiVideoDialog"),
              [&]() {
                  QQuickWindow* multi = dialogOf("multiVideoDialog");
                  invoke(multi, "toggle", Q_ARG(QVariant, 3));
                  shoot(QStringLiteral("28-multi-video"));
                  invoke(multi, "chooseFormat", Q_ARG(QVariant, 1));
                  // A real click, because the list opens from this line. The format is chosen
                  // first, so the list belongs to the new format.
                  click(itemIn(multi->contentItem(), QStringLiteral("multiQualityPopLine")));
                  shoot(QStringLiteral("29-multi-quality"));
                  // The next step waits for this same dialog. Were it left open, its condition
                  // could be true while the old records are still shown.
                  multi->close();
                  // A playlist listed at once, its sizes on their way (no filling to follow).
                  QMetaObject::invokeMethod(root, "showVideoInfoDialog",
                                            Q_ARG(QVariant, json(engine, kListed)),
                                            Q_ARG(QVariant, true), Q_ARG(QVariant, 0));
              })
        .then(QStringLiteral("multi-video dialog, filling"), 5000,
              visibleDialog("multiVideoDialog"),
              [&]() {
                  QQuickWindow* multi = dialogOf("multiVideoDialog");
                  // Plays the part of a filling update on the rows shown from kListed. It has to
                  // come while these rows are in the dialog, as it describes the same entries.
                  invoke(multi, "applyFill", Q_ARG(QVariant, json(engine, kFilling)),
                         Q_ARG(QVariant, false));
                  shoot(QStringLiteral("29b-multi-filling"));
                  multi->close();
                  // A closed port on loopback: the login page the window asks for never loads.
                  const QString nowhere = QStringLiteral("http://127.0.0.1:9/");
                  // Has to come before openLogin, so that the window finds the loopback addresses
                  // and not those of real sites. The explicit QString makes each sum a plain
                  // string, since with Qt's string builder it would be a helper type that does not
                  // fit in a QVariant.
                  page->setProperty(
                      "loginSites",
                      QVariantList{QVariantMap{
                          {QStringLiteral("home"), QString(nowhere + QStringLiteral("home"))},
                          {QStringLiteral("login"), QString(nowhere + QStringLiteral("login"))},
                          {QStringLiteral("host"), QStringLiteral("127.0.0.1:9/")}}});
                  invoke(page, "openLogin",
                         Q_ARG(QVariant, QStringLiteral("https://www.facebook.com/watch/?v=1")));
              })
        .then(
            QStringLiteral("login window"), 10000,
            [page]() {
                // The property is the window itself, not a holder with an "instance", so dialogOf
                // does not fit here.
                auto* login =
                    qobject_cast<QQuickWindow*>(page->property("loginWindow").value<QObject*>());
                // Visible is not enough: the action below needs the web view, so the step waits
                // until that is in the window too.
                return login != nullptr && login->isVisible() &&
                       itemIn(login->contentItem(), QStringLiteral("loginWebView0")) != nullptr;
            },
            [&]() {
                auto* login =
                    qobject_cast<QQuickWindow*>(page->property("loginWindow").value<QObject*>());
                QQuickItem* view = itemIn(login->contentItem(), QStringLiteral("loginWebView0"));
                // loadHtml is a C++ method, so the arguments have its exact types, QString and
                // QUrl, and not QVariant as for the QML functions. The address is the base of the
                // page. Loading goes on after the call returns, hence the two seconds the next
                // step waits.
                invoke(view, "loadHtml", Q_ARG(QString, QString::fromUtf8(kLoginPage)),
                       Q_ARG(QUrl, QUrl(QStringLiteral("http://127.0.0.1:9/login"))));
            })
        .then(QStringLiteral("login page"), 10000, settled(2000),
              [&]() {
                  shoot(QStringLiteral("30-login"));
                  // Ends the server while the event loop still runs, ahead of the quit.
                  QmlUtils::instance()->stopExecutable();
                  QCoreApplication::quit();
              })
        .then(QStringLiteral("done"), 1000, [] { return true; });
    script.start();
    return QApplication::exec();
}
