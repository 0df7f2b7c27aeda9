#include "convertInfo.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>

#include "cmd.h"
#include "db.h"
#include "debuger.h"
#include "paths.h"
#include "utils.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kThumbnailExts[] = {"jpg", "png", "jpeg"};

int64_t steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr std::string_view kColumns =
    "name, fileName, file, filePath, audioBitrate, audioSampleRate, status, progress, "
    "thumbnail, format, quality, samplingRate, bitrate, volume, totalTime, finishTime, "
    "videoSize, audioSize";

std::vector<SqlValue> columnValues(const ConvertInfo& info) {
    return {info.name,
            info.fileName,
            info.file,
            info.filePath,
            info.audioBitrate,
            info.audioSampleRate,
            std::string(statusText(info.status)),
            info.progress,
            info.thumbnail,
            info.format,
            info.quality,
            info.samplingRate,
            info.bitrate,
            info.volume,
            info.totalTime,
            info.finishTime,
            info.videoSize,
            info.audioSize};
}

// "stat PATH: reason" when `path` does not exist or cannot be examined.
MaybeError statPath(const std::string& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) {
        if (!ec) {
            ec = std::make_error_code(std::errc::no_such_file_or_directory);
        }
        return Error::withMessage(10, formatText("stat %s: %s", path, ec.message()));
    }
    return std::nullopt;
}

// The size of a file, or none when it cannot be measured.
std::optional<int64_t> fileSize(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return static_cast<int64_t>(size);
}

}  // namespace

void ConvertInfo::calculateFileName(bool temp, const std::string& candidate) {
    if (temp) {
        Result<std::string> random = generateRandomString(8);
        std::string tail = random.value;
        if (random.error || tail.size() != 8) {
            std::string seconds = std::to_string(nowSeconds());
            tail = seconds.substr(seconds.size() > 8 ? seconds.size() - 8 : 0);
        }
        fileName = name + "-" + tail + "-temp";
        return;
    }
    std::vector<std::string> entries;
    std::error_code ec;
    fs::directory_iterator it(filePath, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        entries.push_back(it->path().filename().string());
    }
    if (ec) {
        debug("calculateInfo with error: %v", formatText("open %s: %s", filePath, ec.message()));
        return;
    }
    std::string chosen = candidate;
    for (;;) {
        std::string taken = chosen + ".mp3";
        bool clash = std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
            return entry.compare(0, taken.size(), taken) == 0;
        });
        if (!clash) {
            break;
        }
        chosen += "(1)";
    }
    fileName = chosen;
}

