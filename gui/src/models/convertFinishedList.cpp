#include "convertFinishedList.h"

namespace {

// The column table: roles in model order and the reply members they read.
const TaskListTable& columns() {
    static const TaskListTable table{
        taskColumns::conversionTask({
            {QStringLiteral("progress"), QStringLiteral("progress"), TaskReader::Whole},
            {QStringLiteral("path"), QStringLiteral("filePath"), TaskReader::Text},
            {QStringLiteral("bitrate"), QStringLiteral("bitrate"), TaskReader::Text},
            {QStringLiteral("audioSampleRate"), QStringLiteral("audioSampleRate"),
             TaskReader::Text},
            {QStringLiteral("audioBitrate"), QStringLiteral("audioBitrate"), TaskReader::Text},
            {QStringLiteral("finishTime"), QStringLiteral("finishTime"), TaskReader::Number},
        }),
        {QStringLiteral("convert"), true, QStringLiteral("getConvertFinish")},
        QStringLiteral("size"),
    };
    return table;
}

}  // namespace

ConvertFinishedList::ConvertFinishedList(QObject* parent) : TaskList(columns(), {}, parent) {}
