/*
 * Connects the scheduler's run and clock interfaces to real processes and the system's clocks.
 * ChildRun forwards its calls to the Process it shares, which must not be null. Its kill() goes
 * through killCmd, which also answers for a run never started.
 */
#include "schedulerSeam.h"

#include <thread>
#include <utility>

#include "childProcess.h"
#include "utils.h"

ChildRun::ChildRun(std::shared_ptr<Process> process) : process_(std::move(process)) {}

MaybeError ChildRun::start() {
    return process_->start();
}

MaybeError ChildRun::wait() {
    return process_->wait();
}

MaybeError ChildRun::kill() {
    return killCmd(process_.get());
}

bool ChildRun::started() const {
    return process_->started();
}

bool ChildRun::finished() const {
    return process_->finished();
}

int ChildRun::exitCode() const {
    return process_->exitCode();
}

const std::string& ChildRun::output() const {
    return process_->output();
}

namespace {

class SystemClock final : public Clock {
  public:
    int64_t wallNanos() override { return nowNanos(); }
    // The `::` is needed: the bare name would call this method again without end.
    int64_t steadyNanos() override { return ::steadyNanos(); }
    void sleepFor(std::chrono::milliseconds pause) override { std::this_thread::sleep_for(pause); }
};

}  // namespace

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}
