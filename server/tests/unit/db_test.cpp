/*
 * Runs the SQLite layer against real database files in temporary folders. The first tests use
 * Database and Statement directly: open, execute, step through rows, and read the error of a
 * failing call. The later ones go through DB: initDB() opens or creates tovmar.db with the tables
 * of databaseTables(), and config.load() then works with the settings row, for a new database and
 * for one laid out like v1.0.0. The logger is a global, so a test that checks the log starts
 * gDebuger on its own folder before initDB() and stops it before reading the file.
 */
#include "db.h"

#include <gtest/gtest.h>

#include "configInfo.h"
#include "debuger.h"
#include "tables.h"
#include "testSupport.h"

namespace {

std::vector<std::string> columns(sqlite3* db, const std::string& table) {
    std::vector<std::string> names;
    Statement stmt(db, "select name from pragma_table_info(?)");
    EXPECT_FALSE(stmt.bind({table}).has_value());
    while (stmt.step().value) {
        names.push_back(stmt.columnText(0));
    }
    return names;
}

// A database as version v1.0.0 left it: no version column, no sizes of conversions.
void createOldDatabase(const std::string& path) {
    Database old;
    ASSERT_FALSE(old.open(path).has_value());
    // shutdownAfterDownload is true on purpose: the migration test checks that loading this row
    // switches it off while language and maximumDownloadTask are kept.
    for (const char* sql :
         {"create table settings (id integer primary key, config text default '')",
          "create table convert_list (id integer primary key, name text default '')",
          "insert into settings (id, config) values (1, "
          "'{\"language\":\"fr\",\"maximumDownloadTask\":2,\"shutdownAfterDownload\":true}')"}) {
        // An ASSERT in a helper returns from the helper alone; the calling test goes on after a
        // failure here.
        ASSERT_FALSE(old.execute(sql).error.has_value()) << sql;
    }
}

}  // namespace

TEST(Database, BindsParametersAndReportsErrors) {
    TempDir dir;
    Database db;
    ASSERT_FALSE(db.open(dir.file("x.db")).has_value());
    ASSERT_FALSE(db.execute("create table t (a text, b integer)").error);
    // Pasted into the SQL text, this value would end the literal at its quote. Bound as a
    // parameter it must come back unchanged.
    auto inserted =
        db.execute("insert into t values (?, ?)", {std::string("it's; drop table t"), int64_t{5}});
    ASSERT_FALSE(inserted.error);
    // For an insert the value is the number of rows written, here one.
    EXPECT_EQ(inserted.value, 1);
    Statement select(db.handle(), "select a, b from t");
    ASSERT_TRUE(select.step().value);
    EXPECT_EQ(select.columnText(0), "it's; drop table t");
    EXPECT_EQ(select.columnInt(1), 5);
    auto failed = db.execute("insert into nosuch values (1)");
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->message, "no such table: nosuch");
}

// Every row in order; a statement that cannot be prepared or a step that fails is the result.
TEST(Database, EachRowReadsInOrderAndReturnsTheFirstFailure) {
    TempDir dir;
    Database db;
    ASSERT_FALSE(db.open(dir.file("x.db")).has_value());
    ASSERT_FALSE(db.execute("create table t (a integer)").error);
    ASSERT_FALSE(db.execute("insert into t values (3), (1), (2)").error);
    std::vector<int64_t> seen;
    // All calls below share this collector and therefore the vector seen, which has to be cleared
    // before a call whose rows are checked on their own.
    auto collect = [&](const Statement& row) { seen.push_back(row.columnInt(0)); };
    EXPECT_FALSE(db.eachRow("select a from t order by a", collect));
    EXPECT_EQ(seen, (std::vector<int64_t>{1, 2, 3}));

    seen.clear();
    // This fails while the statement is prepared, so collect is not called: the final check of
    // seen would show any extra row.
    MaybeError unprepared = db.eachRow("select a from nosuch", collect);
    ASSERT_TRUE(unprepared);
    EXPECT_EQ(unprepared->message, "no such table: nosuch");
    // abs() of the smallest integer overflows on the last row: the rows before it were read.
    ASSERT_FALSE(db.execute("insert into t values (-9223372036854775808)").error);
    // Without an "order by" SQLite scans the table in rowid order, so the rows arrive as inserted,
    // 3, 1, 2, and the overflowing one comes last.
    MaybeError failed = db.eachRow("select abs(a) from t", collect);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message, "integer overflow");
    EXPECT_EQ(seen, (std::vector<int64_t>{3, 1, 2}));
    // A Database that was never opened has to report an error too.
    Database closed;
    EXPECT_TRUE(closed.eachRow("select 1", collect));
}

