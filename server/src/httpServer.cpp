#include "httpServer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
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
    return ec == asio::error::no_descriptors || ec == asio::error::no_buffer_space ||
           ec == asio::error::no_memory || ec == std::errc::too_many_files_open_in_system;
}

// How the listener binds its port, so that a port another program holds counts as in use. On
// POSIX with SO_REUSEADDR: a port an earlier run left in TIME_WAIT is taken again at once. On
// Windows SO_REUSEADDR would let a second program bind a port in use, so the port is taken
// exclusively (SO_EXCLUSIVEADDRUSE); a bind to a port held that way is refused as access denied.
void setBindRules(tcp::acceptor& acceptor, beast::error_code& ec) {
#ifdef _WIN32
    BOOL exclusive = TRUE;
    if (::setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                     reinterpret_cast<const char*>(&exclusive), sizeof exclusive) != 0) {
        ec.assign(::WSAGetLastError(), asio::error::get_system_category());
    }
#else
    acceptor.set_option(asio::socket_base::reuse_address(true), ec);
#endif
}

bool portInUse(const beast::error_code& ec) {
#ifdef _WIN32
    return ec == asio::error::address_in_use || ec == asio::error::access_denied;
#else
    return ec == asio::error::address_in_use;
#endif
}

size_t cores() {
    return std::max<size_t>(std::thread::hardware_concurrency(), 2);
}

// Half the cores: with fewer, the quick commands from a few dozen keep-alive clients queue
// behind each other; with more, the threads only contend for the cores the pool needs.
size_t defaultIoThreads() {
    return std::clamp<size_t>(cores() / 2, 2, 8);
}

// As many as the cores: the blocking commands mostly wait on the schedulers' locks, children
// and the network, and more threads only crowd those locks (four times as many made the
// slowest requests of a mixed load three times slower).
size_t defaultWorkers() {
    return std::clamp<size_t>(cores(), 4, 16);
}

// A fixed set of threads running blocking work in the order it came, with a bound on the work
// that waits.
class WorkPool {
  public:
    void start(size_t threads, size_t queueLimit) {
        limit_ = queueLimit;
        idle_ = threads;
        for (size_t i = 0; i < threads; ++i) {
            threads_.emplace_back([this] { run(); });
        }
    }
    // Work returns what to do once its thread is free again (hand the result back), so that
    // whoever the result reaches finds the thread idle. False when the queue is full or the
    // pool has stopped: the work is not taken.
    using Work = std::function<std::function<void()>()>;
    [[nodiscard]] bool post(Work work) {
        {
            std::lock_guard lock(mu_);
            // Work that an idle thread is about to take does not count as waiting.
            if (stopped_ || queue_.size() >= idle_ + limit_) {
                return false;
            }
            queue_.push_back(std::move(work));
        }
        cv_.notify_one();
        return true;
    }
    // Work under way ends first; work still waiting is dropped.
    void stopAndJoin() {
        std::deque<Work> dropped;
        {
            std::lock_guard lock(mu_);
            stopped_ = true;
            dropped.swap(queue_);
        }
        cv_.notify_all();
        for (auto& thread : threads_) {
            thread.join();
        }
        threads_.clear();
    }
    [[nodiscard]] size_t size() const { return threads_.size(); }

  private:
    void run() {
        for (;;) {
            Work work;
            {
                std::unique_lock lock(mu_);
                cv_.wait(lock, [this] { return stopped_ || !queue_.empty(); });
                if (stopped_) {
                    return;
                }
                work = std::move(queue_.front());
                queue_.pop_front();
                --idle_;
            }
            std::function<void()> then = work();
            work = nullptr;
            {
                std::lock_guard lock(mu_);
                ++idle_;
            }
            if (then) {
                then();
            }
        }
    }

    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<Work> queue_;
    std::vector<std::thread> threads_;
    size_t limit_ = 0;
    size_t idle_ = 0;  // threads not running work
    bool stopped_ = false;
};

}  // namespace

struct HttpServer::Impl {
    class Session;
    using SessionList = std::list<Session*>;
    struct Listener {
        tcp::acceptor acceptor;
        asio::steady_timer backoffTimer;
        std::chrono::milliseconds backoff{0};
        bool paused = false;  // under mu
        explicit Listener(asio::io_context& io) : acceptor(io), backoffTimer(io) {}
    };

