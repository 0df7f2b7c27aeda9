// The listener under hostile conditions: far more connections than descriptors, slow senders,
// and no thread to be had.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "testSupport.h"

using nlohmann::json;

namespace {

// A number from /proc/PID/status ("Threads", "VmSize" in kB), or -1.
long statusValue(int pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::atol(line.c_str() + key.size() + 1);
        }
    }
    return -1;
}

bool sendText(int fd, const std::string& text) {
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

struct Connections {
    std::vector<int> fds;
    ~Connections() {
        for (int fd : fds) {
            ::close(fd);
        }
    }
};

}  // namespace

TEST(Connections, FarMoreConnectionsThanDescriptorsLeaveTheServerAnswering) {
    LINUX_ONLY("a descriptor limit (RLIMIT_NOFILE) set on the server");
    TovmarServer::Options options;
    options.descriptorLimit = 1024;
    TovmarServer server(options);
    ASSERT_TRUE(server.start()) << server.stdoutText();
    EXPECT_NE(server.stdoutText().find("descriptor limit: 1024, connections at most: 896"),
              std::string::npos)
        << server.stdoutText();

    // 1,500 connections that never send a byte and 300 that stop half-way through a header.
    Connections open;
    for (int i = 0; i < 1800; ++i) {
        int fd = connectLocal(server.port());
        ASSERT_GE(fd, 0) << i;
        open.fds.push_back(fd);
        if (i >= 1500) {
            ASSERT_TRUE(sendText(fd, "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-"));
        }
    }
    // A new client is answered, and the commands that open files and the database still can.
    auto started = std::chrono::steady_clock::now();
    HttpResult reply = server.post(json{{"uuid", server.uuid()}, {"cmd", "getSetting"}});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(reply.status, 200) << reply.error;
    EXPECT_EQ(server.command("saveSetting", {{"config", {{"maximumDownloadTask", 4}}}})["code"], 0);
    EXPECT_EQ(server.command("saveInfo", {{"key", "k"}, {"value", 1}})["code"], 0);
    EXPECT_TRUE(server.running());
    // Noted in the log, once: a flood must not flood the log too.
    const std::string out = server.stdoutText();
    const std::string note = "http: 896 connections open, the most allowed; ";
    EXPECT_NE(out.find(note), std::string::npos) << out;
    EXPECT_EQ(out.find(note), out.rfind(note));
    EXPECT_EQ(server.stdoutText().find("Too many open files"), std::string::npos)
        << server.stdoutText();
    // The server holds no more descriptors than its limit allows it, with room to spare.
    size_t descriptors = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(server.pid()) + "/fd")) {
        ++descriptors;
    }
    EXPECT_LT(descriptors, 1024u - 64u);
    // Idle connections cost no thread.
    EXPECT_LT(statusValue(server.pid(), "Threads"), 40);
}

