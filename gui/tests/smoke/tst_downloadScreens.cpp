// The download screens end to end: the real window (in this process), the real tovmar and the
// real yt-dlp and ffmpeg, against media served on 127.0.0.1 by the server tests' media server.
// The window is driven through its objects and key and mouse events, never pixel positions.

#include <QAccessible>
#include <QClipboard>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "accessibleStates.h"
#include "downloadingList.h"
#include "mediaServer.h"
#include "notificationsStandIn.h"
#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "taskListModel.h"
#include "testSupport.h"

namespace {

// An object by name under `root`: its QObject children, and for windows and items also the
// visual children (items made by a Repeater or a view have no QObject parent of their own).
// When the request layer logged the reply of parseVideo (just before handing it over).
QElapsedTimer* gClock = nullptr;
double gParseReplyAt = -1;
QtMessageHandler gPreviousHandler = nullptr;

void noteParseReply(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (gClock != nullptr && gParseReplyAt < 0 &&
        text.contains(QLatin1String("parseVideo response ="))) {
        gParseReplyAt = gClock->nsecsElapsed() / 1e6;
    }
    if (gPreviousHandler != nullptr) {
        gPreviousHandler(type, context, text);
    }
}

QObject* child(QObject* root, const char* name) {
    if (root == nullptr) {
        return nullptr;
    }
    const QString wanted = QLatin1String(name);
    if (QObject* found = root->findChild<QObject*>(wanted)) {
        return found;
    }
    QList<QQuickItem*> pending;
    if (auto* window = qobject_cast<QQuickWindow*>(root)) {
        pending.append(window->contentItem());
    } else if (auto* item = qobject_cast<QQuickItem*>(root)) {
        pending.append(item);
    }
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == wanted) {
            return item;
        }
        if (QObject* found = item->findChild<QObject*>(wanted)) {
            return found;
        }
        pending.append(item->childItems());
    }
    return nullptr;
}

// A dialog created on first use: the instance of its LazyDialog.
QQuickWindow* dialogOf(QObject* page, const char* lazyProperty) {
    QObject* lazy = page->property(lazyProperty).value<QObject*>();
    if (lazy == nullptr) {
        return nullptr;
    }
    return qobject_cast<QQuickWindow*>(lazy->property("instance").value<QObject*>());
}

void click(QQuickItem* item) {
    QVERIFY(item != nullptr);
    QQuickWindow* window = item->window();
    QVERIFY(window != nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// ffprobe's description of a file (format and streams), an empty object when it has none.
QJsonObject ffprobeJson(const QString& file) {
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                 QStringLiteral("json"), QStringLiteral("-show_format"),
                 QStringLiteral("-show_streams"), file});
    probe.waitForFinished(20000);
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

QString ffprobeStreams(const QString& file) {
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_name"), QStringLiteral("-of"),
                 QStringLiteral("csv=p=0"), file});
    probe.waitForFinished(20000);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// Walks the accessible tree below a window: every pressable item that is shown must have a
// name and a press action. Returns the names found; problems go to `problems`.
QStringList walkAccessible(QWindow* window, QStringList* problems) {
    QStringList names;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (root == nullptr) {
        problems->append(QStringLiteral("no accessible interface"));
        return names;
    }
    const QList<QAccessible::Role> pressable = {QAccessible::Button,   QAccessible::PageTab,
                                                QAccessible::CheckBox, QAccessible::RadioButton,
                                                QAccessible::ComboBox, QAccessible::ListItem};
    std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* iface,
                                                                int depth) {
        if (depth > 64 || iface->state().invisible) {
            return;
        }
        const QString name = iface->text(QAccessible::Name);
        if (!name.isEmpty()) {
            names.append(name);
        }
        // What is drawn disabled is announced so.
        const auto* item = qobject_cast<const QQuickItem*>(iface->object());
        if (item != nullptr && !item->isEnabled() &&
            (!iface->state().disabled || iface->state().focusable)) {
            problems->append(QStringLiteral("disabled item not reported disabled: ") +
                             item->objectName() + QLatin1Char(' ') + name);
        }
        if (pressable.contains(iface->role()) && iface->role() != QAccessible::ListItem) {
            QObject* object = iface->object();
            const QString where = object ? object->objectName() : QStringLiteral("?");
            if (name.trimmed().isEmpty()) {
                problems->append(QStringLiteral("pressable item without a name: ") + where);
            }
            QAccessibleActionInterface* actions = iface->actionInterface();
            if (actions == nullptr ||
                !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
                problems->append(QStringLiteral("no press action: ") + where + QLatin1Char(' ') +
                                 name);
            }
        }
        for (int i = 0; i < iface->childCount(); ++i) {
            if (QAccessibleInterface* child = iface->child(i)) {
                visit(child, depth + 1);
            }
        }
    };
    visit(root, 0);
    return names;
}

void checkAccessible(QWindow* window, const QStringList& expected) {
    QVERIFY(window != nullptr);
    QStringList problems;
    const QStringList names = walkAccessible(window, &problems);
    for (const QString& name : expected) {
        if (!names.contains(name)) {
            problems.append(QStringLiteral("no item named \"%1\"").arg(name));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") +
                                            problems.join(QStringLiteral("; "))));
}

}  // namespace

// Stands in for the desktop: the file manager's "show items" call on the test's own session
// bus, and the default handler of file addresses.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
  public:
    QStringList shown;
  public slots:
    void ShowItems(const QStringList& uris, const QString& startupId) {
        Q_UNUSED(startupId);
        shown << uris;
    }
};

class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void openUrl(const QUrl& url) { opened << url; }
};

class TstDownloadScreens : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void nonLinkPasteShowsTheErrorToast();
    void escClosesTheDownloadDialogs();
    void droppedLinksArePasted_data();
    void droppedLinksArePasted();
    void singleVideoToMp3();
    void pauseAndResumeFromTheRow();
    void playlistToTwoTasks();
    void renameAndDeleteFinished();
    void openAndShowFinishedFiles();
    void notificationsWhileTheWindowIsNotActive();
    void loginWindowExitUnloadsIt();
    void loginWindowTakesTheCookies();
    void accessibleTree();
    void failedLinksAreListedWithTheirReasons();
    void directFileJourney();
    void longTitlePage();

  private:
    TaskListModel* downloading() const;
    TaskListModel* finished() const;
    QQuickWindow* pasteAndWait(const QString& text, const char* dialogProperty);
    QQuickWindow* pasteLoginLink(const QString& link, const char* viewName);
    void serveLoginPages();

    MediaServer media_;
    // The login sites' stand-ins: pages on 127.0.0.1 under names that end in ".localhost".
    MediaServer sites_;
    QTemporaryDir sitesRoot_;
    QString sitesLog_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    QObject* page_ = nullptr;
    QTemporaryDir target_;
};

TaskListModel* TstDownloadScreens::downloading() const {
    QObject* list = page_->property("downloadingList").value<QObject*>();
    return list->property("model").value<TaskListModel*>();
}

