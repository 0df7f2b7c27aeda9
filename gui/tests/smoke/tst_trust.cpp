// The window that warns and recovers, end to end: the real window (in this process), the real
// tovmar and yt-dlp against media served on 127.0.0.1. The shutdown tovmar announces after the
// downloads shows as a countdown that can be cancelled or cut short (the shutdown command is a
// recorder); a tovmar killed by its pid gives one notice and comes back with its lists, and
// one that cannot be started again ends in the dialog with its log.

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <signal.h>

#include <memory>

#include "mediaServer.h"
#include "notificationsStandIn.h"
#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "testSupport.h"

namespace {

// Only a window that is visible now counts, so null means "not shown yet" as well as "hidden
// again". The tests poll it until a dialog appears, and compare it with null to prove that none is
// open. A window that carries the name but is not a Qt Quick window also gives null.
QQuickWindow* shownWindow(const QString& name) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == name && window->isVisible()) {
            return qobject_cast<QQuickWindow*>(window);
        }
    }
    return nullptr;
}

// Searches depth first along childItems(), the visual tree, and returns the first match, the root
// included. A null root gives null, so lookups can be nested: while a row does not exist yet,
// searching inside it is simply another miss.
QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = itemNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The item's middle is mapped to scene coordinates, which the window's mouse event expects: an
// untransformed 100 x 40 item at (20, 10) is clicked at (70, 30). A null item records a failure
// and returns from this helper only; the calling test goes on.
void click(QQuickItem* item) {
    QVERIFY(item != nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Counts line ends, so a last line without one is not included: "a\nb" gives 1.
int lineCount(const QString& path) {
    return readText(path).count(QLatin1Char('\n'));
}

}  // namespace

// Qt Test runs the slots in the order of declaration, and they share one window, one server and
// one set of lists. Each test therefore has to clear away what would disturb the next.
// killedServiceComesBackWithItsLists expects the window's count of stops to be exactly 1, so no
// earlier test may stop the service; the test that breaks restarting comes last.
class TstTrust : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void shutdownCountdownCancelThenShutDownNow();
    void failedRowSaysWhy();
    void refusedFilesAreListedWithTheirReason();
    void killedServiceComesBackWithItsLists();
    void failingRestartsEndInOneDialog();

  private:
    // One command to the window's current tovmar, with the window's current token.
    const QJsonObject command(const QString& cmd, const QJsonObject& members = {});
    QJsonObject task(const QString& id, const QString& url) const;
    QString statusOf(const QString& id);

    MediaServer media_;
    // Holds the downloaded videos, the shutdown record, the input files for the converter and the
    // broken server script. The folder is removed with the test object.
    QTemporaryDir scratch_;
    // The shutdown command is split at white space: its recorder lies where no space is.
    QTemporaryDir recorderDir_{QStringLiteral("/tmp/vvd-trust-XXXXXX")};
    QString shutdownRecord_;
    // Owns the root window. It is declared after the media server and the folders, so it is
    // destroyed before them even if cleanupTestCase returns early.
    std::unique_ptr<QQmlApplicationEngine> engine_;
    // Borrowed from engine_ and not to be used after its reset. It stays null when initTestCase
    // fails before the window is found, which cleanupTestCase checks.
    QQuickWindow* window_ = nullptr;
    QNetworkAccessManager network_;
};

// Posts one command and waits for the answer in a local event loop, so the window's own timers and
// requests go on meanwhile. Port and token are fetched anew for each call; that is why the same
// helper works after a restart, when the token has changed. No answer within 10 s, or one that is
// not a JSON object, gives an empty object.
const QJsonObject TstTrust::command(const QString& cmd, const QJsonObject& members) {
    QJsonObject body = members;
    // The token comes in braces and is sent without them: "{ab-cd}" becomes "ab-cd". It is
    // inserted after copying the members, so a "uuid" or "cmd" among them would be replaced.
    body.insert(QStringLiteral("uuid"), QmlUtils::instance()->generateUuid().remove(
                                            QRegularExpression(QStringLiteral("[{}]"))));
    body.insert(QStringLiteral("cmd"), cmd);
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(window_->property("urlPort").toString())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network_.post(request, QJsonDocument(body).toJson());
    QEventLoop loop;
    // Whichever comes first ends the wait: the reply or the 10 s limit. The timer is bound to the
    // loop, so after an early reply it cannot fire into a loop that is gone.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    // The reply belongs to the caller of post(); without this, each polled command would leave one
    // behind until network_ is destroyed.
    reply->deleteLater();
    return answer;
}

