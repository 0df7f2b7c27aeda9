// The task list model: rows follow a new list by id with row signals only, never a reset.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "literals.h"

#include "taskListModel.h"

namespace {

using Row = TaskListModel::Row;

// Rows of (id, value) from a compact text: "a1 b2" is id "a" with value 1, then id "b" with 2.
QVector<Row> rowsOf(const QString& text) {
    QVector<Row> rows;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Ids are a single letter, and everything after it is the number. The order matches the
        // role names given to the model: id first, value second.
        rows.push_back(Row{item.left(1), item.mid(1).toInt()});
    }
    return rows;
}

// The reverse of rowsOf: a model loaded from "a1 b2" gives "a1 b2" again, so a test can compare
// the contents with the text it started from.
QString describe(const TaskListModel& model) {
    QStringList parts;
    for (int i = 0; i < model.count(); ++i) {
        parts << model.idAt(i) + model.value(i, QStringLiteral("value")).toString();
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

// sync receives the complete new list and turns the difference from the current rows into insert,
// remove, move and change signals, matching rows by id. The tests check both the final contents
// and the exact number of signals, since views keep their state only when rows are changed step by
// step.
class TstTaskListModel : public QObject {
    Q_OBJECT
  private slots:
    void roles();
    void syncFollowsTheNewList_data();
    void syncFollowsTheNewList();
    void samePollChangesOnlyChangedRoles();
    void duplicateIdsKeepTheFirst();
    void setValueAndClear();
};

void TstTaskListModel::roles() {
    TaskListModel model({QStringLiteral("id"), QStringLiteral("value")});
    const QHash<int, QByteArray> names = model.roleNames();
    // Roles are numbered from Qt::UserRole in the order of the names passed to the constructor.
    QCOMPARE(names.value(Qt::UserRole), QByteArray("id"));
    QCOMPARE(names.value(Qt::UserRole + 1), QByteArray("value"));
    model.sync(rowsOf(QStringLiteral("a1")));
    QCOMPARE(model.get(0).value(QStringLiteral("value")).toInt(), 1);
    // A row outside the list gives an empty map, and a role beyond the two known ones gives an
    // invalid value below.
    QVERIFY(model.get(5).isEmpty());
    QCOMPARE(model.indexOf(QStringLiteral("a")), 0);
    QCOMPARE(model.indexOf(QStringLiteral("z")), -1);
    QCOMPARE(model.data(model.index(0), Qt::UserRole + 7), QVariant());
}

// Neighbouring rows that come or go together count as one signal, while changed values count once
// per row.
void TstTaskListModel::syncFollowsTheNewList_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Counts of row signals the change needs.
    QTest::addColumn<int>("inserts");
    QTest::addColumn<int>("removes");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("changes");

    QTest::newRow("first load") << ""
                                << "a1 b1 c1" << 1 << 0 << 0 << 0;
    QTest::newRow("same ids, same values") << "a1 b1 c1"
                                           << "a1 b1 c1" << 0 << 0 << 0 << 0;
    // Rows a and c change and b does not, which makes two signals and leaves b untouched.
    QTest::newRow("same ids, progress") << "a1 b1 c1"
                                        << "a2 b1 c3" << 0 << 0 << 0 << 2;
    QTest::newRow("one finished in the middle") << "a1 b1 c1"
                                                << "a1 c1" << 0 << 1 << 0 << 0;
    // b and c leave as one run and e as another, so two signals cover three rows.
    QTest::newRow("two runs leave") << "a1 b1 c1 d1 e1"
                                    << "a1 d1" << 0 << 2 << 0 << 0;
    QTest::newRow("newest first") << "a1 b1"
                                  << "x1 y1 a1 b1" << 1 << 0 << 0 << 0;
    // Once b is gone and d is inserted at the top, a and c are already in the right order, so no
    // move is needed.
    QTest::newRow("one left, one came") << "a1 b1 c1"
                                        << "d1 a1 c1" << 1 << 1 << 0 << 0;
    // Lifting c to the top is one move; pushing a and b down would take more.
    QTest::newRow("moved up") << "a1 b1 c1"
                              << "c1 a1 b1" << 0 << 0 << 1 << 0;
    // Moving d, c and b up in turn gives "d a b c", "d c a b" and "d c b a". The last row then
    // needs no move, hence three for four rows.
    QTest::newRow("reversed") << "a1 b1 c1 d1"
                              << "d1 c1 b1 a1" << 0 << 0 << 3 << 0;
    QTest::newRow("everything gone") << "a1 b1"
                                     << "" << 0 << 1 << 0 << 0;
    QTest::newRow("all new") << "a1 b1"
                             << "c1 d1" << 1 << 1 << 0 << 0;
}

void TstTaskListModel::syncFollowsTheNewList() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, inserts);
    QFETCH(int, removes);
    QFETCH(int, moves);
    QFETCH(int, changes);

    TaskListModel model({QStringLiteral("id"), QStringLiteral("value")});
    // Listens to the model and fails the test when a signal does not fit the rows. Created before
    // the first sync, it checks the initial load too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.sync(rowsOf(before));
    QCOMPARE(describe(model), before);

    // The spies are created after the first sync so that its signals are not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy count(&model, &TaskListModel::countChanged);

    const bool any = model.sync(rowsOf(after));
    QCOMPARE(describe(model), after);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), inserts);
    QCOMPARE(removed.count(), removes);
    QCOMPARE(moved.count(), moves);
    QCOMPARE(changed.count(), changes);
    // The return value must say whether anything changed at all, and so be false for an identical
    // list.
    QCOMPARE(any, inserts + removes + moves + changes > 0);
    // countChanged depends on the size before and after, not on the single steps: "one left, one
    // came" inserts and removes a row, yet the count stays 3 and no signal is sent.
    QCOMPARE(count.count(), rowsOf(before).size() != rowsOf(after).size() ? 1 : 0);
}

