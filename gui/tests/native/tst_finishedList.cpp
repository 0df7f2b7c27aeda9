// The "Finished" list: rows from `getDownloadFinish`, totals, and the path and address of each
// finished file.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "literals.h"

#include "finishedList.h"

namespace {

// Gives a FinishedList prepared replies and checks its rows and total size, then tests on their
// own the two static helpers that turn a folder, title and format into a path and a path into a
// file address. The builders here make the task maps and their envelope for applyReply. The list
// derives each row's path from the task's folder, name and format, so a rename must change the
// path too.
QVariantMap finished(const QString& id, const QString& name, const QString& path,
                     double totalSize) {
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"path"_s, path},
            {u"format"_s, QStringLiteral("mp3")},
            {u"quality"_s, QStringLiteral("320K")},
            {u"status"_s, QStringLiteral("finish")},
            {u"thumbnail"_s, QString()},
            {u"videoTime"_s, QStringLiteral("00:00:03")},
            {u"totalSize"_s, totalSize},
            {u"finishTime"_s, 1741132800.0}};
}

// Only "code" and "data" are filled in; the tasks go under "download" inside "data".
QVariantMap reply(const QVariantList& tasks) {
    return {{u"code"_s, 0.0}, {u"data"_s, QVariantMap{{u"download"_s, tasks}}}};
}

}  // namespace

class TstFinishedList : public QObject {
    Q_OBJECT
  private slots:
    void rowsAndTotals();
    void errorReplyChangesNothing();
    void filePath_data();
    void filePath();
    void fileUrlEncodesOnce_data();
    void fileUrlEncodesOnce();
};

namespace {

// What the list puts between a folder without a trailing separator and the file name.
#ifdef Q_OS_WIN
const QString kAddedSeparator = QStringLiteral("\\");
#else
// The expected paths use this constant, so the same tests hold on each platform.
const QString kAddedSeparator = QStringLiteral("/");
#endif

}  // namespace

void TstFinishedList::rowsAndTotals() {
    FinishedList list;
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // One folder ends in a separator and the other does not; the list must accept both forms.
    QVERIFY(list.applyReply(reply(
        {finished(u"b"_s, u"Two"_s, u"/m/"_s, 300), finished(u"a"_s, u"One"_s, u"/m"_s, 200)})));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.totalSize(), 500.0);
    // Row 1 is the second task of the reply, so this also checks that the order is kept.
    const QVariantMap row = list.model()->get(1);
    QCOMPARE(row.value(u"title"_s).toString(), QStringLiteral("One"));
    // Some roles have other names than the reply's fields: "name" is read as "title" and "quality"
    // as "resolutionRatio".
    QCOMPARE(row.value(u"resolutionRatio"_s).toString(), QStringLiteral("320K"));
    QCOMPARE(row.value(u"finishTime"_s).toDouble(), 1741132800.0);
    QCOMPARE(row.value(u"filePath"_s).toString(),
             QStringLiteral("/m") + kAddedSeparator + u"One.mp3"_s);

    // A rename shows in place; the row is not taken out and put back.
    QSignalSpy removed(list.model(), &QAbstractItemModel::rowsRemoved);
    // Only "a" has a new name, so exactly one row may report a change; "b" is identical and stays
    // silent.
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    QVERIFY(list.applyReply(reply(
        {finished(u"b"_s, u"Two"_s, u"/m/"_s, 300), finished(u"a"_s, u"Uno"_s, u"/m"_s, 200)})));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.model()->value(1, u"filePath"_s).toString(),
             QStringLiteral("/m") + kAddedSeparator + u"Uno.mp3"_s);

    // A valid reply without tasks clears the rows and the total, unlike an error reply, which
    // leaves them alone.
    QVERIFY(list.applyReply(reply({})));
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.totalSize(), 0.0);
}

void TstFinishedList::errorReplyChangesNothing() {
    FinishedList list;
    QVERIFY(list.applyReply(reply({finished(u"a"_s, u"One"_s, u"/m/"_s, 1)})));
    // A refused reply returns false, and the row loaded before it remains.
    QVERIFY(!list.applyReply(QStringLiteral("error")));
    QCOMPARE(list.count(), 1);
}

void TstFinishedList::filePath_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("trailing separator") << "/home/u/Music/"
                                        << "Song"
                                        << "/home/u/Music/Song.mp3";
    // A separator is added only when the folder lacks one, so "/home/u/Music" and "/home/u/Music/"
    // lead to the same file.
    QTest::newRow("no trailing separator")
        << "/home/u/Music"
        << "Song" << QString(QStringLiteral("/home/u/Music") + kAddedSeparator + u"Song.mp3"_s);
#ifdef Q_OS_WIN
    QTest::newRow("Windows folder") << "C:\\Videos\\"
                                    << "Song"
                                    << "C:\\Videos\\Song.mp3";
#endif
    // The format is appended to the whole title; the part after the last dot is not taken for an
    // extension and replaced.
    QTest::newRow("dots in the name") << "/m/"
                                      << "a.b"
                                      << "/m/a.b.mp3";
    // An empty folder does not end in a separator, so one is added and the path starts with it.
    QTest::newRow("empty folder") << ""
                                  << "Song" << QString(kAddedSeparator + u"Song.mp3"_s);
}

void TstFinishedList::filePath() {
    QFETCH(QString, folder);
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(FinishedList::filePath(folder, title, QStringLiteral("mp3")), expected);
}

// The path is a literal file name, so a percent sign in it is itself encoded: "a%20b" becomes
// "a%2520b". Left as it was, it would lead to a file called "a b".
void TstFinishedList::fileUrlEncodesOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("space") << "/m/a b.mp3"
                           << "file:///m/a%20b.mp3";
    // An unencoded hash would start the fragment of the address and cut the file name short; a
    // question mark would do the same by starting the query.
    QTest::newRow("hash") << "/m/a#1.mp3"
                          << "file:///m/a%231.mp3";
    QTest::newRow("percent") << "/m/100%.mp3"
                             << "file:///m/100%25.mp3";
    QTest::newRow("already encoded text") << "/m/a%20b.mp3"
                                          << "file:///m/a%2520b.mp3";
    QTest::newRow("non-ASCII") << "/m/Café 日本.mp3"
                               << u"file:///m/Caf%C3%A9%20%E6%97%A5%E6%9C%AC.mp3"_s;
    QTest::newRow("question mark") << "/m/why?.mp3"
                                   << "file:///m/why%3F.mp3";
}

void TstFinishedList::fileUrlEncodesOnce() {
    QFETCH(QString, path);
    QFETCH(QString, encoded);
    const QUrl url = FinishedList::fileUrl(path);
    // The encoded form is pure ASCII, so reading it as Latin-1 loses nothing.
    QCOMPARE(QString::fromLatin1(url.toEncoded()), encoded);
    // And the address leads back to exactly the same file.
    QCOMPARE(url.toLocalFile(), path);
}

// The list and its model run without a GUI application.
QTEST_GUILESS_MAIN(TstFinishedList)
#include "tst_finishedList.moc"
