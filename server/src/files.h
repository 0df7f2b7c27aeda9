// File operations of the platform layer: listing a folder with the sizes of its files,
// renames that keep going across file systems (with the name rules of download and conversion
// tasks), and whole JSON files read and written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "error.h"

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
// Renames, replacing an existing target; across file systems the file is copied with its
// mode, written down to the disk under a temporary name beside the target, put in place, and
// then the source is removed.
[[nodiscard]] MaybeError rename(const std::string& oldPath, const std::string& newPath);
// The last element of `filePath` without its extension, and the folder (with its separator).
[[nodiscard]] std::pair<std::string, std::string> getFileNameAndPath(std::string_view filePath);

// Whether what is at `path` (a link is followed) is neither a regular file nor a folder: a
// FIFO, a socket or a device, which a plain open or read may wait on for ever.
[[nodiscard]] bool isSpecialFile(const std::string& path);

// Whether `path` is a regular file (a link to one counts); the failure in the form "stat PATH:
// reason" otherwise (error 10). A pipe, a device or a folder would make the tools wait or read
// for ever.
[[nodiscard]] MaybeError statFile(const std::string& path);

// Whole-file helpers. writeJSONFile replaces the file atomically (temporary file in the same
// folder, flushed, renamed over the target) so that a crash never leaves half a file.
// readJSONFile reads only a regular file; `notRegular` tells that something else was there.
[[nodiscard]] Result<std::string> readJSONFile(const std::string& path, bool* notRegular = nullptr);
[[nodiscard]] MaybeError writeJSONFile(const std::string& path, std::string_view data);
