// The "Finished" list: the finished download tasks from the server's `getDownloadFinish`
// replies, their totals, and where each task's file lies.
#pragma once

#include <QJSValue>
#include <QUrl>

#include "taskList.h"

class FinishedList : public TaskList {
    Q_OBJECT
  public:
    explicit FinishedList(QObject* parent = nullptr);

    // The file of a finished task: its folder (a separator added when it has none at the
    // end), its name, a dot and its format.
    Q_INVOKABLE static QString filePath(const QString& folder, const QString& title,
                                        const QString& format);
    // The address that opens that file with the desktop's default handler, every character
    // of the path encoded exactly once.
    Q_INVOKABLE static QUrl fileUrl(const QString& path);
};
