// Benchmark of the Downloader's switch to "Finished": the time from the click on the
// "Finished" tab to the first frame that shows it, and to the frame that shows the list as the
// server's answer applied to the rows.
//  - the page alone, with 1,000 finished tasks (each with a picture of its own on disk) and with
//    none, windows side by side in one run, rounds interleaved;
//  - the whole window with the real server holding 1,000 finished tasks (written into its
//    database before it starts), the way the user sees it.
// Between rounds the page goes back to "Downloading".
// Prints medians; run it on a display (xvfb-run) with QT_QUICK_BACKEND=software for the
// software renderer. Target: under 100 ms.

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <vector>

#include "benchFrames.h"
#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "testSupport.h"

namespace {

const char* kDocument = R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/form/downloader"

Window {
    width: 900
    height: 700
    visible: true
    property alias page: page
    DownloaderPage {
        id: page
        anchors.fill: parent
    }
}
)QML";

// The reply of the finished list: `count` tasks, each with its own picture in `pictures`.
QString finishedReply(int count, const QString& pictures) {
    QJsonArray tasks;
    for (int i = 0; i < count; ++i) {
        QJsonObject task;
        task.insert(QStringLiteral("id"), QStringLiteral("task%1").arg(i));
        task.insert(QStringLiteral("name"), QStringLiteral("Finished video number %1").arg(i));
        task.insert(QStringLiteral("thumbnail"), QString(QStringLiteral("file://") + pictures +
                                                         QStringLiteral("/%1.jpg").arg(i)));
        task.insert(QStringLiteral("format"), QStringLiteral("mp4"));
        task.insert(QStringLiteral("quality"), QStringLiteral("720p"));
        task.insert(QStringLiteral("totalSize"), double(10000000 + i));
        task.insert(QStringLiteral("videoTime"), QStringLiteral("00:03:20"));
        task.insert(QStringLiteral("finishTime"), double(1700000000 + i));
        task.insert(QStringLiteral("path"), QStringLiteral("/nowhere"));
        task.insert(QStringLiteral("url"), QStringLiteral("http://127.0.0.1/v%1").arg(i));
        tasks.append(task);
    }
    QJsonObject data;
    data.insert(QStringLiteral("download"), tasks);
    QJsonObject reply;
    reply.insert(QStringLiteral("code"), 0);
    reply.insert(QStringLiteral("msg"), QStringLiteral("success"));
    reply.insert(QStringLiteral("data"), data);
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

// Pictures the size of a site's thumbnail, each one different (no cache hides the loads).
bool writePictures(const QString& folder, int count) {
    for (int i = 0; i < count; ++i) {
        QImage picture(640, 360, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
        QPainter painter(&picture);
        painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(i));
        painter.end();
        if (!picture.save(folder + QStringLiteral("/%1.jpg").arg(i), "JPG", 85)) {
            return false;
        }
    }
    return true;
}

struct Bench {
    const char* name = "";
    int tasks = 0;
    QObject* root = nullptr;
    QQuickWindow* window = nullptr;
    QObject* page = nullptr;
    QQuickItem* tabs = nullptr;
    std::vector<double> switchMs;
};

QQuickItem* childItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = childItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void clickTab(Bench& bench, int index) {
    QQuickItem* tab = childItem(bench.tabs, QStringLiteral("tab%1").arg(index));
    const QPointF centre = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2));
    QTest::mouseClick(bench.window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Waits for the next swapped frame; returns false after a second without one.
bool nextFrame(QQuickWindow* window) {
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->requestUpdate();
    return swapped.wait(1000);
}

bool open(QQmlEngine& engine, const QString& reply, Bench* bench) {
    QQmlComponent component(&engine);
    component.setData(kDocument, QUrl(QStringLiteral("qrc:/bench/FinishedSwitch.qml")));
    bench->root = component.create();
    if (bench->root == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return false;
    }
    bench->window = qobject_cast<QQuickWindow*>(bench->root);
    bench->page = bench->root->property("page").value<QObject*>();
    if (bench->window == nullptr || bench->page == nullptr ||
        !QTest::qWaitForWindowExposed(bench->window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return false;
    }
    bench->tabs = childItem(bench->window->contentItem(), QStringLiteral("downloaderTabs"));
    QObject* list = bench->page->property("finishedList").value<QObject*>();
    QMetaObject::invokeMethod(list, "applyText", Q_ARG(QString, reply), Q_ARG(bool, true));
    QTest::qWait(300);
    return bench->tabs != nullptr;
}

// One switch: the click on "Finished" to the first frame drawn with the finished page shown.
double switchOnce(Bench& bench) {
    QQuickItem* finished =
        childItem(bench.window->contentItem(), QStringLiteral("downloadFinishedArea"));
    bool seen = false;
    QElapsedTimer clock;
    QObject context;
    QObject::connect(
        bench.window, &QQuickWindow::frameSwapped, &context,
        [&]() { seen = seen || finished->isVisible(); }, Qt::DirectConnection);
    clock.start();
    clickTab(bench, 1);
    while (!seen && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    // Pictures still arriving, then back to "Downloading" for the next round.
    QTest::qWait(400);
    clickTab(bench, 0);
    nextFrame(bench.window);
    QTest::qWait(200);
    return ms;
}

// The whole window, driven as the smoke tests do, its server's database holding `count`
// finished tasks. Returns the switch times, or nothing when the window could not be had.
struct WindowTimes {
    std::vector<double> shownMs;
    std::vector<double> answeredMs;
    int rows = -1;
};

std::unique_ptr<QQmlApplicationEngine> startWindow(QQuickWindow** window) {
    auto engine = std::make_unique<QQmlApplicationEngine>();
    registerQmlTypes(*engine);
    engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine->rootObjects().isEmpty()) {
        return nullptr;
    }
    *window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 30000 && (*window)->property("urlPort").toString().isEmpty()) {
        QTest::qWait(50);
    }
    // The main window comes after the splash: a click before it is shown is lost.
    if (!QTest::qWaitForWindowExposed(*window, 30000)) {
        return nullptr;
    }
    QTest::qWait(1000);
    return (*window)->property("urlPort").toString().isEmpty() ? nullptr : std::move(engine);
}

void stopWindow(std::unique_ptr<QQmlApplicationEngine> engine, QQuickWindow* window) {
    QMetaObject::invokeMethod(window, "leaveProgram");
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 10000 && !processesWithArgument(tovmarProgram()).isEmpty()) {
        QTest::qWait(50);
    }
    engine.reset();
}

