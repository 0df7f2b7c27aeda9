#include "cache.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "db.h"
#include "debuger.h"
#include "files.h"
#include "paths.h"
#include "utils.h"

void Cache::init(std::string path) {
    // path_ is set outside the lock, which covers lives_ alone, so init has to finish before other
    // threads use the object.
    path_ = std::move(path);
    std::lock_guard lock(livesMu_);
    lives_.clear();
}

std::string Cache::id(std::string_view url) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(url.data(), url.size(), digest, &size, EVP_md5(), nullptr);
    static constexpr char hex[] = "0123456789abcdef";
    std::string key;
    for (unsigned int i = 0; i < size; ++i) {
        // High half of the byte first: 0x3f adds "3" and then "f", and 0x05 keeps its leading
        // zero.
        key += hex[digest[i] >> 4];
        key += hex[digest[i] & 15];
    }
    return key;
}

bool Cache::support(std::string_view url) {
    // A plain, case-sensitive search of the whole link, so a match in its query counts as well.
    return url.find("instagram.com") == std::string_view::npos &&
           url.find("facebook.com") == std::string_view::npos;
}

std::string Cache::fileOf(std::string_view url) const {
    return joinPath(path_, id(url) + ".json");
}

Result<std::string> Cache::load(const std::string& url) const {
    Result<std::string> result;
    if (!support(url)) {
        result.error = Error(ErrorCode::generic);
        return result;
    }
    std::string key = id(url);
    const std::string path = fileOf(url);
    bool notRegular = false;
    Result<std::string> file = readJSONFile(path, &notRegular);
    if (notRegular && isSpecialFile(path)) {
        // A FIFO or a device would stand in for the entry for ever: it goes aside, and the
        // next answer for the link is stored as a new entry. (A folder stays: it blocks
        // nothing, and the failed write of each answer says what is in the way.)
        if (auto aside = moveAside(path); aside.error) {
            debug("%s is not a regular file and cannot be moved aside: %v", path,
                  aside.error->message);
        } else {
            debug("%s is not a regular file: moved to %s", path, aside.value);
        }
    }
    if (file.error) {
        debug("%s: %s", key, file.error->cause());
        result.error = Error(ErrorCode::failed, file.error->cause());
        return result;
    }
    result.value = std::move(file.value);
    return result;
}

void Cache::insert(const std::string& url, std::string_view data) const {
    insert(url, data, nowSeconds());
}

void Cache::insert(const std::string& url, std::string_view data, int64_t now) const {
    if (!support(url)) {
        return;
    }
    std::string key = id(url);
    if (MaybeError err = writeJSONFile(fileOf(url), data)) {
        debug("%s: %s", key, err->cause());
        return;
    }
    // A key stored before keeps its row, so its entry expires a day after its first writing.
    constexpr std::string_view insertSql = "insert into caches(id, createdAt) values(?, ?);";
    (void)db_.write(insertSql, {key, now});

    int64_t limit = now - kLifetimeSeconds;
    constexpr std::string_view selectSql = "select id, createdAt from caches;";
    std::vector<std::string> expired;
    // A failed read ends the sweep (logged); the request that stored the entry goes on.
    if (MaybeError err = db_.db.eachRow(selectSql, [&](const Statement& row) {
            if (row.columnInt(1) <= limit) {
                expired.push_back(row.columnText(0));
            }
        })) {
        logStatementError(*err, selectSql);
        return;
    }
    for (const std::string& old : expired) {
        std::string file = joinPath(path_, old + ".json");
        if (std::remove(file.c_str()) != 0) {
            debug("%v", formatText("remove %s: %s", file, std::strerror(errno)));
        }
    }
    constexpr std::string_view deleteSql = "delete from caches where createdAt<?;";
    (void)db_.write(deleteSql, {limit});
}

void Cache::live(const std::string& url, bool live) {
    std::lock_guard lock(livesMu_);
    lives_[url] = live;
}

bool Cache::isLive(const std::string& url) const {
    std::lock_guard lock(livesMu_);
    // find rather than [], which would add an entry; a link that was never recorded counts as not
    // live.
    auto it = lives_.find(url);
    return it != lives_.end() && it->second;
}
