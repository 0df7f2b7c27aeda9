#include "httpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "testSupport.h"

namespace {

// A server on a free port with the given handler, served on a thread of its own.
struct RunningServer {
    HttpServer server;
    int port = freePort();
    std::thread loop;

    RunningServer(HttpHandler handler, size_t limit) : server(std::move(handler), limit) {
        EXPECT_FALSE(server.listen(port));
        loop = std::thread([this] { server.serve(); });
    }
    ~RunningServer() {
        (void)server.shutdown(std::chrono::steady_clock::now() + std::chrono::seconds(2));
        loop.join();
    }
};

}  // namespace

TEST(HttpServer, AFaultEndsOnlyThatRequest) {
    RunningServer running(
        [](const std::string& body, bool) -> HttpResponse {
            if (body == "boom") {
                throw std::runtime_error("handler fault");
            }
            return {200, "echo:" + body, nullptr};
        },
        1024);
    HttpResult faulted = httpRequest(running.port, "boom");
    EXPECT_EQ(faulted.status, 0);
    EXPECT_FALSE(faulted.error.empty());
    HttpResult fine = httpRequest(running.port, "hello", "PUT", "/any/path?q=1");
    EXPECT_EQ(fine.status, 200);
    EXPECT_EQ(fine.body, "echo:hello");
    EXPECT_EQ(fine.contentType, "application/json");
}

TEST(HttpServer, BodiesOverTheLimitAreNotRead) {
    std::atomic<bool> sawLarge{false};
    RunningServer running(
        [&](const std::string& body, bool tooLarge) -> HttpResponse {
            sawLarge = sawLarge || tooLarge;
            return {tooLarge ? 400 : 200, tooLarge ? "too large" : body, nullptr};
        },
        1024);
    HttpResult large = httpRequest(running.port, std::string(4096, 'x'));
    EXPECT_EQ(large.status, 400);
    EXPECT_EQ(large.body, "too large");
    EXPECT_TRUE(sawLarge);
    EXPECT_EQ(httpRequest(running.port, std::string(1024, 'y')).status, 200);
}

TEST(HttpServer, ShutdownWaitsForRequestsInProgress) {
    std::atomic<bool> entered{false};
    auto server = std::make_unique<HttpServer>(
        [&](const std::string&, bool) -> HttpResponse {
            entered = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return {200, "done", nullptr};
        },
        1024);
    int port = freePort();
    ASSERT_FALSE(server->listen(port));
    std::thread loop([&] { server->serve(); });
    HttpResult slow;
    std::thread client([&] { slow = httpRequest(port, "x"); });
    ASSERT_TRUE(waitFor([&] { return entered.load(); }));
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(server->shutdown(started + std::chrono::seconds(5)));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    client.join();
    loop.join();
    EXPECT_EQ(slow.status, 200);
    EXPECT_EQ(slow.body, "done");
    EXPECT_FALSE(canConnectLocal(port));
}

TEST(HttpServer, ListensOnLoopbackOnly) {
    EXPECT_TRUE(HttpServer([](const std::string&, bool) { return HttpResponse{}; }, 1).listen(0));
    EXPECT_TRUE(
        HttpServer([](const std::string&, bool) { return HttpResponse{}; }, 1).listen(65536));
    RunningServer running(
        [](const std::string&, bool) {
            return HttpResponse{200, "ok", nullptr};
        },
        16);
    EXPECT_TRUE(canConnectLocal(running.port));
    std::string listening = readFile("/proc/net/tcp") + readFile("/proc/net/tcp6");
    char hexPort[8];
    std::snprintf(hexPort, sizeof hexPort, ":%04X", running.port);
    // Every listening socket (state 0A) on the port is bound to a loopback address.
    std::istringstream lines(listening);
    std::string line;
    int found = 0;
    while (std::getline(lines, line)) {
        if (line.find(std::string(hexPort) + " ") != std::string::npos &&
            line.find(" 0A ") != std::string::npos) {
            ++found;
            bool v4Loopback = line.find("0100007F" + std::string(hexPort)) != std::string::npos;
            bool v6Loopback = line.find("00000000000000000000000001000000" +
                                        std::string(hexPort)) != std::string::npos;
            EXPECT_TRUE(v4Loopback || v6Loopback) << line;
        }
    }
    EXPECT_GE(found, 1);
}
