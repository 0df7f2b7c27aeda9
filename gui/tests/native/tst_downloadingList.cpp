// The "Downloading" list on scripted sequences of `list` replies: rows, the red dot, the
// header state, polling, and the finish and failure events behind the notifications.

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "literals.h"

#include "downloadingList.h"

namespace {

// Feeds scripted replies to a DownloadingList and checks the rows, header state, poll timers and
// signals that result. The builders below make a task map and wrap a set of them as a reply; a
// test hands these to applyReply, whose flag is true for a first load and false for a later poll.
// A first load sets the baseline, and later replies are compared with it: an id that disappears
// counts as finished unless its deletion was noted beforehand. Replies as text, read at once or
// through the reader, must end in the same state as parsed ones. Every test makes its own list, so
// no state passes between tests.
QVariantMap task(const QString& id, const QString& status, int progress = 0,
                 qint64 totalSize = 1000) {
    // Equal arguments give equal maps, which the tests for unchanged rows depend on. The
    // downloaded size follows from the progress in integer arithmetic: 1000 * 20 / 100 gives 200.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), QString(QStringLiteral("Clip ") + id)},
            {QStringLiteral("thumbnail"), QStringLiteral("http://127.0.0.1/t.jpg")},
            {QStringLiteral("format"), QStringLiteral("mp4")},
            {QStringLiteral("quality"), QStringLiteral("720P")},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("status"), status},
            {QStringLiteral("downloadedSize"), totalSize * progress / 100},
            {QStringLiteral("totalSize"), totalSize},
            {QStringLiteral("downloadSpeed"), 2048},
            {QStringLiteral("time"), QStringLiteral("00:00:05")},
            {QStringLiteral("isLive"), false}};
}

// A reply as QML hands it over: numbers are doubles.
QVariantMap reply(const QVariantList& tasks) {
    QVariantList asDoubles;
    for (const QVariant& t : tasks) {
        // toMap() returns a copy, so the caller's tasks keep their integers and can be used again
        // in another reply. Strings and booleans pass through unchanged.
        QVariantMap m = t.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) {
            if (it->userType() == QMetaType::Int || it->userType() == QMetaType::LongLong) {
                *it = it->toDouble();
            }
        }
        asDoubles << m;
    }
    // The tasks sit two levels down, under "data" and then "download".
    return {{QStringLiteral("code"), 0.0},
            {QStringLiteral("msg"), QStringLiteral("success")},
            {QStringLiteral("data"), QVariantMap{{QStringLiteral("download"), asDoubles}}}};
}

// Joins the ids in row order, so comparing the result with a string such as "d,a,c" checks the
// order as well as the content. An empty list gives an empty string.
QString ids(DownloadingList& list) {
    QStringList out;
    for (int i = 0; i < list.model()->count(); ++i) {
        out << list.model()->idAt(i);
    }
    return out.join(QLatin1Char(','));
}

}  // namespace

// Qt Test runs the private slots as test functions, and a slot whose name ends in _data supplies
// the rows for the slot of the same name without that ending. A new test must therefore be
// declared here to run.
class TstDownloadingList : public QObject {
    Q_OBJECT
  private slots:
    void headerState_data();
    void headerState();
    void finishingPutsTheRedDotDeletingDoesNot_data();
    void finishingPutsTheRedDotDeletingDoesNot();
    void pollWithTheSameIdsUpdatesInPlace();
    void repliesThatChangeNothing_data();
    void repliesThatChangeNothing();
    void failureIsReportedOncePerTask();
    void pollingControl();
    void watchesWhileShownAndIdle();
    void lenientFields();
    void textRepliesReadAsParsedReplies_data();
    void textRepliesReadAsParsedReplies();
    void readerAppliesRepliesInOrder();
    void benchmarkThousandRows();
    void benchmarkThousandRowsFromText();
};

// One task that is downloading, waiting or analyzing is enough to turn polling on and "resume all"
// off. Paused and failed tasks do not count as active, and an empty list behaves like one with
// only paused tasks.
void TstDownloadingList::headerState_data() {
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<bool>("resumeAll");
    QTest::addColumn<bool>("polling");

    QTest::newRow("empty") << QStringList{} << true << false;
    QTest::newRow("only paused") << QStringList{u"pause"_s, u"pause"_s} << true << false;
    QTest::newRow("paused and failed") << QStringList{u"pause"_s, u"error"_s} << true << false;
    QTest::newRow("one downloading") << QStringList{u"pause"_s, u"downloading"_s} << false << true;
    QTest::newRow("one waiting") << QStringList{u"error"_s, u"waiting"_s} << false << true;
    QTest::newRow("one analyzing") << QStringList{u"analyzing"_s} << false << true;
}