// The id serves as the name too. It is also what statusOf looks for and what the row's object name
// ends with, as in "downloadingRow_gone", so each test uses an id of its own.
QJsonObject TstTrust::task(const QString& id, const QString& url) const {
    // Size, thumbnail and length known, as the window sends them: no dry run.
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), id},
                       {QStringLiteral("path"), scratch_.filePath(QStringLiteral("videos"))},
                       {QStringLiteral("url"), url},
                       {QStringLiteral("format"), QStringLiteral("mp4")},
                       {QStringLiteral("quality"), QStringLiteral("720P")},
                       {QStringLiteral("totalSize"), 133976},
                       {QStringLiteral("thumbnail"), QStringLiteral("thumb")},
                       {QStringLiteral("videoTime"), QStringLiteral("00:00:03")}};
}

// Asks for the two lists in turn and returns at the first match, so a poll costs one or two
// requests. An id in neither list gives an empty string, which equals no expected status and keeps
// a QTRY comparison waiting.
QString TstTrust::statusOf(const QString& id) {
    for (const char* cmd : {"list", "getDownloadFinish"}) {
        // A missing "data" or "download" member turns into an empty array here, and the loop below
        // then has nothing to do.
        const QJsonArray tasks =
            command(QLatin1String(cmd))[QStringLiteral("data")][QStringLiteral("download")]
                .toArray();
        for (const QJsonValue& value : tasks) {
            if (value[QStringLiteral("id")].toString() == id) {
                return value[QStringLiteral("status")].toString();
            }
        }
    }
    return QString();
}

// The order matters: the environment and the server program are set before main.qml is loaded,
// because a child process gets its environment when it starts. Changing the variables later would
// not reach a server that is already running.
void TstTrust::initTestCase() {
    QVERIFY(media_.start());
    QVERIFY(scratch_.isValid());
    QVERIFY(QDir().mkpath(scratch_.filePath(QStringLiteral("videos"))));
    // The server inherits both: a recorder instead of the shutdown, and a short wait.
    shutdownRecord_ = scratch_.filePath(QStringLiteral("shutdowns"));
    // The value is the recorder's path followed by one argument. Split at white space it gives two
    // words, the script and "poweroff", so the real shutdown command is not involved.
    qputenv("TOVMAR_SHUTDOWN_COMMAND",
            writeRecorderScript(recorderDir_.path(), QStringLiteral("shutdown"), shutdownRecord_)
                    .toLocal8Bit() +
                " poweroff");
    // 6000 ms is the basis of the numbers in the countdown test: remaining seconds from 1 to 6,
    // and a wait of 6.5 s to see that nothing happened.
    qputenv("TOVMAR_SHUTDOWN_DELAY_MS", "6000");
    QmlUtils::instance()->setServerProgram(tovmarProgram());
    engine_ = std::make_unique<QQmlApplicationEngine>();
    registerQmlTypes(*engine_);
    engine_->load(QUrl(QStringLiteral("qrc:/main.qml")));
    // load() returns nothing; a QML file that cannot be loaded shows only as an empty list of root
    // objects.
    QVERIFY(!engine_->rootObjects().isEmpty());
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    QVERIFY(window_ != nullptr);
    // command() builds its address from this property, so no test may run before it is filled.
    QTRY_VERIFY_WITH_TIMEOUT(!window_->property("urlPort").toString().isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window_->isVisible(), 10000);
}

