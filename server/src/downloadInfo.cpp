#include "downloadInfo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>

#include "cmd.h"
#include "debuger.h"
#include "htmlEntities.h"
#include "paths.h"
#include "utf8.h"
#include "utils.h"

namespace {

// Paths longer than this (folder and name joined) get their name shortened.
constexpr size_t kMaxNamedPath = 180;

constexpr std::string_view kInsertSql =
    "insert into download_list(id, name, fileName, path, url, format, quality, "
    "downloadThumbnail, downloadSubtitle, subtitleLang, subtitleUrl, thumbnail, progress, "
    "status, downloadedSize, totalSize, downloadSpeed, videoTime, totalTime, finishTime, "
    "cookiePath, createdAt, isLive) values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?)";
constexpr std::string_view kUpdateSql =
    "update download_list set name = ?, fileName = ?, path = ?, url = ?, format = ?, "
    "quality = ?, downloadThumbnail = ?, downloadSubtitle = ?, subtitleLang = ?, "
    "subtitleUrl = ?, thumbnail = ?, progress = ?, status = ?, downloadedSize = ?, "
    "totalSize = ?, downloadSpeed = ?, videoTime = ?, totalTime = ?, finishTime = ?, "
    "cookiePath = ? where id = ?";
constexpr std::string_view kDeleteSql = "delete from download_list where id = ?";
constexpr std::string_view kLoadSql =
    "select id, name, fileName, path, url, format, quality, downloadThumbnail, "
    "downloadSubtitle, subtitleLang, subtitleUrl, thumbnail, progress, status, downloadedSize, "
    "totalSize, downloadSpeed, videoTime, totalTime, finishTime, cookiePath, createdAt, isLive "
    "from download_list order by createdAt desc";

int64_t steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Creation stamps order the lists and the queue: never give two tasks the same one.
int64_t nextCreatedAt() {
    static std::atomic<int64_t> last{0};
    int64_t now = nowNanos();
    int64_t previous = last.load();
    int64_t stamp = 0;
    do {
        stamp = std::max(now, previous + 1);
    } while (!last.compare_exchange_weak(previous, stamp));
    return stamp;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string cleanTaskName(std::string_view name) {
    std::string clean = decodeHTMLEntities(name);
    for (char& c : clean) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            c = '#';
        }
    }
    if (clean.empty() || clean == "." || clean == "..") {
        return "_";
    }
    return clean;
}

void DownloadInfo::loadFromJSON(const ::json& o) {
    id = memberText(o, "id");
    name = memberText(o, "name");
    path = ensureTrailingSlash(memberText(o, "path"), true);
    url = memberText(o, "url");
    format = memberText(o, "format");
    quality = memberText(o, "quality");
    downloadThumbnail = memberBool(o, "downloadThumbnail");
    downloadSubtitle = memberBool(o, "downloadSubtitle");
    subtitleLang = memberText(o, "subtitleLang");
    subtitleUrl = memberText(o, "subtitleUrl");
    thumbnail = memberText(o, "thumbnail");
    progress = memberInt(o, "progress");
    parseStatus(memberText(o, "status"), status);
    downloadedSize = memberInt(o, "downloadedSize");
    totalSize = memberInt(o, "totalSize");
    downloadSpeed = memberInt(o, "downloadSpeed");
    videoTime = memberText(o, "videoTime");
    time = memberText(o, "time");
    totalTime = memberInt(o, "totalTime");
    finishTime = memberInt(o, "finishTime");
    createdAt = memberInt(o, "createdAt");
    isLive = memberBool(o, "isLive");
}

ojson DownloadInfo::toJSON() const {
    ojson o = ojson::object();
    o["id"] = id;
    o["name"] = name;
    o["path"] = path;
    o["url"] = url;
    o["format"] = format;
    o["quality"] = quality;
    o["downloadThumbnail"] = downloadThumbnail;
    o["downloadSubtitle"] = downloadSubtitle;
    o["subtitleLang"] = subtitleLang;
    o["subtitleUrl"] = subtitleUrl;
    o["thumbnail"] = thumbnail;
    o["progress"] = progress;
    o["status"] = std::string(statusText(status));
    o["downloadedSize"] = downloadedSize;
    o["totalSize"] = totalSize;
    o["downloadSpeed"] = downloadSpeed;
    o["videoTime"] = videoTime;
    o["time"] = time;
    o["totalTime"] = totalTime;
    o["finishTime"] = finishTime;
    o["createdAt"] = createdAt;
    o["isLive"] = isLive;
    return o;
}

