// One download task: its record and JSON form, the names under which its files are written,
// its temporary folder, the progress measured from the files on disk, its row in the database,
// and the file functions used when a task finishes or is renamed.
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
#include "jsonValue.h"
#include "taskStatus.h"

struct DownloadWork;

// The plain files of one folder with their sizes, sorted by name, as listed at one moment.
struct FolderListing {
    struct Entry {
        std::string name;
        int64_t size = 0;  // -1 when it could not be read
        bool plainFile = false;
    };
    std::vector<Entry> entries;
    MaybeError error;

    // The summed sizes of the plain files whose names begin with `prefix`.
    [[nodiscard]] int64_t sizeOfPrefix(std::string_view prefix) const;
    // Whether some entry's name (a folder's too) begins with `prefix`.
    [[nodiscard]] bool hasPrefix(std::string_view prefix) const;
};
[[nodiscard]] FolderListing listFolder(const std::string& path);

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

    // Measures the task's files in `folder` (empty: `path`) and stores the task.
    void calculate(const std::string& folder);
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
    [[nodiscard]] MaybeError insert();
    void update();
    [[nodiscard]] MaybeError store();
    [[nodiscard]] MaybeError remove();
    // The 20 columns an update writes, then the id.
    [[nodiscard]] std::vector<SqlValue> updateValues() const;
    // Whether the stored columns differ from the row last read or written.
    [[nodiscard]] bool changedSinceStored() const { return updateValues() != storedRow; }

    std::vector<SqlValue> storedRow;  // the update values of the row as last read or written

  private:
    void measure(const FolderListing& listing);  // with `mutex` held
};

// Every stored task, newest first. A failing read is a fatal stop.
[[nodiscard]] std::vector<DownloadInfo> loadDownloadInfos();
// Stores the rows of `infos` (their update values) in one transaction.
void updateDownloadInfos(const std::vector<DownloadInfo*>& infos);
// The folder whose files the progress computation of a task measures.
[[nodiscard]] std::string measuredFolder(const DownloadInfo& info);
// The list projection: every task refreshed by its progress computation (each folder listed
// once, only changed rows written, in one transaction, and only when `store`), newest first.
// `listings` may hold folders listed beforehand; the others are listed here.
[[nodiscard]] std::vector<DownloadInfo*> downloadInfo(
    const std::vector<DownloadInfo*>& infos, bool store = true,
    std::map<std::string, FolderListing> listings = {});
// A JSON text as dumpJSON writes it: escapes, and bytes that are not UTF-8 replaced by U+FFFD.
void appendJSONText(std::string& out, std::string_view text);

// The base name given by the user, made safe as one file name: character references decoded,
// path separators and control characters replaced by "#", "", "." and ".." replaced by "_".
[[nodiscard]] std::string cleanTaskName(std::string_view name);

// Moves the files of `folder` whose names begin with `oldName` and a dot to `newFolder` (empty:
// the same folder) under `newName` followed by the rest of their name; files whose extension
// contains "ytdl" or "webp" are deleted. No file is ever replaced: when a target exists, error
// 10 "file already exists" and nothing is moved. When a move fails, the files moved before it
// are moved back (error 10).
[[nodiscard]] MaybeError renameFiles(const std::string& folder, const std::string& oldName,
                                     const std::string& newName, const std::string& newFolder);
// Renames one file of `folder`; an existing target gives error 10 "file already exists".
[[nodiscard]] MaybeError renameFile(const std::string& folder, const std::string& oldName,
                                    const std::string& newName);
// Renames, replacing an existing target; across file systems the file is copied, flushed and
// the source removed.
[[nodiscard]] MaybeError rename(const std::string& oldPath, const std::string& newPath);
// The last element of `filePath` without its extension, and the folder (with its separator).
[[nodiscard]] std::pair<std::string, std::string> getFileNameAndPath(std::string_view filePath);
