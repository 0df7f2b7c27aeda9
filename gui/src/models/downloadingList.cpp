/*
 * Turns the server's replies into rows of the model and works out from them what finished, what
 * failed and whether to keep asking. The parsed reply, the reply text and the text read on the
 * reader thread all end in applyRows on the thread of this object. There the new rows are compared
 * with those the model still holds, then the model is synced, and last the totals, the paused
 * state and the timer are set. The reader thread builds rows without touching the model or other
 * members, so no lock is needed.
 */
#include "downloadingList.h"

#include "taskFields.h"

#include <optional>

namespace {

const QString kStatus = QStringLiteral("status");

}  // namespace

DownloadingList::DownloadingList(QObject* parent) : QObject(parent), model_(roles()) {
    timer_.setInterval(2000);
    connect(&timer_, &QTimer::timeout, this, &DownloadingList::pollDue);
    connect(&model_, &TaskListModel::countChanged, this, &DownloadingList::countChanged);
    // Polling starts at once, matching currentPage_, which begins as true.
    timer_.start();
    reader_.setObjectName(QStringLiteral("list reader"));
    // The context object has no parent because an object with one cannot be moved to another
    // thread. Work queued to it runs on the reader thread once that is started.
    readerContext_ = new QObject;
    readerContext_->moveToThread(&reader_);
    // An ended reader thread carries out this deferred delete itself, so the context dies on the
    // thread it lives in.
    connect(&reader_, &QThread::finished, readerContext_, &QObject::deleteLater);
}

DownloadingList::~DownloadingList() {
    // After this no reader work is left that could post to this object.
    reader_.quit();
    reader_.wait();
    // A thread that was never started does not emit finished, so the deferred delete never happens
    // and the context has to be deleted here.
    if (!reader_.isFinished()) {
        delete readerContext_;
    }
}

QStringList DownloadingList::roles() {
    return {QStringLiteral("id"),        QStringLiteral("title"),
            QStringLiteral("image"),     QStringLiteral("downloadedSize"),
            QStringLiteral("totalSize"), QStringLiteral("time"),
            QStringLiteral("rate"),      QStringLiteral("progress"),
            QStringLiteral("status"),    QStringLiteral("format"),
            QStringLiteral("quality"),   QStringLiteral("isLive")};
}

bool DownloadingList::isActiveStatus(const QString& status) {
    return status == QLatin1String("downloading") || status == QLatin1String("waiting") ||
           status == QLatin1String("analyzing");
}

// setPolling is called even when the value is unchanged, so setting true again restarts the
// interval. Showing the page polls even with nothing active; the next applied reply decides
// whether that goes on.
void DownloadingList::setCurrentPage(bool current) {
    if (current != currentPage_) {
        currentPage_ = current;
        emit currentPageChanged();
    }
    setPolling(current);
}

void DownloadingList::setInterval(int ms) {
    if (ms != timer_.interval()) {
        timer_.setInterval(ms);
        emit intervalChanged();
    }
}

// Starting a running timer begins its interval anew, so pollDue comes a full interval after the
// latest call. The signal is sent only when the running state really changed.
void DownloadingList::setPolling(bool on) {
    const bool was = timer_.isActive();
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
    }
    if (was != on) {
        emit pollingChanged();
    }
}

// The two flags are kept as opposites: isHaveDownloading is true exactly when isResumeAll is
// false. Each has its own change check, so an unchanged value sends no signal.
void DownloadingList::setResumeAll(bool value) {
    if (value != isResumeAll_) {
        isResumeAll_ = value;
        emit isResumeAllChanged();
    }
    const bool having = !value;
    if (having != isHaveDownloading_) {
        isHaveDownloading_ = having;
        emit isHaveDownloadingChanged();
    }
}

void DownloadingList::scrolled() {
    setPolling(true);
}

void DownloadingList::serverError() {
    setPolling(false);
}

