/*
 * Completes the pending records of a listing in the background while callers read the progress or
 * stop it by id. A new fill is registered in fills_ before its detached thread starts; that thread
 * runs the entries through forEachBounded and writes each result into the records that read copies
 * out. The mutex mu_ guards the map and the start counter, and each fill's own mu guards its
 * records and its end. Where both are held, mu_ is taken first, and new code must keep that order.
 */
#include "parseFill.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "debuger.h"
#include "textFormat.h"
#include "utils.h"

namespace {

// The variable is read once, at the first call, and the result is kept for the whole process. "12"
// gives 12, while "0", "33" or a text without a leading number gives kWidth.
size_t fillWidth() {
    static const size_t width = [] {
        const char* text = std::getenv("TOVMAR_PARSE_FILL_WIDTH");
        long value = text ? std::strtol(text, nullptr, 10) : 0;
        return value >= 1 && value <= 32 ? static_cast<size_t>(value) : ParseFills::kWidth;
    }();
    return width;
}

}  // namespace

// Shared by the map and the fill's thread, so dropping a fill from the map leaves it valid for a
// thread still working on it.
struct ParseFills::Fill {
    uint64_t order = 0;  // the place of its start among all fills
    std::atomic<bool> cancelled{false};

    std::mutex mu;  // guards the members below
    ojson records;
    size_t remaining = 0;
    std::optional<std::chrono::steady_clock::time_point> endedAt;

    // Marks the fill ended now, unless it has ended already. Called with mu held.
    void end() {
        if (!endedAt) {
            endedAt = std::chrono::steady_clock::now();
        }
    }
};

std::string ParseFills::start(Cache& cache, const std::string& exeDir, const ojson& records,
                              std::vector<PendingEntry> pending, const std::string& cookiePath) {
    auto fill = std::make_shared<Fill>();
    fill->records = records;
    fill->remaining = pending.size();
    // With nothing to fill, no worker would ever count `remaining` down to 0, so the fill ends
    // here and its kKeep time starts.
    if (pending.empty()) {
        fill->end();
    }
    Result<std::string> random = generateRandomString(22);
    std::string id = random.error ? formatText("fill%d", uniqueNanos()) : random.value;
    {
        std::lock_guard lock(mu_);
        dropExpired(std::chrono::steady_clock::now());
        fill->order = started_++;
        // Room is made before the insertion: with 16 fills kept, the one with the lowest order
        // goes. Its thread sees `cancelled` through its own pointer and takes up no further entry.
        while (fills_.size() >= kMaxFills) {
            auto oldest = std::min_element(fills_.begin(), fills_.end(), [](auto& a, auto& b) {
                return a.second->order < b.second->order;
            });
            oldest->second->cancelled = true;
            fills_.erase(oldest);
        }
        fills_[id] = fill;
    }
    if (pending.empty()) {
        return id;
    }
    // The thread outlives this call, so it owns copies of everything except the cache, which is
    // held by reference and must live longer than the fill.
    auto work = [&cache, exeDir, cookiePath, fill, pending = std::move(pending)] {
        forEachBounded(pending.size(), fillWidth(), [&](size_t i) {
            if (fill->cancelled) {
                return;
            }
            ojson record = fillEntry(cache, exeDir, pending[i], cookiePath);
            std::lock_guard lock(fill->mu);
            // fillEntry ran without the lock, so a cancel may have come meanwhile. Checking again
            // under the mutex that cancel holds keeps the records unchanged once it has marked the
            // fill ended.
            if (fill->cancelled) {
                return;
            }
            fill->records[pending[i].index] = std::move(record);
            if (--fill->remaining == 0) {
                fill->end();
            }
        });
    };
    try {
        // The server's state lives as long as the process (which ends by _Exit), so the fill's
        // thread may outlive any request.
        std::thread(std::move(work)).detach();
    } catch (const std::system_error& e) {
        debug("fill not started: %v", e.what());
        std::lock_guard lock(fill->mu);
        fill->cancelled = true;
        fill->end();
    }
    return id;
}

std::optional<ParseFills::State> ParseFills::read(std::string_view id) {
    std::shared_ptr<Fill> fill;
    {
        std::lock_guard lock(mu_);
        dropExpired(std::chrono::steady_clock::now());
        auto found = fills_.find(id);
        if (found == fills_.end()) {
            return std::nullopt;
        }
        // The pointer is copied so that mu_ is free again before the records are copied.
        fill = found->second;
    }
    std::lock_guard lock(fill->mu);
    return State{fill->endedAt.has_value(), fill->records};
}

void ParseFills::cancel(std::string_view id) {
    std::shared_ptr<Fill> fill;
    {
        std::lock_guard lock(mu_);
        auto found = fills_.find(id);
        if (found == fills_.end()) {
            return;
        }
        fill = found->second;
    }
    std::lock_guard lock(fill->mu);
    fill->cancelled = true;
    fill->end();
}

void ParseFills::dropExpired(std::chrono::steady_clock::time_point now) {
    std::erase_if(fills_, [&](const auto& item) {
        // A running fill has no endedAt and so does not expire, however long it takes.
        std::lock_guard lock(item.second->mu);
        return item.second->endedAt && now - *item.second->endedAt > kKeep;
    });
}