bool seedFinished(const QString& home, int count, const QString& pictures) {
    QString database;
    QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (database.isEmpty() && files.hasNext()) {
        const QString file = files.next();
        if (files.fileName() == QStringLiteral("tovmar.db")) {
            database = file;
        }
    }
    if (database.isEmpty()) {
        std::fprintf(stderr, "no database under %s\n", qPrintable(home));
        return false;
    }
    const QString sql =
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i + 1 from n where i < %1) "
            "insert into download_list (id, name, fileName, path, url, format, quality, "
            "thumbnail, progress, status, downloadedSize, totalSize, videoTime, finishTime, "
            "createdAt) select 'seed' || i, 'Finished video number ' || i, 'Finished video "
            "number ' || i, '/nowhere', 'http://127.0.0.1/v' || i, 'mp4', '720p', 'file://%2/' || "
            "i || "
            "'.jpg', 100, 'finish', 10000000 + i, 10000000 + i, '00:03:20', 1700000000 + i, "
            "1700000000 + i from n;")
            .arg(count - 1)
            .arg(pictures);
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {database, sql});
    sqlite.waitForFinished(20000);
    if (sqlite.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(database),
                     sqlite.readAllStandardError().constData());
    }
    return sqlite.exitStatus() == QProcess::NormalExit && sqlite.exitCode() == 0;
}

// Starts the window once (its server makes its database) and writes the tasks into it.
bool prepareWindowData(const QString& home, const QString& pictures) {
    QmlUtils::instance()->setServerProgram(tovmarProgram());
    QQuickWindow* window = nullptr;
    auto engine = startWindow(&window);
    if (!engine) {
        std::fprintf(stderr, "the window did not start\n");
        return false;
    }
    stopWindow(std::move(engine), window);
    return seedFinished(home, 1000, pictures);
}