void TstDownloadingList::headerState() {
    QFETCH(QStringList, statuses);
    QFETCH(bool, resumeAll);
    QFETCH(bool, polling);

    DownloadingList list;
    // The tester watches the model's signals and indexes and turns an inconsistency into a failure
    // of the running test. It is declared after the list so that it is destroyed first, while the
    // model still exists.
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVariantList tasks;
    for (int i = 0; i < statuses.size(); ++i) {
        // Each task gets a different size, so a row that is lost or counted twice shows up in the
        // total.
        tasks << task(QString::number(i), statuses.at(i), 10, 1000 + i);
    }
    // The same tasks arrive as a first load and then as a poll; the header state must not depend
    // on which of the two it was.
    for (bool first : {true, false}) {
        QVERIFY(list.applyReply(reply(tasks), first));
        QCOMPARE(list.count(), statuses.size());
        QCOMPARE(list.isResumeAll(), resumeAll);
        QCOMPARE(list.isHaveDownloading(), !resumeAll);
        QCOMPARE(list.polling(), polling);
        // The sizes are 1000, 1001 and so on, so the sum is 1000 * n + n * (n - 1) / 2. Two tasks
        // give 2000 + 1 = 2001.
        QCOMPARE(list.totalSize(),
                 statuses.isEmpty()
                     ? 0.0
                     : 1000.0 * statuses.size() + statuses.size() * (statuses.size() - 1) / 2);
    }
}

// Every row starts from the tasks a, b and c. An id missing from the next reply is reported as
// finished unless its deletion was requested: with b deleted and only c left, a alone is reported.
// A deleted task that is still in the reply stays in the list and reports nothing.
void TstDownloadingList::finishingPutsTheRedDotDeletingDoesNot_data() {
    QTest::addColumn<QString>("deleted");   // u""_s, an id, or u"*"_s for all
    QTest::addColumn<QString>("next");      // ids of the next reply
    QTest::addColumn<QString>("finished");  // ids reported as finished

    QTest::newRow("one finished") << ""
                                  << "a,c"
                                  << "b";
    QTest::newRow("one finished, one new") << ""
                                           << "d,a,c"
                                           << "b";
    QTest::newRow("all finished") << ""
                                  << ""
                                  << "a,b,c";
    QTest::newRow("one deleted") << "b"
                                 << "a,c"
                                 << "";
    QTest::newRow("one deleted, one finished") << "b"
                                               << "c"
                                               << "a";
    QTest::newRow("all deleted") << "*"
                                 << ""
                                 << "";
    QTest::newRow("deleted, not gone yet") << "b"
                                           << "a,b,c"
                                           << "";
}

