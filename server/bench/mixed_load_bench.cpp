// 200 clients mixing download and conversion commands against the real tovmar for 30 s (each
// keeps a few tasks of each kind and clears the oldest, finished or not), with
// stand-in tools (a yt-dlp that writes its file in half a second, an ffmpeg that reports its
// progress and takes a second, an ffprobe that answers at once), so that what is measured is
// the server. Target: no request over 1 s. TOVMAR_TEST_BINARY runs it against another build.
// Usage: bench_mixed_load [seconds] [clients]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "benchStats.h"
#include "testSupport.h"

using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// Reads the thread count the Linux kernel keeps for the process. The offset 8 is the length of
// "Threads:", and atoi skips the tab after it and stops at the line end. Text without that line
// gives 0, which leaves the watcher's maximum as it was.
int threadsOf(int pid) {
    std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    size_t at = status.find("Threads:");
    return at == std::string::npos ? 0 : std::atoi(status.c_str() + at + 8);
}

struct Sample {
    std::string op;
    double millis = 0;
    bool failed = false;  // no reply, or a reply that is no JSON object
};

// One simulated user, driven by a single thread: only that thread touches the queues, the
// generator and the samples while run() is going, so none of them is locked. It sends its next
// command once the last call has returned, so 200 clients mean at most 200 requests in flight.
class Client {
  public:
    // The seed depends on the index alone: client 0 gets 1 and client 1 gets 7920, so clients draw
    // different sequences and a client starts from the same one in every run.
    Client(const TovmarServer& server, int index, std::string source, std::string dest)
        : server_(server),
          index_(index),
          source_(std::move(source)),
          dest_(std::move(dest)),
          rng_(static_cast<unsigned>(index) * 7919u + 1) {}

    void run(Clock::time_point until) {
        while (Clock::now() < until) {
            step();
        }
    }
    std::vector<Sample> samples;

  private:
    // The reply is parsed only when `parse` asks for it: parsing big lists in 200 client
    // threads would take the processor from the server being measured.
    json call(const std::string& op, const json& members = json::object(), bool parse = false) {
        std::string text;
        double ms = millisecondsOf([&] { text = server_.commandText(op, members); });
        // Only the start of the reply is tested, which costs little next to parsing. A refusal
        // that carries a code counts as answered; an empty text counts as failed.
        samples.push_back({op, ms, text.rfind("{\"code\":", 0) != 0});
        // With exceptions off, a malformed reply becomes a discarded value, which the caller must
        // test before it looks inside.
        return parse ? json::parse(text, nullptr, false) : json();
    }
    template <class T>
    const T* pick(const std::deque<T>& items) {
        // Null when there is nothing to choose from yet, in which case step() sends no request.
        // Otherwise the pointer is into the deque, so it must be used before the deque is changed.
        if (items.empty()) {
            return nullptr;
        }
        return &items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng_)];
    }

    // One draw from 0 to 99 picks the command, and the bounds are cumulative: `choice < 25` after
    // `choice < 10` gives list 15 draws in 100. Pausing, resuming and converting fall on any
    // remembered task, whatever state it has reached.
    void step() {
        int choice = std::uniform_int_distribution<int>(0, 99)(rng_);
        if (choice < 10) {
            std::string id = "c" + std::to_string(index_) + "-" + std::to_string(next_++);
            json task = {{"id", id},         {"name", id},
                         {"path", dest_},    {"url", "http://127.0.0.1:9/" + id},
                         {"format", "mp4"},  {"quality", "720P"},
                         {"thumbnail", "t"}, {"videoTime", "00:00:03"}};
            if (choice < 7) {
                task["totalSize"] = 5000;  // else the dry run learns it
            }
            call("download", {{"video", json::array({task})}, {"cookiePath", ""}});
            downloads_.push_back(id);
            if (downloads_.size() > 3) {
                // Cleared whether it finished meanwhile or not, as a user clears a list.
                call("deleteDownload", {{"id", downloads_.front()}, {"isFinished", true}});
                call("deleteDownload", {{"id", downloads_.front()}});
                downloads_.pop_front();
            }
        } else if (choice < 25) {
            call("list");
        } else if (choice < 30) {
            call("getDownloadFinish");
        } else if (choice < 35) {
            if (const std::string* id = pick(downloads_)) {
                call("pauseDownload", {{"id", *id}});
            }
        } else if (choice < 40) {
            if (const std::string* id = pick(downloads_)) {
                call("resumeDownload", {{"id", {*id}}});
            }
        } else if (choice < 48) {
            json reply = call("addConvert", {{"file", {source_}}}, true);
            int64_t newest = 0;
            // The reply is not const, so a missing member reads as null: without data the block is
            // skipped, and without list the loop runs zero times.
            if (reply.is_object() && reply["data"].is_object()) {
                for (const json& item : reply["data"]["list"]) {
                    // The list may hold other files and earlier conversions of this one. The
                    // source path is this client's alone, and the highest id is taken as the one
                    // just added: ids 4 and 9 for it give 9. When nothing matches, 0 stays and no
                    // id is remembered.
                    if (item.value("file", "") == source_) {
                        newest = std::max(newest, item.value("id", int64_t{0}));
                    }
                }
            }
            if (newest > 0) {
                conversions_.push_back(newest);
            }
            if (conversions_.size() > 3) {
                call("deleteConvert", {{"id", {conversions_.front()}}, {"isFinished", true}});
                call("deleteConvert", {{"id", {conversions_.front()}}});
                conversions_.pop_front();
            }
        } else if (choice < 68) {
            call("getConvert");
        } else if (choice < 73) {
            call("getConvertFinish");
        } else if (choice < 81) {
            if (const int64_t* id = pick(conversions_)) {
                call("convert", {{"id", {*id}}});
            }
        } else if (choice < 86) {
            if (const int64_t* id = pick(conversions_)) {
                call("pauseConvert", {{"id", {*id}}});
            }
        } else {
            call("getSetting");
        }
    }

    const TovmarServer& server_;
    int index_;
    std::string source_;
    std::string dest_;
    std::mt19937 rng_;
    int next_ = 0;
    std::deque<std::string> downloads_;
    std::deque<int64_t> conversions_;
};

}  // namespace