void DownloadInfo::appendJSON(std::string& out) const {
    auto text = [&](const char* key, std::string_view value) {
        out += key;
        appendJSONText(out, value);
    };
    auto number = [&](const char* key, int64_t value) {
        out += key;
        out += std::to_string(value);
    };
    auto flag = [&](const char* key, bool value) {
        out += key;
        out += value ? "true" : "false";
    };
    text("{\"id\":", id);
    text(",\"name\":", name);
    text(",\"path\":", path);
    text(",\"url\":", url);
    text(",\"format\":", format);
    text(",\"quality\":", quality);
    flag(",\"downloadThumbnail\":", downloadThumbnail);
    flag(",\"downloadSubtitle\":", downloadSubtitle);
    text(",\"subtitleLang\":", subtitleLang);
    text(",\"subtitleUrl\":", subtitleUrl);
    text(",\"thumbnail\":", thumbnail);
    number(",\"progress\":", progress);
    text(",\"status\":", statusText(status));
    number(",\"downloadedSize\":", downloadedSize);
    number(",\"totalSize\":", totalSize);
    number(",\"downloadSpeed\":", downloadSpeed);
    text(",\"videoTime\":", videoTime);
    text(",\"time\":", time);
    number(",\"totalTime\":", totalTime);
    number(",\"finishTime\":", finishTime);
    number(",\"createdAt\":", createdAt);
    flag(",\"isLive\":", isLive);
    out += '}';
}

void DownloadInfo::calculateFileName(bool temp, const std::string& candidate) {
    if (temp) {
        name = cleanTaskName(name);
        size_t full = joinPath(path, name).size();
        if (full > kMaxNamedPath) {
            size_t excess = full - kMaxNamedPath;
            size_t keep = name.size() > excess ? name.size() - excess : 2;
            name = name.substr(0, utf8Cut(name, keep));
        }
        Result<std::string> random = generateRandomString(8);
        std::string tag = random.value;
        if (!random.ok()) {
            std::string seconds = std::to_string(nowSeconds());
            tag = seconds.substr(seconds.size() > 8 ? seconds.size() - 8 : 0);
        }
        // yt-dlp writes under exactly this name: it holds nothing its output template would
        // expand or read as a folder.
        fileName = inertFileName(name) + "-" + tag + "-temp";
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
        return Error(40);
    }
    tempPath = ensureTrailingSlash(folder, true);
    return std::nullopt;
}

bool DownloadInfo::settled() const {
    return status == DownloadStatus::finish && (progress == 100 || isLive);
}

