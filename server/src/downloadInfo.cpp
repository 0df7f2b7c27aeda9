#include "downloadInfo.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "cmd.h"
#include "debuger.h"
#include "fieldTable.h"
#include "formater.h"
#include "htmlEntities.h"
#include "paths.h"
#include "utf8.h"
#include "utils.h"

namespace {

// The most bytes of a title that go into a file name: a file system takes 255 per name, and a
// download adds its temporary tag ("-XXXXXXXX-temp"), yt-dlp its intermediate parts
// (".f<format>.mp4-Frag12"), and the final name "(1)" and extensions (".en.vtt").
constexpr size_t kNameBytes = 200;
// How far back from the cut a blank is looked for, in characters.
constexpr size_t kWordBoundaryChars = 20;

using D = DownloadInfo;
using fields::Field;

// The fields of a task, in the order of its JSON form; the stored ones are also in the order
// of the columns of download_list.
constexpr auto kFields = std::tuple{
    Field{&D::id, "id", fields::kTextKey, fields::kKey},
    Field{&D::name, "name", fields::kText},
    Field{&D::fileName, "fileName", fields::kText, fields::kStoredOnly},
    Field{&D::path, "path", fields::kText},
    Field{&D::url, "url", fields::kText},
    Field{&D::format, "format", fields::kText},
    Field{&D::quality, "quality", fields::kText},
    Field{&D::downloadThumbnail, "downloadThumbnail", fields::kBool},
    Field{&D::downloadSubtitle, "downloadSubtitle", fields::kBool},
    Field{&D::subtitleLang, "subtitleLang", fields::kText},
    Field{&D::subtitleUrl, "subtitleUrl", fields::kText},
    Field{&D::thumbnail, "thumbnail", fields::kText},
    Field{&D::progress, "progress", fields::kInteger},
    Field{&D::status, "status", fields::kText},
    Field{&D::downloadedSize, "downloadedSize", fields::kInteger},
    Field{&D::totalSize, "totalSize", fields::kInteger},
    Field{&D::downloadSpeed, "downloadSpeed", fields::kInteger},
    Field{&D::videoTime, "videoTime", fields::kText},
    Field{&D::time, "time"},
    Field{&D::totalTime, "totalTime", fields::kInteger},
    Field{&D::finishTime, "finishTime", fields::kInteger},
    Field{&D::cookiePath, "cookiePath", fields::kText, fields::kStoredOnly},
    Field{&D::createdAt, "createdAt", fields::kInteger, fields::kWrittenOnce},
    Field{&D::isLive, "isLive", fields::kBool, fields::kWrittenOnce},
    Field{&D::failure, "failure", fields::kText},
};

using fields::Columns;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string cleanTaskName(std::string_view name) {
    std::string clean = decodeHTMLEntities(name);
    for (char& c : clean) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '#';
        }
    }
    if (clean.empty() || clean == "." || clean == "..") {
        return "_";
    }
    return clean;
}

std::string taskFileName(std::string_view name) {
    std::string file = sanitizeFileName(name);
    if (file.size() <= kNameBytes) {
        return file;
    }
    size_t cut = utf8Cut(file, kNameBytes);
    // A cut at a blank rather than inside a word, when one is near.
    size_t pos = cut;
    for (size_t chars = 0; pos > 0 && chars < kWordBoundaryChars; ++chars) {
        do {
            --pos;
        } while (pos > 0 && (static_cast<unsigned char>(file[pos]) & 0xC0) == 0x80);
        if (file[pos] == ' ') {
            cut = pos;
            break;
        }
    }
    file.resize(cut);
    // What a shortened name ends with follows the rules of any name (no trailing blank or dot).
    return sanitizeFileName(file);
}

void DownloadInfo::loadFromJSON(const ::json& object) {
    fields::fromJSON(kFields, object, *this);
    path = ensureTrailingSlash(path, true);
}

ojson DownloadInfo::toJSON() const {
    return fields::toJSON(kFields, *this);
}

void DownloadInfo::appendJSON(std::string& out) const {
    fields::appendJSON<kFields>(out, *this);
}

std::string downloadListTable() {
    return fields::tableDefinition(kFields, "download_list");
}