void ConvertInfo::applySourceFacts(const std::string& probe) {
    sourceProbed = true;
    ::json info = parseJSON(probe);
    const ::json* streams = member(info, "streams");
    if (streams && streams->is_array()) {
        for (const ::json& stream : *streams) {
            if (member(stream, "height")) {
                quality = memberText(stream, "height") + "p";
                break;
            }
        }
        for (const ::json& stream : *streams) {
            if (memberText(stream, "codec_type") != "audio") {
                continue;
            }
            if (samplingRate.empty()) {
                samplingRate = memberText(stream, "sample_rate");
            }
            if (bitrate.empty()) {
                bitrate = memberText(stream, "bit_rate");
            }
            break;
        }
    }
    const ::json* facts = member(info, "format");
    double seconds = facts ? memberDouble(*facts, "duration") : 0;
    duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void ConvertInfo::probeSource() {
    applySourceFacts(ffprobeGetFileInfo(file));
}

void ConvertInfo::findThumbnail() {
    if (thumbnailSearched || !thumbnail.empty()) {
        return;
    }
    thumbnailSearched = true;
    for (const char* ext : kThumbnailExts) {
        std::string candidate = joinPath(filePath, name + "." + ext);
        if (MaybeError err = statPath(candidate)) {
            debug("calculateInfo with error: %v", err->message);
            continue;
        }
        thumbnail = candidate;
        break;
    }
}

void ConvertInfo::settle(int64_t writtenMicros) {
    if (status == ConvertStatus::finish && progress == 100) {
        return;
    }
    findThumbnail();
    if (format.empty()) {
        size_t dot = file.rfind('.');
        format = dot == std::string::npos ? file : file.substr(dot + 1);
    }
    if (status == ConvertStatus::finish) {
        progress = 100;
    } else if (writtenMicros >= 0) {
        progress = convertProgress(static_cast<double>(writtenMicros) / 1e6, duration);
    }
}

bool ConvertInfo::learnSize(bool finish) {
    int64_t& size = finish ? audioSize : videoSize;
    if (size == 0) {
        if (auto measured = fileSize(finish ? mp3File() : file)) {
            size = *measured;
            return true;
        }
    }
    return false;
}

void ConvertInfo::measureSize(bool finish) {
    // A size not yet known is measured now and kept.
    if (learnSize(finish)) {
        (void)update();
    }
}

ojson ConvertInfo::jsonValue(bool finish) {
    measureSize(finish);
    return jsonView(finish);
}

ojson ConvertInfo::jsonView(bool finish) const {
    ojson object = ojson::object();
    object["id"] = id;
    object["name"] = name;
    object["file"] = finish ? mp3File() : file;
    object["size"] = finish ? audioSize : videoSize;
    object["filePath"] = filePath;
    object["audioBitrate"] = audioBitrate;
    object["audioSampleRate"] = audioSampleRate;
    object["status"] = std::string(statusText(status));
    object["progress"] = progress;
    object["thumbnail"] = thumbnail;
    object["format"] = format;
    object["quality"] = quality;
    object["samplingRate"] = samplingRate;
    object["bitrate"] = bitrate;
    object["volume"] = volume;
    object["totalTime"] = totalTime;
    object["finishTime"] = finishTime;
    return object;
}

void ConvertInfo::formatPath() {
    file = ensureTrailingSlash(file, false);
    filePath = ensureTrailingSlash(filePath, true);
}

std::string ConvertInfo::mp3File() const {
    return joinPath(filePath, fileName + ".mp3");
}

namespace {

constexpr std::string_view kInsertSql =
    "insert into convert_list (name, fileName, file, filePath, audioBitrate, audioSampleRate, "
    "status, progress, thumbnail, format, quality, samplingRate, bitrate, volume, totalTime, "
    "finishTime, videoSize, audioSize) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?) returning id";

// One insert on the shared connection; RETURNING gives the id of this very row, whatever other
// threads insert at the same moment.
Result<int64_t> insertRow(ConvertInfo& info) {
    Result<int64_t> result;
    info.calculateFileName(true);
    Statement stmt(gDB.db.handle(), kInsertSql);
    MaybeError err = stmt.prepareError();
    if (!err) {
        err = stmt.bind(columnValues(info));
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
        logStatementError(*err, kInsertSql);
        result.error = Error(10, err->message);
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

}  // namespace

Result<int64_t> ConvertInfo::insert() {
    Result<int64_t> result = insertRow(*this);
    if (!result.error) {
        ConvertInfo stored = *this;
        stored.id = result.value;
        storedRow = columnValues(stored);
        storedRow.emplace_back(result.value);
    }
    return result;
}

MaybeError insertConvertInfos(const std::vector<ConvertInfo*>& infos) {
    std::vector<int64_t> ids;
    MaybeError failedRow;
    MaybeError err = gDB.db.transaction([&]() -> MaybeError {
        for (ConvertInfo* info : infos) {
            Result<int64_t> inserted = insertRow(*info);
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
        return failedRow ? *failedRow : Error(10, err->message);
    }
    for (size_t i = 0; i < infos.size(); ++i) {
        infos[i]->id = ids[i];
        infos[i]->storedRow = columnValues(*infos[i]);
        infos[i]->storedRow.emplace_back(ids[i]);
    }
    return std::nullopt;
}

bool ConvertInfo::changedSinceStored() const {
    std::vector<SqlValue> values = columnValues(*this);
    values.emplace_back(id);
    return values != storedRow;
}

void storeChangedConvertInfos(const std::vector<ConvertInfo*>& infos) {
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
        (void)changed.front()->update();
        return;
    }
    (void)gDB.db.transaction([&]() -> MaybeError {
        for (ConvertInfo* info : changed) {
            (void)info->update();
        }
        return std::nullopt;
    });
}

MaybeError ConvertInfo::update() {
    if (detached) {
        return std::nullopt;
    }
    constexpr std::string_view sql =
        "update convert_list set name = ?, fileName = ?, file = ?, filePath = ?, "
        "audioBitrate = ?, audioSampleRate = ?, status = ?, progress = ?, thumbnail = ?, "
        "format = ?, quality = ?, samplingRate = ?, bitrate = ?, volume = ?, totalTime = ?, "
        "finishTime = ?, videoSize = ?, audioSize = ? where id = ?";
    std::vector<SqlValue> values = columnValues(*this);
    values.emplace_back(id);
    if (auto result = gDB.db.execute(sql, values); result.error) {
        logStatementError(*result.error, sql);
        return Error(10, result.error->message);
    }
    storedRow = std::move(values);
    storedAt = steadyNanos();
    storedProgress = progress;
    return std::nullopt;
}

MaybeError ConvertInfo::remove() {
    constexpr std::string_view sql = "delete from convert_list where id = ?";
    if (auto result = gDB.db.execute(sql, {id}); result.error) {
        logStatementError(*result.error, sql);
        return Error(10, result.error->message);
    }
    return std::nullopt;
}

ConvertInfos loadConvertInfos() {
    ConvertInfos infos;
    std::string sql = formatText("select id, %s from convert_list", kColumns);
    Statement stmt(gDB.db.handle(), sql);
    for (;;) {
        Result<bool> row = stmt.step();
        if (row.error) {
            fatal("%v", row.error->message);
        }
        if (!row.value) {
            break;
        }
        ConvertInfo info;
        int c = 0;
        info.id = stmt.columnInt(c++);
        info.name = stmt.columnText(c++);
        info.fileName = stmt.columnText(c++);
        info.file = stmt.columnText(c++);
        info.filePath = stmt.columnText(c++);
        info.audioBitrate = stmt.columnText(c++);
        info.audioSampleRate = stmt.columnText(c++);
        parseStatus(stmt.columnText(c++), info.status);
        info.progress = stmt.columnInt(c++);
        info.thumbnail = stmt.columnText(c++);
        info.format = stmt.columnText(c++);
        info.quality = stmt.columnText(c++);
        info.samplingRate = stmt.columnText(c++);
        info.bitrate = stmt.columnText(c++);
        info.volume = stmt.columnInt(c++);
        info.totalTime = stmt.columnInt(c++);
        info.finishTime = stmt.columnInt(c++);
        info.videoSize = stmt.columnInt(c++);
        info.audioSize = stmt.columnInt(c++);
        info.storedRow = columnValues(info);
        info.storedRow.emplace_back(info.id);
        infos.push_back(std::move(info));
    }
    return infos;
}

int64_t convertProgress(double written, double duration) {
    if (!(duration > 0)) {
        return 0;
    }
    double percent = written / duration * 100;
    if (!(percent > 0)) {
        return 0;
    }
    if (percent >= 100) {
        return 99;
    }
    return static_cast<int64_t>(percent);
}

bool inConvertList(const ConvertInfo& info, bool finished) {
    return (info.status == ConvertStatus::finish) == finished;
}

json convertInfoList(const std::vector<ConvertInfo*>& infos, bool finished) {
    std::vector<json> objects;
    for (ConvertInfo* info : infos) {
        if (inConvertList(*info, finished)) {
            objects.push_back(parseJSON(info->json(finished)));
        }
    }
    std::sort(objects.begin(), objects.end(),
              [](const json& a, const json& b) { return memberInt(a, "id") > memberInt(b, "id"); });
    json list = json::array();
    for (json& object : objects) {
        list.push_back(std::move(object));
    }
    return list;
}

std::string convertInfoListText(const std::vector<ConvertInfo*>& infos, bool finished) {
    std::vector<ConvertInfo*> listed;
    for (ConvertInfo* info : infos) {
        if (inConvertList(*info, finished)) {
            info->measureSize(finished);
            listed.push_back(info);
        }
    }
    std::sort(listed.begin(), listed.end(),
              [](const ConvertInfo* a, const ConvertInfo* b) { return a->id > b->id; });
    std::string out = "[";
    for (const ConvertInfo* info : listed) {
        if (out.size() > 1) {
            out += ',';
        }
        auto text = [&](const char* key, std::string_view value) {
            out += key;
            appendJSONText(out, value);
        };
        auto number = [&](const char* key, int64_t value) {
            out += key;
            out += std::to_string(value);
        };
        // The members in key order, as a generic JSON value writes them.
        text("{\"audioBitrate\":", info->audioBitrate);
        text(",\"audioSampleRate\":", info->audioSampleRate);
        text(",\"bitrate\":", info->bitrate);
        text(",\"file\":", finished ? info->mp3File() : info->file);
        text(",\"filePath\":", info->filePath);
        number(",\"finishTime\":", info->finishTime);
        text(",\"format\":", info->format);
        number(",\"id\":", info->id);
        text(",\"name\":", info->name);
        number(",\"progress\":", info->progress);
        text(",\"quality\":", info->quality);
        text(",\"samplingRate\":", info->samplingRate);
        number(",\"size\":", finished ? info->audioSize : info->videoSize);
        text(",\"status\":", statusText(info->status));
        text(",\"thumbnail\":", info->thumbnail);
        number(",\"totalTime\":", info->totalTime);
        number(",\"volume\":", info->volume);
        out += '}';
    }
    out += ']';
    return out;
}
