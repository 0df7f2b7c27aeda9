/*
 * Lists folders, moves files within and between file systems, inspects paths and reads or writes
 * whole files for the rest of the program. Failures travel back as values, through the
 * non-throwing std::error_code calls, and many are also sent to debug. listFolder builds a
 * name-sorted snapshot that the prefix queries search and renameFiles walks to plan its moves.
 * renameFiles and renameFile refuse occupied targets themselves, because the rename function they
 * both end in replaces whatever it finds. No state is kept between calls, so a listing does not
 * follow later changes to the folder.
 */
#include "files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "debuger.h"
#include "paths.h"
#include "textFormat.h"
#include "utils.h"

namespace fs = std::filesystem;

// Returns an empty entry list with error set when the folder cannot be opened, so callers must
// look at error before taking "no entries" for an empty folder.
FolderListing listFolder(const std::string& path) {
    FolderListing listing;
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) {
        listing.error = Error(ErrorCode::failed, formatText("open %s: %s", path, ec.message()));
        return listing;
    }
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            listing.error =
                Error(ErrorCode::failed, formatText("readdir %s: %s", path, ec.message()));
            break;
        }
        FolderListing::Entry entry;
        entry.name = it->path().filename().string();
        // Kept apart from the loop's ec, so that one entry that cannot be examined does not end
        // the listing. If its type cannot be read, it stays in the list as not a plain file with
        // size 0.
        std::error_code statError;
        entry.plainFile = it->is_regular_file(statError);
        if (entry.plainFile) {
            uintmax_t size = it->file_size(statError);
            entry.size = statError ? -1 : static_cast<int64_t>(size);
            if (statError) {
                debug("calculateInfo with error: %v", statError.message());
            }
        }
        listing.entries.push_back(std::move(entry));
    }
    // Byte order by name is what sizeOfPrefix and hasPrefix rely on for their binary search;
    // entries added or reordered later without sorting would break both.
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return listing;
}

// Names sharing a prefix sit side by side in the sorted list, so the sum starts at the first name
// not below the prefix and stops at the first mismatch. With "a", "a.mp4", "a.webm", "ab" and
// prefix "a.", the search lands on "a.mp4", adds two sizes and stops at "ab".
int64_t FolderListing::sizeOfPrefix(std::string_view prefix) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), prefix,
                               [](const Entry& e, std::string_view p) { return e.name < p; });
    int64_t sum = 0;
    for (; it != entries.end() && it->name.starts_with(prefix); ++it) {
        // Leaves out folders and the -1 of an unreadable size, which would otherwise lower the
        // sum.
        if (it->plainFile && it->size > 0) {
            sum += it->size;
        }
    }
    return sum;
}

bool FolderListing::hasPrefix(std::string_view prefix) const {
    // If any name has the prefix, the first name not below it has it too, so looking at one entry
    // is enough.
    auto it = std::lower_bound(entries.begin(), entries.end(), prefix,
                               [](const Entry& e, std::string_view p) { return e.name < p; });
    return it != entries.end() && it->name.starts_with(prefix);
}