// Runs even when initTestCase failed, hence the null check. The window is asked to leave first,
// and the engine is destroyed only after the server process has gone.
void TstTrust::cleanupTestCase() {
    if (window_ != nullptr) {
        QMetaObject::invokeMethod(window_, "leaveProgram");
        QTRY_VERIFY_WITH_TIMEOUT(QmlUtils::instance()->serverPid() <= 0, 10000);
    }
    engine_.reset();
}

void TstTrust::shutdownCountdownCancelThenShutDownNow() {
    // The whole configuration is read, one member changed and the whole sent back, so the other
    // settings keep their values. The copy is kept to switch the option off again at the end.
    QJsonObject config =
        command(QStringLiteral("getSetting"))[QStringLiteral("data")][QStringLiteral("config")]
            .toObject();
    config.insert(QStringLiteral("shutdownAfterDownload"), true);
    QCOMPARE(command(QStringLiteral("saveSetting"),
                     {{QStringLiteral("config"), config}})[QStringLiteral("code")]
                 .toInt(),
             0);
    // As the settings dialog does when the box is ticked: the indicator, and with it the poll.
    QMetaObject::invokeMethod(window_, "setShutdown", Q_ARG(bool, true));
    // The desktop's notification service, on a connection of its own to the test's session bus:
    // what the window sends travels over the bus.
    QDBusConnection desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                            QStringLiteral("notificationService"));
    // The notification service has to be on the bus before the download starts, since the
    // countdown sends its notification as soon as it begins.
    QVERIFY(desktop.isConnected());
    QObject service;
    auto* notifications = new NotificationsStandIn(&service);
    QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service));
    QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.Notifications")));
    // Runs on every way out, a failed check included, since those return from the middle of the
    // test. It is declared after the connection and the service object, so both still exist when
    // it runs.
    const auto stopService = qScopeGuard([&desktop]() {
        desktop.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        desktop.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notificationService"));
    });

    QCOMPARE(
        command(QStringLiteral("download"),
                {{QStringLiteral("cookiePath"), QString()},
                 {QStringLiteral("video"),
                  QJsonArray{task(
                      QStringLiteral("one"),
                      media_.url(QStringLiteral("progressive.mp4")))}}})[QStringLiteral("code")]
            .toInt(),
        0);
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QStringLiteral("shutdownCountdownDialog")) != nullptr,
                             30000);
    QQuickWindow* dialog = shownWindow(QStringLiteral("shutdownCountdownDialog"));
    QVERIFY(dialog->flags().testFlag(Qt::WindowStaysOnTopHint));
    // A live count, within the wait tovmar announced.
    const int first = dialog->property("remaining").toInt();
    // The wait is 6 s, but the window learns of it by polling and the dialog is looked for at
    // intervals, so some of it may have passed: 6, 5 or less are all right, 0 or more than 6 are
    // not.
    QVERIFY2(first >= 1 && first <= 6, qPrintable(QString::number(first)));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("remaining").toInt() < first, 3000);
    const QString text = itemNamed(dialog->contentItem(), QStringLiteral("dialogMessage"))
                             ->property("text")
                             .toString();
    // No events are handled between reading the text and reading the number, so the count cannot
    // move on between the two.
    QVERIFY2(text.contains(QString::number(dialog->property("remaining").toInt())),
             qPrintable(text));
    // One notification when the countdown started, with its text and the wait it began with.
    QTRY_COMPARE_WITH_TIMEOUT(notifications->calls.size(), 1, 5000);
    {
        const NotificationsStandIn::Call& call = notifications->calls.constFirst();
        QCOMPARE(call.app, QStringLiteral("Valdrin Video Downloader"));
        QCOMPARE(call.summary, QStringLiteral("Auto shutdown"));
        const QRegularExpression countdown(
            QStringLiteral("^Your computer will shut down in ([1-6]) s\\.$"));
        const QRegularExpressionMatch match = countdown.match(call.body);
        QVERIFY2(match.hasMatch(), qPrintable(call.body));
        // The notification went out when the countdown started and the dialog was read afterwards,
        // so its number is equal or higher: "6 s" in the body with 5 in the dialog passes, "4 s"
        // with 5 does not.
        QVERIFY(match.captured(1).toInt() >= first);
        QVERIFY(call.actions.contains(QStringLiteral("Show")));
    }
    // Esc is Cancel: nothing is recorded after the wait, and tovmar has nothing pending.
    dialog->requestActivate();
    // Shortcuts and key focus work only in an active window, so the key has to wait for the
    // activation.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActive(), 5000);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(
        !command(QStringLiteral("getShutdown"))[QStringLiteral("data")][QStringLiteral("pending")]
             .toBool(),
        5000);
    // Longer than the full 6 s wait, counted from a moment after it began. A shutdown that was
    // still pending would have been recorded by now.
    QTest::qWait(6500);
    QCOMPARE(lineCount(shutdownRecord_), 0);
    QVERIFY(shownWindow(QStringLiteral("shutdownCountdownDialog")) == nullptr);
    // The live count sends nothing more.
    QCOMPARE(notifications->calls.size(), 1);
    // The setting stays as it was.
    QVERIFY(command(QStringLiteral("getSetting"))[QStringLiteral("data")][QStringLiteral("config")]
                                                 [QStringLiteral("shutdownAfterDownload")]
                                                     .toBool());

    // Again, and "Shut down now": one recorded shutdown at once.
    QCOMPARE(
        command(QStringLiteral("download"),
                {{QStringLiteral("cookiePath"), QString()},
                 {QStringLiteral("video"),
                  QJsonArray{task(
                      QStringLiteral("two"),
                      media_.url(QStringLiteral("progressive.mp4")))}}})[QStringLiteral("code")]
            .toInt(),
        0);
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QStringLiteral("shutdownCountdownDialog")) != nullptr,
                             30000);
    // Looked up again, so that the click below goes to the dialog that is visible now.
    dialog = shownWindow(QStringLiteral("shutdownCountdownDialog"));
    // The second countdown has its own notification.
    QTRY_COMPARE_WITH_TIMEOUT(notifications->calls.size(), 2, 5000);
    QCOMPARE(notifications->calls.at(1).summary, QStringLiteral("Auto shutdown"));
    click(itemNamed(dialog->contentItem(), QStringLiteral("shutdownNowButton")));
    // On failure the last 20 lines of the server's log are printed, since the recorder file alone
    // does not tell why no shutdown came.
    QTRY_VERIFY2_WITH_TIMEOUT(lineCount(shutdownRecord_) == 1,
                              qPrintable(QmlUtils::instance()->serverLogTail(20)), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 3000);
    // A pause before counting again: a second shutdown command in this time would make the count
    // 2.
    QTest::qWait(1500);
    QCOMPARE(lineCount(shutdownRecord_), 1);

    // The server keeps running for the tests that follow, and they download too. With the option
    // left on, the "slow" task finishing later would start another countdown.
    config.insert(QStringLiteral("shutdownAfterDownload"), false);
    command(QStringLiteral("saveSetting"), {{QStringLiteral("config"), config}});
    QMetaObject::invokeMethod(window_, "setShutdown", Q_ARG(bool, false));
}

