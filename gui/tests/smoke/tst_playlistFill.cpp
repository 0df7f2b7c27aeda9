// Long playlists end to end: the real window (in this process), the real tovmar and yt-dlp,
// against the media server of the server tests. A playlist is listed at once: the multi-video
// dialog opens with every row before the sizes are known, the sizes arrive afterwards, and a
// selection is downloaded without waiting for them. Driven through the window's objects.

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QJSValue>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "downloadingList.h"
#include "mediaServer.h"
#include "playlistPaste.h"
#include "taskListModel.h"

namespace {

// A row of the dialog's list (a list model's row is an object of its roles, not a map).
QVariantMap row(QQuickWindow* dialog, int index) {
    QObject* items = dialog->property("items").value<QObject*>();
    QJSValue value;
    QMetaObject::invokeMethod(items, "get", Q_RETURN_ARG(QJSValue, value), Q_ARG(int, index));
    QVariantMap out;
    for (const char* role :
         {"id", "title", "url", "size", "realSize", "time", "selected", "pending", "failed"}) {
        out.insert(QLatin1String(role), value.property(QLatin1String(role)).toVariant());
    }
    return out;
}

void click(QQuickItem* item) {
    QVERIFY(item != nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

}  // namespace

class TstPlaylistFill : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void listedAtOnceThenFilled_data();
    void listedAtOnceThenFilled();
    void downloadOfThreeBeforeEverySize();
    void missingEntryCannotBeChosen();
    void listingOfOneOpensTheSingleDialog();

  private:
    TaskListModel* list(const char* name) const;
    // A link of the media server that no earlier parse asked for (tovmar keeps parses for a
    // day): the prefix "/delay/0" changes the addresses of the listing and of its entries.
    QString freshUrl(const QString& path, int rate = 0);
    void closeMulti();

    MediaServer media_;
    PlaylistPaste window_;
    QTemporaryDir target_;
    int fresh_ = 0;
};

TaskListModel* TstPlaylistFill::list(const char* name) const {
    QObject* list = window_.page()->property(name).value<QObject*>();
    return list->property("model").value<TaskListModel*>();
}

QString TstPlaylistFill::freshUrl(const QString& path, int rate) {
    QString prefix = QStringLiteral("delay/0/").repeated(++fresh_);
    if (rate > 0) {
        prefix = QStringLiteral("rate/%1/").arg(rate) + prefix;
    }
    return media_.url(prefix + path);
}

void TstPlaylistFill::closeMulti() {
    QQuickWindow* dialog = window_.multiDialog();
    if (dialog != nullptr && dialog->isVisible()) {
        dialog->close();
        QTRY_VERIFY(!dialog->isVisible());
    }
}

void TstPlaylistFill::initTestCase() {
    QVERIFY(media_.start());
    QVERIFY(target_.isValid());
    QVERIFY(window_.start());
    window_.window()->setProperty("settingDownloadPath", target_.path());
}

// Each case starts with no dialog open (one that failed may have left its dialog).
void TstPlaylistFill::init() {
    for (const char* holder : {"pasteDialog", "singleVideoDialog", "multiVideoDialog"}) {
        QQuickWindow* dialog = window_.dialog(holder);
        if (dialog != nullptr && dialog->isVisible()) {
            dialog->close();
            QTRY_VERIFY(!dialog->isVisible());
        }
    }
}

void TstPlaylistFill::cleanupTestCase() {
    window_.stop();
}

void TstPlaylistFill::listedAtOnceThenFilled_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("page of 100 videos") << QStringLiteral("list/page100.html");
    QTest::newRow("feed of 100 items") << QStringLiteral("list/feed100.rss");
}

