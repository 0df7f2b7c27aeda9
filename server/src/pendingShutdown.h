// The shutdown of the computer after the downloads, announced before it is carried out: when
// the downloads are over the shutdown becomes pending, the interface shows it (getShutdown)
// and may cancel it or carry it out at once, and without either it runs when the wait is over.
// The wait is 60 seconds; TOVMAR_SHUTDOWN_DELAY_MS (milliseconds) shortens it for tests.
//
// One thread waits for the deadline while a shutdown is pending; it is joined when the
// shutdown is cancelled, carried out, or the object is destroyed (the server stops).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class PendingShutdown {
  public:
    using Action = std::function<void()>;
    // `action` is what the shutdown does (shutdownComputer); `stillWanted` is asked at the
    // deadline (the setting may have been switched off meanwhile).
    PendingShutdown(Action action, std::function<bool()> stillWanted);
    PendingShutdown(const PendingShutdown&) = delete;
    PendingShutdown& operator=(const PendingShutdown&) = delete;
    ~PendingShutdown();

    // The wait before a pending shutdown runs: TOVMAR_SHUTDOWN_DELAY_MS when it is a positive
    // number, else 60 seconds.
    [[nodiscard]] static std::chrono::milliseconds delay();

    // Announces the shutdown; one already pending keeps its deadline.
    void announce();
    // Whether one was pending (it then no longer is).
    bool cancel();
    // Carries a pending shutdown out at once; whether one was pending.
    bool now();
    // The whole seconds left (rounded up) while one is pending.
    [[nodiscard]] std::optional<int64_t> remainingSeconds();

  private:
    // The waiter of announcement `mine`.
    void wait(std::chrono::steady_clock::time_point deadline, uint64_t mine);
    void joinLocked(std::unique_lock<std::mutex>& lock);

    Action action_;
    std::function<bool()> stillWanted_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool runNow_ = false;
    uint64_t generation_ = 0;  // counts announcements: a waiter only acts on its own
    std::thread waiter_;
};
