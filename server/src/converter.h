// The conversion scheduler: every conversion task of the running server, the ffmpeg runs (one
// worker thread each, no queue and no limit), the task lists the interface polls.
//
// One mutex guards the table and every record in it. It is never held while a child process
// is started or waited for. The progress of a run comes from ffmpeg's own report, read by the
// run's worker: a poll of the lists starts no thread and no process, and stores only the rows
// that changed.
//
// What it reaches outside itself is handed in: the tools it runs, the store of its tasks and
// the clock.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cmd.h"
#include "convertInfo.h"
#include "convertSeam.h"
#include "error.h"
#include "jsonValue.h"
#include "schedulerSeam.h"

class ConfigInfo;
struct DB;

struct ConvertWork {
    ConvertInfo info;
    // The ffmpeg run under way: present from the start of a run until its worker has seen it
    // end. Only the worker clears it.
    std::shared_ptr<ToolRun> cmd;
    // Start again once the current run's worker is done (a rename of a converting task).
    bool restartWhenDone = false;
    // ffmpeg's progress report of the current run.
    FfmpegProgress progress;
};

// A source that addConvert left out, and why.
struct RefusedSource {
    std::string file;
    Error error;
};

class Converter {
  public:
    // The real seam: the tools of the configuration's program folder, the rows of `db`, the
    // system's clocks. The arguments are only kept here, not read.
    Converter(const ConfigInfo& config, DB& db);
    // The seam handed in; the caller keeps every part alive as long as the scheduler.
    Converter(ConvertTools& tools, ConvertStore& store, Clock& clock);
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Loads every stored task; one found "converting" is shown as "pause".
    void init();

    // One new task per path. Every task is stored before it is admitted: when the store
    // fails, no task of the request is added (error 10). A path that exists but is no regular
    // file (error 30) and a file in which ffprobe finds no audio stream (error 206) are left
    // out, each listed in `refused`, and the first of their errors returned after the others
    // are added.
    [[nodiscard]] MaybeError addConvert(const std::vector<std::string>& files,
                                        std::vector<RefusedSource>* refused = nullptr);
    [[nodiscard]] MaybeError saveConvertSetting(int64_t id, const std::string& audioBitrate,
                                                const std::string& audioSampleRate, int64_t volume,
                                                const std::string& filePath);
    // Starts the tasks in order, stopping at the first failure.
    [[nodiscard]] MaybeError convert(const std::vector<std::string>& ids);
    [[nodiscard]] MaybeError pauseWorks(const std::vector<std::string>& ids, bool all);
    [[nodiscard]] MaybeError resumeWorks(const std::vector<std::string>& ids, bool all);
    [[nodiscard]] MaybeError deleteWorks(const std::vector<std::string>& ids, bool all,
                                         bool finished);
    [[nodiscard]] MaybeError renameWork(const std::string& id, const std::string& name);
    // The finished or the unfinished list, every listed task refreshed first (without any
    // process) and the changed rows stored.
    [[nodiscard]] json convertList(bool finish);
    // The same as JSON text.
    [[nodiscard]] std::string convertListText(bool finish);

    // How many workers have not yet finished every step of their run (for tests and the
    // benchmarks).
    [[nodiscard]] size_t running();

  private:
    using WorkPtr = std::shared_ptr<ConvertWork>;

    [[nodiscard]] MaybeError startWork(const WorkPtr& work);  // mu_ held
    [[nodiscard]] MaybeError stop(ConvertWork& work);         // mu_ held
    void start(const WorkPtr& work);                          // the worker body
    // The refresh of one record with mu_ held (see ConvertInfo::settle).
    static void settle(ConvertWork& work);

    std::unique_ptr<ConvertTools> ownTools_;
    std::unique_ptr<ConvertStore> ownStore_;
    ConvertTools& tools_;
    ConvertStore& store_;
    Clock& clock_;

    std::mutex mu_;
    std::map<std::string, WorkPtr> works_;
    size_t workers_ = 0;  // guarded by mu_
};
