#include "httpServer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "debuger.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// The first accept error of a streak is logged, the others only counted.
constexpr auto kFirstBackoff = std::chrono::milliseconds(10);
constexpr auto kLongestBackoff = std::chrono::seconds(1);

bool outOfResources(const beast::error_code& ec) {
    const int code = ec.value();
    return code == EMFILE || code == ENFILE || code == ENOBUFS || code == ENOMEM;
}

}  // namespace

struct HttpServer::Impl : std::enable_shared_from_this<HttpServer::Impl> {
    class Session;
    struct Listener {
        tcp::acceptor acceptor;
        asio::steady_timer backoffTimer;
        std::chrono::milliseconds backoff{0};
        bool paused = false;
        explicit Listener(asio::io_context& io) : acceptor(io), backoffTimer(io) {}
    };

    HttpHandler handler;
    size_t bodyLimit = 0;
    HttpLimits limits;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::vector<std::unique_ptr<Listener>> listeners;

    // I/O thread only: the sessions without a request in progress, the one that has waited
    // longest first, and the number of open sessions.
    std::list<Session*> waiting;
    size_t open = 0;
    // Connections accepted while every session had a request in progress: they start, in
    // order, as sessions end.
    std::deque<tcp::socket> parked;
    size_t peakSinceTrim = 0;
    std::optional<std::chrono::steady_clock::time_point> lastCapNote;
    size_t atCapSinceNote = 0;

    std::atomic<bool> stopping{false};
    mutable std::mutex mu;
    std::condition_variable cv;
    size_t connections = 0;  // under mu, for shutdown and openConnections()

    void accept(Listener& listener);
    void onAccepted(Listener& listener, const beast::error_code& ec, tcp::socket socket);
    [[nodiscard]] bool canAccept() const {
        return parked.empty() && (open < limits.maxConnections || !waiting.empty());
    }
    void startSession(tcp::socket socket);
    void resumeAccepting();
    // Closes the session that has waited longest without a request; false when there is none.
    bool evictOne();
    // Logs now and then that new connections arrive at the cap.
    void noteCap();
    // A session has become one without a request in progress.
    void sessionWaiting();
    void sessionEnded();
    void closeParked();
};

// One connection. Lives on the I/O thread; only the handler runs elsewhere, and its result
// comes back to the I/O thread before it touches the connection. The server outlives every
// pending operation of its I/O loop, so a session holds it by plain pointer.
class HttpServer::Impl::Session : public std::enable_shared_from_this<Session> {
  public:
    Session(HttpServer::Impl* server, tcp::socket socket)
        : server_(server), socket_(std::move(socket)), timer_(server_->io) {}

    void start() { waitRequest(); }
    void close();

  private:
    void listWaiting();
    void unlistWaiting();
    // Closes the connection when `limit` passes before the next step re-arms the timer.
    void arm(std::chrono::milliseconds limit);
    void disarm() { ++generation_, timer_.cancel(); }

    void waitRequest();
    void readHeader();
    void onHeader(const beast::error_code& ec);
    void readBody();
    void onBody(const beast::error_code& ec);
    void dispatch(bool tooLarge);
    void respond(HttpResponse reply);
    void onWritten(const beast::error_code& ec, bool keepAlive);

    HttpServer::Impl* server_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    uint64_t generation_ = 0;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::empty_body> proceed_{http::status::continue_, 11};
    http::response<http::string_body> response_;
    std::function<void()> afterWrite_;
    std::list<Session*>::iterator place_;
    bool listed_ = false;
    bool closed_ = false;
    bool tooLarge_ = false;
    bool keepAliveAsked_ = false;
    unsigned version_ = 11;
};

void HttpServer::Impl::Session::listWaiting() {
    if (!listed_) {
        place_ = server_->waiting.insert(server_->waiting.end(), this);
        listed_ = true;
    }
    server_->sessionWaiting();
}

void HttpServer::Impl::Session::unlistWaiting() {
    if (listed_) {
        server_->waiting.erase(place_);
        listed_ = false;
    }
}

void HttpServer::Impl::Session::arm(std::chrono::milliseconds limit) {
    const uint64_t armed = ++generation_;
    timer_.expires_after(limit);
    timer_.async_wait([self = shared_from_this(), armed](const beast::error_code& ec) {
        // A timer that expired just before it was re-armed still completes without an error:
        // the generation tells that it is stale.
        if (!ec && armed == self->generation_) {
            self->close();
        }
    });
}

void HttpServer::Impl::Session::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    unlistWaiting();
    disarm();
    beast::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    socket_.close(ignored);
    server_->sessionEnded();
}

