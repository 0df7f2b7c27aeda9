/*
 * Checks the cache of video answers through its public calls and through what it leaves on disk.
 * An insert writes a JSON file named after the address's key plus a row with the time, and sweeps
 * out expired entries; a load reads the file back. The fixture gives each test its own folder and
 * database, and rows() and jsonFiles() look at both stores separately, since they can differ.
 * Times are passed to insert() as seconds, so expiry is tested without waiting.
 */
#include "cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "db.h"
#include "tables.h"
#include "testSupport.h"
#include "utils.h"

namespace fs = std::filesystem;

namespace {

// A cache in a data folder of its own, with its database.
class CacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db_.initDB(dir_.path(), databaseTables());
        cache_.init(dir_.path());
    }
    void TearDown() override { db_.close(); }

    // Reads the table with its own statement, past the cache, so a test sees what was really
    // stored.
    [[nodiscard]] std::map<std::string, int64_t> rows() const {
        std::map<std::string, int64_t> result;
        Statement stmt(db_.db.handle(), "select id, createdAt from caches;");
        while (stmt.step().value) {
            result[stmt.columnText(0)] = stmt.columnInt(1);
        }
        return result;
    }
    [[nodiscard]] std::vector<std::string> jsonFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            // The folder is also the one given to the database, so other files may lie beside the
            // answers. Directory order is unspecified, hence the sort.
            if (entry.path().extension() == ".json") {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are destroyed in reverse order: the cache goes before the database it refers to, and
    // the folder goes last.
    TempDir dir_;
    DB db_;
    Cache cache_{db_};
};

TEST(CacheKey, IsTheMD5OfTheExactBytes) {
    EXPECT_EQ(Cache::id(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Cache::id("https://example.com/watch?v=1"), "aaa202fa43062f8324be62b035589b3e");
    // Addresses are not normalised: a change of case or a trailing blank gives another key.
    EXPECT_NE(Cache::id("http://h/Video"), Cache::id("http://h/video"));
    EXPECT_NE(Cache::id("http://h/v "), Cache::id("http://h/v"));
}

TEST(CacheKey, SomeSitesAreNeverCached) {
    EXPECT_TRUE(Cache::support("https://www.youtube.com/watch?v=1"));
    EXPECT_FALSE(Cache::support("https://www.facebook.com/watch/?v=1"));
    EXPECT_FALSE(Cache::support("https://www.instagram.com/p/x/"));
    // The site name is matched anywhere in the address, even in the query, and by exact case, as
    // the next check shows.
    EXPECT_FALSE(Cache::support("http://127.0.0.1/v.mp4?from=facebook.com"));
    EXPECT_TRUE(Cache::support("https://www.Facebook.com/watch"));
}

TEST_F(CacheTest, StoresTheAnswerInAFileAndARow) {
    const std::string url = "http://127.0.0.1:9/v.mp4";
    // The answer's final newline must survive the round trip, so the content is compared byte for
    // byte.
    cache_.insert(url, "{\"id\":\"v\"}\n", 1000000);
    EXPECT_EQ(jsonFiles(), std::vector<std::string>{Cache::id(url) + ".json"});
    EXPECT_EQ(readFile(dir_.file(Cache::id(url) + ".json")), "{\"id\":\"v\"}\n");
    EXPECT_EQ(rows(), (std::map<std::string, int64_t>{{Cache::id(url), 1000000}}));
    Result<std::string> loaded = cache_.load(url);
    ASSERT_FALSE(loaded.error);
    EXPECT_EQ(loaded.value, "{\"id\":\"v\"}\n");

    // Stored again: the file is replaced, the row keeps its first time.
    cache_.insert(url, "{\"id\":\"w\"}", 1000050);
    EXPECT_EQ(cache_.load(url).value, "{\"id\":\"w\"}");
    EXPECT_EQ(rows(), (std::map<std::string, int64_t>{{Cache::id(url), 1000000}}));
}

TEST_F(CacheTest, Misses) {
    Result<std::string> missing = cache_.load("http://127.0.0.1:9/never");
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->number, 10);
    EXPECT_TRUE(missing.error->message.starts_with("error: open ")) << missing.error->message;

    const std::string unsupported = "http://www.facebook.com/v";
    cache_.insert(unsupported, "{}");
    EXPECT_TRUE(jsonFiles().empty());
    EXPECT_TRUE(rows().empty());
    // The file is planted by hand, so the refusal comes from the address itself: error 1, not the
    // 10 of a file that cannot be opened.
    writeFile(cache_.fileOf(unsupported), "{}");
    Result<std::string> refused = cache_.load(unsupported);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->number, 1);
    EXPECT_EQ(refused.error->message, "error");
}

