/*
 * Runs the HTTP server on a local port and checks it from outside, through real connections. Most
 * tests start a RunningServer, whose own thread serves requests while the test thread and further
 * client threads send them. The handlers record what they see in atomics or behind a mutex,
 * because they run on other threads than the test. Tests of limits first wait until the server is
 * known to be in a certain state, such as full, and only then send the request that matters. Raw
 * sockets are used where a client must stop halfway, stay idle or send several requests at once.
 */
#include "httpServer.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "testSupport.h"

namespace {

// A server on a free port with the given handler, served on a thread of its own.
struct RunningServer {
    HttpServer server;
    int port = freePort();
    // The thread works on the server above through a captured "this", so the object must stay
    // where it was built, and the thread must be joined before the server goes.
    std::thread loop;

    RunningServer(HttpHandler handler, size_t limit, HttpLimits limits = {})
        : server(std::move(handler), limit, limits) {
        // Listening starts before the thread does, so a client can connect as soon as the
        // constructor has returned.
        EXPECT_FALSE(server.listen(port));
        loop = std::thread([this] { server.serve(); });
    }
    // This form takes a router, which chooses for each request between an immediate answer and
    // work for the pool, and the answer to give when the pool can take no more.
    RunningServer(HttpRouter router, HttpResponse busy, size_t limit, HttpLimits limits = {})
        : server(std::move(router), std::move(busy), limit, limits) {
        EXPECT_FALSE(server.listen(port));
        loop = std::thread([this] { server.serve(); });
    }
    // Shutdown makes serve() return so that join can finish. Without the join, destroying a
    // running std::thread would end the whole test program.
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
    // Status 0 together with an error text means that no response came back at all. The next
    // request shows that the server itself is still running, and that method and path do not
    // affect the answer.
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
            // The handler is still called for a body over the limit, but with the flag set, so it
            // can word its own refusal. The limit itself is allowed: 1024 bytes pass, 4096 do not.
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
    HttpResult slow;
    TestThreads threads([&] {
        (void)server->shutdown(std::chrono::steady_clock::now() + std::chrono::seconds(5));
    });
    threads.start([&] { server->serve(); });
    threads.start([&] { slow = httpRequest(port, "x"); });
    // Shutdown must begin while the handler is inside its sleep, otherwise there would be nothing
    // to wait for.
    ASSERT_TRUE(waitFor([&] { return entered.load(); }));
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(server->shutdown(started + std::chrono::seconds(5)));
    // The handler sleeps 500 ms, but part of that has passed before the clock starts; 300 ms
    // leaves room for the delay.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    // The client thread writes the result, so it may be read only after the join.
    threads.join();
    EXPECT_EQ(slow.status, 200);
    EXPECT_EQ(slow.body, "done");
    EXPECT_FALSE(canConnectLocal(port));
}

TEST(HttpServer, ListensOnLoopbackOnly) {
    // Ports 0 and 65536 lie just outside the accepted range and must be refused with an error.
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
    // The kernel's table shows ports as four upper-case hex digits: 8080 appears as ":1F90". With
    // the colon and the closing zero this needs six of the eight bytes.
    std::snprintf(hexPort, sizeof hexPort, ":%04X", running.port);
    // Every listening socket (state 0A) on the port is bound to a loopback address.
    std::istringstream lines(listening);
    std::string line;
    int found = 0;
    while (std::getline(lines, line)) {
        // The space after the port makes sure that the port field ends there.
        if (line.find(std::string(hexPort) + " ") != std::string::npos &&
            line.find(" 0A ") != std::string::npos) {
            ++found;
            bool v4Loopback = line.find("0100007F" + std::string(hexPort)) != std::string::npos;
            bool v6Loopback = line.find("00000000000000000000000001000000" +
                                        std::string(hexPort)) != std::string::npos;
            EXPECT_TRUE(v4Loopback || v6Loopback) << line;
        }
    }
    // Without this the test would pass when no line matched and no address had been checked.
    EXPECT_GE(found, 1);
}

namespace {

HttpResponse echo(const std::string& body, bool) {
    return {200, "echo:" + body, nullptr};
}

// The body "hi" must agree with the Content-Length of 2 and with the "echo:hi" that readEcho looks
// for.
const char kRequest[] = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\nhi";

// MSG_NOSIGNAL turns writing to a closed connection into an ordinary failure; otherwise SIGPIPE
// could end the test program. A partial send also counts as failure.
bool sendText(int fd, const std::string& text) {
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Reads one whole response to kRequest ("echo:hi" at its end).
bool readEcho(int fd) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    char buffer[1024];
    while (got.find("echo:hi") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        // The read does not block, so the deadline holds even if the server never answers. A
        // result of 0 means the server closed the connection; a negative one is tried again after
        // a short pause.
        ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0) {
            return false;
        }
        if (n > 0) {
            got.append(buffer, static_cast<size_t>(n));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return got.find("echo:hi") != std::string::npos;
}

// At 400 ms each, the limits run out well before the 1500 ms the test allows, yet leave time for a
// normal request.
HttpLimits shortLimits() {
    HttpLimits limits;
    limits.idleTimeout = std::chrono::milliseconds(400);
    limits.headerTimeout = std::chrono::milliseconds(400);
    limits.bodyTimeout = std::chrono::milliseconds(400);
    return limits;
}

}  // namespace

TEST(HttpServer, TimeLimitsCloseIdleAndSlowConnections) {
    RunningServer running(echo, 1024, shortLimits());
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        std::function<void(int fd)> behave;  // what the client does before waiting
    };
    // The four clients stop at different stages: before the first byte, between two requests,
    // within the header and within the body. Together they reach the idle, header and body limits.
    const Case cases[] = {
        {"never sends a byte", [](int) {}},
        {"idle after a keep-alive request",
         [](int fd) {
             ASSERT_TRUE(sendText(fd, kRequest));
             ASSERT_TRUE(readEcho(fd));
         }},
        {"half a header", [](int fd) { ASSERT_TRUE(sendText(fd, "POST / HTTP/1.1\r\nHo")); }},
        {"half a body",
         [](int fd) {
             ASSERT_TRUE(sendText(fd, "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 9\r\n\r\nab"));
         }},
    };
    for (const Case& c : cases) {
        int fd = connectLocal(running.port);
        ASSERT_GE(fd, 0);
        c.behave(fd);
        auto started = std::chrono::steady_clock::now();
        EXPECT_TRUE(closedByPeer(fd, std::chrono::seconds(3))) << c.name;
        // closedByPeer may wait up to three seconds, so this separate check is what ties the
        // closing to the short limits.
        EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(1500)) << c.name;
        ::close(fd);
    }
    // A header that trickles in byte by byte, each byte well within any per-read limit, still
    // ends at the header deadline.
    int fd = connectLocal(running.port);
    ASSERT_GE(fd, 0);
    auto started = std::chrono::steady_clock::now();
    bool closed = false;
    // The header has no blank line at its end, so it never becomes complete. Sending its 232 bytes
    // at 50 ms each would take over 11 seconds, so closing within 1.5 seconds can only come from a
    // limit on the header as a whole.
    const std::string header = "POST / HTTP/1.1\r\nX-Long-Header: " + std::string(200, 'a');
    for (size_t i = 0; i < header.size() && !closed; ++i) {
        closed = !sendText(fd, header.substr(i, 1)) || closedByPeer(fd, milliseconds(50));
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(1500));
    ::close(fd);
    EXPECT_TRUE(waitFor([&] { return running.server.openConnections() == 0; }));
    EXPECT_EQ(httpRequest(running.port, "still").body, "echo:still");
}