TaskListModel* TstDownloadScreens::finished() const {
    QObject* list = page_->property("finishedList").value<QObject*>();
    return list->property("model").value<TaskListModel*>();
}

void TstDownloadScreens::initTestCase() {
    QVERIFY(media_.start());
    QVERIFY(target_.isValid());
    QmlUtils::instance()->setServerProgram(tovmarProgram());
    // As the program does: the web engine was initialised before the application object.
    QmlUtils::instance()->setWebEngineAvailable(true);
    engine_ = std::make_unique<QQmlApplicationEngine>();
    registerQmlTypes(*engine_);
    installAccessibleStates(*engine_);
    engine_->load(QUrl(QStringLiteral("qrc:/main.qml")));
    QVERIFY(!engine_->rootObjects().isEmpty());
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    QVERIFY(window_ != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->property("urlPort").toString().isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window_->isVisible(), 10000);
    page_ = child(window_, "downloaderPage");
    QVERIFY(page_ != nullptr);
    // The downloads of this test go to its own folder.
    window_->setProperty("settingDownloadPath", target_.path());
}

void TstDownloadScreens::cleanupTestCase() {
    if (window_ != nullptr) {
        QMetaObject::invokeMethod(window_, "leaveProgram");
        QTRY_VERIFY_WITH_TIMEOUT(QmlUtils::instance()->serverPid() <= 0 ||
                                     processesWithArgument(tovmarProgram()).isEmpty(),
                                 10000);
    }
    engine_.reset();
}

QQuickWindow* TstDownloadScreens::pasteAndWait(const QString& text, const char* dialogProperty) {
    // The window's own part of paste -> dialog: from the key to the request (the paste dialog
    // turns to "Analyzing"), and from the reply (the paste dialog closes) to the video dialog
    // shown. What lies between is tovmar's parseVideo.
    QGuiApplication::clipboard()->setText(text);
    window_->requestActivate();
    // After a dialog closed, the keyboard may come back to the window only a moment later.
    if (!QTest::qWaitFor([this]() { return window_->isActive(); }, 5000)) {
        return nullptr;
    }
    QElapsedTimer clock;
    clock.start();
    gClock = &clock;
    gParseReplyAt = -1;
    gPreviousHandler = qInstallMessageHandler(noteParseReply);
    QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier);
    double requestAt = -1;
    double replyAt = -1;
    double shownAt = -1;
    QQuickWindow* dialog = nullptr;
    while (clock.elapsed() < 30000 && shownAt < 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QQuickWindow* paste = dialogOf(page_, "pasteDialog");
        const double now = clock.nsecsElapsed() / 1e6;
        if (requestAt < 0 && paste != nullptr && paste->property("analysing").toBool()) {
            requestAt = now;
        }
        if (requestAt >= 0 && replyAt < 0 && paste != nullptr && !paste->isVisible()) {
            replyAt = now;
        }
        dialog = dialogOf(page_, dialogProperty);
        if (dialog != nullptr && dialog->isVisible() && dialog->isExposed()) {
            shownAt = now;
        }
    }
    qInstallMessageHandler(gPreviousHandler);
    gClock = nullptr;
    if (gParseReplyAt >= 0) {
        replyAt = gParseReplyAt;
    }
    if (shownAt < 0) {
        return nullptr;
    }
    qInfo(
        "paste -> %s shown: %.1f ms; without parseVideo: %.1f ms "
        "(key -> request %.1f ms, reply -> dialog shown %.1f ms; target: < 50 ms)",
        dialogProperty, shownAt, requestAt + (shownAt - replyAt), requestAt, shownAt - replyAt);
    return dialog;
}

void TstDownloadScreens::nonLinkPasteShowsTheErrorToast() {
    QGuiApplication::clipboard()->setText(QStringLiteral("just some words"));
    window_->requestActivate();
    QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier);
    QObject* toast = child(window_, "toastHost");
    QVERIFY(toast != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(toast->property("shown").toBool(), 5000);
    QVERIFY(toast->property("isError").toBool());
    QCOMPARE(toast->property("text").toString(),
             QStringLiteral("Please provide a valid URL. An example of a valid URL is: "
                            "https://www.example.com/videos/example-video"));
    QQuickWindow* paste = dialogOf(page_, "pasteDialog");
    QVERIFY(paste == nullptr || !paste->isVisible());
}

// Esc closes each dialog of a download the way a user meets them: the paste dialog from the
// page's button (empty and with a typed link), the single- and multi-video dialogs after a
// paste. The dialog has the keyboard by itself; nothing is sent.
void TstDownloadScreens::escClosesTheDownloadDialogs() {
    auto pressEscIn = [](QQuickWindow* dialog) {
        QVERIFY(dialog != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible() && dialog->isActive(), 5000);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 2000);
    };
    const int before = downloading()->count();
    for (const QString& typed : {QString(), media_.url(QStringLiteral("dash/manifest.mpd"))}) {
        window_->requestActivate();
        QTRY_VERIFY(window_->isActive());
        click(qobject_cast<QQuickItem*>(child(window_, "downloaderPasteButton")));
        QQuickWindow* paste = nullptr;
        QTRY_VERIFY((paste = dialogOf(page_, "pasteDialog")) != nullptr && paste->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(paste->isActive(), 5000);
        for (const QChar c : typed) {
            QTest::keyClick(paste, c.toLatin1());
        }
        QCOMPARE(paste->property("text").toString(), typed);
        pressEscIn(paste);
        QVERIFY(!paste->property("analysing").toBool());
    }
    pressEscIn(pasteAndWait(media_.url(QStringLiteral("dash/manifest.mpd")), "singleVideoDialog"));
    pressEscIn(pasteAndWait(media_.url(QStringLiteral("feed.rss")), "multiVideoDialog"));
    QTest::qWait(500);
    QCOMPARE(downloading()->count(), before);
}

// Links dragged from a browser onto the page: the paste dialog opens with them and confirms
// at once under the paste rules. A browser gives the link both as text/uri-list and as
// text/plain; selected text gives text/plain only.
void TstDownloadScreens::droppedLinksArePasted_data() {
    QTest::addColumn<QStringList>("uris");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("outcome");
    const QString one = media_.url(QStringLiteral("dash/manifest.mpd"));
    const QString two = media_.url(QStringLiteral("dash/manifest.mpd"), 25000);
    QTest::newRow("a link as text/uri-list") << QStringList{one} << QString() << one << "single";
    QTest::newRow("a link from a browser (both forms)")
        << QStringList{one} << (one + QStringLiteral("\n")) << one << "single";
    QTest::newRow("two links as text/uri-list")
        << QStringList{one, two} << QString() << (one + QLatin1Char('\n') + two) << "multi";
    const QString untrimmed =
        QStringLiteral("  ") + one + QStringLiteral("  \r\n\r\n\t") + two + QStringLiteral("\n");
    QTest::newRow("selected text with two links, blank lines, spaces")
        << QStringList() << untrimmed << QString(untrimmed).remove(QLatin1Char('\r')) << "multi";
    QTest::newRow("text without a link") << QStringList() << QStringLiteral("just some words")
                                         << QStringLiteral("just some words") << "invalid";
}

