// One download task: its record and JSON form, the names under which its files are written,
// its temporary folder, the progress measured from the files on disk, and the form of its row in
// the database (the store reads and writes it).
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

    // Measures the task's files from a listing of its folder made beforehand, without storing;
    // `now` is the steady-clock time of the measurement, against which a run under way counts
    // its time. Returns whether the stored columns now differ from the row last written (the
    // caller then stores it).
    [[nodiscard]] bool calculateFrom(const FolderListing& listing, int64_t now);
    // Whether the progress computation has nothing to measure (a finished task).
    [[nodiscard]] bool settled() const;

    // Moves the finished task's files from the temporary folder to the destination under
    // their final name; when that fails, gives them their final name inside the temporary
    // folder (and `path` points there). `liveStop`: a stopped live recording keeps the name
    // computed against the destination in that case. Fails (error 10, the reason logged) when
    // the run left no file of the task or the files could not be named at all: they then keep
    // their temporary name and folder, and the record its names and `path`. `now` (wall-clock
    // nanoseconds, from the scheduler's clock) becomes the finishing time.
    [[nodiscard]] MaybeError finishFiles(bool liveStop, int64_t now);

    // Makes the record a new task before its first store: its creation stamp, "waiting" and its
    // temporary name.
    void stampNew();
    // The columns an insert writes.
    [[nodiscard]] std::vector<SqlValue> insertValues() const;
    // Fills the record from a row of the load statement and remembers it as stored.
    void readRow(const Statement& row);
    // The 21 columns an update writes, then the id.
    [[nodiscard]] std::vector<SqlValue> updateValues() const;
    // Whether the stored columns differ from the row last read or written.
    [[nodiscard]] bool changedSinceStored() const { return updateValues() != storedRow; }

    std::vector<SqlValue> storedRow;  // the update values of the row as last read or written

  private:
    void measure(const FolderListing& listing, int64_t now);  // with `mutex` held
};

// The definition of the table download_list.
[[nodiscard]] std::string downloadListTable();
// The columns added to download_list since its first release (see convertListAddedColumns).
[[nodiscard]] std::vector<std::string> downloadListAddedColumns();
// The kind of failure yt-dlp's output (its last lines) tells of: "diskFull", "notWritable",
// "siteRefused", "network", or empty text.
[[nodiscard]] std::string downloadFailureReason(std::string_view output);
// The statements of download_list; the load statement reads the tasks newest first.
[[nodiscard]] const TableStatements& downloadListStatements();
// The folder whose files the progress computation of a task measures.
[[nodiscard]] std::string measuredFolder(const DownloadInfo& info);
// Every unfinished task refreshed by its progress computation at steady-clock time `now`, each
// folder listed once; `listings` may hold folders listed beforehand, the others are listed here.
// The tasks whose stored columns now differ from their rows.
[[nodiscard]] std::vector<DownloadInfo*> refreshDownloadInfos(
    const std::vector<DownloadInfo*>& infos, int64_t now,
    std::map<std::string, FolderListing> listings = {});
// The list projection: every task refreshed at `now` (nothing stored), newest first. When
// `changed` is given, the refreshed tasks whose stored columns now differ from their rows are
// added to it, for the caller to store.
[[nodiscard]] std::vector<DownloadInfo*> downloadInfo(
    const std::vector<DownloadInfo*>& infos, int64_t now,
    std::map<std::string, FolderListing> listings = {},
    std::vector<DownloadInfo*>* changed = nullptr);
// The file name (without extension) of a task's title: made safe as a file name
// (sanitizeFileName), and cut to 200 bytes on a character boundary, at a blank when one lies
// within the last 20 characters, so that the name and what downloads add to it stay within a
// file system's 255 bytes.
[[nodiscard]] std::string taskFileName(std::string_view name);
// The title given by the user, as the task shows it: character references decoded, control
// characters replaced by "#", "", "." and ".." replaced by "_". Its files are named by
// taskFileName.
[[nodiscard]] std::string cleanTaskName(std::string_view name);
