// The kit every task list of the window is built from: a TaskListModel filled from the
// server's list replies, the rows' total size, the polling timer with its page, scroll and
// error rules, the deletes asked for, and a reader thread that parses a reply text off the GUI
// thread. A list is a column table plus its own rules:
//
//   - each column names its role, the reply member it reads and how it reads it, so the roles
//     and the reading of a row come from one table;
//   - `finishRow` fills the columns computed from others (on the reader thread: it must only
//     look at the row);
//   - `beforeSync` sees the new rows on the GUI thread before they replace the model's (what
//     finished or failed meanwhile, values kept from the shown rows), `afterSync` sees whether
//     any row is active afterwards (the page's own state).
//
// A list that polls asks for the next reply every `interval` ms (2000) while its page is shown
// and some row is active; it stops when its page is hidden, when nothing is active and on a
// server error; a scroll of the list starts it again. A list that watches (the Downloading
// list) still asks once per interval while its page is shown and nothing is active
// (`watching`), so that tasks another client adds show up; a server error stops that until
// the next reply.
#pragma once

#include <QByteArray>
#include <QJSValue>
#include <QJsonArray>
#include <QObject>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QVector>

#include <optional>

#include "taskListModel.h"

// How a column reads its member (see taskFields for the lenient readers).
enum class TaskReader {
    Text,         // text; numbers written out
    Number,       // a whole number, held as a double (sizes, times)
    Whole,        // a whole number, held as an int (progress, volume)
    Flag,         // true only for the JSON value true
    FileAddress,  // a local path read as text, held as its encoded file address ("" for none)
    Computed,     // nothing read: finishRow fills it
};

struct TaskColumn {
    QString role;
    QString member;
    TaskReader reader;
};

namespace taskColumns {

// The columns that every list of one tool reads alike from the same kind of task object (a
// download task, a conversion task), "id" first, followed by the list's own.
QVector<TaskColumn> downloadTask(const QVector<TaskColumn>& own);
QVector<TaskColumn> conversionTask(const QVector<TaskColumn>& own);

}  // namespace taskColumns

// Which list a reply holds and how its envelope is checked.
struct TaskReplyShape {
    // The member of "data" that holds the task array ("download", "convert").
    QString listMember;
    // Whether the reply must carry "code" 0 to be applied.
    bool needsCodeZero = false;
    // The command's name in the debug line of a reply that is not applied; none when empty.
    QString command;
};

struct TaskListTable {
    QVector<TaskColumn> columns;
    TaskReplyShape reply;
    // The role whose values add up to totalSize.
    QString sizeRole;
    // Fills the Computed columns of one row read from the reply; may be null.
    void (*finishRow)(TaskListModel::Row& row) = nullptr;

    QStringList roles() const;
    int indexOf(const QString& role) const;
};

