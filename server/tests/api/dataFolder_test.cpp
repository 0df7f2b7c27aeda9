// The data folder's state files (infos.json, tovmar.log, the database and its companions)
// when they are not what the server expects: something that is no file, a folder it cannot
// write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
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

}  // namespace