TEST(Database, CommitsGoToAWriteAheadLog) {
    TempDir dir;
    Database db;
    ASSERT_FALSE(db.open(dir.file("x.db")).has_value());
    Statement mode(db.handle(), "pragma journal_mode");
    ASSERT_TRUE(mode.step().value);
    EXPECT_EQ(mode.columnText(0), "wal");
    // The synchronous level belongs to the connection, not to the file, so it must be read through
    // the handle that open() set up; a second connection would show its own level.
    Statement sync(db.handle(), "pragma synchronous");
    ASSERT_TRUE(sync.step().value);
    EXPECT_EQ(sync.columnInt(0), 1);  // NORMAL
}

TEST(Database, FirstStartCreatesTablesAndTheSettingsRow) {
    DB db;
    ConfigInfo config;
    TempDir dir;
    gDebuger.init(true, dir.path());
    // These settings are in memory before any database exists. The row checked below must hold
    // them in full, exactly as dumpJSON() writes config.json().
    config.loadFromJSON(json::parse(R"({"maximumDownloadTask":3,"downloadPath":"/v"})"));
    db.initDB(dir.path(), databaseTables());
    EXPECT_TRUE(fileExists(dir.file("tovmar.db")));
    for (const char* table : {"download_list", "settings", "convert_list", "caches"}) {
        EXPECT_FALSE(columns(db.db.handle(), table).empty()) << table;
    }
    // The two counts match the definitions spelled out in
    // TableDefinitionsAreThoseOfEarlierVersions, so a new column means changing both tests.
    EXPECT_EQ(columns(db.db.handle(), "download_list").size(), 24u);
    EXPECT_EQ(columns(db.db.handle(), "convert_list").size(), 22u);
    config.load(db);
    Statement row(db.db.handle(), "select config, version from settings where id = 1");
    ASSERT_TRUE(row.step().value);
    EXPECT_EQ(row.columnText(0), dumpJSON(config.json()));
    EXPECT_EQ(row.columnText(1), "v1.0.2");
    db.close();
    gDebuger.uninit();
    // The log proves that the settings were looked up and no row was found, which is what makes
    // this a first start.
    EXPECT_NE(readFile(dir.file("tovmar.log")).find("sql: no rows in result set"),
              std::string::npos);
}

