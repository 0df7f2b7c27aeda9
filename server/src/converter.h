// The conversion scheduler: every conversion task of the running server, the ffmpeg runs (one
// worker thread each, no queue and no limit), the task lists the interface polls.
//
// One mutex guards the table and every record in it. It is never held while waiting for a
// child process: ffprobe runs on copies of what a refresh needs, and a worker waits for its
// ffmpeg without it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "convertInfo.h"
#include "error.h"
#include "jsonValue.h"

class Process;

struct ConvertWork {
    ConvertInfo info;
    // The ffmpeg run under way: present from the start of a run until its worker has seen it
    // end. Only the worker clears it.
    std::shared_ptr<Process> cmd;
    // Start again once the current run's worker is done (a rename of a converting task).
    bool restartWhenDone = false;
};

class Converter {
  public:
    // Loads every stored task; one found "converting" is shown as "pause".
    void init();

    // One new task per path; the unfinished list. A `files` that is not an array adds nothing.
    [[nodiscard]] json addConvert(const json& files);
    [[nodiscard]] MaybeError saveConvertSetting(int64_t id, const std::string& audioBitrate,
                                                const std::string& audioSampleRate, int64_t volume,
                                                const std::string& filePath);
    // Starts the tasks in order, stopping at the first failure; the unfinished list.
    [[nodiscard]] Result<json> convert(const json& ids);
    [[nodiscard]] MaybeError pauseWorks(const std::vector<std::string>& ids, bool all);
    [[nodiscard]] MaybeError resumeWorks(const std::vector<std::string>& ids, bool all);
    [[nodiscard]] MaybeError deleteWorks(const std::vector<std::string>& ids, bool all,
                                         bool finished);
    [[nodiscard]] MaybeError renameWork(const std::string& id, const std::string& name);
    // The finished or the unfinished list, every listed task refreshed first.
    [[nodiscard]] json convertList(bool finish);

    // How many workers have not yet finished every step of their run (for tests and the
    // benchmarks).
    [[nodiscard]] size_t running();

  private:
    using WorkPtr = std::shared_ptr<ConvertWork>;

    [[nodiscard]] MaybeError startWork(const WorkPtr& work);  // mu_ held
    [[nodiscard]] MaybeError stop(ConvertWork& work);         // mu_ held
    void start(const WorkPtr& work);                          // the worker body
    // Refreshes the records: planned and applied under mu_, probed without it, side by side.
    void refresh(const std::vector<WorkPtr>& works);

    std::mutex mu_;
    std::map<std::string, WorkPtr> works_;
    size_t workers_ = 0;  // guarded by mu_
};

extern Converter gConverter;

// Runs the probes of several refreshes: side by side (one thread each) or one after another.
[[nodiscard]] std::vector<ConvertInfo::RefreshProbes> probeRefreshes(
    const std::vector<ConvertInfo::RefreshPlan>& plans, bool sideBySide = true);
