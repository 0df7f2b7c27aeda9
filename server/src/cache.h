// The video-info cache: yt-dlp's answer for a link kept for a day in a file of the data
// folder named by the MD5 of the link, with one row in the table `caches` per file; and, in
// memory only, whether each parsed link is a live stream.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "error.h"

struct DB;

class Cache {
  public:
    static constexpr int64_t kLifetimeSeconds = 86400;
    // The definition of the index of the cache files.
    static constexpr std::string_view kTable =
        "create table caches (id text primary key, createdAt integer default 0)";

    // The rows of the cache files go to `db`.
    explicit Cache(DB& db) : db_(db) {}

    // The folder of the cache files: the data folder, used as it was given.
    void init(std::string path);
    [[nodiscard]] const std::string& path() const { return path_; }

    // The key of a link: the MD5 of its bytes, 32 lowercase hexadecimal digits.
    [[nodiscard]] static std::string id(std::string_view url);
    // Links of sites whose answers must not be reused are never read from or written to it.
    [[nodiscard]] static bool support(std::string_view url);
    [[nodiscard]] std::string fileOf(std::string_view url) const;

    // The stored answer (error 1 for a link that is not supported, 10 when there is no
    // readable file). Reading never checks the age.
    [[nodiscard]] Result<std::string> load(const std::string& url) const;
    // Stores an answer, then removes the entries older than a day. Failures are logged.
    void insert(const std::string& url, std::string_view data) const;
    // The same at the given moment, in seconds since 1970.
    void insert(const std::string& url, std::string_view data, int64_t now) const;

    void live(const std::string& url, bool live);
    [[nodiscard]] bool isLive(const std::string& url) const;

  private:
    DB& db_;
    std::string path_;
    mutable std::mutex livesMu_;  // guards lives_ alone, for a single read or write
    std::map<std::string, bool, std::less<>> lives_;
};
