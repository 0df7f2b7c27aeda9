#include "converter.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <tuple>

#include "childProcess.h"
#include "cmd.h"
#include "configInfo.h"
#include "db.h"
#include "debuger.h"
#include "files.h"
#include "paths.h"
#include "utils.h"

namespace {

bool selected(const std::string& key, const std::vector<std::string>& ids, bool all) {
    return all || std::find(ids.begin(), ids.end(), key) != ids.end();
}

}  // namespace

Converter::Converter(const ConfigInfo& config, DB& db)
    : ownTools_(std::make_unique<SystemConvertTools>(config)),
      ownStore_(std::make_unique<DatabaseConvertStore>(db)),
      tools_(*ownTools_),
      store_(*ownStore_),
      clock_(systemClock()) {}

Converter::Converter(ConvertTools& tools, ConvertStore& store, Clock& clock)
    : tools_(tools), store_(store), clock_(clock) {}

void Converter::init() {
    ConvertInfos infos = store_.load();
    std::lock_guard lock(mu_);
    json table = json::array();
    for (ConvertInfo& info : infos) {
        info.formatPath();
        if (info.status == ConvertStatus::converting) {
            info.status = ConvertStatus::pause;
        }
        auto work = std::make_shared<ConvertWork>();
        work->info = std::move(info);
        table.push_back(json(work->info.jsonView(false)));
        works_[work->info.stringId()] = std::move(work);
    }
    debug("convert list: %v", dumpJSON(table));
}

MaybeError Converter::addConvert(const std::vector<std::string>& files,
                                 std::vector<RefusedSource>* refused) {
    MaybeError failed;
    auto refuse = [&](const std::string& file, Error err) {
        if (refused) {
            refused->push_back({file, err});
        }
        if (!failed) {
            failed = std::move(err);
        }
    };
    // The source facts and the picture come first, without any lock: they wait for ffprobe and
    // ffmpeg. Then every new record is stored in one go, and only then admitted.
    std::vector<ConvertInfo> infos;
    for (const std::string& file : files) {
        ConvertInfo info;
        info.file = file;
        std::tie(info.name, info.filePath) = getFileNameAndPath(info.file);
        info.status = ConvertStatus::waiting;
        info.volume = 100;
        info.formatPath();
        std::error_code ec;
        auto type = std::filesystem::status(info.file, ec).type();
        if (!ec && type != std::filesystem::file_type::regular &&
            type != std::filesystem::file_type::not_found) {
            // A pipe or a device would hold ffprobe and ffmpeg for ever; a folder is no video.
            debug("%v is not a regular file", info.file);
            refuse(file, Error(ErrorCode::fileNotFound));
            continue;
        }
        info.applySourceFacts(tools_.probe(info.file));
        if (info.sourceIsNoMedia()) {
            // Nothing in it could become an MP3: it would only fail when it is started.
            debug("%v has no audio stream", info.file);
            refuse(file, Error(ErrorCode::notMedia));
            continue;
        }
        // A source that ffprobe describes as sound only gets no still picture.
        bool soundOnly = info.quality.empty() && info.duration > 0;
        if (!soundOnly) {
            info.thumbnail = tools_.thumbnail(info.file);
        }
        info.findThumbnail();
        info.settle();
        (void)info.learnSize(false);  // stored with the new row
        infos.push_back(std::move(info));
    }
    std::vector<ConvertInfo*> pending;
    for (ConvertInfo& info : infos) {
        pending.push_back(&info);
    }
    if (MaybeError err = store_.insert(pending)) {
        debug("insert convert info failed");
        return err;
    }
    {
        std::lock_guard lock(mu_);
        for (ConvertInfo& info : infos) {
            if (info.id <= 0 || works_.count(info.stringId())) {
                continue;
            }
            auto work = std::make_shared<ConvertWork>();
            work->info = std::move(info);
            works_[work->info.stringId()] = std::move(work);
        }
    }
    return failed;
}

