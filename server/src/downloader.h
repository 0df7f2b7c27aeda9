// The download scheduler: owns every download task while the server runs, admits new tasks,
// starts them newest first up to the configured number of simultaneous downloads (each run on
// a thread of its own), records how each run ended, and pauses, resumes, deletes and renames
// tasks. One lock guards the table, the two flags and the task records; it is never held
// while waiting for a child process to end.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "downloadInfo.h"
#include "error.h"
#include "jsonValue.h"
#include "process.h"

struct DownloadWork {
    DownloadInfo info;
    std::shared_ptr<Process> cmd;       // the download of the current run, until it ends
    std::shared_ptr<Process> extraCmd;  // the dry run of the current run, while it runs
};

class Downloader {
  public:
    // Loads the stored tasks, corrects the statuses of interrupted ones, and resumes them all
    // when the settings ask for it.
    void init();

    // Admits the tasks of `videos` (records read from their JSON form) and starts what the
    // limit allows; none when the request held no list of tasks (error 300). The reply carries
    // no list: the interface polls `list` for it.
    [[nodiscard]] MaybeError download(std::optional<std::vector<DownloadInfo>> videos,
                                      const std::string& cookiePath);
    // The same as JSON text, keeping the finished tasks (`finished`) or the others.
    [[nodiscard]] std::string downloadVideosText(bool finished);

    [[nodiscard]] MaybeError pauseWorks(const std::vector<std::string>& ids, bool all);
    [[nodiscard]] MaybeError resumeWorks(const std::vector<std::string>& ids, bool all);
    [[nodiscard]] MaybeError deleteWorks(const std::vector<std::string>& ids, bool all,
                                         bool finished);
    [[nodiscard]] MaybeError renameWork(const std::string& id, const std::string& name);

  private:
    using WorkPtr = std::shared_ptr<DownloadWork>;

    // With mu_ held.
    [[nodiscard]] std::vector<WorkPtr> getNextWorks(size_t count,
                                                    const std::vector<DownloadStatus>& statuses);
    [[nodiscard]] int64_t countWorksByStatus(DownloadStatus status) const;
    [[nodiscard]] MaybeError startWork(const WorkPtr& work);
    [[nodiscard]] MaybeError stop(DownloadWork& work);
    // Stores the end of a run and starts its successor; true when the computer should now be
    // shut down (done by the caller, without the lock).
    [[nodiscard]] bool endRun(DownloadWork& work, bool stopped);
    void resumeAllLocked();

    // The runner of one run, on a thread of its own.
    void start(WorkPtr work);

    std::mutex mu_;
    std::map<std::string, WorkPtr> works_;
    std::chrono::steady_clock::time_point lastPollStore_;  // when a poll last stored rows
    bool pauseAll_ = false;
    bool resumeAll_ = false;
};

extern Downloader gDownloader;
