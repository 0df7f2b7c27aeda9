// The fills of flat playlist listings: the records a flat parse left pending, completed in the
// background a few at a time, and read by the fill's id while they come in.
//
// A fill is kept until kKeep after it ended (every record filled, or cancelled); at most kMaxFills
// are kept at once, and a new one drops the oldest (stopping it when it still runs).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jsonValue.h"
#include "metadata.h"

class Cache;

class ParseFills {
  public:
    // Records filled at once per fill: each is a HEAD request of a few milliseconds, or a query
    // of the yt-dlp worker; more at once gain little on a loopback page of 100 and load a site.
    // (TOVMAR_PARSE_FILL_WIDTH, 1 to 32, overrides it, for measuring.)
    static constexpr size_t kWidth = 8;
    static constexpr size_t kMaxFills = 16;
    static constexpr std::chrono::minutes kKeep{10};

    // What a fill holds now: every record of its parse in order, filled or still pending, and
    // whether it has ended (no record will change any more).
    struct State {
        bool done = false;
        ojson records;
    };

    // Starts filling `pending`, whose records are among `records` (the reply of a parse), with
    // the cookies file `cookiePath`; gives the fill's id. The fill runs on threads of its own.
    [[nodiscard]] std::string start(Cache& cache, const std::string& exeDir, const ojson& records,
                                    std::vector<PendingEntry> pending,
                                    const std::string& cookiePath);
    // The fill `id` now; none when it is unknown or expired.
    [[nodiscard]] std::optional<State> read(std::string_view id);
    // Stops the fill `id`: no more records are filled (those under way are not waited for and
    // their results are dropped); the ones not filled stay pending. An unknown id is ignored.
    void cancel(std::string_view id);

  private:
    struct Fill;
    // Drops the fills that ended more than kKeep ago. Called with mu_ held.
    void dropExpired(std::chrono::steady_clock::time_point now);

    std::mutex mu_;
    uint64_t started_ = 0;
    std::map<std::string, std::shared_ptr<Fill>, std::less<>> fills_;
};
