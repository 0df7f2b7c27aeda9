// parseVideo over HTTP against the real tovmar: answered from the cache (a 1 MB answer, and
// a small real one), and as a cache miss that runs the real yt-dlp on loopback media.
#include <cstdio>
#include <string>
#include <vector>

#include "benchStats.h"
#include "largeAnswer.h"
#include "mediaServer.h"
#include "testSupport.h"

using nlohmann::json;

namespace {

double timeParse(const TovmarServer& server, const std::string& url) {
    json reply;
    double ms = millisecondsOf([&] { reply = server.command("parseVideo", {{"url", url}}); });
    if (reply.value("code", -1) != 0) {
        std::fprintf(stderr, "parseVideo %s failed: %s\n", url.c_str(),
                     reply.dump().substr(0, 300).c_str());
        std::exit(1);
    }
    return ms;
}

std::vector<double> repeat(int times, const std::function<double(int)>& run) {
    std::vector<double> samples;
    for (int i = 0; i < times; ++i) {
        samples.push_back(run(i));
    }
    return samples;
}

}  // namespace

int main() {
    // The 1 MB answer, printed by a stand-in yt-dlp the first time; the cache serves it after.
    TempDir dir;
    writeFile(dir.file("answer.json"), largeAnswer());
    TovmarServer::Options fakeOptions;
    fakeOptions.tools["yt-dlp"] = fakeTool();
    fakeOptions.extraArgs = {"-debug=false"};
    TovmarServer fake(fakeOptions);
    writeFile(fake.exeDir() + "/yt-dlp.json", json{{"stdoutFile", dir.file("answer.json")}}.dump());
    if (!fake.start()) {
        std::fprintf(stderr, "tovmar did not start\n");
        return 1;
    }
    const std::string big = "https://www.example.com/watch?v=bench";
    double bigMiss = timeParse(fake, big);
    std::vector<double> bigHits = repeat(30, [&](int) { return timeParse(fake, big); });

    // The real yt-dlp on the DASH fixture: every new query string is a miss.
    MediaServer media;
    TovmarServer::Options realOptions;
    realOptions.extraArgs = {"-debug=false"};
    TovmarServer real(realOptions);
    if (!real.start() || !media.running()) {
        std::fprintf(stderr, "tovmar or the media server did not start\n");
        return 1;
    }
    std::vector<double> misses = repeat(7, [&](int i) {
        return timeParse(real, media.url("dash/manifest.mpd?n=" + std::to_string(i)));
    });
    std::vector<double> smallHits =
        repeat(30, [&](int) { return timeParse(real, media.url("dash/manifest.mpd?n=0")); });

    std::printf("parseVideo over HTTP (medians)\n");
    std::printf("  cache hit, 1 MB answer (150 formats):   %8.2f ms   target: < 30 ms\n",
                median(bigHits));
    std::printf("  (first parse of it, stand-in yt-dlp:    %8.2f ms)\n", bigMiss);
    std::printf("  cache hit, DASH fixture answer:         %8.2f ms\n", median(smallHits));
    std::printf("  cache miss, real yt-dlp, DASH fixture:  %8.2f ms\n", median(misses));
    std::printf("  ratio miss / hit, same fixture:         %8.1f x\n",
                median(misses) / median(smallHits));
    std::printf("  ratio miss (fixture) / hit (1 MB):      %8.1f x\n",
                median(misses) / median(bigHits));
    return 0;
}
