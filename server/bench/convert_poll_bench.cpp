// The conversion lists under load, through the real tovmar with the real ffmpeg and ffprobe:
// - getConvert while 10 conversions run (target < 10 ms);
// - getConvert over 200 unfinished tasks whose sources have no picture (target < 20 ms);
// - getSetting p99 while another client polls getConvert every 100 ms (target < 5 ms).
// Also the server's threads during the polls. TOVMAR_TEST_BINARY runs it against another
// build, for figures before and after a change.
// Usage: bench_convert_poll [polls]
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "benchStats.h"
#include "convertServer.h"
#include "mediaFixtures.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Looks for the "Threads:" line in the process's status file in /proc. The 8 steps over that word
// and its colon, and atoi skips the white space before the figure. With no such line the answer is
// 0, which leaves the maximum in poll() as it was.
int threadsOf(int pid) {
    std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    size_t at = status.find("Threads:");
    return at == std::string::npos ? 0 : std::atoi(status.c_str() + at + 8);
}

// The server's child processes that are ffprobe, at this moment.
int probesOf(int pid) {
    int n = 0;
    std::error_code ec;
    // With an error code passed in, a /proc that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::string stat = readFile(entry.path().string() + "/stat");
        // The process name stands in parentheses and may itself hold spaces or a ')', so the
        // fields after it are counted from the last ')'.
        size_t close = stat.rfind(')');
        if (close == std::string::npos || stat.find("(ffprobe)") == std::string::npos) {
            continue;
        }
        int parent = 0;
        char state = 0;
        // The state letter and the parent's pid follow the name: "812 (ffprobe) S 790" gives 'S'
        // and 790. Only direct children of the server count.
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 &&
            parent == pid) {
            ++n;
        }
    }
    return n;
}

// One latency per getConvert, and the highest counts seen while polling. The two maxima are
// samples, so a thread or ffprobe that lives only between two looks is missed.
struct Polls {
    std::vector<double> millis;
    int maxThreads = 0;
    int maxProbes = 0;
};

// Sends `count` getConvert requests one after another, while a second thread samples /proc. The
// pause after each request is not part of its time: 20 polls at 100 ms take at least 2 s, and an
// interval of 0 sends them back to back.
Polls poll(ConvertServer& server, int count, std::chrono::milliseconds interval) {
    Polls polls;
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        while (!done) {
            polls.maxThreads = std::max(polls.maxThreads, threadsOf(server.pid()));
            polls.maxProbes = std::max(polls.maxProbes, probesOf(server.pid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    for (int i = 0; i < count; ++i) {
        json list;
        // Only the request is timed; the reply is checked after the measurement.
        polls.millis.push_back(millisecondsOf([&] { list = server.unfinished(); }));
        if (!list.is_array()) {
            std::fprintf(stderr, "getConvert failed: %s\n", server.lastReply.dump().c_str());
            std::exit(1);
        }
        std::this_thread::sleep_for(interval);
    }
    // The watcher writes into `polls` by reference, so it has to end before the result is
    // returned.
    done = true;
    watcher.join();
    return polls;
}

void print(const char* what, const Polls& polls, const char* target) {
    std::printf("  %-44s median %8.1f ms  p90 %8.1f ms  threads <= %d  ffprobe <= %d   %s\n", what,
                median(polls.millis), percentile(polls.millis, 0.9), polls.maxThreads,
                polls.maxProbes, target);
}

TovmarServer::Options options() {
    TovmarServer::Options o;
    o.extraArgs = {"-debug=false"};
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 20;
    // The variable is only used for the heading here; an empty value is shown as "this build".
    const char* other = std::getenv("TOVMAR_TEST_BINARY");
    std::printf("conversion lists (%s), %d polls each\n", other && *other ? other : "this build",
                count);
    // Declared outside both blocks, so the sources outlive the servers that read them.
    TempDir media;

    // 10 conversions of a 30-minute source at 320 kbit/s: they run for the whole measurement.
    {
        ConvertServer server(options());
        TempDir out;
        if (!server.start() || !media::video(media.file("long.mkv"), 1800, 48, 22050)) {
            std::fprintf(stderr, "set-up failed\n");
            return 1;
        }
        json ids = json::array();
        // The same source is added ten times, and each task gets its own id and output settings
        // before any conversion is started.
        for (int i = 0; i < 10; ++i) {
            json list = server.add({media.file("long.mkv")});
            int64_t id = list.at(0).at("id");
            (void)server.data("saveConvertSetting", {{"id", id},
                                                     {"audioBitrate", "320"},
                                                     {"audioSampleRate", "48000"},
                                                     {"convertPath", out.path() + "/"},
                                                     {"volume", 100}});
            ids.push_back(id);
        }
        (void)server.data("convert", {{"id", ids}});
        (void)waitFor(
            [&] {
                // Ready once ten files in the output folder have some bytes, which shows that all
                // the conversions are writing. The wait ends after 30 s in any case, and the polls
                // then run with whatever has started.
                size_t n = 0;
                for (const auto& entry : fs::directory_iterator(out.path())) {
                    n += entry.file_size() > 0 ? 1 : 0;
                }
                return n == 10;
            },
            std::chrono::seconds(30));
        Polls running = poll(server, count, std::chrono::milliseconds(100));
        // Counted after the polls: if a conversion ended meanwhile, the figures cover fewer than
        // ten at some point, and the output says so.
        json list = server.unfinished();
        int converting = 0;
        for (const json& item : list) {
            converting += item.value("status", "") == "converting" ? 1 : 0;
        }
        print("getConvert, 10 conversions running:", running, "target: < 10 ms");
        if (converting != 10) {
            std::printf("  (only %d still converting at the end)\n", converting);
        }
        (void)server.data("pauseConvert", {{"isAll", true}});
    }

    // 200 waiting tasks whose source is sound only.
    {
        ConvertServer server(options());
        if (!server.start() || !media::audioOnly(media.file("song.m4a"), 10)) {
            std::fprintf(stderr, "set-up failed\n");
            return 1;
        }
        // Ten batches of the same path 20 times make the 200 tasks.
        for (int batch = 0; batch < 10; ++batch) {
            (void)server.add(std::vector<std::string>(20, media.file("song.m4a")));
        }
        // The label takes the number the server reports, so a shortfall in the added tasks shows
        // in the output.
        size_t tasks = server.unfinished().size();
        Polls audio = poll(server, count, std::chrono::milliseconds(0));
        print(("getConvert, " + std::to_string(tasks) + " sound-only tasks:").c_str(), audio,
              "target: < 20 ms");

        // getSetting from one client while another polls getConvert every 100 ms.
        std::atomic<bool> done{false};
        // A client of its own for getConvert. It looks at `done` only between requests, so the
        // join below can wait for a last request and its 100 ms pause.
        std::thread poller([&] {
            while (!done) {
                (void)server.command("getConvert");
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        std::vector<double> settings;
        // The run is limited by time, not by count: getSetting is sent back to back for 10 s, and
        // the number of samples is printed with the result.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            settings.push_back(millisecondsOf([&] { (void)server.command("getSetting"); }));
        }
        done = true;
        poller.join();
        std::printf(
            "  getSetting while getConvert is polled every 100 ms (%zu requests): median %.2f ms"
            "  p99 %.2f ms   target: p99 < 5 ms\n",
            settings.size(), median(settings), percentile(settings, 0.99));
    }
    std::fflush(stdout);
    return 0;
}
