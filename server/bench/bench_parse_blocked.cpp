// While ten parseVideo requests wait on a slow yt-dlp (a stand-in that sleeps 5 s), another
// client's getSetting requests must still be answered at once.
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "benchStats.h"
#include "testSupport.h"

using nlohmann::json;

namespace {

// Sends one request at a time, the next only after the reply, so the number of samples depends on
// how fast the server answers. The deadline is checked before each request, and the last one may
// end after it.
std::vector<double> getSettings(const TovmarServer& server,
                                std::chrono::steady_clock::time_point until) {
    std::vector<double> samples;
    while (std::chrono::steady_clock::now() < until) {
        json reply;
        samples.push_back(millisecondsOf([&] { reply = server.command("getSetting"); }));
        // A reply without a code reads as -1 and ends the run too, so the samples hold successful
        // answers only.
        if (reply.value("code", -1) != 0) {
            std::fprintf(stderr, "getSetting failed: %s\n", reply.dump().c_str());
            std::exit(1);
        }
    }
    return samples;
}

// Counts the recorded calls that have -J among their arguments; a call such as --version adds
// nothing.
size_t runningQueries(const TovmarServer& server) {
    size_t n = 0;
    for (const auto& call : fakeCalls(server.exeDir(), "yt-dlp")) {
        n += std::find(call.begin(), call.end(), "-J") != call.end() ? 1 : 0;
    }
    return n;
}

}  // namespace

int main() {
    TovmarServer::Options options;
    options.tools["yt-dlp"] = fakeTool();
    options.extraArgs = {"-debug=false"};
    TovmarServer server(options);
    writeFile(server.exeDir() + "/yt-dlp.json",
              json{{"sleepMs", 5000},
                   {"rules", json::array({{{"when", "--version"}, {"stdout", "2023.03.04\n"}}})},
                   {"stdout", R"({"id":"slow","formats":{}})"}}
                  .dump());
    if (!server.start()) {
        std::fprintf(stderr, "tovmar did not start\n");
        return 1;
    }
    auto now = std::chrono::steady_clock::now;
    // The baseline must be taken before the parse threads exist, since the last ratio divides by
    // its p99.
    std::vector<double> idle = getSettings(server, now() + std::chrono::milliseconds(1500));

    std::vector<std::thread> parses;
    // Each thread asks for its own link, slow0 to slow9, and stays in command() until its reply
    // comes. The index is captured by value because the loop goes on changing it.
    for (int i = 0; i < 10; ++i) {
        parses.emplace_back([&server, i] {
            (void)server.command("parseVideo",
                                 {{"url", "http://127.0.0.1:9/slow" + std::to_string(i)}});
        });
    }
    if (!waitFor([&] { return runningQueries(server) == 10; }, std::chrono::seconds(10))) {
        std::fprintf(stderr, "the ten queries did not start\n");
        return 1;
    }
    // The 3.5 s window is shorter than the 5 s sleep, which leaves up to 1.5 s for all ten queries
    // to get going.
    std::vector<double> blocked = getSettings(server, now() + std::chrono::milliseconds(3500));
    bool stillBlocked = runningQueries(server) == 10;
    // The threads use the server by reference, so they must end before it is destroyed.
    for (auto& parse : parses) {
        parse.join();
    }

    std::printf("getSetting while 10 parseVideo wait on a 5 s yt-dlp (%zu requests%s)\n",
                blocked.size(), stillBlocked ? "" : ", NOT all blocked throughout");
    std::printf("  p50 %6.2f ms   p99 %6.2f ms   max %6.2f ms   target: p99 < 10 ms\n",
                median(blocked), percentile(blocked, 0.99), percentile(blocked, 1.0));
    std::printf("idle server (%zu requests)\n", idle.size());
    std::printf("  p50 %6.2f ms   p99 %6.2f ms   max %6.2f ms\n", median(idle),
                percentile(idle, 0.99), percentile(idle, 1.0));
    std::printf("  ratio p99 blocked / idle: %.2f x\n",
                percentile(blocked, 0.99) / percentile(idle, 0.99));
    return 0;
}