MaybeError Converter::saveConvertSetting(int64_t id, const std::string& audioBitrate,
                                         const std::string& audioSampleRate, int64_t volume,
                                         const std::string& filePath) {
    std::lock_guard lock(mu_);
    auto it = works_.find(std::to_string(id));
    if (it == works_.end()) {
        return std::nullopt;
    }
    ConvertInfo& info = it->second->info;
    ConvertInfo before = info;
    info.audioBitrate = audioBitrate;
    info.audioSampleRate = audioSampleRate;
    info.volume = volume;
    info.filePath = filePath;
    if (MaybeError err = store_.update(info, clock_.steadyNanos())) {
        // Not stored, not changed: the task keeps the settings it had.
        info = std::move(before);
        return err;
    }
    return std::nullopt;
}

MaybeError Converter::convert(const std::vector<std::string>& ids) {
    std::lock_guard lock(mu_);
    for (const std::string& key : ids) {
        auto it = works_.find(key);
        if (it == works_.end()) {
            debug("video %s is not in convert list", key);
            return Error(ErrorCode::notInConvertList);
        }
        if (MaybeError err = startWork(it->second)) {
            return err;
        }
    }
    return std::nullopt;
}

MaybeError Converter::startWork(const WorkPtr& work) {
    ConvertInfo& info = work->info;
    if (work->cmd) {
        debug("video %d, %s is converting", info.id, info.name);
        return Error(ErrorCode::notConverting);
    }
    if (info.status == ConvertStatus::finish) {
        debug("video %d, %s is finished", info.id, info.name);
        return Error(ErrorCode::convertingFinished);
    }
    ConvertWork* owner = work.get();
    // Fed on the worker's thread, which holds the work for as long as ffmpeg runs.
    auto prepared = tools_.prepareConversion(
        info, info.mp3File(), [owner](std::string_view chunk) { owner->progress.feed(chunk); });
    if (prepared.error) {
        return prepared.error;
    }
    work->progress.reset();
    try {
        std::thread([this, work] { start(work); }).detach();
    } catch (const std::system_error& e) {
        debug("start converting work failed with error: %v", e.what());
        return Error(ErrorCode::failed, e.what());
    }
    work->cmd = std::move(prepared.value);
    info.pauseSignal = false;
    info.status = ConvertStatus::converting;
    info.progress = 0;
    ++workers_;
    return std::nullopt;
}

void Converter::settle(ConvertWork& work) {
    bool running = work.cmd && work.cmd->started() && !work.cmd->finished();
    work.info.settle(running ? work.progress.writtenMicros() : -1);
}

