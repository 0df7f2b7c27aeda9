#include "downloader.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <system_error>
#include <thread>

#include "cache.h"
#include "cmd.h"
#include "configInfo.h"
#include "db.h"
#include "debuger.h"
#include "metadata.h"
#include "paths.h"
#include "utils.h"

namespace {

// What a download's files add to its name: an extension, a language, "(1)" when taken.
constexpr size_t kFileNameSuffixRoom = 32;

// The length of a recording in whole seconds (halves away from zero), 0 when it cannot be
// read.
int64_t probeSeconds(DownloadTools& tools, const std::string& file) {
    json answer = parseJSON(tools.probe(file));
    const json* format = member(answer, "format");
    double seconds = format ? memberDouble(*format, "duration") : 0;
    return std::isfinite(seconds) ? std::llround(seconds) : 0;
}

bool selected(const std::set<std::string>& ids, bool all, const std::string& id) {
    return all || ids.count(id) > 0;
}

}  // namespace

Downloader::Downloader(const ConfigInfo& config, DB& db, Cache& cache,
                       PendingShutdown& pendingShutdown)
    : ownTools_(std::make_unique<SystemDownloadTools>(config, &pendingShutdown)),
      ownStore_(std::make_unique<DatabaseDownloadStore>(db)),
      config_(config),
      cache_(cache),
      tools_(*ownTools_),
      store_(*ownStore_),
      clock_(systemClock()) {}

Downloader::Downloader(const ConfigInfo& config, Cache& cache, DownloadTools& tools,
                       DownloadStore& store, Clock& clock)
    : config_(config), cache_(cache), tools_(tools), store_(store), clock_(clock) {}

std::vector<Downloader::WorkPtr> Downloader::getNextWorks(
    size_t count, const std::vector<DownloadStatus>& statuses) {
    std::vector<WorkPtr> found;
    for (const auto& [id, work] : works_) {
        // A task whose run is still under way cannot be started again.
        if (!work->cmd &&
            std::find(statuses.begin(), statuses.end(), work->info.status) != statuses.end()) {
            found.push_back(work);
        }
    }
    std::sort(found.begin(), found.end(), [](const WorkPtr& a, const WorkPtr& b) {
        return a->info.createdAt > b->info.createdAt;
    });
    if (found.size() > count) {
        found.resize(count);
    }
    return found;
}

int64_t Downloader::countWorksByStatus(DownloadStatus status) const {
    int64_t n = 0;
    for (const auto& [id, work] : works_) {
        n += work->info.status == status ? 1 : 0;
    }
    return n;
}

int64_t Downloader::countRunning() const {
    return countWorksByStatus(DownloadStatus::downloading) +
           countWorksByStatus(DownloadStatus::analyzing);
}

size_t Downloader::slots() const {
    return static_cast<size_t>(std::max<int64_t>(config_.maximumDownloadTask(), 0));
}

void Downloader::init() {
    std::vector<DownloadInfo> loaded = store_.load();
    ojson list = ojson::array();
    {
        std::lock_guard lock(mu_);
        for (DownloadInfo& stored : loaded) {
            auto work = std::make_shared<DownloadWork>();
            work->info = std::move(stored);
            DownloadInfo& info = work->info;
            bool interrupted = info.status == DownloadStatus::downloading ||
                               info.status == DownloadStatus::analyzing ||
                               info.status == DownloadStatus::waiting;
            if (!info.isLive && interrupted) {
                info.status = DownloadStatus::pause;
            } else if (info.isLive && info.status == DownloadStatus::downloading) {
                info.status = DownloadStatus::finish;
            }
            if (MaybeError err = info.createTempPath()) {
                debug("%v", *err);
            }
            list.push_back(info.toJSON());
            works_[info.id] = std::move(work);
        }
    }
    debug("download list: %v", dumpJSON(list));
    if (config_.autoResumeTask()) {
        (void)resumeWorks({}, true);
    }
}