void TstDownloadScreens::droppedLinksArePasted() {
    QFETCH(QStringList, uris);
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    QFETCH(QString, outcome);
    auto* mime = new QMimeData;  // the drop event does not own it
    std::unique_ptr<QMimeData> ownMime(mime);
    if (!uris.isEmpty()) {
        QList<QUrl> urls;
        for (const QString& uri : uris) {
            urls << QUrl(uri);
        }
        mime->setUrls(urls);
    }
    if (!text.isEmpty()) {
        mime->setText(text);
    }
    QMetaObject::invokeMethod(page_, "selectTab", Q_ARG(QVariant, 0));
    auto* pageItem = qobject_cast<QQuickItem*>(page_);
    const QPoint at =
        pageItem->mapToScene(QPointF(pageItem->width() / 2, pageItem->height() / 2)).toPoint();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, mime, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction | Qt::LinkAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &move);
    QObject* dropArea = child(page_, "downloaderDropArea");
    QVERIFY(dropArea != nullptr);
    QVERIFY(dropArea->property("containsDrag").toBool());
    QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &drop);
    QVERIFY(drop.isAccepted());
    QVERIFY(!dropArea->property("containsDrag").toBool());

    QQuickWindow* paste = nullptr;
    QTRY_VERIFY((paste = dialogOf(page_, "pasteDialog")) != nullptr && paste->isVisible());
    QCOMPARE(paste->property("text").toString(), pasted);
    if (outcome == QLatin1String("invalid")) {
        QVERIFY(paste->property("errorText")
                    .toString()
                    .startsWith(QStringLiteral("Please provide a valid URL.")));
        QVERIFY(!paste->property("analysing").toBool());
        paste->close();
        return;
    }
    const char* expected =
        outcome == QLatin1String("single") ? "singleVideoDialog" : "multiVideoDialog";
    QQuickWindow* dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = dialogOf(page_, expected)) != nullptr && dialog->isVisible(),
                             30000);
    QVERIFY(!paste->isVisible());
    if (outcome == QLatin1String("multi")) {
        QCOMPARE(dialog->property("items").value<QObject*>()->property("count").toInt(), 2);
    }
    dialog->close();
    QTRY_VERIFY(!dialog->isVisible());
}

void TstDownloadScreens::singleVideoToMp3() {
    QQuickWindow* dialog =
        pasteAndWait(media_.url(QStringLiteral("dash/manifest.mpd"), 25000), "singleVideoDialog");
    QVERIFY2(dialog != nullptr, "the single-video dialog did not open");

    // The qualities come with sizes.
    const QVariantList options = dialog->property("options").value<QJSValue>().toVariant().toList();
    QCOMPARE(options.size(), 3);
    const QVariantList videos = options.at(0).toList();
    QVERIFY(!videos.isEmpty());
    QVERIFY(videos.first().toMap().value(QStringLiteral("realSize")).toDouble() > 0);
    QVERIFY(!options.at(1).toList().isEmpty());

    // MP3, into the test's folder, Download on Return.
    click(qobject_cast<QQuickItem*>(child(dialog, "singleTab1")));
    QTRY_COMPARE(dialog->property("selectFormatIndex").toInt(), 1);
    QObject* saveTo = child(dialog, "singleSaveTo");
    QVERIFY(saveTo != nullptr);
    saveTo->setProperty("text", target_.path());
    dialog->requestActivate();
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 5000);

    // The row appears and progresses, then moves to "Finished".
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->count(), 1, 20000);
    int highest = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000 && downloading()->count() > 0) {
        highest = qMax(highest, downloading()->value(0, QStringLiteral("progress")).toInt());
        QTest::qWait(100);
    }
    QCOMPARE(downloading()->count(), 0);
    QVERIFY2(highest > 0, "the row never showed progress");
    QTRY_COMPARE_WITH_TIMEOUT(finished()->count(), 1, 10000);
    const QString file = finished()->value(0, QStringLiteral("filePath")).toString();
    QVERIFY2(QFileInfo(file).absolutePath() == QDir(target_.path()).absolutePath(),
             qPrintable(file));
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QVERIFY(file.endsWith(QStringLiteral(".mp3")));
    QCOMPARE(ffprobeStreams(file), QStringLiteral("mp3"));
    // The red dot on "Finished".
    QObject* tabs = child(page_, "downloaderTabs");
    QVERIFY(tabs->property("redRound").toBool());
}

void TstDownloadScreens::pauseAndResumeFromTheRow() {
    QQuickWindow* dialog =
        pasteAndWait(media_.url(QStringLiteral("dash/manifest.mpd"), 30000), "singleVideoDialog");
    QVERIFY(dialog != nullptr);
    child(dialog, "singleSaveTo")->setProperty("text", target_.path());
    // The smallest video entry (the list is highest first).
    const int videoCount =
        dialog->property("options").value<QJSValue>().toVariant().toList().at(0).toList().size();
    QVERIFY(videoCount > 0);
    click(qobject_cast<QQuickItem*>(
        child(dialog, QStringLiteral("singleOption%1").arg(videoCount - 1).toUtf8().constData())));
    QTRY_COMPARE(dialog->property("selectedIndexes").value<QJSValue>().property(0).toInt(),
                 videoCount - 1);
    click(qobject_cast<QQuickItem*>(child(dialog, "singleDownloadButton")));
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->count(), 1, 20000);
    const QString id = downloading()->idAt(0);
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->value(0, QStringLiteral("status")).toString(),
                              QStringLiteral("downloading"), 30000);

    auto actionButton = [&]() {
        QObject* row =
            child(window_, QString(QStringLiteral("downloadingRow_") + id).toUtf8().constData());
        return qobject_cast<QQuickItem*>(child(row, "downloadingActionButton"));
    };
    QTRY_VERIFY(actionButton() != nullptr);
    QCOMPARE(actionButton()->property("text").toString(), QStringLiteral("Pause"));
    click(actionButton());
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->value(0, QStringLiteral("status")).toString(),
                              QStringLiteral("pause"), 10000);
    QTRY_COMPARE(actionButton()->property("text").toString(), QStringLiteral("Resume"));
    QObject* allButton = child(window_, "downloadingAllButton");
    QCOMPARE(allButton->property("text").toString(), QStringLiteral("Resume All"));
    QObject* list = page_->property("downloadingList").value<QObject*>();
    QVERIFY(!list->property("polling").toBool());

    click(actionButton());
    QTRY_VERIFY_WITH_TIMEOUT(
        downloading()->value(0, QStringLiteral("status")).toString() != QStringLiteral("pause"),
        10000);
    QVERIFY(list->property("polling").toBool());
    // The row's delete asks first (kind 1); cancel, then clear everything (kind 0).
    QObject* row =
        child(window_, QString(QStringLiteral("downloadingRow_") + id).toUtf8().constData());
    click(qobject_cast<QQuickItem*>(child(row, "downloadingDeleteButton")));
    QQuickWindow* confirm = nullptr;
    QTRY_VERIFY((confirm = dialogOf(page_, "deleteDialog")) != nullptr && confirm->isVisible());
    QCOMPARE(confirm->property("kind").toInt(), 1);
    QCOMPARE(confirm->property("selectId").toString(), id);
    confirm->requestActivate();
    QTRY_VERIFY(confirm->isActive());
    QTest::keyClick(confirm, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!confirm->isVisible(), 2000);
    QCOMPARE(downloading()->count(), 1);
    // The resumed download runs to its end (the server refuses to stop a resumed download
    // from the list, so this test lets it finish).
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->count(), 0, 90000);
    QTRY_VERIFY_WITH_TIMEOUT(finished()->indexOf(id) >= 0, 10000);
    QCOMPARE(
        finished()->value(finished()->indexOf(id), QStringLiteral("resolutionRatio")).toString(),
        QStringLiteral("240p"));
}

