/*
 * Runs small programs through Process and runProcess and checks the captured output, the exact
 * text of the error values, and which processes are still there afterwards. Failures come back as
 * values, so an empty MaybeError means success. Where a test must know that a process has gone, it
 * polls alive() through waitFor rather than looking once, because a killed process disappears a
 * moment after the signal. Tests that need the pid of a process further down the tree have that
 * pid written to a file or a pipe first.
 */
#include "childProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "testSupport.h"

namespace {

// Reads the state from /proc, so it also works for processes that are not children of the test,
// such as grandchildren. Empty text counts as gone, and so does a zombie (state Z), which stays
// listed until its parent reaps it.
bool alive(pid_t pid) {
    std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    return !status.empty() && status.find("State:\tZ") == std::string::npos;
}

}  // namespace

TEST(Process, OutputModes) {
    // The error text is written between two pieces of normal output, so Capture has to leave it
    // out and CaptureMerged has to keep it in the order written.
    const std::string script = "printf out1; printf err1 >&2; printf out2";
    ProcessRun captured = runProcess("/bin/sh", {"-c", script}, ProcessOutput::Capture);
    EXPECT_FALSE(captured.error);
    EXPECT_EQ(captured.output, "out1out2");
    ProcessRun merged = runProcess("/bin/sh", {"-c", script}, ProcessOutput::CaptureMerged);
    EXPECT_EQ(merged.output, "out1err1out2");
    ProcessRun discarded = runProcess("/bin/sh", {"-c", script}, ProcessOutput::Discard);
    EXPECT_EQ(discarded.output, "");
}

TEST(Process, ArgumentsReachTheProgramUntouched) {
    // A shell in between would expand $HOME and * and split at the semicolon. printf applies its
    // format again for each further argument, so an argument split in two would show up as an
    // additional pair of brackets.
    ProcessRun run =
        runProcess("/bin/printf", {"[%s]", "a b", "$HOME", "*", "-x;rm"}, ProcessOutput::Capture);
    EXPECT_EQ(run.output, "[a b][$HOME][*][-x;rm]");
}

TEST(Process, FailuresAreErrorValues) {
    ProcessRun exit3 = runProcess("/bin/sh", {"-c", "exit 3"}, ProcessOutput::Discard);
    ASSERT_TRUE(exit3.error);
    EXPECT_EQ(exit3.error->message, "error: exit status 3");
    ProcessRun missing = runProcess("/nonexistent/tool", {}, ProcessOutput::Capture);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->message,
              "error: fork/exec /nonexistent/tool: No such file or directory");
    // $$ is the shell's own pid: it ends by a signal and not by an exit status, and the two are
    // worded differently.
    ProcessRun crashed = runProcess("/bin/sh", {"-c", "kill -SEGV $$"}, ProcessOutput::Discard);
    ASSERT_TRUE(crashed.error);
    EXPECT_EQ(crashed.error->message, "error: signal: segmentation fault");
}

TEST(Process, ChildrenInheritNoDescriptors) {
    TempDir dir;
    FILE* open = std::fopen(dir.file("held").c_str(), "w");  // opened without close-on-exec
    // The file is still open during the run, so a leaked descriptor would add another number to
    // the listing.
    ProcessRun run = runProcess("/bin/ls", {"/proc/self/fd"}, ProcessOutput::Capture);
    std::fclose(open);
    // 0, 1, 2 and the folder ls itself opened to list.
    EXPECT_EQ(run.output, "0\n1\n2\n3\n");
}

TEST(Process, KillEndsTheWholeTree) {
    TempDir dir;
    writeFile(dir.file("tool.json"),
              R"({"childPidFile":")" + dir.file("child.pid") + R"(","hang":true})");
    std::filesystem::create_symlink(fakeTool(), dir.file("tool"));
    Process process(dir.file("tool"), {}, ProcessOutput::Discard);
    ASSERT_FALSE(process.start());
    // The pid file shows that the tool has started its own child; a kill before that would leave
    // no grandchild to check.
    ASSERT_TRUE(waitFor([&] { return !readFile(dir.file("child.pid")).empty(); }));
    pid_t child = std::stoi(readFile(dir.file("child.pid")));
    EXPECT_TRUE(alive(child));
    EXPECT_FALSE(killCmd(&process));
    MaybeError waited = process.wait();
    ASSERT_TRUE(waited);
    EXPECT_EQ(waited->message, "error: signal: killed");
    EXPECT_TRUE(waitFor([&] { return !alive(child); }));
    // Once waited for, the pid may belong to another process, so a second kill has to come back as
    // an error.
    MaybeError again = killCmd(&process);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->number, 10);
}

TEST(Process, KillOfAnEndedOrUnstartedCommandFails) {
    EXPECT_EQ(killCmd(nullptr)->message, "error: kill cmd error: cmd is nil");
    Process never("/bin/true", {});
    EXPECT_EQ(killCmd(&never)->message, "error: kill cmd error: cmd is nil");
    Process quick("/bin/true", {});
    ASSERT_FALSE(quick.start());
    ASSERT_TRUE(waitFor([&] {
        siginfo_t info{};
        // WNOWAIT tells that the child has exited without reaping it, so quick.wait() below still
        // has a status to collect. With WNOHANG a result of 0 can also mean that nothing has
        // happened yet, hence the check of si_pid, which starts as zero.
        return waitid(P_PID, static_cast<id_t>(quick.pid()), &info, WEXITED | WNOHANG | WNOWAIT) ==
                   0 &&
               info.si_pid != 0;
    }));
    MaybeError err = killCmd(&quick);  // exited a moment ago, not yet waited for
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 10);
    EXPECT_FALSE(quick.wait());
}