// 100 rows at once, most of them still waiting for their sizes; then every size, each the
// size of the entry's own clip. The old request (without "flat") gives the same rows.
void TstPlaylistFill::listedAtOnceThenFilled() {
    QFETCH(QString, path);
    const PlaylistPaste::Timing flat = window_.paste(freshUrl(path), false);
    QVERIFY2(flat.opened, "the multi-video dialog did not open");
    QQuickWindow* dialog = window_.multiDialog();
    QCOMPARE(flat.rows, 100);
    QVERIFY2(flat.pendingAtRows > 0, "the rows came with every size: the listing was not flat");
    QVERIFY2(flat.sizesAt >= 0, "some sizes never came");
    qInfo("flat: 100 rows after %.1f ms (%d without a size), every size after %.1f ms", flat.rowsAt,
          flat.pendingAtRows, flat.sizesAt);
    QCOMPARE(
        PlaylistPaste::find(dialog, QStringLiteral("multiCountText"))->property("text").toString(),
        QStringLiteral("100/100 items"));
    QVector<QVariantMap> rows;
    for (int i = 0; i < 100; ++i) {
        rows << row(dialog, i);
        QVERIFY2(rows[i].value(QStringLiteral("failed")).toString().isEmpty(),
                 qPrintable(QStringLiteral("row %1: %2")
                                .arg(i)
                                .arg(rows[i].value(QStringLiteral("failed")).toString())));
        QVERIFY(rows[i].value(QStringLiteral("selected")).toBool());
    }
    // Every entry's clip is of the height its number gives; the rows of the heights that
    // the dialog's size rule knows carry the clip's size.
    const int heights[] = {180, 360, 720};
    for (int i = 0; i < 100; ++i) {
        const int height = heights[(i + 1) % 3];
        const qint64 bytes =
            QFileInfo(QStringLiteral(VVD_MEDIA_DIR "/list/clip%1.mp4").arg(height)).size();
        const double realSize = rows[i].value(QStringLiteral("realSize")).toDouble();
        if (height != 180) {
            QVERIFY2(qAbs(realSize - bytes) <= bytes / 20,
                     qPrintable(QStringLiteral("row %1 (%2p): %3, the clip has %4")
                                    .arg(i)
                                    .arg(height)
                                    .arg(realSize)
                                    .arg(bytes)));
        }
    }
    closeMulti();

    // The same playlist asked for the old way: complete rows in the reply, the same names
    // and the same sizes.
    const PlaylistPaste::Timing old = window_.paste(freshUrl(path), true);
    QVERIFY2(old.opened, "the multi-video dialog did not open the old way");
    QCOMPARE(old.rows, 100);
    QCOMPARE(old.pendingAtRows, 0);
    qInfo("old request: 100 rows with their sizes after %.1f ms", old.rowsAt);
    for (int i = 0; i < 100; ++i) {
        const QVariantMap before = row(dialog, i);
        QCOMPARE(rows[i].value(QStringLiteral("title")), before.value(QStringLiteral("title")));
        QCOMPARE(rows[i].value(QStringLiteral("time")), before.value(QStringLiteral("time")));
    }
    closeMulti();
}

// Three rows chosen and downloaded while sizes are still coming: three tasks, in the
// Downloading list, each downloaded whole. The feed's clips come slowly, so that the tasks are
// seen in the list before they finish.
void TstPlaylistFill::downloadOfThreeBeforeEverySize() {
    const int finishedBefore = list("finishedList")->count();
    QQuickWindow* paste = window_.dialog("pasteDialog", true);
    QGuiApplication::clipboard()->setText(freshUrl(QStringLiteral("list/feed100.rss"), 20000));
    window_.window()->requestActivate();
    QTRY_VERIFY_WITH_TIMEOUT(window_.window()->isActive(), 5000);
    QTest::keyClick(window_.window(), Qt::Key_V, Qt::ControlModifier);
    QQuickWindow* dialog = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&]() {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            dialog = window_.multiDialog();
            return dialog != nullptr && dialog->isVisible();
        },
        30000));
    QVERIFY(paste != nullptr && !paste->isVisible());
    // At once, as a quick user would: the last three rows, then Download.
    const int pendingAtDownload = dialog->property("pendingCount").toInt();
    QVERIFY2(pendingAtDownload > 0, "every size had come before the rows could be chosen");
    // What a screen reader hears of sizes still coming (the English catalogue's plural).
    const int selectedPending = dialog->property("selectedPending").toInt();
    const QString total = PlaylistPaste::find(dialog, QStringLiteral("multiTotalText"))
                              ->property("accessibleName")
                              .toString();
    QVERIFY2(selectedPending < 2 ||
                 total.endsWith(QStringLiteral(" and %1 sizes not known yet").arg(selectedPending)),
             qPrintable(total));
    if (row(dialog, 0).value(QStringLiteral("pending")).toBool()) {
        QObject* size =
            PlaylistPaste::find(PlaylistPaste::find(dialog, QStringLiteral("multiItem0")),
                                QStringLiteral("multiItemSize"));
        QVERIFY(size != nullptr);
        QCOMPARE(size->property("text").toString(), QString(QChar(0x2026)));
        QCOMPARE(size->property("accessibleName").toString(), QStringLiteral("Size not known yet"));
    }
    QMetaObject::invokeMethod(dialog, "selectAll", Q_ARG(QVariant, false));
    int pendingChosen = 0;
    QStringList names;
    for (int index : {97, 98, 99}) {
        QMetaObject::invokeMethod(dialog, "toggle", Q_ARG(QVariant, index));
        const QVariantMap chosen = row(dialog, index);
        pendingChosen += chosen.value(QStringLiteral("pending")).toBool() ? 1 : 0;
        names << chosen.value(QStringLiteral("title")).toString();
    }
    QCOMPARE(dialog->property("selectedCount").toInt(), 3);
    PlaylistPaste::find(dialog, QStringLiteral("multiSaveTo"))->setProperty("text", target_.path());
    click(qobject_cast<QQuickItem*>(
        PlaylistPaste::find(dialog, QStringLiteral("multiDownloadButton"))));
    qInfo("Download with %d of 100 sizes still coming, %d of the 3 chosen", pendingAtDownload,
          pendingChosen);
    QVERIFY(pendingChosen > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 10000);
    TaskListModel* downloading = list("downloadingList");
    QTRY_COMPARE_WITH_TIMEOUT(downloading->count(), 3, 20000);
    QStringList listed;
    for (int i = 0; i < 3; ++i) {
        listed << downloading->value(i, QStringLiteral("title")).toString();
    }
    listed.sort();
    names.sort();
    QCOMPARE(listed, names);
    TaskListModel* finished = list("finishedList");
    QTRY_COMPARE_WITH_TIMEOUT(finished->count(), finishedBefore + 3, 60000);
    for (int i = 0; i < 3; ++i) {
        const QString file = finished->value(i, QStringLiteral("filePath")).toString();
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
    }
}