MaybeError Downloader::download(std::optional<std::vector<DownloadInfo>> videos,
                                const std::string& cookiePath) {
    std::unique_lock lock(mu_);
    pauseAll_ = false;
    resumeAll_ = false;
    if (!videos) {
        debug("videos is not an array");
        return Error(ErrorCode::downloadFailed, "videos is not an array");
    }
    // The folders are made and the rows written without the lock: for many tasks that takes a
    // while, and the polls and the runners must not wait for it.
    lock.unlock();
    MaybeError remembered;
    std::vector<WorkPtr> candidates;
    std::set<std::string> newIds;
    for (DownloadInfo& info : *videos) {
        if (MaybeError err = info.createTempPath()) {
            remembered = err;
            break;
        }
        info.cookiePath = cookiePath;
        info.isLive = cache_.isLive(info.url);
        if (info.quality.empty()) {
            info.quality = defaultQuality(info.format);
        }
        if (!newIds.insert(info.id).second) {
            continue;
        }
        auto work = std::make_shared<DownloadWork>();
        work->info = std::move(info);
        candidates.push_back(std::move(work));
    }
    // A task submitted again is already admitted, or being admitted by another request: its
    // record stays as it is. The ids being admitted are held until their rows are written.
    std::vector<WorkPtr> admitted;
    std::vector<DownloadInfo*> rows;
    lock.lock();
    for (WorkPtr& work : candidates) {
        const std::string& id = work->info.id;
        if (works_.count(id) > 0 || !admitting_.insert(id).second) {
            continue;
        }
        rows.push_back(&work->info);
        admitted.push_back(std::move(work));
    }
    lock.unlock();
    // One transaction for all the new rows: a thousand tasks must not cost a thousand commits.
    // The tasks are admitted only once their rows are committed: when the store fails, none of
    // this request's tasks is added (error 10) and memory stays as it was.
    MaybeError stored = store_.insert(rows);
    lock.lock();
    for (const WorkPtr& work : admitted) {
        admitting_.erase(work->info.id);
    }
    if (stored) {
        return stored;
    }
    for (WorkPtr& work : admitted) {
        works_.emplace(work->info.id, std::move(work));
    }
    if (remembered && remembered->is(ErrorCode::accessDenied)) {
        return remembered;
    }
    for (const WorkPtr& work : getNextWorks(slots(), {DownloadStatus::waiting})) {
        if (MaybeError err = startWork(work)) {
            remembered = err;
        }
    }
    if (remembered && videos->size() < 2) {
        return remembered;
    }
    return std::nullopt;
}

std::string Downloader::downloadVideosText(bool finished) {
    // The progress of running tasks changes with every poll: the polls write it at most once
    // a second (the runners write every start and end at once).
    constexpr auto kPollStoreInterval = std::chrono::seconds(1);
    // The folders are listed without the lock: a temporary folder can hold many files.
    std::set<std::string> folders;
    {
        std::lock_guard lock(mu_);
        for (const auto& [id, work] : works_) {
            if (!work->info.settled()) {
                folders.insert(measuredFolder(work->info));
            }
        }
    }
    std::map<std::string, FolderListing> listings;
    for (const std::string& folder : folders) {
        listings.emplace(folder, listFolder(folder));
    }
    std::lock_guard lock(mu_);
    std::vector<DownloadInfo*> infos;
    infos.reserve(works_.size());
    for (const auto& [id, work] : works_) {
        infos.push_back(&work->info);
    }
    const int64_t now = clock_.steadyNanos();
    const bool store =
        !lastPollStore_ ||
        now - *lastPollStore_ >=
            std::chrono::duration_cast<std::chrono::nanoseconds>(kPollStoreInterval).count();
    if (store) {
        lastPollStore_ = now;
    }
    // The projection tells which of the tasks it measured now differ from their rows.
    std::vector<DownloadInfo*> changed;
    std::vector<DownloadInfo*> sorted = downloadInfo(infos, now, std::move(listings), &changed);
    if (store) {
        store_.update(changed);
    }
    std::string text = "[";
    for (const DownloadInfo* info : sorted) {
        if ((info->status == DownloadStatus::finish) == finished) {
            if (text.size() > 1) {
                text += ',';
            }
            info->appendJSON(text);
        }
    }
    text += ']';
    return text;
}

