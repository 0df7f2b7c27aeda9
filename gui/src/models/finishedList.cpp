/*
 * Turns each reply about finished downloads into rows, the model's content and a total size. Both
 * ways in end in applyRows, which replaces the old state without comparing what came or went. The
 * path of each file is not read from the reply but put together from folder, title and format when
 * the row is built.
 */
#include "finishedList.h"

#include "taskFields.h"

#include <optional>

FinishedList::FinishedList(QObject* parent) : QObject(parent), model_(roles()) {
    connect(&model_, &TaskListModel::countChanged, this, &FinishedList::countChanged);
}

// finishedRow fills its values by position, so a role added or moved here needs the same change
// there.
QStringList FinishedList::roles() {
    return {
        QStringLiteral("id"),        QStringLiteral("title"),     QStringLiteral("image"),
        QStringLiteral("totalSize"), QStringLiteral("videoTime"), QStringLiteral("resolutionRatio"),
        QStringLiteral("format"),    QStringLiteral("status"),    QStringLiteral("finishTime"),
        QStringLiteral("path"),      QStringLiteral("filePath")};
}

namespace {

template <typename Object>
TaskListModel::Row finishedRow(const Object& task) {
    // These three are read first because each is needed twice: as a value of its own and as a part
    // of filePath.
    const QString title = taskFields::text(task, QStringLiteral("name"));
    const QString folder = taskFields::text(task, QStringLiteral("path"));
    const QString format = taskFields::text(task, QStringLiteral("format"));
    TaskListModel::Row row;
    row.reserve(11);
    row << taskFields::text(task, QStringLiteral("id")) << title
        << taskFields::text(task, QStringLiteral("thumbnail"))
        << static_cast<double>(taskFields::integer(task, QStringLiteral("totalSize")))
        << taskFields::text(task, QStringLiteral("videoTime"))
        << taskFields::text(task, QStringLiteral("quality")) << format
        << taskFields::text(task, QStringLiteral("status"))
        << static_cast<double>(taskFields::integer(task, QStringLiteral("finishTime"))) << folder
        << FinishedList::filePath(folder, title, format);
    return row;
}

}  // namespace

bool FinishedList::apply(const QJSValue& reply) {
    return applyReply(reply.toVariant());
}

// An unusable reply keeps the current rows and total, while a valid one with an empty list clears
// them. A task that is no map still gives a row, with empty texts and zero sizes.
bool FinishedList::applyReply(const QVariant& reply) {
    std::optional<QVariantList> tasks = taskFields::replyTasks(reply);
    if (!tasks) {
        return false;
    }
    QVector<TaskListModel::Row> rows;
    rows.reserve(tasks->size());
    for (const QVariant& task : qAsConst(*tasks)) {
        rows.push_back(finishedRow(task.toMap()));
    }
    applyRows(rows);
    return true;
}

// The total is announced after sync, so whoever reacts to totalSizeChanged already sees the new
// rows. The sum stops at the limit of qint64 instead of overflowing.
void FinishedList::applyRows(const QVector<TaskListModel::Row>& rows) {
    const int sizeRole = model_.roleIndex(QStringLiteral("totalSize"));
    qint64 total = 0;
    for (const TaskListModel::Row& row : rows) {
        total = taskFields::saturatingAdd(total, static_cast<qint64>(row.at(sizeRole).toDouble()));
    }
    model_.sync(rows);
    if (total != totalSize_) {
        totalSize_ = total;
        emit totalSizeChanged();
    }
}

// Example with "/" as separator: folder "/data/videos", title "clip" and format "mp4" give
// "/data/videos/clip.mp4", and so does the folder "/data/videos/". The title is used as it is, and
// the dot is added even when the format is empty.
QString FinishedList::filePath(const QString& folder, const QString& title, const QString& format) {
    QString path = folder;
#ifdef Q_OS_WIN
    // Either kind of slash at the end counts as a separator here, so "D:/videos/" gets no second
    // one.
    if (!path.endsWith(QLatin1Char('\\')) && !path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('\\');
    }
#else
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
#endif
    return path + title + QLatin1Char('.') + format;
}

QUrl FinishedList::fileUrl(const QString& path) {
    // fromLocalFile encodes "#", "%", spaces and non-ASCII characters once and turns a
    // network path ("\\server\share\...") into a file address with a host.
    return QUrl::fromLocalFile(path);
}
