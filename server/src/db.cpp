#include "db.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>

#include "debuger.h"
#include "files.h"
#include "paths.h"
#include "textFormat.h"
#include "utils.h"

namespace {

// Holds the connection's mutex so that the error message read after a failed call is the one
// of that call, not of a statement another thread ran meanwhile.
class ConnectionLock {
  public:
    explicit ConnectionLock(sqlite3* db) : mutex_(db ? sqlite3_db_mutex(db) : nullptr) {
        if (mutex_) {
            sqlite3_mutex_enter(mutex_);
        }
    }
    ~ConnectionLock() {
        if (mutex_) {
            sqlite3_mutex_leave(mutex_);
        }
    }
    ConnectionLock(const ConnectionLock&) = delete;
    ConnectionLock& operator=(const ConnectionLock&) = delete;

  private:
    sqlite3_mutex* mutex_;
};

// Why the database cannot be read (not a database, or damaged pages), or none. A database that
// another program has locked is not damaged.
std::optional<std::string> damageOf(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::string> damage;
    int rc = sqlite3_prepare_v2(db, "pragma quick_check(1)", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
    }
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
        if (verdict != "ok") {
            damage = verdict;
        }
    } else if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) {
        damage = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    return damage;
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db), sql_(sql) {
    if (!db_) {
        error_ = Error::withMessage(ErrorCode::failed, "sql: database is closed");
        return;
    }
    ConnectionLock lock(db_);
    if (sqlite3_prepare_v2(db_, sql_.c_str(), static_cast<int>(sql_.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
        error_ = lastError();
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Error Statement::lastError() const {
    return Error::withMessage(ErrorCode::failed, sqlite3_errmsg(db_));
}

MaybeError Statement::bind(const std::vector<SqlValue>& values) {
    if (error_) {
        return error_;
    }
    ConnectionLock lock(db_);
    int index = 1;
    for (const SqlValue& value : values) {
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(value)) {
            rc = sqlite3_bind_null(stmt_, index);
        } else if (const auto* i = std::get_if<int64_t>(&value)) {
            rc = sqlite3_bind_int64(stmt_, index, *i);
        } else if (const auto* d = std::get_if<double>(&value)) {
            rc = sqlite3_bind_double(stmt_, index, *d);
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            rc = sqlite3_bind_text(stmt_, index, s->data(), static_cast<int>(s->size()),
                                   SQLITE_TRANSIENT);
        } else if (const auto* b = std::get_if<bool>(&value)) {
            rc = sqlite3_bind_int(stmt_, index, *b ? 1 : 0);
        }
        if (rc != SQLITE_OK) {
            return lastError();
        }
        ++index;
    }
    return std::nullopt;
}

Result<bool> Statement::step() {
    Result<bool> result;
    if (error_) {
        result.error = error_;
        return result;
    }
    ConnectionLock lock(db_);
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        result.value = true;
    } else if (rc != SQLITE_DONE) {
        result.error = lastError();
    }
    return result;
}

MaybeError Statement::run() {
    for (;;) {
        Result<bool> row = step();
        if (row.error) {
            return row.error;
        }
        if (!row.value) {
            return std::nullopt;
        }
    }
}

void Statement::reset() {
    if (stmt_) {
        ConnectionLock lock(db_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

int64_t Statement::columnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::columnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : "";
}

namespace {

// One serialized connection with the store's busy time-out, or why none could be made.
MaybeError openConnection(const std::string& name, int flags, sqlite3*& out) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        Error err =
            Error::withMessage(ErrorCode::failed, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return err;
    }
    sqlite3_busy_timeout(db, 5000);
    out = db;
    return std::nullopt;
}

}  // namespace

MaybeError Database::open(const std::string& path) {
    close();
    sqlite3* db = nullptr;
    if (MaybeError err = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db)) {
        return err;
    }
    // A write-ahead log makes each commit an append instead of a rewrite of the journal
    // (measured here: about 6.5 ms per commit in the default mode, 0.04 ms in this one). With
    // synchronous=NORMAL a crash of the program loses nothing committed; a power cut may lose
    // the last commits but never leaves the file damaged. Where the mode cannot be set (a file
    // system without shared memory, the file locked elsewhere), the default mode stays.
    sqlite3_exec(db, "pragma journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "pragma synchronous=NORMAL", nullptr, nullptr, nullptr);
    db_ = db;
    return std::nullopt;
}

MaybeError Database::openReadOnly(const std::string& path) {
    close();
    // immutable: no lock, no -shm, no journal is looked for or made, which a folder that
    // cannot be written needs; only sound when no write-ahead log holds newer pages.
    std::error_code ec;
    const bool withLog = std::filesystem::exists(path + "-wal", ec);
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    uri += withLog ? "?mode=ro" : "?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    if (MaybeError err = openConnection(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db)) {
        return err;
    }
    db_ = db;
    readOnly_ = true;
    return std::nullopt;
}

void Database::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    readOnly_ = false;
}

Result<int64_t> Database::execute(std::string_view sql, const std::vector<SqlValue>& values) {
    Result<int64_t> result;
    Statement stmt(db_, sql);
    if (MaybeError err = stmt.bind(values)) {
        result.error = err;
        return result;
    }
    if (MaybeError err = stmt.run()) {
        result.error = err;
        return result;
    }
    result.value = sqlite3_changes64(db_);
    return result;
}

MaybeError Database::eachRow(std::string_view sql,
                             const std::function<void(const Statement&)>& row) {
    Statement stmt(db_, sql);
    if (stmt.prepareError()) {
        return stmt.prepareError();
    }
    for (;;) {
        Result<bool> stepped = stmt.step();
        if (stepped.error) {
            return stepped.error;
        }
        if (!stepped.value) {
            return std::nullopt;
        }
        row(stmt);
    }
}

MaybeError Database::transaction(const std::function<MaybeError()>& body) {
    // The connection's mutex is recursive: the statements of `body` take it again.
    ConnectionLock lock(db_);
    if (auto begun = execute("begin"); begun.error) {
        return begun.error;
    }
    MaybeError err = body();
    if (err) {
        (void)execute("rollback");
        return err;
    }
    if (auto committed = execute("commit"); committed.error) {
        (void)execute("rollback");
        return committed.error;
    }
    return std::nullopt;
}

void logStatementError(const Error& err, std::string_view sql) {
    debug("%q: %s", err.message, sql);
}

void DB::initDB(const std::string& dataPath, const std::vector<std::string>& tables) {
    path = joinPath(dataPath, "tovmar.db");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        debug("%v", formatText("stat %s: no such file or directory", path));
    }
    // SQLite would wait for ever on a FIFO under one of its names: a FIFO, socket or device
    // there goes aside before the database is opened, as a damaged database does.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::string file = path + suffix;
        if (!isSpecialFile(file)) {
            continue;
        }
        if (auto aside = moveAside(file); aside.error) {
            fatal("%s is not a regular file and cannot be moved aside: %v", file,
                  aside.error->message);
        } else {
            debug("%s is not a regular file: moved to %s", file, aside.value);
        }
    }
    // SQLite needs to create its journal or write-ahead files beside the database: where the
    // folder (or the file) cannot be written, an existing database is only read.
    const std::string folder = dirName(path);
    const bool exists = std::filesystem::exists(path, ec);
    if (exists && (!writable(folder) || !writable(path))) {
        if (MaybeError err = db.openReadOnly(path)) {
            fatal("%v", err->message);
        }
        debug("%s cannot be written: the database is open read-only, every change is refused",
              writable(folder) ? path : folder);
    } else if (MaybeError err = db.open(path)) {
        fatal("%v", err->message);
    }
    if (std::optional<std::string> damage = damageOf(db.handle())) {
        // A database that cannot be read would stop every start from now on: it goes aside
        // (with its journal, which belongs to it alone) and a new one takes its place.
        db.close();
        bool moved = true;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            const std::string file = path + suffix;
            if (!std::filesystem::exists(file, ec)) {
                continue;
            }
            auto aside = moveAside(file);
            if (aside.error) {
                debug("tovmar.db cannot be read (%s) and cannot be moved aside: %v", *damage,
                      aside.error->message);
                moved = false;
                break;
            }
            debug("tovmar.db cannot be read (%s): moved %s to %s, a new one is made", *damage, file,
                  aside.value);
        }
        if (!moved) {
            fatal("%v", *damage);
        }
        if (MaybeError err = db.open(path)) {
            fatal("%v", err->message);
        }
    }
    if (db.readOnly()) {
        return;
    }
    // One transaction for the tables: a new database is written to disk once, not once per
    // table. A statement that fails (the table exists) does not end the transaction.
    (void)db.execute("begin");
    for (const std::string& create : tables) {
        // Fails when the table exists already; existing tables and rows stay as they are.
        (void)db.execute(create);
    }
    (void)db.execute("commit");
}