void TstDownloadingList::finishingPutsTheRedDotDeletingDoesNot() {
    QFETCH(QString, deleted);
    QFETCH(QString, next);
    QFETCH(QString, finished);

    DownloadingList list;
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Task d is left out of the first load; it is there for the row in which a new task appears
    // ahead of the old ones.
    QVariantMap all{{u"a"_s, task(u"a"_s, u"downloading"_s, 40)},
                    {u"b"_s, task(u"b"_s, u"downloading"_s, 90)},
                    {u"c"_s, task(u"c"_s, u"waiting"_s)},
                    {u"d"_s, task(u"d"_s, u"waiting"_s)}};
    QSignalSpy dot(&list, &DownloadingList::finishedMeanwhile);
    QSignalSpy done(&list, &DownloadingList::taskFinished);
    // This first load is the baseline from which the next reply's missing ids are worked out.
    QVERIFY(list.applyReply(reply({all[u"a"_s], all[u"b"_s], all[u"c"_s]}), true));
    // The request has to be noted before the reply in which the ids are gone, otherwise they would
    // read as finished. With the flag set, the request covers all tasks and the id list stays
    // empty.
    if (deleted == QLatin1String("*")) {
        list.noteDeleteRequested(QVariantList{}, true);
    } else if (!deleted.isEmpty()) {
        list.noteDeleteRequested(QVariantList{deleted}, false);
    }
    QVariantList tasks;
    // Without SkipEmptyParts an empty string would split into one empty part, and the reply meant
    // to be empty would carry a task with no fields.
    for (const QString& id : next.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        tasks << all[id];
    }
    QVERIFY(list.applyReply(reply(tasks), false));
    // The rows must follow the order of the reply, so the new task d comes first in "d,a,c".
    QCOMPARE(ids(list), next);
    QStringList reported;
    // taskFinished carries the id and then the name, and is emitted once per finished task in the
    // order of the old rows.
    for (const QList<QVariant>& args : done) {
        reported << args.at(0).toString();
        QCOMPARE(args.at(1).toString(), QStringLiteral("Clip ") + args.at(0).toString());
    }
    QCOMPARE(reported.join(QLatin1Char(',')), finished);
    // The dot signal comes once per reply, not once per task: when a, b and c finish together
    // there are three taskFinished signals and one finishedMeanwhile.
    QCOMPARE(dot.count(), finished.isEmpty() ? 0 : 1);

    // A delete that took effect is forgotten: a later task with the same id that finishes
    // counts again.
    if (!deleted.isEmpty() && deleted != QLatin1String("*") && !next.contains(deleted)) {
        // For the row where b is deleted and a and c remain, this reply brings b back and finishes
        // a and c. The empty reply after it finishes b, so b must be the last id reported. If the
        // old delete request still applied, the last one would be c.
        QVERIFY(list.applyReply(reply({all[deleted]}), false));
        QVERIFY(list.applyReply(reply({}), false));
        QCOMPARE(done.last().at(0).toString(), deleted);
    }
}

