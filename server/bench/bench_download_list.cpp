// The cost of one `list` poll: 1,000 unfinished paused tasks spread over 10 destination folders
// (real files on disk), measured through the command endpoint, against the straightforward way
// of one folder listing and one autocommitted row update per task; and 1,000 finished tasks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "commands.h"
#include "context.h"
#include "downloadInfo.h"
#include "downloadSeam.h"
#include "downloader.h"
#include "tables.h"
#include "utils.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTasks = 1000;
constexpr int kFolders = 10;

struct Fixture {
    std::string root;
    Server server{commandTable()};

    // `finished`: the tasks are done and their files lie in the destination folders.
    explicit Fixture(bool finished) {
        // A folder of this process: benchmarks of other checkouts may run at the same time.
        root = (fs::temp_directory_path() / ("tovmar-bench-list-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(finished)))
                   .string();
        fs::remove_all(root);
        fs::create_directories(root + "/data");
        server.config.uuid = "bench";
        server.db.initDB(root + "/data", databaseTables());
        std::vector<DownloadInfo> infos(kTasks);
        DatabaseDownloadStore store(server.db);
        (void)server.db.db.transaction([&]() -> MaybeError {
            for (int i = 0; i < kTasks; ++i) {
                DownloadInfo& info = infos[i];
                info.id = "task-" + std::to_string(i);
                info.name = "Video number " + std::to_string(i);
                info.path = root + "/dest" + std::to_string(i % kFolders) + "/";
                info.url = "http://127.0.0.1:1/" + info.id;
                info.format = "mp4";
                info.quality = "720P";
                info.totalSize = 1000000;
                (void)info.createTempPath();
                (void)store.insertRow(info);
                std::string folder = finished ? info.path : info.tempPath;
                std::ofstream(folder + info.fileName + ".mp4") << std::string(1000 + i, 'v');
                info.status = finished ? DownloadStatus::finish : DownloadStatus::pause;
                info.totalTime = 5'000'000'000;
                (void)store.update(info);
            }
            return std::nullopt;
        });
        server.downloader.init();
        // The first poll stores what changed since the rows were written; later polls of
        // paused tasks find nothing to store.
        (void)server.cmdHandler.handler(server, R"({"uuid":"bench","cmd":"list"})");
    }
    ~Fixture() {
        server.db.close();
        fs::remove_all(root);
    }
};

void BM_ListPausedTasks(benchmark::State& state) {
    Fixture fixture(false);
    for (auto _ : state) {
        HttpResponse reply =
            fixture.server.cmdHandler.handler(fixture.server, R"({"uuid":"bench","cmd":"list"})");
        benchmark::DoNotOptimize(reply.body);
    }
    state.SetLabel("target: < 25 ms");
}

// The same tasks, each measured with its own folder listing and stored with its own commit.
void BM_ListPausedTasksOneListingPerTask(benchmark::State& state) {
    Fixture fixture(false);
    DatabaseDownloadStore store(fixture.server.db);
    std::vector<DownloadInfo> infos = store.load();
    for (DownloadInfo& info : infos) {
        (void)info.createTempPath();
    }
    for (auto _ : state) {
        ojson list = ojson::array();
        for (DownloadInfo& info : infos) {
            (void)info.calculateFrom(listFolder(info.tempPath), systemClock().steadyNanos());
            (void)store.update(info);
            list.push_back(info.toJSON());
        }
        std::string body = dumpJSON(rc(0, "", "data.download", list));
        benchmark::DoNotOptimize(body);
    }
}

void BM_ListFinishedTasks(benchmark::State& state) {
    Fixture fixture(true);
    for (auto _ : state) {
        HttpResponse reply = fixture.server.cmdHandler.handler(
            fixture.server, R"({"uuid":"bench","cmd":"getDownloadFinish"})");
        benchmark::DoNotOptimize(reply.body);
    }
    state.SetLabel("target: < 5 ms");
}

}  // namespace

BENCHMARK(BM_ListPausedTasks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ListPausedTasksOneListingPerTask)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ListFinishedTasks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_MAIN();
