/*
 * Carries out what the conversion scheduler asks of the outside world. The tools half turns a task
 * into a prepared ffmpeg run, makes and removes still pictures, and probes files; the store half
 * keeps the records and their rows in step. A record's storedRow mirrors its row and is set only
 * after a write succeeded, so comparing the two tells what still has to be written. Nothing here
 * takes a lock: the scheduler holds its own mutex wherever a record it has already admitted is
 * passed in.
 */
#include "convertSeam.h"

#include <filesystem>
#include <system_error>

#include "childProcess.h"
#include "cmd.h"
#include "configInfo.h"
#include "db.h"
#include "debuger.h"
#include "paths.h"
#include "utils.h"
namespace {

// The folder of the conversions' pictures in the data folder.
std::string pictureFolder(const ConfigInfo& config) {
    // Both making and removing a picture go through this path, so the ownership test in
    // removeThumbnail matches where thumbnail() writes.
    return joinPath(config.path, "thumbnails");
}

// The source's own picture, else the task's picture file when there is one.
Mp3Tags tagsOf(const ConvertInfo& task) {
    Mp3Tags tags;
    tags.title = task.title.empty() ? task.name : task.title;
    tags.coverStream = task.coverStream;
    std::error_code ec;
    // A cover stream of 0 or more wins, and the picture file is then not even looked at. An empty
    // file is left out, and the closing test of ec drops one whose size could not be read.
    if (tags.coverStream < 0 && !task.thumbnail.empty() &&
        std::filesystem::is_regular_file(task.thumbnail, ec) &&
        std::filesystem::file_size(task.thumbnail, ec) > 0 && !ec) {
        tags.coverFile = task.thumbnail;
    }
    return tags;
}

}  // namespace

Result<std::shared_ptr<ToolRun>> SystemConvertTools::prepareConversion(
    const ConvertInfo& task, const std::string& out,
    std::function<void(std::string_view)> progress) {
    Result<std::shared_ptr<ToolRun>> result;
    Mp3Tags tags = tagsOf(task);
    auto prepared = ffmpegConvertVideioToMp3(config_.exeDir, task.file, task.requestedBitrate(),
                                             task.audioSampleRate, task.volume, out, &tags);
    if (prepared.error) {
        result.error = prepared.error;
        return result;
    }
    // The sink has to be in place before the run starts; the scheduler's worker starts it later,
    // through the returned ToolRun.
    prepared.value->setOutputSink(std::move(progress));
    result.value = std::make_shared<ChildRun>(std::move(prepared.value));
    return result;
}

std::string SystemConvertTools::thumbnail(const std::string& in) {
    std::string folder = pictureFolder(config_);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        debug("create thumbnail folder failed: %v", ec.message());
        return {};
    }
    // The random tag keeps pictures of different tasks apart, even when their sources share a
    // name.
    Result<std::string> tag = generateRandomString(16);
    if (tag.error) {
        return {};
    }
    std::string out = joinPath(folder, "convert-" + tag.value + ".jpg");
    ffmpegGetVideoThumbnail(config_.exeDir, in, out);
    // Whether the file exists decides the result, not what ffmpeg reported.
    return std::filesystem::is_regular_file(out, ec) ? out : std::string();
}

void SystemConvertTools::removeThumbnail(const std::string& picture) {
    if (picture.empty()) {
        return;
    }
    std::filesystem::path folder = std::filesystem::path(pictureFolder(config_));
    std::filesystem::path file = std::filesystem::path(picture);
    // Only a picture of our own folder: a picture beside the source belongs to the user.
    if (file.parent_path().lexically_normal() != folder.lexically_normal()) {
        return;
    }
    std::error_code ec;
    // remove() also returns false for a file that is already gone, but then leaves ec clear, so
    // only real failures are logged.
    if (!std::filesystem::remove(file, ec) && ec) {
        debug("remove thumbnail failed: %v", ec.message());
    }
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
    // The temporary name must be set before insertValues() reads the record, or the row would lack
    // it.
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
    // The id is read while the returned row is current, before run() goes on with the statement; 0
    // means no row came back.
    int64_t newId = !err && row.value ? stmt.columnInt(0) : 0;
    if (!err) {
        err = stmt.run();
    }
    if (err) {
        logStatementError(*err, sql);
        result.error = Error(ErrorCode::failed, err->message);
        return result;
    }
    // The id goes into a copy for the log only: the caller's record must not carry an id that a
    // rollback could still take away.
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
        // The id follows the columns, the same layout updateValues() gives, so that later
        // comparisons line up.
        info.storedRow.emplace_back(result.value);
    }
    return result;
}

MaybeError DatabaseConvertStore::insert(const std::vector<ConvertInfo*>& infos) {
    // Ids wait here until the commit. If the third of three inserts fails, two ids have been
    // collected but no record has received one.
    std::vector<int64_t> ids;
    MaybeError failedRow;
    MaybeError err = db_.db.transaction([&]() -> MaybeError {
        for (ConvertInfo* info : infos) {
            Result<int64_t> inserted = writeNewRow(*info);
            if (inserted.error) {
                // Marks a failure that writeNewRow has already logged, so that only other failures
                // are logged below.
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
    // A deleted task counts as success, so a worker that is still finishing needs no special case.
    if (info.detached) {
        return std::nullopt;
    }
    std::vector<SqlValue> values = info.updateValues();
    if (MaybeError err = db_.write(convertListStatements().update, values)) {
        return err;
    }
    // Reached only after a successful write: a failed one leaves the record counting as changed,
    // to be tried again. The time and progress saved here pace the polls in convertListText:
    // stored at 40 percent, a running task is next written at 45, or once a second has passed.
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
    // A single row needs no transaction around it.
    if (changed.size() == 1) {
        (void)update(*changed.front(), now);
        return;
    }
    (void)db_.db.transaction([&]() -> MaybeError {
        for (ConvertInfo* info : changed) {
            (void)update(*info, now);
        }
        // No error is passed on even when a row failed, so one bad row does not call for undoing
        // the others.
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
        // The list test comes first, so files of tasks outside this list are not measured.
        // Measuring must precede the text below, which shows the sizes.
        if (inConvertList(*info, finished) && info->learnSize(finished)) {
            (void)update(*info, now);
        }
    }
    return convertInfoListText(infos, finished);
}
