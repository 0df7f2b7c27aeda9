/*
 * Checks the global logger gDebuger through the files it writes: the shortening of long values,
 * the layout of an entry, rotation into a backup named after the year, the off switch, writes from
 * several threads, and the exit status of fatal(). Each test that logs points init() at its own
 * temporary folder and calls uninit() at the end, since the logger is shared by the whole process.
 */
#include "debuger.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <thread>

#include "testSupport.h"
#include "utils.h"

namespace {

std::string currentYear() {
    return std::to_string(localTime(std::time(nullptr)).tm_year + 1900);
}

}  // namespace

TEST(Debuger, ShortensLongTextValuesOnly) {
    std::string five(5000, 'a');
    five.replace(0, 3, "BEG");
    five.replace(4997, 3, "END");
    std::string shortened = shortenLogText(five);
    // The first and the last 1024 bytes are kept with three dots between them, so 5000 bytes
    // become 2051.
    EXPECT_EQ(shortened.size(), 1024u + 3 + 1024);
    EXPECT_EQ(shortened.substr(0, 3), "BEG");
    EXPECT_EQ(shortened.substr(1024, 3), "...");
    EXPECT_EQ(shortened.substr(shortened.size() - 3), "END");
    // Exactly 2 * 1024 bytes is still short enough to be kept whole.
    std::string exact(2048, 'b');
    EXPECT_EQ(shortenLogText(exact), exact);
}

TEST(Debuger, EntryLayoutInTheFile) {
    TempDir dir;
    gDebuger.init(true, dir.file("logs"));
    // 3000 bytes is over the limit, so the entry must show the shortened form; the number 7 is
    // untouched.
    std::string big(3000, 'z');
    debug("value %v and %d", big, 7);
    std::string log = readFile(dir.file("logs/tovmar.log"));
    std::regex layout(
        R"(^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} debuger_test\.cpp:\d+: \n    value z{1024}\.\.\.z{1024} and 7\n\n$)");
    EXPECT_TRUE(std::regex_match(log, layout)) << log.substr(0, 200);
    gDebuger.uninit();
}

TEST(Debuger, RotatesIntoTheYearlyBackup) {
    TempDir dir;
    gDebuger.init(true, dir.path());
    // With a limit of 200 bytes, one entry with 250 letters is enough to make the next one rotate
    // the file.
    gDebuger.setMaxSize(200);
    std::string backup = dir.file("tovmar_" + currentYear() + ".log");
    debug("first %s", std::string(250, 'x'));  // the file was empty: written without rotating
    EXPECT_FALSE(fileExists(backup));
    debug("second");
    EXPECT_NE(readFile(backup).find("first"), std::string::npos);
    std::string log = readFile(dir.file("tovmar.log"));
    EXPECT_EQ(log.find("first"), std::string::npos);
    EXPECT_NE(log.find("second"), std::string::npos);
    debug("third %s", std::string(250, 'y'));
    debug("fourth");  // second rotation of the year overwrites the backup
    std::string again = readFile(backup);
    EXPECT_EQ(again.find("first"), std::string::npos);
    EXPECT_NE(again.find("third"), std::string::npos);
    gDebuger.uninit();
}

TEST(Debuger, SwitchedOffWritesNothing) {
    TempDir dir;
    gDebuger.init(false, dir.path());
    debug("hidden");
    EXPECT_EQ(readFile(dir.file("tovmar.log")), "");
    gDebuger.uninit();
}

TEST(Debuger, ConcurrentEntriesNeverInterleave) {
    TempDir dir;
    gDebuger.init(true, dir.path());
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value: the loop changes it while the threads are running.
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                debug("%s", std::string(300, static_cast<char>('a' + t)));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    gDebuger.uninit();
    std::string log = readFile(dir.file("tovmar.log"));
    // The back reference wants 300 equal letters in one entry, so text of another thread inside it
    // breaks the match. 300 bytes is also too short to be shortened.
    std::regex entry(
        R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} debuger_test\.cpp:\d+: \n    ([a-h])\1{299}\n\n)");
    size_t count = 0;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), entry);
         it != std::sregex_iterator(); ++it) {
        ++count;
    }
    // 8 threads with 200 entries each. All must be in the one file, over 500 KB, so no rotation
    // may happen on the way.
    EXPECT_EQ(count, 1600u);
}

// The name ends in DeathTest so that GoogleTest runs this suite before the others. EXPECT_EXIT
// runs its statement in a child process, so the init() below leaves the logger of the parent as it
// was.
TEST(DebugerDeathTest, FatalEndsWithStatusOne) {
    EXPECT_EXIT(fatal("broken %v", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            gDebuger.init(false, "");
            fatal("silent");
        },
        ::testing::ExitedWithCode(1), "");
}
