// The "Finished" list: the finished download tasks from the server's `getDownloadFinish`
// replies, their totals, and where each task's file lies.
#pragma once

#include <QJSValue>
#include <QObject>
#include <QUrl>
#include <QVariant>

#include "taskListModel.h"

class FinishedList : public QObject {
    Q_OBJECT
    Q_PROPERTY(TaskListModel* model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double totalSize READ totalSize NOTIFY totalSizeChanged)
  public:
    explicit FinishedList(QObject* parent = nullptr);

    static QStringList roles();

    TaskListModel* model() { return &model_; }
    int count() const { return model_.count(); }
    double totalSize() const { return static_cast<double>(totalSize_); }

    // Applies one reply of `getDownloadFinish`; the text "error" changes nothing. Returns
    // false when the reply was not applied. QML hands the reply over as it is; native code
    // uses applyReply.
    Q_INVOKABLE bool apply(const QJSValue& reply);
    bool applyReply(const QVariant& reply);

    // The file of a finished task: its folder (a separator added when it has none at the
    // end), its name, a dot and its format.
    Q_INVOKABLE static QString filePath(const QString& folder, const QString& title,
                                        const QString& format);
    // The address that opens that file with the desktop's default handler, every character
    // of the path encoded exactly once.
    Q_INVOKABLE static QUrl fileUrl(const QString& path);

  signals:
    void countChanged();
    void totalSizeChanged();

  private:
    void applyRows(const QVector<TaskListModel::Row>& rows);

    TaskListModel model_;
    qint64 totalSize_ = 0;
};
