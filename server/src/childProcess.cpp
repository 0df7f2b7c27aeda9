/*
 * Runs a child process to its end, keeps or forwards what it prints, and ends it from a second
 * thread when it runs or stays silent too long. Captured bytes pass through keepOutput(), which
 * also stamps lastOutput_, the atomic from which watch() measures silence. The process state and
 * the watchdog's reason are read under mu_, while watchMu_ covers the stop flag; watch() lets go
 * of watchMu_ before it takes mu_.
 */
#include "childProcess.h"

#include "textFormat.h"
#include "utils.h"

namespace {

// "30 s", or "300 ms" for a limit that is no whole number of seconds.
std::string limitText(std::chrono::milliseconds limit) {
    int64_t ms = limit.count();
    return ms % 1000 == 0 ? formatText("%d s", ms / 1000) : formatText("%d ms", ms);
}

}  // namespace

Process::Process(std::string program, std::vector<std::string> args, ProcessOutput output)
    : program_(std::move(program)), args_(std::move(args)), mode_(output) {}

MaybeError Process::run() {
    if (MaybeError err = start()) {
        return err;
    }
    return wait();
}

bool Process::keepOutput(const char* data, size_t size) {
    // Stamped before the sink is tried, so forwarded output also counts as a sign of life.
    lastOutput_.store(steadyNanos());
    if (sink_) {
        sink_(std::string_view(data, size));
        return true;
    }
    // output_ never grows past the limit here, so the subtraction cannot wrap: with a limit of 10
    // and 8 bytes kept, a piece of 5 adds 2 and gives false.
    if (outputLimit_ > 0 && output_.size() + size > outputLimit_) {
        output_.append(data, outputLimit_ - output_.size());
        return false;
    }
    output_.append(data, size);
    // Cutting only past twice the tail spares a move of the text on every piece: with a tail of
    // 100, 200 bytes stay and 201 become 100.
    if (outputTail_ > 0 && output_.size() > 2 * outputTail_) {
        output_.erase(0, output_.size() - outputTail_);
    }
    return true;
}

std::string Process::commandLine() const {
    std::string line = program_;
    for (const std::string& arg : args_) {
        line += ' ';
        line += arg;
    }
    return line;
}

bool Process::started() const {
    std::lock_guard lock(mu_);
    return pid_ > 0;
}

bool Process::finished() const {
    std::lock_guard lock(mu_);
    return reaped_;
}

int Process::exitCode() const {
    std::lock_guard lock(mu_);
    return exitCode_;
}

int64_t Process::pid() const {
    std::lock_guard lock(mu_);
    return pid_;
}

// The output is handed over even when the run failed, so a caller can still read what was printed.
ProcessRun runProcess(const std::string& program, const std::vector<std::string>& args,
                      ProcessOutput output) {
    Process process(program, args, output);
    ProcessRun result;
    result.error = process.run();
    result.output = process.output();
    return result;
}

MaybeError killCmd(Process* cmd) {
    if (cmd == nullptr || !cmd->started()) {
        return Error(ErrorCode::failed, "kill cmd error: cmd is nil");
    }
    return cmd->kill();
}

void Process::startWatchdog() {
    if (timeLimit_.count() <= 0 && stallLimit_.count() <= 0) {
        return;
    }
    // Silence counts from here; a stamp left at 0 would look like a stall long past its limit.
    lastOutput_.store(steadyNanos());
    try {
        watchdog_ = std::thread([this] { watch(); });
    } catch (const std::system_error&) {
        // No thread to spare: the run goes on unwatched rather than not at all.
    }
}

void Process::stopWatchdog() {
    if (!watchdog_.joinable()) {
        return;
    }
    {
        // Set under the mutex, so watch() cannot miss the wake-up between testing the flag and
        // going to sleep.
        std::lock_guard lock(watchMu_);
        watchStop_ = true;
    }
    watchCv_.notify_all();
    watchdog_.join();
}

void Process::watch() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    std::unique_lock lock(watchMu_);
    for (;;) {
        Clock::time_point due = Clock::time_point::max();
        if (timeLimit_.count() > 0) {
            due = started + timeLimit_;
        }
        if (stallLimit_.count() > 0) {
            // New output does not wake the thread: with a limit of 300 s and output at 200 s, it
            // wakes at 300 s and then waits until 500 s.
            due = std::min(
                due, Clock::time_point(std::chrono::nanoseconds(lastOutput_.load())) + stallLimit_);
        }
        if (watchCv_.wait_until(lock, due, [this] { return watchStop_; })) {
            return;
        }
        Clock::time_point now = Clock::now();
        if (now < due) {
            continue;
        }
        bool overtime = timeLimit_.count() > 0 && now >= started + timeLimit_;
        std::string reason = overtime ? "ran longer than " + limitText(timeLimit_)
                                      : "printed nothing for " + limitText(stallLimit_);
        if (!overtime) {
            // Output may have come while waiting: the silence is counted from it.
            auto last = Clock::time_point(std::chrono::nanoseconds(lastOutput_.load()));
            if (now < last + stallLimit_) {
                continue;
            }
        }
        lock.unlock();
        {
            // Stored before the kill, so the reason is already there when the child's end is
            // noticed.
            std::lock_guard guard(mu_);
            watchdogReason_ = reason;
        }
        if (kill()) {
            // It ended by itself at that very moment.
            std::lock_guard guard(mu_);
            watchdogReason_.clear();
        }
        return;
    }
}

std::string Process::watchdogReason() const {
    std::lock_guard lock(mu_);
    return watchdogReason_;
}