TEST(HttpServer, AtTheCapTheLongestWaitingConnectionMakesRoom) {
    HttpLimits limits;
    limits.maxConnections = 4;
    RunningServer running(echo, 1024, limits);
    std::vector<int> idle;
    for (int i = 0; i < 4; ++i) {
        idle.push_back(connectLocal(running.port));
        // Waiting for each connection to be counted fixes the order of arrival, so that idle[0] is
        // known to have waited longest.
        ASSERT_TRUE(waitFor([&] { return running.server.openConnections() == idle.size(); }));
    }
    // A fifth connection closes the first idle one and is served.
    int fd = connectLocal(running.port);
    ASSERT_TRUE(sendText(fd, kRequest));
    EXPECT_TRUE(readEcho(fd));
    EXPECT_TRUE(closedByPeer(idle[0], std::chrono::seconds(2)));
    EXPECT_LE(running.server.openConnections(), 4u);
    // The others stay open and are served.
    for (size_t i = 1; i < idle.size(); ++i) {
        ASSERT_TRUE(sendText(idle[i], kRequest));
        EXPECT_TRUE(readEcho(idle[i])) << i;
    }
    for (int open : idle) {
        ::close(open);
    }
    ::close(fd);
}

TEST(HttpServer, WithEveryConnectionBusyNewOnesWaitTheirTurn) {
    std::mutex mu;
    std::condition_variable cv;
    bool release = false;
    std::atomic<int> inside{0};
    HttpLimits limits;
    limits.maxConnections = 2;
    RunningServer running(
        [&](const std::string& body, bool) -> HttpResponse {
            if (body == "block") {
                ++inside;
                std::unique_lock lock(mu);
                cv.wait(lock, [&] { return release; });
            }
            return {200, "done:" + body, nullptr};
        },
        1024, limits);
    auto releaseAll = [&] {
        {
            // The flag is set under the lock, so a handler cannot check it, miss the change and
            // then sleep through the notification. Calling this a second time changes nothing.
            std::lock_guard lock(mu);
            release = true;
        }
        cv.notify_all();
    };
    HttpResult blocked[2];
    HttpResult third;
    std::atomic<bool> answered{false};
    // Declared after the results, the mutex and the server, so it is destroyed before them. It is
    // given releaseAll because a test that ends early would otherwise leave the handlers blocked.
    TestThreads clients(releaseAll);
    for (int i = 0; i < 2; ++i) {
        clients.start([&, i] { blocked[i] = httpRequest(running.port, "block"); });
    }
    // Both places must be taken before the third client starts, or it could get one of them and be
    // answered at once.
    ASSERT_TRUE(waitFor([&] { return inside == 2; }));
    // A third client is neither refused nor allowed to evict a request in progress: it waits
    // until one ends.
    clients.start([&] {
        third = httpRequest(running.port, "late");
        answered = true;
    });
    // An absence can be checked only over a period: the third answer must not arrive within 300
    // ms.
    EXPECT_FALSE(waitFor([&] { return answered.load(); }, std::chrono::milliseconds(300)));
    releaseAll();
    clients.join();
    EXPECT_EQ(third.body, "done:late");
    EXPECT_EQ(blocked[0].body, "done:block");
    EXPECT_EQ(blocked[1].body, "done:block");
}

