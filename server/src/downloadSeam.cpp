#include "downloadSeam.h"

#include "configInfo.h"
#include "db.h"
#include "debuger.h"
#include "pendingShutdown.h"
#include "utils.h"

Result<std::shared_ptr<ToolRun>> SystemDownloadTools::prepare(const YtdlpDownload& request) {
    Result<std::shared_ptr<ToolRun>> result;
    auto prepared = ytdlpDownloadVideo(config_.exeDir, request);
    if (prepared.error) {
        result.error = prepared.error;
        return result;
    }
    result.value = std::make_shared<ChildRun>(std::move(prepared.value));
    return result;
}

std::string SystemDownloadTools::probe(const std::string& file) {
    return ffprobeGetFileInfo(config_.exeDir, file);
}

void SystemDownloadTools::shutdown() {
    if (pendingShutdown_) {
        pendingShutdown_->announce();
    }
}

std::vector<DownloadInfo> DatabaseDownloadStore::load() {
    return loadDownloadInfos(db_);
}

MaybeError DatabaseDownloadStore::insert(const std::vector<DownloadInfo*>& infos) {
    MaybeError storeError;
    MaybeError committed = db_.db.transaction([&]() -> MaybeError {
        for (DownloadInfo* info : infos) {
            if (MaybeError err = info->insert(db_)) {
                debug("insert download info failed with error: %v", *err);
                storeError = err;
                return err;
            }
        }
        return std::nullopt;
    });
    if (!committed) {
        return std::nullopt;
    }
    if (!storeError) {
        logStatementError(*committed, "commit");
        storeError = Error(10, committed->message);
    }
    return storeError;
}

MaybeError DatabaseDownloadStore::update(DownloadInfo& info) {
    return info.store(db_);
}

void DatabaseDownloadStore::update(const std::vector<DownloadInfo*>& infos) {
    updateDownloadInfos(db_, infos);
}

MaybeError DatabaseDownloadStore::remove(DownloadInfo& info) {
    return info.remove(db_);
}