void HttpServer::Impl::Session::waitRequest() {
    if (closed_) {
        return;
    }
    if (server_->stopping) {
        close();
        return;
    }
    parser_.emplace();
    parser_->header_limit(64 * 1024);
    parser_->body_limit(server_->bodyLimit);
    listWaiting();
    if (closed_) {
        return;  // it made room for a connection that was waiting for one
    }
    if (buffer_.size() > 0) {
        // The client sent its next request before this answer: no idle wait.
        readHeader();
        return;
    }
    arm(server_->limits.idleTimeout);
    socket_.async_wait(tcp::socket::wait_read,
                       [self = shared_from_this()](const beast::error_code& ec) {
                           if (self->closed_) {
                               return;
                           }
                           if (ec) {
                               self->close();
                               return;
                           }
                           self->readHeader();
                       });
}

void HttpServer::Impl::Session::readHeader() {
    // A connection that has begun a request goes to the back of the line for eviction.
    if (listed_) {
        server_->waiting.splice(server_->waiting.end(), server_->waiting, place_);
    }
    arm(server_->limits.headerTimeout);
    http::async_read_header(
        socket_, buffer_, *parser_,
        [self = shared_from_this()](const beast::error_code& ec, size_t) { self->onHeader(ec); });
}

void HttpServer::Impl::Session::onHeader(const beast::error_code& ec) {
    if (closed_) {
        return;
    }
    // A declared length over the limit is refused before any of the body is read.
    if (ec == http::error::body_limit) {
        dispatch(true);
        return;
    }
    if (ec || server_->stopping) {
        // Shutting down: requests that arrive now are not started.
        close();
        return;
    }
    if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
        arm(server_->limits.bodyTimeout);
        proceed_.version(parser_->get().version());
        http::async_write(socket_, proceed_,
                          [self = shared_from_this()](const beast::error_code& wec, size_t) {
                              if (self->closed_) {
                                  return;
                              }
                              if (wec) {
                                  self->close();
                                  return;
                              }
                              self->readBody();
                          });
        return;
    }
    readBody();
}

void HttpServer::Impl::Session::readBody() {
    arm(server_->limits.bodyTimeout);
    http::async_read(
        socket_, buffer_, *parser_,
        [self = shared_from_this()](const beast::error_code& ec, size_t) { self->onBody(ec); });
}

void HttpServer::Impl::Session::onBody(const beast::error_code& ec) {
    if (closed_) {
        return;
    }
    bool tooLarge = ec == http::error::body_limit;
    if ((ec && !tooLarge) || server_->stopping) {
        close();
        return;
    }
    dispatch(tooLarge);
}

void HttpServer::Impl::Session::dispatch(bool tooLarge) {
    disarm();
    unlistWaiting();
    if (server_->stopping) {
        close();
        return;
    }
    tooLarge_ = tooLarge;
    version_ = parser_->get().version();
    keepAliveAsked_ = parser_->get().keep_alive();
    std::string body = tooLarge ? std::string() : std::move(parser_->get().body());
    auto self = shared_from_this();
    try {
        // The handler's thread keeps the server alive until its answer is handed back; the
        // session goes with the answer, so that it never outlives the server's I/O loop here.
        std::thread([self, server = server_->shared_from_this(), body = std::move(body),
                     tooLarge]() mutable {
            std::optional<HttpResponse> reply;
            try {
                reply = server->handler(body, tooLarge);
            } catch (const std::exception& e) {
                gDebuger.print(formatText("http: panic serving request: %v", e.what()));
            } catch (...) {
                gDebuger.print("http: panic serving request: unknown fault");
            }
            asio::post(server->io, [self = std::move(self), reply = std::move(reply)]() mutable {
                if (reply) {
                    self->respond(std::move(*reply));
                } else {
                    self->close();
                }
            });
        }).detach();
    } catch (const std::system_error& e) {
        // No thread to be had (a thread or memory limit): this request ends unanswered, the
        // server goes on.
        gDebuger.print(formatText("http: no thread for a request: %v", e.what()));
        close();
    }
}

void HttpServer::Impl::Session::respond(HttpResponse reply) {
    if (closed_) {
        return;
    }
    response_ = {};
    response_.result(static_cast<http::status>(reply.status));
    response_.version(version_);
    response_.set(http::field::content_type, "application/json");
    response_.body() = std::move(reply.body);
    const bool keepAlive = keepAliveAsked_ && !tooLarge_ && !server_->stopping;
    response_.keep_alive(keepAlive);
    response_.prepare_payload();
    afterWrite_ = std::move(reply.afterWrite);
    // A client that does not read its answer holds the connection no longer than this.
    arm(server_->limits.bodyTimeout);
    http::async_write(socket_, response_,
                      [self = shared_from_this(), keepAlive](const beast::error_code& ec, size_t) {
                          self->onWritten(ec, keepAlive);
                      });
}