void TstDownloadScreens::playlistToTwoTasks() {
    const int before = finished()->count();
    QQuickWindow* dialog = pasteAndWait(media_.url(QStringLiteral("feed.rss")), "multiVideoDialog");
    QVERIFY2(dialog != nullptr, "the multi-video dialog did not open");
    QObject* items = dialog->property("items").value<QObject*>();
    QCOMPARE(items->property("count").toInt(), 3);
    QCOMPARE(dialog->property("selectedCount").toInt(), 3);
    child(dialog, "multiSaveTo")->setProperty("text", target_.path());
    QMetaObject::invokeMethod(dialog, "toggle", Q_ARG(QVariant, 1));
    QCOMPARE(dialog->property("selectedCount").toInt(), 2);
    QCOMPARE(child(dialog, "multiSelectAllBox")->property("half").toBool(), true);
    click(qobject_cast<QQuickItem*>(child(dialog, "multiDownloadButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(downloading()->count() == 2 || finished()->count() > before, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(finished()->count(), before + 2, 60000);
}

void TstDownloadScreens::renameAndDeleteFinished() {
    QVERIFY(finished()->count() > 0);
    QMetaObject::invokeMethod(page_, "selectTab", Q_ARG(QVariant, 1));
    const QString id = finished()->idAt(0);
    const QString oldPath = finished()->value(0, QStringLiteral("filePath")).toString();
    QMetaObject::invokeMethod(page_, "renameFinished", Q_ARG(QVariant, id),
                              Q_ARG(QVariant, QStringLiteral("renamed # 100% été")));
    QTRY_COMPARE_WITH_TIMEOUT(
        finished()->value(finished()->indexOf(id), QStringLiteral("title")).toString(),
        QStringLiteral("renamed # 100% été"), 10000);
    const QString newPath =
        finished()->value(finished()->indexOf(id), QStringLiteral("filePath")).toString();
    QVERIFY(QFileInfo::exists(newPath));
    QVERIFY(!QFileInfo::exists(oldPath));

    const int count = finished()->count();
    QMetaObject::invokeMethod(page_, "askDelete", Q_ARG(QVariant, 3), Q_ARG(QVariant, id),
                              Q_ARG(QVariant, QStringLiteral("?")));
    QQuickWindow* confirm = dialogOf(page_, "deleteDialog");
    QTRY_VERIFY(confirm->isVisible());
    click(qobject_cast<QQuickItem*>(child(confirm, "deleteConfirmButton")));
    QTRY_COMPARE_WITH_TIMEOUT(finished()->count(), count - 1, 10000);
    QCOMPARE(finished()->indexOf(id), -1);
}

// "Finished": a row click opens the file with the desktop's default handler, "Open" shows it
// in the file manager; a name with spaces, "#", "%" and non-ASCII letters arrives encoded
// exactly once. Once the file is gone, each action names what is missing in the message
// dialog and nothing is opened.
void TstDownloadScreens::openAndShowFinishedFiles() {
    QVERIFY(finished()->count() > 0);
    FakeFileManager fileManager;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.isConnected());
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    UrlRecorder handler;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &handler, "openUrl");
    auto cleanup = qScopeGuard([&]() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    });

    QMetaObject::invokeMethod(page_, "selectTab", Q_ARG(QVariant, 1));
    const QString id = finished()->idAt(0);
    const QString name = QStringLiteral("clip #2 50% été");
    QMetaObject::invokeMethod(page_, "renameFinished", Q_ARG(QVariant, id), Q_ARG(QVariant, name));
    QTRY_COMPARE_WITH_TIMEOUT(
        finished()->value(finished()->indexOf(id), QStringLiteral("title")).toString(), name,
        10000);
    const QString file =
        finished()->value(finished()->indexOf(id), QStringLiteral("filePath")).toString();
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));

    QQuickItem* row = nullptr;
    QTRY_VERIFY(
        (row = qobject_cast<QQuickItem*>(
             child(window_, QString(QStringLiteral("finishedRow_") + id).toUtf8().constData()))) !=
            nullptr &&
        row->isVisible());
    window_->requestActivate();
    QTRY_VERIFY(window_->isActive());
    click(row);
    QTRY_COMPARE(handler.opened.size(), 1);
    QCOMPARE(handler.opened.first().toLocalFile(), file);
    // Encoded once: "%" as "%25", never "%2525".
    QCOMPARE(handler.opened.first().toEncoded(), QUrl::fromLocalFile(file).toEncoded());
    QMetaObject::invokeMethod(row, "showRequested");
    QTRY_COMPARE_WITH_TIMEOUT(fileManager.shown.size(), 1, 5000);
    const QUrl shown = QUrl(fileManager.shown.first(), QUrl::StrictMode);
    QVERIFY2(shown.isValid(), qPrintable(fileManager.shown.first()));
    QCOMPARE(shown.toLocalFile(), file);
    QCOMPARE(shown.toEncoded(), QUrl::fromLocalFile(file).toEncoded());

    // The file moved away: the row stays, the messages say what is missing.
    const QString moved = target_.filePath(QStringLiteral("moved-away"));
    QVERIFY(QFile::rename(file, moved));
    auto messageAfter = [&](const char* action) -> QString {
        QMetaObject::invokeMethod(row, action);
        QQuickWindow* message = nullptr;
        if (!QTest::qWaitFor(
                [&]() {
                    QObject* lazy = child(window_, "messageDialogHolder");
                    message = lazy == nullptr ? nullptr
                                              : qobject_cast<QQuickWindow*>(
                                                    lazy->property("instance").value<QObject*>());
                    return message != nullptr && message->isVisible();
                },
                5000)) {
            return QString();
        }
        const QString text = message->property("message").toString();
        message->close();
        if (!QTest::qWaitFor([&]() { return !message->isVisible(); }, 2000)) {
            return QStringLiteral("(the message dialog did not close)");
        }
        return text;
    };
    QCOMPARE(messageAfter("openRequested"),
             QStringLiteral("The file you are trying to access is no longer available"));
    QCOMPARE(messageAfter("showRequested"), QStringLiteral("File does not exist"));
    QCOMPARE(handler.opened.size(), 1);
    QCOMPARE(fileManager.shown.size(), 1);
    QVERIFY(finished()->indexOf(id) >= 0);
    QVERIFY(QFile::rename(moved, file));
}

