// One 2-minute source converted through tovmar (polled with getConvert every 2 s, as the window
// does) against the same ffmpeg command run directly. The real tovmar binary in a sandbox, the
// real ffmpeg and ffprobe.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "childProcess.h"
#include "convertServer.h"
#include "mediaFixtures.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

namespace {

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Works on a copy, so the caller's order stays. An odd count gives the middle value, an even one
// the mean of the two in the middle ({1, 2, 4, 9} gives 3), and no values give 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

}  // namespace

int main() {
    constexpr int kRounds = 5;
    TempDir media;
    TempDir out;
    std::string source = media.file("source.mp4");
    if (!media::video(source, 120, 120, 44100)) {
        std::fprintf(stderr, "could not make the source\n");
        return 1;
    }
    ConvertServer server;
    if (!server.start()) {
        std::fprintf(stderr, "tovmar did not start\n");
        return 1;
    }

    std::vector<double> direct, through, runTimes;
    // Each round measures both ways in turn, so a slow drift in the machine's load falls on both.
    for (int round = 0; round < kRounds; ++round) {
        // Directly: the command line tovmar builds, started the same way.
        std::string output = out.file("direct.mp3");
        auto start = Clock::now();
        // -y is needed because direct.mp3 is still there from the round before. The "file:" prefix
        // makes ffmpeg take the rest as a plain path, even with a colon in it. Bit rate and sample
        // rate match the settings saved for the task below.
        ProcessRun run = runProcess(media::toolPath("ffmpeg"),
                                    {"-y", "-v", "quiet", "-i", "file:" + source, "-b:a", "320000",
                                     "-ar", "48000", "file:" + output},
                                    ProcessOutput::Discard);
        direct.push_back(secondsSince(start));
        if (run.error) {
            std::fprintf(stderr, "ffmpeg failed\n");
            return 1;
        }

        // Through tovmar: from the convert request until the final file is there.
        json list = server.add({source});
        int64_t id = list.at(0).at("id");
        (void)server.data("saveConvertSetting", {{"id", id},
                                                 {"audioBitrate", "320"},
                                                 {"audioSampleRate", "48000"},
                                                 {"convertPath", out.path() + "/"},
                                                 {"volume", 100}});
        std::string final = out.file("source.mp3");
        std::atomic<bool> done = false;
        // Started before the request, so the time tovmar needs to accept the task is included.
        start = Clock::now();
        (void)server.data("convert", {{"id", {id}}});
        std::thread poller([&] {
            while (!done) {
                (void)httpRequest(server.port(),
                                  json{{"uuid", server.uuid()}, {"cmd", "getConvert"}}.dump());
                // The 2 s pause is cut into 200 steps of 10 ms, so the thread sees `done` soon and
                // does not hold up the round.
                for (int i = 0; i < 200 && !done; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
        });
        (void)waitFor([&] { return fileExists(final); }, std::chrono::seconds(120),
                      std::chrono::milliseconds(5));
        // Taken before the poller is joined, so its last request and sleep do not count. The file
        // is looked for every 5 ms, which is about how late the end can be noticed.
        through.push_back(secondsSince(start));
        done = true;
        poller.join();
        (void)server.waitStatus(id, "finish");
        // Read after the wait for "finish". The division by 1e9 turns nanoseconds into seconds; a
        // task without the member counts as 0.
        runTimes.push_back(static_cast<double>(server.task(id).value("totalTime", int64_t{0})) /
                           1e9);
        (void)server.data("deleteConvert", {{"isAll", true}, {"isFinished", true}});
        // The wait above ends as soon as this path exists, so a file left over would end the next
        // round at once.
        fs::remove(final);
    }

    std::printf("2-minute source to MP3 at 320 kbit/s, 48000 Hz (%d rounds, alternating)\n",
                kRounds);
    std::printf("  ffmpeg directly:                         median %.3f s\n", median(direct));
    std::printf("  through tovmar, convert to final file:   median %.3f s\n", median(through));
    std::printf("  through tovmar, the task's totalTime:     median %.3f s\n", median(runTimes));
    // The ratio of the two medians, not the median of the ratios per round: 4.2 s against 4.0 s
    // gives 1.05.
    std::printf("  ratio tovmar / direct:                   %.3f   target: <= 1.05\n",
                median(through) / median(direct));
    return 0;
}