TEST(Connections, ASlowSenderIsClosedAtTheHeaderDeadline) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    int fd = connectLocal(server.port());
    ASSERT_GE(fd, 0);
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(sendText(fd, "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    // One header line every half second: each read makes progress, the header never ends.
    bool closed = false;
    for (int i = 0; i < 40 && !closed; ++i) {
        closed = closedByPeer(fd, std::chrono::milliseconds(500)) ||
                 !sendText(fd, "X-Slow-" + std::to_string(i) + ": 1\r\n");
        // Meanwhile everyone else is served.
        if (i == 2) {
            EXPECT_EQ(server.command("getSetting")["code"], 0);
        }
    }
    auto lasted = std::chrono::steady_clock::now() - started;
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_GE(lasted, std::chrono::seconds(9));
    EXPECT_LT(lasted, std::chrono::seconds(15));
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(Connections, NoThreadForARequestEndsOnlyThatRequest) {
    LINUX_ONLY("the server's threads in /proc and an address-space limit (RLIMIT_AS)");
    TovmarServer server;
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.command("getSetting")["code"], 0);
    // Twenty requests that wait on a database lock hold twenty threads (and every stack the
    // thread library kept from threads that ended).
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((server.dataDir() + "/tovmar.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    const long baseThreads = statusValue(server.pid(), "Threads");
    std::vector<std::thread> blocked;
    std::atomic<int> stored{0};
    // Whatever assertion ends the test early, the lock is given back and every client joined,
    // so a failure reads as a failure instead of a joinable thread aborting the program.
    struct Release {
        sqlite3*& db;
        std::vector<std::thread>& threads;
        ~Release() { now(); }
        void now() {
            if (db != nullptr) {
                sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
                sqlite3_close(db);
                db = nullptr;
            }
            for (auto& thread : threads) {
                if (thread.joinable()) {
                    thread.join();
                }
            }
        }
    } release{other, blocked};
    for (int i = 0; i < 20; ++i) {
        blocked.emplace_back([&] {
            if (server.command("saveSetting", {{"config", {{"language", "de"}}}})["code"] == 0) {
                ++stored;
            }
        });
    }
    ASSERT_TRUE(waitFor([&] { return statusValue(server.pid(), "Threads") >= baseThreads + 20; }));
    // No room left in the address space for another thread's stack.
    rlimit before{};
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_AS, nullptr, &before), 0);
    rlimit tight = before;
    tight.rlim_cur = static_cast<rlim_t>(statusValue(server.pid(), "VmSize") + 1024) * 1024;
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_AS, &tight, nullptr), 0);
    HttpResult refused = server.post(json{{"uuid", server.uuid()}, {"cmd", "getSetting"}});
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_AS, &before, nullptr), 0);
    EXPECT_EQ(refused.status, 0) << refused.body;
    EXPECT_TRUE(server.running());

    release.now();
    EXPECT_EQ(stored, 20);
    EXPECT_EQ(server.command("getSetting")["code"], 0);
    EXPECT_NE(server.stdoutText().find("http: no thread for a request: "), std::string::npos)
        << server.stdoutText();
}
#endif

TEST(Connections, AcceptErrorsBackOffInsteadOfSpinning) {
    LINUX_ONLY("the server's descriptor limit lowered with prlimit, its CPU time in /proc");
    TovmarServer server;
    ASSERT_TRUE(server.start());
    // Until the start-up threads (the version probe) have ended: with no descriptor left, a
    // sanitizer's own checks in a thread that ends fail.
    ASSERT_TRUE(
        waitFor([&] { return server.stdoutText().find("ytdlp version: ") != std::string::npos; },
                std::chrono::seconds(20)));
    long lastThreads = -1;
    int sameReadings = 0;
    ASSERT_TRUE(waitFor([&] {
        long threads = statusValue(server.pid(), "Threads");
        sameReadings = threads == lastThreads ? sameReadings + 1 : 0;
        lastThreads = threads;
        return sameReadings >= 10;
    }));
    auto cpuTicks = [&] {
        std::string stat = readFile("/proc/" + std::to_string(server.pid()) + "/stat");
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        long ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i >= 14) {
                ticks += std::atol(field.c_str());  // utime and stime
            }
        }
        return ticks;
    };
    // Not one descriptor left: every accept fails with "Too many open files".
    rlimit before{};
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, nullptr, &before), 0);
    rlimit none = before;
    none.rlim_cur = 3;
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, &none, nullptr), 0);
    HttpResult reply;
    std::thread client([&] {
        reply = server.post(json{{"uuid", server.uuid()}, {"cmd", "getSetting"}});
    });
    ASSERT_TRUE(waitFor([&] {
        return server.stdoutText().find("http: accept error: Too many open files; retrying") !=
               std::string::npos;
    })) << server.stdoutText()
        << server.stderrText();
    const long startTicks = cpuTicks();
    auto started = std::chrono::steady_clock::now();
    // Two seconds of waiting connections cost next to no processor time.
    EXPECT_FALSE(waitFor([&] { return !server.running(); }, std::chrono::seconds(2)))
        << server.stdoutText() << server.stderrText();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpu =
        static_cast<double>(cpuTicks() - startTicks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    EXPECT_LT(cpu, 0.2 * seconds) << cpu << " s of processor time in " << seconds << " s";
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, &before, nullptr), 0);
    client.join();
    EXPECT_EQ(reply.status, 200) << reply.error;
    EXPECT_EQ(server.command("getSetting")["code"], 0);
}
