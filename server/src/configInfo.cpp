#include "configInfo.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>
#include <tuple>

#include "cmd.h"
#include "db.h"
#include "debuger.h"
#include "fieldTable.h"
#include "files.h"
#include "httpClient.h"
#include "paths.h"
#include "utils.h"
#include "ytdlpWorker.h"

namespace {

using fields::Field;

// The six settings, in the order of their JSON form.
constexpr auto kSettingsFields = std::tuple{
    Field{&Settings::language, "language"},
    Field{&Settings::downloadPath, "downloadPath"},
    Field{&Settings::autoResumeTask, "autoResumeTask"},
    Field{&Settings::maximumDownloadTask, "maximumDownloadTask"},
    Field{&Settings::shutdownAfterDownload, "shutdownAfterDownload"},
    Field{&Settings::ytdlpVersion, "ytdlpVersion"},
};

}  // namespace

// Both directions walk kSettingsFields, so a new setting has to be added to that table to be
// stored and read back.
ojson Settings::json() const {
    return fields::toJSON(kSettingsFields, *this);
}

Settings Settings::fromJSON(const ::json& object) {
    Settings settings;
    fields::fromJSON(kSettingsFields, object, settings);
    return settings;
}

namespace {

// The folder a look-up found, or "." when it failed (the failure logged with `failure`).
std::string folderOr(const Result<std::string>& folder, const char* failure) {
    if (folder.error) {
        debug(failure, folder.error->message);
        return ".";
    }
    return folder.value;
}

}  // namespace

// Has to run before load(): it resets the settings to their defaults and would wipe what load()
// took from the database.
void ConfigInfo::init(int64_t portValue, const std::string& pathValue,
                      const std::string& uuidValue) {
    version = std::string(kServerVersion);
    port = portValue;
    path = ensureTrailingSlash(pathValue, true);
    uuid = uuidValue;
    machineId = machineIdentity();

    {
        std::lock_guard lock(mu_);
        settings_ = Settings{};
        settings_.downloadPath = joinPath(getMaxDrive(), "ValdrinVideos");
    }
    if (MaybeError err = createFolders(path, 0766)) {
        debug("log path failed: %v\n", err->message);
    }
    // settings() locks mu_ itself, and the mutex is not recursive, so the block above must have
    // ended by now.
    if (MaybeError err = createFolders(settings().downloadPath, 0766)) {
        debug("download path failed: %v\n", err->message);
    }

    // Must be set before the probe thread starts, because that thread reads exeDir without a lock.
    exeDir = folderOr(executableDir(), "Failed to get executable path: %v");
    debug("executable directory: %s", exeDir);
    workDir = folderOr(currentDir(), "Failed to get current directory: %v");
    debug("current directory: %s", workDir);

    try {
        // The detached thread uses this object until load() has run and the versions are stored,
        // so the object has to outlive it. If no thread can be started, the server runs on without
        // probed versions.
        std::thread([this] { probeVersions(); }).detach();
    } catch (const std::system_error& e) {
        debug("version probe not started: %v", e.what());
    }

    urls.clear();
    std::string configPath = joinPath(exeDir, "config.json");
    std::error_code ec;
    // The overload with `ec` does not throw; a failed look-up counts as a missing file and also
    // ends in the fatal stop.
    if (!std::filesystem::exists(configPath, ec)) {
        fatal("failed to get config.json: %v",
              formatText("stat %s: no such file or directory", configPath));
    }
    // A config.json that cannot be read or holds no "urls" object leaves urls empty, and
    // checkUpdateURL() then falls back to the default service.
    if (auto content = readJSONFile(configPath); content.ok()) {
        ::json config = parseJSON(content.value);
        if (const ::json* list = member(config, "urls"); list && list->is_object()) {
            for (const auto& [name, address] : list->items()) {
                urls[name] = jsonText(address);
            }
        }
    }
    debug("config.urls: %v", mapText(urls));

    std::map<std::string, std::string> loadedInfos;
    {
        std::lock_guard lock(infosMu_);
        infos_.clear();
        infosFile_ = ::json::object();
        loadInfos(joinPath(path, "infos.json"), loadedInfos);
    }
    debug("infos: %v\n", mapText(loadedInfos));
}