void DownloadInfo::measure(const FolderListing& listing) {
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
        if (totalSize < downloadedSize && !isLive) {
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
            elapsed += steadyNanos() - startTime;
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

void DownloadInfo::calculate(const std::string& folder) {
    if (settled()) {
        return;
    }
    std::lock_guard lock(mutex);
    measure(listFolder(folder.empty() ? path : folder));
    update();
}

bool DownloadInfo::calculateFrom(const FolderListing& listing) {
    if (settled()) {
        return false;
    }
    std::lock_guard lock(mutex);
    measure(listing);
    return changedSinceStored();
}

MaybeError DownloadInfo::finishFiles(bool liveStop) {
    const std::string tempName = fileName;
    const std::string destination = path;
    bool written = false;
    for (const auto& entry : listFolder(tempPath).entries) {
        written = written || (entry.plainFile && startsWith(entry.name, tempName + "."));
    }
    if (!written) {
        Error err(10, formatText("no file of %s in %s", tempName, tempPath));
        debug("downloading work rename file failed with error: %v", err);
        return err;
    }
    fileName = name;
    calculateFileName(false, name);
    if (!tempName.empty() && !fileName.empty() && tempName != fileName) {
        if (MaybeError err = renameFiles(tempPath, tempName, fileName, path)) {
            debug("downloading work rename file failed with error: %v", *err);
            path = tempPath;
            if (!liveStop) {
                calculateFileName(false, name);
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
    finishTime = nowSeconds();
    return std::nullopt;
}

std::vector<SqlValue> DownloadInfo::updateValues() const {
    return {name,
            fileName,
            path,
            url,
            format,
            quality,
            downloadThumbnail,
            downloadSubtitle,
            subtitleLang,
            subtitleUrl,
            thumbnail,
            progress,
            std::string(statusText(status)),
            downloadedSize,
            totalSize,
            downloadSpeed,
            videoTime,
            totalTime,
            finishTime,
            cookiePath,
            id};
}

MaybeError DownloadInfo::insert() {
    createdAt = nextCreatedAt();
    status = DownloadStatus::waiting;
    calculateFileName(true, "");
    std::vector<SqlValue> values = {id,
                                    name,
                                    fileName,
                                    path,
                                    url,
                                    format,
                                    quality,
                                    downloadThumbnail,
                                    downloadSubtitle,
                                    subtitleLang,
                                    subtitleUrl,
                                    thumbnail,
                                    progress,
                                    std::string(statusText(status)),
                                    downloadedSize,
                                    totalSize,
                                    downloadSpeed,
                                    videoTime,
                                    totalTime,
                                    finishTime,
                                    cookiePath,
                                    createdAt,
                                    isLive};
    if (auto result = gDB.db.execute(kInsertSql, values); result.error) {
        logStatementError(*result.error, kInsertSql);
        return Error(10, result.error->message);
    }
    storedRow = updateValues();
    return std::nullopt;
}

void DownloadInfo::update() {
    (void)store();
}

MaybeError DownloadInfo::store() {
    if (detached) {
        return std::nullopt;
    }
    std::vector<SqlValue> values = updateValues();
    if (auto result = gDB.db.execute(kUpdateSql, values); result.error) {
        logStatementError(*result.error, kUpdateSql);
        return Error(10, result.error->message);
    }
    storedRow = std::move(values);
    return std::nullopt;
}

MaybeError DownloadInfo::remove() {
    if (auto result = gDB.db.execute(kDeleteSql, {id}); result.error) {
        logStatementError(*result.error, kDeleteSql);
        return Error(10, result.error->message);
    }
    return std::nullopt;
}

std::vector<DownloadInfo> loadDownloadInfos() {
    std::vector<DownloadInfo> infos;
    Statement stmt(gDB.db.handle(), kLoadSql);
    if (stmt.prepareError()) {
        fatal("%v", stmt.prepareError()->message);
    }
    for (;;) {
        Result<bool> row = stmt.step();
        if (row.error) {
            fatal("%v", row.error->message);
        }
        if (!row.value) {
            break;
        }
        DownloadInfo& loaded = infos.emplace_back();
        DownloadInfo* info = &loaded;
        int c = 0;
        info->id = stmt.columnText(c++);
        info->name = stmt.columnText(c++);
        info->fileName = stmt.columnText(c++);
        info->path = stmt.columnText(c++);
        info->url = stmt.columnText(c++);
        info->format = stmt.columnText(c++);
        info->quality = stmt.columnText(c++);
        info->downloadThumbnail = stmt.columnInt(c++) != 0;
        info->downloadSubtitle = stmt.columnInt(c++) != 0;
        info->subtitleLang = stmt.columnText(c++);
        info->subtitleUrl = stmt.columnText(c++);
        info->thumbnail = stmt.columnText(c++);
        info->progress = stmt.columnInt(c++);
        parseStatus(stmt.columnText(c++), info->status);
        info->downloadedSize = stmt.columnInt(c++);
        info->totalSize = stmt.columnInt(c++);
        info->downloadSpeed = stmt.columnInt(c++);
        info->videoTime = stmt.columnText(c++);
        info->totalTime = stmt.columnInt(c++);
        info->finishTime = stmt.columnInt(c++);
        info->cookiePath = stmt.columnText(c++);
        info->createdAt = stmt.columnInt(c++);
        info->isLive = stmt.columnInt(c++) != 0;
        info->storedRow = info->updateValues();
    }
    return infos;
}

void updateDownloadInfos(const std::vector<DownloadInfo*>& infos) {
    if (infos.empty()) {
        return;
    }
    MaybeError err = gDB.db.transaction([&]() -> MaybeError {
        Statement stmt(gDB.db.handle(), kUpdateSql);
        for (DownloadInfo* info : infos) {
            stmt.reset();
            std::vector<SqlValue> values = info->updateValues();
            MaybeError failed = stmt.bind(values);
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
        logStatementError(*err, kUpdateSql);
        return;
    }
    for (DownloadInfo* info : infos) {
        info->storedRow = info->updateValues();
    }
}

std::string measuredFolder(const DownloadInfo& info) {
    return info.tempPath.empty() ? info.path : info.tempPath;
}

std::vector<DownloadInfo*> downloadInfo(const std::vector<DownloadInfo*>& infos, bool store,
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
        if (info->calculateFrom(it->second)) {
            changed.push_back(info);
        }
    }
    if (store) {
        updateDownloadInfos(changed);
    }
    std::vector<DownloadInfo*> sorted = infos;
    std::sort(sorted.begin(), sorted.end(), [](const DownloadInfo* a, const DownloadInfo* b) {
        return a->createdAt != b->createdAt ? a->createdAt > b->createdAt : a->id < b->id;
    });
    return sorted;
}