// Follows one failure from the server's status to the words in the row. The status is awaited
// first through the server, then the page is brought up and its list reloaded, so the row is built
// from a task that has already failed.
void TstTrust::failedRowSaysWhy() {
    // A link the site answers with 404: the row says the site refused it.
    QCOMPARE(
        command(
            QStringLiteral("download"),
            {{QStringLiteral("cookiePath"), QString()},
             {QStringLiteral("video"),
              QJsonArray{task(QStringLiteral("gone"),
                              media_.url(QStringLiteral("missing.mp4")))}}})[QStringLiteral("code")]
            .toInt(),
        0);
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(QStringLiteral("gone")), QStringLiteral("error"), 30000);
    QMetaObject::invokeMethod(window_, "selectMainTabIndex", Q_ARG(int, 0));
    QMetaObject::invokeMethod(window_, "loadDownloadListSuccess");
    QQuickItem* status = nullptr;
    // The assignment is part of the polled condition: each try searches for the row and then for
    // the label inside it, and status holds the label once the wait succeeds.
    QTRY_VERIFY_WITH_TIMEOUT((status = itemNamed(itemNamed(window_->contentItem(),
                                                           QStringLiteral("downloadingRow_gone")),
                                                 QStringLiteral("downloadingStatus"))) != nullptr,
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(status->property("text").toString().contains(
                                 QStringLiteral("the site refused the download")),
                             10000);
    // Removes the failed task, so that the later tests start without its row.
    QCOMPARE(command(QStringLiteral("deleteDownload"),
                     {{QStringLiteral("id"), QStringLiteral("gone")}})[QStringLiteral("code")]
                 .toInt(),
             0);
}