void HttpServer::Impl::Session::onWritten(const beast::error_code& ec, bool keepAlive) {
    disarm();
    if (afterWrite_) {
        try {
            afterWrite_();
        } catch (const std::exception& e) {
            gDebuger.print(formatText("http: after the reply: %v", e.what()));
        }
        afterWrite_ = nullptr;
    }
    if (closed_) {
        return;
    }
    if (ec || !keepAlive) {
        close();
        return;
    }
    waitRequest();
}

void HttpServer::Impl::accept(Listener& listener) {
    if (stopping) {
        return;
    }
    if (!canAccept()) {
        // Every connection has a request in progress: new ones wait in the system's queue.
        listener.paused = true;
        return;
    }
    listener.paused = false;
    listener.acceptor.async_accept(
        [this, &listener](const beast::error_code& ec, tcp::socket socket) {
            onAccepted(listener, ec, std::move(socket));
        });
}

void HttpServer::Impl::onAccepted(Listener& listener, const beast::error_code& ec,
                                  tcp::socket socket) {
    if (stopping || ec == asio::error::operation_aborted) {
        beast::error_code ignored;
        socket.close(ignored);
        return;
    }
    if (ec) {
        // Out of descriptors or memory: give one back and wait before the next try, so that
        // the loop does not spin while the connection waits in the queue.
        if (outOfResources(ec)) {
            (void)evictOne();
        }
        if (listener.backoff.count() == 0) {
            gDebuger.print(formatText("http: accept error: %v; retrying", ec.message()));
            listener.backoff = kFirstBackoff;
        } else {
            listener.backoff =
                std::min<std::chrono::milliseconds>(listener.backoff * 2, kLongestBackoff);
        }
        listener.backoffTimer.expires_after(listener.backoff);
        listener.backoffTimer.async_wait([this, &listener](const beast::error_code& tec) {
            if (!tec) {
                accept(listener);
            }
        });
        return;
    }
    listener.backoff = std::chrono::milliseconds(0);
    {
        std::lock_guard lock(mu);
        ++connections;
    }
    if (open >= limits.maxConnections) {
        noteCap();
    }
    if (open >= limits.maxConnections && !evictOne()) {
        // Every session has a request in progress (it became so after this accept began).
        parked.push_back(std::move(socket));
        listener.paused = true;
        return;
    }
    startSession(std::move(socket));
    accept(listener);
}

void HttpServer::Impl::startSession(tcp::socket socket) {
    ++open;
    std::make_shared<Session>(this, std::move(socket))->start();
}

void HttpServer::Impl::sessionWaiting() {
    if (!parked.empty()) {
        (void)evictOne();
        return;
    }
    resumeAccepting();
}

void HttpServer::Impl::closeParked() {
    while (!parked.empty()) {
        beast::error_code ignored;
        parked.front().close(ignored);
        parked.pop_front();
        {
            std::lock_guard lock(mu);
            --connections;
        }
        cv.notify_all();
    }
}

void HttpServer::Impl::noteCap() {
    // Once a minute at most: a flood of connections must not flood the log too.
    ++atCapSinceNote;
    auto now = std::chrono::steady_clock::now();
    if (lastCapNote && now - *lastCapNote < std::chrono::minutes(1)) {
        return;
    }
    gDebuger.print(formatText(
        "http: %d connections open, the most allowed; %d new ones made room by closing the "
        "longest waiting",
        open, atCapSinceNote));
    lastCapNote = now;
    atCapSinceNote = 0;
}

bool HttpServer::Impl::evictOne() {
    if (waiting.empty()) {
        return false;
    }
    waiting.front()->close();
    return true;
}

void HttpServer::Impl::resumeAccepting() {
    for (auto& listener : listeners) {
        if (listener->paused && canAccept()) {
            accept(*listener);
        }
    }
}

void HttpServer::Impl::sessionEnded() {
    --open;
#ifdef __GLIBC__
    // After a crowd of connections has gone, hand the memory that served them back to the
    // system rather than keep it for a crowd that may never come again.
    peakSinceTrim = std::max(peakSinceTrim, open + 1);
    if (open == 0 && peakSinceTrim >= 64) {
        peakSinceTrim = 0;
        ::malloc_trim(0);
    }
#endif
    {
        std::lock_guard lock(mu);
        --connections;
    }
    cv.notify_all();
    if (!parked.empty() && !stopping) {
        tcp::socket next = std::move(parked.front());
        parked.pop_front();
        startSession(std::move(next));
        return;
    }
    resumeAccepting();
}

