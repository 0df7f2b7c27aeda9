// The "Converting" list of the Video to MP3 tool: the rows of every unfinished conversion task,
// refreshed from the server's `getConvert` replies, and the page state derived from them
// (something converting).
//
// A reply with as many tasks as there are rows updates the rows in place: title, status and the
// user's settings always, the progress only of a task that is converting. When the reply has
// fewer tasks than rows and no delete was asked for since the last reply, a task finished
// meanwhile (finishedMeanwhile()).
//
// Polling (see TaskList) runs while the tool is shown and a task is converting; showing the
// tool or scrolling the list starts it (the next reply stops it again when nothing converts).
#pragma once

#include <QUrl>
#include <QVariant>

#include "taskList.h"

class ConvertingList : public TaskList {
    Q_OBJECT
    Q_PROPERTY(bool isHaveConverting READ isHaveConverting NOTIFY isHaveConvertingChanged)
  public:
    explicit ConvertingList(QObject* parent = nullptr);

    bool isHaveConverting() const { return isHaveConverting_; }

    // The address of a task's picture: "" when it has none (the page shows its placeholder); a
    // network path ("\\server\share\...") as a file address with a host; any other path as a
    // file address. Every character that needs it is percent-encoded exactly once.
    Q_INVOKABLE static QString imageUrl(const QString& thumbnail);
    // The address that opens a local file (or a network path) with the desktop's handler.
    Q_INVOKABLE static QUrl fileUrl(const QString& path);
    // The plain local path of a chosen or dropped file address ("file:" head removed,
    // percent-decoded); a text that is no address is taken as a path already.
    Q_INVOKABLE static QString localPath(const QVariant& url);

    // The 29 video file name extensions a conversion accepts, lower case without the dot.
    Q_INVOKABLE static QStringList videoExtensions();
    // The file chooser's filter: "(*.mp4 *.m4v ...)".
    Q_INVOKABLE static QString chooserFilter();
    Q_INVOKABLE static bool isVideoFile(const QString& path);
    // The local paths of dropped addresses when every one is a video file (extension compared
    // without regard to case); an empty list when any is not, so that the drop adds nothing.
    Q_INVOKABLE static QStringList acceptedDrop(const QVariant& urls);

  signals:
    void isHaveConvertingChanged();

  protected:
    void beforeSync(QVector<TaskListModel::Row>& rows, bool firstLoad) override;
    void afterSync(bool anyActive) override;
    bool isActiveRow(const TaskListModel::Row& row) const override;

  private:
    bool isHaveConverting_ = false;
};