TEST(HttpServer, ATakenPortIsReportedAsInUse) {
    RunningServer running(echo, 16);
    HttpServer second(echo, 16);
    bool inUse = false;
    EXPECT_TRUE(second.listen(running.port, &inUse));
    EXPECT_TRUE(inUse);
    // The flag is written on this failure as well: it was true from the call before and must
    // become false, because a port out of range is not a port in use.
    EXPECT_TRUE(second.listen(65536, &inUse));
    EXPECT_FALSE(inUse);
}

TEST(HttpServer, ConnectionCapLeavesAReserveOfDescriptors) {
    // The rows fit a reserve of one eighth of the limit but at least 96: 1024 - 128 = 896 and 256
    // - 96 = 160. Small limits keep a quarter, as with 100 and 25, but at least one connection.
    // Large ones stop at 16384.
    const std::pair<uint64_t, size_t> cases[] = {
        {1024, 896}, {4096, 3584}, {20000, 16384}, {256, 160}, {100, 25}, {8, 2}, {1, 1},
    };
    for (const auto& [limit, cap] : cases) {
        EXPECT_EQ(connectionCap(limit), cap) << limit;
    }
    // The largest possible limit must reach the same ceiling without overflowing on the way.
    EXPECT_EQ(connectionCap(UINT64_MAX), 16384u);
}

namespace {

// Holds the work it is asked to run until released.
struct Gate {
    std::mutex mu;
    std::condition_variable cv;
    bool open = false;
    int inside = 0;
    // The highest number of threads that were inside at the same moment, kept after they leave so
    // that a test can check it at the end.
    int most = 0;
    void pass() {
        std::unique_lock lock(mu);
        most = std::max(most, ++inside);
        // Waiting gives up the lock, so further threads can enter and be counted. Once opened the
        // gate stays open, and later callers pass straight through.
        cv.wait(lock, [&] { return open; });
        --inside;
    }
    void release() {
        {
            std::lock_guard lock(mu);
            open = true;
        }
        cv.notify_all();
    }
    int count() {
        std::lock_guard lock(mu);
        return inside;
    }
};

}  // namespace