TEST_F(CacheTest, EntriesOlderThanADayGoWithTheNextInsert) {
    const int64_t now = 2000000000;
    // One day is 86400 seconds, so these three are one second past it, exactly on it and one
    // second short of it when the time is now. The inserts lie at most two seconds apart, so none
    // expires another yet.
    cache_.insert("http://h/old", "old", now - 86401);
    cache_.insert("http://h/edge", "edge", now - 86400);
    cache_.insert("http://h/young", "young", now - 86399);
    // Reading never checks the age.
    EXPECT_EQ(cache_.load("http://h/old").value, "old");

    // The time of this insert is also the sweep's clock. At age 86400 the file goes but the row
    // stays; at 86401 both go.
    cache_.insert("http://h/new", "new", now);
    EXPECT_EQ(jsonFiles(), (std::vector<std::string>{Cache::id("http://h/new") + ".json",
                                                     Cache::id("http://h/young") + ".json"}));
    // The row exactly one day old loses its file now and its row at a later sweep.
    EXPECT_EQ(rows(), (std::map<std::string, int64_t>{{Cache::id("http://h/edge"), now - 86400},
                                                      {Cache::id("http://h/young"), now - 86399},
                                                      {Cache::id("http://h/new"), now}}));
    EXPECT_TRUE(cache_.load("http://h/old").error);
    EXPECT_TRUE(cache_.load("http://h/edge").error);

    // A missing expired file is logged and the sweep goes on.
    cache_.insert("http://h/later", "later", now + 10);
    // At now + 10 the edge row is 86410 seconds old, past the limit, and goes although its file is
    // already missing.
    EXPECT_EQ(rows().count(Cache::id("http://h/edge")), 0u);
}

TEST_F(CacheTest, AFileThatCannotBeWrittenStoresNothing) {
    const std::string url = "http://h/blocked";
    fs::create_directory(cache_.fileOf(url));  // a folder where the file should go
    cache_.insert(url, "{}");
    EXPECT_TRUE(rows().empty());
    Result<std::string> loaded = cache_.load(url);
    // Opening a folder for reading may succeed and only the read fail, so an error and an empty
    // value are both accepted.
    EXPECT_TRUE(loaded.error || loaded.value.empty());  // a miss either way
}

TEST_F(CacheTest, LiveFlagsLiveInMemoryOnly) {
    cache_.live("http://h/a", true);
    cache_.live("http://h/b", false);
    EXPECT_TRUE(cache_.isLive("http://h/a"));
    EXPECT_FALSE(cache_.isLive("http://h/b"));
    // Flags are kept by exact address, and one that was never set reads as false.
    EXPECT_FALSE(cache_.isLive("http://h/A"));
    cache_.live("http://h/a", false);
    EXPECT_FALSE(cache_.isLive("http://h/a"));
    // Set again so that the check after init() proves the clearing, not the earlier reset to
    // false.
    cache_.live("http://h/a", true);
    cache_.init(dir_.path());  // a restart
    EXPECT_FALSE(cache_.isLive("http://h/a"));
}

}  // namespace
