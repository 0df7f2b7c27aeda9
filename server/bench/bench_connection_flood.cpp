// getSetting from a new client while 5,000 idle connections and 1,000 slow senders (a header
// line every second, never finished) are open against a server limited to 1,024 descriptors;
// threads and resident memory before, during and after. Then the cost of the connection model:
// threads and memory with 5,000 idle connections the server keeps (limit 20,000).
// Usage: bench_connection_flood [another tovmar to compare, e.g. a build of the previous listener]
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "benchStats.h"
#include "testSupport.h"

using nlohmann::json;

namespace {

// Finds "key:" in /proc/<pid>/status and lets atol skip the padding and stop at the unit, so
// "VmRSS:   20480 kB" gives 20480. A key that is not found gives -1.
long statusValue(int pid, const std::string& key) {
    std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    size_t at = status.find(key + ":");
    return at == std::string::npos ? -1 : std::atol(status.c_str() + at + key.size() + 1);
}

// Counts the entries of /proc/<pid>/fd. The error_code overloads keep a vanished or unreadable
// process from throwing: the count is then 0, or whatever was reached before the error.
size_t descriptorsOf(int pid) {
    size_t n = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec), end;
         !ec && it != end; it.increment(ec)) {
        ++n;
    }
    return n;
}

// A connection started without waiting for the handshake (a full accept queue would block).
int startConnect(int port) {
    // Non-blocking mode makes connect return at once, and close-on-exec keeps these client sockets
    // out of any program started later.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    // EINPROGRESS is the normal result for a handshake still under way and counts as success. The
    // caller owns the returned descriptor and has to close it.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 &&
        errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One reading of the server process. The first two fields are -1 when their status line is not
// found; memory is in the kernel's kB, which are units of 1,024 bytes.
struct Snapshot {
    long threads = 0;
    long rssKiB = 0;
    size_t descriptors = 0;
};

Snapshot snapshot(int pid) {
    return {statusValue(pid, "Threads"), statusValue(pid, "VmRSS"), descriptorsOf(pid)};
}

// Sends one request after another until the span is over. The deadline is checked only between
// requests, so the last one may run past it. Replies other than 200 leave no sample and are added
// to the caller's counter, which is not reset here.
std::vector<double> getSettings(const TovmarServer& server, std::chrono::milliseconds span,
                                size_t& failures) {
    std::vector<double> samples;
    auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
        HttpResult reply;
        // The time covers building the JSON body as well as the whole round trip.
        double ms = millisecondsOf([&] {
            reply = server.post(json{{"uuid", server.uuid()}, {"cmd", "getSetting"}});
        });
        if (reply.status == 200) {
            samples.push_back(ms);
        } else {
            ++failures;
        }
    }
    return samples;
}

// Percentiles use the nearest rank: with 200 samples p50 is the 100th smallest, p99 the 198th and
// 1.0 the largest. Without samples all three print as 0.
void printLatency(const char* label, const std::vector<double>& samples, size_t failures) {
    std::printf("  %-34s %5zu answers %3zu failed   p50 %7.2f ms   p99 %7.2f ms   max %7.2f ms\n",
                label, samples.size(), failures, median(samples), percentile(samples, 0.99),
                percentile(samples, 1.0));
}

void printSnapshot(const char* label, const Snapshot& s) {
    std::printf("  %-34s threads %5ld   RSS %7.1f MiB   descriptors %5zu\n", label, s.threads,
                static_cast<double>(s.rssKiB) / 1024.0, s.descriptors);
}