void TstDownloadingList::pollWithTheSameIdsUpdatesInPlace() {
    DownloadingList list;
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(list.applyReply(
        reply({task(u"a"_s, u"downloading"_s, 10), task(u"b"_s, u"pause"_s, 50)}), true));
    // The spies are created after the first load, so the rows it inserts are not counted.
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(list.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(list.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy dot(&list, &DownloadingList::finishedMeanwhile);
    // "a" progresses, "b" is resumed and waits.
    QVERIFY(list.applyReply(
        reply({task(u"a"_s, u"downloading"_s, 20), task(u"b"_s, u"waiting"_s, 50)}), false));
    // A poll with the same ids must neither insert, remove nor reset rows, and must not report a
    // finished task.
    QCOMPARE(inserted.count() + removed.count() + reset.count() + dot.count(), 0);
    // One dataChanged per changed row: "a" changes both its progress and its downloaded size, yet
    // counts once.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(list.model()->value(0, u"progress"_s).toInt(), 20);
    // 20 percent of the default 1000 bytes.
    QCOMPARE(list.model()->value(0, u"downloadedSize"_s).toDouble(), 200.0);
    QCOMPARE(list.model()->value(1, u"status"_s).toString(), QStringLiteral("waiting"));
    // The same reply again changes nothing at all.
    QVERIFY(list.applyReply(
        reply({task(u"a"_s, u"downloading"_s, 20), task(u"b"_s, u"waiting"_s, 50)}), false));
    QCOMPARE(changed.count(), 2);
}

// Three replies without a usable task list: plain text, an envelope without "data", and an
// envelope whose "download" is a number.
void TstDownloadingList::repliesThatChangeNothing_data() {
    QTest::addColumn<QVariant>("bad");
    QTest::newRow("error text") << QVariant(QStringLiteral("error"));
    QTest::newRow("no data") << QVariant(QVariantMap{{u"code"_s, 0.0}});
    QTest::newRow("list not an array")
        << QVariant(QVariantMap{{u"code"_s, 0.0}, {u"data"_s, QVariantMap{{u"download"_s, 5.0}}}});
}

void TstDownloadingList::repliesThatChangeNothing() {
    QFETCH(QVariant, bad);
    DownloadingList list;
    QVERIFY(list.applyReply(reply({task(u"a"_s, u"downloading"_s, 10)}), true));
    QSignalSpy dot(&list, &DownloadingList::finishedMeanwhile);
    // Reading such a reply as an empty list would remove "a" and report it as finished. Instead
    // applyReply returns false, and the row, the header state and the polling stay as they were.
    QVERIFY(!list.applyReply(bad, false));
    QCOMPARE(list.count(), 1);
    QCOMPARE(dot.count(), 0);
    QVERIFY(list.isHaveDownloading());
    QVERIFY(list.polling());
}

void TstDownloadingList::failureIsReportedOncePerTask() {
    DownloadingList list;
    QSignalSpy failed(&list, &DownloadingList::taskFailed);
    // Already failed when the window starts: not reported.
    QVERIFY(
        list.applyReply(reply({task(u"a"_s, u"downloading"_s), task(u"old"_s, u"error"_s)}), true));
    // Only "a" goes from running to failed here; "old" had already failed in the reply before, so
    // one signal is expected.
    QVERIFY(
        list.applyReply(reply({task(u"a"_s, u"error"_s, 30), task(u"old"_s, u"error"_s)}), false));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Clip a"));
    QVERIFY(
        list.applyReply(reply({task(u"a"_s, u"error"_s, 30), task(u"old"_s, u"error"_s)}), false));
    // The task runs again and then fails a second time. The count stays at 1, so a failure is
    // reported once per id, not once per change to "error".
    QVERIFY(list.applyReply(reply({task(u"a"_s, u"downloading"_s, 30), task(u"old"_s, u"error"_s)}),
                            false));
    QVERIFY(
        list.applyReply(reply({task(u"a"_s, u"error"_s, 30), task(u"old"_s, u"error"_s)}), false));
    QCOMPARE(failed.count(), 1);
    // A new task that appears already failed was never seen running: nothing to report.
    QVERIFY(
        list.applyReply(reply({task(u"n"_s, u"error"_s), task(u"a"_s, u"error"_s, 30)}), false));
    // Both cases are covered by this count: "n" is new and already failed, and "a" was reported
    // earlier.
    QCOMPARE(failed.count(), 1);
}

void TstDownloadingList::pollingControl() {
    DownloadingList list;
    // A short interval lets the waits below end at the first pollDue, well within their limit of
    // 2000 ms.
    list.setInterval(20);
    // A new list polls before it has received any reply.
    QVERIFY(list.polling());  // runs at start
    QSignalSpy due(&list, &DownloadingList::pollDue);
    QVERIFY(due.wait(2000));

    QVERIFY(list.applyReply(reply({task(u"a"_s, u"downloading"_s)}), true));
    QVERIFY(list.polling());
    // The other tool is shown: stop, and a late reply with active tasks does not restart it.
    list.setCurrentPage(false);
    QVERIFY(!list.polling());
    QVERIFY(list.applyReply(reply({task(u"a"_s, u"downloading"_s)}), false));
    QVERIFY(!list.polling());
    // Hiding the page stops the timer only; replies are still applied and the header state still
    // follows them.
    QVERIFY(list.isHaveDownloading());
    list.setCurrentPage(true);
    // Showing the page again resumes polling at once, without a new reply, because the last one
    // had an active task.
    QVERIFY(list.polling());

    // A server error stops it; a scroll starts it again, even with nothing active.
    list.serverError();
    QVERIFY(!list.polling());
    // With only a paused task in it, this reply gives no reason to poll, so the scroll below is
    // what starts the timer.
    QVERIFY(list.applyReply(reply({task(u"a"_s, u"pause"_s)}), false));
    QVERIFY(!list.polling());
    list.scrolled();
    QVERIFY(list.polling());
    due.clear();
    QVERIFY(due.wait(2000));
}

// Shown with nothing active (an empty list among them), the list still asks once per
// interval, so that tasks another client adds show up; hidden, or after a server error, it
// asks nothing until the next reply.
void TstDownloadingList::watchesWhileShownAndIdle() {
    DownloadingList list;
    list.setInterval(20);
    // An empty first load leaves nothing active, so the list goes from polling to watching. Both
    // states announce their requests through pollDue.
    QVERIFY(list.applyReply(reply({}), true));
    QVERIFY(!list.polling());
    QVERIFY(list.watching());
    QSignalSpy due(&list, &DownloadingList::pollDue);
    QVERIFY(due.wait(2000));
    // A task another client added: the list polls it as its own.
    QVERIFY(list.applyReply(reply({task(u"x"_s, u"downloading"_s)}), false));
    QCOMPARE(list.count(), 1);
    QVERIFY(list.polling());
    QVERIFY(!list.watching());  // one timer at a time
    // Pausing the only task ends the polling, and the watching takes over again.
    QVERIFY(list.applyReply(reply({task(u"x"_s, u"pause"_s)}), false));
    QVERIFY(list.watching());
    list.setCurrentPage(false);
    QVERIFY(!list.watching());
    list.setCurrentPage(true);
    // The page is shown again first, so it is the server error alone that keeps both timers off.
    list.serverError();
    QVERIFY(!list.polling() && !list.watching());
    QVERIFY(list.applyReply(reply({}), false));
    // A reply that can be read ends the pause after the server error, even if it has no tasks.
    QVERIFY(list.watching());
}

void TstDownloadingList::lenientFields() {
    DownloadingList list;
    // Each field has an unexpected type: a numeric id becomes the text "42", a null name an empty
    // title, and a size given as text the number 2048. Text that is not a number reads as progress
    // 0, and the text "true" does not count as a true isLive.
    QVariantMap odd{{u"id"_s, 42.0},
                    {u"name"_s, QVariant()},
                    {u"totalSize"_s, QStringLiteral("2048")},
                    {u"progress"_s, QStringLiteral("x")},
                    {u"status"_s, QStringLiteral("downloading")},
                    {u"isLive"_s, QStringLiteral("true")}};
    // The envelope has no "code" or "msg", and the reply is still accepted.
    QVERIFY(list.applyReply(
        QVariantMap{{u"data"_s, QVariantMap{{u"download"_s, QVariantList{odd}}}}}, true));
    QCOMPARE(list.model()->idAt(0), QStringLiteral("42"));
    QCOMPARE(list.model()->value(0, u"title"_s).toString(), QString());
    QCOMPARE(list.model()->value(0, u"totalSize"_s).toDouble(), 2048.0);
    QCOMPARE(list.model()->value(0, u"progress"_s).toInt(), 0);
    QCOMPARE(list.model()->value(0, u"isLive"_s).toBool(), false);
    QCOMPARE(list.totalSize(), 2048.0);
    // A null list is an empty one.
    QVERIFY(
        list.applyReply(QVariantMap{{u"data"_s, QVariantMap{{u"download"_s, QVariant()}}}}, false));
    // Null is accepted and empties the list, unlike the number in repliesThatChangeNothing, which
    // is refused.
    QCOMPARE(list.count(), 0);
}

// The page hands the reply text over as it came; the list must read it exactly as it reads the
// reply parsed by the script engine (what the request layer hands over: "error" for an empty or
// non-JSON reply). Each row is a sequence of replies, the first one a first load.
void TstDownloadingList::textRepliesReadAsParsedReplies_data() {
    QTest::addColumn<QStringList>("texts");
    const QString a =
        uR"({"id":"a","name":"A","status":"downloading","progress":10,"totalSize":100})"_s;
    const QString b =
        uR"({"id":"b","name":"B","status":"downloading","progress":20,"totalSize":50})"_s;
    // The list is pasted in as raw text, so a row can put a number or null where the array
    // belongs.
    auto envelope = [](const QString& list) -> QString {
        return uR"({"code":0,"msg":"success","data":{"download":)"_s + list + u"}}"_s;
    };
    auto array = [](const QStringList& items) -> QString {
        return u"["_s + items.join(u',') + u"]"_s;
    };
    QTest::newRow("a task finishes") << QStringList{envelope(array({a, b})), envelope(array({a}))};
    QTest::newRow("a task fails") << QStringList{
        envelope(array({a})),
        envelope(uR"([{"id":"a","name":"A","status":"error","progress":30}])"_s)};
    // The same odd fields as in lenientFields, this time as JSON text, plus a number where "time"
    // is normally a string.
    QTest::newRow("lenient members") << QStringList{envelope(
        uR"([{"id":42,"name":null,"totalSize":"2048","progress":"x","status":"downloading","isLive":"true","time":7}])"_s)};
    // 1e20 is beyond the range of a 64-bit integer, and the speed is text with spaces around it.
    // The row fixes no values of its own; it asks that both ways of reading agree.
    QTest::newRow("large, negative and fractional numbers") << QStringList{envelope(
        uR"([{"id":"n","totalSize":1e20,"downloadedSize":-5,"progress":55.7,"downloadSpeed":"  12 ","isLive":true}])"_s)};
    QTest::newRow("the text error changes nothing")
        << QStringList{envelope(array({a})), u"error"_s};
    // The second text breaks off inside the array, so the parser reports an error.
    QTest::newRow("text that is not JSON changes nothing")
        << QStringList{envelope(array({a})), uR"({"code":0,"data":{"download":[)"_s};
    QTest::newRow("no data") << QStringList{envelope(array({a})), uR"({"code":0})"_s};
    QTest::newRow("list not an array") << QStringList{envelope(array({a})), envelope(u"5"_s)};
    QTest::newRow("a null list is an empty one")
        << QStringList{envelope(array({a})), envelope(u"null"_s)};
    // A number and a string stand before the only real task, so the two lists must also agree on
    // how many rows such items give.
    QTest::newRow("items that are not objects")
        << QStringList{envelope(array({u"5"_s, u"\"x\""_s, a}))};
    QTest::newRow("an envelope that is an array") << QStringList{u"[1,2]"_s};
}

void TstDownloadingList::textRepliesReadAsParsedReplies() {
    QFETCH(QStringList, texts);
    // Two lists receive the same sequence, one as text and one parsed, and are compared after each
    // reply. A difference in an early reply is thus found before later ones can hide it.
    DownloadingList fromText;
    DownloadingList parsed;
    QAbstractItemModelTester tester(fromText.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy textFinished(&fromText, &DownloadingList::taskFinished);
    QSignalSpy parsedFinished(&parsed, &DownloadingList::taskFinished);
    QSignalSpy textFailed(&fromText, &DownloadingList::taskFailed);
    QSignalSpy parsedFailed(&parsed, &DownloadingList::taskFailed);
    for (int i = 0; i < texts.size(); ++i) {
        const bool first = i == 0;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(texts.at(i).toUtf8(), &error);
        // Text that does not parse is replaced by "error", which is what the list would get from
        // the request layer.
        const QVariant script = error.error == QJsonParseError::NoError
                                    ? document.toVariant()
                                    : QVariant(QStringLiteral("error"));
        // The return values must match too, so both lists accept or refuse the same replies.
        QCOMPARE(fromText.applyText(texts.at(i), first), parsed.applyReply(script, first));
        QCOMPARE(fromText.count(), parsed.count());
        for (int row = 0; row < parsed.count(); ++row) {
            for (const QString& role : DownloadingList::roles()) {
                const QVariant want = parsed.model()->value(row, role);
                const QVariant got = fromText.model()->value(row, role);
                // Comparing two QVariants can convert between number types, so an integer 5 may
                // equal a double 5.0. The type is therefore compared separately.
                QVERIFY2(got == want && got.userType() == want.userType(),
                         qPrintable(QStringLiteral("row %1 %2: %3 instead of %4")
                                        .arg(row)
                                        .arg(role, got.toString(), want.toString())));
            }
        }
        QCOMPARE(fromText.totalSize(), parsed.totalSize());
        QCOMPARE(fromText.isResumeAll(), parsed.isResumeAll());
        QCOMPARE(fromText.polling(), parsed.polling());
        // The spies hold the arguments of all signals since the first reply, so this checks ids,
        // names and order as well as the count.
        QCOMPARE(textFinished, parsedFinished);
        QCOMPARE(textFailed, parsedFailed);
    }
}

// The page's way: replies read on the reader thread, applied on the GUI thread in the order they
// were handed over, whatever each costs to read; a list that goes away with replies still being
// read stops cleanly.
void TstDownloadingList::readerAppliesRepliesInOrder() {
    auto text = [](const QVariantList& tasks) {
        return QString::fromUtf8(QJsonDocument::fromVariant(reply(tasks)).toJson());
    };
    // The first reply is by far the longest to read. If replies were applied as soon as each was
    // ready, the short ones behind it could overtake it.
    QVariantList many;
    for (int i = 0; i < 2000; ++i) {
        many << task(QStringLiteral("m%1").arg(i), u"downloading"_s);
    }
    DownloadingList list;
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy applied(&list, &DownloadingList::replyApplied);
    QSignalSpy finished(&list, &DownloadingList::taskFinished);
    list.readReply(text(many), true);
    list.readReply(text({task(u"a"_s, u"downloading"_s), task(u"b"_s, u"downloading"_s)}), false);
    // This reply changes no rows but still takes its turn: replyApplied is emitted for it with
    // false.
    list.readReply(u"error"_s, false);
    list.readReply(text({task(u"a"_s, u"pause"_s)}), false);
    // Nothing is applied before the GUI thread gets back to its events.
    QCOMPARE(list.count(), 0);
    // The wait runs the event loop, which lets the replies reach the GUI thread.
    QTRY_COMPARE_WITH_TIMEOUT(applied.count(), 4, 10000);
    QCOMPARE(applied.at(0).at(0).toBool(), true);
    QCOMPARE(applied.at(1).at(0).toBool(), true);
    QCOMPARE(applied.at(2).at(0).toBool(), false);
    QCOMPARE(applied.at(3).at(0).toBool(), true);
    QCOMPARE(ids(list), QStringLiteral("a"));
    QCOMPARE(list.model()->value(0, u"status"_s).toString(), QStringLiteral("pause"));
    QVERIFY(list.isResumeAll());
    // The second reply drops the 2000 "m" tasks and the fourth drops "b". Had the "error" between
    // them been read as an empty list, "a" would have been counted as well.
    QCOMPARE(finished.count(), 2000 + 1);
    QCOMPARE(finished.last().at(0).toString(), QStringLiteral("b"));

    // Each list is destroyed at the end of its pass, right after two long replies were handed over
    // and without a return to the event loop. The test passes if nothing crashes or hangs.
    for (int i = 0; i < 3; ++i) {
        auto gone = std::make_unique<DownloadingList>();
        gone->readReply(text(many), true);
        gone->readReply(text(many), false);
    }
}

void TstDownloadingList::benchmarkThousandRows() {
    // One poll of 1,000 tasks, every row changed: the time the GUI thread spends applying it.
    DownloadingList list;
    QVariantList first;
    QVariantList second;
    for (int i = 0; i < 1000; ++i) {
        // The two replies differ by one step of progress in every row, including the wrap: row 99
        // goes from 99 to 0.
        first << task(QStringLiteral("id%1").arg(i), u"downloading"_s, i % 100, 1 << 20);
        second << task(QStringLiteral("id%1").arg(i), u"downloading"_s, (i + 1) % 100, 1 << 20);
    }
    // The replies are built before the measurement, so their cost is not part of it.
    const QVariantMap a = reply(first);
    const QVariantMap b = reply(second);
    QVERIFY(list.applyReply(a, true));
    // The list already holds a, so the first measured poll applies b, and the two then alternate.
    // Applying the same reply twice would change nothing and measure too little.
    bool flip = false;
    QBENCHMARK {
        QVERIFY(list.applyReply(flip ? a : b, false));
        flip = !flip;
    }
    QCOMPARE(list.count(), 1000);
}

void TstDownloadingList::benchmarkThousandRowsFromText() {
    // The same from the reply text, as the page hands it over.
    DownloadingList list;
    QVariantList first;
    QVariantList second;
    for (int i = 0; i < 1000; ++i) {
        first << task(QStringLiteral("id%1").arg(i), u"downloading"_s, i % 100, 1 << 20);
        second << task(QStringLiteral("id%1").arg(i), u"downloading"_s, (i + 1) % 100, 1 << 20);
    }
    // The JSON is written ahead of the measurement. What is timed is reading the text and applying
    // it, so the difference from benchmarkThousandRows shows the cost of reading.
    const QString a = QString::fromUtf8(QJsonDocument::fromVariant(reply(first)).toJson());
    const QString b = QString::fromUtf8(QJsonDocument::fromVariant(reply(second)).toJson());
    QVERIFY(list.applyText(a, true));
    bool flip = false;
    QBENCHMARK {
        QVERIFY(list.applyText(flip ? a : b, false));
        flip = !flip;
    }
    QCOMPARE(list.count(), 1000);
}

// No widgets or windows are needed; a core application is enough for the timers and the queued
// events.
QTEST_GUILESS_MAIN(TstDownloadingList)
#include "tst_downloadingList.moc"