void TstTaskListModel::samePollChangesOnlyChangedRoles() {
    TaskListModel model({QStringLiteral("id"), QStringLiteral("a"), QStringLiteral("b")});
    model.sync({Row{QStringLiteral("x"), 1, QStringLiteral("s")}});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.sync({Row{QStringLiteral("x"), 2, QStringLiteral("s")}});
    QCOMPARE(changed.count(), 1);
    // The third signal argument lists the changed roles. Only "a" went from 1 to 2, and as the
    // second name it has the number Qt::UserRole + 1; "b" kept its text and must not be listed.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::UserRole + 1});
    // The same number of another type counts as a change (a size first read as text).
    model.sync({Row{QStringLiteral("x"), 2.0, QStringLiteral("s")}});
    QCOMPARE(changed.count(), 2);
}

void TstTaskListModel::duplicateIdsKeepTheFirst() {
    TaskListModel model({QStringLiteral("id"), QStringLiteral("value")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The second "a" is ignored entirely: its value 3 does not replace the 1 either. A repeated id
    // would leave sync unable to tell which row to match.
    model.sync(rowsOf(QStringLiteral("a1 b2 a3")));
    QCOMPARE(describe(model), QStringLiteral("a1 b2"));
}

void TstTaskListModel::setValueAndClear() {
    TaskListModel model({QStringLiteral("id"), QStringLiteral("value")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.sync(rowsOf(QStringLiteral("a1 b2")));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setValue(1, QStringLiteral("value"), 5));
    // Setting the value already present returns false and sends no signal.
    QVERIFY(!model.setValue(1, QStringLiteral("value"), 5));
    // The id cannot be changed this way, because sync finds rows by it.
    QVERIFY(!model.setValue(1, QStringLiteral("id"), QStringLiteral("z")));
    // A row outside the list and an unknown role name, next, are refused without any effect.
    QVERIFY(!model.setValue(4, QStringLiteral("value"), 5));
    QVERIFY(!model.setValue(0, QStringLiteral("nope"), 5));
    // Of the five calls only the first changed something.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(describe(model), QStringLiteral("a1 b5"));
    QSignalSpy count(&model, &TaskListModel::countChanged);
    model.clear();
    // The second call finds an empty model and must not announce a change again, hence the single
    // signal below.
    model.clear();
    QCOMPARE(model.count(), 0);
    QCOMPARE(count.count(), 1);
}

// The model needs no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstTaskListModel)
#include "tst_taskListModel.moc"