void Converter::start(const WorkPtr& work) {
    std::shared_ptr<ToolRun> cmd;
    ConvertInfo& info = work->info;
    bool probe = false;
    std::string source;
    std::string written;
    {
        std::lock_guard lock(mu_);
        debug("start converting work: %d, %s", info.id, info.name);
        info.startTime = clock_.wallNanos();
        cmd = work->cmd;
        // The source's length is what the progress is measured against: after a restart it is
        // not known until the source is probed again, here, once.
        probe = info.duration == 0 && !info.sourceProbed;
        source = info.file;
        // Where this run writes: the settings may change the output folder meanwhile.
        written = info.mp3File();
    }
    if (probe) {
        ConvertInfo facts;
        facts.file = source;
        facts.applySourceFacts(tools_.probe(source));
        std::lock_guard lock(mu_);
        if (info.quality.empty()) {
            info.quality = facts.quality;
        }
        if (info.samplingRate.empty()) {
            info.samplingRate = facts.samplingRate;
        }
        if (info.bitrate.empty()) {
            info.bitrate = facts.bitrate;
        }
        info.duration = facts.duration;
        if (facts.durationSeconds > 0) {
            info.durationSeconds = facts.durationSeconds;
        }
        info.sourceProbed = true;
    }
    {
        std::lock_guard lock(mu_);
        settle(*work);
        if (info.changedSinceStored()) {
            (void)store_.update(info, clock_.steadyNanos());
        }
    }

    // Started without the lock (a fork is slow in a big process and must not hold up the
    // other commands). A stop that comes meanwhile either finds the process started and kills
    // it, or finds it not started: then the check after the start kills it.
    MaybeError runError;
    bool stopped = false;
    {
        std::lock_guard lock(mu_);
        stopped = info.pauseSignal;
    }
    runError = stopped ? Error(ErrorCode::failed, "stopped before the start") : cmd->start();
    if (!runError) {
        {
            std::lock_guard lock(mu_);
            if (info.pauseSignal) {
                (void)cmd->kill();
            }
        }
        runError = cmd->wait();
    }
    int exitCode = cmd->finished() ? cmd->exitCode() : -1;

    std::unique_lock lock(mu_);
    // The last report counts: a paused or failed task shows how far its run got.
    info.settle(work->progress.writtenMicros());
    if (runError) {
        if (info.pauseSignal) {
            info.status = ConvertStatus::pause;
            debug("converting work stop with pause");
            // A cancelled run's partial output is of no use: the next run starts over. The
            // files of a deleted task stay where they are.
            std::error_code ec;
            if (!info.detached && !std::filesystem::remove(written, ec) && ec) {
                debug("remove file failed: %v", ec.message());
            }
        } else {
            info.status = ConvertStatus::error;
            debug("converting work stop with error: %v, %d", runError->message, exitCode);
        }
    } else {
        info.status = ConvertStatus::finish;
        std::string oldName = info.fileName;
        info.fileName = info.name;
        info.calculateFileName(false, info.name);
        bool renamed = true;
        if (!oldName.empty() && !info.fileName.empty() && oldName != info.fileName) {
            for (int attempt = 1; attempt <= 3; ++attempt) {
                MaybeError err =
                    renameFile(info.filePath, oldName + ".mp3", info.fileName + ".mp3");
                renamed = !err;
                if (renamed) {
                    break;
                }
                debug("converting work rename file failed with error: %v, try: %d", err->message,
                      attempt);
                lock.unlock();
                clock_.sleepFor(std::chrono::milliseconds(300));
                lock.lock();
            }
        }
        if (renamed) {
            info.name = info.fileName;
        } else {
            info.name = oldName;
            info.fileName = oldName;
        }
        info.finishTime = clock_.wallNanos() / 1'000'000'000;
        (void)info.learnSize(true);  // stored with the end of the run
        debug("converting work success: %d, %s", info.id, info.name);
    }
    info.totalTime += clock_.wallNanos() - info.startTime;
    work->cmd.reset();
    info.settle();
    std::string output = info.mp3File();
    // Only a finished output tells the bit rate an automatic choice gives: a cancelled or
    // failed run wrote part of a file, and the task stays automatic.
    bool wantBitrate = info.audioBitrate.empty() && info.status == ConvertStatus::finish;
    if (!wantBitrate) {
        (void)store_.update(info, clock_.steadyNanos());
    }
    lock.unlock();

    // With an automatic bit rate the finished task keeps the one its output was written with.
    if (wantBitrate) {
        json probeAnswer = parseJSON(tools_.probe(output));
        std::string bitrate;
        if (const json* streams = member(probeAnswer, "streams"); streams && streams->is_array()) {
            for (const json& stream : *streams) {
                if (memberText(stream, "codec_type") == "audio") {
                    bitrate = memberText(stream, "bit_rate");
                    break;
                }
            }
        }
        lock.lock();
        if (info.audioBitrate.empty()) {
            info.audioBitrate = bitrate;
        }
        (void)store_.update(info, clock_.steadyNanos());
        lock.unlock();
    }

    lock.lock();
    if (work->restartWhenDone) {
        work->restartWhenDone = false;
        auto it = works_.find(info.stringId());
        if (it != works_.end() && it->second == work) {
            if (MaybeError err = startWork(work)) {
                debug("restart converting work failed with error: %v", err->message);
            }
        }
    }
    --workers_;
}

MaybeError Converter::stop(ConvertWork& work) {
    ConvertInfo& info = work.info;
    info.pauseSignal = true;
    if (work.cmd) {
        // A run whose ffmpeg is not started yet never starts: its worker sees pauseSignal. One
        // whose kill fails has ended by itself (its worker may not have seen the end yet):
        // nothing is left to stop, and the worker records how it ended.
        if (work.cmd->started()) {
            if (MaybeError err = work.cmd->kill()) {
                debug("video %d, %s had already ended: %v", info.id, info.name, err->message);
                return std::nullopt;
            }
        }
        debug("stop converting work success: %d, %s", info.id, info.name);
        return std::nullopt;
    }
    debug("video %d, %s is not converting", info.id, info.name);
    return Error(ErrorCode::notConverting);
}