// Measures the same server three times: at rest, with all the connections open, and after they are
// closed. The order matters, because the later figures are compared with the first.
void flood(const std::string& binary, const char* label) {
    constexpr int kIdle = 5000;
    constexpr int kSlow = 1000;
    TovmarServer::Options options;
    options.binary = binary;
    options.descriptorLimit = 1024;
    options.extraArgs = {"-debug=false"};
    TovmarServer server(options);
    std::printf("%s: %d idle + %d slow senders, server limited to 1,024 descriptors\n", label,
                kIdle, kSlow);
    if (!server.start()) {
        std::printf("  tovmar did not start\n");
        return;
    }
    size_t failures = 0;
    // The baseline snapshot follows these requests, so it describes a server that has already been
    // answering rather than one just started.
    std::vector<double> idle = getSettings(server, std::chrono::milliseconds(1500), failures);
    const Snapshot before = snapshot(server.pid());

    std::vector<int> fds;
    for (int i = 0; i < kIdle + kSlow; ++i) {
        // Position decides the role: indices 0 to 4,999 stay silent, 5,000 to 5,999 are the slow
        // senders.
        fds.push_back(startConnect(server.port()));
    }
    // The slow senders begin a request and add a header line every second; the idle ones send
    // nothing. Closed connections are not reopened.
    std::atomic<bool> stop{false};
    // The thread reads fds by reference, so the vector must not change until the join below.
    std::thread slow([&] {
        for (int round = 0; !stop; ++round) {
            for (size_t i = kIdle; i < fds.size(); ++i) {
                // Round 0 sends the request line and Host, round 3 sends "X-Slow-3: 1". The blank
                // line that would end the headers never comes. Send errors are ignored, and
                // MSG_NOSIGNAL keeps a connection closed by the server from killing this process
                // with SIGPIPE.
                std::string text = round == 0 ? "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                              : "X-Slow-" + std::to_string(round) + ": 1\r\n";
                (void)::send(fds[i], text.data(), text.size(), MSG_NOSIGNAL);
            }
            // The one-second pause is cut into ten slices so that stop is noticed within about 100
            // ms and the join is quick.
            for (int wait = 0; wait < 10 && !stop; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    });
    // Until every handshake has completed: the server has then taken (and shed) them all.
    (void)waitFor(
        [&] {
            // A zero timeout makes poll a plain count of sockets that are ready now. It also
            // reports sockets in error or hung up, so connections the server has dropped count as
            // finished too.
            std::vector<pollfd> polls;
            for (int fd : fds) {
                polls.push_back({fd, POLLOUT, 0});
            }
            int ready = ::poll(polls.data(), polls.size(), 0);
            return ready == static_cast<int>(fds.size());
        },
        std::chrono::seconds(60), std::chrono::milliseconds(200));
    size_t floodFailures = 0;
    std::vector<double> during =
        getSettings(server, std::chrono::milliseconds(5000), floodFailures);
    // Taken while the client still holds its sockets and the slow senders are still running.
    const Snapshot held = snapshot(server.pid());
    // The sender must be joined before the descriptors are closed; otherwise it could write header
    // lines into an unrelated socket that was given the same number.
    stop = true;
    slow.join();
    for (int fd : fds) {
        ::close(fd);
    }
    (void)waitFor([&] { return descriptorsOf(server.pid()) <= before.descriptors; },
                  std::chrono::seconds(30), std::chrono::milliseconds(100));
    size_t afterFailures = 0;
    std::vector<double> after = getSettings(server, std::chrono::milliseconds(1500), afterFailures);
    const Snapshot closed = snapshot(server.pid());

    printLatency("getSetting, idle server", idle, failures);
    printLatency("getSetting, new client, flood", during, floodFailures);
    printLatency("getSetting, after the flood", after, afterFailures);
    // The floor of 0.001 ms avoids dividing by zero when the idle phase has no samples. With 4 ms
    // during the flood and 2 ms idle the ratio is 2.00.
    std::printf("  target: p99 < 10 ms during the flood; ratio p99 flood / idle: %.2f x\n",
                percentile(during, 0.99) / std::max(percentile(idle, 0.99), 0.001));
    printSnapshot("before", before);
    printSnapshot("during (connections open)", held);
    printSnapshot("after (all closed)", closed);
    std::printf(
        "  target: threads and RSS back to the baseline; after / before: threads %.2f x, "
        "RSS %.2f x\n",
        static_cast<double>(closed.threads) / static_cast<double>(before.threads),
        static_cast<double>(closed.rssKiB) / static_cast<double>(before.rssKiB));
    std::printf("  server running at the end: %s\n\n", server.running() ? "yes" : "NO");
}

// The price of an idle connection in each model, with every connection kept.
void idleCost(const std::string& binary, const char* label) {
    constexpr int kIdle = 5000;
    TovmarServer::Options options;
    options.binary = binary;
    // Well above the 5,000 connections, so the descriptor limit leaves room for all of them,
    // unlike in flood().
    options.descriptorLimit = 20000;
    options.extraArgs = {"-debug=false"};
    TovmarServer server(options);
    if (!server.start()) {
        std::printf("%s: tovmar did not start\n", label);
        return;
    }
    size_t failures = 0;
    (void)getSettings(server, std::chrono::milliseconds(1000), failures);
    const Snapshot before = snapshot(server.pid());
    std::vector<int> fds;
    // The wait after this loop looks at the server's side: from a baseline of 20 descriptors it
    // looks for at least 5,020, meaning the connections have been accepted and not merely queued.
    for (int i = 0; i < kIdle; ++i) {
        fds.push_back(startConnect(server.port()));
    }
    (void)waitFor([&] { return descriptorsOf(server.pid()) >= before.descriptors + kIdle; },
                  std::chrono::seconds(30), std::chrono::milliseconds(100));
    std::vector<double> during = getSettings(server, std::chrono::milliseconds(2000), failures);
    // Must come before the sockets are closed, since the cost per connection is the difference
    // between this snapshot and the baseline.
    const Snapshot held = snapshot(server.pid());
    for (int fd : fds) {
        ::close(fd);
    }
    std::printf("%s: %d idle connections kept (limit 20,000)\n", label, kIdle);
    printSnapshot("before", before);
    printSnapshot("with the connections", held);
    // Growth divided by 5,000: 5,000 extra threads print as 1.00 per connection, and 40,000 KiB of
    // extra memory as 8.0 KiB.
    std::printf("  per connection: %.2f threads, %.1f KiB RSS\n",
                static_cast<double>(held.threads - before.threads) / kIdle,
                static_cast<double>(held.rssKiB - before.rssKiB) / kIdle);
    printLatency("getSetting meanwhile", during, failures);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    // The clients need more than 6,000 descriptors.
    rlimit limit{};
    // Raises the soft limit to the hard one, which needs no privilege. It has to happen before
    // flood() opens its sockets, and poll also rejects a list longer than this limit.
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    const std::string current = TOVMAR_BINARY;
    flood(current, "asynchronous listener, connection cap");
    idleCost(current, "asynchronous listener");
    // The optional program goes through the same two measurements afterwards, so its output can be
    // read against the first.
    if (argc > 1) {
        flood(argv[1], "compared program");
        idleCost(argv[1], "compared program");
    }
    // The targets are printed for the reader and do not affect the exit code.
    return 0;
}