void DownloadInfo::calculateFileName(bool temp, const std::string& candidate) {
    if (temp) {
        name = cleanTaskName(name);
        Result<std::string> random = generateRandomString(8);
        std::string tag = random.value;
        if (!random.ok()) {
            std::string seconds = std::to_string(nowSeconds());
            tag = seconds.substr(seconds.size() > 8 ? seconds.size() - 8 : 0);
        }
        // yt-dlp writes under exactly this name: it holds nothing its output template would
        // expand or read as a folder.
        fileName = inertFileName(taskFileName(name)) + "-" + tag + "-temp";
        return;
    }
    FolderListing listing = listFolder(path);
    if (listing.error) {
        debug("calculateInfo with error: %v", listing.error->message);
        return;
    }
    std::string chosen = candidate;
    while (listing.hasPrefix(chosen + ".")) {
        chosen += "(1)";
    }
    fileName = chosen;
}

MaybeError DownloadInfo::createTempPath() {
    tempPath.clear();
    std::string folder = joinPath(path, "temp");
    if (MaybeError err = createFolders(folder, 0755)) {
        debug("temp path failed: %v, path = %s", err->message, folder);
        return Error(ErrorCode::accessDenied);
    }
    tempPath = ensureTrailingSlash(folder, true);
    return std::nullopt;
}

bool DownloadInfo::settled() const {
    return status == DownloadStatus::finish && (progress == 100 || isLive);
}

void DownloadInfo::measure(const FolderListing& listing, int64_t now) {
    if (listing.error) {
        debug("calculateInfo with error: %v", listing.error->message);
        return;
    }
    int64_t sum = listing.sizeOfPrefix(fileName + ".");
    downloadedSize = std::max(downloadedSize, sum);
    int64_t elapsed = totalTime;
    if (status == DownloadStatus::finish) {
        totalSize = std::max(totalSize, sum);
        progress = 100;
    } else {
        // Without a known total the bytes written still count: the row shows them and the
        // task is under way.
        if (totalSize > 0 && totalSize < downloadedSize && !isLive) {
            downloadedSize = totalSize;
        }
        if (isLive) {
            totalSize = downloadedSize;
        }
        if (totalSize != 0) {
            progress = static_cast<int64_t>(static_cast<long double>(downloadedSize) * 100 /
                                            static_cast<long double>(totalSize));
        }
        if (progress >= 100 && !isLive) {
            progress = 99;
        }
        // Only a run under way adds to the time spent: a stopped task keeps its figures.
        if (startTime != 0) {
            elapsed += now - startTime;
        }
    }
    double seconds = static_cast<double>(elapsed) / 1e9;
    downloadSpeed =
        seconds > 0 ? static_cast<int64_t>(static_cast<double>(downloadedSize) / seconds) : 0;
    if (downloadSpeed != 0) {
        int64_t remaining = (totalSize - downloadedSize) / downloadSpeed;
        time = formatDuration(std::max<int64_t>(remaining, 0));
    }
    if ((progress > 0 || downloadedSize > 0) && status == DownloadStatus::analyzing) {
        status = DownloadStatus::downloading;
    }
}

bool DownloadInfo::calculateFrom(const FolderListing& listing, int64_t now) {
    if (settled()) {
        return false;
    }
    std::lock_guard lock(mutex);
    measure(listing, now);
    return changedSinceStored();
}

MaybeError DownloadInfo::finishFiles(bool liveStop, int64_t now) {
    const std::string tempName = fileName;
    const std::string destination = path;
    bool written = false;
    for (const auto& entry : listFolder(tempPath).entries) {
        written = written || (entry.plainFile && startsWith(entry.name, tempName + "."));
    }
    if (!written) {
        Error err(ErrorCode::failed, formatText("no file of %s in %s", tempName, tempPath));
        debug("downloading work rename file failed with error: %v", err);
        return err;
    }
    fileName = taskFileName(name);
    calculateFileName(false, fileName);
    if (!tempName.empty() && !fileName.empty() && tempName != fileName) {
        if (MaybeError err = renameFiles(tempPath, tempName, fileName, path)) {
            debug("downloading work rename file failed with error: %v", *err);
            path = tempPath;
            if (!liveStop) {
                calculateFileName(false, taskFileName(name));
            }
            if (MaybeError again = renameFiles(tempPath, tempName, fileName, "")) {
                debug("downloading work rename file failed with error: %v", *again);
                path = destination;
                fileName = tempName;
                return again;
            }
        }
    }
    name = fileName;
    finishTime = now / 1'000'000'000;
    return std::nullopt;
}

std::vector<SqlValue> DownloadInfo::updateValues() const {
    return fields::updateValues<kFields>(*this);
}

void DownloadInfo::stampNew() {
    // Creation stamps order the lists and the queue: never two tasks with the same one.
    createdAt = uniqueNanos();
    status = DownloadStatus::waiting;
    calculateFileName(true, "");
}