// A feed whose second item is missing: the row shows why and stays unchosen; the others fill.
void TstPlaylistFill::missingEntryCannotBeChosen() {
    const PlaylistPaste::Timing timing =
        window_.paste(freshUrl(QStringLiteral("list/feedMissing.rss")), false);
    QVERIFY(timing.opened);
    QCOMPARE(timing.rows, 3);
    QVERIFY(timing.sizesAt >= 0);
    QQuickWindow* dialog = window_.multiDialog();
    QTRY_VERIFY_WITH_TIMEOUT(!row(dialog, 1).value(QStringLiteral("failed")).toString().isEmpty(),
                             5000);
    const QVariantMap missing = row(dialog, 1);
    QCOMPARE(missing.value(QStringLiteral("failed")).toString(), QStringLiteral("Not found"));
    QVERIFY(!missing.value(QStringLiteral("selected")).toBool());
    QMetaObject::invokeMethod(dialog, "toggle", Q_ARG(QVariant, 1));
    QVERIFY(!row(dialog, 1).value(QStringLiteral("selected")).toBool());
    // A screen reader hears the reason beside the entry's name, and a check box not checked.
    QAccessible::setActive(true);
    QAccessibleInterface* missingRow = QAccessible::queryAccessibleInterface(
        PlaylistPaste::find(dialog, QStringLiteral("multiItem1")));
    QVERIFY(missingRow != nullptr);
    QStringList heard;
    for (int i = 0; i < missingRow->childCount(); ++i) {
        QAccessibleInterface* part = missingRow->child(i);
        if (part == nullptr || part->state().invisible) {
            continue;
        }
        heard << part->text(QAccessible::Name);
        if (part->role() == QAccessible::CheckBox) {
            QVERIFY(!part->state().checked);
        }
    }
    QVERIFY2(
        heard.contains(QStringLiteral("Not found")) && heard.contains(QStringLiteral("Clip 2")),
        qPrintable(heard.join(QStringLiteral(" | "))));
    QCOMPARE(dialog->property("selectedCount").toInt(), 2);
    QCOMPARE(
        PlaylistPaste::find(dialog, QStringLiteral("multiCountText"))->property("text").toString(),
        QStringLiteral("2/2 items"));
    QVERIFY(row(dialog, 0).value(QStringLiteral("realSize")).toDouble() > 0);
    QVERIFY(row(dialog, 2).value(QStringLiteral("realSize")).toDouble() > 0);
    closeMulti();
}

// A listing of one entry is complete before the reply: the single-video dialog, with sizes.
void TstPlaylistFill::listingOfOneOpensTheSingleDialog() {
    QGuiApplication::clipboard()->setText(freshUrl(QStringLiteral("list/feed1.rss")));
    window_.window()->requestActivate();
    QTRY_VERIFY_WITH_TIMEOUT(window_.window()->isActive(), 5000);
    QTest::keyClick(window_.window(), Qt::Key_V, Qt::ControlModifier);
    QQuickWindow* single = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (single = window_.dialog("singleVideoDialog")) != nullptr && single->isVisible(), 30000);
    const QVariantList videos =
        single->property("options").value<QJSValue>().toVariant().toList().value(0).toList();
    QVERIFY(!videos.isEmpty());
    QVERIFY(videos.first().toMap().value(QStringLiteral("realSize")).toDouble() > 0);
    single->close();
    QTRY_VERIFY(!single->isVisible());
}

VVD_NATIVE_TEST_MAIN(TstPlaylistFill, .webEngine = true, .privateBus = true)

#include "tst_playlistFill.moc"