MaybeError Downloader::startWork(const WorkPtr& work) {
    DownloadInfo& info = work->info;
    // Checked first: a run under way keeps its status and its slot.
    if (work->cmd) {
        debug("video %s, %s is downloading", info.id, info.name);
        return Error(ErrorCode::downloadFailed, "video is downloading");
    }
    if (MaybeError err = info.createTempPath()) {
        info.failure = "notWritable";
        return err;
    }
    info.time = "00:00:00";
    info.status = DownloadStatus::waiting;
    if (countRunning() >= config_.maximumDownloadTask()) {
        debug("downloading task is full");
        return Error(ErrorCode::downloadsFull);
    }
    // Read once: the download and its dry run ask for the same quality.
    Result<int64_t> quality = qualityNumber(info.quality);
    if (quality.error) {
        debug("convert quality with error: %v", quality.error->message);
        info.quality = defaultQuality(info.format);
        quality.value = qualityNumber(info.quality).value;
    }
    if (!isAudioExt(info.format) && !isVideoExt(info.format)) {
        return Error(ErrorCode::formatNotSupported);
    }
    auto cmd = tools_.prepare(ytdlpRequest(info, quality.value, false));
    if (cmd.error) {
        info.status = DownloadStatus::error;
        debug("start downloading work failed with error: %v", *cmd.error);
        return cmd.error;
    }
    work->cmd = cmd.value;
    info.pauseSignal = false;
    info.status = DownloadStatus::analyzing;
    info.failure.clear();
    try {
        std::thread(&Downloader::start, this, work, ytdlpRequest(info, quality.value, true))
            .detach();
        ++runners_;
    } catch (const std::system_error& e) {
        work->cmd.reset();
        info.status = DownloadStatus::error;
        debug("start downloading work failed with error: %v", e.what());
        return Error(ErrorCode::failed, e.what());
    }
    return std::nullopt;
}

void Downloader::start(WorkPtr work, YtdlpDownload dryRun) {
    DownloadInfo& info = work->info;
    DryRunFacts facts;
    std::shared_ptr<ToolRun> cmd;
    bool live = false;
    {
        std::lock_guard lock(mu_);
        debug("start downloading work: %s, %s", info.id, info.name);
        cmd = work->cmd;
        live = info.isLive;
        facts = {info.totalSize, info.thumbnail, info.videoTime};
    }
    if (!live && !facts.known()) {
        MaybeError err = runDryRun(tools_, dryRun, facts,
                                   [&](const std::shared_ptr<ToolRun>& run, bool started) {
                                       std::lock_guard lock(mu_);
                                       if (info.pauseSignal) {
                                           return false;
                                       }
                                       if (!started) {
                                           work->extraCmd = run;
                                       }
                                       return true;
                                   });
        std::unique_lock lock(mu_);
        work->extraCmd.reset();
        if (err) {
            if (info.pauseSignal) {
                info.status = DownloadStatus::pause;
                debug("downloading work stop with pause");
            } else {
                info.status = DownloadStatus::error;
                debug("downloading work stop with error: %v", *err);
            }
            // The slot is free again: store the task and let the queue go on.
            endRun(lock, *work, info.pauseSignal, nullptr);
            return;
        }
        info.totalSize = facts.totalSize;
        info.thumbnail = std::move(facts.thumbnail);
        info.videoTime = std::move(facts.videoTime);
    }
    // The temporary folder is shared by every task of its download folder and may hold many
    // files: it is listed without the lock (the run holds its task, so its folder stays).
    std::string tempPath;
    {
        std::lock_guard lock(mu_);
        tempPath = info.tempPath;
    }
    FolderListing tempListing = listFolder(tempPath);
    {
        std::unique_lock lock(mu_);
        // Measured here, stored once the start is decided.
        (void)info.calculateFrom(tempListing, clock_.steadyNanos());
        bool stopped = info.pauseSignal;
        MaybeError failed;
        if (!stopped) {
            // Started without the lock (a fork is slow in a big process and must not hold up
            // the other commands). A stop that comes meanwhile finds the process either started
            // (and kills it) or not: then the check after the start kills it.
            lock.unlock();
            failed = cmd->start();
            lock.lock();
            if (!failed && info.pauseSignal) {
                (void)cmd->kill();
            }
        }
        if (stopped) {
            // Stopped between the dry run and the download: nothing was started.
            info.status = info.isLive ? DownloadStatus::finish : DownloadStatus::pause;
            debug("downloading work stop with pause");
        } else if (failed) {
            info.status = DownloadStatus::error;
            debug("start downloading work failed with error: %v", *failed);
        }
        if (stopped || failed) {
            endRun(lock, *work, info.pauseSignal, nullptr);
            return;
        }
        // Not written now: a restart finds a task stored "waiting" and one stored running
        // alike paused, and the lists and the end of the run write what it learns.
        info.startTime = clock_.steadyNanos();
    }

    MaybeError waited = cmd->wait();

    std::unique_lock lock(mu_);
    const bool stopped = info.pauseSignal;
    const int exitStatus = cmd->exitCode();
    bool recorded = !waited || (stopped && info.isLive && info.downloadedSize > 0);
    if (recorded && info.isLive) {
        std::string file = info.tempPath + info.fileName + "." + info.format;
        lock.unlock();
        int64_t seconds = probeSeconds(tools_, file);
        lock.lock();
        info.videoTime = formatDuration(seconds);
    }
    DownloadStatus ended = DownloadStatus::error;
    if (recorded) {
        // Never "finish" for files that are not where the task says they are.
        if (MaybeError err = info.finishFiles(waited.has_value(), clock_.wallNanos())) {
            ended = DownloadStatus::error;
            debug("downloading work stop with error: %v, %d", *err, exitStatus);
        } else {
            if (!info.isLive && (info.videoTime.empty() || info.videoTime == formatDuration(0))) {
                // Neither the parse nor the dry run knew the length: the file itself tells it.
                std::string file = joinPath(info.path, info.fileName + "." + info.format);
                lock.unlock();
                int64_t seconds = probeSeconds(tools_, file);
                lock.lock();
                if (seconds > 0) {
                    info.videoTime = formatDuration(seconds);
                }
            }
            ended = DownloadStatus::finish;
            debug("downloading work success: %s, %s", info.id, info.name);
        }
    } else if (stopped && !info.isLive) {
        ended = DownloadStatus::pause;
        debug("downloading work stop with pause");
    } else {
        ended = DownloadStatus::error;
        info.failure = downloadFailureReason(cmd->output());
        debug("downloading work stop with error: %v, %d", *waited, exitStatus);
    }
    // The download folder is the user's and may hold thousands of files: it is measured
    // without the lock, and the end of the run shows only once it is measured. The task still
    // has its run, so nothing starts it again meanwhile.
    const std::string folder = info.path;
    lock.unlock();
    const FolderListing destination = listFolder(folder);
    lock.lock();
    info.status = ended;
    endRun(lock, *work, stopped, &destination);
}