int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    int clients = argc > 2 ? std::atoi(argv[2]) : 200;
    TovmarServer::Options options;
    options.extraArgs = {"-debug=false"};
    for (const char* tool : {"yt-dlp", "ffmpeg", "ffprobe"}) {
        options.tools[tool] = fakeTool();
    }
    TovmarServer server(options);
    json version = {{"when", "--version"}, {"stdout", "2023.03.04\n"}};
    json ffVersion = {{"when", "-version"}, {"stdout", "version 5.1\n"}};
    // The rule files are written before start(), as the server asks a tool for its version in the
    // background once it runs. For a download, 5000 bytes in chunks of 1000, one per 100 ms, make
    // the half second.
    writeFile(server.exeDir() + "/yt-dlp.json",
              json{{"rules", json::array({{{"when", "-J"},
                                           {"stdout", R"({"filesize":5000,"duration":3})"},
                                           {"sleepMs", 200}},
                                          version})},
                   {"writeFiles", json::array({{{"path", "{after:-P}/{out:mp4}"},
                                                {"bytes", 5000},
                                                {"chunk", 1000},
                                                {"intervalMs", 100}}})}}
                  .dump());
    // 30000000 microseconds are 30 s, half of the 60 s duration that ffprobe.json reports, so the
    // progress given stands at the middle.
    writeFile(server.exeDir() + "/ffmpeg.json",
              json{{"rules", json::array({{{"when", "-n"}}, ffVersion})},
                   {"stdout", "out_time_us=30000000\nprogress=continue\n"},
                   {"writeFiles", json::array({{{"path", "{last}"}, {"content", "mp3"}}})},
                   {"sleepMs", 1000}}
                  .dump());
    writeFile(server.exeDir() + "/ffprobe.json",
              json{{"rules", json::array({ffVersion})},
                   {"stdout", R"({"streams":[{"codec_type":"audio","sample_rate":"44100",)"
                              R"("bit_rate":"128000"}],"format":{"duration":"60"}})"}}
                  .dump());
    if (!server.start()) {
        std::fprintf(stderr, "tovmar did not start\n");
        return 1;
    }
    std::printf("server pid %d\n", server.pid());
    std::fflush(stdout);
    TempDir media;
    TempDir videos;
    std::vector<std::unique_ptr<Client>> all;
    for (int i = 0; i < clients; ++i) {
        std::string source = media.file("s" + std::to_string(i) + ".mp4");
        writeFile(source, "v");
        all.push_back(std::make_unique<Client>(server, i, source, videos.path() + "/"));
    }
    std::atomic<bool> done{false};
    int maxThreads = 0;
    // Samples the thread count about every 20 ms, so a shorter peak can go unseen. maxThreads is a
    // plain int because main() reads it only after joining this thread.
    std::thread watcher([&] {
        while (!done) {
            maxThreads = std::max(maxThreads, threadsOf(server.pid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    auto until = Clock::now() + std::chrono::seconds(seconds);
    std::vector<std::thread> threads;
    for (auto& client : all) {
        threads.emplace_back([&client, until] { client->run(until); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // The watcher is stopped after the clients, so it covers the whole load. The samples are read
    // below, once the threads that wrote them are gone.
    done = true;
    watcher.join();

    std::map<std::string, std::vector<double>> byOp;
    std::vector<double> every;
    size_t failed = 0;
    for (const auto& client : all) {
        for (const Sample& sample : client->samples) {
            byOp[sample.op].push_back(sample.millis);
            every.push_back(sample.millis);
            failed += sample.failed ? 1 : 0;
        }
    }
    const char* other = std::getenv("TOVMAR_TEST_BINARY");
    std::printf("%d clients mixing download and conversion commands for %d s (%s)\n", clients,
                seconds, other && *other ? other : "this build");
    std::printf("  %-18s %8s %10s %10s %10s\n", "command", "count", "median ms", "p99 ms",
                "max ms");
    for (const auto& [op, samples] : byOp) {
        std::printf("  %-18s %8zu %10.1f %10.1f %10.1f\n", op.c_str(), samples.size(),
                    median(samples), percentile(samples, 0.99), percentile(samples, 1.0));
    }
    // Strictly over 1000 ms, to match the target. The target is only printed: the exit status is 0
    // even when it is missed.
    size_t slow = static_cast<size_t>(
        std::count_if(every.begin(), every.end(), [](double ms) { return ms > 1000; }));
    std::printf(
        "  all: %zu requests, %zu failed, %zu over 1 s, max %.1f ms, server threads <= %d"
        "   target: none over 1 s\n",
        every.size(), failed, slow, percentile(every, 1.0), maxThreads);
    std::fflush(stdout);
    return 0;
}
