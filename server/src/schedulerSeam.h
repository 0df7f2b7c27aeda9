// What a scheduler reaches outside itself besides its store: the runs of the tools it starts,
// and the clock. The real forms start child processes and read the system's clocks; tests hand
// in scripted runs and a clock they move by hand.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "error.h"

class Process;

// One run of a tool, prepared and not yet started. Its owner starts it and waits for it on one
// thread, which lives until the run ends; kill() may come from any thread at any time.
class ToolRun {
  public:
    virtual ~ToolRun() = default;
    [[nodiscard]] virtual MaybeError start() = 0;
    // Waits for the end: a non-zero exit gives "exit status N", a kill "signal: killed" (10).
    [[nodiscard]] virtual MaybeError wait() = 0;
    // Ends the run and everything it started. Error 10 when the run was never started or has
    // already ended (also when its end has not been waited for yet).
    [[nodiscard]] virtual MaybeError kill() = 0;
    [[nodiscard]] virtual bool started() const = 0;
    // Whether wait() has seen the end.
    [[nodiscard]] virtual bool finished() const = 0;
    // The exit status, -1 until finished or when the run was killed.
    [[nodiscard]] virtual int exitCode() const = 0;
    // The captured output, once finished.
    [[nodiscard]] virtual const std::string& output() const = 0;
};

// A run that is a child process (and its process group).
class ChildRun final : public ToolRun {
  public:
    explicit ChildRun(std::shared_ptr<Process> process);
    [[nodiscard]] MaybeError start() override;
    [[nodiscard]] MaybeError wait() override;
    [[nodiscard]] MaybeError kill() override;
    [[nodiscard]] bool started() const override;
    [[nodiscard]] bool finished() const override;
    [[nodiscard]] int exitCode() const override;
    [[nodiscard]] const std::string& output() const override;

  private:
    std::shared_ptr<Process> process_;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Nanoseconds since 1970-01-01 UTC.
    [[nodiscard]] virtual int64_t wallNanos() = 0;
    // Nanoseconds of a clock that never goes back, for lengths of time.
    [[nodiscard]] virtual int64_t steadyNanos() = 0;
    virtual void sleepFor(std::chrono::milliseconds pause) = 0;
};

// The system's clocks.
[[nodiscard]] Clock& systemClock();
