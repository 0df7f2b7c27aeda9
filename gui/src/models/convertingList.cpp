#include "convertingList.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJSValue>

#include "convertReply.h"
#include "taskFields.h"

namespace {

const QString kConverting = QStringLiteral("converting");

QVariant plain(const QVariant& value) {
    if (value.userType() == qMetaTypeId<QJSValue>()) {
        return value.value<QJSValue>().toVariant();
    }
    return value;
}

}  // namespace

ConvertingList::ConvertingList(QObject* parent) : QObject(parent), model_(roles()) {
    timer_.setInterval(2000);
    connect(&timer_, &QTimer::timeout, this, &ConvertingList::pollDue);
    connect(&model_, &TaskListModel::countChanged, this, &ConvertingList::countChanged);
}

QStringList ConvertingList::roles() {
    return {QStringLiteral("id"),
            QStringLiteral("title"),
            QStringLiteral("format"),
            QStringLiteral("resolutionRatio"),
            QStringLiteral("hz"),
            QStringLiteral("image"),
            QStringLiteral("thumbnail"),
            QStringLiteral("convertProgress"),
            QStringLiteral("status"),
            QStringLiteral("samplingRate"),
            QStringLiteral("audioBitrate"),
            QStringLiteral("convertPath"),
            QStringLiteral("settingAudioBitrate"),
            QStringLiteral("settingAudioSampleRate"),
            QStringLiteral("file"),
            QStringLiteral("size"),
            QStringLiteral("volume")};
}

void ConvertingList::setCurrentPage(bool current) {
    if (current != currentPage_) {
        currentPage_ = current;
        emit currentPageChanged();
    }
    setPolling(current);
}

void ConvertingList::setInterval(int ms) {
    if (ms != timer_.interval()) {
        timer_.setInterval(ms);
        emit intervalChanged();
    }
}

void ConvertingList::setPolling(bool on) {
    const bool was = timer_.isActive();
    if (on) {
        if (!was) {
            timer_.start();
        }
    } else {
        timer_.stop();
    }
    if (was != on) {
        emit pollingChanged();
    }
}

void ConvertingList::noteDeleteRequested() {
    deleteRequested_ = true;
}

void ConvertingList::scrolled() {
    if (timer_.isActive()) {
        timer_.start();  // restarts the interval
    } else {
        setPolling(true);
    }
}

void ConvertingList::serverError() {
    setPolling(false);
}

bool ConvertingList::apply(const QVariant& reply) {
    const std::optional<QVariantList> tasks = convertReply::tasks(reply);
    if (!tasks) {
        qDebug() << "getConvert: reply not applied";
        return false;
    }

    if (deleteRequested_) {
        deleteRequested_ = false;
    } else if (tasks->size() < model_.count()) {
        emit finishedMeanwhile();
    }

    const bool sameCount = tasks->size() == model_.count();
    QVector<TaskListModel::Row> rows;
    rows.reserve(tasks->size());
    qint64 total = 0;
    bool anyConverting = false;
    for (int i = 0; i < tasks->size(); ++i) {
        const QVariantMap task = plain(tasks->at(i)).toMap();
        const QString id = taskFields::text(task, QStringLiteral("id"));
        const QString status = taskFields::text(task, QStringLiteral("status"));
        const QString thumbnail = taskFields::text(task, QStringLiteral("thumbnail"));
        const qint64 size = taskFields::integer(task, QStringLiteral("size"));
        const bool converting = status == kConverting;
        int progress = static_cast<int>(taskFields::integer(task, QStringLiteral("progress")));
        // In place, a row keeps the progress it showed unless its task is converting.
        if (sameCount && !converting && model_.idAt(i) == id) {
            progress = model_.value(i, QStringLiteral("convertProgress")).toInt();
        }
        TaskListModel::Row row;
        row.reserve(model_.roleCount());
        row << id << taskFields::text(task, QStringLiteral("name"))
            << taskFields::text(task, QStringLiteral("format"))
            << taskFields::text(task, QStringLiteral("quality"))
            << taskFields::text(task, QStringLiteral("samplingRate")) << imageUrl(thumbnail)
            << thumbnail << progress << status
            << taskFields::text(task, QStringLiteral("samplingRate"))
            << taskFields::text(task, QStringLiteral("bitrate"))
            << taskFields::text(task, QStringLiteral("filePath"))
            << taskFields::text(task, QStringLiteral("audioBitrate"))
            << taskFields::text(task, QStringLiteral("audioSampleRate"))
            << taskFields::text(task, QStringLiteral("file")) << static_cast<double>(size)
            << static_cast<int>(taskFields::integer(task, QStringLiteral("volume")));
        Q_ASSERT(row.size() == model_.roleCount());
        rows.push_back(row);
        total = taskFields::saturatingAdd(total, size);
        anyConverting = anyConverting || converting;
    }

    model_.sync(rows);

    if (total != totalSize_) {
        totalSize_ = total;
        emit totalSizeChanged();
    }
    if (anyConverting != isHaveConverting_) {
        isHaveConverting_ = anyConverting;
        emit isHaveConvertingChanged();
    }
    setPolling(anyConverting && currentPage_);
    return true;
}

QString ConvertingList::imageUrl(const QString& thumbnail) {
    if (thumbnail.isEmpty()) {
        return QString();
    }
    return fileUrl(thumbnail).toString(QUrl::FullyEncoded);
}

QUrl ConvertingList::fileUrl(const QString& path) {
    // A network path "\\server\share\x" becomes "//server/share/x", which fromLocalFile turns
    // into a file address with the host; fromLocalFile encodes " ", "#", "%" and non-ASCII
    // characters once.
    if (path.startsWith(QLatin1Char('\\'))) {
        QString network = path;
        network.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return QUrl::fromLocalFile(network);
    }
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(path));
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
