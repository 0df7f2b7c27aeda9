// What the download scheduler reaches outside itself: the tools it runs (yt-dlp's downloads and
// dry runs, ffprobe, the shutdown of the computer) and the store of its tasks. The scheduler is
// handed both; the real forms run the tools of the program folder and write the database.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cmd.h"
#include "downloadInfo.h"
#include "error.h"
#include "schedulerSeam.h"

class ConfigInfo;
class PendingShutdown;
struct DB;

class DownloadTools {
  public:
    virtual ~DownloadTools() = default;
    // The download or, with `request.simulate`, its dry run: prepared, not started (errors as
    // ytdlpDownloadVideo's).
    [[nodiscard]] virtual Result<std::shared_ptr<ToolRun>> prepare(
        const YtdlpDownload& request) = 0;
    // ffprobe's description of a file; empty text when there is none.
    [[nodiscard]] virtual std::string probe(const std::string& file) = 0;
    // The downloads are over and the settings ask for the computer to go off: the shutdown is
    // announced, and carried out unless it is cancelled (PendingShutdown).
    virtual void shutdown() = 0;
};

// The tools of the configuration's program folder (read at every call: it is set at start-up).
class SystemDownloadTools final : public DownloadTools {
  public:
    // Without `pendingShutdown` (tools that only download) shutdown() does nothing.
    explicit SystemDownloadTools(const ConfigInfo& config,
                                 PendingShutdown* pendingShutdown = nullptr)
        : config_(config), pendingShutdown_(pendingShutdown) {}
    [[nodiscard]] Result<std::shared_ptr<ToolRun>> prepare(const YtdlpDownload& request) override;
    [[nodiscard]] std::string probe(const std::string& file) override;
    void shutdown() override;

  private:
    const ConfigInfo& config_;
    PendingShutdown* pendingShutdown_;
};

class DownloadStore {
  public:
    virtual ~DownloadStore() = default;
    // Every stored task.
    [[nodiscard]] virtual std::vector<DownloadInfo> load() = 0;
    // New tasks, in one transaction: every record is stamped as a new task (its creation time,
    // "waiting", its temporary name) and stored, or none is (error 10).
    [[nodiscard]] virtual MaybeError insert(const std::vector<DownloadInfo*>& infos) = 0;
    // One task's row; a failure is logged and returned (error 10).
    virtual MaybeError update(DownloadInfo& info) = 0;
    // The rows of several tasks, in one transaction; a failure is logged.
    virtual void update(const std::vector<DownloadInfo*>& infos) = 0;
    [[nodiscard]] virtual MaybeError remove(DownloadInfo& info) = 0;
};

// The download_list table.
class DatabaseDownloadStore final : public DownloadStore {
  public:
    explicit DatabaseDownloadStore(DB& db) : db_(db) {}
    [[nodiscard]] std::vector<DownloadInfo> load() override;
    [[nodiscard]] MaybeError insert(const std::vector<DownloadInfo*>& infos) override;
    MaybeError update(DownloadInfo& info) override;
    void update(const std::vector<DownloadInfo*>& infos) override;
    [[nodiscard]] MaybeError remove(DownloadInfo& info) override;
    // One new task's row, outside any transaction: the record is stamped as a new task first.
    // A failure is logged with its statement (error 10).
    [[nodiscard]] MaybeError insertRow(DownloadInfo& info);

  private:
    DB& db_;
};