class TaskList : public QObject {
    Q_OBJECT
    Q_PROPERTY(TaskListModel* model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double totalSize READ totalSize NOTIFY totalSizeChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY pollingChanged)
    Q_PROPERTY(bool watching READ watching NOTIFY watchingChanged)
    Q_PROPERTY(bool currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
  public:
    ~TaskList() override;

    TaskListModel* model() { return &model_; }
    const TaskListModel* model() const { return &model_; }
    int count() const { return model_.count(); }
    double totalSize() const { return static_cast<double>(totalSize_); }
    bool polling() const { return timer_.isActive(); }
    bool watching() const { return watch_.isActive(); }
    bool currentPage() const { return currentPage_; }
    // Showing the page starts polling (the next reply decides whether it goes on); hiding it
    // stops polling.
    void setCurrentPage(bool current);
    int interval() const { return timer_.interval(); }
    void setInterval(int ms);

    // Applies one reply: the parsed envelope as QML hands it over (`apply`: no conversion of
    // the whole reply by the caller), as native code holds it (`applyReply`), or the text as
    // the server sent it, parsed here. A reply that is not an envelope of this list (the text
    // "error" included) changes nothing and gives false. On a first load the rows are taken
    // as they are: nothing counts as finished or failed.
    Q_INVOKABLE bool apply(const QJSValue& reply, bool firstLoad = false);
    Q_INVOKABLE bool applyReply(const QVariant& reply, bool firstLoad = false);
    bool applyJson(const QByteArray& replyText, bool firstLoad = false);
    Q_INVOKABLE bool applyText(const QString& replyText, bool firstLoad = false);
    // The same without holding up the GUI thread, what the pages' requests use: the text is
    // parsed and read into rows on the list's own reader thread, and the rows are applied on
    // the GUI thread afterwards (replyApplied then), in the order the replies came.
    Q_INVOKABLE void readReply(const QString& replyText, bool firstLoad = false);

    // A delete of these tasks (or of every task: `all`, or no ids given) was asked for: when
    // they leave the list they do not count as finished.
    Q_INVOKABLE void noteDeleteRequested(const QVariant& ids = QVariant(), bool all = false);

    // The list was scrolled: polling resumes one interval later, even if it had stopped.
    Q_INVOKABLE void scrolled();
    // A request got no reply from the server: polling stops, the rows keep their last state.
    Q_INVOKABLE void serverError();

    const TaskListTable& table() const { return table_; }

  signals:
    void countChanged();
    void totalSizeChanged();
    void pollingChanged();
    void watchingChanged();
    void currentPageChanged();
    void intervalChanged();
    // Time to ask the server for the list again.
    void pollDue();
    // A task left the list without being deleted: it finished (the red dot on "Finished").
    void finishedMeanwhile();
    // A reply handed to readReply was applied (`applied` false: it changed nothing).
    void replyApplied(bool applied);

  protected:
    struct Polling {
        bool polls = false;
        // Whether the timer runs from the start, before any reply.
        bool runsAtStart = false;
        bool currentPage = false;
        // Whether polling that is kept on (a reply with active rows, the page shown again)
        // starts the interval again.
        bool keptOnRestartsInterval = false;
        // Whether it asks once per interval while shown and idle, too.
        bool watchesWhenIdle = false;
    };
    TaskList(const TaskListTable& table, Polling polling, QObject* parent);

    // The list's own rules around one applied reply (see the head of this file).
    virtual void beforeSync(QVector<TaskListModel::Row>& rows, bool firstLoad);
    virtual void afterSync(bool anyActive);
    // Whether the server still works on this row's task (a polling list polls while any is).
    virtual bool isActiveRow(const TaskListModel::Row& row) const;

    // Whether a delete was asked for since the last applied reply, and the ids it named.
    bool deleteAsked() const { return deleteAsked_; }
    bool deleting(const QString& id) const { return deleting_.contains(id); }

  private:
    template <typename Tasks>
    bool applyTasks(const std::optional<Tasks>& tasks, bool firstLoad);
    void applyRows(QVector<TaskListModel::Row> rows, bool firstLoad);
    void noteRejected() const;
    void setPolling(bool on);
    void updateWatch();

    const TaskListTable& table_;
    TaskListModel model_;
    QTimer timer_;
    QTimer watch_;
    bool serverFailed_ = false;
    Polling polling_;
    qint64 totalSize_ = 0;
    bool currentPage_ = false;
    bool deleteAsked_ = false;
    QSet<QString> deleting_;
    QThread reader_;
    QObject* readerContext_ = nullptr;
};

namespace taskRows {

// The task array of a reply envelope of this shape: none for a reply that is not one (the
// text "error", a code other than 0 where one is needed, no such array); a missing or null
// array is an empty one.
std::optional<QVariantList> tasks(const TaskReplyShape& shape, const QVariant& reply);
std::optional<QJsonArray> tasks(const TaskReplyShape& shape, const QByteArray& replyText);

// The rows of a task array, read through the table.
QVector<TaskListModel::Row> read(const TaskListTable& table, const QVariantList& tasks);
QVector<TaskListModel::Row> read(const TaskListTable& table, const QJsonArray& tasks);

}  // namespace taskRows
