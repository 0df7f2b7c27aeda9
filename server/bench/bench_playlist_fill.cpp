// Long playlists through the real tovmar: a page of 100 <video> and a feed of 100 items on
// loopback, parsed flat (the time to the reply listing every entry) and filled (the time until
// getParseFill has every size), side by side with a fresh `yt-dlp -J` of the same link and with
// the warm worker's flat query alone; a cache miss each time. Then the fill at other widths.
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "benchStats.h"
#include "childProcess.h"
#include "mediaServer.h"
#include "testSupport.h"
#include "ytdlpWorker.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Args = std::vector<std::string>;

// The flat and full queries differ in one option only, so their times compare directly. The link
// comes after "--", which keeps yt-dlp from reading it as an option.
Args metadataArgs(const std::string& url, bool flat) {
    Args args = {"--no-warnings", "--ignore-no-formats-error", "--no-playlist", "--playlist-items",
                 "1-2000"};
    if (flat) {
        args.emplace_back("--flat-playlist");
    }
    args.insert(args.end(), {"-J", "--", url});
    return args;
}

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

// Both times are in milliseconds from the same start, so done - reply is the time of the fill
// alone.
struct Timing {
    double reply = 0;           // the flat reply
    double done = 0;            // request to the fill's end
    size_t sized = 0;           // records with a size at the end
    std::vector<double> polls;  // each getParseFill
};

// One flat parse of `url` and its fill, polled every 2 ms.
Timing flatParse(const TovmarServer& server, const std::string& url) {
    Timing timing;
    auto start = std::chrono::steady_clock::now();
    auto since = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    json reply = server.command("parseVideo", {{"url", url}, {"flat", true}});
    timing.reply = since();
    json id = reply["data"]["fill"];
    json state;
    // Bounds the wait: 20000 polls with a 2 ms sleep after each give up after 40 s at the
    // earliest, and the sizes are then counted from the last state received.
    for (int i = 0; i < 20000; ++i) {
        timing.polls.push_back(millisecondsOf([&] {
            state = server.command("getParseFill", {{"fill", id}});
        }));
        // An error code ends the polling as well as a finished fill does, so a failed fill shows
        // up as a low count of sizes and not as an endless wait.
        if (state["code"] != 0 || state["data"]["done"] == true) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Includes the last poll and whatever part of a 2 ms sleep passed after the fill had really
    // ended, so the figure is slightly high.
    timing.done = since();
    for (const json& record : state["data"]["video"]) {
        // A record that has no formats yet gives a null pointer here and is not counted.
        const json* sizes = record.contains("formats") && record["formats"].contains("video")
                                ? &record["formats"]["video"]["mp4_sizes"]
                                : nullptr;
        // Only the first entry of the sizes is looked at: a record counts as sized when that one
        // is above zero. The empty check must come first, as begin() of an empty value can't be
        // read.
        if (sizes && !sizes->empty() && sizes->begin()->get<int64_t>() > 0) {
            ++timing.sized;
        }
    }
    return timing;
}

}  // namespace

