// The HTTP listener: loopback only, a cap on body sizes and on open connections, time limits
// for idle connections and for reading a request, graceful shutdown.
//
// Connections are served asynchronously on one I/O thread, so an idle or slow connection costs
// a few kilobytes and no thread. Each request, once read in full, runs its handler on a thread
// of its own: a handler may block on a child process for minutes, so no fixed small pool could
// be allowed to starve the polls.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "error.h"

struct HttpResponse {
    int status = 200;
    std::string body;
    std::function<void()> afterWrite;
};

// Gets the body (or, with `tooLarge`, nothing: the body went over the limit and was not read).
using HttpHandler = std::function<HttpResponse(const std::string& body, bool tooLarge)>;

struct HttpLimits {
    // Connections open at once. A new connection beyond the cap closes the connection that has
    // waited longest without a request in progress; when every one has a request in progress,
    // accepting pauses until one ends.
    size_t maxConnections = 896;
    // Before the first byte of a request: on a new connection and between keep-alive requests.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(60);
    // From the first byte of a request to the end of its header.
    std::chrono::milliseconds headerTimeout = std::chrono::seconds(10);
    // From the end of the header to the end of the body, and for writing the response.
    std::chrono::milliseconds bodyTimeout = std::chrono::seconds(30);
};

class HttpServer {
  public:
    HttpServer(HttpHandler handler, size_t bodyLimit, HttpLimits limits = {});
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

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

// The connection cap for a descriptor limit: what is left of it after a reserve for the
// database, the log, the listeners, the tools' pipes and the files the commands open.
[[nodiscard]] size_t connectionCap(uint64_t descriptorLimit);

// Whether a TCP connection to `port` on the local machine can be made.
[[nodiscard]] bool canConnectLocal(int64_t port);
