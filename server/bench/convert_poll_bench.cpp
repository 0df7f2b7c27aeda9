// getConvert while 10 conversions run: how long one poll takes, and what running its probes
// side by side gains over running them one after another. In-process: the real Converter, the
// real ffmpeg and ffprobe, a database in a temporary folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "configInfo.h"
#include "converter.h"
#include "db.h"
#include "debuger.h"
#include "mediaFixtures.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// The temporary outputs being written in `folder`.
std::vector<std::string> temporaryOutputs(const std::string& folder) {
    std::vector<std::string> outputs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.size() > 9 && name.compare(name.size() - 9, 9, "-temp.mp3") == 0) {
            outputs.push_back(entry.path().string());
        }
    }
    return outputs;
}

}  // namespace

int main() {
    constexpr int kTasks = 10;
    TempDir data;
    TempDir media;
    TempDir out;
    gDebuger.init(false, data.path());
    media::ToolFolder tools;
    gDB.initDB(data.path());

    std::string source = media.file("source.mkv");
    if (!media::video(source, 1800, 48, 22050)) {
        std::fprintf(stderr, "could not make the source\n");
        return 1;
    }
    json files = json::array();
    for (int i = 0; i < kTasks; ++i) {
        files.push_back(source);
    }
    json added = gConverter.addConvert(files);
    json ids = json::array();
    for (const json& item : added) {
        int64_t id = memberInt(item, "id");
        ids.push_back(id);
        (void)gConverter.saveConvertSetting(id, "320", "48000", 100, out.path() + "/");
    }
    if (gConverter.convert(ids).error) {
        std::fprintf(stderr, "could not start the conversions\n");
        return 1;
    }
    // Until every run has written something, a poll measures less than it will.
    (void)waitFor([&] { return temporaryOutputs(out.path()).size() == kTasks; },
                  std::chrono::seconds(30));

    std::vector<ConvertInfo::RefreshPlan> outputOnly;
    std::vector<ConvertInfo::RefreshPlan> withSource;
    for (const std::string& output : temporaryOutputs(out.path())) {
        ConvertInfo::RefreshPlan plan;
        plan.output = output;
        outputOnly.push_back(plan);
        plan.source = source;
        withSource.push_back(plan);
    }

    std::vector<double> polls, sideBySide, oneByOne, firstSideBySide, firstOneByOne, single, stores;
    std::vector<ConvertInfo> records(kTasks);
    for (int i = 0; i < kTasks; ++i) {
        records[static_cast<size_t>(i)].id = i + 1;
    }
    for (int round = 0; round < 9 && gConverter.running() == kTasks; ++round) {
        auto start = Clock::now();
        json list = gConverter.convertList(false);
        polls.push_back(millisSince(start));
        start = Clock::now();
        (void)probeRefreshes(outputOnly, true);
        sideBySide.push_back(millisSince(start));
        start = Clock::now();
        (void)probeRefreshes(outputOnly, false);
        oneByOne.push_back(millisSince(start));
        start = Clock::now();
        (void)probeRefreshes(withSource, true);
        firstSideBySide.push_back(millisSince(start));
        start = Clock::now();
        (void)probeRefreshes(withSource, false);
        firstOneByOne.push_back(millisSince(start));
        start = Clock::now();
        (void)probeRefreshes({outputOnly.front()}, true);
        single.push_back(millisSince(start));
        // What a poll spends storing its records (each update is its own transaction).
        start = Clock::now();
        for (ConvertInfo& record : records) {
            (void)record.update();
        }
        stores.push_back(millisSince(start));
    }
    bool allRan = gConverter.running() == kTasks;
    (void)gConverter.pauseWorks({}, true);
    (void)waitFor([] { return gConverter.running() == 0; }, std::chrono::seconds(30));

    std::printf("getConvert with %d conversions running (%zu rounds%s)\n", kTasks, polls.size(),
                allRan ? "" : ", some runs ended early");
    std::printf(
        "  poll (refresh of %d tasks, probes side by side): median %.1f ms   target: < "
        "150 ms\n",
        kTasks, median(polls));
    std::printf("  output probes of one poll, side by side:       median %.1f ms\n",
                median(sideBySide));
    std::printf("  output probes of one poll, one after another:  median %.1f ms\n",
                median(oneByOne));
    std::printf("  ratio one after another / side by side:        %.2f\n",
                median(oneByOne) / median(sideBySide));
    std::printf("  first poll (source and output), side by side:  median %.1f ms\n",
                median(firstSideBySide));
    std::printf("  first poll (source and output), one by one:    median %.1f ms\n",
                median(firstOneByOne));
    std::printf("  ratio one after another / side by side:        %.2f\n",
                median(firstOneByOne) / median(firstSideBySide));
    std::printf("  one output probe alone (ffprobe's own cost):   median %.1f ms\n",
                median(single));
    std::printf("  storing %d records:                            median %.1f ms\n", kTasks,
                median(stores));
    std::fflush(stdout);
    std::_Exit(0);
}
