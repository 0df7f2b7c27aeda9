/*
 * Checks renaming, moving, path splitting and JSON storage against real files in temporary
 * folders. Each test that touches the disk builds its own TempDir, makes a call, then compares
 * both the returned error and what is left on disk, so a call that reports failure after changing
 * something is caught too. An empty MaybeError means success, and the failures whose number is
 * checked here carry number 10. The two moves between file systems skip themselves when no folder
 * can be made in /dev/shm.
 */
#include "files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "testSupport.h"

namespace fs = std::filesystem;

namespace {

// The result ends in a slash. create_directories accepts a folder that exists already, so it does
// not matter whether TempDir has made it.
std::string folderOf(const TempDir& dir) {
    std::string folder = dir.path();
    fs::create_directories(folder);
    return folder + "/";
}

// Sorted because directory_iterator lists entries in no fixed order. Comparing the whole list also
// reveals files that should not be there.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(RenameFiles, NeverReplacesAFile) {
    TempDir dir;
    std::string folder = folderOf(dir);
    writeFile(dir.file("old.mp4"), "old media");
    writeFile(dir.file("old.jpg"), "old thumb");
    // Only the .jpg name is taken, yet old.mp4 must keep its name as well: the files of one base
    // name are renamed together or not at all.
    writeFile(dir.file("new.jpg"), "someone else's");
    MaybeError err = renameFiles(folder, "old", "new", "");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 10);
    EXPECT_EQ(err->message, "error: file already exists");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"new.jpg", "old.jpg", "old.mp4"}));

    fs::remove(dir.file("new.jpg"));
    EXPECT_FALSE(renameFiles(folder, "old", "new", ""));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"new.jpg", "new.mp4"}));
    // Equal old and new names count as success, even though no file called "same" exists here.
    EXPECT_FALSE(renameFiles(folder, "same", "same", ""));

    err = renameFiles(dir.file("missing"), "a", "b", "");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 10);
}

TEST(RenameFile, OneFile) {
    TempDir dir;
    writeFile(dir.file("a.mp3"), "a");
    writeFile(dir.file("b.mp3"), "b");
    MaybeError err = renameFile(dir.path(), "a.mp3", "b.mp3");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message, "error: file already exists");
    err = renameFile(dir.path(), "missing.mp3", "c.mp3");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 10);
    EXPECT_FALSE(renameFile(dir.path(), "a.mp3", "c.mp3"));
    EXPECT_EQ(readFile(dir.file("c.mp3")), "a");
}

TEST(RenameFile, NeverReplacesAndLeavesBothFilesAsTheyWere) {
    TempDir dir;
    writeFile(dir.file("a.mp3"), "a");
    writeFile(dir.file("b.mp3"), "b");
    auto taken = renameFile(dir.path(), "a.mp3", "b.mp3");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->number, 10);
    EXPECT_EQ(taken->message, "error: file already exists");
    EXPECT_EQ(readFile(dir.file("a.mp3")), "a");
    EXPECT_EQ(readFile(dir.file("b.mp3")), "b");

    auto missing = renameFile(dir.path(), "gone.mp3", "c.mp3");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number, 10);

    // The same name on both sides is not a collision with itself, and the file must survive it,
    // since the next call renames it again.
    EXPECT_FALSE(renameFile(dir.path(), "a.mp3", "a.mp3"));
    EXPECT_FALSE(renameFile(dir.path(), "a.mp3", "c.mp3"));
    EXPECT_EQ(readFile(dir.file("c.mp3")), "a");
    EXPECT_FALSE(fileExists(dir.file("a.mp3")));
}

