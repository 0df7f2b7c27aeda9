// The SQLite database: a small RAII wrapper over the C API (every value bound as a parameter,
// errors as values), the tables, and the migration of databases written by older versions.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "error.h"

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string, bool>;

// One prepared statement. Errors carry SQLite's message as their text.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    [[nodiscard]] const MaybeError& prepareError() const { return error_; }
    [[nodiscard]] const std::string& sql() const { return sql_; }

    // Binds the values to the parameters 1..n.
    [[nodiscard]] MaybeError bind(const std::vector<SqlValue>& values);
    // One step: true when a row is ready, false when done; the error when the step failed.
    [[nodiscard]] Result<bool> step();
    // Steps to the end, for statements that return no rows.
    [[nodiscard]] MaybeError run();
    // Makes the statement ready to be bound and run again.
    void reset();

    [[nodiscard]] int64_t columnInt(int column) const;
    [[nodiscard]] std::string columnText(int column) const;

  private:
    [[nodiscard]] Error lastError() const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    MaybeError error_;
};

class Database {
  public:
    ~Database() { close(); }
    [[nodiscard]] MaybeError open(const std::string& path);
    // Opens an existing database for reading only, in a folder where SQLite can create none of
    // its companion files: a cleanly closed database is then read as it lies on disk; one
    // with a write-ahead log still beside it is read with that log.
    [[nodiscard]] MaybeError openReadOnly(const std::string& path);
    void close();
    [[nodiscard]] bool isOpen() const { return db_ != nullptr; }
    [[nodiscard]] bool readOnly() const { return readOnly_; }
    [[nodiscard]] sqlite3* handle() const { return db_; }

    // Prepares, binds and runs a statement that returns no rows. The number of changed rows.
    [[nodiscard]] Result<int64_t> execute(std::string_view sql,
                                          const std::vector<SqlValue>& values = {});
    // Runs a query and hands each of its rows to `row`, in order. The first failure (the
    // statement cannot be prepared, or a step fails) ends the reading and is returned.
    [[nodiscard]] MaybeError eachRow(std::string_view sql,
                                     const std::function<void(const Statement&)>& row);
    // Runs `body` in one transaction, committed when it returns none and rolled back
    // otherwise. Other threads' statements wait until it ends, so none of them lands inside.
    [[nodiscard]] MaybeError transaction(const std::function<MaybeError()>& body);

  private:
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
};

// The statements that read and write the rows of one record table, made from its field table.
struct TableStatements {
    std::string insert;
    std::string update;
    std::string remove;
    std::string load;
};

// The settings row: the settings' JSON text and the version of the server that wrote it.
struct SettingsRow {
    std::string config;
    std::string version;
};

// The definition of the table of the settings row.
inline constexpr std::string_view kSettingsTable =
    "create table settings (id integer primary key, config text default '', "
    "version text default '')";

// The database of the data folder.
struct DB {
    std::string path;
    Database db;

    // Opens (creating it when missing) tovmar.db in the data folder and creates those of
    // `tables` (their definitions, in the order of creation) that it does not hold yet. A
    // database that cannot be opened is a fatal stop. Where the folder or the file cannot be
    // written, an existing database is opened read-only: reads work, every write is refused
    // with error 10, and the log says so once.
    void initDB(const std::string& dataPath, const std::vector<std::string>& tables);
    // Reads the settings row; none when there is no row yet. A database written by an older
    // version is first brought up to date for `serverVersion`. A failing read is a fatal stop.
    [[nodiscard]] std::optional<SettingsRow> loadSettings(std::string_view serverVersion);
    // Runs a statement that returns no rows. A failure is logged with the statement and
    // returned as error 10 with the database's message.
    [[nodiscard]] MaybeError write(std::string_view sql, const std::vector<SqlValue>& values = {});
    // Writes the settings row (id 1); a failure as write() gives it.
    [[nodiscard]] MaybeError insertSettings(const SettingsRow& row);
    [[nodiscard]] MaybeError updateSettings(const SettingsRow& row);
    // Whether `table` has a column named `column`.
    [[nodiscard]] bool hasColumn(std::string_view table, std::string_view column);
    // Brings a database written by `fromVersion` up to date for `serverVersion`.
    void update(const std::string& fromVersion, std::string_view serverVersion);
    void close() { db.close(); }
};

// The form in which failed statements are logged: the error quoted, then the statement.
void logStatementError(const Error& err, std::string_view sql);
