// The configuration record: what the command line gives, what start-up derives, the user
// settings stored in the database, the endpoint addresses of config.json, and the free
// key-value store kept in infos.json.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "error.h"
#include "jsonValue.h"

inline constexpr std::string_view kServerVersion = "v1.0.2";
// The update service's endpoint when config.json's urls name no "update_service".
inline constexpr std::string_view kDefaultUpdateService =
    "https://update.valdrin-video-downloader.invalid/index.php";

class FileTransfer;
struct DB;

// The six settings the interface edits, in the order of their JSON form.
struct Settings {
    std::string language;
    std::string downloadPath;
    bool autoResumeTask = false;
    int64_t maximumDownloadTask = 3;
    bool shutdownAfterDownload = false;
    std::string ytdlpVersion;

    [[nodiscard]] ojson json() const;
    // Every member read leniently: a missing one gives the empty value of its type, "3" counts
    // as 3 and "true" as true.
    [[nodiscard]] static Settings fromJSON(const ::json& object);
};

class ConfigInfo {
  public:
    // Set-up at start: folders, program and working folder, config.json (a fatal stop when
    // missing), infos.json, and the background probe of the tool versions.
    void init(int64_t port, const std::string& path, const std::string& uuid);

    [[nodiscard]] Settings settings() const;
    [[nodiscard]] ojson json() const { return settings().json(); }
    void loadFromJSON(const ::json& object);
    [[nodiscard]] int64_t maximumDownloadTask() const;
    [[nodiscard]] bool autoResumeTask() const;
    [[nodiscard]] bool shutdownAfterDownload() const;
    [[nodiscard]] std::string ytdlpVersion() const;
    void setYtdlpVersion(std::string version);
    [[nodiscard]] std::string ffmpegVersion() const;
    [[nodiscard]] std::string ffprobeVersion() const;

    // Reads (`read` true) or writes one entry of the key-value store; a write rewrites
    // infos.json. The value is none when reading a key that was never written.
    [[nodiscard]] Result<std::optional<::json>> saveInfo(const std::string& key,
                                                         const ::json& value, bool read);

    // The update check: posts the request to the update service and copies the members of its
    // reply's "data" into `updates`. Fails with 10 when the service cannot be reached and with
    // 100 when it answers without success.
    [[nodiscard]] MaybeError checkUpdate(const std::string& uuid, const std::string& version,
                                         const std::string& os);
    // One step of the yt-dlp update. The first call starts the transfer of the build the last
    // check named and returns when it has ended; later calls return its progress at once, and
    // the first of them after a whole transfer puts the new yt-dlp in place.
    [[nodiscard]] Result<int64_t> downloadYTDLP();
    // Everything the update checks of this run returned, plus the server's own entries.
    [[nodiscard]] ojson updates() const;
    void setUpdate(const std::string& key, ::json value);
    // The update service's endpoint followed by urls' "check_update".
    [[nodiscard]] std::string checkUpdateURL() const;

    // The settings row: read from `db` (inserted with the defaults when there is none), which
    // from then on stores the settings.
    void load(DB& db);
    void insert();
    [[nodiscard]] MaybeError update();
    // Stores `settings` and, only once they are stored, makes them the running settings.
    [[nodiscard]] MaybeError saveSettings(const Settings& settings);

    // Fixed during start-up, read-only afterwards.
    std::string version{kServerVersion};
    int64_t port = 0;
    std::string path;
    std::string uuid;
    // This machine's identity for the update service (the machine id, as the window gives it).
    std::string machineId;
    std::string exeDir = ".";
    std::string workDir = ".";
    std::map<std::string, std::string> urls;

  private:
    // With updateMu_ held: moves the transferred file over yt-dlp and records its version.
    [[nodiscard]] MaybeError installYTDLP(const FileTransfer& transfer);
    void probeVersions();
    // The database handed to load().
    [[nodiscard]] DB& store();
    // With infosMu_ held: reads infos.json into infos_ (the top-level members into `loaded`);
    // a file that cannot be read is moved aside and a new one made.
    void loadInfos(const std::string& infosPath, std::map<std::string, std::string>& loaded);
    void setLoaded();

    mutable std::mutex mu_;
    Settings settings_;
    DB* db_ = nullptr;
    std::string ffmpegVersion_;
    std::string ffprobeVersion_;

    // Serialises database writes of the row, so that the last write holds the latest settings.
    std::mutex storeMu_;

    std::mutex infosMu_;
    std::map<std::string, ::json> infos_;
    // What infos.json holds: the file as read at start, with every write of this run applied.
    ::json infosFile_ = ::json::object();

    // The update state, under a lock of its own: what the checks returned, and the one yt-dlp
    // transfer of this run, kept until the server exits (so a run fetches yt-dlp at most once).
    mutable std::mutex updateMu_;
    std::map<std::string, ::json> updates_;
    std::shared_ptr<FileTransfer> ytdlpTransfer_;
    std::string ytdlpTransferVersion_;
    bool ytdlpInstalled_ = false;

    std::mutex loadedMu_;
    std::condition_variable loadedCv_;
    bool loaded_ = false;
};

// infos.json's layout: one member per line, two spaces per level, arrays of plain values on
// one line when they fit in 80 columns, a line end at the end.
[[nodiscard]] std::string prettyJSON(const ::json& value);
// Go's %v form of a map of texts: "map[a:1 b:2]".
[[nodiscard]] std::string mapText(const std::map<std::string, std::string>& map);
