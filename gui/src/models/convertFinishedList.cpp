#include "convertFinishedList.h"

#include <QDebug>
#include <QJSValue>

#include "convertReply.h"
#include "convertingList.h"
#include "taskFields.h"

ConvertFinishedList::ConvertFinishedList(QObject* parent) : QObject(parent), model_(roles()) {
    connect(&model_, &TaskListModel::countChanged, this, &ConvertFinishedList::countChanged);
}

QStringList ConvertFinishedList::roles() {
    return {QStringLiteral("id"),
            QStringLiteral("title"),
            QStringLiteral("format"),
            QStringLiteral("resolutionRatio"),
            QStringLiteral("image"),
            QStringLiteral("progress"),
            QStringLiteral("status"),
            QStringLiteral("path"),
            QStringLiteral("size"),
            QStringLiteral("file"),
            QStringLiteral("hz"),
            QStringLiteral("bitrate"),
            QStringLiteral("audioSampleRate"),
            QStringLiteral("audioBitrate"),
            QStringLiteral("finishTime")};
}

bool ConvertFinishedList::apply(const QVariant& reply) {
    const std::optional<QVariantList> tasks = convertReply::tasks(reply);
    if (!tasks) {
        qDebug() << "getConvertFinish: reply not applied";
        return false;
    }
    QVector<TaskListModel::Row> rows;
    rows.reserve(tasks->size());
    qint64 total = 0;
    for (const QVariant& item : qAsConst(*tasks)) {
        const QVariant value =
            item.userType() == qMetaTypeId<QJSValue>() ? item.value<QJSValue>().toVariant() : item;
        const QVariantMap task = value.toMap();
        const qint64 size = taskFields::integer(task, QStringLiteral("size"));
        TaskListModel::Row row;
        row << taskFields::text(task, QStringLiteral("id"))
            << taskFields::text(task, QStringLiteral("name"))
            << taskFields::text(task, QStringLiteral("format"))
            << taskFields::text(task, QStringLiteral("quality"))
            << ConvertingList::imageUrl(taskFields::text(task, QStringLiteral("thumbnail")))
            << static_cast<int>(taskFields::integer(task, QStringLiteral("progress")))
            << taskFields::text(task, QStringLiteral("status"))
            << taskFields::text(task, QStringLiteral("filePath")) << static_cast<double>(size)
            << taskFields::text(task, QStringLiteral("file"))
            << taskFields::text(task, QStringLiteral("samplingRate"))
            << taskFields::text(task, QStringLiteral("bitrate"))
            << taskFields::text(task, QStringLiteral("audioSampleRate"))
            << taskFields::text(task, QStringLiteral("audioBitrate"))
            << static_cast<double>(taskFields::integer(task, QStringLiteral("finishTime")));
        rows.push_back(row);
        total = taskFields::saturatingAdd(total, size);
    }
    model_.sync(rows);
    if (total != totalSize_) {
        totalSize_ = total;
        emit totalSizeChanged();
    }
    return true;
}
