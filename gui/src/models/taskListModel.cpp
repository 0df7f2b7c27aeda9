/*
 * Holds task rows in memory and serves them to views and QML, with each role stored as a fixed
 * column of the row. New lists go in through sync, which matches them with the held rows by id and
 * turns the difference into removals, moves, inserts and value updates; single values go in
 * through setValue. Each stored row has exactly one value per role and no two rows share an id,
 * and the update code relies on both.
 */
#include "taskListModel.h"

#include <QSet>

#include <algorithm>
#include <cmath>

TaskListModel::TaskListModel(const QStringList& roles, QObject* parent)
    : QAbstractListModel(parent), roles_(roles) {
    for (int i = 0; i < roles_.size(); ++i) {
        roleIndex_.insert(roles_.at(i), i);
    }
    idIndex_ = roleIndex_.value(QStringLiteral("id"), 0);
}

int TaskListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.size();
}

QVariant TaskListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    // Roles are numbered from Qt::UserRole in list order, so a built-in role such as
    // Qt::DisplayRole gives a negative column and an empty answer.
    const int column = role - Qt::UserRole;
    if (column < 0 || column >= roles_.size()) {
        return {};
    }
    return rows_.at(index.row()).value(column);
}

QHash<int, QByteArray> TaskListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i) {
        names.insert(Qt::UserRole + i, roles_.at(i).toUtf8());
    }
    return names;
}

QVariantMap TaskListModel::get(int row) const {
    QVariantMap map;
    if (row < 0 || row >= rows_.size()) {
        return map;
    }
    const Row& values = rows_.at(row);
    for (int i = 0; i < roles_.size(); ++i) {
        map.insert(roles_.at(i), values.value(i));
    }
    return map;
}

int TaskListModel::indexOf(const QString& id) const {
    for (int i = 0; i < rows_.size(); ++i) {
        if (rowId(rows_.at(i)) == id) {
            return i;
        }
    }
    return -1;
}

QString TaskListModel::idAt(int row) const {
    return row >= 0 && row < rows_.size() ? rowId(rows_.at(row)) : QString();
}

QVariant TaskListModel::value(int row, const QString& role) const {
    const int column = roleIndex(role);
    if (row < 0 || row >= rows_.size() || column < 0) {
        return {};
    }
    return rows_.at(row).value(column);
}

QString TaskListModel::rowId(const Row& row) const {
    return row.value(idIndex_).toString();
}

namespace {

// Whether two values are the same value of the same type. The common types of a row are
// compared directly: QVariant's general comparison costs several times more, and a poll of
// 1,000 rows compares every value of every row.
bool sameValue(const QVariant& a, const QVariant& b) {
    // The casts below are only valid when both hold the same type, so this test comes first; it
    // also makes an int 1 and a double 1.0 count as different.
    if (a.userType() != b.userType()) {
        return false;
    }
    switch (a.userType()) {
        case QMetaType::QString:
            return *static_cast<const QString*>(a.constData()) ==
                   *static_cast<const QString*>(b.constData());
        case QMetaType::Double: {
            const double x = *static_cast<const double*>(a.constData());
            const double y = *static_cast<const double*>(b.constData());
            // NaN is unequal to itself, so without the second half an unchanged NaN would be
            // reported as a change on every poll.
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        case QMetaType::Int:
            return *static_cast<const int*>(a.constData()) ==
                   *static_cast<const int*>(b.constData());
        case QMetaType::Bool:
            return *static_cast<const bool*>(a.constData()) ==
                   *static_cast<const bool*>(b.constData());
        default:
            return a == b;
    }
}

}  // namespace

// Writes the differing values into row `at` and announces them in one dataChanged that lists just
// those roles. A shorter incoming row counts as having invalid values for the rest, and extra
// values are ignored; the held row must already have one value per role.
bool TaskListModel::updateRow(int at, const Row& row) {
    Row& current = rows_[at];
    QVector<int> changed;
    const int size = std::min(row.size(), current.size());
    for (int i = 0; i < roles_.size(); ++i) {
        const QVariant& next = i < size ? row.at(i) : QVariant();
        if (!sameValue(current.at(i), next)) {
            current[i] = next;
            changed.push_back(Qt::UserRole + i);
        }
    }
    if (!changed.isEmpty()) {
        const QModelIndex index = createIndex(at, 0);
        emit dataChanged(index, index, changed);
    }
    return !changed.isEmpty();
}

bool TaskListModel::sync(const QVector<Row>& incoming) {
    // The common poll: the same tasks in the same order, only their values change.
    if (incoming.size() == rows_.size()) {
        bool sameIds = true;
        for (int i = 0; i < incoming.size() && sameIds; ++i) {
            sameIds = rowId(incoming.at(i)) == rowId(rows_.at(i));
        }
        if (sameIds) {
            bool changed = false;
            for (int i = 0; i < incoming.size(); ++i) {
                // updateRow stands first so that it runs for each row; the other way round, ||
                // would skip the remaining rows after the first change.
                changed = updateRow(i, incoming.at(i)) || changed;
            }
            return changed;
        }
    }

    // The wanted order, first occurrence of each id only.
    QVector<const Row*> wanted;
    QSet<QString> wantedIds;
    wanted.reserve(incoming.size());
    for (const Row& row : incoming) {
        const QString id = rowId(row);
        if (wantedIds.contains(id)) {
            continue;
        }
        wantedIds.insert(id);
        wanted.push_back(&row);
    }

    const int before = rows_.size();
    bool changed = false;

    // Rows that leave, removed from the end in runs of neighbours.
    for (int last = rows_.size() - 1; last >= 0;) {
        if (wantedIds.contains(rowId(rows_.at(last)))) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !wantedIds.contains(rowId(rows_.at(first - 1)))) {
            --first;
        }
        // Going backwards keeps the smaller row numbers valid. With A B C D held and C A X Y
        // wanted, row 3 goes, then row 1, which leaves A C.
        beginRemoveRows(QModelIndex(), first, last);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        changed = true;
        last = first - 1;
    }

