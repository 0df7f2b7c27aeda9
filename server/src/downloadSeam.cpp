/*
 * Connects the scheduler's two interfaces to the real child processes and to the database. The
 * tool side turns a request into a run that the caller starts later. The store side moves records
 * to and from their rows and keeps each record's storedRow in step with them, which is how
 * changedSinceStored() can tell whether a task needs writing again.
 */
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
    // readRow also remembers the row as stored, so a task just loaded does not count as changed.
    const std::string& sql = downloadListStatements().load;
    std::vector<DownloadInfo> infos;
    if (MaybeError err =
            db_.db.eachRow(sql, [&](const Statement& row) { infos.emplace_back().readRow(row); })) {
        fatal("%v", err->message);
    }
    return infos;
}

MaybeError DatabaseDownloadStore::insertRow(DownloadInfo& info) {
    // Must come before insertValues(), which reads the creation time, status and temporary name
    // set here.
    info.stampNew();
    if (MaybeError err = db_.write(downloadListStatements().insert, info.insertValues())) {
        return err;
    }
    info.storedRow = info.updateValues();
    return std::nullopt;
}

MaybeError DatabaseDownloadStore::insert(const std::vector<DownloadInfo*>& infos) {
    MaybeError storeError;
    MaybeError committed = db_.db.transaction([&]() -> MaybeError {
        for (DownloadInfo* info : infos) {
            if (MaybeError err = insertRow(*info)) {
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
    // No row failed, so the error is the transaction's own: it is logged here and turned into
    // error 10, while a failed row already carries its error.
    if (!storeError) {
        logStatementError(*committed, "commit");
        storeError = Error(ErrorCode::failed, committed->message);
    }
    return storeError;
}

MaybeError DatabaseDownloadStore::update(DownloadInfo& info) {
    // A deleted task reports success without a write, so its runner can end normally.
    if (info.detached) {
        return std::nullopt;
    }
    std::vector<SqlValue> values = info.updateValues();
    if (MaybeError err = db_.write(downloadListStatements().update, values)) {
        return err;
    }
    info.storedRow = std::move(values);
    return std::nullopt;
}

void DatabaseDownloadStore::update(const std::vector<DownloadInfo*>& infos) {
    if (infos.empty()) {
        return;
    }
    const std::string& sql = downloadListStatements().update;
    MaybeError err = db_.db.transaction([&]() -> MaybeError {
        Statement stmt(db_.db.handle(), sql);
        for (DownloadInfo* info : infos) {
            // One prepared statement serves all the rows, so it is reset before each new binding.
            stmt.reset();
            MaybeError failed = stmt.bind(info->updateValues());
            if (!failed) {
                failed = stmt.run();
            }
            if (failed) {
                return failed;
            }
        }
        return std::nullopt;
    });
    if (err) {
        logStatementError(*err, sql);
        return;
    }
    // Only after the commit: when the batch fails, the records still differ from their storedRow
    // and a later poll picks them up again.
    for (DownloadInfo* info : infos) {
        info->storedRow = info->updateValues();
    }
}

MaybeError DatabaseDownloadStore::remove(DownloadInfo& info) {
    return db_.write(downloadListStatements().remove, {info.id});
}
