/*
 * Keeps one conversion task: works out its names, source facts, thumbnail, size and progress, and
 * maps it to JSON and to a row of convert_list. One field table drives the JSON, the SQL and the
 * row reading, so a field changed there changes in all of them. A probe of the source supplies the
 * duration that settle later needs to turn written time into a percentage. Reading a row also
 * keeps a copy of its values, against which later changes are detected. Nothing here takes a lock.
 */
#include "convertInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>
#include <tuple>

#include "cmd.h"
#include "db.h"
#include "debuger.h"
#include "fieldTable.h"
#include "files.h"
#include "paths.h"
#include "utils.h"

namespace fs = std::filesystem;

namespace {

// In order of preference: the first one found on the disk wins.
constexpr const char* kThumbnailExts[] = {"jpg", "png", "jpeg"};

using C = ConvertInfo;
using fields::Columns;
using fields::Computed;
using fields::Field;

// The JSON form names the output in the finished view and the source otherwise.
std::string viewedFile(const C& info, bool finished) {
    return finished ? info.mp3File() : info.file;
}
// "size" has no column of its own. Both sizes are stored separately and kept out of the JSON, and
// this picks the one that belongs to the view.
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

// Sets fileName, which carries no extension. With temp it is the name, eight characters and
// "-temp"; otherwise it is the candidate, made unique among the entries of filePath. A folder that
// cannot be listed leaves fileName as it was.
void ConvertInfo::calculateFileName(bool temp, const std::string& candidate) {
    if (temp) {
        Result<std::string> random = generateRandomString(8);
        std::string tail = random.value;
        if (random.error || tail.size() != 8) {
            // Without a random text the last eight digits of the clock serve instead: 1712345678
            // gives "12345678".
            std::string seconds = std::to_string(nowSeconds());
            tail = seconds.substr(seconds.size() > 8 ? seconds.size() - 8 : 0);
        }
        fileName = name + "-" + tail + "-temp";
        return;
    }
    std::vector<std::string> entries;
    std::error_code ec;
    fs::directory_iterator it(filePath, ec);
    // increment(ec) reports a failure through ec where ++ would throw; the loop then ends and the
    // check below it gives up, since a partial listing could miss a clash.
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
        // Compares only the beginning, so "song.mp3.part" blocks "song" too. With song.mp3 and
        // song(1).mp3 in the folder, "song" becomes "song(1)" and then "song(1)(1)".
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

// Fills the task from ffprobe's JSON. The audio flag, cover stream, duration and title start
// afresh at each call, while samplingRate and bitrate are filled only when empty, and quality and
// durationSeconds keep their old values when the probe gives none.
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
            // An attached picture is cover art that ffprobe lists as a stream. The first one's
            // index is kept, and all are skipped below, so that a 600-pixel cover ahead of a
            // 1080-line video does not make the quality "600p".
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
            // Only the first audio stream counts; the break below keeps later ones from filling a
            // value this one lacks.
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
    // Zero stands for an unknown duration, and convertProgress relies on that. NaN, infinite and
    // negative values end up here as zero too.
    duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    if (duration > 0) {
        // Rounded for the row and the JSON, so 212.6 is stored as 213; duration keeps the fraction
        // for the progress.
        durationSeconds = std::llround(duration);
    }
    const ::json* tags = facts ? member(*facts, "tags") : nullptr;
    title = tags ? memberText(*tags, "title") : std::string();
    // Tag names come in the case the media file uses, so the capitals are tried second.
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
    // Set before the search, so that a task without a picture does not go to the disk again at
    // every settle.
    thumbnailSearched = true;
    for (const char* ext : kThumbnailExts) {
        // Looks for the task's name and not fileName, which may carry a "-temp" or "(1)" ending.
        std::string candidate = joinPath(filePath, name + "." + ext);
        if (MaybeError err = statFile(candidate)) {
            debug("calculateInfo with error: %v", err->message);
            continue;
        }
        thumbnail = candidate;
        break;
    }
}

// Brings the derived fields in line with the status. A negative writtenMicros means there is no
// new figure, and progress stays as it is. A finished task already at 100 returns at once, without
// touching the disk.
void ConvertInfo::settle(int64_t writtenMicros) {
    if (status == ConvertStatus::finish && progress == 100) {
        return;
    }
    findThumbnail();
    if (format.empty()) {
        // "clip.webm" gives "webm"; a text without a dot is used whole.
        size_t dot = file.rfind('.');
        format = dot == std::string::npos ? file : file.substr(dot + 1);
    }
    if (status == ConvertStatus::finish) {
        progress = 100;
    } else if (writtenMicros >= 0) {
        // Microseconds become seconds first: 30000000 written of a 120-second source gives 25.
        progress = convertProgress(static_cast<double>(writtenMicros) / 1e6, duration);
    }
}

// Measures the output or the source once and returns true when it did, which tells the caller that
// the size was just taken. Zero means not yet known, so a file that does not exist yet is tried
// again at the next call.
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

ojson ConvertInfo::jsonView(bool finish) const {
    return fields::toJSON(kFields, *this, finish);
}

std::string convertListTable() {
    return fields::tableDefinition(kFields, "convert_list");
}

std::vector<std::string> convertListAddedColumns() {
    // Rows already in the table take these defaults, which match the unknown state of a task: no
    // duration, no title, and -1 for no cover stream. The column names must stay equal to those in
    // the field table.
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

// A chosen bitrate wins. The automatic one may be empty, when the source's bitrate is not known.
std::string ConvertInfo::requestedBitrate() const {
    return audioBitrate.empty() ? automaticBitrate(bitrate) : audioBitrate;
}

// Rounds the source's bitrate up to one of three steps, with 320000 as the ceiling: "96000" gives
// "128000", "128001" gives "256000" and "300000" gives "320000".
std::string automaticBitrate(const std::string& sourceBitrate) {
    int64_t bits = 0;
    auto [end, ec] =
        std::from_chars(sourceBitrate.data(), sourceBitrate.data() + sourceBitrate.size(), bits);
    // The whole text must be a positive number; "128k", "N/A", an empty text and "0" all give an
    // empty result.
    if (ec != std::errc() || end != sourceBitrate.data() + sourceBitrate.size() || bits <= 0) {
        return {};
    }
    // The thresholds of the row's text: what it shows is what is made.
    if (bits <= 128'000) {
        return "128000";
    }
    return bits <= 256'000 ? "256000" : "320000";
}

std::vector<SqlValue> ConvertInfo::insertValues() const {
    return fields::insertValues<kFields>(*this);
}

std::vector<SqlValue> ConvertInfo::updateValues() const {
    return fields::updateValues<kFields>(*this);
}

void ConvertInfo::readRow(const Statement& row) {
    fields::readRow(kFields, row, *this);
    // Taken through updateValues, the same list changedSinceStored compares, so a freshly read
    // task counts as unchanged. Code that writes the row has to refresh this copy, or the task
    // keeps counting as changed.
    storedRow = updateValues();
}

bool ConvertInfo::changedSinceStored() const {
    return updateValues() != storedRow;
}

const TableStatements& convertListStatements() {
    // Built once, on first use. Names and placeholders come from the same column set, so they
    // agree in number and order, and "returning id" hands back the key of the new row.
    static const TableStatements statements{
        "insert into convert_list (" + fields::columnList(kFields, Columns::inserted) +
            ") values (" + fields::placeholders(kFields, Columns::inserted) + ") returning id",
        fields::updateStatement(kFields, "convert_list"),
        fields::deleteStatement(kFields, "convert_list"),
        fields::selectStatement(kFields, "convert_list"),
    };
    return statements;
}

// Gives 0 to 99 and never 100, which settle sets only for a finished task. Fractions are cut:
// 119.9 of 120 seconds gives 99, and so does 130 of 120.
int64_t convertProgress(double written, double duration) {
    if (!(duration > 0)) {
        return 0;
    }
    double percent = written / duration * 100;
    // Written as a negation so that NaN, for which every comparison is false, also gives 0 and
    // never reaches the cast.
    if (!(percent > 0)) {
        return 0;
    }
    if (percent >= 100) {
        return 99;
    }
    return static_cast<int64_t>(percent);
}

// The status alone decides, so a task is in exactly one of the two lists, and whatever is not
// finished counts as unfinished.
bool inConvertList(const ConvertInfo& info, bool finished) {
    return (info.status == ConvertStatus::finish) == finished;
}

json convertInfoList(const std::vector<ConvertInfo*>& infos, bool finished) {
    std::vector<json> objects;
    for (const ConvertInfo* info : infos) {
        if (inConvertList(*info, finished)) {
            // Going through text turns the ordered object into a plain json one, whose members are
            // sorted by key.
            objects.push_back(parseJSON(dumpJSON(info->jsonView(finished))));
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

// The text counterpart of convertInfoList, with the same filter and the same order, highest id
// first, but no JSON object built for each task. It sorts borrowed pointers, so the tasks must
// stay alive and unchanged during the call.
std::string convertInfoListText(const std::vector<ConvertInfo*>& infos, bool finished) {
    std::vector<const ConvertInfo*> listed;
    for (const ConvertInfo* info : infos) {
        if (inConvertList(*info, finished)) {
            listed.push_back(info);
        }
    }
    std::sort(listed.begin(), listed.end(),
              [](const ConvertInfo* a, const ConvertInfo* b) { return a->id > b->id; });
    std::string out = "[";
    for (const ConvertInfo* info : listed) {
        // More than the opening bracket means that a task has been written already. With nothing
        // listed the result is "[]".
        if (out.size() > 1) {
            out += ',';
        }
        // The members in key order, as a generic JSON value writes them.
        fields::appendJSON<kFields, true>(out, *info, finished);
    }
    out += ']';
    return out;
}
