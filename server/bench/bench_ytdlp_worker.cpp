// Metadata queries of every kind of link on loopback: a fresh `yt-dlp -J` against the warm
// worker (the query alone, and parseVideo through the real tovmar, a cache miss each time),
// side by side in one run; then the worker's own figures: start to first answer (the first
// start, which compiles the patterns, and a start that reads them back), a query past its
// limit, a killed worker replaced, and its memory over 200 queries.
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "benchStats.h"
#include "childProcess.h"
#include "cmd.h"
#include "mediaServer.h"
#include "testSupport.h"
#include "ytdlpWorker.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Args = std::vector<std::string>;

Args metadataArgs(const std::string& url) {
    return {"--no-warnings",
            "--ignore-no-formats-error",
            "--no-playlist",
            "--playlist-items",
            "1-2000",
            "-J",
            "--",
            url};
}

double residentMiB(int64_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

}  // namespace

int main() {
    const int rounds = 15;
    MediaServer media;
    TempDir dir;
    std::string exeDir = dir.file("bin");
    fs::create_directories(exeDir);
    fs::create_symlink("/usr/bin/yt-dlp", exeDir + "/yt-dlp");
    fs::create_symlink(fs::path(TOVMAR_BINARY).parent_path() / kYtdlpWorkerScript,
                       exeDir + "/" + kYtdlpWorkerScript);
    TovmarServer::Options options;
    options.extraArgs = {"-debug=false"};
    TovmarServer server(options);
    if (!media.running() || !server.start()) {
        std::fprintf(stderr, "tovmar or the media server did not start\n");
        return 1;
    }

    // Start to the first answer, from nothing: without kept patterns, then with the patterns
    // the first start kept in the data folder.
    const std::string direct = media.url("progressive.mp4");
    std::string data = dir.file("data");
    fs::create_directories(data);
    ytdlpWorkerSetDataFolder(data);
    double coldStart = millisecondsOf([&] {
        (void)ytdlpWorkerRun(exeDir, metadataArgs(direct + "?cold"), std::chrono::seconds(30));
    });
    for (int i = 0; i < 100 && !fs::exists(data + "/ytdlpPatterns.bin"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::vector<double> starts, afterReady;
    for (int i = 0; i < 5; ++i) {
        ytdlpWorkersRestart();
        starts.push_back(millisecondsOf([&] {
            (void)ytdlpWorkerRun(exeDir, metadataArgs(direct + "?first" + std::to_string(i)),
                                 std::chrono::seconds(30));
        }));
        afterReady.push_back(millisecondsOf([&] {
            (void)ytdlpWorkerRun(exeDir, metadataArgs(direct + "?second" + std::to_string(i)),
                                 std::chrono::seconds(30));
        }));
    }
    double first = median(starts);
    double firstAfterReady = median(afterReady);
    (void)server.command("parseVideo", {{"url", direct + "?warm"}});

    struct Kind {
        const char* name;
        std::string path;
    };
    const std::vector<Kind> kinds = {
        {"direct MP4", "progressive.mp4"},     {"DASH", "dash/manifest.mpd"},
        {"HLS behind JSON-LD", "jsonld.html"}, {"HTML page", "page.html"},
        {"RSS of 30", "feed30.rss"},           {"RSS of 3", "feed.rss"}};
    std::printf(
        "%-20s %10s %10s %8s %14s %8s   target: parse through tovmar <= 0.10x and <= 25 ms\n",
        "link", "fresh -J", "worker", "ratio", "tovmar parse", "ratio");
    bool allMet = true;
    for (const Kind& kind : kinds) {
        std::vector<double> fresh, warm, parse;
        for (int i = 0; i < rounds; ++i) {
            std::string url = media.url(kind.path) + "?round=" + std::to_string(i);
            fresh.push_back(millisecondsOf([&] {
                Process process("/usr/bin/yt-dlp", metadataArgs(url), ProcessOutput::Capture);
                (void)process.run();
            }));
            warm.push_back(millisecondsOf([&] {
                (void)ytdlpWorkerRun(exeDir, metadataArgs(url + "&w"), std::chrono::seconds(30));
            }));
            parse.push_back(millisecondsOf([&] {
                (void)server.command("parseVideo", {{"url", url + "&p"}});
            }));
        }
        double f = median(fresh), w = median(warm), p = median(parse);
        bool met = p <= 0.10 * f && p <= 25;
        // A feed of 30 is a playlist: listed flat first, its entries filled in afterwards.
        bool playlist = kind.path == "feed30.rss";
        allMet = allMet && (met || playlist);
        std::printf("%-20s %8.1f ms %7.1f ms %7.3fx %11.1f ms %7.3fx   %s%s\n", kind.name, f, w,
                    w / f, p, p / f, verdict(met), playlist ? " (a playlist's case)" : "");
    }

    std::printf(
        "\nworker start to first answer: %.0f ms the first time (patterns compiled), %.0f ms "
        "after (patterns read back, median of %zu) (target: ready <= 600 ms)\n",
        coldStart, first, starts.size());
    std::printf("first query after ready: %.1f ms (target <= 30 ms) %s\n", firstAfterReady,
                verdict(firstAfterReady <= 30));

    // A trickling page (20 bytes/s) with a limit of 1 s.
    double overrun = millisecondsOf([&] {
        (void)ytdlpWorkerRun(exeDir, metadataArgs(media.url("page.html", 20)),
                             std::chrono::milliseconds(1000));
    });
    std::printf("query past its 1000 ms limit answered after %.0f ms (target <= 1100 ms) %s\n",
                overrun, verdict(overrun <= 1100));

    // A killed worker: the next query starts a new one.
    std::vector<int64_t> pids = ytdlpWorkerPids();
    if (!pids.empty()) {
        ::kill(static_cast<pid_t>(pids[0]), SIGKILL);
        auto killed = std::chrono::steady_clock::now();
        double restart =
            millisecondsOf([&] { (void)ytdlpGetVideoInfo(exeDir, direct + "?restart", ""); });
        std::printf("killed worker to the next answer: %.0f ms (target <= 800 ms) %s\n", restart,
                    verdict(restart <= 800));
        while (ytdlpWorkerPids().empty() &&
               std::chrono::steady_clock::now() - killed < std::chrono::seconds(30)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::printf(
            "  replacement worker idle after %.0f ms\n",
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - killed)
                .count());
    }

    pids = ytdlpWorkerPids();
    if (!pids.empty()) {
        double before = residentMiB(pids[0]);
        for (int i = 0; i < 200; ++i) {
            (void)ytdlpWorkerRun(exeDir,
                                 metadataArgs(media.url(i % 2 ? "page.html" : "feed.rss") +
                                              "?m=" + std::to_string(i)),
                                 std::chrono::seconds(30));
        }
        double after = residentMiB(ytdlpWorkerPids()[0]);
        std::printf(
            "worker memory: %.1f MiB, after 200 queries %.1f MiB (+%.1f) (target <= 100 "
            "MiB, growth <= 5 MiB) %s\n",
            before, after, after - before, verdict(after <= 100 && after - before <= 5));
    }
    // The pool size: parses of 4 links at once (tovmar parses up to 4 in parallel) with pools
    // of 1, 2 and 4 workers; a link that finds every worker busy runs a fresh yt-dlp.
    std::printf("\nparseVideo of 4 new links at once (HLS behind JSON-LD), median of %d:\n",
                rounds);
    for (const char* size : {"1", "2", "4"}) {
        TovmarServer::Options sized = options;
        sized.env["TOVMAR_YTDLP_WORKERS"] = size;
        TovmarServer pooled(sized);
        if (!pooled.start()) {
            continue;
        }
        auto fourLinks = [&](const std::string& tag) {
            json urls = json::array();
            for (int n = 0; n < 4; ++n) {
                urls.push_back(media.url("jsonld.html") + "?" + tag + std::to_string(n));
            }
            return urls;
        };
        (void)pooled.command("parseVideo", {{"url", fourLinks("warm")}});
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i) {
            json urls = fourLinks("r" + std::to_string(i) + "-");
            times.push_back(millisecondsOf([&] {
                (void)pooled.command("parseVideo", {{"url", urls}});
            }));
        }
        std::printf("  pool of %s: %.1f ms\n", size, median(times));
    }
    std::printf("\nparse targets: %s\n", verdict(allMet));
    ytdlpWorkersRestart();
    return 0;
}