#ifndef _WIN32
// The second file system is /dev/shm: Linux only.
TEST(Rename, MovesAcrossFileSystems) {
    TempDir dir;
    // mkdtemp overwrites the six X characters in place, so this string must be writable and holds
    // the real folder name afterwards.
    std::string other = "/dev/shm/tovmar-test-XXXXXX";
    if (!fs::is_directory("/dev/shm") || !mkdtemp(other.data())) {
        GTEST_SKIP() << "no second file system";
    }
    writeFile(dir.file("a.mp4"), std::string(100000, 'v'));
    MaybeError err = rename(dir.file("a.mp4"), other + "/b.mp4");
    // Read the result and remove the folder before checking anything: /dev/shm is outside TempDir,
    // so nothing else here would clear it.
    std::string moved = readFile(other + "/b.mp4");
    fs::remove_all(other);
    EXPECT_FALSE(err);
    EXPECT_EQ(moved, std::string(100000, 'v'));
    EXPECT_FALSE(fileExists(dir.file("a.mp4")));
}

TEST(Rename, MovesEmptyAndReadOnlyFilesAcrossFileSystems) {
    TempDir dir;
    std::string other = "/dev/shm/tovmar-test-XXXXXX";
    if (!fs::is_directory("/dev/shm") || !mkdtemp(other.data())) {
        GTEST_SKIP() << "no second file system";
    }
    writeFile(dir.file("empty.vtt"), "");
    writeFile(dir.file("kept.mp4"), "media");
    // Mode 0444 has no write permission for anyone. That must neither stop the move nor get lost
    // on the way.
    fs::permissions(dir.file("kept.mp4"), fs::perms(0444));
    MaybeError empty = rename(dir.file("empty.vtt"), other + "/empty.vtt");
    MaybeError readOnly = rename(dir.file("kept.mp4"), other + "/kept.mp4");
    const bool emptyThere = fileExists(other + "/empty.vtt");
    const std::string moved = readFile(other + "/kept.mp4");
    const auto perms = fs::status(other + "/kept.mp4").permissions();
    const bool leftover = fileExists(other + "/kept.mp4.moving");
    fs::remove_all(other);
    // The message is streamed only when the check fails, so the empty optional of a successful
    // move is never dereferenced.
    EXPECT_FALSE(empty) << empty->message;
    EXPECT_TRUE(emptyThere);
    EXPECT_FALSE(fileExists(dir.file("empty.vtt")));
    EXPECT_FALSE(readOnly) << readOnly->message;
    EXPECT_EQ(moved, "media");
    EXPECT_EQ(perms, fs::perms(0444));  // the mode goes with the file, as with mv
    EXPECT_FALSE(leftover);
    EXPECT_FALSE(fileExists(dir.file("kept.mp4")));
}
#endif

TEST(GetFileNameAndPath, SplitsFolderAndBaseName) {
    // Only the last dot starts the extension, so "a.b.mp4" gives "a.b". The folder keeps its
    // closing separator, slash or backslash, and is empty when the path has none.
    EXPECT_EQ(getFileNameAndPath("/home/u/a.b.mp4"),
              std::make_pair(std::string("a.b"), std::string("/home/u/")));
    EXPECT_EQ(getFileNameAndPath("C:\\v\\clip.mkv"),
              std::make_pair(std::string("clip"), std::string("C:\\v\\")));
    EXPECT_EQ(getFileNameAndPath("noext"), std::make_pair(std::string("noext"), std::string()));
}

TEST(JsonFiles, WriteReplacesAtomicallyAndReadsBack) {
    TempDir dir;
    std::string path = dir.file("infos.json");
    ASSERT_EQ(writeJSONFile(path, "{\"a\": 1}\n"), std::nullopt);
    ASSERT_EQ(writeJSONFile(path, "{\"b\": 2}\n"), std::nullopt);
    auto read = readJSONFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value, "{\"b\": 2}\n");
#ifndef _WIN32
    // (Windows files have no permission bits.)
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
#endif
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);

    // The parent folder is not created on demand: its absence is an error whose message starts
    // with "error: open ".
    MaybeError err = writeJSONFile(dir.file("missing/infos.json"), "{}");
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->number, 10);
    EXPECT_EQ(err->message.rfind("error: open ", 0), 0u) << err->message;
    EXPECT_FALSE(readJSONFile(dir.file("nothing.json")).ok());
}