void Downloader::endRun(std::unique_lock<std::mutex>& lock, DownloadWork& work, bool stopped,
                        const FolderListing* destination) {
    DownloadInfo& info = work.info;
    work.cmd.reset();
    if (info.detached) {
        info.removeTemporaryFiles();  // deleted while it ran: its process has ended now
    }
    if (destination) {
        info.totalTime += clock_.steadyNanos() - info.startTime;
        info.startTime = 0;
        (void)info.calculateFrom(*destination, clock_.steadyNanos());
    }
    (void)store_.update(info);

    std::vector<DownloadStatus> statuses;
    if (!pauseAll_) {
        statuses = resumeAll_
                       ? std::vector<DownloadStatus>{DownloadStatus::waiting, DownloadStatus::pause}
                       : std::vector<DownloadStatus>{DownloadStatus::waiting};
    }
    std::vector<WorkPtr> next = getNextWorks(1, statuses);
    if (!next.empty()) {
        (void)startWork(next.front());
    } else if (config_.shutdownAfterDownload() && !stopped &&
               countRunning() + countWorksByStatus(DownloadStatus::waiting) == 0) {
        // The computer goes off only when the downloads are over: this run ended by itself and
        // nothing runs or waits any more.
        lock.unlock();
        tools_.shutdown();
        lock.lock();
    }
    --runners_;
}

size_t Downloader::runners() {
    std::lock_guard lock(mu_);
    return runners_;
}

MaybeError Downloader::stop(DownloadWork& work) {
    DownloadInfo& info = work.info;
    info.pauseSignal = true;
    if (work.extraCmd && work.extraCmd->started() && !work.extraCmd->finished()) {
        if (MaybeError err = work.extraCmd->kill()) {
            debug("stop extra work failed with error: %v", *err);
        }
    }
    if (work.cmd && work.cmd->started()) {
        // A started download whose kill fails has ended by itself (its runner may not have
        // seen the end yet): nothing is left to stop, and its runner records how it ended.
        if (MaybeError err = work.cmd->kill()) {
            debug("video %s, %s had already ended: %v", info.id, info.name, *err);
            return std::nullopt;
        }
        debug("stop downloading work success: %s, %s", info.id, info.name);
        return std::nullopt;
    }
    if (work.cmd) {
        // The run is under way before its download (the dry run, killed above, or about to
        // start): its runner sees pauseSignal and ends it as a pause.
        debug("stop downloading work success: %s, %s", info.id, info.name);
        return std::nullopt;
    }
    debug("video %s, %s is not downloading", info.id, info.name);
    if (info.status == DownloadStatus::downloading || info.status == DownloadStatus::analyzing ||
        info.status == DownloadStatus::waiting) {
        info.status = info.isLive ? DownloadStatus::finish : DownloadStatus::pause;
        (void)store_.update(info);
    }
    return Error(ErrorCode::notDownloading);
}

