// The "Downloading" list: the rows of every unfinished download task, refreshed from the
// server's `list` replies, the page state derived from them (all paused, something running,
// totals), and the polling timer that asks for the next reply.
//
// Polling runs every 2000 ms while the page is shown and some task is downloading, waiting or
// analysing. It stops when nothing is active, when another tool is shown and on a server
// error; a scroll of the list or a new reply with active tasks starts it again.
#pragma once

#include <QJSValue>
#include <QObject>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include "taskListModel.h"

class DownloadingList : public QObject {
    Q_OBJECT
    Q_PROPERTY(TaskListModel* model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double totalSize READ totalSize NOTIFY totalSizeChanged)
    Q_PROPERTY(bool isResumeAll READ isResumeAll NOTIFY isResumeAllChanged)
    Q_PROPERTY(bool isHaveDownloading READ isHaveDownloading NOTIFY isHaveDownloadingChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY pollingChanged)
    Q_PROPERTY(bool currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
  public:
    explicit DownloadingList(QObject* parent = nullptr);

    // The row roles, in model order.
    static QStringList roles();

    TaskListModel* model() { return &model_; }
    int count() const { return model_.count(); }
    double totalSize() const { return static_cast<double>(totalSize_); }
    bool isResumeAll() const { return isResumeAll_; }
    bool isHaveDownloading() const { return isHaveDownloading_; }
    bool polling() const { return timer_.isActive(); }
    bool currentPage() const { return currentPage_; }
    void setCurrentPage(bool current);
    int interval() const { return timer_.interval(); }
    void setInterval(int ms);

    // Applies one reply of `list` (the parsed envelope, or the text "error", which changes
    // nothing). On a first load the rows are taken as they are: nothing counts as finished or
    // failed. Returns false when the reply was not applied. QML hands the reply over as it is
    // (no conversion of the whole reply); native code uses applyReply.
    Q_INVOKABLE bool apply(const QJSValue& reply, bool firstLoad);
    bool applyReply(const QVariant& reply, bool firstLoad);
    // The same for the reply text as the server sent it, parsed here: what the page uses for
    // its polls, since a reply of 1,000 tasks is parsed several times faster natively than by
    // the script engine and then converted. Text that is not a JSON envelope (the text
    // "error" included) changes nothing.
    Q_INVOKABLE bool applyText(const QString& replyText, bool firstLoad);
    bool applyJson(const QByteArray& replyText, bool firstLoad);
    // The same without holding up the GUI thread, what the page's polls use: the text is
    // parsed and read into rows on the list's own reader thread, and the rows are applied on
    // the GUI thread afterwards (replyApplied then), in the order the replies came.
    Q_INVOKABLE void readReply(const QString& replyText, bool firstLoad);

    // A delete of these tasks (or of every task) was asked for: when they leave the list they
    // do not count as finished.
    Q_INVOKABLE void noteDeleteRequested(const QVariant& ids, bool all);

    // The list was scrolled: polling resumes one interval later, even if it had stopped.
    Q_INVOKABLE void scrolled();
    // A request got no reply from the server: polling stops, the rows keep their last state.
    Q_INVOKABLE void serverError();

    // Whether a status counts as active (the server still works on the task).
    static bool isActiveStatus(const QString& status);

  signals:
    void countChanged();
    void totalSizeChanged();
    void isResumeAllChanged();
    void isHaveDownloadingChanged();
    void pollingChanged();
    void currentPageChanged();
    void intervalChanged();
    // Time to ask the server for the list again.
    void pollDue();
    // A task left the list without being deleted: it finished (the red dot on "Finished").
    void finishedMeanwhile();
    void taskFinished(const QString& taskId, const QString& title);
    // A task that was not in error before now is (once per task).
    void taskFailed(const QString& taskId, const QString& title);
    // A reply handed to readReply was applied (`applied` false: it changed nothing).
    void replyApplied(bool applied);

  public:
    ~DownloadingList() override;

  private:
    void applyRows(const QVector<TaskListModel::Row>& rows, bool firstLoad);
    void setPolling(bool on);
    void setResumeAll(bool value);

    TaskListModel model_;
    QTimer timer_;
    qint64 totalSize_ = 0;
    bool isResumeAll_ = true;
    bool isHaveDownloading_ = false;
    bool currentPage_ = true;
    QSet<QString> deleting_;
    QSet<QString> failureNoted_;
    QThread reader_;
    QObject* readerContext_ = nullptr;
};