// Adds one unusable and one good file in a single call. The unusable one must be named with its
// reason, and the good one must still become a task.
void TstTrust::refusedFilesAreListedWithTheirReason() {
    const QString real = scratch_.filePath(QStringLiteral("clip.mp4"));
    const QString text = scratch_.filePath(QStringLiteral("notmedia.mp4"));
    QVERIFY(QFile::copy(QStringLiteral(VVD_MEDIA_DIR "/progressive.mp4"), real));
    QFile notMedia(text);
    QVERIFY(notMedia.open(QIODevice::WriteOnly));
    notMedia.write("this is not a video\n");
    notMedia.close();
    QObject* page = nullptr;
    // The page is searched first among the QObject children and then in the visual tree, because a
    // Qt Quick item can be in one without being in the other.
    for (QObject* object : window_->findChildren<QObject*>()) {
        if (object->objectName() == QLatin1String("video2Mp3Page")) {
            page = object;
        }
    }
    if (page == nullptr) {
        page = itemNamed(window_->contentItem(), QStringLiteral("video2Mp3Page"));
    }
    QVERIFY(page != nullptr);
    // The refused file comes first in the list, so the test also shows that a refusal does not
    // stop the files after it.
    const QVariant files = QVariantList{text, real};
    QMetaObject::invokeMethod(page, "addFiles", Q_ARG(QVariant, files));
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QStringLiteral("messageDialog")) != nullptr, 20000);
    QQuickWindow* message = shownWindow(QStringLiteral("messageDialog"));
    QCOMPARE(message->property("message").toString(), QStringLiteral("1 file could not be added:"));
    QCOMPARE(message->property("detail").toString(),
             QStringLiteral("notmedia.mp4 — no sound found: not a video or audio file"));
    message->close();
    const QJsonArray tasks =
        command(QStringLiteral("getConvert"))[QStringLiteral("data")][QStringLiteral("convert")]
            .toArray();
    // Exactly one task, for the good file; its name is the file name without the extension,
    // "clip.mp4" becoming "clip".
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks[0][QStringLiteral("name")].toString(), QStringLiteral("clip"));
    // Clears the unfinished conversion, so it is not among the lists when the next test kills the
    // server.
    command(QStringLiteral("deleteConvert"),
            {{QStringLiteral("isAll"), true}, {QStringLiteral("isFinished"), false}});
}