MaybeError rename(const std::string& oldPath, const std::string& newPath) {
    std::error_code ec;
    fs::rename(oldPath, newPath, ec);
    if (!ec) {
        return std::nullopt;
    }
    // Only a move between file systems goes on to the copy; other failures are final. The copy
    // handles a single file, so a folder can be moved only within one file system.
    if (ec != std::errc::cross_device_link) {
        return Error(ErrorCode::failed,
                     formatText("rename %s %s: %s", oldPath, newPath, ec.message()));
    }
    // Another file system: copy to a temporary name beside the target, write the copy down to
    // the disk, put it in place, then remove the source (as mv does).
    std::string partial = newPath + ".moving";
    auto discardPartial = [&partial] {
        // A separate code, because the caller still needs the message in ec after the cleanup.
        std::error_code ignored;
        fs::remove(partial, ignored);
    };
    // Overwriting lets a leftover ".moving" file from an interrupted move be replaced instead of
    // blocking this one.
    if (!fs::copy_file(oldPath, partial, fs::copy_options::overwrite_existing, ec)) {
        discardPartial();
        return Error(ErrorCode::failed, formatText("move %s %s: copy failed", oldPath, newPath));
    }
    MaybeError synced;
    if (std::FILE* copy = std::fopen(partial.c_str(), "rb")) {
        synced = syncFile(copy);
        std::fclose(copy);
    } else {
        synced = Error::withMessage(ErrorCode::failed,
                                    formatText("open %s: %s", partial, std::strerror(errno)));
    }
    if (synced) {
        discardPartial();
        return Error(ErrorCode::failed,
                     formatText("move %s %s: %s", oldPath, newPath, synced->message));
    }
    // Both names are in the same folder, so this is a plain rename: readers of newPath see the old
    // file or the complete new one. Up to here the source is untouched, and a failure costs only
    // the partial copy.
    fs::rename(partial, newPath, ec);
    if (ec) {
        discardPartial();
        return Error(ErrorCode::failed,
                     formatText("rename %s %s: %s", partial, newPath, ec.message()));
    }
    fs::remove(oldPath, ec);
    if (ec) {
        return Error(ErrorCode::failed, formatText("remove %s: %s", oldPath, ec.message()));
    }
    return std::nullopt;
}

MaybeError renameFiles(const std::string& folder, const std::string& oldName,
                       const std::string& newName, const std::string& newFolder) {
    if (oldName == newName) {
        return std::nullopt;
    }
    FolderListing listing = listFolder(folder);
    if (listing.error) {
        debug("renameFiles with error: %v", listing.error->message);
        return Error(ErrorCode::failed, listing.error->message);
    }
    const std::string prefix = oldName + ".";
    const std::string& target = newFolder.empty() ? folder : newFolder;
    std::vector<std::string> doomed;
    std::vector<std::pair<std::string, std::string>> moves;
    for (const auto& entry : listing.entries) {
        if (!entry.plainFile || !entry.name.starts_with(prefix)) {
            continue;
        }
        // The prefix ends in a dot, so rfind always finds one. Only the last extension counts:
        // "clip.mp4.ytdl" gives ".ytdl" and is deleted, while "clip.webp.mp4" is moved.
        std::string extension = entry.name.substr(entry.name.rfind('.'));
        if (extension.find("ytdl") != std::string::npos ||
            extension.find("webp") != std::string::npos) {
            doomed.push_back(joinPath(folder, entry.name));
            continue;
        }
        // All of the name after the task's base name is kept ("name.en.vtt", "name.mp4"), so
        // that subtitles in several languages stay apart.
        moves.emplace_back(joinPath(folder, entry.name),
                           joinPath(target, newName + entry.name.substr(oldName.size())));
    }
    // Every target is checked before anything is deleted or moved, so a refusal leaves the folder
    // as it was. symlink_status does not follow links, so a dangling link also counts as occupying
    // the name. Targets cannot clash with each other, since distinct names keep distinct endings.
    for (const auto& [from, to] : moves) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(to, ec))) {
            debug("rename file failed: %v", formatText("%s: file already exists", to));
            return Error(ErrorCode::failed, "file already exists");
        }
    }
    for (const std::string& file : doomed) {
        std::error_code ec;
        // remove also returns false for a file that is already gone, without setting ec; that is
        // no failure. A real one is logged and the renaming goes on.
        if (!fs::remove(file, ec) && ec) {
            debug("rename file failed: %v", ec.message());
        }
    }
    for (size_t i = 0; i < moves.size(); ++i) {
        if (MaybeError err = rename(moves[i].first, moves[i].second)) {
            debug("rename file failed: %v", err->message);
            // All or nothing: what was moved goes back under its old name.
            for (size_t k = i; k-- > 0;) {
                if (MaybeError back = rename(moves[k].second, moves[k].first)) {
                    debug("rename file failed: %v", back->message);
                }
            }
            return Error(ErrorCode::failed, err->message);
        }
    }
    return std::nullopt;
}

