// The "Finished" list of the Video to MP3 tool: the finished conversion tasks from the server's
// `getConvertFinish` replies (each reply rebuilds the rows in its order) and their totals.
#pragma once

#include <QObject>
#include <QVariant>

#include "taskListModel.h"

class ConvertFinishedList : public QObject {
    Q_OBJECT
    Q_PROPERTY(TaskListModel* model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double totalSize READ totalSize NOTIFY totalSizeChanged)
  public:
    explicit ConvertFinishedList(QObject* parent = nullptr);

    static QStringList roles();

    TaskListModel* model() { return &model_; }
    int count() const { return model_.count(); }
    double totalSize() const { return static_cast<double>(totalSize_); }

    // Applies one reply of `getConvertFinish`; the text "error" or a code other than 0
    // changes nothing. Returns false when the reply was not applied.
    Q_INVOKABLE bool apply(const QVariant& reply);

  signals:
    void countChanged();
    void totalSizeChanged();

  private:
    TaskListModel model_;
    qint64 totalSize_ = 0;
};
