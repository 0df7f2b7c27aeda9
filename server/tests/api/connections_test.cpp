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
TEST(Connections, RequestsThatWaitMakeNoThreadOfTheirOwn) {
    LINUX_ONLY("the server's threads in /proc and an address-space limit (RLIMIT_AS)");
    TovmarServer server;
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.command("getSetting")["code"], 0);
    // Twenty requests that wait on a database lock another program holds.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((server.dataDir() + "/tovmar.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    // Whatever assertion ends the test early, the lock is given back.
    struct Release {
        sqlite3*& db;
        ~Release() { now(); }
        void now() {
            if (db != nullptr) {
                sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
                sqlite3_close(db);
                db = nullptr;
            }
        }
    } release{other};
    const long baseThreads = statusValue(server.pid(), "Threads");
    const std::string body =
        json{{"uuid", server.uuid()}, {"cmd", "saveSetting"}, {"config", {{"language", "de"}}}}
            .dump();
    Connections waiting;
    for (int i = 0; i < 20; ++i) {
        int fd = connectLocal(server.port());
        ASSERT_GE(fd, 0);
        waiting.fds.push_back(fd);
        ASSERT_TRUE(sendText(fd,
                             "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                             "Content-Length: " +
                                 std::to_string(body.size()) + "\r\n\r\n" + body));
    }
    // They wait on threads the server has, and make none.
    EXPECT_FALSE(waitFor([&] { return statusValue(server.pid(), "Threads") > baseThreads; },
                         std::chrono::milliseconds(500)));
    // With no room left in the address space for another thread's stack, others are answered.
    rlimit before{};
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_AS, nullptr, &before), 0);
    rlimit tight = before;
    tight.rlim_cur = static_cast<rlim_t>(statusValue(server.pid(), "VmSize") + 1024) * 1024;
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_AS, &tight, nullptr), 0);
    HttpResult answered = server.post(json{{"uuid", server.uuid()}, {"cmd", "getSetting"}});
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_AS, &before, nullptr), 0);
    EXPECT_EQ(answered.status, 200) << answered.error;

    // Once the lock is given back, every waiting request is stored and answered.
    release.now();
    int stored = 0;
    for (int fd : waiting.fds) {
        std::string reply;
        char buffer[4096];
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                break;
            }
            reply.append(buffer, static_cast<size_t>(n));
        }
        stored += reply.find(R"({"code":0,"msg":"success","data":{}})") != std::string::npos;
    }
    EXPECT_EQ(stored, 20);
    EXPECT_EQ(server.command("getSetting")["code"], 0);
    EXPECT_TRUE(server.running());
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
    // However the test ends, the server gets its descriptors back before the client is joined.
    TestThreads client([&] { (void)::prlimit(server.pid(), RLIMIT_NOFILE, &before, nullptr); });
    client.start([&] {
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

namespace {

// A body of `bytes` (at most) that builds into a document of millions of small values, with
// the token `uuid` as its last member, where only a reader of the whole body finds it.
std::string largeBody(size_t bytes, const std::string& uuid) {
    const std::string head = R"({"cmd":"getSetting","values":[0)";
    const std::string tail = R"(],"uuid":")" + uuid + R"("})";
    std::string body = head;
    body.reserve(bytes);
    while (body.size() + 2 + tail.size() <= bytes) {
        body += ",0";
    }
    return body + tail;
}

// One keep-alive request on `fd` and the body of its reply; empty when the connection closed.
std::string exchange(int fd, const std::string& body) {
    if (!sendText(fd, "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n" + body)) {
        return "";
    }
    std::string got;
    char buffer[4096];
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        size_t end = got.find("\r\n\r\n");
        if (end != std::string::npos) {
            size_t at = got.find("Content-Length: ");
            if (at != std::string::npos && at < end) {
                size_t length = std::stoul(got.substr(at + 16));
                if (got.size() >= end + 4 + length) {
                    return got.substr(end + 4, length);
                }
            }
        }
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return "";
        }
        got.append(buffer, static_cast<size_t>(n));
    }
    return "";
}

// Posts `count` copies of `body` at once and gives the statuses of their replies.
std::vector<long> postAtOnce(const TovmarServer& server, const std::string& body, int count) {
    std::vector<long> statuses(static_cast<size_t>(count));
    std::vector<std::thread> clients;
    for (int i = 0; i < count; ++i) {
        clients.emplace_back(
            [&, i] { statuses[static_cast<size_t>(i)] = server.post(body).status; });
    }
    for (auto& client : clients) {
        client.join();
    }
    return statuses;
}

}  // namespace

