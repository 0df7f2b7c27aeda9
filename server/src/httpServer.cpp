#include "httpServer.h"

#include <sys/socket.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <map>

#include "debuger.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct HttpServer::Impl {
    HttpHandler handler;
    size_t bodyLimit;
    asio::io_context io;
    std::vector<std::unique_ptr<tcp::acceptor>> acceptors;

    std::mutex mu;
    std::condition_variable cv;
    bool stopping = false;
    size_t connections = 0;
    std::map<int, bool> idle;  // native socket -> waiting for the next request

    void runConnection(tcp::socket socket);
    void setIdle(int fd, bool value) {
        std::lock_guard lock(mu);
        idle[fd] = value;
    }
};

HttpServer::HttpServer(HttpHandler handler, size_t bodyLimit) : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
    impl_->bodyLimit = bodyLimit;
}

HttpServer::~HttpServer() = default;

MaybeError HttpServer::listen(int64_t port) {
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
        auto acceptor = std::make_unique<tcp::acceptor>(impl_->io);
        beast::error_code ec;
        acceptor->open(endpoint.protocol(), ec);
        if (!ec && entry.address.is_v6()) {
            acceptor->set_option(asio::ip::v6_only(true), ec);
        }
        if (!ec) {
            acceptor->set_option(asio::socket_base::reuse_address(true), ec);
        }
        if (!ec) {
            acceptor->bind(endpoint, ec);
        }
        if (!ec) {
            acceptor->listen(asio::socket_base::max_listen_connections, ec);
        }
        if (ec) {
            // A machine without IPv6 loopback still serves on 127.0.0.1.
            bool unavailable = ec.value() == EADDRNOTAVAIL || ec.value() == EAFNOSUPPORT;
            if (entry.required || !unavailable) {
                impl_->acceptors.clear();
                return Error::withMessage(
                    10, formatText("listen tcp %s:%d: %s", entry.address.to_string(), port,
                                   ec.message()));
            }
            continue;
        }
        impl_->acceptors.push_back(std::move(acceptor));
    }
    return std::nullopt;
}

void HttpServer::serve() {
    std::vector<std::thread> loops;
    for (auto& acceptor : impl_->acceptors) {
        loops.emplace_back([this, &acceptor] {
            for (;;) {
                beast::error_code ec;
                tcp::socket socket(impl_->io);
                acceptor->accept(socket, ec);
                {
                    std::lock_guard lock(impl_->mu);
                    if (impl_->stopping) {
                        return;
                    }
                    if (ec) {
                        continue;
                    }
                    ++impl_->connections;
                    impl_->idle[socket.native_handle()] = true;
                }
                std::thread([this, s = std::move(socket)]() mutable {
                    impl_->runConnection(std::move(s));
                }).detach();
            }
        });
    }
    for (auto& loop : loops) {
        loop.join();
    }
}

void HttpServer::Impl::runConnection(tcp::socket socket) {
    const int fd = socket.native_handle();
    beast::flat_buffer buffer;
    for (;;) {
        beast::error_code ec;
        http::request_parser<http::string_body> parser;
        parser.header_limit(64 * 1024);
        parser.body_limit(bodyLimit);
        http::read_header(socket, buffer, parser, ec);
        {
            std::lock_guard lock(mu);
            idle[fd] = false;
            if (stopping && !ec) {
                // Shutting down: requests that arrive now are not started.
                ec = asio::error::operation_aborted;
            }
        }
        // A declared length over the limit is refused before any of the body is read.
        bool tooLarge = ec == http::error::body_limit;
        if (!ec) {
            if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
                http::response<http::empty_body> proceed{http::status::continue_, 11};
                http::write(socket, proceed, ec);
            }
        }
        if (!ec) {
            http::read(socket, buffer, parser, ec);
            tooLarge = ec == http::error::body_limit;
        }
        if (ec && !tooLarge) {
            break;
        }
        const auto& request = parser.get();
        HttpResponse reply;
        try {
            reply = handler(tooLarge ? std::string() : request.body(), tooLarge);
        } catch (const std::exception& e) {
            gDebuger.print(formatText("http: panic serving request: %v", e.what()));
            break;
        } catch (...) {
            gDebuger.print("http: panic serving request: unknown fault");
            break;
        }
        http::response<http::string_body> response{static_cast<http::status>(reply.status),
                                                   request.version()};
        response.set(http::field::content_type, "application/json");
        response.body() = std::move(reply.body);
        bool keepAlive = request.keep_alive() && !tooLarge;
        {
            std::lock_guard lock(mu);
            keepAlive = keepAlive && !stopping;
        }
        response.keep_alive(keepAlive);
        response.prepare_payload();
        http::write(socket, response, ec);
        if (reply.afterWrite) {
            reply.afterWrite();
        }
        if (ec || !keepAlive) {
            break;
        }
        setIdle(fd, true);
    }
    beast::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    std::lock_guard lock(mu);
    idle.erase(fd);
    socket.close(ignored);
    --connections;
    cv.notify_all();
}

MaybeError HttpServer::shutdown(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(impl_->mu);
    impl_->stopping = true;
    for (auto& acceptor : impl_->acceptors) {
        // Wakes the thread blocked in accept; it sees `stopping` and ends.
        ::shutdown(acceptor->native_handle(), SHUT_RDWR);
    }
    for (const auto& [fd, isIdle] : impl_->idle) {
        if (isIdle) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    bool done = impl_->cv.wait_until(lock, deadline, [this] { return impl_->connections == 0; });
    if (!done) {
        return Error::withMessage(10, "context deadline exceeded");
    }
    return std::nullopt;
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
