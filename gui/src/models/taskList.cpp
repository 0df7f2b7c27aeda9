/*
 * Turns a list reply into rows in three steps and runs the timers that ask for the next one. The
 * tasks overloads check the envelope and take out the array, read maps each task through the
 * column table, and applyRows brings the model, total size, remembered deletes and polling up to
 * date. The direct calls do all this on the caller's thread; readReply does the first two steps on
 * the reader thread and posts the rows back, so that thread never touches the model. A rejected
 * reply ends before applyRows and leaves rows and timers as they were.
 */
#include "taskList.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include "taskFields.h"

QStringList TaskListTable::roles() const {
    QStringList out;
    out.reserve(columns.size());
    for (const TaskColumn& column : columns) {
        out << column.role;
    }
    return out;
}

int TaskListTable::indexOf(const QString& role) const {
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).role == role) {
            return i;
        }
    }
    return -1;
}

namespace taskColumns {

// The id has to stay first, as applyRows takes a row's id from position 0. The list's own columns
// are appended, so the shared ones keep positions 0 to 5.
QVector<TaskColumn> downloadTask(const QVector<TaskColumn>& own) {
    return QVector<TaskColumn>{
               {QStringLiteral("id"), QStringLiteral("id"), TaskReader::Text},
               {QStringLiteral("title"), QStringLiteral("name"), TaskReader::Text},
               {QStringLiteral("image"), QStringLiteral("thumbnail"), TaskReader::Text},
               {QStringLiteral("totalSize"), QStringLiteral("totalSize"), TaskReader::Number},
               {QStringLiteral("format"), QStringLiteral("format"), TaskReader::Text},
               {QStringLiteral("status"), QStringLiteral("status"), TaskReader::Text},
           } +
           own;
}

QVector<TaskColumn> conversionTask(const QVector<TaskColumn>& own) {
    return QVector<TaskColumn>{
               {QStringLiteral("id"), QStringLiteral("id"), TaskReader::Text},
               {QStringLiteral("title"), QStringLiteral("name"), TaskReader::Text},
               {QStringLiteral("format"), QStringLiteral("format"), TaskReader::Text},
               {QStringLiteral("resolutionRatio"), QStringLiteral("quality"), TaskReader::Text},
               {QStringLiteral("hz"), QStringLiteral("samplingRate"), TaskReader::Text},
               {QStringLiteral("image"), QStringLiteral("thumbnail"), TaskReader::FileAddress},
               {QStringLiteral("status"), QStringLiteral("status"), TaskReader::Text},
               {QStringLiteral("file"), QStringLiteral("file"), TaskReader::Text},
               {QStringLiteral("size"), QStringLiteral("size"), TaskReader::Number},
           } +
           own;
}

}  // namespace taskColumns

