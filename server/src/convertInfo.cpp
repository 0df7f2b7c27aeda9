#include "convertInfo.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>
#include <tuple>

#include "cmd.h"
#include "db.h"
#include "debuger.h"
#include "fieldTable.h"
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

using C = ConvertInfo;
using fields::Columns;
using fields::Computed;
using fields::Field;

// The JSON form names the output in the finished view and the source otherwise.
std::string viewedFile(const C& info, bool finished) {
    return finished ? info.mp3File() : info.file;
}
int64_t viewedSize(const C& info, bool finished) {
    return finished ? info.audioSize : info.videoSize;
}

// The fields of a task, in the order of its JSON form; the stored ones are also in the order
// of the columns of convert_list.
constexpr auto kFields = std::tuple{
    Field{&C::id, "id", fields::kIntegerKey, fields::kKey | fields::kAssigned},
    Field{&C::name, "name", fields::kText},
    Field{&C::fileName, "fileName", fields::kText, fields::kStoredOnly},
    Field{&C::file, "file", fields::kText, fields::kStoredOnly},
    Computed{"file", &viewedFile},
    Computed{"size", &viewedSize},
    Field{&C::filePath, "filePath", fields::kText},
    Field{&C::audioBitrate, "audioBitrate", fields::kText},
    Field{&C::audioSampleRate, "audioSampleRate", fields::kText},
    Field{&C::status, "status", fields::kText},
    Field{&C::progress, "progress", fields::kInteger},
    Field{&C::thumbnail, "thumbnail", fields::kText},
    Field{&C::format, "format", fields::kText},
    Field{&C::quality, "quality", fields::kText},
    Field{&C::samplingRate, "samplingRate", fields::kText},
    Field{&C::bitrate, "bitrate", fields::kText},
    Field{&C::volume, "volume", fields::kInteger},
    Field{&C::totalTime, "totalTime", fields::kInteger},
    Field{&C::finishTime, "finishTime", fields::kInteger},
    Field{&C::videoSize, "videoSize", fields::kInteger, fields::kStoredOnly},
    Field{&C::audioSize, "audioSize", fields::kInteger, fields::kStoredOnly},
    Field{&C::durationSeconds, "duration", fields::kInteger},
    Field{&C::title, "title", fields::kText, fields::kStoredOnly},
    Field{&C::coverStream, "coverStream", fields::kInteger, fields::kStoredOnly},
};

const std::string kInsertSql = "insert into convert_list (" +
                               fields::columnList(kFields, Columns::inserted) + ") values (" +
                               fields::placeholders(kFields, Columns::inserted) + ") returning id";
const std::string kUpdateSql = fields::updateStatement(kFields, "convert_list");
const std::string kDeleteSql = fields::deleteStatement(kFields, "convert_list");
const std::string kLoadSql = fields::selectStatement(kFields, "convert_list");