void DB::update(const std::string& fromVersion, std::string_view serverVersion) {
    debug("db should update from version: %s", fromVersion);
    if (fromVersion != "v1.0.0") {
        debug("update db: no operation is required");
        return;
    }
    debug("update db start...");
    const std::pair<std::string_view, std::vector<SqlValue>> steps[] = {
        {"alter table settings add column version text default ''", {}},
        {"update settings set version = ? where id = 1", {std::string(serverVersion)}},
        {"alter table convert_list add column videoSize integer default 0", {}},
        {"alter table convert_list add column audioSize integer default 0", {}},
    };
    for (const auto& [sql, values] : steps) {
        (void)write(sql, values);
    }
    debug("update db end");
}

std::optional<SettingsRow> DB::loadSettings(std::string_view serverVersion) {
    constexpr std::string_view query = "select config, version from settings limit 1";
    auto stmt = std::make_unique<Statement>(db.handle(), query);
    if (const MaybeError& failure = stmt->prepareError()) {
        // A database written by v1.0.0 has a settings table without a version column; any
        // other failure (a database that cannot be read) is no version to migrate.
        if (!hasColumn("settings", "config") || hasColumn("settings", "version")) {
            fatal("%v", failure->message);
        }
        if (db.readOnly()) {
            fatal("the database of v1.0.0 must be brought up to date, but it is read-only: %v",
                  failure->message);
        }
        update("v1.0.0", serverVersion);
        stmt = std::make_unique<Statement>(db.handle(), query);
        if (const MaybeError& err = stmt->prepareError()) {
            fatal("%v", err->message);
        }
    }
    Result<bool> row = stmt->step();
    if (row.error) {
        fatal("%v", row.error->message);
    }
    if (!row.value) {
        debug("%v", "sql: no rows in result set");
        return std::nullopt;
    }
    SettingsRow stored{stmt->columnText(0), stmt->columnText(1)};
    stmt.reset();
    debug("load config: %s, version: %s", stored.config, stored.version);
    update(stored.version, serverVersion);
    return stored;
}

bool DB::hasColumn(std::string_view table, std::string_view column) {
    Statement stmt(db.handle(), "select 1 from pragma_table_info(?) where name = ?");
    if (stmt.bind({std::string(table), std::string(column)})) {
        return false;
    }
    Result<bool> row = stmt.step();
    return !row.error && row.value;
}

MaybeError DB::write(std::string_view sql, const std::vector<SqlValue>& values) {
    if (db.readOnly()) {
        // Said once, when the database was opened.
        return Error(ErrorCode::failed, "attempt to write a readonly database");
    }
    if (auto result = db.execute(sql, values); result.error) {
        logStatementError(*result.error, sql);
        return Error(ErrorCode::failed, result.error->message);
    }
    return std::nullopt;
}

MaybeError DB::insertSettings(const SettingsRow& row) {
    return write("insert into settings (id, config, version) values (1, ?, ?)",
                 {row.config, row.version});
}

MaybeError DB::updateSettings(const SettingsRow& row) {
    return write("update settings set config = ?, version = ? where id = 1",
                 {row.config, row.version});
}