MaybeError renameFile(const std::string& folder, const std::string& oldName,
                      const std::string& newName) {
    if (oldName == newName) {
        return std::nullopt;
    }
    std::string from = joinPath(folder, oldName);
    std::string to = joinPath(folder, newName);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        return Error(ErrorCode::failed, "file already exists");
    }
    // The link itself is examined, so a link whose target is missing can still be renamed.
    if (!fs::exists(fs::symlink_status(from, ec)) || ec) {
        return Error(
            ErrorCode::failed,
            formatText("stat %s: %s", from, ec ? ec.message() : "no such file or directory"));
    }
    if (MaybeError err = rename(from, to)) {
        debug("rename file failed: %v", err->message);
        return Error(ErrorCode::failed, err->message);
    }
    return std::nullopt;
}

// Returns the name first and the folder second. "/a/b.c/clip.en.mp4" gives "clip.en" and
// "/a/b.c/"; the folder is split off first, so its dots do not matter. Without a separator the
// folder is empty, and a name such as ".config" yields an empty base.
std::pair<std::string, std::string> getFileNameAndPath(std::string_view filePath) {
    size_t slash = filePath.find_last_of("/\\");
    std::string folder(slash == std::string_view::npos ? "" : filePath.substr(0, slash + 1));
    std::string base(slash == std::string_view::npos ? filePath : filePath.substr(slash + 1));
    if (size_t dot = base.rfind('.'); dot != std::string::npos) {
        base.erase(dot);
    }
    return {base, folder};
}

bool isSpecialFile(const std::string& path) {
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    // A missing path or a failed status gives false, so false does not mean that the path can be
    // opened.
    return !ec && fs::exists(st) && !fs::is_regular_file(st) && !fs::is_directory(st);
}

MaybeError statFile(const std::string& path) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) {
        // A missing file may be reported through the type alone, with ec clear; filling it in
        // keeps "success" out of the message.
        if (!ec) {
            ec = std::make_error_code(std::errc::no_such_file_or_directory);
        }
        return Error::withMessage(ErrorCode::failed, formatText("stat %s: %s", path, ec.message()));
    }
    if (status.type() != fs::file_type::regular) {
        return Error::withMessage(ErrorCode::failed,
                                  formatText("stat %s: not a regular file", path));
    }
    return std::nullopt;
}

// Returns the raw text without parsing it; an empty file is a success with an empty string.
Result<std::string> readJSONFile(const std::string& path, bool* notRegular) {
    Result<std::string> result;
    RegularFile in = openRegularFile(path, 'r');
    if (notRegular) {
        *notRegular = in.notRegular;
    }
    if (!in.file) {
        result.error = Error(ErrorCode::failed, in.error ? in.error->message : "open " + path);
    } else {
        std::string content;
        std::vector<char> buf(1 << 16);
        size_t n = 0;
        while ((n = std::fread(buf.data(), 1, buf.size(), in.file)) > 0) {
            content.append(buf.data(), n);
        }
        // fread returns 0 both at the end and on an error, so ferror must tell them apart, before
        // fclose ends the stream's life. Text read before an error is dropped.
        if (std::ferror(in.file)) {
            result.error =
                Error(ErrorCode::failed, formatText("read %s: input/output error", path));
        } else {
            result.value = std::move(content);
        }
        std::fclose(in.file);
    }
    if (result.error) {
        debug("readJSONFile with error: %v", result.error->message);
    }
    return result;
}

// The bytes are written as given, with no check that they are JSON.
MaybeError writeJSONFile(const std::string& path, std::string_view data) {
    MaybeError err = writeFileAtomic(path, data, 0644);
    if (err) {
        debug("writeJSONFile with error: %v", err->message);
        return Error(ErrorCode::failed, err->message);
    }
    return std::nullopt;
}
