/*
 * Checks that an announced action runs once when its wait is over, and that cancelling, switching
 * the setting off or destroying the object prevents it. The wait comes from an environment
 * variable, which the fixture sets to 300 ms, and the time limits in the tests are chosen around
 * that value.
 */
#include "pendingShutdown.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "testSupport.h"
#include "utils.h"

namespace {

// The wait's variable (setenv is POSIX only).
void setDelayText(const char* text) {
#ifdef _WIN32
    _putenv_s("TOVMAR_SHUTDOWN_DELAY_MS", text);
#else
    ::setenv("TOVMAR_SHUTDOWN_DELAY_MS", text, 1);
#endif
}

// The wait of the tests: set before each object is made, read at each announcement.
class PendingShutdownTest : public ::testing::Test {
  protected:
    void SetUp() override { setDelayText("300"); }
    void TearDown() override { removeEnvironmentVariable("TOVMAR_SHUTDOWN_DELAY_MS"); }

    // Declared before shutdown, so they are destroyed after it: its callbacks use both through
    // this.
    std::atomic<int> runs{0};
    std::atomic<bool> wanted{true};
    PendingShutdown shutdown{[this] { ++runs; }, [this] { return wanted.load(); }};
};

}  // namespace

TEST_F(PendingShutdownTest, DelayFromTheEnvironment) {
    // Only a whole positive number counts; "5s" falls back to 60000 like an empty text.
    const std::pair<const char*, int64_t> cases[] = {
        {"300", 300}, {"", 60000}, {"0", 60000}, {"-4", 60000}, {"5s", 60000}};
    for (const auto& [text, millis] : cases) {
        setDelayText(text);
        EXPECT_EQ(PendingShutdown::delay().count(), millis) << text;
    }
    removeEnvironmentVariable("TOVMAR_SHUTDOWN_DELAY_MS");
    EXPECT_EQ(PendingShutdown::delay().count(), 60000);
}

TEST_F(PendingShutdownTest, RunsOnceAfterTheWaitUnlessCancelled) {
    EXPECT_FALSE(shutdown.remainingSeconds());
    shutdown.announce();
    shutdown.announce();  // keeps its deadline: still one run
    // Part of a second is rounded up: at most 300 ms are left, and the answer is 1.
    EXPECT_EQ(shutdown.remainingSeconds(), 1);
    EXPECT_TRUE(waitFor([&] { return runs == 1; }, std::chrono::seconds(3)));
    EXPECT_FALSE(shutdown.remainingSeconds());

    shutdown.announce();
    EXPECT_TRUE(shutdown.cancel());
    EXPECT_FALSE(shutdown.cancel());
    // Twice the wait, so a run that was not cancelled would show.
    EXPECT_FALSE(waitFor([&] { return runs > 1; }, std::chrono::milliseconds(600)));

    shutdown.announce();
    EXPECT_TRUE(shutdown.now());
    // Shorter than the 300 ms wait, so only an immediate run passes.
    EXPECT_TRUE(waitFor([&] { return runs == 2; }, std::chrono::milliseconds(200)));
    EXPECT_FALSE(shutdown.now());

    // The setting switched off while it waited: nothing runs.
    wanted = false;
    shutdown.announce();
    EXPECT_FALSE(waitFor([&] { return runs > 2; }, std::chrono::milliseconds(600)));
    EXPECT_FALSE(shutdown.remainingSeconds());
}

TEST_F(PendingShutdownTest, DestroyedWhilePendingRunsNothing) {
    std::atomic<int> ran{0};
    {
        // The inner block destroys the object long before its deadline, while ran outlives it.
        PendingShutdown pending{[&] { ++ran; }, [] { return true; }};
        pending.announce();
    }
    EXPECT_FALSE(waitFor([&] { return ran > 0; }, std::chrono::milliseconds(500)));
}
