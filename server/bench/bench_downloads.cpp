// Downloads through tovmar against running yt-dlp directly, with the real tools and media
// served on 127.0.0.1:
// - the overhead of one download (size, thumbnail and length sent, so no dry run), median of
//   several runs each way, target ratio at most 1.10;
// - nine throttled links with maximumDownloadTask 3, against the same nine run one after
//   another, target at least 2.5 times faster.
// Usage: bench_downloads [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "childProcess.h"
#include "mediaServer.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

json task(const std::string& id, const std::string& folder, const std::string& url) {
    return {{"id", id},
            {"name", id},
            {"path", folder},
            {"url", url},
            {"format", "mp4"},
            {"quality", "720P"},
            {"totalSize", 133976},
            {"thumbnail", "thumb"},
            {"videoTime", "00:00:03"}};
}

// Polls the finished list until all of `ids` are there (or the run failed).
bool waitFinished(const TovmarServer& server, size_t count) {
    return waitFor(
        [&] {
            json reply = server.command("getDownloadFinish");
            return reply.is_object() && reply["data"]["download"].size() >= count;
        },
        std::chrono::seconds(120), std::chrono::milliseconds(10));
}

bool runDirect(const std::string& folder, const std::string& name, const std::string& url) {
    fs::create_directories(folder);
    ProcessRun run =
        runProcess("/usr/bin/yt-dlp",
                   {"--ignore-config", "--ffmpeg-location", "/usr/bin", "--no-part", "--no-mtime",
                    "-f", "bv*[height<=720][ext=mp4] + ba/b", "--merge-output-format", "mp4", "-P",
                    folder, "-o", name + ".%(ext)s", "--", url},
                   ProcessOutput::Discard);
    return !run.error;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TempDir dir;
    ::setenv("HOME", dir.path().c_str(), 1);
    ::setenv("TOVMAR_SHUTDOWN_COMMAND", "/bin/true", 1);
    MediaServer media;
    TovmarServer server;
    if (!media.running() || !server.start()) {
        std::fprintf(stderr, "could not start the media server or tovmar\n");
        return 1;
    }

    // One download, no throttle.
    std::vector<double> viaServer, direct;
    for (int i = 0; i < runs + 1; ++i) {
        std::string url = media.url("progressive.mp4");
        auto t0 = Clock::now();
        std::string folder = dir.file("via/" + std::to_string(i) + "/");
        (void)server.command("download",
                             {{"video", {task("one" + std::to_string(i), folder, url)}}});
        if (!waitFinished(server, static_cast<size_t>(i + 1))) {
            std::fprintf(stderr, "download through tovmar did not finish\n");
            return 1;
        }
        double a = seconds(t0);
        auto t1 = Clock::now();
        if (!runDirect(dir.file("direct/" + std::to_string(i)), "one", url)) {
            std::fprintf(stderr, "direct yt-dlp failed\n");
            return 1;
        }
        double b = seconds(t1);
        if (i > 0) {  // the first of each is a warm-up
            viaServer.push_back(a);
            direct.push_back(b);
        }
    }
    double mViaServer = median(viaServer), mDirect = median(direct);
    std::printf(
        "one download: tovmar median %.3f s, yt-dlp directly median %.3f s, "
        "ratio %.3f (target: <= 1.10), %d runs each\n",
        mViaServer, mDirect, mViaServer / mDirect, runs);

    // Nine throttled links, three at a time, against one after another.
    json config = server.command("getSetting")["data"]["config"];
    config["maximumDownloadTask"] = 3;
    (void)server.command("saveSetting", {{"config", config}});
    const long rate = 150000;  // about 0.9 s of transfer per link
    json nine = json::array();
    std::string folder = dir.file("nine/");
    for (int i = 0; i < 9; ++i) {
        nine.push_back(
            task("nine" + std::to_string(i), folder, media.url("progressive.mp4", rate)));
    }
    size_t before = server.command("getDownloadFinish")["data"]["download"].size();
    auto t0 = Clock::now();
    (void)server.command("download", {{"video", nine}});
    if (!waitFinished(server, before + 9)) {
        std::fprintf(stderr, "nine downloads did not finish\n");
        return 1;
    }
    double parallel = seconds(t0);
    auto t1 = Clock::now();
    for (int i = 0; i < 9; ++i) {
        if (!runDirect(dir.file("serial"), "nine" + std::to_string(i),
                       media.url("progressive.mp4", rate))) {
            std::fprintf(stderr, "direct yt-dlp failed\n");
            return 1;
        }
    }
    double serial = seconds(t1);
    std::printf(
        "nine throttled links (%ld B/s each): tovmar with 3 slots %.3f s, yt-dlp one "
        "after another %.3f s, %.2f times faster (target: >= 2.5)\n",
        rate, parallel, serial, serial / parallel);
    return 0;
}