TEST(Database, MigratesAVersion100Database) {
    DB db;
    ConfigInfo config;
    TempDir dir;
    // The old file must be in place, under the name initDB() opens, before initDB() runs;
    // otherwise a new database would be created and nothing migrated.
    createOldDatabase(dir.file("tovmar.db"));
    gDebuger.init(true, dir.path());
    db.initDB(dir.path(), databaseTables());
    config.load(db);
    EXPECT_EQ(config.settings().language, "fr");
    EXPECT_EQ(config.maximumDownloadTask(), 2);
    EXPECT_FALSE(config.shutdownAfterDownload());  // never survives a restart
    auto settingsColumns = columns(db.db.handle(), "settings");
    // "alter table ... add column" appends at the end of the table, so an added column is the last
    // one.
    EXPECT_EQ(settingsColumns.back(), "version");
    auto convertColumns = columns(db.db.handle(), "convert_list");
    // The order counts as well: videoSize is added before audioSize.
    EXPECT_EQ(std::vector<std::string>(convertColumns.end() - 2, convertColumns.end()),
              (std::vector<std::string>{"videoSize", "audioSize"}));
    Statement row(db.db.handle(), "select version from settings where id = 1");
    ASSERT_TRUE(row.step().value);
    EXPECT_EQ(row.columnText(0), "v1.0.2");

    // Again on the migrated database: each statement fails, is logged, and nothing changes.
    db.update("v1.0.0", "v1.0.2");
    EXPECT_EQ(columns(db.db.handle(), "convert_list").size(), convertColumns.size());
    db.update("", "v1.0.2");
    db.close();
    gDebuger.uninit();
    std::string log = readFile(dir.file("tovmar.log"));
    // A failed statement is logged as the quoted SQLite message, a colon and the statement text.
    EXPECT_NE(
        log.find("\"duplicate column name: version\": alter table settings add column version"),
        std::string::npos);
    EXPECT_NE(log.find("db should update from version: \n"), std::string::npos);
    EXPECT_NE(log.find("update db: no operation is required"), std::string::npos);
}

// The tables are defined exactly as every earlier version defined them: SQLite keeps the
// definition text in the file, so a database made by this version and one made by an earlier
// one are the same.
TEST(Database, TableDefinitionsAreThoseOfEarlierVersions) {
    DB db;
    TempDir dir;
    db.initDB(dir.path(), databaseTables());
    // The entries stand in the order in which the tables are created, because the loop below pairs
    // them with the rows of sqlite_master one by one.
    const std::pair<const char*, const char*> expected[] = {
        {"download_list",
         "create table download_list (id text primary key, name text default '', fileName text "
         "default '', path text default '', url text default '', format text default '', "
         "quality text default '', downloadThumbnail bool default false, downloadSubtitle bool "
         "default false, subtitleLang text default '', subtitleUrl text default '', thumbnail "
         "text default '', progress integer default 0, status text default '', downloadedSize "
         "integer default 0, totalSize integer default 0, downloadSpeed integer default 0, "
         "videoTime text default '', totalTime integer default 0, finishTime integer default 0, "
         "cookiePath text default '', createdAt integer default 0, isLive bool default false, "
         "failure text default '')"},
        {"settings",
         "create table settings (id integer primary key, config text default '', version text "
         "default '')"},
        {"convert_list",
         "create table convert_list (id integer primary key, name text default '', fileName text "
         "default '', file text default '', filePath text default '', audioBitrate text default "
         "'', audioSampleRate text default '', status text default '', progress integer default "
         "0, thumbnail text default '', format text default '', quality text default '', "
         "samplingRate text default '', bitrate text default '', volume integer default 0, "
         "totalTime integer default 0, finishTime integer default 0, videoSize integer default "
         "0, audioSize integer default 0, duration integer default 0, title text default '', "
         "coverStream integer default 0)"},
        {"caches", "create table caches (id text primary key, createdAt integer default 0)"},
    };
    // In a new file each table gets a later root page than the one before, so this order is the
    // order of creation. The automatic indexes behind the text primary keys are left out by the
    // type filter.
    Statement stmt(db.db.handle(),
                   "select name, sql from sqlite_master where type = 'table' order by rootpage");
    // substr(12) drops the 12 characters of "create table" and keeps the blank after them. The
    // rest is compared character by character, so even a changed space in a definition fails.
    for (const auto& [table, sql] : expected) {
        ASSERT_TRUE(stmt.step().value) << table;
        EXPECT_EQ(stmt.columnText(0), table);
        // SQLite writes the leading keywords in capitals.
        EXPECT_EQ(stmt.columnText(1), "CREATE TABLE" + std::string(sql).substr(12));
    }
    // No table beyond the four may exist.
    EXPECT_FALSE(stmt.step().value);
    db.close();
}
