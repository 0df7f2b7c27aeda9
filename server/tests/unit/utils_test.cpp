#include "utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "paths.h"
#include "testSupport.h"

TEST(SmallUtilities, RandomStringsAreUrlSafeAndDiffer) {
    std::set<std::string> seen;
    // Odd lengths check that the size is exact. Only the strings of length 8 are compared with
    // each other, since very short ones may repeat by chance: one character has just 64 possible
    // values.
    for (int length : {1, 2, 3, 4, 8, 8, 8, 31}) {
        auto result = generateRandomString(length);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value.size(), static_cast<size_t>(length));
        EXPECT_EQ(result.value.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << result.value;
        if (length == 8) {
            EXPECT_TRUE(seen.insert(result.value).second);
        }
    }
}

TEST(Security, ConstantTimeEquals) {
    EXPECT_TRUE(constantTimeEquals("token", "token"));
    EXPECT_FALSE(constantTimeEquals("token", "tokem"));
    // A matching beginning is not enough; different lengths are unequal.
    EXPECT_FALSE(constantTimeEquals("token", "token2"));
    EXPECT_FALSE(constantTimeEquals("", "x"));
}

TEST(SmallUtilities, UniqueNanosNeverRepeatsAcrossThreads) {
    const int64_t before = nowNanos();
    constexpr int kThreads = 4;
    constexpr int kCalls = 2000;
    std::vector<std::vector<int64_t>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread appends to its own inner vector and the outer one is already at full size,
        // so no lock is needed. The index is captured by value because the loop goes on changing
        // t.
        threads.emplace_back([&seen, t] {
            for (int i = 0; i < kCalls; ++i) {
                seen[static_cast<size_t>(t)].push_back(uniqueNanos());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::set<int64_t> all;
    for (const auto& values : seen) {
        // is_sorted accepts equal neighbours, so repeats are caught by the set instead: it must
        // hold 4 * 2000 = 8000 values.
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        EXPECT_GE(values.front(), before);
        all.insert(values.begin(), values.end());
    }
    EXPECT_EQ(all.size(), static_cast<size_t>(kThreads * kCalls));
}

TEST(SmallUtilities, SplitWordsAtWhiteSpace) {
    const struct {
        std::string text;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {" \t\n ", {}},
        {"/bin/true", {"/bin/true"}},
        {"  systemctl   poweroff ", {"systemctl", "poweroff"}},
        {"a\tb\nc", {"a", "b", "c"}},
        {"say \"two words\"", {"say", "\"two", "words\""}},  // no quoting
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitWords(c.text), c.words) << c.text;
    }
}

TEST(AtomicWrites, OneTemporaryNameSchemeFindsItsOwnLeftoversOnly) {
    const std::string target = joinPath(joinPath("data", "sub"), "infos.json");
    const std::string first = atomicWriteTempPath(target);
    const std::string second = atomicWriteTempPath(target);
    EXPECT_NE(first, second);  // two writers of one file never share a temporary file
    EXPECT_EQ(dirName(first), dirName(target));
    EXPECT_EQ(baseName(first).rfind(".infos.json.tmp-", 0), 0u) << first;
    EXPECT_TRUE(isAtomicWriteLeftover(baseName(first), target));

    for (const char* other : {"infos.json", ".infos.json.tmp-", ".infos.json.tmp", "infos.json.tmp",
                              ".other.json.tmp-abcdefgh", "x.infos.json.tmp-abcdefgh"}) {
        EXPECT_FALSE(isAtomicWriteLeftover(other, target)) << other;
    }
}

TEST(PlatformFiles, CreateNewFileNeverOpensAFileThatExists) {
    TempDir dir;
    const std::string path = joinPath(dir.path(), "ytdl-new");
    std::FILE* file = createNewFile(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite("a\nb", 1, 3, file), 3u);
    EXPECT_EQ(std::fclose(file), 0);
    EXPECT_EQ(readFile(path), "a\nb");  // binary: no line ends changed

    errno = 0;
    EXPECT_EQ(createNewFile(path), nullptr);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(readFile(path), "a\nb");
}

TEST(PlatformFiles, PrivateFilesAppendInBinary) {
    TempDir dir;
    const std::string path = joinPath(dir.path(), "tovmar.log");
    for (const char* line : {"one\n", "two\n"}) {
        std::FILE* file = openPrivateFile(path, "ab");
        ASSERT_NE(file, nullptr);
        EXPECT_GE(std::fputs(line, file), 0);
        EXPECT_EQ(std::fclose(file), 0);
    }
    EXPECT_EQ(readFile(path), "one\ntwo\n");
}
