// The HTTP listener: loopback only, a cap on body sizes and on open connections, time limits
// for idle connections and for reading a request, graceful shutdown.
//
// Connections are served asynchronously by a few I/O threads, so an idle or slow connection
// costs a few kilobytes and no thread. A connection has at most one request in progress. Each
// request, once read in full, goes to the router on its I/O thread, which answers it there
// when that cannot block (a quick command) or hands work to a fixed pool of threads (a command
// that waits on a child process or the network). No thread is made per request.
//
// Bodies are bounded twice: each by the body limit, and all those being read or handled at once
// by a budget, so that a crowd of large bodies waits its turn instead of filling the memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "error.h"

// The one reply type from the command endpoint to the listener.
struct HttpResponse {
    int status = 200;
    std::string body;
    // Runs after the body has been written (the delayed exit after exitServer).
    std::function<void()> afterWrite;
    // The request carried the access token: its connection is never closed to make room for
    // another, only by its own idle time-out.
    bool authenticated = false;
};

// Gets the body (or, with `tooLarge`, nothing: the body went over the limit and was not read).
// May block: it runs on the pool.
using HttpHandler = std::function<HttpResponse(const std::string& body, bool tooLarge)>;

// What the router makes of a request on its I/O thread: the response, or work that may block,
// run on the pool, whose result is the response.
struct HttpRoute {
    std::optional<HttpResponse> response;
    std::function<HttpResponse()> work;
};
// Runs on an I/O thread: it must not block.
using HttpRouter = std::function<HttpRoute(std::string body, bool tooLarge)>;

struct HttpLimits {
    // Connections open at once. A new connection beyond the cap closes the connection that has
    // waited longest without a request in progress among those that never carried the access
    // token; when there is none, accepting pauses until one ends.
    size_t maxConnections = 896;
    // Before the first byte of a request: on a new connection and between keep-alive requests.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(60);
    // From the first byte of a request to the end of its header.
    std::chrono::milliseconds headerTimeout = std::chrono::seconds(10);
    // From the end of the header to the end of the body, and for writing the response. A body
    // that waits this long for room in the body budget is answered `busy`.
    std::chrono::milliseconds bodyTimeout = std::chrono::seconds(30);
    // Bytes of the bodies being read or handled at once. Bodies up to `smallBody` bytes are
    // not counted: the connection cap bounds them, and the window's requests are all small, so
    // a crowd of large bodies never makes them wait.
    size_t bodyBudget = 32 * 1024 * 1024;
    size_t smallBody = 64 * 1024;
    // Threads that serve the connections and run the router; 0: from the machine's cores.
    size_t ioThreads = 0;
    // Threads of the pool that runs blocking work, and the work that may wait for one; work
    // beyond that is answered `busy`. 0: from the machine's cores.
    size_t workers = 0;
    size_t queueLimit = 256;
};

class HttpServer {
  public:
    // Every request runs `handler` on the pool.
    HttpServer(HttpHandler handler, size_t bodyLimit, HttpLimits limits = {});
    // Every request goes to `router` on its I/O thread; `busy` answers a request that finds the
    // pool's queue full or no room in the body budget in time.
    HttpServer(HttpRouter router, HttpResponse busy, size_t bodyLimit, HttpLimits limits = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds the loopback addresses that "localhost" stands for (127.0.0.1, and ::1 where the
    // machine has it) on `port` and listens: from then on the system accepts connections on
    // the server's behalf. `addressInUse` (when given) tells whether the port was taken.
    [[nodiscard]] MaybeError listen(int64_t port, bool* addressInUse = nullptr);
    // Serves connections until shutdown; returns once shutdown has ended.
    void serve();
    // Stops accepting, closes the connections that have no request in progress and waits for
    // requests in progress until `deadline`; "context deadline exceeded" when some were still
    // running.
    [[nodiscard]] MaybeError shutdown(std::chrono::steady_clock::time_point deadline);

    // Connections open at this moment.
    [[nodiscard]] size_t openConnections() const;
    // The threads the listener runs: I/O threads and pool workers.
    [[nodiscard]] size_t threads() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

// The connection cap for a descriptor limit: what is left of it after a reserve for the
// database, the log, the listeners, the tools' pipes and the files the commands open.
[[nodiscard]] size_t connectionCap(uint64_t descriptorLimit);

// Whether a TCP connection to `port` on the local machine can be made.
[[nodiscard]] bool canConnectLocal(int64_t port);