// ---- notifications ----------------------------------------------------------------------

// Downloads that end while another window has the keyboard: one that finishes and one that
// fails (its media server goes away halfway) each give one notification on the desktop's
// notification service (a stand-in on the test's own session bus); "Show" on it brings the
// window back on the Finished tab. Tasks that had finished before, and the failed task when
// the list is loaded afresh (as at start), give none.
void TstDownloadScreens::notificationsWhileTheWindowIsNotActive() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.isConnected());
    QObject service;
    auto* standIn = new NotificationsStandIn(&service);
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    auto cleanup = qScopeGuard([&]() {
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    });
    auto failing = std::make_unique<MediaServer>();
    QVERIFY(failing->start(QStringLiteral(VVD_MEDIA_DIR)));

    // The one that fails: a progressive file from a server that goes away meanwhile.
    QQuickWindow* dialog =
        pasteAndWait(failing->url(QStringLiteral("progressive.mp4"), 4000), "singleVideoDialog");
    QVERIFY(dialog != nullptr);
    child(dialog, "singleSaveTo")->setProperty("text", target_.path());
    click(qobject_cast<QQuickItem*>(child(dialog, "singleDownloadButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->count(), 1, 20000);
    const QString failingId = downloading()->idAt(0);
    const QString failingTitle =
        downloading()->value(downloading()->indexOf(failingId), QStringLiteral("title")).toString();

    // The one that finishes: MP3 from a slow server (started last: it must not end before the
    // other window has the keyboard).
    dialog =
        pasteAndWait(media_.url(QStringLiteral("dash/manifest.mpd"), 8000), "singleVideoDialog");
    QVERIFY(dialog != nullptr);
    click(qobject_cast<QQuickItem*>(child(dialog, "singleTab1")));
    QTRY_COMPARE(dialog->property("selectFormatIndex").toInt(), 1);
    child(dialog, "singleSaveTo")->setProperty("text", target_.path());
    click(qobject_cast<QQuickItem*>(child(dialog, "singleDownloadButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->count(), 2, 20000);
    const QString finishing =
        downloading()->idAt(0) == failingId ? downloading()->idAt(1) : downloading()->idAt(0);
    QVERIFY(finishing != failingId);
    const QString finishingTitle =
        downloading()->value(downloading()->indexOf(finishing), QStringLiteral("title")).toString();

    // Another window takes the keyboard.
    QWindow other;
    other.setTitle(QStringLiteral("another program"));
    other.resize(320, 200);
    other.show();
    other.requestActivate();
    QTRY_VERIFY_WITH_TIMEOUT(other.isActive() && !window_->isActive(), 5000);
    QVERIFY2(downloading()->indexOf(finishing) >= 0, "the download finished too early");
    QVERIFY(downloading()
                ->value(downloading()->indexOf(failingId), QStringLiteral("status"))
                .toString() != QStringLiteral("error"));
    failing.reset();

    QTRY_VERIFY_WITH_TIMEOUT(standIn->calls.size() >= 2, 90000);
    QTest::qWait(3000);  // more polls: still one notification per task
    QCOMPARE(standIn->calls.size(), 2);
    QStringList seen;
    for (const NotificationsStandIn::Call& call : standIn->calls) {
        seen << call.summary + QStringLiteral(": ") + call.body;
        QCOMPARE(call.app, QStringLiteral("Valdrin Video Downloader"));
        QCOMPARE(call.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Show")}));
    }
    seen.sort();
    QCOMPARE(seen,
             (QStringList{
                 QStringLiteral("Download failed: ") + failingTitle + QStringLiteral(".mp4"),
                 QStringLiteral("Download finished: ") + finishingTitle + QStringLiteral(".mp3")}));
    QCOMPARE(downloading()
                 ->value(downloading()->indexOf(failingId), QStringLiteral("status"))
                 .toString(),
             QStringLiteral("error"));
    QTRY_VERIFY_WITH_TIMEOUT(finished()->indexOf(finishing) >= 0, 10000);

    // "Show" on the notification of the finished download.
    QMetaObject::invokeMethod(page_, "selectTab", Q_ARG(QVariant, 0));
    QCOMPARE(page_->property("tabIndex").toInt(), 0);
    const int finishedCall =
        standIn->calls.at(0).summary == QStringLiteral("Download finished") ? 0 : 1;
    emit standIn->ActionInvoked(41 + static_cast<uint>(finishedCall), QStringLiteral("default"));
    QTRY_COMPARE_WITH_TIMEOUT(page_->property("tabIndex").toInt(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(window_->isActive(), 5000);

    // The list loaded afresh, as when the window starts: the failed task is not reported again.
    QObject* list = page_->property("downloadingList").value<QObject*>();
    QSignalSpy applied(list, SIGNAL(replyApplied(bool)));
    other.requestActivate();
    QTRY_VERIFY(!window_->isActive());
    QMetaObject::invokeMethod(page_, "loadDownloading", Q_ARG(QVariant, true));
    QTRY_VERIFY_WITH_TIMEOUT(applied.count() >= 1, 10000);
    QMetaObject::invokeMethod(page_, "loadDownloading", Q_ARG(QVariant, false));
    QTRY_VERIFY_WITH_TIMEOUT(applied.count() >= 2, 10000);
    QCOMPARE(downloading()->indexOf(failingId) >= 0, true);
    QCOMPARE(standIn->calls.size(), 2);

    // Deleting the failed task is no failure and no finish.
    QMetaObject::invokeMethod(page_, "confirmedDelete", Q_ARG(QVariant, 1),
                              Q_ARG(QVariant, failingId));
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->indexOf(failingId), -1, 10000);
    QTest::qWait(500);
    QCOMPARE(standIn->calls.size(), 2);
    window_->requestActivate();
    QTRY_VERIFY(window_->isActive());
}

// ---- the login window ---------------------------------------------------------------------

// The two sites' login and home pages, served on 127.0.0.1 under www.facebook.localhost and
// www.instagram.localhost (the test's web engine resolves every .localhost name to 127.0.0.1 and
// no other name). Facebook's login page sets two cookies for the site and goes on to its home
// page, as a finished login does; Instagram's stays on its form. The page's address table
// points the login window at them.
void TstDownloadScreens::serveLoginPages() {
    if (sites_.port() > 0) {
        return;
    }
    QVERIFY(sitesRoot_.isValid());
    auto write = [&](const QString& name, const QByteArray& body) {
        QFile file(sitesRoot_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
    };
    write(QStringLiteral("facebook-login.html"),
          "<!doctype html><html><head><title>Log in</title></head><body><p>Log in</p><script>\n"
          "document.cookie = 'c_user=1000; Domain=facebook.localhost; Path=/; Max-Age=3600';\n"
          "document.cookie = 'xs=s3cr3t; Domain=facebook.localhost; Path=/; Max-Age=3600';\n"
          "setTimeout(function () { location.replace('facebook-home.html'); }, 300);\n"
          "</script></body></html>\n");
    write(QStringLiteral("facebook-home.html"),
          "<!doctype html><html><head><title>Home</title></head><body><p>News</p></body></html>\n");
    write(QStringLiteral("instagram-login.html"),
          "<!doctype html><html><head><title>Log in</title></head><body><form>"
          "<input name='user'><input name='password' type='password'></form></body></html>\n");
    sitesLog_ = sitesRoot_.filePath(QStringLiteral("requests.log"));
    QVERIFY(sites_.start(sitesRoot_.path(), sitesLog_));
    const QString facebook = QStringLiteral("http://www.facebook.localhost:%1/").arg(sites_.port());
    const QString instagram =
        QStringLiteral("http://www.instagram.localhost:%1/").arg(sites_.port());
    const QVariantList table{
        QVariantMap{
            {QStringLiteral("home"), QString(facebook + QStringLiteral("facebook-home.html"))},
            {QStringLiteral("login"), QString(facebook + QStringLiteral("facebook-login.html"))},
            {QStringLiteral("host"), facebook.mid(7)}},
        QVariantMap{
            {QStringLiteral("home"), QString(instagram + QStringLiteral("instagram-home.html"))},
            {QStringLiteral("login"), QString(instagram + QStringLiteral("instagram-login.html"))},
            {QStringLiteral("host"), instagram.mid(7)}}};
    QVERIFY(page_->setProperty("loginSites", table));
}

// Pastes a login-site link with Ctrl+V; returns the login window once it shows the web view
// `viewName` with its page loaded.
QQuickWindow* TstDownloadScreens::pasteLoginLink(const QString& link, const char* viewName) {
    QGuiApplication::clipboard()->setText(link);
    window_->requestActivate();
    if (!QTest::qWaitFor([this]() { return window_->isActive(); }, 5000)) {
        return nullptr;
    }
    QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier);
    QQuickWindow* login = nullptr;
    QObject* view = nullptr;
    const bool loaded = QTest::qWaitFor(
        [&]() {
            login = qobject_cast<QQuickWindow*>(page_->property("loginWindow").value<QObject*>());
            view = login == nullptr ? nullptr : child(login, viewName);
            return login != nullptr && login->isVisible() && view != nullptr &&
                   view->property("loadProgress").toInt() == 100 &&
                   !view->property("loading").toBool();
        },
        30000);
    return loaded ? login : nullptr;
}

// An Instagram link with no cookies stored opens the login window on Instagram's login page in
// its second web view (the first is never made); closing the window is "exit": the window and
// its web views are unloaded and the paste dialog stays closed.
void TstDownloadScreens::loginWindowExitUnloadsIt() {
    serveLoginPages();
    const QString link =
        media_.url(QStringLiteral("dash/manifest.mpd")) + QStringLiteral("?via=www.instagram.com");
    QQuickWindow* login = pasteLoginLink(link, "loginWebView1");
    QVERIFY2(login != nullptr, "the login window did not show Instagram's login page");
    QCOMPARE(login->property("link").toString(), link);
    QPointer<QObject> view = child(login, "loginWebView1");
    QCOMPARE(view->property("url").toUrl().path(), QStringLiteral("/instagram-login.html"));
    QVERIFY(view->property("visible").toBool());
    QVERIFY(child(login, "loginWebView0") == nullptr);
    QQuickWindow* paste = dialogOf(page_, "pasteDialog");
    QVERIFY(paste == nullptr || !paste->isVisible());

    QPointer<QQuickWindow> window = login;
    login->close();
    QTRY_VERIFY_WITH_TIMEOUT(page_->property("loginWindow").value<QObject*>() == nullptr, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(view.isNull() && window.isNull(), 5000);
    QVERIFY(paste == nullptr || !paste->isVisible());
    QVERIFY(readText(sitesLog_).contains(QStringLiteral("GET /instagram-login.html")));
    // No cookie file for a login that did not happen.
    QVERIFY(!QFileInfo::exists(QmlUtils::instance()->getLogPath() +
                               QStringLiteral("/.instagram.localhost")));
}

// A Facebook link with no cookies stored: the login window opens on Facebook's login page, the
// page sets the site's cookies and goes to the home page, the window sees by the address that
// the login is done, takes the cookies over (getCookie, getCookiePath) and closes; the paste
// dialog opens again with the link and, the cookie file existing now, has it parsed: the
// single-video dialog shows.
void TstDownloadScreens::loginWindowTakesTheCookies() {
    serveLoginPages();
    const QString cookieFile =
        QmlUtils::instance()->getLogPath() + QStringLiteral("/.facebook.localhost");
    QVERIFY(!QFileInfo::exists(cookieFile));
    const QString link =
        media_.url(QStringLiteral("dash/manifest.mpd")) + QStringLiteral("?via=www.facebook.com");
    QGuiApplication::clipboard()->setText(link);
    window_->requestActivate();
    QTRY_VERIFY(window_->isActive());
    QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier);

    // The login window comes and goes by itself once the home page is reached.
    QPointer<QQuickWindow> login;
    QTRY_VERIFY_WITH_TIMEOUT((login = qobject_cast<QQuickWindow*>(
                                  page_->property("loginWindow").value<QObject*>())) != nullptr &&
                                 login->isVisible(),
                             10000);
    QCOMPARE(login->property("kind").toInt(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(login->property("finished").toBool(), 30000);
    QVERIFY(!login->isVisible());
    QObject* view = child(login, "loginWebView0");
    QVERIFY(view != nullptr);
    QCOMPARE(view->property("url").toUrl().path(), QStringLiteral("/facebook-home.html"));
    QVERIFY(child(login, "loginWebView1") == nullptr);
    const QString requests = readText(sitesLog_);
    QVERIFY2(requests.contains(QStringLiteral("GET /facebook-login.html")), qPrintable(requests));
    QVERIFY2(requests.contains(QStringLiteral("GET /facebook-home.html")), qPrintable(requests));

    // The paste dialog again, with the link, and this time the video dialog.
    QQuickWindow* single = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (single = dialogOf(page_, "singleVideoDialog")) != nullptr && single->isVisible(), 30000);
    QCOMPARE(dialogOf(page_, "pasteDialog")->property("text").toString(), link);
    QVERIFY(!dialogOf(page_, "pasteDialog")->isVisible());
    // The cookies went into the file handed to tovmar, readable by its owner only.
    const QString cookies = readText(cookieFile);
    QVERIFY2(cookies.contains(QStringLiteral("c_user\t1000")), qPrintable(cookies));
    QVERIFY2(cookies.contains(QStringLiteral("xs\ts3cr3t")), qPrintable(cookies));
    QCOMPARE(
        QFileInfo(cookieFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
        QFileDevice::Permissions());
    single->close();
    QTRY_VERIFY(!single->isVisible());
}

void TstDownloadScreens::accessibleTree() {
    QAccessible::setActive(true);
    // Rows of every kind in both lists (made up; no poll replaces them meanwhile).
    QObject* list = page_->property("downloadingList").value<QObject*>();
    list->setProperty("interval", 1000000000);
    QTest::qWait(2500);
    QVariantList tasks;
    const char* statuses[] = {"downloading", "waiting", "pause", "error"};
    for (int i = 0; i < 4; ++i) {
        tasks << QVariantMap{{QStringLiteral("id"), QStringLiteral("t%1").arg(i)},
                             {QStringLiteral("name"), QStringLiteral("Task %1").arg(i)},
                             {QStringLiteral("status"), QLatin1String(statuses[i])},
                             {QStringLiteral("isLive"), i == 0}};
    }
    const QVariantMap reply{
        {QStringLiteral("data"), QVariantMap{{QStringLiteral("download"), tasks}}}};
    QVERIFY(qobject_cast<DownloadingList*>(list)->applyReply(reply, false));
    QMetaObject::invokeMethod(page_, "selectTab", Q_ARG(QVariant, 0));
    QTest::qWait(300);
    checkAccessible(window_, {QStringLiteral("Paste URLs"), QStringLiteral("Finish"),
                              QStringLiteral("Resume"), QStringLiteral("Delete"),
                              QStringLiteral("Clear All"), QStringLiteral("Pause All")});
    QMetaObject::invokeMethod(page_, "selectTab", Q_ARG(QVariant, 1));
    QTest::qWait(300);
    checkAccessible(window_, {QStringLiteral("Rename"), QStringLiteral("Open")});
    // A finished row's actions show on the row that has the keyboard focus, not only on hover.
    {
        auto* open = qobject_cast<QQuickItem*>(child(window_, "finishedOpenButton"));
        QVERIFY(open != nullptr);
        QQuickItem* buttons = open->parentItem();
        QQuickItem* row = buttons->parentItem();
        QCOMPARE(buttons->opacity(), 0.0);
        row->forceActiveFocus();
        QTRY_COMPARE(buttons->opacity(), 1.0);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(open);
        QVERIFY(iface != nullptr && !iface->state().invisible);
    }

    QMetaObject::invokeMethod(page_, "openPaste", Q_ARG(QVariant, false),
                              Q_ARG(QVariant, QString()));
    QQuickWindow* paste = dialogOf(page_, "pasteDialog");
    QTRY_VERIFY(paste->isVisible());
    checkAccessible(paste, {QStringLiteral("Confirm")});
    paste->close();

    const QString record = QStringLiteral(
        "[{\"id\":\"v\",\"name\":\"Clip\",\"url\":\"https://www.example.com/"
        "v\",\"formats\":{\"video\":{\"mp4_sizes\":{\"720p\":1}},\"audio\":{\"m4a_sizes\":{"
        "\"320k\":1}}},\"subtitles\":[{\"lang\":\"de\",\"url\":\"u\"}]}]");
    QJSEngine js;
    QMetaObject::invokeMethod(window_, "showVideoInfoDialog",
                              Q_ARG(QVariant, js.evaluate(record).toVariant()),
                              Q_ARG(QVariant, false), Q_ARG(QVariant, 0));
    QQuickWindow* single = dialogOf(page_, "singleVideoDialog");
    QTRY_VERIFY(single->isVisible());
    checkAccessible(single, {QStringLiteral("Audio(MP3)"), QStringLiteral("Rename"),
                             QStringLiteral("Get Video Thumbnail"), QStringLiteral("Language"),
                             QStringLiteral("Select"), QStringLiteral("Download")});
    single->close();
    QTRY_VERIFY(!single->isVisible());

    // A video without sound: the two audio tabs are disabled, and say so and why; the video
    // tab is not. Shown a few times over, which makes and drops the tabs' interfaces.
    const QString silent = QStringLiteral(
        "[{\"id\":\"s\",\"name\":\"Silent\",\"url\":\"https://www.example.com/"
        "s\",\"formats\":{\"video\":{\"mp4_sizes\":{\"720p\":1}}}}]");
    for (int round = 0; round < 3; ++round) {
        QMetaObject::invokeMethod(window_, "showVideoInfoDialog",
                                  Q_ARG(QVariant, js.evaluate(silent).toVariant()),
                                  Q_ARG(QVariant, false), Q_ARG(QVariant, 0));
        QTRY_VERIFY(single->isVisible());
        checkAccessible(single, {QStringLiteral("Video"), QStringLiteral("Audio(MP3)"),
                                 QStringLiteral("Audio(WAV)")});
        for (int tab = 0; tab < 3; ++tab) {
            QObject* object =
                child(single, QStringLiteral("singleTab%1").arg(tab).toUtf8().constData());
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
            QVERIFY(iface != nullptr);
            QCOMPARE(iface->role(), QAccessible::PageTab);
            QCOMPARE(bool(iface->state().disabled), tab > 0);
            QCOMPARE(iface->text(QAccessible::Description),
                     tab > 0 ? QStringLiteral("No audio track found in this video") : QString());
            // Qt Quick's own parts are handed on: its actions and the way back up the tree.
            QVERIFY(iface->actionInterface() != nullptr);
            QVERIFY(iface->parent() != nullptr);
            QVERIFY(iface->parent()->indexOfChild(iface) >= 0);
        }
        single->close();
        QTRY_VERIFY(!single->isVisible());
    }

    const QString records = QStringLiteral(
        "[{\"id\":\"a\",\"name\":\"One\",\"url\":\"https://www.example.com/"
        "1\"},{\"id\":\"b\",\"name\":\"Two\",\"url\":\"https://www.example.com/2\"}]");
    QMetaObject::invokeMethod(window_, "showVideoInfoDialog",
                              Q_ARG(QVariant, js.evaluate(records).toVariant()),
                              Q_ARG(QVariant, true), Q_ARG(QVariant, 0));
    QQuickWindow* multi = dialogOf(page_, "multiVideoDialog");
    QTRY_VERIFY(multi->isVisible());
    QTRY_VERIFY(child(multi, "multiItem1") != nullptr);
    checkAccessible(multi,
                    {QStringLiteral("Select all"), QStringLiteral("One"), QStringLiteral("Format"),
                     QStringLiteral("Quality"), QStringLiteral("Download")});
    multi->close();
    list->setProperty("interval", 2000);
}

VVD_NATIVE_TEST_MAIN(TstDownloadScreens, .webEngine = true, .privateBus = true)

#include "tst_downloadScreens.moc"

// A 404 and a page without video in one paste: the paste dialog stays open and names both,
// each with its reason; no toast.
void TstDownloadScreens::failedLinksAreListedWithTheirReasons() {
    const QString gone = media_.url(QStringLiteral("status/404/gone.html"));
    const QString page = media_.url(QStringLiteral("novideo.html"));
    QGuiApplication::clipboard()->setText(gone + QLatin1Char('\n') + page);
    window_->requestActivate();
    QTRY_VERIFY_WITH_TIMEOUT(window_->isActive(), 5000);
    QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier);
    QQuickWindow* paste = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((paste = dialogOf(page_, "pasteDialog")) != nullptr &&
                                 paste->isVisible() &&
                                 paste->property("failures")
                                         .value<QJSValue>()
                                         .property(QStringLiteral("length"))
                                         .toInt() == 2,
                             30000);
    QVERIFY(!paste->property("analysing").toBool());
    const QVariantList failures =
        paste->property("failures").value<QJSValue>().toVariant().toList();
    QCOMPARE(failures.at(0).toMap().value(QStringLiteral("url")).toString(), gone);
    QCOMPARE(failures.at(0).toMap().value(QStringLiteral("reason")).toString(),
             QStringLiteral("Not found"));
    QCOMPARE(failures.at(1).toMap().value(QStringLiteral("url")).toString(), page);
    QCOMPARE(failures.at(1).toMap().value(QStringLiteral("reason")).toString(),
             QStringLiteral("No video on this page"));
    QVERIFY(child(paste, "pasteFailures")->property("visible").toBool());
    QCOMPARE(child(paste, "pasteFailuresTitle")->property("text").toString(),
             QStringLiteral("2 links could not be read:"));
    QObject* toast = child(window_, "toastHost");
    QVERIFY(toast == nullptr || !toast->property("shown").toBool());
    paste->close();
}

// A direct file, throttled: rising progress, Pause and Resume from the row, the real length
// in the Finished row; the same link again says it was downloaded; as MP3 at 320k the file is
// an MP3 of that rate with the title as its tag.
void TstDownloadScreens::directFileJourney() {
    const QString link = media_.url(QStringLiteral("progressive.mp4"), 25000);
    QQuickWindow* dialog = pasteAndWait(link, "singleVideoDialog");
    QVERIFY2(dialog != nullptr, "the single-video dialog did not open");
    child(dialog, "singleSaveTo")->setProperty("text", target_.path());
    QVERIFY(child(dialog, "singleTab1")->property("available").toBool());
    QVERIFY(child(dialog, "singleTab2")->property("available").toBool());
    QVERIFY(!child(dialog, "singlePreviousLine")->property("visible").toBool());
    click(qobject_cast<QQuickItem*>(child(dialog, "singleDownloadButton")));
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->count(), 1, 20000);
    const QString id = downloading()->idAt(0);
    QList<int> seen;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000 && seen.size() < 2 && downloading()->count() > 0) {
        const int progress = downloading()->value(0, QStringLiteral("progress")).toInt();
        if (progress > 0 && (seen.isEmpty() || seen.last() != progress)) {
            seen << progress;
        }
        QTest::qWait(50);
    }
    QVERIFY2(seen.size() >= 2, "the row showed no rising progress");
    auto actionButton = [&]() {
        QObject* row =
            child(window_, QString(QStringLiteral("downloadingRow_") + id).toUtf8().constData());
        return qobject_cast<QQuickItem*>(child(row, "downloadingActionButton"));
    };
    QTRY_VERIFY(actionButton() != nullptr);
    QCOMPARE(actionButton()->property("text").toString(), QStringLiteral("Pause"));
    click(actionButton());
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->value(0, QStringLiteral("status")).toString(),
                              QStringLiteral("pause"), 10000);
    QVERIFY(downloading()->value(0, QStringLiteral("progress")).toInt() > 0);
    QTRY_COMPARE(actionButton()->property("text").toString(), QStringLiteral("Resume"));
    click(actionButton());
    QTRY_COMPARE_WITH_TIMEOUT(downloading()->count(), 0, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(finished()->indexOf(id) >= 0, 10000);
    const int row = finished()->indexOf(id);
    QCOMPARE(finished()->value(row, QStringLiteral("videoTime")).toString(),
             QStringLiteral("00:00:03"));

    // The same link again: the earlier download is named beside the button.
    dialog = pasteAndWait(link, "singleVideoDialog");
    QVERIFY(dialog != nullptr);
    QTRY_VERIFY(child(dialog, "singlePreviousLine")->property("visible").toBool());
    QVERIFY(child(dialog, "singlePreviousText")
                ->property("text")
                .toString()
                .startsWith(QStringLiteral("Already downloaded on ")));
    QCOMPARE(child(dialog, "singleDownloadButton")->property("text").toString(),
             QStringLiteral("Download again"));
    // As MP3 at 320k it is another choice.
    click(qobject_cast<QQuickItem*>(child(dialog, "singleTab1")));
    QTRY_COMPARE(dialog->property("selectFormatIndex").toInt(), 1);
    QVERIFY(!child(dialog, "singlePreviousLine")->property("visible").toBool());
    child(dialog, "singleSaveTo")->setProperty("text", target_.path());
    const int before = finished()->count();
    click(qobject_cast<QQuickItem*>(child(dialog, "singleDownloadButton")));
    QTRY_COMPARE_WITH_TIMEOUT(finished()->count(), before + 1, 60000);
    const QString file = finished()->value(0, QStringLiteral("filePath")).toString();
    QVERIFY2(file.endsWith(QStringLiteral(".mp3")), qPrintable(file));
    const QJsonObject probe = ffprobeJson(file);
    const QJsonObject stream = probe.value(QStringLiteral("streams")).toArray().at(0).toObject();
    QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mp3"));
    const double rate = stream.value(QStringLiteral("bit_rate")).toString().toDouble();
    QVERIFY2(qAbs(rate - 320000) <= 32000, qPrintable(QString::number(rate)));
    QCOMPARE(probe.value(QStringLiteral("format"))
                 .toObject()
                 .value(QStringLiteral("tags"))
                 .toObject()
                 .value(QStringLiteral("title"))
                 .toString(),
             QStringLiteral("progressive"));
}

// A page with a 321-character title whose video names only its file: its quality is listed,
// and the file is named by the title cut where a word ends.
void TstDownloadScreens::longTitlePage() {
    QQuickWindow* dialog =
        pasteAndWait(media_.url(QStringLiteral("longtitle.html")), "singleVideoDialog");
    QVERIFY(dialog != nullptr);
    const QString title = dialog->property("titleName").toString();
    QCOMPARE(title.size(), 321);
    const QVariantList videos =
        dialog->property("options").value<QJSValue>().toVariant().toList().at(0).toList();
    QCOMPARE(videos.size(), 1);
    child(dialog, "singleSaveTo")->setProperty("text", target_.path());
    const int before = finished()->count();
    click(qobject_cast<QQuickItem*>(child(dialog, "singleDownloadButton")));
    QTRY_COMPARE_WITH_TIMEOUT(finished()->count(), before + 1, 60000);
    const QString name = finished()->value(0, QStringLiteral("title")).toString();
    QVERIFY2(name.toUtf8().size() <= 200 && name.size() > 150, qPrintable(name));
    QVERIFY(title.startsWith(name));
    QCOMPARE(title.at(name.size()), QLatin1Char(' '));
    QVERIFY(QFileInfo::exists(finished()->value(0, QStringLiteral("filePath")).toString()));
}
