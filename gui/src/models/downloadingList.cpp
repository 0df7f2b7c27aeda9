#include "downloadingList.h"

namespace {

const QString kError = QStringLiteral("error");

// The column table: roles in model order and the reply members they read.
const TaskListTable& columns() {
    static const TaskListTable table{
        taskColumns::downloadTask({
            {QStringLiteral("downloadedSize"), QStringLiteral("downloadedSize"),
             TaskReader::Number},
            {QStringLiteral("time"), QStringLiteral("time"), TaskReader::Text},
            {QStringLiteral("rate"), QStringLiteral("downloadSpeed"), TaskReader::Number},
            {QStringLiteral("progress"), QStringLiteral("progress"), TaskReader::Whole},
            {QStringLiteral("quality"), QStringLiteral("quality"), TaskReader::Text},
            {QStringLiteral("isLive"), QStringLiteral("isLive"), TaskReader::Flag},
            {QStringLiteral("failure"), QStringLiteral("failure"), TaskReader::Text},
        }),
        {QStringLiteral("download"), false, QString()},
        QStringLiteral("totalSize"),
    };
    return table;
}

const int kTitle = columns().indexOf(QStringLiteral("title"));
const int kStatus = columns().indexOf(QStringLiteral("status"));

}  // namespace

QStringList DownloadingList::roles() {
    return columns().roles();
}

DownloadingList::DownloadingList(QObject* parent)
    : TaskList(columns(), {true, true, true, true, true}, parent) {}

bool DownloadingList::isActiveStatus(const QString& status) {
    return status == QLatin1String("downloading") || status == QLatin1String("waiting") ||
           status == QLatin1String("analyzing");
}

bool DownloadingList::isActiveRow(const TaskListModel::Row& row) const {
    return isActiveStatus(row.at(kStatus).toString());
}

void DownloadingList::beforeSync(QVector<TaskListModel::Row>& rows, bool firstLoad) {
    // Rows are in the server's order (newest first).
    if (firstLoad) {
        // Tasks already in error when the window starts were reported before.
        for (const TaskListModel::Row& row : qAsConst(rows)) {
            if (row.at(kStatus).toString() == kError) {
                failureNoted_.insert(row.at(0).toString());
            }
        }
        return;
    }
    // Tasks that left without a delete finished in the meantime; tasks that turned to "error"
    // failed.
    QSet<QString> ids;
    for (const TaskListModel::Row& row : qAsConst(rows)) {
        ids.insert(row.at(0).toString());
    }
    const TaskListModel& shown = *model();
    bool finished = false;
    for (int i = 0; i < shown.count(); ++i) {
        const QString id = shown.idAt(i);
        if (ids.contains(id) || deleting(id)) {
            continue;
        }
        finished = true;
        emit taskFinished(id, shown.value(i, QStringLiteral("title")).toString());
    }
    for (const TaskListModel::Row& row : qAsConst(rows)) {
        const QString id = row.at(0).toString();
        if (row.at(kStatus).toString() != kError || failureNoted_.contains(id)) {
            continue;
        }
        const int at = shown.indexOf(id);
        if (at >= 0 && shown.value(at, QStringLiteral("status")).toString() != kError) {
            failureNoted_.insert(id);
            emit taskFailed(id, row.at(kTitle).toString());
        }
    }
    if (finished) {
        emit finishedMeanwhile();
    }
}

void DownloadingList::afterSync(bool anyActive) {
    if (anyActive == isResumeAll_) {
        isResumeAll_ = !anyActive;
        emit isResumeAllChanged();
    }
    if (anyActive != isHaveDownloading_) {
        isHaveDownloading_ = anyActive;
        emit isHaveDownloadingChanged();
    }
}
