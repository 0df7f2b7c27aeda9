// The HTTP listener: loopback only, one thread per connection (a handler may block on a child
// process, so no small pool can starve the polls), a cap on body sizes, graceful shutdown.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "error.h"

struct HttpResponse {
    int status = 200;
    std::string body;
    std::function<void()> afterWrite;
};

// Gets the body (or, with `tooLarge`, nothing: the body went over the limit and was not read).
using HttpHandler = std::function<HttpResponse(const std::string& body, bool tooLarge)>;

class HttpServer {
  public:
    HttpServer(HttpHandler handler, size_t bodyLimit);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds the loopback addresses that "localhost" stands for (127.0.0.1, and ::1 where the
    // machine has it) on `port`.
    [[nodiscard]] MaybeError listen(int64_t port);
    // Accepts connections until shutdown; returns once every acceptor has stopped.
    void serve();
    // Stops accepting, wakes idle keep-alive connections and waits for requests in progress
    // until `deadline`; "context deadline exceeded" when some were still running.
    [[nodiscard]] MaybeError shutdown(std::chrono::steady_clock::time_point deadline);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether a TCP connection to `port` on the local machine can be made.
[[nodiscard]] bool canConnectLocal(int64_t port);