namespace {

// Every member below the top of a stored object also answers to its dotted key ("a.b"), the
// form in which it was written.
void addDottedKeys(std::map<std::string, ::json>& infos, const std::string& prefix,
                   const ::json& object) {
    // With prefix "a" and the object {"b": {"c": 1}}, this adds "a.b" and, through the recursion,
    // "a.b.c". The caller adds the entry for "a" itself.
    for (const auto& [key, value] : object.items()) {
        const std::string dotted = prefix + "." + key;
        infos[dotted] = jsonText(value);
        if (value.is_object()) {
            addDottedKeys(infos, dotted, value);
        }
    }
}

}  // namespace

void ConfigInfo::loadInfos(const std::string& infosPath,
                           std::map<std::string, std::string>& loaded) {
    for (const std::string& leftover : removeWriteLeftovers(infosPath)) {
        debug("removed %s, left by an interrupted write", leftover);
    }
    std::error_code ec;
    // Without a file, both infos_ and infosFile_ stay empty as init() left them, and the first
    // write through saveInfo() creates it.
    if (!std::filesystem::exists(infosPath, ec)) {
        return;
    }
    // Parsing runs with exceptions off, so malformed text gives a discarded value. That, a failed
    // read (null) and a valid array or number all fail the is_object() test and share one branch.
    auto content = readJSONFile(infosPath);
    ::json stored = content.ok() ? ::json::parse(content.value, nullptr, false) : ::json();
    if (!stored.is_object()) {
        // Never overwrite what cannot be read: it may be all the window ever stored.
        std::string reason = content.ok() ? "not a JSON object" : content.error->message;
        auto moved = moveAside(infosPath);
        if (moved.error) {
            debug("infos.json cannot be read (%s) and cannot be moved aside: %v", reason,
                  moved.error->message);
            return;
        }
        debug("infos.json cannot be read (%s): moved to %s, a new one is made", reason,
              moved.value);
        if (MaybeError err = writeJSONFile(infosPath, prettyJSON(::json::object()))) {
            debug("failed to save infos.json: %v", *err);
        }
        return;
    }
    // infosFile_ keeps the values with their JSON types for later rewrites, whereas infos_ gets
    // their text form, so a number read from the file is answered as text.
    infosFile_ = stored;
    for (const auto& [key, value] : stored.items()) {
        infos_[key] = jsonText(value);
        loaded[key] = jsonText(value);
        if (value.is_object()) {
            addDottedKeys(infos_, key, value);
        }
    }
}

// Asks the tools for their versions. The yt-dlp version is stored only once the settings row
// has been loaded: the database must be open, and a stored version wins over the probed one.
void ConfigInfo::probeVersions() {
    std::string ytdlp = trimString(::ytdlpVersion(exeDir));
    std::string ffmpeg = ::ffmpegVersion(exeDir);
    std::string ffprobe = ::ffprobeVersion(exeDir);
    {
        std::unique_lock lock(loadedMu_);
        loadedCv_.wait(lock, [this] { return loaded_; });
    }
    {
        std::lock_guard lock(mu_);
        ffmpegVersion_ = ffmpeg;
        ffprobeVersion_ = ffprobe;
    }
    // Stored first, then shown: once a reply names the probed version it is in the database
    // (where it can be written), however soon the server is stopped after it. Saves of the
    // settings take the store's lock too, so none comes between the copy and its write.
    std::lock_guard storeLock(storeMu_);
    Settings wanted = settings();
    if (wanted.ytdlpVersion.empty() && !ytdlp.empty()) {
        wanted.ytdlpVersion = ytdlp;
        (void)store().updateSettings({dumpJSON(wanted.json()), version});
        std::lock_guard lock(mu_);
        settings_.ytdlpVersion = ytdlp;
    }
    debug("ytdlp version: %s\n    ffmpeg version: %s\n    ffprobe version:%s", ytdlp, ffmpeg,
          ffprobe);
}

void ConfigInfo::setLoaded() {
    {
        // Changing the flag under the lock keeps the waiting thread from testing it, missing the
        // notification and then sleeping for good.
        std::lock_guard lock(loadedMu_);
        loaded_ = true;
    }
    loadedCv_.notify_all();
}