namespace taskRows {

using taskFields::plain;

std::optional<QVariantList> tasks(const TaskReplyShape& shape, const QVariant& reply) {
    const QVariant envelope = plain(reply);
    if (envelope.userType() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariantMap map = envelope.toMap();
    if (shape.needsCodeZero) {
        bool numeric = false;
        // A missing code does not convert to a number and is rejected just like a non-zero one,
        // while the text "0" passes.
        const int code = map.value(QStringLiteral("code")).toInt(&numeric);
        if (!numeric || code != 0) {
            return std::nullopt;
        }
    }
    const QVariant data = plain(map.value(QStringLiteral("data")));
    if (data.userType() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariant list = plain(data.toMap().value(shape.listMember));
    if (list.userType() == QMetaType::QVariantList) {
        return list.toList();
    }
    // A list of bare texts holds no task objects, so it counts as an empty list and the reply is
    // still applied.
    if (list.userType() == QMetaType::QStringList) {
        return QVariantList{};
    }
    // A null or missing list is an empty one.
    if (!list.isValid() || list.isNull()) {
        return QVariantList{};
    }
    return std::nullopt;
}

std::optional<QJsonArray> tasks(const TaskReplyShape& shape, const QByteArray& replyText) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(replyText, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject envelope = document.object();
    if (shape.needsCodeZero) {
        bool numeric = false;
        const int code = envelope.value(QStringLiteral("code")).toVariant().toInt(&numeric);
        if (!numeric || code != 0) {
            return std::nullopt;
        }
    }
    const QJsonValue data = envelope.value(QStringLiteral("data"));
    if (!data.isObject()) {
        return std::nullopt;
    }
    const QJsonValue list = data.toObject().value(shape.listMember);
    if (list.isArray()) {
        return list.toArray();
    }
    // A null or missing list is an empty one.
    if (list.isNull() || list.isUndefined()) {
        return QJsonArray();
    }
    return std::nullopt;
}

namespace {

// Serves both reply forms: whether the task is a QVariantMap or a QJsonObject picks the overloads
// in taskFields. Every branch has to add exactly one value, because values are later found by
// their column's index.
template <typename Object>
TaskListModel::Row readRow(const TaskListTable& table, const Object& task) {
    TaskListModel::Row row;
    row.reserve(table.columns.size());
    for (const TaskColumn& column : table.columns) {
        switch (column.reader) {
            case TaskReader::Text:
                row << taskFields::text(task, column.member);
                break;
            case TaskReader::Number:
                row << static_cast<double>(taskFields::integer(task, column.member));
                break;
            case TaskReader::Whole:
                row << static_cast<int>(taskFields::integer(task, column.member));
                break;
            case TaskReader::Flag:
                row << taskFields::boolean(task, column.member);
                break;
            case TaskReader::FileAddress:
                row << taskFields::fileAddress(taskFields::text(task, column.member));
                break;
            case TaskReader::Computed:
                // An invalid value holds the place, so that later columns keep their index and
                // finishRow can assign to it.
                row << QVariant();
                break;
        }
    }
    if (table.finishRow != nullptr) {
        table.finishRow(row);
    }
    return row;
}

}  // namespace

QVector<TaskListModel::Row> read(const TaskListTable& table, const QVariantList& tasks) {
    QVector<TaskListModel::Row> rows;
    rows.reserve(tasks.size());
    for (const QVariant& task : tasks) {
        rows.push_back(readRow(table, plain(task).toMap()));
    }
    return rows;
}

QVector<TaskListModel::Row> read(const TaskListTable& table, const QJsonArray& tasks) {
    QVector<TaskListModel::Row> rows;
    rows.reserve(tasks.size());
    for (const QJsonValue& task : tasks) {
        rows.push_back(readRow(table, task.toObject()));
    }
    return rows;
}

}  // namespace taskRows

// The table is kept by reference and the model's roles are taken from it once, so it must outlive
// the list and keep its columns.
TaskList::TaskList(const TaskListTable& table, Polling polling, QObject* parent)
    : QObject(parent),
      table_(table),
      model_(table.roles()),
      polling_(polling),
      currentPage_(polling.currentPage) {
    timer_.setInterval(2000);
    watch_.setInterval(timer_.interval());
    connect(&timer_, &QTimer::timeout, this, &TaskList::pollDue);
    connect(&watch_, &QTimer::timeout, this, &TaskList::pollDue);
    connect(&model_, &TaskListModel::countChanged, this, &TaskList::countChanged);
    if (polling_.polls && polling_.runsAtStart) {
        timer_.start();
    }
    reader_.setObjectName(QStringLiteral("list reader"));
    // Made without a parent, since Qt does not move an object with a parent to another thread.
    // Calls queued to it run on the reader thread and wait until that has been started.
    readerContext_ = new QObject;
    readerContext_->moveToThread(&reader_);
    connect(&reader_, &QThread::finished, readerContext_, &QObject::deleteLater);
}

TaskList::~TaskList() {
    // After this no reader work is left that could post to this object.
    reader_.quit();
    reader_.wait();
    // A thread that was never started never emits finished, so the deleteLater connection does not
    // fire and the object is deleted here.
    if (!reader_.isFinished()) {
        delete readerContext_;
    }
}

// currentPage_ has to change before the timers are touched, because updateWatch reads it. The
// closing updateWatch matters for a list that does not poll, where setPolling returns before
// reaching its own.
void TaskList::setCurrentPage(bool current) {
    if (current != currentPage_) {
        currentPage_ = current;
        emit currentPageChanged();
    }
    setPolling(current);
    updateWatch();
}

void TaskList::setInterval(int ms) {
    if (ms != timer_.interval()) {
        timer_.setInterval(ms);
        watch_.setInterval(ms);
        emit intervalChanged();
    }
}

void TaskList::setPolling(bool on) {
    if (!polling_.polls) {
        return;
    }
    const bool was = timer_.isActive();
    if (on) {
        // With keptOnRestartsInterval, a reply arriving 500 ms into a 2000 ms interval moves the
        // next request to 2500 ms; without it the request stays due at 2000 ms.
        if (!was || polling_.keptOnRestartsInterval) {
            timer_.start();
        }
    } else {
        timer_.stop();
    }
    if (was != on) {
        emit pollingChanged();
    }
    updateWatch();
}

void TaskList::updateWatch() {
    const bool on =
        polling_.watchesWhenIdle && currentPage_ && !timer_.isActive() && !serverFailed_;
    const bool was = watch_.isActive();
    if (on && !was) {
        watch_.start();
    } else if (!on && was) {
        watch_.stop();
    }
    if (was != on) {
        emit watchingChanged();
    }
}

// Starts the timer whether or not a row is active; the next applied reply settles that again.
// Scrolling that goes on keeps pushing the request back.
void TaskList::scrolled() {
    if (!polling_.polls) {
        return;
    }
    const bool was = timer_.isActive();
    timer_.start();  // the interval starts again
    if (!was) {
        emit pollingChanged();
    }
    updateWatch();
}

void TaskList::serverError() {
    // Set first: setPolling ends in updateWatch, which could otherwise start the idle timer as
    // soon as polling stops.
    serverFailed_ = true;
    setPolling(false);
}

void TaskList::noteDeleteRequested(const QVariant& ids, bool all) {
    deleteAsked_ = true;
    // Without ids the rows held now are meant, so a task that arrives later is not covered. New
    // ids add to those already remembered.
    if (all || !ids.isValid()) {
        for (int i = 0; i < model_.count(); ++i) {
            deleting_.insert(model_.idAt(i));
        }
        return;
    }
    for (const QString& id : taskFields::textList(ids)) {
        deleting_.insert(id);
    }
}

void TaskList::noteRejected() const {
    if (!table_.reply.command.isEmpty()) {
        qDebug("%s: reply not applied", qPrintable(table_.reply.command));
    }
}

// An empty optional is a rejected reply and changes nothing; an optional holding an empty array is
// a valid reply and clears the list.
template <typename Tasks>
bool TaskList::applyTasks(const std::optional<Tasks>& tasks, bool firstLoad) {
    if (!tasks) {
        noteRejected();
        return false;
    }
    applyRows(taskRows::read(table_, *tasks), firstLoad);
    return true;
}

bool TaskList::apply(const QJSValue& reply, bool firstLoad) {
    // The engine's own conversion of the whole reply is faster than reading it member by
    // member through the script API.
    return applyReply(reply.toVariant(), firstLoad);
}

bool TaskList::applyReply(const QVariant& reply, bool firstLoad) {
    return applyTasks(taskRows::tasks(table_.reply, reply), firstLoad);
}

bool TaskList::applyText(const QString& replyText, bool firstLoad) {
    return applyJson(replyText.toUtf8(), firstLoad);
}

bool TaskList::applyJson(const QByteArray& replyText, bool firstLoad) {
    return applyTasks(taskRows::tasks(table_.reply, replyText), firstLoad);
}

// The thread starts with the first reply handed over. On it only the table is read, and this
// object serves merely as the address to post to. A direct apply call made meanwhile takes effect
// at once, ahead of replies still queued here.
void TaskList::readReply(const QString& replyText, bool firstLoad) {
    if (!reader_.isRunning()) {
        reader_.start();
    }
    const TaskListTable* table = &table_;
    QMetaObject::invokeMethod(
        readerContext_,
        [this, table, replyText, firstLoad]() {
            std::optional<QJsonArray> tasks = taskRows::tasks(table->reply, replyText.toUtf8());
            std::optional<QVector<TaskListModel::Row>> rows;
            if (tasks) {
                rows = taskRows::read(*table, *tasks);
            }
            // One reader thread: the rows arrive here in the order the replies were handed over.
            QMetaObject::invokeMethod(
                this,
                [this, rows = std::move(rows), firstLoad]() {
                    if (rows) {
                        applyRows(*rows, firstLoad);
                    } else {
                        noteRejected();
                    }
                    emit replyApplied(rows.has_value());
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TaskList::beforeSync(QVector<TaskListModel::Row>& /*rows*/, bool /*firstLoad*/) {}

void TaskList::afterSync(bool /*anyActive*/) {}

bool TaskList::isActiveRow(const TaskListModel::Row& /*row*/) const {
    return false;
}

void TaskList::applyRows(QVector<TaskListModel::Row> rows, bool firstLoad) {
    // Comes first because the hook may change the rows, can compare them with those still in the
    // model, and can ask deleting() and deleteAsked() before they are reset below. Total and
    // activity are then computed from the rows it leaves.
    beforeSync(rows, firstLoad);

    const int sizeColumn = table_.indexOf(table_.sizeRole);
    qint64 total = 0;
    bool anyActive = false;
    for (const TaskListModel::Row& row : qAsConst(rows)) {
        total =
            taskFields::saturatingAdd(total, static_cast<qint64>(row.at(sizeColumn).toDouble()));
        anyActive = anyActive || isActiveRow(row);
    }
    // Ids that are gone no longer need remembering.
    if (!deleting_.isEmpty()) {
        QSet<QString> ids;
        for (const TaskListModel::Row& row : qAsConst(rows)) {
            ids.insert(row.at(0).toString());
        }
        // erase returns the next element, so the loop header does not advance. With a and b
        // remembered and b and c in the reply, only b stays.
        for (auto it = deleting_.begin(); it != deleting_.end();) {
            it = ids.contains(*it) ? std::next(it) : deleting_.erase(it);
        }
    }
    deleteAsked_ = false;

    model_.sync(rows);

    if (total != totalSize_) {
        totalSize_ = total;
        emit totalSizeChanged();
    }
    afterSync(anyActive);
    // Cleared before setPolling, whose updateWatch keeps the idle timer off while the error
    // stands. Active rows on a hidden page do not keep polling going.
    serverFailed_ = false;
    setPolling(anyActive && currentPage_);
}