// The ids are kept in deleting_ until an applied reply no longer contains them. With `all`, the
// ids handed over are ignored and those of the rows now in the model are taken; a task that
// appears later is not marked.
void DownloadingList::noteDeleteRequested(const QVariant& ids, bool all) {
    if (all) {
        for (int i = 0; i < model_.count(); ++i) {
            deleting_.insert(model_.idAt(i));
        }
        return;
    }
    for (const QString& id : taskFields::textList(ids)) {
        deleting_.insert(id);
    }
}

namespace {

// One row from one task, in the order of DownloadingList::roles().
template <typename Object>
TaskListModel::Row downloadingRow(const Object& task) {
    // The values must stay in the order of roles(): applyRows also reads the id at position 0 and
    // the title at position 1. Some members change their name on the way: "name" fills title,
    // "thumbnail" fills image and "downloadSpeed" fills rate.
    TaskListModel::Row row;
    row.reserve(12);
    row << taskFields::text(task, QStringLiteral("id"))
        << taskFields::text(task, QStringLiteral("name"))
        << taskFields::text(task, QStringLiteral("thumbnail"))
        << static_cast<double>(taskFields::integer(task, QStringLiteral("downloadedSize")))
        << static_cast<double>(taskFields::integer(task, QStringLiteral("totalSize")))
        << taskFields::text(task, QStringLiteral("time"))
        << static_cast<double>(taskFields::integer(task, QStringLiteral("downloadSpeed")))
        << static_cast<int>(taskFields::integer(task, QStringLiteral("progress")))
        << taskFields::text(task, kStatus) << taskFields::text(task, QStringLiteral("format"))
        << taskFields::text(task, QStringLiteral("quality"))
        << taskFields::boolean(task, QStringLiteral("isLive"));
    return row;
}

template <typename List>
QVector<TaskListModel::Row> downloadingRows(const List& tasks) {
    QVector<TaskListModel::Row> rows;
    rows.reserve(tasks.size());
    for (const auto& task : tasks) {
        rows.push_back(downloadingRow(task));
    }
    return rows;
}

// An item that is no object becomes an empty one, and so a row of empty texts and zeros; the
// number of rows still equals the number of items.
QVector<QJsonObject> objects(const QJsonArray& array) {
    QVector<QJsonObject> out;
    out.reserve(array.size());
    for (const QJsonValue& item : array) {
        out.push_back(item.toObject());
    }
    return out;
}

QVector<QVariantMap> maps(const QVariantList& list) {
    QVector<QVariantMap> out;
    out.reserve(list.size());
    for (const QVariant& item : list) {
        out.push_back(item.toMap());
    }
    return out;
}

}  // namespace

bool DownloadingList::apply(const QJSValue& reply, bool firstLoad) {
    // The engine's own conversion of the whole reply is faster than reading it member by
    // member through the script API.
    return applyReply(reply.toVariant(), firstLoad);
}

// A reply without a usable envelope leaves rows, totals and polling alone. A valid reply with an
// empty list is applied: it removes every row and stops polling.
bool DownloadingList::applyReply(const QVariant& reply, bool firstLoad) {
    std::optional<QVariantList> tasks = taskFields::replyTasks(reply);
    if (!tasks) {
        return false;
    }
    applyRows(downloadingRows(maps(*tasks)), firstLoad);
    return true;
}

bool DownloadingList::applyText(const QString& replyText, bool firstLoad) {
    return applyJson(replyText.toUtf8(), firstLoad);
}

bool DownloadingList::applyJson(const QByteArray& replyText, bool firstLoad) {
    std::optional<QJsonArray> tasks = taskFields::replyTasks(replyText);
    if (!tasks) {
        return false;
    }
    applyRows(downloadingRows(objects(*tasks)), firstLoad);
    return true;
}

