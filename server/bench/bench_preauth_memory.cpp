// What requests without the access token cost the server: crowds of 4 MiB bodies of small
// values (which would build into documents of about a hundred megabytes each) posted at once,
// the server's peak resident memory after each crowd, and whether a server with a 3 GiB
// address space survives 96 of them. Each binary given on the command line is measured in turn
// in one run, so that a build before a change and after it compare side by side.
// Targets: 32 at once leave the peak under 200 MiB, every one is answered 403 (or 503 when it
// waited too long for its turn), and the server survives 96 at once under the 3 GiB limit.
// Usage: bench_preauth_memory [tovmar binary...]   (default: this build's)
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "testSupport.h"

using nlohmann::json;

namespace {

long statusKiB(int pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::atol(line.c_str() + key.size() + 1);
        }
    }
    return -1;
}

std::string largeBody(size_t bytes) {
    const std::string tail = R"(],"uuid":"wrong-token"})";
    std::string body = R"({"cmd":"getSetting","values":[0)";
    body.reserve(bytes);
    while (body.size() + 2 + tail.size() <= bytes) {
        body += ",0";
    }
    return body + tail;
}

struct Crowd {
    std::map<long, int> statuses;  // status (0: no reply) -> count
    double seconds = 0;
};

Crowd postAtOnce(const TovmarServer& server, const std::string& body, int count) {
    std::vector<long> got(static_cast<size_t>(count));
    auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int i = 0; i < count; ++i) {
        clients.emplace_back([&, i] { got[static_cast<size_t>(i)] = server.post(body).status; });
    }
    for (auto& client : clients) {
        client.join();
    }
    Crowd crowd;
    crowd.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (long status : got) {
        ++crowd.statuses[status];
    }
    return crowd;
}

std::string statusText(const Crowd& crowd) {
    std::string text;
    for (const auto& [status, count] : crowd.statuses) {
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " x " +
                (status == 0 ? std::string("no reply") : std::to_string(status));
    }
    return text;
}

void measure(const std::string& binary) {
    const std::string body = largeBody(4 * 1024 * 1024 - 64);
    std::printf("%s\n", binary.c_str());
    for (int count : {1, 8, 32}) {
        TovmarServer::Options options;
        options.binary = binary;
        options.extraArgs = {"-debug=false"};
        TovmarServer server(options);
        if (!server.start()) {
            std::printf("  did not start\n");
            return;
        }
        const long before = statusKiB(server.pid(), "VmHWM");
        Crowd crowd = postAtOnce(server, body, count);
        const long peak = statusKiB(server.pid(), "VmHWM");
        std::printf("  %2d at once: peak resident %6.1f MiB (%5.1f at start), %.2f s, %s%s\n",
                    count, static_cast<double>(peak) / 1024, static_cast<double>(before) / 1024,
                    crowd.seconds, statusText(crowd).c_str(),
                    count == 32 ? "   target: < 200 MiB, all 403" : "");
    }
    TovmarServer::Options options;
    options.binary = binary;
    options.extraArgs = {"-debug=false"};
    options.addressSpaceLimit = 3ULL * 1024 * 1024 * 1024;
    TovmarServer server(options);
    if (!server.start()) {
        std::printf("  did not start under the 3 GiB limit\n");
        return;
    }
    Crowd crowd = postAtOnce(server, body, 96);
    const bool alive = server.running();
    const bool answers = alive && server.command("getSetting")["code"] == 0;
    std::printf(
        "  96 at once, 3 GiB address space: %s, getSetting %s, %.2f s, %s   target: "
        "survives\n",
        alive ? "survived" : "died", answers ? "answered" : "not answered", crowd.seconds,
        statusText(crowd).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> binaries(argv + 1, argv + argc);
    if (binaries.empty()) {
        binaries.push_back("");
    }
    std::printf("requests without the token: 4 MiB bodies of small values posted at once\n");
    for (const std::string& binary : binaries) {
        measure(binary);
    }
    return 0;
}
