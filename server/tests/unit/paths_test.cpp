/*
 * Checks how path text is normalised, once under Windows rules and once under POSIX rules, and
 * which bare names a new file may take. Both flavours are plain string functions called directly,
 * so the two tables run in the same build. Each row is compared exactly, and a failure prints its
 * input.
 */
#include "paths.h"

#include <gtest/gtest.h>

#include <string>

struct PathCase {
    const char* path;
    // True for a folder, whose result must end in one separator; with false a trailing one is
    // dropped, as "a/./b//c/" gives "a/b/c".
    bool dir;
    const char* expected;
};

// At a root an excess ".." vanishes, but a relative path keeps it: in "a\..\..\b" the first ".."
// cancels "a" and the second stays.
TEST(EnsureTrailingSlash, WindowsFlavour) {
    const PathCase cases[] = {
        {"C:/Users//me/Videos/", true, "C:\\Users\\me\\Videos\\"},
        {"", true, ".\\"},
        {"file://server/share/dir", true, "\\\\server\\share\\dir\\"},
        {"C:\\a\\..\\b.mp4", false, "C:\\b.mp4"},
        {"C:\\Videos\\", true, "C:\\Videos\\"},
        {"C:\\Videos", true, "C:\\Videos\\"},
        {"D:\\", true, "D:\\"},
        {"D:/", true, "D:\\"},
        {"C:\\a\\.\\b\\\\c", false, "C:\\a\\b\\c"},
        {"a\\..\\..\\b", false, "..\\b"},
        {"C:\\..\\x", false, "C:\\x"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(ensureTrailingSlashWindows(c.path, c.dir), c.expected) << c.path;
    }
}

TEST(EnsureTrailingSlash, PosixFlavour) {
    const PathCase cases[] = {
        {"/home//me/Videos/", true, "/home/me/Videos/"},
        {"", true, "./"},
        {"file:///home/a", true, "/home/a/"},
        {"file:///home/a/clip.mp4", false, "/home/a/clip.mp4"},
        {"/a/../b.mp4", false, "/b.mp4"},
        {"/Videos/", true, "/Videos/"},
        {"/Videos", true, "/Videos/"},
        {"/", true, "/"},
        {"a/./b//c/", false, "a/b/c"},
        {"../x/../../y", false, "../../y"},
        {"/../x", false, "/x"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(ensureTrailingSlashPosix(c.path, c.dir), c.expected) << c.path;
    }
}

TEST(NewFileNames, RefusePathsAndEmptyNames) {
    // The explicit length 3 carries the NUL and the "b" after it; without it the string would end
    // at "a", which is a valid name.
    const std::string bad[] = {"",     ".",    "..",   "a/b",
                               "../x", "a\\b", "/abs", std::string("a\0b", 3)};
    for (const std::string& name : bad) {
        auto err = checkNewFileName(name);
        ASSERT_TRUE(err) << name;
        EXPECT_EQ(err->number, 10);
    }
    for (const std::string good : {"clip", "clip(1)", "a..b", "..x", "song - live",
                                   "\xc3\xa9 \xc3\xbc", "holiday 2023 (final)"}) {
        EXPECT_FALSE(checkNewFileName(good)) << good;
    }
}