TEST(HttpServer, QuickRoutesAreAnsweredWhileThePoolIsFullAndAFullQueueIsBusy) {
    Gate gate;
    HttpLimits limits;
    limits.workers = 2;
    limits.queueLimit = 1;
    RunningServer running(HttpRouter([&](std::string body, bool) {
                              HttpRoute route;
                              if (body == "block") {
                                  // A route with work set is run by a worker and may block there.
                                  // One with only a response set is answered without a worker,
                                  // which is why it still gets through while both are held.
                                  route.work = [&] {
                                      gate.pass();
                                      return HttpResponse{200, "done", nullptr};
                                  };
                              } else {
                                  route.response = HttpResponse{200, "quick:" + body, nullptr};
                              }
                              return route;
                          }),
                          HttpResponse{503, "busy", nullptr}, 1024, limits);
    // Two requests hold the two workers; of two more, one waits in the queue and the other
    // finds it full.
    std::vector<HttpResult> blocked(4);
    std::atomic<int> answered{0};
    TestThreads clients([&] { gate.release(); });
    for (size_t i = 0; i < blocked.size(); ++i) {
        clients.start([&, i] {
            blocked[i] = httpRequest(running.port, "block");
            ++answered;
        });
        if (i == 1) {
            // The first two must hold the workers before the others are sent. Otherwise one of
            // them could still be in the queue, which has a single place, and more than one
            // request would be turned away.
            ASSERT_TRUE(waitFor([&] { return gate.count() == 2; }));
        }
    }
    // While the gate is closed only the refused request can have been answered, so a count of one
    // shows that the queue is full.
    ASSERT_TRUE(waitFor([&] { return answered == 1; }));
    // Meanwhile a quick one is answered at once.
    EXPECT_EQ(httpRequest(running.port, "x").body, "quick:x");
    gate.release();
    clients.join();
    // Which of the last two requests is refused depends on timing, so the answers are compared
    // without regard to order. The queued one is served after the release, which makes three
    // successes.
    std::multiset<std::string> bodies;
    for (const HttpResult& result : blocked) {
        bodies.insert(std::to_string(result.status) + " " + result.body);
    }
    EXPECT_EQ(bodies, (std::multiset<std::string>{"200 done", "200 done", "200 done", "503 busy"}));
    EXPECT_EQ(gate.most, 2);
}

TEST(HttpServer, AWorkerIsFreeForTheNextRequestOnceItsAnswerIsOut) {
    // One worker and no room to wait: a request sent as soon as the answer before it arrived
    // must find the worker free, never `busy`. Pipelined requests leave the least time between
    // one answer and the next request.
    HttpLimits limits;
    limits.workers = 1;
    limits.queueLimit = 0;
    RunningServer running(HttpRouter([](std::string body, bool) {
                              HttpRoute route;
                              // The body is captured by value, because the work runs after the
                              // router has returned and its parameter is gone.
                              route.work = [body] {
                                  return HttpResponse{200, "echo:" + body, nullptr};
                              };
                              return route;
                          }),
                          HttpResponse{503, "busy", nullptr}, 1024, limits);
    // This makes 240 requests on one connection, sent eight at a time in a single write.
    const int rounds = 30;
    const int perRound = 8;
    int fd = connectLocal(running.port);
    ASSERT_GE(fd, 0);
    for (int round = 0; round < rounds; ++round) {
        std::string requests;
        for (int i = 0; i < perRound; ++i) {
            requests += kRequest;
        }
        ASSERT_TRUE(sendText(fd, requests));
        std::string got;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        size_t answers = 0;
        char buffer[4096];
        while (answers < perRound && std::chrono::steady_clock::now() < deadline) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0) {
                break;
            }
            if (n < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            got.append(buffer, static_cast<size_t>(n));
            // Counted afresh over all the text so far, because a status line may be split between
            // two reads. The body of the last answer may still be on its way when the count is
            // reached; it then starts the next round's text, where it adds no status line.
            answers = 0;
            for (size_t at = got.find("HTTP/1.1 "); at != std::string::npos;
                 at = got.find("HTTP/1.1 ", at + 1)) {
                ++answers;
            }
        }
        ASSERT_EQ(answers, size_t{perRound}) << "round " << round << ":\n" << got;
        EXPECT_EQ(got.find("busy"), std::string::npos) << "round " << round << ":\n" << got;
    }
    ::close(fd);
}