std::vector<SqlValue> DownloadInfo::insertValues() const {
    return fields::insertValues<kFields>(*this);
}

void DownloadInfo::readRow(const Statement& row) {
    fields::readRow(kFields, row, *this);
    storedRow = updateValues();
}

const TableStatements& downloadListStatements() {
    static const TableStatements statements{
        "insert into download_list(" + fields::columnList(kFields, Columns::inserted) +
            ") values(" + fields::placeholders(kFields, Columns::inserted) + ")",
        fields::updateStatement(kFields, "download_list"),
        fields::deleteStatement(kFields, "download_list"),
        fields::selectStatement(kFields, "download_list") + " order by createdAt desc",
    };
    return statements;
}

std::string measuredFolder(const DownloadInfo& info) {
    return info.tempPath.empty() ? info.path : info.tempPath;
}

std::vector<DownloadInfo*> refreshDownloadInfos(const std::vector<DownloadInfo*>& infos,
                                                int64_t now,
                                                std::map<std::string, FolderListing> listings) {
    std::vector<DownloadInfo*> changed;
    for (DownloadInfo* info : infos) {
        if (info->settled()) {
            continue;
        }
        const std::string folder = measuredFolder(*info);
        auto it = listings.find(folder);
        if (it == listings.end()) {
            it = listings.emplace(folder, listFolder(folder)).first;
        }
        if (info->calculateFrom(it->second, now)) {
            changed.push_back(info);
        }
    }
    return changed;
}

namespace {

std::vector<DownloadInfo*> newestFirst(const std::vector<DownloadInfo*>& infos) {
    std::vector<DownloadInfo*> sorted = infos;
    std::sort(sorted.begin(), sorted.end(), [](const DownloadInfo* a, const DownloadInfo* b) {
        return a->createdAt != b->createdAt ? a->createdAt > b->createdAt : a->id < b->id;
    });
    return sorted;
}

}  // namespace

std::vector<DownloadInfo*> downloadInfo(const std::vector<DownloadInfo*>& infos, int64_t now,
                                        std::map<std::string, FolderListing> listings,
                                        std::vector<DownloadInfo*>* changed) {
    std::vector<DownloadInfo*> refreshed = refreshDownloadInfos(infos, now, std::move(listings));
    if (changed != nullptr) {
        changed->insert(changed->end(), refreshed.begin(), refreshed.end());
    }
    return newestFirst(infos);
}

std::vector<std::string> downloadListAddedColumns() {
    return {"alter table download_list add column failure text default ''"};
}

std::string downloadFailureReason(std::string_view output) {
    // The last error line counts; yt-dlp writes it after the retries and warnings.
    std::string_view line;
    for (size_t end = output.size(); end > 0;) {
        size_t start = output.rfind('\n', end - 1);
        start = start == std::string_view::npos ? 0 : start + 1;
        std::string_view candidate = output.substr(start, end - start);
        if (candidate.find("ERROR:") != std::string_view::npos) {
            line = candidate;
            break;
        }
        end = start == 0 ? 0 : start - 1;
    }
    if (line.empty()) {
        return {};
    }
    auto has = [&](std::initializer_list<std::string_view> words) {
        for (std::string_view word : words) {
            if (line.find(word) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    };
    if (has({"No space left", "Errno 28", "File too large", "Errno 27", "quota exceeded",
             "Errno 122"})) {
        return "diskFull";
    }
    if (has({"Permission denied", "Errno 13", "Read-only file system", "Errno 30"})) {
        return "notWritable";
    }
    if (has({"HTTP Error 4", "HTTP Error 5", "Unsupported URL", "Forbidden", "Not Found",
             "Sign in"})) {
        return "siteRefused";
    }
    if (has({"Connection refused", "timed out", "Name or service not known",
             "Temporary failure in name resolution", "Network is unreachable", "Connection reset",
             "getaddrinfo", "No route to host", "Unable to download", "Remote end closed",
             "IncompleteRead"})) {
        return "network";
    }
    return {};
}

void DownloadInfo::removeTemporaryFiles() const {
    if (fileName.empty() || status == DownloadStatus::finish) {
        return;
    }
    std::string folder = joinPath(path, "temp");
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (startsWith(entry, fileName + ".") && it->is_regular_file(ec)) {
            std::error_code removed;
            if (!std::filesystem::remove(it->path(), removed) && removed) {
                debug("remove temporary file failed: %v", removed.message());
            }
        }
    }
    // Only when nothing else is left in it (another task's files, the user's own).
    std::filesystem::remove(folder, ec);
}