// Returns a copy, so the six values belong to one moment. Separate getter calls may straddle a
// save and mix old and new values.
Settings ConfigInfo::settings() const {
    std::lock_guard lock(mu_);
    return settings_;
}

void ConfigInfo::loadFromJSON(const ::json& object) {
    Settings loaded = Settings::fromJSON(object);
    std::lock_guard lock(mu_);
    settings_ = std::move(loaded);
}

int64_t ConfigInfo::maximumDownloadTask() const {
    std::lock_guard lock(mu_);
    return settings_.maximumDownloadTask;
}

bool ConfigInfo::autoResumeTask() const {
    std::lock_guard lock(mu_);
    return settings_.autoResumeTask;
}

bool ConfigInfo::shutdownAfterDownload() const {
    std::lock_guard lock(mu_);
    return settings_.shutdownAfterDownload;
}

std::string ConfigInfo::ytdlpVersion() const {
    std::lock_guard lock(mu_);
    return settings_.ytdlpVersion;
}

// Changes memory alone; update() has to follow for the value to reach the database, as in
// installYTDLP().
void ConfigInfo::setYtdlpVersion(std::string value) {
    std::lock_guard lock(mu_);
    settings_.ytdlpVersion = std::move(value);
}

std::string ConfigInfo::ffmpegVersion() const {
    std::lock_guard lock(mu_);
    return ffmpegVersion_;
}

std::string ConfigInfo::ffprobeVersion() const {
    std::lock_guard lock(mu_);
    return ffprobeVersion_;
}

namespace {

// An array of plain values on one line, when it fits in what is left of the 80 columns.
bool appendSingleLineArray(std::string& out, const ::json& array) {
    // The text is built apart from `out`, so a false result leaves `out` untouched and the caller
    // can spread the array over several lines.
    std::string line = "[";
    for (size_t i = 0; i < array.size(); ++i) {
        const ::json& element = array[i];
        if (element.is_object()) {
            return false;
        }
        if (element.is_array()) {
            // The nested array is measured from column 0 here; the check at the end measures the
            // whole line at its real place.
            std::string inner;
            if (!appendSingleLineArray(inner, element)) {
                return false;
            }
            line += inner;
        } else {
            line += dumpJSON(element);
        }
        if (i + 1 < array.size()) {
            line += ", ";
        }
    }
    line += "]";
    // Counts what already stands on the last line of `out`. After `  "a": ` the column is 7, so an
    // array of 73 characters just fits and one of 74 does not.
    size_t newline = out.rfind('\n');
    size_t column = newline == std::string::npos ? out.size() : out.size() - newline - 1;
    if (column + line.size() > 80) {
        return false;
    }
    out += line;
    return true;
}

void appendPretty(std::string& out, const ::json& value, int depth) {
    // The caller has already placed the start of this value, so `indent` serves the members one
    // level down and `closing` the end bracket: 4 and 2 spaces at depth 1.
    std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
    std::string closing(static_cast<size_t>(depth) * 2, ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        size_t i = 0;
        for (const auto& [key, element] : value.items()) {
            out += indent + dumpJSON(::json(key)) + ": ";
            appendPretty(out, element, depth + 1);
            out += ++i < value.size() ? ",\n" : "\n";
        }
        out += closing + "}";
    } else if (value.is_array() && !value.empty()) {
        if (appendSingleLineArray(out, value)) {
            return;
        }
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            out += indent;
            appendPretty(out, value[i], depth + 1);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += closing + "]";
    } else {
        out += dumpJSON(value);
    }
}

}  // namespace

std::string prettyJSON(const ::json& value) {
    std::string out;
    appendPretty(out, value, 0);
    out += '\n';
    return out;
}

std::string mapText(const std::map<std::string, std::string>& map) {
    std::string out = "map[";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) {
            out += ' ';
        }
        first = false;
        out += key + ":" + value;
    }
    return out + "]";
}