    HttpRouter router;
    HttpResponse busy;
    size_t bodyLimit = 0;
    HttpLimits limits;
    std::atomic<bool> stopping{false};

    // Declared before the I/O contexts: sessions that the contexts' destruction ends still
    // take it.
    mutable std::mutex mu;
    std::condition_variable cv;
    // Under mu: the sessions without a request in progress, the one that has waited longest
    // first, apart for those that never carried the access token ([0]) and those that did
    // ([1]); the open sessions; connections accepted while no session could make room, which
    // start in order as sessions end; every connection, parked ones too.
    SessionList waiting[2];
    size_t open = 0;
    std::deque<tcp::socket> parked;
    size_t connections = 0;
    size_t peakSinceTrim = 0;
    std::optional<std::chrono::steady_clock::time_point> lastCapNote;
    size_t atCapSinceNote = 0;
    bool resumePosted = false;
    // Under mu: the bytes of large bodies being read or handled, and the sessions waiting for
    // room for theirs, first come first.
    size_t bodiesInUse = 0;
    std::deque<std::shared_ptr<Session>> bodyWaiters;

    // One context per I/O thread; the first also accepts. A connection lives on one of them.
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::atomic<size_t> nextContext{0};
    std::vector<std::unique_ptr<Listener>> listeners;
    WorkPool pool;
    size_t workers = 0;

    Impl(HttpRouter routerIn, HttpResponse busyIn, size_t bodyLimitIn, HttpLimits limitsIn);
    ~Impl();

    asio::io_context& acceptContext() { return *contexts.front(); }
    asio::io_context& sessionContext() {
        return *contexts[nextContext.fetch_add(1, std::memory_order_relaxed) % contexts.size()];
    }

    void accept(Listener& listener);
    void onAccepted(Listener& listener, const beast::error_code& ec, tcp::socket socket);
    // At the cap, a new connection closes another on that one's own thread: the next accept
    // waits until it has closed, so that the descriptors in use never go beyond one over it.
    [[nodiscard]] bool canAcceptLocked() const {
        return parked.empty() && (open < limits.maxConnections ||
                                  (open == limits.maxConnections && !waiting[0].empty()));
    }
    void startSessionLocked(tcp::socket socket);
    void resumeAcceptingLocked();
    // Closes the session that has waited longest without a request and never carried the
    // token (with `all`, any session without a request); false when there is none.
    bool evictOneLocked(bool all = false);
    // Logs now and then that new connections arrive at the cap.
    void noteCapLocked();
    // A session has become one without a request in progress.
    void sessionWaitingLocked();
    void sessionEnded();
    void closeParkedLocked();
    // Takes `bytes` of the body budget for `session`, or queues it; true when taken.
    bool reserveBody(size_t bytes, const std::shared_ptr<Session>& session);
    void releaseBody(size_t bytes);
};

// One connection. Lives on its I/O context; only blocking work runs elsewhere, and its result
// comes back to the context before it touches the connection. The server outlives every
// pending operation of its contexts, so a session holds it by plain pointer. The members marked
// "under mu" are the server's bookkeeping and are touched only with the server's lock held.
class HttpServer::Impl::Session : public std::enable_shared_from_this<Session> {
  public:
    Session(HttpServer::Impl* server, tcp::socket socket)
        : server_(server),
          executor_(socket.get_executor()),
          socket_(std::move(socket)),
          timer_(executor_) {}

    void start() {
        asio::post(executor_, [self = shared_from_this()] { self->waitRequest(); });
    }
    // From any thread: the session is closed on its own context.
    void closeLater() {
        asio::post(executor_, [self = shared_from_this()] { self->close(); });
    }
    // From any thread: room for the body was made.
    void bodyRoomLater() {
        asio::post(executor_, [self = shared_from_this()] { self->onBodyRoom(); });
    }
    void close();

    // Under mu.
    std::list<Session*>::iterator place_;
    int list_ = -1;  // the waiting list it is on, -1 for none
    bool evicted_ = false;
    bool waitsForBody_ = false;
    size_t bodyNeed_ = 0;

  private:
    bool listWaiting();
    bool unlistWaiting();
    // Closes the connection when `limit` passes before the next step re-arms the timer.
    void arm(std::chrono::milliseconds limit);
    void disarm() { ++generation_, timer_.cancel(); }