// The values an insert binds, in the order of its columns.
std::vector<SqlValue> columnValues(const ConvertInfo& info) {
    return fields::insertValues<kFields>(info);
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
    // ffprobe answers a file it cannot read with an empty object; no answer at all (no
    // ffprobe, killed) tells nothing about the file.
    sourceDescribed = info.is_object();
    sourceHasAudio = false;
    coverStream = -1;
    const ::json* streams = member(info, "streams");
    if (streams && streams->is_array()) {
        bool pictureHeight = false;
        for (const ::json& stream : *streams) {
            const ::json* disposition = member(stream, "disposition");
            bool picture = disposition && memberInt(*disposition, "attached_pic") == 1;
            if (picture) {
                if (coverStream < 0) {
                    coverStream = memberInt(stream, "index");
                }
                continue;
            }
            if (!pictureHeight && member(stream, "height")) {
                quality = memberText(stream, "height") + "p";
                pictureHeight = true;
            }
        }
        for (const ::json& stream : *streams) {
            if (memberText(stream, "codec_type") != "audio") {
                continue;
            }
            sourceHasAudio = true;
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
    if (duration > 0) {
        durationSeconds = std::llround(duration);
    }
    const ::json* tags = facts ? member(*facts, "tags") : nullptr;
    title = tags ? memberText(*tags, "title") : std::string();
    if (title.empty() && tags) {
        title = memberText(*tags, "TITLE");
    }
}

void ConvertInfo::probeSource(const std::string& exeDir) {
    applySourceFacts(ffprobeGetFileInfo(exeDir, file));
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

void ConvertInfo::measureSize(DB& db, bool finish) {
    // A size not yet known is measured now and kept.
    if (learnSize(finish)) {
        (void)update(db);
    }
}

ojson ConvertInfo::jsonValue(DB& db, bool finish) {
    measureSize(db, finish);
    return jsonView(finish);
}

ojson ConvertInfo::jsonView(bool finish) const {
    return fields::toJSON(kFields, *this, finish);
}

std::string convertListTable() {
    return fields::tableDefinition(kFields, "convert_list");
}

std::vector<std::string> convertListAddedColumns() {
    return {"alter table convert_list add column duration integer default 0",
            "alter table convert_list add column title text default ''",
            "alter table convert_list add column coverStream integer default -1"};
}

void ConvertInfo::formatPath() {
    file = ensureTrailingSlash(file, false);
    filePath = ensureTrailingSlash(filePath, true);
}

std::string ConvertInfo::mp3File() const {
    return joinPath(filePath, fileName + ".mp3");
}

std::string ConvertInfo::requestedBitrate() const {
    return audioBitrate.empty() ? automaticBitrate(bitrate) : audioBitrate;
}

std::string automaticBitrate(const std::string& sourceBitrate) {
    int64_t bits = 0;
    auto [end, ec] =
        std::from_chars(sourceBitrate.data(), sourceBitrate.data() + sourceBitrate.size(), bits);
    if (ec != std::errc() || end != sourceBitrate.data() + sourceBitrate.size() || bits <= 0) {
        return {};
    }
    // The thresholds of the row's text: what it shows is what is made.
    if (bits <= 128'000) {
        return "128000";
    }
    return bits <= 256'000 ? "256000" : "320000";
}

namespace {

// One insert on the shared connection; RETURNING gives the id of this very row, whatever other
// threads insert at the same moment.
Result<int64_t> insertRow(DB& db, ConvertInfo& info) {
    Result<int64_t> result;
    info.calculateFileName(true);
    Statement stmt(db.db.handle(), kInsertSql);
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

Result<int64_t> ConvertInfo::insert(DB& db) {
    Result<int64_t> result = insertRow(db, *this);
    if (!result.error) {
        storedRow = columnValues(*this);
        storedRow.emplace_back(result.value);
    }
    return result;
}

MaybeError insertConvertInfos(DB& db, const std::vector<ConvertInfo*>& infos) {
    std::vector<int64_t> ids;
    MaybeError failedRow;
    MaybeError err = db.db.transaction([&]() -> MaybeError {
        for (ConvertInfo* info : infos) {
            Result<int64_t> inserted = insertRow(db, *info);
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
    return fields::updateValues<kFields>(*this) != storedRow;
}

void storeChangedConvertInfos(DB& db, const std::vector<ConvertInfo*>& infos) {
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
        (void)changed.front()->update(db);
        return;
    }
    (void)db.db.transaction([&]() -> MaybeError {
        for (ConvertInfo* info : changed) {
            (void)info->update(db);
        }
        return std::nullopt;
    });
}

MaybeError ConvertInfo::update(DB& db) {
    if (detached) {
        return std::nullopt;
    }
    std::vector<SqlValue> values = fields::updateValues<kFields>(*this);
    if (MaybeError err = db.write(kUpdateSql, values)) {
        return err;
    }
    storedRow = std::move(values);
    storedAt = steadyNanos();
    storedProgress = progress;
    return std::nullopt;
}

MaybeError ConvertInfo::remove(DB& db) {
    return db.write(kDeleteSql, {id});
}

ConvertInfos loadConvertInfos(DB& db) {
    ConvertInfos infos;
    Statement stmt(db.db.handle(), kLoadSql);
    for (;;) {
        Result<bool> row = stmt.step();
        if (row.error) {
            fatal("%v", row.error->message);
        }
        if (!row.value) {
            break;
        }
        ConvertInfo info;
        fields::readRow(kFields, stmt, info);
        info.storedRow = fields::updateValues<kFields>(info);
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

json convertInfoList(DB& db, const std::vector<ConvertInfo*>& infos, bool finished) {
    std::vector<json> objects;
    for (ConvertInfo* info : infos) {
        if (inConvertList(*info, finished)) {
            objects.push_back(parseJSON(info->json(db, finished)));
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

std::string convertInfoListText(DB& db, const std::vector<ConvertInfo*>& infos, bool finished) {
    std::vector<ConvertInfo*> listed;
    for (ConvertInfo* info : infos) {
        if (inConvertList(*info, finished)) {
            info->measureSize(db, finished);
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
        // The members in key order, as a generic JSON value writes them.
        fields::appendJSON<kFields, true>(out, *info, finished);
    }
    out += ']';
    return out;
}