MaybeError Downloader::pauseWorks(const std::vector<std::string>& ids, bool all) {
    std::lock_guard lock(mu_);
    pauseAll_ = all;
    resumeAll_ = false;
    std::set<std::string> wanted(ids.begin(), ids.end());
    for (const auto& [id, work] : works_) {
        if (!selected(wanted, all, id)) {
            continue;
        }
        MaybeError err = stop(*work);
        if (err && !all && !err->is(ErrorCode::notDownloading)) {
            return err;
        }
    }
    return std::nullopt;
}

void Downloader::resumeAllLocked() {
    for (const auto& [id, work] : works_) {
        if (!work->cmd && (work->info.status == DownloadStatus::pause ||
                           work->info.status == DownloadStatus::error)) {
            work->info.status = DownloadStatus::waiting;
        }
    }
    for (const WorkPtr& work :
         getNextWorks(slots(), {DownloadStatus::waiting, DownloadStatus::pause})) {
        (void)startWork(work);
    }
}

MaybeError Downloader::resumeWorks(const std::vector<std::string>& ids, bool all) {
    std::lock_guard lock(mu_);
    pauseAll_ = false;
    resumeAll_ = all;
    if (all) {
        resumeAllLocked();
        return std::nullopt;
    }
    MaybeError last;
    std::set<std::string> done;
    for (const std::string& id : ids) {
        auto it = works_.find(id);
        if (it == works_.end() || it->second->info.status == DownloadStatus::finish ||
            !done.insert(id).second) {
            continue;
        }
        if (MaybeError err = startWork(it->second)) {
            last = err;
        }
    }
    return last;
}

MaybeError Downloader::deleteWorks(const std::vector<std::string>& ids, bool all, bool finished) {
    std::lock_guard lock(mu_);
    std::set<std::string> wanted(ids.begin(), ids.end());
    std::vector<std::string> doomed;
    MaybeError failed;
    for (const auto& [id, work] : works_) {
        if (!selected(wanted, all, id) ||
            (work->info.status == DownloadStatus::finish) != finished) {
            continue;
        }
        if (work->cmd) {
            if (MaybeError err = stop(*work)) {
                if (all) {
                    continue;
                }
                return err;
            }
        }
        if (MaybeError err = store_.remove(work->info)) {
            // The row stays, so the task stays: after a restart it would be back.
            if (!all) {
                failed = err;
                break;
            }
            failed = err;
            continue;
        }
        work->info.detached = true;
        // A task without a run leaves its temporary files now; a stopped run's files go
        // when its runner has seen it end.
        if (!work->cmd) {
            work->info.removeTemporaryFiles();
        }
        doomed.push_back(id);
    }
    for (const std::string& id : doomed) {
        works_.erase(id);
    }
    return failed;
}

MaybeError Downloader::renameWork(const std::string& id, const std::string& name) {
    std::lock_guard lock(mu_);
    auto it = works_.find(id);
    if (it == works_.end()) {
        return Error(ErrorCode::recordNotFound);
    }
    // Room for what follows the name: ".mp4", ".en.vtt", a "(1)" for a name taken.
    if (MaybeError err = checkNewFileName(name, kFileNameSuffixRoom)) {
        return err;
    }
    DownloadInfo& info = it->second->info;
    const std::string oldName = info.name;
    const std::string oldFileName = info.fileName;
    if (info.status != DownloadStatus::finish) {
        // The task's files still have their temporary name: the new name is the one they
        // get when the task finishes. A run under way goes on.
        info.name = name;
        if (MaybeError err = store_.update(info)) {
            info.name = oldName;
            return err;
        }
        return std::nullopt;
    }
    if (MaybeError err = renameFiles(info.path, info.fileName, name, "")) {
        return err;
    }
    info.name = name;
    info.fileName = name;
    if (MaybeError err = store_.update(info)) {
        // Not stored: the files get their old names back and the task keeps its names.
        if (MaybeError back = renameFiles(info.path, name, oldFileName, "")) {
            debug("rename file failed: %v", *back);
        }
        info.name = oldName;
        info.fileName = oldFileName;
        return err;
    }
    return std::nullopt;
}
