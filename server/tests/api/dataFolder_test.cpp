// The data folder's state files (infos.json, tovmar.log, the database and its companions)
// when they are not what the server expects: something that is no file, a folder it cannot
// write.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "testSupport.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

bool isFifo(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// The one file beside `path` whose name starts with its name and ".damaged-", or empty text.
std::string asideOf(const std::string& path) {
    std::string found;
    const std::string prefix = fs::path(path).filename().string() + ".damaged-";
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            EXPECT_TRUE(found.empty()) << "two files aside: " << found << ", " << entry.path();
            found = entry.path().string();
        }
    }
    return found;
}

TEST(StateFiles, FifosAtTheStatePathsAreSetAsideAndTheStartGoesOn) {
    LINUX_ONLY("FIFOs at the state paths");
    // A FIFO that nobody writes or reads makes a plain open wait for ever.
    TovmarServer server;
    fs::create_directories(server.dataDir());
    const std::string moved[] = {"infos.json", "tovmar.db", "tovmar.db-journal", "tovmar.db-wal",
                                 "tovmar.db-shm"};
    for (const std::string& name : moved) {
        ASSERT_EQ(::mkfifo((server.dataDir() + "/" + name).c_str(), 0644), 0) << name;
    }
    const std::string log = server.dataDir() + "/tovmar.log";
    ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0);

    ASSERT_TRUE(server.start()) << server.stdoutText();
    EXPECT_EQ(server.command("getSetting")["code"], 0);
    EXPECT_EQ(server.command("saveInfo", {{"key", "k"}, {"value", "v"}, {"type", "save"}})["code"],
              0);
    const std::string out = server.stdoutText();
    for (const std::string& name : moved) {
        const std::string path = server.dataDir() + "/" + name;
        const std::string aside = asideOf(path);
        ASSERT_FALSE(aside.empty()) << name << "\n" << out;
        EXPECT_TRUE(isFifo(aside)) << aside;
        EXPECT_FALSE(isFifo(path)) << name;
        const std::string said =
            name == "infos.json" ? "): moved to " : " is not a regular file: moved to ";
        EXPECT_NE(out.find(said + aside), std::string::npos) << name;
    }
    EXPECT_NE(out.find("infos.json cannot be read (error: open " + server.dataDir() +
                       "/infos.json: not a regular file): moved to "),
              std::string::npos)
        << out;
    // The log keeps its FIFO and is written under a new name beside it.
    EXPECT_TRUE(isFifo(log));
    const std::string newLog = server.dataDir() + "/tovmar-1.log";
    EXPECT_NE(out.find(log + " is not a regular file: the log is written to " + newLog),
              std::string::npos)
        << out;
    EXPECT_NE(readFile(newLog).find("Port: " + std::to_string(server.port()) + " is available"),
              std::string::npos);
    EXPECT_EQ(json::parse(readFile(server.dataDir() + "/infos.json")), json::parse(R"({"k":"v"})"));
}

// How often `part` occurs in `text`.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(StateFiles, AReadOnlyDataFolderIsServedReadOnly) {
    LINUX_ONLY("POSIX modes of the data folder, the server run as another user");
    // Root writes wherever it likes: the server then runs as "nobody", so that the folder's
    // modes count (no mount, no special file system needed).
    TovmarServer::Options options;
    if (::geteuid() == 0) {
        options.runAs = 65534;
    }
    TovmarServer server(options);
    if (options.runAs) {
        ASSERT_TRUE(server.openSandboxTo(*options.runAs));
    }
    ASSERT_TRUE(server.start()) << server.stdoutText();
    ASSERT_EQ(server.command("saveSetting", {{"config", {{"maximumDownloadTask", 5}}}})["code"], 0);
    ASSERT_EQ(
        server.command("saveInfo", {{"key", "dark"}, {"value", false}, {"type", "save"}})["code"],
        0);
    server.signal(SIGTERM);
    ASSERT_EQ(server.waitExit(), 0);
    // The last connection to close folds the write-ahead log into the database and removes
    // it: a cleanly closed database, whose header still asks for the log.
    const std::string db = server.dataDir() + "/tovmar.db";
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle, "select count(*) from settings", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(handle);
    ASSERT_FALSE(fs::exists(db + "-wal"));
    for (const auto& entry : fs::directory_iterator(server.dataDir())) {
        fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write,
                        fs::perm_options::remove);
    }
    fs::permissions(server.dataDir(), fs::perms::owner_write, fs::perm_options::remove);
    const std::set<std::string> before = namesIn(server.dataDir());

    ASSERT_TRUE(server.start()) << server.stdoutText();
    EXPECT_EQ(
        server.commandText("getSetting").find(R"("maximumDownloadTask":5)") != std::string::npos,
        true)
        << server.commandText("getSetting");
    EXPECT_EQ(server.commandText("saveInfo", {{"key", "dark"}, {"value", ""}, {"type", "read"}}),
              R"({"code":0,"msg":"success","data":{"value":"false"}})");
    EXPECT_EQ(server.commandText("list"), R"({"code":0,"msg":"success","data":{"download":[]}})");
    EXPECT_EQ(server.commandText("saveSetting", {{"config", {{"maximumDownloadTask", 2}}}}),
              R"({"code":10,"msg":"error: attempt to write a readonly database","data":{}})");
    EXPECT_EQ(server.command("saveInfo", {{"key", "k"}, {"value", "v"}, {"type", "save"}})["code"],
              10);
    // The log cannot be opened either: it goes to the standard error.
    const std::string out = server.stderrText();
    EXPECT_EQ(occurrences(out, "read-only"), 1u) << out;
    EXPECT_NE(out.find(server.dataDir() +
                       " cannot be written: the database is open read-only, every change is "
                       "refused"),
              std::string::npos)
        << out;
    // No failed read taken for an old database to migrate.
    EXPECT_EQ(out.find("update db start"), std::string::npos) << out;
    EXPECT_EQ(namesIn(server.dataDir()), before);
}

}  // namespace
