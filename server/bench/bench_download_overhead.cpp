// One download of a 1 MB file through tovmar against the same yt-dlp run alone, with the real
// tools and the file served on 127.0.0.1, side by side in one run (the runs alternate):
// - "as the window asks after a parse": the size and length from parseVideo, no thumbnail (a
//   direct file has none), so tovmar's dry run goes first;
// - "everything known": size, thumbnail and length sent, no dry run;
// - the same with the finished list asked every 10 ms all along, as an observer that loads the
//   server with requests of its own while yt-dlp runs.
// Each figure is the time from the download command to the task in the finished list, against
// the time yt-dlp takes alone. Target: ratio at most 1.10.
// Usage: bench_download_overhead [runs]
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

// About 1 MB of H.264 and AAC: 4 s at 2 Mb/s (the noise keeps the encoder from making less).
bool makeFile(const std::string& path) {
    ProcessRun run = runProcess("/usr/bin/ffmpeg",
                                {"-hide_banner",
                                 "-loglevel",
                                 "error",
                                 "-y",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 "testsrc=size=640x360:rate=25",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 "sine=frequency=440",
                                 "-vf",
                                 "noise=alls=30:allf=t",
                                 "-t",
                                 "4",
                                 "-c:v",
                                 "libx264",
                                 "-b:v",
                                 "1900k",
                                 "-maxrate",
                                 "1900k",
                                 "-bufsize",
                                 "1M",
                                 "-c:a",
                                 "aac",
                                 "-b:a",
                                 "64k",
                                 "-movflags",
                                 "+faststart",
                                 path},
                                ProcessOutput::Discard);
    return !run.error && fs::exists(path);
}

// Waits for the task to be in the finished list. The finished file is watched first (a stat
// every millisecond costs the server nothing), then the list is asked: polling the list all
// along would load the server, and the machine under yt-dlp, with requests of its own.
bool waitFinished(const TovmarServer& server, const std::string& file, size_t count,
                  bool pollList) {
    if (pollList) {
        return waitFor(
            [&] {
                json reply = server.command("getDownloadFinish");
                return reply.is_object() && reply["data"]["download"].size() >= count;
            },
            std::chrono::seconds(120), std::chrono::milliseconds(10));
    }
    return waitFor([&] { return fs::exists(file); }, std::chrono::seconds(120),
                   std::chrono::milliseconds(1)) &&
           waitFor(
               [&] {
                   json reply = server.command("getDownloadFinish");
                   return reply.is_object() && reply["data"]["download"].size() >= count;
               },
               std::chrono::seconds(10), std::chrono::milliseconds(1));
}

bool runDirect(const std::string& folder, const std::string& url) {
    fs::create_directories(folder);
    ProcessRun run =
        runProcess("/usr/bin/yt-dlp",
                   {"--ignore-config", "--ffmpeg-location", "/usr/bin", "--no-part", "--no-mtime",
                    "-f", "bv*[height<=360][ext=mp4] + ba/b", "--merge-output-format", "mp4", "-P",
                    folder, "-o", "one.%(ext)s", "--", url},
                   ProcessOutput::Discard);
    return !run.error;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    TempDir dir;
    ::setenv("HOME", dir.path().c_str(), 1);
    ::setenv("TOVMAR_SHUTDOWN_COMMAND", "/bin/true", 1);
    fs::create_directories(dir.file("media"));
    if (!makeFile(dir.file("media/one.mp4"))) {
        std::fprintf(stderr, "could not make the media file\n");
        return 1;
    }
    MediaServer::Options mediaOptions;
    mediaOptions.root = dir.file("media");
    MediaServer media(mediaOptions);
    TovmarServer server;
    if (!media.running() || !server.start()) {
        std::fprintf(stderr, "could not start the media server or tovmar\n");
        return 1;
    }
    const std::string url = media.url("one.mp4");
    json parsed = server.command("parseVideo", {{"url", url}, {"cookiePath", ""}});
    if (parsed["code"] != 0 || parsed["data"]["video"].empty()) {
        std::fprintf(stderr, "parseVideo failed: %s\n", parsed.dump().c_str());
        return 1;
    }
    const json record = parsed["data"]["video"][0];
    int64_t size = 0;
    if (const json& sizes = record["formats"]["video"]["mp4_sizes"]; sizes.is_object()) {
        for (const auto& [quality, bytes] : sizes.items()) {
            size = std::max(size, bytes.get<int64_t>());
        }
    }
    std::printf("file: %lld bytes, parse: size %lld, length %s, thumbnail \"%s\"\n",
                static_cast<long long>(fs::file_size(dir.file("media/one.mp4"))),
                static_cast<long long>(size), record.value("videoTime", "").c_str(),
                record.value("thumbnail", "").c_str());

    struct Variant {
        const char* name;
        std::string thumbnail;
        bool pollList;
        std::vector<double> viaServer;
        std::vector<double> direct;
    };
    Variant variants[] = {
        {"as the window asks after a parse", record.value("thumbnail", ""), false, {}, {}},
        {"everything known (no dry run)", "thumb", false, {}, {}},
        {"everything known, list polled every 10 ms", "thumb", true, {}, {}}};
    size_t finished = 0;
    for (int i = 0; i < runs + 1; ++i) {
        for (Variant& variant : variants) {
            const std::string id = "t" + std::to_string(finished);
            json task = {{"id", id},
                         {"name", "one"},
                         {"path", dir.file("via/" + id + "/")},
                         {"url", url},
                         {"format", "mp4"},
                         {"quality", "360P"},
                         {"downloadThumbnail", false},
                         {"downloadSubtitle", false},
                         {"subtitleLang", ""},
                         {"subtitleUrl", ""},
                         {"totalSize", size},
                         {"thumbnail", variant.thumbnail},
                         {"videoTime", record.value("videoTime", "")}};
            auto t0 = Clock::now();
            (void)server.command("download", {{"video", {task}}});
            if (!waitFinished(server, dir.file("via/" + id + "/one.mp4"), ++finished,
                              variant.pollList)) {
                std::fprintf(stderr, "download through tovmar did not finish\n");
                return 1;
            }
            double a = seconds(t0);
            auto t1 = Clock::now();
            if (!runDirect(dir.file("direct/" + id), url)) {
                std::fprintf(stderr, "direct yt-dlp failed\n");
                return 1;
            }
            double b = seconds(t1);
            if (i > 0) {  // the first of each is a warm-up
                variant.viaServer.push_back(a);
                variant.direct.push_back(b);
            }
        }
    }
    for (const Variant& variant : variants) {
        double mViaServer = median(variant.viaServer), mDirect = median(variant.direct);
        std::printf(
            "one download, %s: tovmar median %.3f s, yt-dlp alone median %.3f s, "
            "ratio %.3f (target: <= 1.10), %d runs each\n",
            variant.name, mViaServer, mDirect, mViaServer / mDirect, runs);
    }
    return 0;
}
