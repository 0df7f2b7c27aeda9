// The "Downloading" list: the rows of every unfinished download task, refreshed from the
// server's `list` replies, and the page state derived from them (all paused, something
// running, which tasks finished or failed meanwhile).
//
// Polling (see TaskList) runs from the start, while the page is shown and some task is
// downloading, waiting or analysing; a reply that keeps it on starts the interval again.
#pragma once

#include <QJSValue>
#include <QSet>

#include "taskList.h"

class DownloadingList : public TaskList {
    Q_OBJECT
    Q_PROPERTY(bool isResumeAll READ isResumeAll NOTIFY isResumeAllChanged)
    Q_PROPERTY(bool isHaveDownloading READ isHaveDownloading NOTIFY isHaveDownloadingChanged)
  public:
    explicit DownloadingList(QObject* parent = nullptr);

    // The roles in model order.
    static QStringList roles();

    bool isResumeAll() const { return isResumeAll_; }
    bool isHaveDownloading() const { return isHaveDownloading_; }

    // Whether a status counts as active (the server still works on the task).
    static bool isActiveStatus(const QString& status);

  signals:
    void isResumeAllChanged();
    void isHaveDownloadingChanged();
    void taskFinished(const QString& taskId, const QString& title);
    // A task that was not in error before now is (once per task).
    void taskFailed(const QString& taskId, const QString& title);

  protected:
    void beforeSync(QVector<TaskListModel::Row>& rows, bool firstLoad) override;
    void afterSync(bool anyActive) override;
    bool isActiveRow(const TaskListModel::Row& row) const override;

  private:
    bool isResumeAll_ = true;
    bool isHaveDownloading_ = false;
    QSet<QString> failureNoted_;
};
