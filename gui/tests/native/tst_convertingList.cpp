// The conversion lists as models: a sequence of polls keeps the model consistent (checked by
// QAbstractItemModelTester), changes rows in place without a reset, and reads the server's
// task objects leniently.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "literals.h"

#include "convertFinishedList.h"
#include "convertingList.h"

namespace {

// Hand-built server replies go into the two list classes through applyReply, and the tests read
// the rows back from their models. Each entry starts with a full set of fields and is wrapped in
// an envelope whose code 0 means success, so a test spells out only what matters to it. Rows use
// some other keys than the tasks: progress comes back as convertProgress, samplingRate as hz and
// filePath as path. The order of polls within a test matters, because each one is applied to the
// rows the previous one left.
QVariantMap task(int id, const QString& status, int progress) {
    return {{u"id"_s, id},
            {u"name"_s, QStringLiteral("clip %1").arg(id)},
            {u"file"_s, QStringLiteral("/v/clip %1.mp4").arg(id)},
            {u"filePath"_s, u"/out/"_s},
            {u"size"_s, 1048576.0},
            {u"status"_s, status},
            {u"progress"_s, progress},
            {u"thumbnail"_s, QStringLiteral("/v/clip #%1.jpg").arg(id)},
            {u"format"_s, u"mp4"_s},
            {u"quality"_s, u"720p"_s},
            {u"samplingRate"_s, u"44100"_s},
            {u"bitrate"_s, u"192000"_s},
            {u"audioBitrate"_s, QString()},
            {u"audioSampleRate"_s, QString()},
            {u"volume"_s, 100},
            {u"finishTime"_s, 0}};
}

// With no tasks this is still a successful reply, and it empties a list, unlike the malformed
// replies in lenientFields.
QVariantMap reply(const QVariantList& tasks) {
    return {
        {u"code"_s, 0}, {u"msg"_s, u"success"_s}, {u"data"_s, QVariantMap{{u"convert"_s, tasks}}}};
}

}  // namespace

class TstConvertingList : public QObject {
    Q_OBJECT
  private slots:
    void pollsKeepTheModelConsistent();
    void lenientFields();
    void finishedRows();
};

void TstConvertingList::pollsKeepTheModelConsistent() {
    ConvertingList list;
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Watches from before the first poll until the end of the test: a reset would leave the right
    // rows behind, so only the signal gives it away.
    QSignalSpy resets(list.model(), &QAbstractItemModel::modelReset);
    QSignalSpy finished(&list, &ConvertingList::finishedMeanwhile);
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);

    QVERIFY(list.applyReply(
        reply({task(3, u"converting"_s, 10), task(2, u"waiting"_s, 0), task(1, u"pause"_s, 40)})));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.totalSize(), 3 * 1048576.0);
    // The thumbnail path "/v/clip #3.jpg" has to become an encoded URL: the space turns into %20
    // and the # into %23, as a bare # would start a fragment and cut the name short.
    QCOMPARE(list.model()->get(0).value(u"image"_s).toString(),
             QStringLiteral("file:///v/clip%20%233.jpg"));

    // In place: one row changes, nothing is inserted or removed.
    changed.clear();
    // The first poll inserted rows, so the spies start again from zero here.
    inserted.clear();
    QVERIFY(list.applyReply(
        reply({task(3, u"converting"_s, 20), task(2, u"waiting"_s, 0), task(1, u"pause"_s, 40)})));
    // Only task 3 differs (progress 10 to 20); the two identical tasks must not signal a change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(list.model()->get(0).value(u"convertProgress"_s).toInt(), 20);

    // A new task and one that finished: rebuilt in reply order, the finish is announced.
    QVERIFY(list.applyReply(reply({task(4, u"waiting"_s, 0), task(3, u"converting"_s, 30),
                                   task(2, u"waiting"_s, 0), task(1, u"pause"_s, 40)})));
    QCOMPARE(finished.count(), 0);
    QVERIFY(list.applyReply(
        reply({task(4, u"waiting"_s, 0), task(2, u"converting"_s, 1), task(1, u"pause"_s, 40)})));
    // Task 3 is simply absent from this reply, and that alone counts as its finish; the new task 4
    // one poll earlier did not. The rows are now 4, 2, 1, which puts task 2 at row 1.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(list.model()->idAt(1), QStringLiteral("2"));
    QVERIFY(list.isHaveConverting());

    QVERIFY(list.applyReply(reply({})));
    QCOMPARE(list.count(), 0);
    QVERIFY(!list.isHaveConverting());
    QVERIFY(!list.polling());
    QCOMPARE(resets.count(), 0);
}

void TstConvertingList::lenientFields() {
    ConvertingList list;
    // Numbers sent as text are read as numbers, 33.9 is cut to 33 and not rounded up, a missing
    // name becomes an empty title and a null volume becomes 0.
    QVariantMap odd = task(7, u"converting"_s, 0);
    odd.insert(u"id"_s, u"7"_s);
    odd.insert(u"size"_s, u"2048"_s);
    odd.insert(u"progress"_s, 33.9);
    odd.remove(u"name"_s);
    odd.insert(u"volume"_s, QVariant());
    QVERIFY(list.applyReply(reply({odd, u"not an object"_s})));
    // The entry that is not an object still takes up a row.
    QCOMPARE(list.count(), 2);
    const QVariantMap row = list.model()->get(0);
    QCOMPARE(row.value(u"id"_s).toString(), QStringLiteral("7"));
    QCOMPARE(row.value(u"size"_s).toDouble(), 2048.0);
    QCOMPARE(row.value(u"convertProgress"_s).toInt(), 33);
    QCOMPARE(row.value(u"title"_s).toString(), QString());
    QCOMPARE(row.value(u"volume"_s).toInt(), 0);
    // Replies that are not success envelopes change nothing.
    QVERIFY(!list.applyReply(u"error"_s));
    // Three kinds are refused: plain text, a code other than 0, and data that is not an object.
    // The two rows from before must survive them.
    QVERIFY(!list.applyReply(QVariantMap{{u"code"_s, 201}, {u"data"_s, QVariantMap{}}}));
    QVERIFY(!list.applyReply(QVariantMap{{u"code"_s, 0}, {u"data"_s, u"x"_s}}));
    QCOMPARE(list.count(), 2);
}

void TstConvertingList::finishedRows() {
    ConvertFinishedList list;
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVariantMap done = task(5, u"finish"_s, 100);
    done.insert(u"file"_s, u"/out/clip 5.mp3"_s);
    done.insert(u"finishTime"_s, 1709640000);
    // The finished list takes the same envelope, with its tasks under "convert" too.
    QVERIFY(list.applyReply(reply({done, task(4, u"finish"_s, 100)})));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.totalSize(), 2 * 1048576.0);
    const QVariantMap row = list.model()->get(0);
    QCOMPARE(row.value(u"file"_s).toString(), QStringLiteral("/out/clip 5.mp3"));
    QCOMPARE(row.value(u"path"_s).toString(), QStringLiteral("/out/"));
    QCOMPARE(row.value(u"hz"_s).toString(), QStringLiteral("44100"));
    QCOMPARE(row.value(u"finishTime"_s).toDouble(), 1709640000.0);
    QVERIFY(list.applyReply(reply({})));
    QCOMPARE(list.count(), 0);
    // The total has to fall back to zero with the rows, not keep the 2 * 1048576 of the earlier
    // reply.
    QCOMPARE(list.totalSize(), 0.0);
}

// Needs only a core application, as the models are tested without a window.
QTEST_GUILESS_MAIN(TstConvertingList)
#include "tst_convertingList.moc"