void TstTrust::killedServiceComesBackWithItsLists() {
    // A slow download that is still running when tovmar is killed.
    QCOMPARE(
        command(
            QStringLiteral("download"),
            {{QStringLiteral("cookiePath"), QString()},
             {QStringLiteral("video"),
              QJsonArray{task(QStringLiteral("slow"), media_.url(QStringLiteral("progressive.mp4"),
                                                                 20000))}}})[QStringLiteral("code")]
            .toInt(),
        0);
    // The kill must hit a running download: the check for "pause" further down would mean little
    // for a task that had not begun or was already finished.
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(QStringLiteral("slow")), QStringLiteral("downloading"),
                              20000);
    // Process id and token are kept from before the kill; both must differ afterwards, which tells
    // a new server from the old one.
    const qint64 pid = QmlUtils::instance()->serverPid();
    const QString token = QmlUtils::instance()->generateUuid();
    const QString port = window_->property("urlPort").toString();
    // Needed before the kill: for kill() a pid of 0 means the caller's whole process group and -1
    // every process it may signal.
    QVERIFY(pid > 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);

    // One notice (it may come and go faster than a look at it: counted by the window).
    QTRY_COMPARE_WITH_TIMEOUT(window_->property("serviceStops").toInt(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->property("urlPort").toString().isEmpty(), 30000);
    QCOMPARE(window_->property("serviceNotices").toInt(), 1);
    QQuickWindow* notice = nullptr;
    // shownWindow() would not do here, as the notice may be hidden again already when the port is
    // back. The search takes hidden windows too, and the text can still be read from them.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("serviceRestartDialog")) {
            notice = qobject_cast<QQuickWindow*>(window);
        }
    }
    QVERIFY(notice != nullptr);
    QCOMPARE(itemNamed(notice->contentItem(), QStringLiteral("dialogMessage"))
                 ->property("text")
                 .toString(),
             QStringLiteral("The background service stopped. Restarting…"));
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 5000);
    QVERIFY(QmlUtils::instance()->serverPid() != pid);
    QVERIFY(QmlUtils::instance()->generateUuid() != token);
    Q_UNUSED(port);
    // No other notice for the same cause, also a while later (the pages wait before theirs).
    QTest::qWait(6000);
    for (const char* name : {"messageDialog", "deleteConfirmDialog"}) {
        QVERIFY2(shownWindow(QLatin1String(name)) == nullptr, name);
    }
    // The task came back paused, as after any restart, and resumes to the end.
    QCOMPARE(statusOf(QStringLiteral("slow")), QStringLiteral("pause"));
    // Resuming shows that the restored entry is more than a line in the list: the new server still
    // has what it needs to finish the download.
    QCOMPARE(command(QStringLiteral("resumeDownload"),
                     {{QStringLiteral("id"), QStringLiteral("slow")}})[QStringLiteral("code")]
                 .toInt(),
             0);
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(QStringLiteral("slow")), QStringLiteral("finish"), 30000);
}

// Swaps the server program for one that fails, kills the running server and lets the restarts run
// out. The good program is then put back, so "Try again" can succeed and cleanupTestCase finds a
// working window.
void TstTrust::failingRestartsEndInOneDialog() {
    // From now on the program that is started ends at once.
    const QString broken = scratch_.filePath(QStringLiteral("broken"));
    QFile script(broken);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho 'tovmar: cannot start' >&2\nexit 1\n");
    // Closed before it is used: Linux refuses to execute a file that is still open for writing.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Set before the kill, so that the restart it causes already picks the failing program.
    QmlUtils::instance()->setServerProgram(broken);
    ::kill(static_cast<pid_t>(QmlUtils::instance()->serverPid()), SIGKILL);

    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QStringLiteral("serviceRestartDialog")) != nullptr, 5000);
    QQuickWindow* dialog = shownWindow(QStringLiteral("serviceRestartDialog"));
    // The dialog appears while restarting is still being tried, and "failed" turns true only
    // later; hence the longer limit than for the dialog itself.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("failed").toBool(), 20000);
    // The log's last lines are shown; one dialog, no other notice.
    QVERIFY(!dialog->property("logTail").toString().isEmpty());
    QVERIFY(shownWindow(QStringLiteral("messageDialog")) == nullptr);
    // Only looked at, not clicked: the window is still needed for "Try again".
    QVERIFY(itemNamed(dialog->contentItem(), QStringLiteral("serviceQuitButton"))->isVisible());

    // The server can be started again: "Try again" brings it back.
    QmlUtils::instance()->setServerProgram(tovmarProgram());
    click(itemNamed(dialog->contentItem(), QStringLiteral("serviceRetryButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!window_->property("urlPort").toString().isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 5000);
    // A command that goes through the new port and token, so the window and the restarted server
    // agree on both.
    QCOMPARE(command(QStringLiteral("getSetting"))[QStringLiteral("code")].toInt(), 0);
}

// The private bus matters to the shutdown test: it registers org.freedesktop.Notifications, a name
// that a desktop's own notification service would already hold on a shared session bus.
VVD_NATIVE_TEST_MAIN(TstTrust, .webEngine = true, .privateBus = true)

#include "tst_trust.moc"
