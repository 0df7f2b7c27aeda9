#include "finishedList.h"

#include "taskFields.h"

namespace {

void addFilePath(TaskListModel::Row& row);

// The column table: roles in model order and the reply members they read.
const TaskListTable& columns() {
    static const TaskListTable table{
        taskColumns::downloadTask({
            {QStringLiteral("videoTime"), QStringLiteral("videoTime"), TaskReader::Text},
            {QStringLiteral("resolutionRatio"), QStringLiteral("quality"), TaskReader::Text},
            {QStringLiteral("finishTime"), QStringLiteral("finishTime"), TaskReader::Number},
            {QStringLiteral("path"), QStringLiteral("path"), TaskReader::Text},
            {QStringLiteral("url"), QStringLiteral("url"), TaskReader::Text},
            {QStringLiteral("filePath"), QString(), TaskReader::Computed},
        }),
        {QStringLiteral("download"), false, QString()},
        QStringLiteral("totalSize"),
        addFilePath,
    };
    return table;
}

void addFilePath(TaskListModel::Row& row) {
    static const TaskListTable& table = columns();
    static const int folder = table.indexOf(QStringLiteral("path"));
    static const int title = table.indexOf(QStringLiteral("title"));
    static const int format = table.indexOf(QStringLiteral("format"));
    static const int filePath = table.indexOf(QStringLiteral("filePath"));
    row[filePath] = FinishedList::filePath(row.at(folder).toString(), row.at(title).toString(),
                                           row.at(format).toString());
}

}  // namespace

FinishedList::FinishedList(QObject* parent) : TaskList(columns(), {}, parent) {}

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
    return taskFields::fileUrl(path);
}
