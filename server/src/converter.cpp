#include "converter.h"

#include <chrono>
#include <thread>
#include <tuple>

#include "cmd.h"
#include "debuger.h"
#include "downloadInfo.h"
#include "process.h"
#include "utils.h"

Converter gConverter;

namespace {

bool selected(const std::string& key, const std::vector<std::string>& ids, bool all) {
    return all || std::find(ids.begin(), ids.end(), key) != ids.end();
}

}  // namespace

std::vector<ConvertInfo::RefreshProbes> probeRefreshes(
    const std::vector<ConvertInfo::RefreshPlan>& plans, bool sideBySide) {
    std::vector<ConvertInfo::RefreshProbes> probes(plans.size());
    if (!sideBySide) {
        for (size_t i = 0; i < plans.size(); ++i) {
            probes[i] = ConvertInfo::runRefreshProbes(plans[i]);
        }
        return probes;
    }
    std::vector<std::thread> threads;
    for (size_t i = 0; i < plans.size(); ++i) {
        if (plans[i].skip || (plans[i].source.empty() && plans[i].output.empty())) {
            continue;
        }
        // Each thread starts and waits for its own ffprobe, as a child process requires.
        threads.emplace_back(
            [&probes, &plans, i] { probes[i] = ConvertInfo::runRefreshProbes(plans[i]); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return probes;
}

void Converter::init() {
    ConvertInfos infos = loadConvertInfos();
    std::lock_guard lock(mu_);
    json table = json::array();
    for (ConvertInfo& info : infos) {
        info.formatPath();
        if (info.status == "converting") {
            info.status = "pause";
        }
        auto work = std::make_shared<ConvertWork>();
        work->info = std::move(info);
        table.push_back(json(work->info.jsonView(false)));
        works_[work->info.stringId()] = std::move(work);
    }
    debug("convert list: %v", dumpJSON(table));
}

json Converter::addConvert(const json& files) {
    if (!files.is_array()) {
        debug("files is not an array");
        return json::array();
    }
    for (const json& element : files) {
        ConvertInfo info;
        info.file = jsonText(element);
        std::tie(info.name, info.filePath) = getFileNameAndPath(info.file);
        info.status = "waiting";
        info.volume = 100;
        info.formatPath();
        ffmpegGetVideoThumbnail(info.file, joinPath(info.filePath, info.name + ".jpg"));
        int64_t id = info.insert();
        if (id <= 0) {
            debug("insert convert info failed");
            continue;
        }
        info.id = id;
        std::lock_guard lock(mu_);
        if (works_.count(info.stringId())) {
            continue;
        }
        auto work = std::make_shared<ConvertWork>();
        work->info = std::move(info);
        works_[work->info.stringId()] = std::move(work);
    }
    return convertList(false);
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
    info.audioBitrate = audioBitrate;
    info.audioSampleRate = audioSampleRate;
    info.volume = volume;
    info.filePath = filePath;
    return info.update();
}

Result<json> Converter::convert(const json& ids) {
    Result<json> result;
    if (!ids.is_array()) {
        debug("ids is not an array");
        result.error = Error(203);
        return result;
    }
    {
        std::lock_guard lock(mu_);
        for (const json& element : ids) {
            std::string key = jsonText(element);
            auto it = works_.find(key);
            if (it == works_.end()) {
                debug("video %s is not in convert list", key);
                result.error = Error(205);
                return result;
            }
            if (MaybeError err = startWork(it->second)) {
                result.error = err;
                return result;
            }
        }
    }
    result.value = convertList(false);
    return result;
}

MaybeError Converter::startWork(const WorkPtr& work) {
    ConvertInfo& info = work->info;
    if (work->cmd) {
        debug("video %d, %s is converting", info.id, info.name);
        return Error(201);
    }
    if (info.status == "finish") {
        debug("video %d, %s is finished", info.id, info.name);
        return Error(204);
    }
    auto prepared = ffmpegConvertVideioToMp3(info.file, info.audioBitrate, info.audioSampleRate,
                                             info.volume, info.mp3File());
    if (prepared.error) {
        return prepared.error;
    }
    work->cmd = std::move(prepared.value);
    info.pauseSignal = false;
    info.status = "converting";
    ++workers_;
    std::thread([this, work] { start(work); }).detach();
    return std::nullopt;
}

void Converter::start(const WorkPtr& work) {
    std::shared_ptr<Process> cmd;
    {
        std::lock_guard lock(mu_);
        debug("start converting work: %d, %s", work->info.id, work->info.name);
        work->info.startTime = nowNanos();
        cmd = work->cmd;
    }
    refresh({work});

    // The process is started under the lock (starting waits only for the exec, never for the
    // run), so that a stop either finds it running and kills it, or finds it not yet started
    // and keeps it from starting.
    MaybeError runError;
    {
        std::lock_guard lock(mu_);
        runError = work->info.pauseSignal ? Error(10, "stopped before the start") : cmd->start();
    }
    if (!runError) {
        runError = cmd->wait();
    }
    int exitCode = cmd->finished() ? cmd->exitCode() : -1;

    std::unique_lock lock(mu_);
    ConvertInfo& info = work->info;
    if (runError) {
        if (info.pauseSignal) {
            info.status = "pause";
            debug("converting work stop with pause");
        } else {
            info.status = "error";
            debug("converting work stop with error: %v, %d", runError->message, exitCode);
        }
    } else {
        info.status = "finish";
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
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                lock.lock();
            }
        }
        if (renamed) {
            info.name = info.fileName;
        } else {
            info.name = oldName;
            info.fileName = oldName;
        }
        info.finishTime = nowSeconds();
        debug("converting work success: %d, %s", info.id, info.name);
    }
    info.totalTime += nowNanos() - info.startTime;
    work->cmd.reset();
    lock.unlock();

    refresh({work});

    // With an automatic bit rate the task keeps the one its output was written with.
    lock.lock();
    std::string output = info.mp3File();
    bool wantBitrate = info.audioBitrate.empty();
    lock.unlock();
    if (wantBitrate) {
        json probe = parseJSON(ffprobeGetFileInfo(output));
        std::string bitrate;
        if (const json* streams = member(probe, "streams"); streams && streams->is_array()) {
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
        (void)info.update();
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
        // A run whose ffmpeg is not started yet never starts: its worker sees pauseSignal.
        if (work.cmd->started()) {
            if (MaybeError err = killCmd(work.cmd.get())) {
                debug("stop converting work failed with error: %v", err->message);
                return err;
            }
        }
        debug("stop converting work success: %d, %s", info.id, info.name);
        return std::nullopt;
    }
    debug("video %d, %s is not converting", info.id, info.name);
    return Error(201);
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
        work.info.remove();
        work.info.detached = true;
        it = works_.erase(it);
    }
    return std::nullopt;
}

MaybeError Converter::renameWork(const std::string& id, const std::string& name) {
    std::lock_guard lock(mu_);
    auto it = works_.find(id);
    if (it == works_.end()) {
        return Error(20);
    }
    // The name becomes a file name in the output folder: it may not lead anywhere else.
    if (MaybeError err = checkNewFileName(name)) {
        return err;
    }
    ConvertWork& work = *it->second;
    ConvertInfo& info = work.info;
    bool restart = false;
    if (work.cmd) {
        restart = info.status == "converting";
        if (stop(work)) {
            return Error(202);
        }
    }
    if (info.status == "finish") {
        if (MaybeError err = renameFile(info.filePath, info.fileName + ".mp3", name + ".mp3")) {
            return err;
        }
        info.name = name;
        info.fileName = name;
    } else {
        info.name = name;
    }
    work.restartWhenDone = work.restartWhenDone || restart;
    return info.update();
}

json Converter::convertList(bool finish) {
    std::vector<WorkPtr> listed;
    {
        std::lock_guard lock(mu_);
        for (auto& [key, work] : works_) {
            if (inConvertList(work->info, finish)) {
                listed.push_back(work);
            }
        }
    }
    refresh(listed);
    std::lock_guard lock(mu_);
    std::vector<ConvertInfo*> infos;
    for (const WorkPtr& work : listed) {
        if (!work->info.detached) {
            infos.push_back(&work->info);
        }
    }
    return convertInfoList(infos, finish);
}

void Converter::refresh(const std::vector<WorkPtr>& works) {
    std::vector<ConvertInfo::RefreshPlan> plans;
    {
        std::lock_guard lock(mu_);
        for (const WorkPtr& work : works) {
            plans.push_back(work->info.refreshPlan());
        }
    }
    std::vector<ConvertInfo::RefreshProbes> probes = probeRefreshes(plans);
    std::lock_guard lock(mu_);
    for (size_t i = 0; i < works.size(); ++i) {
        if (!plans[i].skip) {
            works[i]->info.applyRefresh(probes[i]);
        }
    }
}

size_t Converter::running() {
    std::lock_guard lock(mu_);
    return workers_;
}