HttpServer::HttpServer(HttpHandler handler, size_t bodyLimit, HttpLimits limits)
    : impl_(std::make_shared<Impl>()) {
    impl_->handler = std::move(handler);
    impl_->bodyLimit = bodyLimit;
    impl_->limits = limits;
    impl_->limits.maxConnections = std::max<size_t>(impl_->limits.maxConnections, 1);
}

HttpServer::~HttpServer() {
    impl_->io.stop();
}

MaybeError HttpServer::listen(int64_t port, bool* addressInUse) {
    if (addressInUse) {
        *addressInUse = false;
    }
    if (port < 1 || port > 65535) {
        return Error::withMessage(10, formatText("listen tcp: address %d: invalid port", port));
    }
    const auto portNumber = static_cast<unsigned short>(port);
    struct Address {
        asio::ip::address address;
        bool required;
    };
    const Address addresses[] = {{asio::ip::address_v4::loopback(), true},
                                 {asio::ip::address_v6::loopback(), false}};
    for (const Address& entry : addresses) {
        tcp::endpoint endpoint(entry.address, portNumber);
        auto listener = std::make_unique<Impl::Listener>(impl_->io);
        tcp::acceptor& acceptor = listener->acceptor;
        beast::error_code ec;
        acceptor.open(endpoint.protocol(), ec);
        if (!ec && entry.address.is_v6()) {
            acceptor.set_option(asio::ip::v6_only(true), ec);
        }
        if (!ec) {
            acceptor.set_option(asio::socket_base::reuse_address(true), ec);
        }
        if (!ec) {
            acceptor.bind(endpoint, ec);
        }
        if (!ec) {
            acceptor.listen(asio::socket_base::max_listen_connections, ec);
        }
        if (ec) {
            // A machine without IPv6 loopback still serves on 127.0.0.1.
            bool unavailable = ec.value() == EADDRNOTAVAIL || ec.value() == EAFNOSUPPORT;
            if (entry.required || !unavailable) {
                impl_->listeners.clear();
                if (addressInUse) {
                    *addressInUse = ec.value() == EADDRINUSE;
                }
                return Error::withMessage(
                    10, formatText("listen tcp %s:%d: %s", entry.address.to_string(), port,
                                   ec.message()));
            }
            continue;
        }
        impl_->listeners.push_back(std::move(listener));
    }
    return std::nullopt;
}

void HttpServer::serve() {
    asio::post(impl_->io, [impl = impl_.get()] {
        for (auto& listener : impl->listeners) {
            impl->accept(*listener);
        }
    });
    impl_->io.run();
}

MaybeError HttpServer::shutdown(std::chrono::steady_clock::time_point deadline) {
    impl_->stopping = true;
    asio::post(impl_->io, [impl = impl_.get()] {
        beast::error_code ignored;
        for (auto& listener : impl->listeners) {
            listener->acceptor.close(ignored);
            listener->backoffTimer.cancel();
        }
        // Idle keep-alive connections and requests still being read end now.
        while (impl->evictOne()) {
        }
        impl->closeParked();
    });
    std::unique_lock lock(impl_->mu);
    bool done = impl_->cv.wait_until(lock, deadline, [this] { return impl_->connections == 0; });
    lock.unlock();
    impl_->work.reset();
    if (!done) {
        impl_->io.stop();
        return Error::withMessage(10, "context deadline exceeded");
    }
    impl_->io.stop();
    return std::nullopt;
}

size_t HttpServer::openConnections() const {
    std::lock_guard lock(impl_->mu);
    return impl_->connections;
}

size_t connectionCap(uint64_t descriptorLimit) {
    // Beside the connections: standard streams, the log, the database and its journal, the
    // listeners and the I/O loop's own descriptors, three pipes per running tool, the cache
    // and the files the commands open. An eighth of the limit, at least 96.
    const uint64_t reserve = std::max<uint64_t>(96, descriptorLimit / 8);
    if (descriptorLimit <= reserve + 16) {
        return static_cast<size_t>(std::max<uint64_t>(descriptorLimit / 4, 1));
    }
    return static_cast<size_t>(std::min<uint64_t>(descriptorLimit - reserve, 16384));
}

bool canConnectLocal(int64_t port) {
    if (port < 1 || port > 65535) {
        return false;
    }
    asio::io_context io;
    for (const auto& address : {asio::ip::address(asio::ip::address_v4::loopback()),
                                asio::ip::address(asio::ip::address_v6::loopback())}) {
        tcp::socket socket(io);
        beast::error_code ec;
        socket.connect(tcp::endpoint(address, static_cast<unsigned short>(port)), ec);
        if (!ec) {
            socket.close(ec);
            return true;
        }
    }
    return false;
}