TEST(Process, ChildDiesWithTheProgramThatStartedIt) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t parent = fork();
    // The forked copy plays the program that dies: it starts the sleeper, reports its pid through
    // the pipe and leaves. _exit runs no destructors, so sleeper's has no chance to act on the
    // child.
    if (parent == 0) {
        Process sleeper("/bin/sleep", {"300"});
        if (sleeper.start()) {
            _exit(1);
        }
        int64_t pid = sleeper.pid();
        ssize_t n = write(pipeFds[1], &pid, sizeof pid);
        _exit(n == sizeof pid ? 0 : 1);  // ends without waiting for or killing its child
    }
    int64_t child = 0;
    ASSERT_EQ(read(pipeFds[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
    int status = 0;
    waitpid(parent, &status, 0);
    EXPECT_TRUE(waitFor([&] { return !alive(static_cast<pid_t>(child)); }));
    close(pipeFds[0]);
    close(pipeFds[1]);
}

TEST(Process, StopsAChildThatPrintsMoreThanTheLimit) {
    Process endless("/usr/bin/yes", {"0123456789"}, ProcessOutput::Capture);
    // yes never ends by itself, so run() returns only because of the limit. 1 << 20 is 1048576,
    // the number in the message, and the kept output is cut at exactly that size.
    endless.setOutputLimit(1 << 20);
    MaybeError err = endless.run();
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message, "error: output exceeds 1048576 bytes");
    EXPECT_EQ(endless.output().size(), 1u << 20);
    EXPECT_TRUE(endless.finished());
}

TEST(Process, OutputUpToTheLimitIsKept) {
    Process echo("/bin/echo", {"hello"}, ProcessOutput::Capture);
    // "hello" and its newline are 6 bytes: reaching the limit exactly is not a failure, only
    // passing it is.
    echo.setOutputLimit(6);
    EXPECT_FALSE(echo.run());
    EXPECT_EQ(echo.output(), "hello\n");
}

// A run past its time limit, or silent past its stall limit, ends with its whole group; one
// that ends in time, or keeps printing, is left alone.
TEST(Process, TimeAndStallLimitsEndTheWholeTree) {
    using std::chrono::milliseconds;
    // A limit of 0 ms means that this limit is off.
    struct Case {
        const char* name;
        std::string script;
        milliseconds timeLimit;
        milliseconds stallLimit;
        std::string failure;  // empty: the run ends by itself
    };
    // The printing case lasts about 0.8 s, twice its stall limit of 400 ms, but its pauses are
    // about 0.1 s. It passes only if each output starts the stall time anew.
    const Case cases[] = {
        {"over time", "sleep 300 & echo $! > PID; wait", milliseconds(300), milliseconds(0),
         "error: ran longer than 300 ms"},
        {"silent", "sleep 300 & echo $! > PID; wait", milliseconds(0), milliseconds(300),
         "error: printed nothing for 300 ms"},
        {"printing", "echo $$ > PID; for i in 1 2 3 4 5 6 7 8; do echo .; sleep 0.1; done",
         milliseconds(0), milliseconds(400), ""},
        {"in time", "echo $$ > PID; sleep 0.2", milliseconds(5000), milliseconds(5000), ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string script = c.script;
        // In the failing cases $! is the pid of the background sleep, so the file names a
        // grandchild of the test, which has to die along with the shell.
        script.replace(script.find("PID"), 3, dir.file("pid"));
        Process process("/bin/sh", {"-c", script}, ProcessOutput::Capture);
        process.setTimeLimit(c.timeLimit);
        process.setStallLimit(c.stallLimit);
        auto started = std::chrono::steady_clock::now();
        MaybeError err = process.run();
        auto took = std::chrono::steady_clock::now() - started;
        EXPECT_LT(took, std::chrono::seconds(5)) << c.name;
        if (c.failure.empty()) {
            EXPECT_FALSE(err) << c.name << ": " << err.value_or(Error()).message;
            continue;
        }
        ASSERT_TRUE(err) << c.name;
        EXPECT_EQ(err->message, c.failure) << c.name;
        pid_t grandchild = std::stoi(readFile(dir.file("pid")));
        EXPECT_TRUE(waitFor([&] { return !alive(grandchild); })) << c.name;
    }
}

TEST(Process, OutputSinkGetsEverythingAndNothingIsKept) {
    Process process("/bin/sh", {"-c", "printf 'one\\n'; sleep 0.05; printf 'two\\n'"},
                    ProcessOutput::Capture);
    std::string seen;
    // The pause in the script may split the output over several calls, so the sink appends and the
    // test does not depend on where the pieces are cut.
    process.setOutputSink([&](std::string_view piece) { seen.append(piece); });
    EXPECT_FALSE(process.run());
    EXPECT_EQ(seen, "one\ntwo\n");
    EXPECT_EQ(process.output(), "");
}
