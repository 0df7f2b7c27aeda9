// Child processes: started from an argument list (never through a shell), in a process group of
// their own, with their output discarded, inherited or captured, and killed as a whole tree.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "error.h"

enum class ProcessOutput {
    Discard,        // standard output and standard error go nowhere
    Inherit,        // both are the server's own
    Capture,        // standard output is collected, standard error discarded
    CaptureMerged,  // both are collected into one text, in the order written
};

// One run of a program. A process is started once; start() and wait() belong on the same
// thread, which lives until the child ends: on Linux the child is killed when the thread that
// started it ends (so no child outlives the server, however the server ends). kill() may be
// called from any thread at any time.
class Process {
  public:
    Process(std::string program, std::vector<std::string> args,
            ProcessOutput output = ProcessOutput::Discard);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void setWorkDir(std::string dir) { workDir_ = std::move(dir); }
    // At most `bytes` of captured output are kept; a child that writes more is killed (with
    // its group) and wait() fails with "output exceeds N bytes". 0 means no limit.
    void setOutputLimit(size_t bytes) { outputLimit_ = bytes; }
    // Only the last `bytes` of captured output are kept (for the last lines of a long run);
    // nothing is killed. 0 keeps everything.
    void setOutputTail(size_t bytes) { outputTail_ = bytes; }
    // Captured output goes to `sink`, piece by piece as it is read on the waiting thread,
    // instead of being kept.
    void setOutputSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }
    // A run that lasts longer than `limit` is killed with its group, and wait() fails with
    // "ran longer than 30 s". Zero means no limit.
    void setTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }
    // A run whose captured output stays silent for `limit` is killed the same way, and wait()
    // fails with "printed nothing for 300 s". Zero means no limit.
    void setStallLimit(std::chrono::milliseconds limit) { stallLimit_ = limit; }

    [[nodiscard]] MaybeError start();
    // Collects the output (when captured) and waits for the end. A non-zero exit gives
    // "exit status N", a signal "signal: killed" (number 10).
    [[nodiscard]] MaybeError wait();
    // start() then wait().
    [[nodiscard]] MaybeError run();
    // Kills the process group with SIGKILL. Fails with number 10 when the process was never
    // started or has already ended; a reaped pid is never signalled.
    [[nodiscard]] MaybeError kill();

    [[nodiscard]] const std::string& output() const { return output_; }
    [[nodiscard]] std::string commandLine() const;
    [[nodiscard]] const std::string& program() const { return program_; }
    [[nodiscard]] const std::vector<std::string>& args() const { return args_; }
    [[nodiscard]] bool started() const;
    [[nodiscard]] bool finished() const;
    [[nodiscard]] int exitCode() const;  // -1 until finished, or when ended by a signal
    [[nodiscard]] int64_t pid() const;

  private:
    void reap(int status);
    // The watchdog of a run with a time or stall limit: a thread that kills the group when a
    // limit passes. Started and stopped by wait().
    void startWatchdog();
    void stopWatchdog();
    void watch();
    // Why the watchdog ended the run, or empty text.
    [[nodiscard]] std::string watchdogReason() const;
    // Appends captured bytes; false once the limit is passed (the rest is dropped).
    bool keepOutput(const char* data, size_t size);

    std::string program_;
    std::vector<std::string> args_;
    ProcessOutput mode_;
    std::string workDir_;
    std::string output_;
    size_t outputLimit_ = 0;
    size_t outputTail_ = 0;
    std::function<void(std::string_view)> sink_;
    std::chrono::milliseconds timeLimit_{0};
    std::chrono::milliseconds stallLimit_{0};
    std::atomic<int64_t> lastOutput_{0};  // steady-clock nanoseconds of the last output read
    std::string watchdogReason_;          // guarded by mu_
    std::thread watchdog_;
    std::mutex watchMu_;
    std::condition_variable watchCv_;
    bool watchStop_ = false;  // guarded by watchMu_

    mutable std::mutex mu_;
    std::atomic<bool> startCalled_{false};
    int64_t pid_ = -1;
    intptr_t handle_ = 0;  // the process handle on Windows
    intptr_t job_ = 0;     // the job object on Windows
    intptr_t outPipe_ = -1;
    bool reaped_ = false;
    int exitCode_ = -1;
    int termSignal_ = 0;
};

// Runs a program to its end and returns its output (as `output` says) and its failure.
struct ProcessRun {
    std::string output;
    MaybeError error;
};
[[nodiscard]] ProcessRun runProcess(const std::string& program,
                                    const std::vector<std::string>& args, ProcessOutput output);

// Ends a started command and every process it started.
[[nodiscard]] MaybeError killCmd(Process* cmd);
