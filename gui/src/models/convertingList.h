// The "Converting" list of the Video to MP3 tool: the rows of every unfinished conversion task,
// refreshed from the server's `getConvert` replies, the page state derived from them (something
// converting, totals), and the polling timer that asks for the next reply.
//
// A reply with as many tasks as there are rows updates the rows in place: title, status and the
// user's settings always, the progress only of a task that is converting. A reply with another
// number of tasks rebuilds the rows from the reply. When the reply has fewer tasks than rows and
// no delete was asked for since the last reply, a task finished meanwhile (finishedMeanwhile()).
//
// Polling runs every 2000 ms while the tool is shown and a task is converting; showing the tool
// or scrolling the list starts it (the next reply stops it again when nothing converts), a
// server error stops it.
#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include "taskListModel.h"

class ConvertingList : public QObject {
    Q_OBJECT
    Q_PROPERTY(TaskListModel* model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double totalSize READ totalSize NOTIFY totalSizeChanged)
    Q_PROPERTY(bool isHaveConverting READ isHaveConverting NOTIFY isHaveConvertingChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY pollingChanged)
    Q_PROPERTY(bool currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
  public:
    explicit ConvertingList(QObject* parent = nullptr);

    // The row roles, in model order.
    static QStringList roles();

    TaskListModel* model() { return &model_; }
    int count() const { return model_.count(); }
    double totalSize() const { return static_cast<double>(totalSize_); }
    bool isHaveConverting() const { return isHaveConverting_; }
    bool polling() const { return timer_.isActive(); }
    bool currentPage() const { return currentPage_; }
    // Showing the tool starts polling (the next reply decides whether it goes on); hiding it
    // stops polling.
    void setCurrentPage(bool current);
    int interval() const { return timer_.interval(); }
    void setInterval(int ms);

    // Applies one reply of `getConvert` (the parsed envelope; the text "error" or a code other
    // than 0 changes nothing). Returns false when the reply was not applied.
    Q_INVOKABLE bool apply(const QVariant& reply);

    // A delete was asked for: the rows it removes do not count as finished.
    Q_INVOKABLE void noteDeleteRequested();
    // The list was scrolled: polling starts again.
    Q_INVOKABLE void scrolled();
    // A request got no reply from the server: polling stops, the rows keep their last state.
    Q_INVOKABLE void serverError();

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
    void countChanged();
    void totalSizeChanged();
    void isHaveConvertingChanged();
    void pollingChanged();
    void currentPageChanged();
    void intervalChanged();
    // Time to ask the server for the list again.
    void pollDue();
    // A task left the list without a delete: it finished (the red dot on "Finished").
    void finishedMeanwhile();

  private:
    void setPolling(bool on);

    TaskListModel model_;
    QTimer timer_;
    qint64 totalSize_ = 0;
    bool isHaveConverting_ = false;
    bool currentPage_ = false;
    bool deleteRequested_ = false;
};