    void waitRequest();
    void readHeader();
    void onHeader(const beast::error_code& ec);
    void onBodyRoom();
    void continueBody();
    void readBody();
    void onBody(const beast::error_code& ec);
    void dispatch(bool tooLarge);
    void finish(std::optional<HttpResponse> reply);
    void respond(HttpResponse reply);
    void onWritten(const beast::error_code& ec, bool keepAlive);
    void releaseBody();

    HttpServer::Impl* server_;
    asio::any_io_executor executor_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    uint64_t generation_ = 0;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::empty_body> proceed_{http::status::continue_, 11};
    http::response<http::string_body> response_;
    std::function<void()> afterWrite_;
    size_t bodyReserved_ = 0;
    bool closed_ = false;
    bool tooLarge_ = false;
    bool keepAliveAsked_ = false;
    bool authenticated_ = false;
    bool unreadBody_ = false;
    unsigned version_ = 11;
};

bool HttpServer::Impl::Session::listWaiting() {
    std::lock_guard lock(server_->mu);
    if (evicted_) {
        return false;
    }
    if (list_ < 0) {
        list_ = authenticated_ ? 1 : 0;
        SessionList& list = server_->waiting[list_];
        place_ = list.insert(list.end(), this);
    }
    server_->sessionWaitingLocked();
    return true;
}

bool HttpServer::Impl::Session::unlistWaiting() {
    std::lock_guard lock(server_->mu);
    if (evicted_) {
        return false;
    }
    if (list_ >= 0) {
        server_->waiting[list_].erase(place_);
        list_ = -1;
    }
    return true;
}

void HttpServer::Impl::Session::arm(std::chrono::milliseconds limit) {
    const uint64_t armed = ++generation_;
    timer_.expires_after(limit);
    timer_.async_wait([self = shared_from_this(), armed](const beast::error_code& ec) {
        // A timer that expired just before it was re-armed still completes without an error:
        // the generation tells that it is stale.
        if (ec || armed != self->generation_) {
            return;
        }
        if (self->bodyNeed_ > 0) {
            // Waited the whole body time for room in the body budget: answered busy, unless
            // the room came meanwhile.
            bool stillWaiting = false;
            {
                std::lock_guard lock(self->server_->mu);
                stillWaiting = self->waitsForBody_;
                if (stillWaiting) {
                    auto& waiters = self->server_->bodyWaiters;
                    waiters.erase(std::find(waiters.begin(), waiters.end(), self));
                    self->waitsForBody_ = false;
                    self->bodyNeed_ = 0;
                }
            }
            if (stillWaiting) {
                self->unreadBody_ = true;
                self->respond(self->server_->busy);
            }
            return;
        }
        self->close();
    });
}

void HttpServer::Impl::Session::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    {
        std::lock_guard lock(server_->mu);
        if (list_ >= 0) {
            server_->waiting[list_].erase(place_);
            list_ = -1;
        }
        if (waitsForBody_) {
            auto& waiters = server_->bodyWaiters;
            waiters.erase(std::find(waiters.begin(), waiters.end(), shared_from_this()));
            waitsForBody_ = false;
        }
    }
    releaseBody();
    disarm();
    beast::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    socket_.close(ignored);
    server_->sessionEnded();
}

