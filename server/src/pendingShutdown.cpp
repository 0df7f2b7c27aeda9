/*
 * Carries out an action after a delay during which it can be cancelled or brought forward.
 * Announcing sets deadline_ and starts a waiter thread that sleeps on cv_; a set deadline_ is what
 * marks a shutdown as pending. Raising generation_ tells the waiter that its announcement no
 * longer holds, while runNow_ ends its sleep early. All of this state is guarded by mu_, which is
 * released before the action runs.
 */
#include "pendingShutdown.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "debuger.h"

PendingShutdown::PendingShutdown(Action action, std::function<bool()> stillWanted)
    : action_(std::move(action)), stillWanted_(std::move(stillWanted)) {}

// The new generation makes a sleeping waiter return without acting. It is joined because it uses
// the members of this object.
PendingShutdown::~PendingShutdown() {
    std::unique_lock lock(mu_);
    deadline_.reset();
    ++generation_;
    cv_.notify_all();
    joinLocked(lock);
}

std::chrono::milliseconds PendingShutdown::delay() {
    constexpr std::chrono::milliseconds kDefault{60'000};
    const char* text = std::getenv("TOVMAR_SHUTDOWN_DELAY_MS");
    if (!text || !*text) {
        return kDefault;
    }
    std::string_view digits(text);
    int64_t millis = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), millis);
    // The whole text must be a positive number: "5000" waits five seconds, while "5s", "0" and
    // "-1" fall back to the default.
    if (ec != std::errc() || end != digits.data() + digits.size() || millis <= 0) {
        return kDefault;
    }
    return std::chrono::milliseconds(millis);
}

void PendingShutdown::joinLocked(std::unique_lock<std::mutex>& lock) {
    // A callback running on the waiter may call back into this object, and a thread that joins
    // itself would deadlock.
    if (!waiter_.joinable() || waiter_.get_id() == std::this_thread::get_id()) {
        return;
    }
    // The handle is moved out first, so another caller finds nothing to join. The waiter needs mu_
    // to finish, so the lock is open during the join and callers must check the state again
    // afterwards.
    std::thread waiter = std::move(waiter_);
    lock.unlock();
    waiter.join();
    lock.lock();
}

void PendingShutdown::announce() {
    std::unique_lock lock(mu_);
    if (deadline_) {
        return;
    }
    // A waiter that has finished (cancelled or carried out) is joined before the next one.
    joinLocked(lock);
    // Another announcement may have got in while joinLocked had the lock open.
    if (deadline_) {
        return;
    }
    auto wait = delay();
    deadline_ = std::chrono::steady_clock::now() + wait;
    runNow_ = false;
    ++generation_;
    debug("shutdown pending: the computer shuts down in %d ms unless it is cancelled",
          static_cast<int64_t>(wait.count()));
    try {
        waiter_ = std::thread(
            [this, deadline = *deadline_, mine = generation_] { this->wait(deadline, mine); });
    } catch (const std::system_error& e) {
        // No thread to wait with: the shutdown is not carried out behind the user's back.
        debug("shutdown pending failed: %v", e.what());
        deadline_.reset();
    }
}

void PendingShutdown::wait(std::chrono::steady_clock::time_point deadline, uint64_t mine) {
    std::unique_lock lock(mu_);
    // The generation is looked at first after waking, so a cancel wins even when the deadline has
    // passed or runNow_ is set.
    cv_.wait_until(lock, deadline, [&] { return generation_ != mine || runNow_; });
    if (generation_ != mine) {
        return;  // cancelled, or the server stops
    }
    // From here cancel and now return false: the waiter has taken the shutdown over.
    deadline_.reset();
    bool forced = runNow_;
    runNow_ = false;
    lock.unlock();
    // A shutdown asked for at once goes ahead without consulting the setting.
    if (!forced && !stillWanted_()) {
        debug("shutdown skipped: the setting was switched off");
        return;
    }
    debug("shutdown start");
    action_();
}

bool PendingShutdown::cancel() {
    std::unique_lock lock(mu_);
    if (!deadline_) {
        return false;
    }
    deadline_.reset();
    ++generation_;
    cv_.notify_all();
    debug("shutdown cancelled");
    // The waiter has left its wait by the time this returns true, and the action has not run for
    // this announcement.
    joinLocked(lock);
    return true;
}

bool PendingShutdown::now() {
    std::unique_lock lock(mu_);
    if (!deadline_) {
        return false;
    }
    runNow_ = true;
    cv_.notify_all();
    debug("shutdown now");
    return true;
}

std::optional<int64_t> PendingShutdown::remainingSeconds() {
    std::lock_guard lock(mu_);
    if (!deadline_) {
        return std::nullopt;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    *deadline_ - std::chrono::steady_clock::now())
                    .count();
    // Rounded up, so 59,001 ms shows as 60 and the last millisecond as 1; 0 means the deadline has
    // passed but the waiter has not cleared it yet.
    return left <= 0 ? 0 : (left + 999) / 1000;
}
