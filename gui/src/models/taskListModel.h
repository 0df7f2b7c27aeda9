// A list of task rows keyed by "id", for the task lists of the window. Each row holds one value
// per role; the roles are fixed when the model is made. `sync` makes the rows equal to a new
// list with row-level signals only (update, insert, remove, move), never a model reset, so
// that a list view keeps its delegates and its scroll position across polls.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TaskListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
  public:
    // `roles` must contain "id".
    explicit TaskListModel(const QStringList& roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rows_.size(); }

    // One row as a map of role name to value; empty for a row that does not exist.
    Q_INVOKABLE QVariantMap get(int row) const;
    // The row of the task with this id, -1 when none.
    Q_INVOKABLE int indexOf(const QString& id) const;
    Q_INVOKABLE QString idAt(int row) const;
    // The value of `role` in `row`; invalid when either does not exist.
    QVariant value(int row, const QString& role) const;

    // One new row: values in the order of the roles given to the constructor.
    using Row = QVector<QVariant>;
    int roleIndex(const QString& role) const { return roleIndex_.value(role, -1); }
    int roleCount() const { return roles_.size(); }

    // Makes the model hold exactly `rows`, in this order. Rows whose id stays keep their place
    // (or move) and change only the roles whose value differs; a later row with an id seen
    // before is dropped. Returns true when anything changed.
    bool sync(const QVector<Row>& rows);

    // Changes one value in place (the id cannot be changed this way).
    bool setValue(int row, const QString& role, const QVariant& value);

    Q_INVOKABLE void clear();

  signals:
    void countChanged();

  private:
    QString rowId(const Row& row) const;
    bool updateRow(int at, const Row& row);

    QStringList roles_;
    QHash<QString, int> roleIndex_;
    int idIndex_ = 0;
    QVector<Row> rows_;
};
