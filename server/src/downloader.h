// The download scheduler: owns every download task while the server runs, admits new tasks,
// starts them newest first up to the configured number of simultaneous downloads (each run on
// a thread of its own), records how each run ended, and pauses, resumes, deletes and renames
// tasks. One lock guards the table, the two flags and the task records; it is never held
// while waiting for a child process to end.
//
// What it reaches outside itself is handed in: the settings, the cache (which links are live),
// the tools it runs, the store of its tasks and the clock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "downloadInfo.h"
#include "downloadSeam.h"
#include "error.h"
#include "jsonValue.h"
#include "schedulerSeam.h"

class Cache;
class ConfigInfo;
class PendingShutdown;
struct DB;

struct DownloadWork {
    DownloadInfo info;
    std::shared_ptr<ToolRun> cmd;       // the download of the current run, until it ends
    std::shared_ptr<ToolRun> extraCmd;  // the dry run of the current run, while it runs
};

class Downloader {
  public:
    // The real seam: the tools of the configuration's program folder, the rows of `db`, the
    // system's clocks. The arguments are only kept here, not read.
    Downloader(const ConfigInfo& config, DB& db, Cache& cache, PendingShutdown& pendingShutdown);
    // The seam handed in; the caller keeps every part alive as long as the scheduler.
    Downloader(const ConfigInfo& config, Cache& cache, DownloadTools& tools, DownloadStore& store,
               Clock& clock);
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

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

    // How many runners have not yet finished every step of their run (for tests).
    [[nodiscard]] size_t runners();

  private:
    using WorkPtr = std::shared_ptr<DownloadWork>;

    // With mu_ held.
    [[nodiscard]] std::vector<WorkPtr> getNextWorks(size_t count,
                                                    const std::vector<DownloadStatus>& statuses);
    [[nodiscard]] int64_t countWorksByStatus(DownloadStatus status) const;
    // The tasks that hold a slot ("downloading" or "analyzing").
    [[nodiscard]] int64_t countRunning() const;
    // maximumDownloadTask, never below 0.
    [[nodiscard]] size_t slots() const;
    [[nodiscard]] MaybeError startWork(const WorkPtr& work);
    [[nodiscard]] MaybeError stop(DownloadWork& work);
    // The end of every run, however it ended, and the last step of its runner: the slot is
    // freed, the task stored and the queue goes on; the computer is shut down (without the
    // lock) when the downloads are over. `destination`: the listing of the download folder
    // when the download process ran (its time counts and the destination is measured).
    void endRun(std::unique_lock<std::mutex>& lock, DownloadWork& work, bool stopped,
                const FolderListing* destination);
    void resumeAllLocked();

    // The runner of one run, on a thread of its own; `dryRun` is the request of its dry run.
    void start(WorkPtr work, YtdlpDownload dryRun);

    std::unique_ptr<DownloadTools> ownTools_;
    std::unique_ptr<DownloadStore> ownStore_;
    const ConfigInfo& config_;
    Cache& cache_;
    DownloadTools& tools_;
    DownloadStore& store_;
    Clock& clock_;

    std::mutex mu_;
    std::map<std::string, WorkPtr> works_;
    std::set<std::string> admitting_;       // ids whose rows a download request is writing
    std::optional<int64_t> lastPollStore_;  // steady nanoseconds of the last poll that stored
    bool pauseAll_ = false;
    bool resumeAll_ = false;
    size_t runners_ = 0;
};
