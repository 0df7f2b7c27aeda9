// Benchmark of a long playlist pasted into the real window, with the real tovmar and yt-dlp
// against the loopback media server: the time from Ctrl+V to the multi-video dialog shown with
// its 100 rows, and to its last size, for a page of 100 videos and a feed of 100 items. Both
// ways side by side in one run, rounds interleaved: "flat" (the listing first, the sizes filled
// in afterwards: what the window asks) and "old" (parseVideo without "flat": every entry
// complete in the reply). Every paste is of a link no earlier parse asked for. Besides, the
// time from Ctrl+V to the single-video dialog of a DASH link (run it once more with
// TOVMAR_YTDLP_WORKER=0 for the server's process per link).
// Prints medians. Targets (flat): rows within 200 ms (page) / 50 ms (feed) of the server
// having the page, every size within 300 ms.
//
//   bench_playlistDialog [rounds]      (VVD_TOVMAR names the server; run on offscreen/xvfb)

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "mediaServer.h"
#include "playlistPaste.h"

namespace {

double median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> rows, sizes, server, pending;
};

int bench(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    MediaServer media;
    PlaylistPaste window;
    if (!media.start() || !window.start()) {
        std::fprintf(stderr, "the media server or the window did not start\n");
        return 1;
    }
    int fresh = 0;
    auto freshUrl = [&](const char* path) {
        return media.url(QStringLiteral("delay/0/").repeated(++fresh) + QLatin1String(path));
    };
    auto closeMulti = [&]() {
        if (QQuickWindow* dialog = window.multiDialog()) {
            dialog->close();
            (void)QTest::qWaitFor([dialog]() { return !dialog->isVisible(); }, 5000);
        }
        QTest::qWait(300);
    };
    const char* kinds[] = {"list/page100.html", "list/feed100.rss"};
    const char* names[] = {"page", "feed"};
    // Warm-up: the first parse starts tovmar's yt-dlp workers.
    for (const char* kind : kinds) {
        for (bool old : {false, true}) {
            window.paste(freshUrl(kind), old);
            closeMulti();
        }
    }
    Series series[2][2];  // [kind][old]
    std::vector<double> single;
    for (int round = 0; round < rounds; ++round) {
        const double shown = window.pasteSingle(freshUrl("dash/manifest.mpd"));
        if (shown < 0) {
            std::fprintf(stderr, "the single-video dialog did not open\n");
            window.stop();
            return 1;
        }
        single.push_back(shown);
        for (int k = 0; k < 2; ++k) {
            for (int w = 0; w < 2; ++w) {
                const bool old = (w + round) % 2 == 1;
                const PlaylistPaste::Timing t = window.paste(freshUrl(kinds[k]), old);
                if (!t.opened || t.rows != 100 || t.sizesAt < 0) {
                    std::fprintf(stderr, "%s %s: the dialog did not show 100 rows and sizes\n",
                                 names[k], old ? "old" : "flat");
                    window.stop();
                    return 1;
                }
                Series& s = series[k][old ? 1 : 0];
                s.rows.push_back(t.rowsAt);
                s.sizes.push_back(t.sizesAt);
                s.server.push_back(t.replyAt - t.requestAt);
                s.pending.push_back(t.pendingAtRows);
                closeMulti();
            }
        }
    }
    window.stop();
    std::printf("paste of 100 entries -> multi-video dialog, medians of %d rounds (ms)\n", rounds);
    std::printf("%-5s %-5s %8s %8s %12s %8s %14s\n", "kind", "way", "rows", "sizes", "parseVideo",
                "window", "pending@rows");
    for (int k = 0; k < 2; ++k) {
        for (int w = 0; w < 2; ++w) {
            const Series& s = series[k][w];
            // The window's own part of "rows": all of it but parseVideo's request and reply.
            std::vector<double> own;
            for (size_t i = 0; i < s.rows.size(); ++i) {
                own.push_back(s.rows[i] - s.server[i]);
            }
            std::printf("%-5s %-5s %8.1f %8.1f %12.1f %8.1f %14.0f\n", names[k],
                        w == 0 ? "flat" : "old", median(s.rows), median(s.sizes), median(s.server),
                        median(own), median(s.pending));
        }
        const double flatRows = median(series[k][0].rows);
        const double oldRows = median(series[k][1].rows);
        const double flatSizes = median(series[k][0].sizes);
        const double oldSizes = median(series[k][1].sizes);
        std::printf("%s: flat / old: rows %.2f x, every size %.2f x\n", names[k],
                    flatRows / oldRows, flatSizes / oldSizes);
    }
    std::printf("paste -> single-video dialog (DASH link): %.1f ms (worker %s)\n", median(single),
                qEnvironmentVariable("TOVMAR_YTDLP_WORKER") == QLatin1String("0") ? "off" : "on");
    std::printf(
        "targets (flat): rows <= 200 ms (page) / <= 50 ms (feed) after the server has "
        "the page; every size <= 300 ms\n");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    return runNativeTest(argc, argv, NativeTestOptions{.webEngine = true, .privateBus = true},
                         bench);
}