void HttpServer::Impl::Session::releaseBody() {
    if (bodyReserved_ > 0) {
        server_->releaseBody(bodyReserved_);
        bodyReserved_ = 0;
    }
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
    // A connection that once read a large body does not keep its buffer for the next one.
    if (buffer_.size() == 0 && buffer_.capacity() > server_->limits.smallBody) {
        buffer_.shrink_to_fit();
    }
    if (!listWaiting()) {
        close();  // it was chosen to make room for another connection
        return;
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
    {
        // A connection that has begun a request goes to the back of the line for eviction.
        std::lock_guard lock(server_->mu);
        if (list_ >= 0) {
            SessionList& list = server_->waiting[list_];
            list.splice(list.end(), list, place_);
        }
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
    // A large body waits for room in the budget before any of it is read; one without a
    // declared length may be as large as the limit.
    const auto declared = parser_->content_length();
    const size_t need = declared ? static_cast<size_t>(*declared) : server_->bodyLimit;
    if (need > server_->limits.smallBody && !parser_->is_done()) {
        if (!server_->reserveBody(need, shared_from_this())) {
            arm(server_->limits.bodyTimeout);
            return;  // onBodyRoom, or busy at the body deadline
        }
        bodyReserved_ = need;
    }
    continueBody();
}

void HttpServer::Impl::Session::onBodyRoom() {
    if (closed_) {
        server_->releaseBody(bodyNeed_);
        bodyNeed_ = 0;
        return;
    }
    bodyReserved_ = bodyNeed_;
    bodyNeed_ = 0;
    continueBody();
}

void HttpServer::Impl::Session::continueBody() {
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
    if (!unlistWaiting() || server_->stopping) {
        close();
        return;
    }
    tooLarge_ = tooLarge;
    unreadBody_ = tooLarge;
    version_ = parser_->get().version();
    keepAliveAsked_ = parser_->get().keep_alive();
    std::string body = tooLarge ? std::string() : std::move(parser_->get().body());
    parser_.reset();
    HttpRoute route;
    try {
        route = server_->router(std::move(body), tooLarge);
    } catch (const std::exception& e) {
        gDebuger.print(formatText("http: panic serving request: %v", e.what()));
    } catch (...) {
        gDebuger.print("http: panic serving request: unknown fault");
    }
    if (route.response || !route.work) {
        finish(std::move(route.response));
        return;
    }
    // The session goes with the answer, so that it never outlives the server's contexts here.
    bool taken = server_->pool.post([self = shared_from_this(),
                                     work = std::move(route.work)]() mutable {
        std::optional<HttpResponse> reply;
        try {
            reply = work();
        } catch (const std::exception& e) {
            gDebuger.print(formatText("http: panic serving request: %v", e.what()));
        } catch (...) {
            gDebuger.print("http: panic serving request: unknown fault");
        }
        // What the work held (the request) goes before its body's room is given back.
        work = nullptr;
        return std::function<void()>([self = std::move(self), reply = std::move(reply)]() mutable {
            auto executor = self->executor_;
            asio::post(executor, [self = std::move(self), reply = std::move(reply)]() mutable {
                self->finish(std::move(reply));
            });
        });
    });
    if (!taken) {
        finish(server_->busy);
    }
}

void HttpServer::Impl::Session::finish(std::optional<HttpResponse> reply) {
    releaseBody();
    if (reply) {
        respond(std::move(*reply));
    } else {
        close();
    }
}

void HttpServer::Impl::Session::respond(HttpResponse reply) {
    if (closed_) {
        return;
    }
    authenticated_ = authenticated_ || reply.authenticated;
    response_ = {};
    response_.result(static_cast<http::status>(reply.status));
    response_.version(version_);
    response_.set(http::field::content_type, "application/json");
    response_.body() = std::move(reply.body);
    const bool keepAlive = keepAliveAsked_ && !unreadBody_ && !server_->stopping;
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
    response_ = {};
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

HttpServer::Impl::Impl(HttpRouter routerIn, HttpResponse busyIn, size_t bodyLimitIn,
                       HttpLimits limitsIn)
    : router(std::move(routerIn)),
      busy(std::move(busyIn)),
      bodyLimit(bodyLimitIn),
      limits(limitsIn) {
    limits.maxConnections = std::max<size_t>(limits.maxConnections, 1);
    const size_t ioThreads = limits.ioThreads > 0 ? limits.ioThreads : defaultIoThreads();
    workers = limits.workers > 0 ? limits.workers : defaultWorkers();
    for (size_t i = 0; i < ioThreads; ++i) {
        contexts.push_back(std::make_unique<asio::io_context>(1));
        work.emplace_back(contexts.back()->get_executor());
        // The context's reactor (its descriptors) is made now, not at its first connection:
        // then there may be no descriptor left to make it with.
        asio::steady_timer reactorNow(*contexts.back());
    }
}

HttpServer::Impl::~Impl() {
    // Work under way ends first; then the contexts stop and what they still hold goes.
    pool.stopAndJoin();
    for (auto& context : contexts) {
        context->stop();
    }
    listeners.clear();
    parked.clear();
    bodyWaiters.clear();
    work.clear();
    contexts.clear();
}

bool HttpServer::Impl::reserveBody(size_t bytes, const std::shared_ptr<Session>& session) {
    std::lock_guard lock(mu);
    // One body alone may take the whole budget, so that no size under the limit waits for ever.
    if (bodyWaiters.empty() && (bodiesInUse == 0 || bodiesInUse + bytes <= limits.bodyBudget)) {
        bodiesInUse += bytes;
        return true;
    }
    session->waitsForBody_ = true;
    session->bodyNeed_ = bytes;
    bodyWaiters.push_back(session);
    return false;
}

void HttpServer::Impl::releaseBody(size_t bytes) {
    std::lock_guard lock(mu);
    bodiesInUse -= std::min(bytes, bodiesInUse);
    while (!bodyWaiters.empty()) {
        const std::shared_ptr<Session>& next = bodyWaiters.front();
        if (bodiesInUse > 0 && bodiesInUse + next->bodyNeed_ > limits.bodyBudget) {
            break;
        }
        bodiesInUse += next->bodyNeed_;
        next->waitsForBody_ = false;
        next->bodyRoomLater();
        bodyWaiters.pop_front();
    }
}

void HttpServer::Impl::accept(Listener& listener) {
    if (stopping) {
        return;
    }
    {
        std::lock_guard lock(mu);
        if (!canAcceptLocked()) {
            // No connection can make room: new ones wait in the system's queue.
            listener.paused = true;
            return;
        }
        listener.paused = false;
    }
    listener.acceptor.async_accept(
        sessionContext(), [this, &listener](const beast::error_code& ec, tcp::socket socket) {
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
            std::lock_guard lock(mu);
            (void)evictOneLocked();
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
        if (open >= limits.maxConnections) {
            noteCapLocked();
            if (!evictOneLocked()) {
                // No session can make room (it became so after this accept began).
                parked.push_back(std::move(socket));
                listener.paused = true;
                return;
            }
        }
        startSessionLocked(std::move(socket));
    }
    accept(listener);
}

void HttpServer::Impl::startSessionLocked(tcp::socket socket) {
    ++open;
    auto session = std::make_shared<Session>(this, std::move(socket));
    // Waiting from the moment it is accepted, before its context first runs it: the order of
    // eviction is the order of arrival.
    session->list_ = 0;
    session->place_ = waiting[0].insert(waiting[0].end(), session.get());
    session->start();
}

void HttpServer::Impl::sessionWaitingLocked() {
    if (!parked.empty()) {
        (void)evictOneLocked();
        return;
    }
    resumeAcceptingLocked();
}

void HttpServer::Impl::closeParkedLocked() {
    while (!parked.empty()) {
        beast::error_code ignored;
        parked.front().close(ignored);
        parked.pop_front();
        --connections;
    }
    cv.notify_all();
}

void HttpServer::Impl::noteCapLocked() {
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

bool HttpServer::Impl::evictOneLocked(bool all) {
    for (int which = 0; which < (all ? 2 : 1); ++which) {
        SessionList& list = waiting[which];
        while (!list.empty()) {
            Session* victim = list.front();
            list.pop_front();
            victim->list_ = -1;
            victim->evicted_ = true;
            // One whose last owner is letting it go at this moment is closing anyway.
            if (auto alive = victim->weak_from_this().lock()) {
                alive->closeLater();
                return true;
            }
        }
    }
    return false;
}

void HttpServer::Impl::resumeAcceptingLocked() {
    if (resumePosted || !canAcceptLocked()) {
        return;
    }
    bool anyPaused = std::any_of(listeners.begin(), listeners.end(),
                                 [](const auto& listener) { return listener->paused; });
    if (!anyPaused) {
        return;
    }
    resumePosted = true;
    asio::post(acceptContext(), [this] {
        std::vector<Listener*> paused;
        {
            std::lock_guard lock(mu);
            resumePosted = false;
            for (auto& listener : listeners) {
                if (listener->paused) {
                    paused.push_back(listener.get());
                }
            }
        }
        for (Listener* listener : paused) {
            accept(*listener);
        }
    });
}

void HttpServer::Impl::sessionEnded() {
    bool trim = false;
    {
        std::lock_guard lock(mu);
        --open;
        --connections;
        // After a crowd of connections has gone, hand the memory that served them back to the
        // system rather than keep it for a crowd that may never come again.
        peakSinceTrim = std::max(peakSinceTrim, open + 1);
        if (open == 0 && peakSinceTrim >= 64) {
            peakSinceTrim = 0;
            trim = true;
        }
        if (!parked.empty() && !stopping) {
            tcp::socket next = std::move(parked.front());
            parked.pop_front();
            startSessionLocked(std::move(next));
        } else {
            resumeAcceptingLocked();
        }
    }
    cv.notify_all();
#ifdef __GLIBC__
    if (trim) {
        ::malloc_trim(0);
    }
#else
    (void)trim;
#endif
}

namespace {

// A plain handler, as a router that runs it on the pool.
HttpRouter onThePool(HttpHandler handler) {
    return [handler = std::move(handler)](std::string body, bool tooLarge) {
        HttpRoute route;
        route.work = [handler, body = std::move(body), tooLarge] {
            return handler(body, tooLarge);
        };
        return route;
    };
}

}  // namespace

HttpServer::HttpServer(HttpHandler handler, size_t bodyLimit, HttpLimits limits)
    : HttpServer(onThePool(std::move(handler)), HttpResponse{503, "", nullptr}, bodyLimit, limits) {
}

HttpServer::HttpServer(HttpRouter router, HttpResponse busy, size_t bodyLimit, HttpLimits limits)
    : impl_(std::make_shared<Impl>(std::move(router), std::move(busy), bodyLimit, limits)) {}

HttpServer::~HttpServer() = default;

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
        auto listener = std::make_unique<Impl::Listener>(impl_->acceptContext());
        tcp::acceptor& acceptor = listener->acceptor;
        beast::error_code ec;
        acceptor.open(endpoint.protocol(), ec);
        if (!ec && entry.address.is_v6()) {
            acceptor.set_option(asio::ip::v6_only(true), ec);
        }
        if (!ec) {
            setBindRules(acceptor, ec);
        }
        if (!ec) {
            acceptor.bind(endpoint, ec);
        }
        if (!ec) {
            acceptor.listen(asio::socket_base::max_listen_connections, ec);
        }
        if (ec) {
            // A machine without IPv6 loopback still serves on 127.0.0.1.
            bool unavailable = ec == std::errc::address_not_available ||
                               ec == asio::error::address_family_not_supported;
            if (entry.required || !unavailable) {
                impl_->listeners.clear();
                if (addressInUse) {
                    *addressInUse = portInUse(ec);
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
    Impl& impl = *impl_;
    impl.pool.start(impl.workers, impl.limits.queueLimit);
    std::vector<std::thread> others;
    for (size_t i = 1; i < impl.contexts.size(); ++i) {
        others.emplace_back([context = impl.contexts[i].get()] { context->run(); });
    }
    asio::post(impl.acceptContext(), [&impl] {
        for (auto& listener : impl.listeners) {
            impl.accept(*listener);
        }
    });
    impl.acceptContext().run();
    for (auto& thread : others) {
        thread.join();
    }
}

MaybeError HttpServer::shutdown(std::chrono::steady_clock::time_point deadline) {
    Impl& impl = *impl_;
    impl.stopping = true;
    asio::post(impl.acceptContext(), [&impl] {
        beast::error_code ignored;
        for (auto& listener : impl.listeners) {
            listener->acceptor.close(ignored);
            listener->backoffTimer.cancel();
        }
        // Idle keep-alive connections and requests still being read end now.
        std::lock_guard lock(impl.mu);
        while (impl.evictOneLocked(true)) {
        }
        impl.closeParkedLocked();
    });
    std::unique_lock lock(impl.mu);
    bool done = impl.cv.wait_until(lock, deadline, [&impl] { return impl.connections == 0; });
    lock.unlock();
    for (auto& guard : impl.work) {
        guard.reset();
    }
    for (auto& context : impl.contexts) {
        context->stop();
    }
    if (!done) {
        return Error::withMessage(10, "context deadline exceeded");
    }
    return std::nullopt;
}

size_t HttpServer::openConnections() const {
    std::lock_guard lock(impl_->mu);
    return impl_->connections;
}

size_t HttpServer::threads() const {
    return impl_->contexts.size() + impl_->workers;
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