Result<std::optional<::json>> ConfigInfo::saveInfo(const std::string& key, const ::json& value,
                                                   bool read) {
    Result<std::optional<::json>> result;
    std::lock_guard lock(infosMu_);
    if (read) {
        if (auto it = infos_.find(key); it != infos_.end()) {
            result.value = it->second;
        }
        return result;
    }
    // The entry changes only once the file holding it is written.
    std::map<std::string, ::json> next = infos_;
    ::json nextFile = infosFile_;
    // The new value replaces everything stored below its key.
    const std::string below = key + ".";
    for (auto it = next.lower_bound(below); it != next.end() && it->first.rfind(below, 0) == 0;) {
        it = next.erase(it);
    }
    next[key] = value;
    // The file keeps what it held, with its types, and takes the new entry at its path.
    if (!key.empty()) {
        setAtPath(nextFile, key, value);
    }
    if (MaybeError err = writeJSONFile(joinPath(path, "infos.json"), prettyJSON(nextFile))) {
        debug("failed to save infos.json: %v", *err);
        result.error = err;
        return result;
    }
    infos_ = std::move(next);
    infosFile_ = std::move(nextFile);
    result.value = value;
    return result;
}

void ConfigInfo::load(DB& db) {
    // Set before setLoaded() wakes the probe thread, which may go straight on to write through
    // store().
    db_ = &db;
    std::optional<SettingsRow> row = db.loadSettings(version);
    if (!row) {
        // With no row yet, the defaults from init() become the first one. Both paths must call
        // setLoaded(), or the probe thread would wait forever.
        insert();
        setLoaded();
        return;
    }
    loadFromJSON(parseJSON(row->config));
    {
        std::lock_guard lock(mu_);
        // Starts as false in every run, whatever the row says; the row keeps its old value until
        // the next write.
        settings_.shutdownAfterDownload = false;
    }
    setLoaded();
}

DB& ConfigInfo::store() {
    // Before load() hands in the database, writes go to one that is not open and fail as
    // they would on a closed database.
    static DB unopened;
    return db_ ? *db_ : unopened;
}

void ConfigInfo::insert() {
    std::lock_guard lock(storeMu_);
    (void)store().insertSettings({dumpJSON(json()), version});
}

MaybeError ConfigInfo::update() {
    // The lock order is storeMu_ first, then mu_, which json() takes. Taking storeMu_ while
    // holding mu_ could deadlock.
    std::lock_guard lock(storeMu_);
    return store().updateSettings({dumpJSON(json()), version});
}

MaybeError ConfigInfo::saveSettings(const Settings& wanted) {
    // Held until memory is changed too; otherwise an update() in between could write the old
    // settings over the new row.
    std::lock_guard storeLock(storeMu_);
    if (MaybeError err = store().updateSettings({dumpJSON(wanted.json()), version})) {
        return err;
    }
    std::lock_guard lock(mu_);
    settings_ = wanted;
    return std::nullopt;
}

std::string ConfigInfo::checkUpdateURL() const {
    // The two parts are joined as they stand: "base/" and "check" give "base/check", so any slash
    // must come from the configured values.
    auto service = urls.find("update_service");
    auto checkPath = urls.find("check_update");
    return (service != urls.end() ? service->second : std::string(kDefaultUpdateService)) +
           (checkPath != urls.end() ? checkPath->second : std::string());
}

MaybeError ConfigInfo::checkUpdate(const std::string& uuidValue, const std::string& versionValue,
                                   const std::string& os) {
    ojson body = ojson::object();
    body["uid"] = uuidValue;
    body["code"] = versionValue;
    body["os"] = os;
    std::string url = checkUpdateURL();
    debug("url: %s, key = %s", url, "check_update");
    Result<std::string> reply = post(url, dumpJSON(body));
    if (reply.error) {
        return reply.error;
    }
    debug("checkUpdate response: %s", reply.value);
    ::json answer = parseJSON(reply.value);
    const ::json* status = member(answer, "status");
    if (!status || jsonInt(*status) < 0) {
        return Error(ErrorCode::updateFailed, memberText(answer, "reason"));
    }
    if (const ::json* data = member(answer, "data"); data && data->is_object()) {
        std::lock_guard lock(updateMu_);
        for (const auto& [key, value] : data->items()) {
            updates_[key] = value;
        }
    }
    return std::nullopt;
}