// In a process of its own (the window starts once per process), on the prepared data.
bool windowRounds(WindowTimes* times) {
    QmlUtils::instance()->setServerProgram(tovmarProgram());
    QQuickWindow* window = nullptr;
    auto engine = startWindow(&window);
    if (!engine) {
        std::fprintf(stderr, "the window did not start\n");
        return false;
    }
    QQuickItem* content = window->contentItem();
    Bench bench;
    bench.window = window;
    bench.tabs = childItem(content, QStringLiteral("downloaderTabs"));
    QQuickItem* finished = childItem(content, QStringLiteral("downloadFinishedArea"));
    QQuickItem* list = childItem(content, QStringLiteral("finishedList"));
    QObject* finishedList = window->findChild<QObject*>(QStringLiteral("downloaderPage"))
                                ->property("finishedList")
                                .value<QObject*>();
    if (bench.tabs == nullptr || finished == nullptr || list == nullptr) {
        return false;
    }
    for (int round = 0; round < 15; ++round) {
        bool shown = false;
        QElapsedTimer clock;
        double shownMs = -1;
        double answeredMs = -1;
        QObject context;
        QSignalSpy replies(finishedList, SIGNAL(replyApplied(bool)));
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &context,
            [&]() {
                if (!shown && finished->isVisible()) {
                    shown = true;
                    shownMs = clock.nsecsElapsed() / 1e6;
                }
            },
            Qt::DirectConnection);
        clock.start();
        clickTab(bench, 1);
        while (!shown && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (replies.isEmpty()) {
            replies.wait(5000);
        }
        if (!replies.isEmpty()) {
            answeredMs = clock.nsecsElapsed() / 1e6;
        }
        times->shownMs.push_back(shownMs);
        times->answeredMs.push_back(answeredMs);
        QTest::qWait(400);
        clickTab(bench, 0);
        nextFrame(window);
        QTest::qWait(300);
    }
    times->rows = list->property("count").toInt();
    stopWindow(std::move(engine), window);
    return true;
}

}  // namespace

// The window's part of the run, in a process of its own.
int windowMain(int argc, char* argv[]);

int main(int argc, char* argv[]) {
    if (argc > 1 && QByteArray(argv[1]) == "--window") {
        return windowMain(argc, argv);
    }
    const QString home = prepareTestSandbox();
    QApplication app(argc, argv);
    QTemporaryDir pictures;
    if (!pictures.isValid() || !writePictures(pictures.path(), 1000)) {
        std::fprintf(stderr, "the pictures were not written\n");
        return 1;
    }
    QQmlEngine engine;
    registerQmlTypes(engine);

    Bench benches[2];
    benches[0].name = "1000 finished tasks";
    benches[0].tasks = 1000;
    benches[1].name = "no finished task";
    benches[1].tasks = 0;
    for (Bench& bench : benches) {
        if (!open(engine, finishedReply(bench.tasks, pictures.path()), &bench)) {
            return 1;
        }
    }
    for (int round = 0; round < 15; ++round) {
        for (Bench& bench : benches) {
            bench.switchMs.push_back(switchOnce(bench));
        }
    }
    std::printf(
        "switch to \"Finished\", click to the frame that shows it, medians of 15 "
        "(target: < 100 ms):\n");
    for (const Bench& bench : benches) {
        QQuickItem* list = childItem(bench.window->contentItem(), QStringLiteral("finishedList"));
        std::printf("  %-22s %7.2f ms (first %.2f ms, rows %d)\n", bench.name,
                    bench::median(bench.switchMs), bench.switchMs.front(),
                    list != nullptr ? list->property("count").toInt() : -1);
    }
    for (Bench& bench : benches) {
        delete bench.root;
    }
    if (!prepareWindowData(home, pictures.path())) {
        std::fprintf(stderr, "the window's data could not be prepared\n");
        return 1;
    }
    QProcess window;
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window")});
    window.waitForFinished(240000);
    std::fputs(window.readAllStandardOutput().constData(), stdout);
    return window.exitCode();
}

// The window's part, in the child process: the sandbox is the parent's.
int windowMain(int argc, char* argv[]) {
    QApplication app(argc, argv);
    WindowTimes times;
    if (!windowRounds(&times)) {
        std::fprintf(stderr, "the window with its server could not be measured\n");
        return 1;
    }
    std::printf("the whole window, the real server holding 1000 finished tasks, medians of 15:\n");
    std::printf("  click to the tab shown                %7.2f ms (first %.2f ms)\n",
                bench::median(times.shownMs), times.shownMs.front());
    std::printf("  click to the server's answer applied  %7.2f ms (first %.2f ms, rows %d)\n",
                bench::median(times.answeredMs), times.answeredMs.front(), times.rows);
    return 0;
}
