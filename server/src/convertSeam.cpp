#include "convertSeam.h"

#include "childProcess.h"
#include "cmd.h"
#include "configInfo.h"
#include "db.h"
#include "debuger.h"

Result<std::shared_ptr<ToolRun>> SystemConvertTools::prepareConversion(
    const ConvertInfo& task, const std::string& out,
    std::function<void(std::string_view)> progress) {
    Result<std::shared_ptr<ToolRun>> result;
    auto prepared = ffmpegConvertVideioToMp3(config_.exeDir, task.file, task.audioBitrate,
                                             task.audioSampleRate, task.volume, out);
    if (prepared.error) {
        result.error = prepared.error;
        return result;
    }
    prepared.value->setOutputSink(std::move(progress));
    result.value = std::make_shared<ChildRun>(std::move(prepared.value));
    return result;
}

void SystemConvertTools::thumbnail(const std::string& in, const std::string& out) {
    ffmpegGetVideoThumbnail(config_.exeDir, in, out);
}

std::string SystemConvertTools::probe(const std::string& file) {
    return ffprobeGetFileInfo(config_.exeDir, file);
}

ConvertInfos DatabaseConvertStore::load() {
    ConvertInfos infos;
    if (MaybeError err = db_.db.eachRow(convertListStatements().load, [&](const Statement& row) {
            infos.emplace_back().readRow(row);
        })) {
        fatal("%v", err->message);
    }
    return infos;
}

// One insert on the shared connection; RETURNING gives the id of this very row, whatever other
// threads insert at the same moment.
Result<int64_t> DatabaseConvertStore::writeNewRow(ConvertInfo& info) {
    const std::string& sql = convertListStatements().insert;
    Result<int64_t> result;
    info.calculateFileName(true);
    Statement stmt(db_.db.handle(), sql);
    MaybeError err = stmt.prepareError();
    if (!err) {
        err = stmt.bind(info.insertValues());
    }
    Result<bool> row;
    if (!err) {
        row = stmt.step();
        err = row.error;
    }
    int64_t newId = !err && row.value ? stmt.columnInt(0) : 0;
    if (!err) {
        err = stmt.run();
    }
    if (err) {
        logStatementError(*err, sql);
        result.error = Error(ErrorCode::failed, err->message);
        return result;
    }
    ConvertInfo logged = info;
    logged.id = newId;
    debug("insert convert info: %v, rc = %v", dumpJSON(logged.jsonView(false)), newId);
    if (!row.value) {
        debug("insert convert info with fail: %v", "sql: no rows in result set");
    }
    result.value = newId;
    return result;
}

Result<int64_t> DatabaseConvertStore::insertRow(ConvertInfo& info) {
    Result<int64_t> result = writeNewRow(info);
    if (!result.error) {
        info.storedRow = info.insertValues();
        info.storedRow.emplace_back(result.value);
    }
    return result;
}

MaybeError DatabaseConvertStore::insert(const std::vector<ConvertInfo*>& infos) {
    std::vector<int64_t> ids;
    MaybeError failedRow;
    MaybeError err = db_.db.transaction([&]() -> MaybeError {
        for (ConvertInfo* info : infos) {
            Result<int64_t> inserted = writeNewRow(*info);
            if (inserted.error) {
                failedRow = inserted.error;
                return inserted.error;
            }
            ids.push_back(inserted.value);
        }
        return std::nullopt;
    });
    if (err) {
        // The rows are rolled back (also when only the commit failed): none is stored.
        if (!failedRow) {
            logStatementError(*err, "commit");
        }
        return failedRow ? *failedRow : Error(ErrorCode::failed, err->message);
    }
    for (size_t i = 0; i < infos.size(); ++i) {
        infos[i]->id = ids[i];
        infos[i]->storedRow = infos[i]->insertValues();
        infos[i]->storedRow.emplace_back(ids[i]);
    }
    return std::nullopt;
}

MaybeError DatabaseConvertStore::update(ConvertInfo& info, int64_t now) {
    if (info.detached) {
        return std::nullopt;
    }
    std::vector<SqlValue> values = info.updateValues();
    if (MaybeError err = db_.write(convertListStatements().update, values)) {
        return err;
    }
    info.storedRow = std::move(values);
    info.storedAt = now;
    info.storedProgress = info.progress;
    return std::nullopt;
}

void DatabaseConvertStore::updateChanged(const std::vector<ConvertInfo*>& infos, int64_t now) {
    std::vector<ConvertInfo*> changed;
    for (ConvertInfo* info : infos) {
        if (!info->detached && info->changedSinceStored()) {
            changed.push_back(info);
        }
    }
    if (changed.empty()) {
        return;
    }
    if (changed.size() == 1) {
        (void)update(*changed.front(), now);
        return;
    }
    (void)db_.db.transaction([&]() -> MaybeError {
        for (ConvertInfo* info : changed) {
            (void)update(*info, now);
        }
        return std::nullopt;
    });
}

MaybeError DatabaseConvertStore::remove(ConvertInfo& info) {
    return db_.write(convertListStatements().remove, {info.id});
}

std::string DatabaseConvertStore::listText(const std::vector<ConvertInfo*>& infos, bool finished,
                                           int64_t now) {
    // A size not yet known is measured now and kept.
    for (ConvertInfo* info : infos) {
        if (inConvertList(*info, finished) && info->learnSize(finished)) {
            (void)update(*info, now);
        }
    }
    return convertInfoListText(infos, finished);
}