ojson ConfigInfo::updates() const {
    std::lock_guard lock(updateMu_);
    ojson out = ojson::object();
    for (const auto& [key, value] : updates_) {
        out[key] = ojson::parse(dumpJSON(value), nullptr, false);
    }
    return out;
}

void ConfigInfo::setUpdate(const std::string& key, ::json value) {
    std::lock_guard lock(updateMu_);
    updates_[key] = std::move(value);
}

namespace {

// An entry of `updates` that is a non-empty text, or empty text.
std::string updateText(const std::map<std::string, ::json>& updates, const std::string& key) {
    auto it = updates.find(key);
    if (it == updates.end() || !it->second.is_string()) {
        return {};
    }
    return it->second.get<std::string>();
}

}  // namespace

Result<int64_t> ConfigInfo::downloadYTDLP() {
    Result<int64_t> result;
    std::unique_lock lock(updateMu_);
    std::string url = updateText(updates_, "ytdlp-url");
    std::string newVersion = updateText(updates_, "ytdlp-version");
    if (url.empty() || newVersion.empty()) {
        debug("ytdlp-url or ytdlp-version is empty");
        result.error = Error(ErrorCode::failed, "ytdlp-url or ytdlp-version is empty");
        return result;
    }

    if (std::shared_ptr<FileTransfer> transfer = ytdlpTransfer_) {
        if (transfer->ended()) {
            if (MaybeError err = transfer->error()) {
                result.error = err;
                return result;
            }
            // Polls that arrive after the install find it done and report the same progress.
            if (!ytdlpInstalled_) {
                if (MaybeError err = installYTDLP(*transfer)) {
                    result.error = err;
                    return result;
                }
                ytdlpInstalled_ = true;
            }
        }
        // 100 tells the interface that the update is done, so it is kept for after the install:
        // the last bytes may have arrived before the transfer has ended.
        result.value =
            ytdlpInstalled_ ? transfer->progress() : std::min<int64_t>(transfer->progress(), 99);
        return result;
    }

    FileTransfer::Request request;
    request.url = url;
    request.path = joinPath(exeDir, "ytdl-new");
    request.userAgent = formatText("tovmar/%s yt-dlp-updater", version);
    request.sha256 = updateText(updates_, "ytdlp-sha256");
    auto prepared = FileTransfer::prepare(std::move(request));
    if (prepared.error) {
        debug("%v", *prepared.error);
        result.error = prepared.error;
        return result;
    }
    std::shared_ptr<FileTransfer> transfer = prepared.value;
    debug("Downloading %v...", url);
    transfer->start();
    ytdlpTransfer_ = transfer;
    ytdlpTransferVersion_ = newVersion;
    lock.unlock();

    transfer->wait();
    if (MaybeError err = transfer->error()) {
        debug("download yt-dlp failed: %v", *err);
        result.error = err;
        return result;
    }
    result.value = 0;
    return result;
}

MaybeError ConfigInfo::installYTDLP(const FileTransfer& transfer) {
    const std::string& source = transfer.request().path;
    std::string target = getYTDLPPath(exeDir);
    std::error_code ec;
    // The permissions first and the rename last, so that a failure at any step leaves the old
    // program in place. The rename stays within the program folder: it replaces the old
    // program (or the link that stood in its place) in one step.
    std::filesystem::permissions(source, static_cast<std::filesystem::perms>(0755),
                                 std::filesystem::perm_options::replace, ec);
    if (ec) {
        Error err(ErrorCode::failed, formatText("chmod %s: %s", source, ec.message()));
        debug("%v", err);
        return err;
    }
    std::filesystem::rename(source, target, ec);
    if (ec) {
        Error err(ErrorCode::failed, formatText("rename %s %s: %s", source, target, ec.message()));
        debug("%v", err);
        return err;
    }
    // The workers still run the old program: the next query starts new ones.
    ytdlpWorkersRestart();
    setYtdlpVersion(ytdlpTransferVersion_);
    (void)update();
    debug("yt-dlp %s installed", ytdlpTransferVersion_);
    return std::nullopt;
}
