#include "convertingList.h"

#include <QDir>
#include <QFileInfo>

#include "taskFields.h"

namespace {

const QString kConverting = QStringLiteral("converting");

using taskFields::plain;

// The column table: roles in model order and the reply members they read.
const TaskListTable& columns() {
    static const TaskListTable table{
        taskColumns::conversionTask({
            {QStringLiteral("thumbnail"), QStringLiteral("thumbnail"), TaskReader::Text},
            {QStringLiteral("convertProgress"), QStringLiteral("progress"), TaskReader::Whole},
            {QStringLiteral("samplingRate"), QStringLiteral("samplingRate"), TaskReader::Text},
            {QStringLiteral("audioBitrate"), QStringLiteral("bitrate"), TaskReader::Text},
            {QStringLiteral("convertPath"), QStringLiteral("filePath"), TaskReader::Text},
            {QStringLiteral("settingAudioBitrate"), QStringLiteral("audioBitrate"),
             TaskReader::Text},
            {QStringLiteral("settingAudioSampleRate"), QStringLiteral("audioSampleRate"),
             TaskReader::Text},
            {QStringLiteral("volume"), QStringLiteral("volume"), TaskReader::Whole},
            {QStringLiteral("duration"), QStringLiteral("duration"), TaskReader::Whole},
        }),
        {QStringLiteral("convert"), true, QStringLiteral("getConvert")},
        QStringLiteral("size"),
    };
    return table;
}

const int kProgress = columns().indexOf(QStringLiteral("convertProgress"));
const int kStatus = columns().indexOf(QStringLiteral("status"));

}  // namespace

ConvertingList::ConvertingList(QObject* parent)
    : TaskList(columns(), {true, false, false, false}, parent) {}

bool ConvertingList::isActiveRow(const TaskListModel::Row& row) const {
    return row.at(kStatus).toString() == kConverting;
}

void ConvertingList::beforeSync(QVector<TaskListModel::Row>& rows, bool /*firstLoad*/) {
    const TaskListModel& shown = *model();
    if (!deleteAsked() && rows.size() < shown.count()) {
        emit finishedMeanwhile();
    }
    if (rows.size() != shown.count()) {
        return;
    }
    // In place, a row keeps the progress it showed unless its task is converting.
    for (int i = 0; i < rows.size(); ++i) {
        TaskListModel::Row& row = rows[i];
        if (!isActiveRow(row) && shown.idAt(i) == row.at(0).toString()) {
            row[kProgress] = shown.value(i, QStringLiteral("convertProgress")).toInt();
        }
    }
}

void ConvertingList::afterSync(bool anyActive) {
    if (anyActive != isHaveConverting_) {
        isHaveConverting_ = anyActive;
        emit isHaveConvertingChanged();
    }
}

QString ConvertingList::imageUrl(const QString& thumbnail) {
    return taskFields::fileAddress(thumbnail);
}

QUrl ConvertingList::fileUrl(const QString& path) {
    return taskFields::fileUrl(path);
}

QString ConvertingList::localPath(const QVariant& value) {
    const QVariant v = plain(value);
    const QUrl url = v.userType() == QMetaType::QUrl ? v.toUrl() : QUrl(v.toString());
    if (url.isLocalFile()) {
        return QDir::toNativeSeparators(url.toLocalFile());
    }
    return v.toString();
}

QStringList ConvertingList::videoExtensions() {
    return {QStringLiteral("mp4"),  QStringLiteral("m4v"),  QStringLiteral("mkv"),
            QStringLiteral("avi"),  QStringLiteral("wmv"),  QStringLiteral("f4v"),
            QStringLiteral("f4p"),  QStringLiteral("mov"),  QStringLiteral("vob"),
            QStringLiteral("qt"),   QStringLiteral("mpg"),  QStringLiteral("mpeg"),
            QStringLiteral("m1v"),  QStringLiteral("mpv"),  QStringLiteral("3gp"),
            QStringLiteral("3g2"),  QStringLiteral("rmvb"), QStringLiteral("mts"),
            QStringLiteral("m2ts"), QStringLiteral("xvid"), QStringLiteral("flv"),
            QStringLiteral("rm"),   QStringLiteral("divx"), QStringLiteral("asf"),
            QStringLiteral("webm"), QStringLiteral("wtv"),  QStringLiteral("dvr-ms"),
            QStringLiteral("ogv"),  QStringLiteral("swf")};
}

QString ConvertingList::chooserFilter() {
    QStringList patterns;
    const QStringList extensions = videoExtensions();
    for (const QString& extension : extensions) {
        patterns << QStringLiteral("*.") + extension;
    }
    return QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

bool ConvertingList::isVideoFile(const QString& path) {
    // "dvr-ms" holds a dash, so the text after the last dot is the extension.
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) {
        return false;
    }
    return videoExtensions().contains(name.mid(dot + 1).toLower());
}

QStringList ConvertingList::acceptedDrop(const QVariant& value) {
    const QVariant v = plain(value);
    QVariantList urls;
    if (v.userType() == qMetaTypeId<QList<QUrl>>()) {
        const auto list = v.value<QList<QUrl>>();
        for (const QUrl& url : list) {
            urls << url;
        }
    } else if (v.canConvert<QVariantList>() && v.userType() != QMetaType::QString &&
               v.userType() != QMetaType::QUrl) {
        urls = v.toList();
    } else if (v.isValid()) {
        urls << v;
    }
    QStringList paths;
    for (const QVariant& url : qAsConst(urls)) {
        const QString path = localPath(url);
        if (path.isEmpty() || !isVideoFile(path)) {
            return {};
        }
        paths << path;
    }
    return paths;
}