TEST(HttpServer, LargeBodiesWaitTheirTurnWithinTheBudget) {
    Gate gate;
    std::atomic<int> handled{0};
    HttpLimits limits;
    // Two bodies of 100,000 bytes make 200,000 and fit within 250,000, while a third would make
    // 300,000. Bodies of up to 1000 bytes do not have to wait for this budget.
    limits.bodyBudget = 250 * 1000;
    limits.smallBody = 1000;
    RunningServer running(
        [&](const std::string& body, bool) -> HttpResponse {
            // The same border as smallBody, so only the bodies under the budget are held at the
            // gate and the small one passes it by.
            if (body.size() > 1000) {
                gate.pass();
            }
            ++handled;
            return {200, std::to_string(body.size()), nullptr};
        },
        200 * 1000, limits);
    // Six bodies of 100 kB: two fit the budget at once; the others are not even read yet.
    std::vector<HttpResult> large(6);
    TestThreads clients([&] { gate.release(); });
    for (size_t i = 0; i < large.size(); ++i) {
        clients.start(
            [&, i] { large[i] = httpRequest(running.port, std::string(100 * 1000, 'x')); });
    }
    ASSERT_TRUE(waitFor([&] { return gate.count() == 2; }));
    EXPECT_FALSE(waitFor([&] { return gate.count() > 2; }, std::chrono::milliseconds(300)));
    // Small bodies do not wait for the large ones.
    EXPECT_EQ(httpRequest(running.port, "small").body, "5");
    gate.release();
    clients.join();
    for (const HttpResult& result : large) {
        EXPECT_EQ(result.body, "100000");
    }
    // Holds after the release too: the four waiting bodies came in only as earlier ones gave back
    // their share of the budget.
    EXPECT_EQ(gate.most, 2);
}

TEST(HttpServer, AtTheCapConnectionsThatCarriedTheTokenStay) {
    HttpLimits limits;
    limits.maxConnections = 3;
    RunningServer running(HttpRouter([](std::string body, bool) {
                              HttpResponse response{200, "echo:" + body, nullptr};
                              // Only kRequest has the body "hi", so only the connection that sends
                              // it is marked; the others stay silent.
                              response.authenticated = body == "hi";
                              return HttpRoute{std::move(response), nullptr};
                          }),
                          HttpResponse{503, "busy", nullptr}, 1024, limits);
    // The trusted one has waited longest; two others came after it.
    int trusted = connectLocal(running.port);
    ASSERT_TRUE(sendText(trusted, kRequest));
    ASSERT_TRUE(readEcho(trusted));
    std::vector<int> others;
    for (int i = 0; i < 2; ++i) {
        others.push_back(connectLocal(running.port));
        // With the marked connection included this fills the cap of three, and waiting each time
        // fixes the order in which the others arrived.
        ASSERT_TRUE(waitFor([&] { return running.server.openConnections() == others.size() + 1; }));
    }
    // Each newcomer closes the longest waiting of the others, never the trusted one.
    for (int i = 0; i < 2; ++i) {
        int fd = connectLocal(running.port);
        EXPECT_TRUE(closedByPeer(others[static_cast<size_t>(i)], std::chrono::seconds(2))) << i;
        // Newcomers are added at the end, so the indexes 0 and 1 still mean the two original
        // connections. The list also makes sure that each descriptor is closed on this side, even
        // where the server has already ended the connection.
        others.push_back(fd);
    }
    // The same connection is used again, which shows that it was kept open and not merely replaced
    // by a new one.
    ASSERT_TRUE(sendText(trusted, kRequest));
    EXPECT_TRUE(readEcho(trusted));
    ::close(trusted);
    for (int fd : others) {
        ::close(fd);
    }
}