void DownloadingList::readReply(const QString& replyText, bool firstLoad) {
    // The thread is started by the first reply handed over, and it then stays up for later ones.
    if (!reader_.isRunning()) {
        reader_.start();
    }
    QMetaObject::invokeMethod(
        readerContext_,
        [this, replyText, firstLoad]() {
            // This part runs on the reader thread and works only on its own copy of the text.
            // `this` serves merely as the receiver of the second queued call.
            std::optional<QJsonArray> tasks = taskFields::replyTasks(replyText.toUtf8());
            std::optional<QVector<TaskListModel::Row>> rows;
            if (tasks) {
                rows = downloadingRows(objects(*tasks));
            }
            // One reader thread: the rows arrive here in the order the replies were handed over.
            QMetaObject::invokeMethod(
                this,
                [this, rows = std::move(rows), firstLoad]() {
                    if (rows) {
                        applyRows(*rows, firstLoad);
                    }
                    // Sent for a rejected reply too, and after the rows are applied, so a receiver
                    // finds the model already up to date.
                    emit replyApplied(rows.has_value());
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// The model must keep its old rows until sync, since both comparisons below need them. Example:
// the model holds A and B and the reply holds B and C. A is reported as finished unless its delete
// was asked for, B is updated, and C is added without a signal of its own.
void DownloadingList::applyRows(const QVector<TaskListModel::Row>& rows, bool firstLoad) {
    // Rows are in the server's order (newest first).
    qint64 total = 0;
    bool anyActive = false;
    QSet<QString> ids;
    const int statusRole = model_.roleIndex(kStatus);
    const int sizeRole = model_.roleIndex(QStringLiteral("totalSize"));
    for (const TaskListModel::Row& row : rows) {
        ids.insert(row.at(0).toString());
        total = taskFields::saturatingAdd(total, static_cast<qint64>(row.at(sizeRole).toDouble()));
        anyActive = anyActive || isActiveStatus(row.at(statusRole).toString());
    }

    if (!firstLoad) {
        // Tasks that left without a delete finished in the meantime; tasks that turned to
        // "error" failed.
        bool finished = false;
        for (int i = 0; i < model_.count(); ++i) {
            const QString id = model_.idAt(i);
            if (ids.contains(id)) {
                continue;
            }
            if (deleting_.contains(id)) {
                continue;
            }
            finished = true;
            // The title comes from the old row, as the reply no longer has this task.
            emit taskFinished(id, model_.value(i, QStringLiteral("title")).toString());
        }
        for (const TaskListModel::Row& row : qAsConst(rows)) {
            const QString id = row.at(0).toString();
            if (row.at(statusRole).toString() != QLatin1String("error") ||
                failureNoted_.contains(id)) {
                continue;
            }
            const int at = model_.indexOf(id);
            // Only a change seen here counts: a row going from "downloading" to "error" is
            // reported, while a task the model does not hold yet and that arrives in error is not.
            // The id then stays in failureNoted_, so a later failure of the same task is not
            // reported again.
            if (at >= 0 && model_.value(at, kStatus).toString() != QLatin1String("error")) {
                failureNoted_.insert(id);
                emit taskFailed(id, row.at(1).toString());
            }
        }
        // One signal for the whole reply, however many tasks finished, and after their
        // taskFinished signals.
        if (finished) {
            emit finishedMeanwhile();
        }
    } else {
        // Tasks already in error when the window starts were reported before.
        for (const TaskListModel::Row& row : qAsConst(rows)) {
            if (row.at(model_.roleIndex(kStatus)).toString() == QLatin1String("error")) {
                failureNoted_.insert(row.at(0).toString());
            }
        }
    }
    // Ids that are gone no longer need remembering.
    for (auto it = deleting_.begin(); it != deleting_.end();) {
        // An id still in the reply stays marked, because the server may not have carried out the
        // delete yet. erase returns the next position, which keeps the loop valid.
        it = ids.contains(*it) ? std::next(it) : deleting_.erase(it);
    }

    model_.sync(rows);

    if (total != totalSize_) {
        totalSize_ = total;
        emit totalSizeChanged();
    }
    // With no active task, which includes an empty list, everything counts as paused. Active tasks
    // keep the timer running only while the page is shown.
    setResumeAll(!anyActive);
    setPolling(anyActive && currentPage_);
}
