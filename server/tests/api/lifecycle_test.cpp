/*
 * Checks how the server ends and how it writes its log, with a new server in each test. The signal
 * tests hold a request in progress by locking the server's database from a second SQLite
 * connection, while a client thread waits for the reply. They then send the signal and judge the
 * exit code, the elapsed time and the printed text. The log tests prepare or read tovmar.log in
 * the data folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <thread>

#include "testSupport.h"

using nlohmann::json;

TEST(Lifecycle, ExitServerRepliesAtOnceAndEndsTwoSecondsLater) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    // Taken before the request, so the bounds below cover the reply and the delay together: at
    // least 1.9 s for a delay of two seconds, and up to 3.5 s to leave room for the process to
    // end.
    auto started = std::chrono::steady_clock::now();
    HttpResult reply = server.post(json{{"uuid", server.uuid()}, {"cmd", "exitServer"}});
    EXPECT_EQ(reply.body, R"({"code":0,"msg":"success","data":{}})");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    EXPECT_EQ(server.command("getSetting")["code"], 0);  // still serving meanwhile
    EXPECT_EQ(server.waitExit(std::chrono::seconds(5)), 0);
    auto ended = std::chrono::steady_clock::now() - started;
    EXPECT_GE(ended, std::chrono::milliseconds(1900));
    EXPECT_LT(ended, std::chrono::milliseconds(3500));
    // Read after the exit, since the closing messages are printed while the server shuts down.
    std::string out = server.stdoutText();
    EXPECT_NE(out.find("start uninit debuger\n"), std::string::npos);
    EXPECT_NE(out.find("end uninit debuger\n"), std::string::npos);
}

TEST(Lifecycle, ATerminationSignalLetsTheRequestInProgressFinish) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    // A store that waits on a lock held by another connection is a request in progress.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((server.dataDir() + "/tovmar.db").c_str(), &other), SQLITE_OK);
    // Until the rollback below no other connection can write, so the saveSetting request has to
    // wait.
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    HttpResult slow;
    std::thread client([&] {
        // The client thread writes this variable, so it may be read only after the join.
        slow = server.post(json{
            {"uuid", server.uuid()}, {"cmd", "saveSetting"}, {"config", {{"language", "it"}}}});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let the request reach the lock
    server.signal(SIGTERM);
    // Wait for the message first: a process that has not yet handled the signal would also count
    // as running, and the next check would prove nothing.
    EXPECT_TRUE(waitFor([&] {
        return server.stdoutText().find("Received interrupt signal") != std::string::npos;
    }));
    EXPECT_TRUE(server.running());
    // The lock outlasts the signal by at least half a second but stays well below the five seconds
    // a store waits, so the request can still succeed with 200.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    client.join();
    EXPECT_EQ(slow.status, 200);
    EXPECT_EQ(slow.body, R"({"code":0,"msg":"success","data":{}})");
    EXPECT_EQ(server.waitExit(), 0);
    std::string out = server.stdoutText();
    EXPECT_NE(out.find("Server stopped"), std::string::npos);
    EXPECT_EQ(out.find("Failed to stop HTTP server"), std::string::npos);
}

TEST(Lifecycle, InterruptWithAStuckRequestStopsAtTheDeadline) {
    TovmarServer::Options options;
    if (!windowsBuildUnderTest().empty()) {
        // Debian's yt-dlp is no Windows program: the stand-in, printing a version.
        options.tools["yt-dlp"] = fakeTool();
    }
    TovmarServer server(options);
    // Must be in place before the start, because the version probe runs then.
    writeFile(server.exeDir() + "/yt-dlp.json", json{{"stdout", "2023.03.04\n"}}.dump());
    ASSERT_TRUE(server.start());
    // The version probe stores the yt-dlp version once; let it do so before the lock is taken.
    ASSERT_TRUE(waitFor(
        [&] { return server.command("getSetting")["data"]["config"]["ytdlpVersion"] != ""; },
        std::chrono::seconds(20)));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((server.dataDir() + "/tovmar.db").c_str(), &other), SQLITE_OK);
    // The server may be using the database at this moment. With this time-out the lock is retried
    // for up to a second instead of failing at once.
    sqlite3_busy_timeout(other, 1000);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread client([&] {
        (void)server.post(
            json{{"uuid", server.uuid()}, {"cmd", "saveSetting"}, {"config", json::object()}});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The request has already waited about 300 ms of its 5 seconds here, so some 4.7 s remain. The
    // bound of 5.8 s leaves about a second for the shutdown itself.
    auto started = std::chrono::steady_clock::now();
    server.signal(SIGINT);
    EXPECT_EQ(server.waitExit(std::chrono::seconds(10)), 0);
    // The store gives up after its own 5 seconds, which ends the request before the deadline.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(5800));
    // The lock is kept until the server has ended, so the request cannot finish early by getting
    // it.
    client.join();
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST(DebugLog, RotatesAtTenMebibytesIntoTheYearlyBackup) {
    TovmarServer server;
    std::filesystem::create_directories(server.dataDir());
    // Exactly 10 * 1024 * 1024 bytes: a log that has just reached the limit is already rotated.
    std::string full(10485760, 'o');
    writeFile(server.dataDir() + "/tovmar.log", full);
    ASSERT_TRUE(server.start());
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_year counts from 1900, and the backup is named after the local year.
    std::string backup = server.dataDir() + "/tovmar_" + std::to_string(tm.tm_year + 1900) + ".log";
    EXPECT_EQ(readFile(backup), full);
    std::string log = readFile(server.dataDir() + "/tovmar.log");
    // A small new log shows that the old text was moved and not copied along.
    EXPECT_LT(log.size(), 100000u);
    EXPECT_NE(log.find("executable directory: "), std::string::npos);
}

TEST(DebugLog, EntriesGoToTheFileAndTheStandardOutput) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    std::string log = readFile(server.dataDir() + "/tovmar.log");
    std::string out = server.stdoutText();
    // An entry ends with an empty line, hence the two line breaks.
    std::string entry = "    Port: " + std::to_string(server.port()) + " is available\n\n";
    EXPECT_NE(log.find(entry), std::string::npos);
    EXPECT_NE(out.find(entry), std::string::npos);
    EXPECT_EQ(log.find(":*port*:"), std::string::npos);  // the announcement is not a log entry
}