MaybeError Converter::pauseWorks(const std::vector<std::string>& ids, bool all) {
    std::lock_guard lock(mu_);
    for (auto& [key, work] : works_) {
        if (!selected(key, ids, all)) {
            continue;
        }
        if (MaybeError err = stop(*work)) {
            if (all) {
                continue;
            }
            return err;
        }
        debug("pause converting work success: %d", work->info.id);
    }
    return std::nullopt;
}

MaybeError Converter::resumeWorks(const std::vector<std::string>& ids, bool all) {
    std::lock_guard lock(mu_);
    for (auto& [key, work] : works_) {
        if (!selected(key, ids, all)) {
            continue;
        }
        if (MaybeError err = startWork(work)) {
            if (all) {
                continue;
            }
            return err;
        }
    }
    return std::nullopt;
}

MaybeError Converter::deleteWorks(const std::vector<std::string>& ids, bool all, bool finished) {
    std::lock_guard lock(mu_);
    MaybeError failed;
    for (auto it = works_.begin(); it != works_.end();) {
        ConvertWork& work = *it->second;
        if (!selected(it->first, ids, all) || !inConvertList(work.info, finished)) {
            ++it;
            continue;
        }
        if (work.cmd) {
            if (MaybeError err = stop(work)) {
                if (all) {
                    ++it;
                    continue;
                }
                return err;
            }
        }
        if (MaybeError err = store_.remove(work.info)) {
            // The row stays, so the task stays: after a restart it would be back.
            if (!all) {
                return err;
            }
            failed = err;
            ++it;
            continue;
        }
        work.info.detached = true;
        tools_.removeThumbnail(work.info.thumbnail);
        it = works_.erase(it);
    }
    return failed;
}

MaybeError Converter::renameWork(const std::string& id, const std::string& name) {
    std::lock_guard lock(mu_);
    auto it = works_.find(id);
    if (it == works_.end()) {
        return Error(ErrorCode::recordNotFound);
    }
    // The name becomes a file name in the output folder: it may not lead anywhere else.
    if (MaybeError err = checkNewFileName(name, std::string_view(".mp3").size())) {
        return err;
    }
    ConvertWork& work = *it->second;
    ConvertInfo& info = work.info;
    bool restart = false;
    if (work.cmd) {
        restart = info.status == ConvertStatus::converting;
        if (stop(work)) {
            return Error(ErrorCode::stopConvertingFailed);
        }
    }
    ConvertInfo before = info;
    if (info.status == ConvertStatus::finish) {
        if (MaybeError err = renameFile(info.filePath, info.fileName + ".mp3", name + ".mp3")) {
            return err;
        }
        info.name = name;
        info.fileName = name;
    } else {
        info.name = name;
    }
    if (MaybeError err = store_.update(info, clock_.steadyNanos())) {
        // Not stored: the file gets its old name back and the task keeps its names.
        if (before.fileName != info.fileName) {
            if (MaybeError back =
                    renameFile(info.filePath, info.fileName + ".mp3", before.fileName + ".mp3")) {
                debug("rename file failed: %v", back->message);
            }
        }
        info.name = before.name;
        info.fileName = before.fileName;
        work.restartWhenDone = work.restartWhenDone || restart;
        return err;
    }
    work.restartWhenDone = work.restartWhenDone || restart;
    return std::nullopt;
}

json Converter::convertList(bool finish) {
    return parseJSON(convertListText(finish));
}

std::string Converter::convertListText(bool finish) {
    // The progress of a run changes with every poll; it is written when it moved by a few
    // points or a second has passed (its worker writes the end of the run at once). Other
    // changes are written at once.
    constexpr int64_t kRunningStoreInterval = int64_t{1'000'000'000};
    constexpr int64_t kRunningStoreStep = 5;
    const int64_t now = clock_.steadyNanos();
    std::lock_guard lock(mu_);
    std::vector<ConvertInfo*> infos;
    std::vector<ConvertInfo*> toStore;
    for (auto& [key, work] : works_) {
        if (inConvertList(work->info, finish)) {
            settle(*work);
            infos.push_back(&work->info);
            if (!work->cmd || now - work->info.storedAt >= kRunningStoreInterval ||
                work->info.progress - work->info.storedProgress >= kRunningStoreStep) {
                toStore.push_back(&work->info);
            }
        }
    }
    store_.updateChanged(toStore, now);
    return store_.listText(infos, finish, now);
}

size_t Converter::running() {
    std::lock_guard lock(mu_);
    return workers_;
}