TEST(Connections, BodiesWithoutTheTokenCostNoMoreThanTheirBytes) {
    LINUX_ONLY("the server's peak memory (VmHWM) in /proc");
    TovmarServer server;
    ASSERT_TRUE(server.start());
    const std::string body = largeBody(4 * 1024 * 1024 - 64, "wrong-token");
    // Built, one such body would take about a hundred megabytes.
    const std::vector<long> statuses = postAtOnce(server, body, 32);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 403L), 32);
#if !defined(__SANITIZE_ADDRESS__)
    // (The address sanitizer keeps freed memory in quarantine: its peak says nothing here.)
    const long peakKiB = statusValue(server.pid(), "VmHWM");
    EXPECT_LT(peakKiB, 200 * 1024) << peakKiB << " KiB at the peak";
#endif
    // With the token, the same body is read and run.
    EXPECT_EQ(server.post(largeBody(1024 * 1024, server.uuid())).status, 200);
}

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
TEST(Connections, ACrowdOfLargeBodiesInATightAddressSpaceLeavesTheServerServing) {
    TovmarServer::Options options;
    options.addressSpaceLimit = 3ULL * 1024 * 1024 * 1024;
    TovmarServer server(options);
    ASSERT_TRUE(server.start()) << server.stdoutText();
    const std::string body = largeBody(4 * 1024 * 1024 - 64, "wrong-token");
    std::vector<long> statuses;
    std::thread crowd([&] { statuses = postAtOnce(server, body, 96); });
    // Served meanwhile and after.
    EXPECT_EQ(server.command("getSetting")["code"], 0);
    crowd.join();
    EXPECT_TRUE(server.running()) << server.stderrText();
    // Each is refused; on a slow machine, those that wait too long for their turn as busy.
    const auto refused = std::count(statuses.begin(), statuses.end(), 403L);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(refused + std::count(statuses.begin(), statuses.end(), 503L), 96);
    EXPECT_EQ(server.command("getSetting")["code"], 0);
}
#endif

TEST(Connections, AFloodAtTheCapNeverClosesAnAuthenticatedIdleConnection) {
    LINUX_ONLY("a descriptor limit (RLIMIT_NOFILE) set on the server");
    TovmarServer::Options options;
    options.descriptorLimit = 1024;
    TovmarServer server(options);
    ASSERT_TRUE(server.start()) << server.stdoutText();
    const std::string poll = json{{"uuid", server.uuid()}, {"cmd", "getSetting"}}.dump();
    const std::string refused = json{{"uuid", "wrong"}, {"cmd", "getSetting"}}.dump();
    int window = connectLocal(server.port());
    ASSERT_GE(window, 0);
    Connections own{{window}};
    ASSERT_EQ(exchange(window, poll).rfind(R"({"code":0,)", 0), 0u);
    // Far more connections than the cap: idle ones, and ones that sent a request without the
    // token. Between them the window polls on its idle connection.
    Connections flood;
    int polls = 0;
    int answered = 0;
    for (int i = 0; i < 1500; ++i) {
        int fd = connectLocal(server.port());
        ASSERT_GE(fd, 0) << i;
        flood.fds.push_back(fd);
        if (i % 3 == 0) {
            EXPECT_EQ(exchange(fd, refused).find(R"({"code":403,)"), 0u) << i;
        }
        if (i % 100 == 99) {
            ++polls;
            answered += exchange(window, poll).rfind(R"({"code":0,)", 0) == 0;
        }
    }
    EXPECT_EQ(answered, polls);
    // The flood has filled the cap and made room among its own.
    EXPECT_NE(server.stdoutText().find("http: 896 connections open, the most allowed; "),
              std::string::npos);
    EXPECT_EQ(exchange(window, poll).rfind(R"({"code":0,)", 0), 0u);
}
