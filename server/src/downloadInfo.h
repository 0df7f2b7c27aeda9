// One download task: its record and JSON form, the names under which its files are written,
// its temporary folder, the progress measured from the files on disk, and its row in the database.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db.h"
#include "error.h"
#include "files.h"
#include "jsonValue.h"
#include "taskStatus.h"

struct DownloadWork;

// A lock that belongs to one record: a copy of the record gets a lock of its own.
class RecordMutex {
  public:
    RecordMutex() = default;
    RecordMutex(const RecordMutex&) {}
    RecordMutex& operator=(const RecordMutex&) { return *this; }
    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

  private:
    std::mutex mutex_;
};

struct DownloadInfo {
    std::string id;
    std::string name;
    std::string fileName;
    std::string path;
    std::string url;
    std::string format;
    std::string quality;
    bool downloadThumbnail = false;
    bool downloadSubtitle = false;
    std::string subtitleLang;
    std::string subtitleUrl;
    std::string thumbnail;
    int64_t progress = 0;
    DownloadStatus status = DownloadStatus::none;
    int64_t downloadedSize = 0;
    int64_t totalSize = 0;
    int64_t downloadSpeed = 0;
    std::string videoTime;
    std::string time;
    int64_t totalTime = 0;  // nanoseconds spent running, over all runs
    int64_t finishTime = 0;
    int64_t createdAt = 0;
    bool isLive = false;
    std::string cookiePath;
    // Why the last run failed: "diskFull", "notWritable", "siteRefused", "network", or empty
    // text (no failure, or none of these).
    std::string failure;

    // Not stored.
    int64_t startTime =
        0;  // steady-clock nanoseconds at which the current run started, 0 when none
    bool pauseSignal = false;
    RecordMutex mutex;  // held by the progress computation
    std::string tempPath;
    // Set when the task is deleted while its runner still holds the record: from then on
    // nothing is stored, so that a later task with the same id keeps its row.
    bool detached = false;

    // Fills the record from the interface's JSON form; absent members give empty values.
    void loadFromJSON(const ::json& object);
    [[nodiscard]] ojson toJSON() const;
    // The JSON form appended as text, the same as dumping toJSON().
    void appendJSON(std::string& out) const;
    [[nodiscard]] std::string json() const { return dumpJSON(toJSON()); }

    // The temporary name (temp true) or the final name for `candidate` (temp false).
    void calculateFileName(bool temp, const std::string& candidate);
    [[nodiscard]] MaybeError createTempPath();
    // Removes what the task's runs left in the temporary folder of its destination (every file
    // named after its temporary name), and the folder when it is then empty. A finished task
    // has none.
    void removeTemporaryFiles() const;

    // Measures the task's files in `folder` (empty: `path`) and stores the task.
    void calculate(DB& db, const std::string& folder);
    // The same from a listing of the folder made beforehand, without storing; returns whether
    // the stored columns now differ from the row last written (the caller then stores it).
    [[nodiscard]] bool calculateFrom(const FolderListing& listing);
    // Whether the progress computation has nothing to measure (a finished task).
    [[nodiscard]] bool settled() const;

    // Moves the finished task's files from the temporary folder to the destination under
    // their final name; when that fails, gives them their final name inside the temporary
    // folder (and `path` points there). `liveStop`: a stopped live recording keeps the name
    // computed against the destination in that case. Fails (error 10, the reason logged) when
    // the run left no file of the task or the files could not be named at all: they then keep
    // their temporary name and folder, and the record its names and `path`.
    [[nodiscard]] MaybeError finishFiles(bool liveStop);

    // The row in download_list. update() logs a failure; store() also returns it (error 10).
    [[nodiscard]] MaybeError insert(DB& db);
    void update(DB& db);
    [[nodiscard]] MaybeError store(DB& db);
    [[nodiscard]] MaybeError remove(DB& db);
    // The 21 columns an update writes, then the id.
    [[nodiscard]] std::vector<SqlValue> updateValues() const;
    // Whether the stored columns differ from the row last read or written.
    [[nodiscard]] bool changedSinceStored() const { return updateValues() != storedRow; }

    std::vector<SqlValue> storedRow;  // the update values of the row as last read or written

  private:
    void measure(const FolderListing& listing);  // with `mutex` held
};

// The definition of the table download_list.
[[nodiscard]] std::string downloadListTable();
// The columns added to download_list since its first release (see convertListAddedColumns).
[[nodiscard]] std::vector<std::string> downloadListAddedColumns();
// The kind of failure yt-dlp's output (its last lines) tells of: "diskFull", "notWritable",
// "siteRefused", "network", or empty text.
[[nodiscard]] std::string downloadFailureReason(std::string_view output);
// Every stored task, newest first. A failing read is a fatal stop.
[[nodiscard]] std::vector<DownloadInfo> loadDownloadInfos(DB& db);
// Stores the rows of `infos` (their update values) in one transaction.
void updateDownloadInfos(DB& db, const std::vector<DownloadInfo*>& infos);
// The folder whose files the progress computation of a task measures.
[[nodiscard]] std::string measuredFolder(const DownloadInfo& info);
// Every unfinished task refreshed by its progress computation, each folder listed once;
// `listings` may hold folders listed beforehand, the others are listed here. The tasks whose
// stored columns now differ from their rows.
[[nodiscard]] std::vector<DownloadInfo*> refreshDownloadInfos(
    const std::vector<DownloadInfo*>& infos, std::map<std::string, FolderListing> listings = {});
// The list projection: every task refreshed (nothing stored), newest first. When `changed`
// is given, the refreshed tasks whose stored columns now differ from their rows are added to
// it, for the caller to store.
[[nodiscard]] std::vector<DownloadInfo*> downloadInfo(
    const std::vector<DownloadInfo*>& infos, std::map<std::string, FolderListing> listings = {},
    std::vector<DownloadInfo*>* changed = nullptr);
// The base name given by the user, made safe as one file name: character references decoded,
// path separators and control characters replaced by "#", "", "." and ".." replaced by "_".
[[nodiscard]] std::string cleanTaskName(std::string_view name);