    QSet<QString> present;
    for (const Row& row : qAsConst(rows_)) {
        present.insert(rowId(row));
    }

    // Before each step rows 0 to at - 1 already match the wanted order. In the example, C moves
    // from row 1 to 0, A then stands at row 1, and X and Y go in together as rows 2 and 3.
    for (int at = 0; at < wanted.size(); ++at) {
        const Row& next = *wanted.at(at);
        const QString id = rowId(next);
        if (at < rows_.size() && rowId(rows_.at(at)) == id) {
            changed = updateRow(at, next) || changed;
            continue;
        }
        if (present.contains(id)) {
            // Rows before `at` are settled and ids are unique, so the wanted row can only be
            // further down; it moves up, which keeps `at` a valid destination for beginMoveRows.
            int from = at + 1;
            while (from < rows_.size() && rowId(rows_.at(from)) != id) {
                ++from;
            }
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), at);
            rows_.move(from, at);
            endMoveRows();
            updateRow(at, next);
            changed = true;
            continue;
        }
        // A run of rows that are all new goes in as one block.
        int end = at;
        while (end + 1 < wanted.size() && !present.contains(rowId(*wanted.at(end + 1)))) {
            ++end;
        }
        beginInsertRows(QModelIndex(), at, end);
        for (int k = at; k <= end; ++k) {
            Row row = *wanted.at(k);
            // Pads or cuts the row to one value per role, which updateRow relies on when it reads
            // the held row by column.
            row.resize(roles_.size());
            rows_.insert(k, row);
        }
        endInsertRows();
        changed = true;
        at = end;
    }

    if (rows_.size() != before) {
        emit countChanged();
    }
    return changed;
}

bool TaskListModel::setValue(int row, const QString& role, const QVariant& value) {
    const int column = roleIndex(role);
    // A changed id could give two rows the same one and break the matching in sync, so the id
    // column is refused.
    if (row < 0 || row >= rows_.size() || column < 0 || column == idIndex_) {
        return false;
    }
    QVariant& current = rows_[row][column];
    if (current == value && current.userType() == value.userType()) {
        return false;
    }
    current = value;
    const QModelIndex index = createIndex(row, 0);
    emit dataChanged(index, index, {Qt::UserRole + column});
    return true;
}

void TaskListModel::clear() {
    // An empty model has no last row, and a removal from 0 to -1 would be an invalid range.
    if (rows_.isEmpty()) {
        return;
    }
    beginRemoveRows(QModelIndex(), 0, rows_.size() - 1);
    rows_.clear();
    endRemoveRows();
    emit countChanged();
}