int main() {
    const int rounds = 9;
    MediaServer media;
    TempDir dir;
    // A tool folder for the workers this process starts itself through ytdlpWorkerRun: it links
    // the installed yt-dlp and the worker script that lies beside the tovmar binary.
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
    // Warm: the workers of tovmar and of this process, and libcurl in tovmar.
    (void)flatParse(server, media.url("list/feed100.rss?warm"));
    (void)ytdlpWorkerRun(exeDir, metadataArgs(media.url("list/feed1.rss?warm"), true),
                         std::chrono::seconds(30));

    // replyTarget is in milliseconds and limits the flat reply less the worker's own flat query,
    // not the whole reply.
    struct Kind {
        const char* name;
        std::string path;
        double replyTarget;
    };
    const std::vector<Kind> kinds = {{"page of 100", "list/page100.html", 200},
                                     {"feed of 100", "list/feed100.rss", 50}};
    std::printf("medians of %d, a cache miss each\n", rounds);
    std::printf("%-12s %10s %10s %12s %12s %12s %12s %7s\n", "link", "fresh -J", "fresh flat",
                "worker flat", "flat reply", "fill after", "all sizes", "sized");
    bool allMet = true;
    for (const Kind& kind : kinds) {
        std::vector<double> fresh, freshFlat, worker, old, reply, after, done, polls;
        // Starts at the full 100 and keeps the lowest count of the rounds, so a single round with
        // 99 sizes makes both fill targets fail.
        size_t sized = 100;
        for (int i = 0; i < rounds; ++i) {
            // The round number makes the link new in each round, and the endings &f, &l, &w, &o
            // and &p keep the five measurements apart. Without them the answer to the &o parse
            // could serve the &p parse from the cache.
            std::string url = media.url(kind.path) + "?round=" + std::to_string(i);
            // The process is built and run inside the timed call, so the figure includes starting
            // yt-dlp, which the warm worker is spared.
            fresh.push_back(millisecondsOf([&] {
                Process process("/usr/bin/yt-dlp", metadataArgs(url + "&f", false),
                                ProcessOutput::Capture);
                (void)process.run();
            }));
            freshFlat.push_back(millisecondsOf([&] {
                Process process("/usr/bin/yt-dlp", metadataArgs(url + "&l", true),
                                ProcessOutput::Capture);
                (void)process.run();
            }));
            worker.push_back(millisecondsOf([&] {
                (void)ytdlpWorkerRun(exeDir, metadataArgs(url + "&w", true),
                                     std::chrono::seconds(30));
            }));
            old.push_back(millisecondsOf([&] {
                (void)server.command("parseVideo", {{"url", url + "&o"}});
            }));
            Timing t = flatParse(server, url + "&p");
            reply.push_back(t.reply);
            // The difference is taken in each round and its median later, so "fill after" need not
            // equal the median of all sizes less the median reply.
            after.push_back(t.done - t.reply);
            done.push_back(t.done);
            sized = std::min(sized, t.sized);
            polls.insert(polls.end(), t.polls.begin(), t.polls.end());
        }
        double r = median(reply), w = median(worker), d = median(done);
        // "After the server has the page": tovmar's reply less the worker's own flat query,
        // which holds yt-dlp's fetch and reading of the page.
        double afterPage = r - w;
        // With a reply of 120 ms and a worker query of 90 ms, 30 ms are left, which meets the
        // feed's 50. The difference of two medians can also be negative, and then it meets the
        // target too.
        bool replyMet = afterPage <= kind.replyTarget;
        double a = median(after);
        // The same 300 ms limit is applied twice, from the reply and from the request. A reply at
        // 100 ms and a fill of 250 ms meet the first, but not the second, which sees 350 ms.
        bool afterMet = a <= 300 && sized == 100;
        bool doneMet = d <= 300 && sized == 100;
        allMet = allMet && replyMet && afterMet && doneMet;
        std::printf("%-12s %7.1f ms %7.1f ms %9.1f ms %9.1f ms %9.1f ms %9.1f ms %7zu\n", kind.name,
                    median(fresh), median(freshFlat), w, r, a, d, sized);
        std::printf(
            "  flat reply vs fresh -J: %.3fx; reply after the worker's listing: %.1f ms "
            "(target <= %.0f ms) %s\n",
            r / median(fresh), afterPage, kind.replyTarget, verdict(replyMet));
        std::printf(
            "  every size (target <= 300 ms): %.1f ms after the reply %s, %.1f ms after "
            "the request %s\n",
            a, verdict(afterMet), d, verdict(doneMet));
        std::printf("  parseVideo without flat (the whole answer, no sizes): %.1f ms\n",
                    median(old));
        std::printf("  getParseFill while filling: median %.2f ms, 95th percentile %.2f ms (%zu)\n",
                    median(polls), percentile(polls, 0.95), polls.size());
    }

    // The fill's width: the same feed and page filled 4, 8 and 16 at a time.
    std::printf(
        "\nfill width (median ms from the reply to every size: page / feed / feed whose "
        "files answer after 20 ms, as a site far away):\n");
    // The width is passed through the environment at start, so each value needs a server of its
    // own. Working on a copy of the options keeps one width from reaching the next server.
    for (const char* width : {"4", "8", "16"}) {
        TovmarServer::Options wide = options;
        wide.env["TOVMAR_PARSE_FILL_WIDTH"] = width;
        TovmarServer other(wide);
        // A server that doesn't start only leaves its row out of the table; the verdict at the end
        // doesn't depend on the widths.
        if (!other.start()) {
            continue;
        }
        (void)flatParse(other, media.url("list/feed100.rss?warm"));
        std::vector<double> page, feed, far;
        for (int i = 0; i < rounds; ++i) {
            // Gives for example ?width=4&round=0, a link no other pass of these loops uses.
            std::string round = "?width=" + std::string(width) + "&round=" + std::to_string(i);
            Timing p = flatParse(other, media.url("list/page100.html" + round));
            Timing f = flatParse(other, media.url("list/feed100.rss" + round));
            Timing d = flatParse(other, media.url("delay/20/list/feed100.rss" + round));
            // Only the time after the reply is kept, so the listing itself doesn't blur the effect
            // of the width.
            page.push_back(p.done - p.reply);
            feed.push_back(f.done - f.reply);
            far.push_back(d.done - d.reply);
        }
        std::printf("  %3s: %7.1f / %7.1f / %7.1f\n", width, median(page), median(feed),
                    median(far));
    }
    std::printf("\nall targets: %s\n", verdict(allMet));
    // Missed targets are only printed. The exit status is 1 just when the media server or the
    // first tovmar fails to start.
    return 0;
}
