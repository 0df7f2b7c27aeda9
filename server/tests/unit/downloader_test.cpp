// The download scheduler's queue rules in-process, through its seam: scripted runs whose end the
// test decides, the real store over a scratch database, and a clock the test moves by hand.
#include "downloader.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cache.h"
#include "childProcess.h"
#include "configInfo.h"
#include "downloadSeam.h"
#include "mediaFixtures.h"
#include "schedulerFakes.h"
#include "taskStatus.h"
#include "testSupport.h"

using nlohmann::json;

namespace {

// Hands out scripted runs and remembers them in the order they were prepared.
class ScriptedTools final : public DownloadTools {
  public:
    Result<std::shared_ptr<ToolRun>> prepare(const YtdlpDownload& request) override {
        std::lock_guard lock(mu_);
        auto run = std::make_shared<ScriptedRun>(request);
        runs_.push_back(run);
        return {run, std::nullopt};
    }
    std::string probe(const std::string&) override { return R"({"format":{"duration":"61.5"}})"; }
    void shutdown() override {
        std::lock_guard lock(mu_);
        ++shutdowns_;
    }

    // The links of the downloads prepared so far (dry runs left out), in order.
    std::vector<std::string> downloads() const {
        std::lock_guard lock(mu_);
        std::vector<std::string> links;
        for (const auto& run : runs_) {
            if (!run->request.simulate) {
                links.push_back(run->request.url);
            }
        }
        return links;
    }
    // The last run prepared for `url` (a download, or with `simulate` its dry run).
    std::shared_ptr<ScriptedRun> run(const std::string& url, bool simulate = false) const {
        std::lock_guard lock(mu_);
        for (auto it = runs_.rbegin(); it != runs_.rend(); ++it) {
            if ((*it)->request.url == url && (*it)->request.simulate == simulate) {
                return *it;
            }
        }
        return nullptr;
    }
    // Waits until the runner of `url`'s download waits for its end.
    std::shared_ptr<ScriptedRun> waitingRun(const std::string& url) const {
        std::shared_ptr<ScriptedRun> found;
        (void)waitFor([&] {
            found = run(url);
            return found && found->waiting();
        });
        return found && found->waiting() ? found : nullptr;
    }
    int shutdowns() const {
        std::lock_guard lock(mu_);
        return shutdowns_;
    }

  private:
    mutable std::mutex mu_;
    std::vector<std::shared_ptr<ScriptedRun>> runs_;
    int shutdowns_ = 0;
};

// The real store, counting the rows the list polls write.
class CountingStore final : public DownloadStore {
  public:
    explicit CountingStore(DB& db) : real_(db) {}
    std::vector<DownloadInfo> load() override { return real_.load(); }
    MaybeError insert(const std::vector<DownloadInfo*>& infos) override {
        return real_.insert(infos);
    }
    MaybeError update(DownloadInfo& info) override { return real_.update(info); }
    void update(const std::vector<DownloadInfo*>& infos) override {
        polledRows += infos.size();
        real_.update(infos);
    }
    MaybeError remove(DownloadInfo& info) override { return real_.remove(info); }

    size_t polledRows = 0;

  private:
    DatabaseDownloadStore real_;
};

// The task records of a request, as the handler reads them.
std::optional<std::vector<DownloadInfo>> records(const json& tasks) {
    std::vector<DownloadInfo> infos;
    for (const json& t : tasks) {
        infos.emplace_back().loadFromJSON(t);
    }
    return infos;
}

std::string link(const std::string& id) {
    return "http://127.0.0.1:9/" + id;
}

class Scheduler : public ::testing::Test {
  protected:
    void SetUp() override { settings(3); }
    void TearDown() override {
        if (downloader) {
            (void)downloader->pauseWorks({}, true);
            EXPECT_TRUE(waitFor([&] { return downloader->runners() == 0; }));
        }
    }

    void settings(int64_t slots, bool autoResume = false, bool shutdown = false) {
        config.loadFromJSON({{"maximumDownloadTask", slots},
                             {"autoResumeTask", autoResume},
                             {"shutdownAfterDownload", shutdown}});
    }
    Downloader& scheduler() {
        if (!downloader) {
            downloader = std::make_unique<Downloader>(config, cache, tools, store, clock);
        }
        return *downloader;
    }
    // A task as the interface sends it; size, thumbnail and duration known, so that no dry run
    // comes first.
    json task(const std::string& id) const {
        return {{"id", id},         {"name", "Clip " + id}, {"path", folder.path()},
                {"url", link(id)},  {"format", "mp4"},      {"quality", "720P"},
                {"totalSize", 100}, {"thumbnail", "t.jpg"}, {"videoTime", "00:00:10"}};
    }
    std::map<std::string, std::string> statuses() {
        std::map<std::string, std::string> found;
        for (bool finished : {false, true}) {
            for (const json& t : json::parse(scheduler().downloadVideosText(finished))) {
                found[t["id"]] = t["status"];
            }
        }
        return found;
    }
    bool waitStatus(const std::string& id, const std::string& status) {
        return waitFor([&] { return statuses()[id] == status; });
    }

    OwnDatabase data;
    TempDir folder;
    ConfigInfo config;
    Cache cache{data.db};
    ScriptedTools tools;
    CountingStore store{data.db};
    ManualClock clock;
    std::unique_ptr<Downloader> downloader;
};

// The queue is last in, first out: under the limit the newest tasks start, and each run that
// ends lets the newest waiting task in. Ids are chosen so that neither their order nor the
// order of submission is the age order read backwards by accident.
TEST_F(Scheduler, NewestFirstUnderTheLimitAndTheSuccessor) {
    settings(2);
    ASSERT_FALSE(scheduler().download(
        records(json::array({task("m"), task("z"), task("a"), task("q")})), ""));
    ASSERT_TRUE(waitFor([&] { return tools.downloads().size() == 2; }));
    EXPECT_EQ(tools.downloads(), (std::vector<std::string>{link("q"), link("a")}));
    EXPECT_EQ(statuses()["m"], "waiting");
    EXPECT_EQ(statuses()["z"], "waiting");

    // One run ends by itself: the newest waiting task takes its slot, then the last one.
    auto q = tools.waitingRun(link("q"));
    ASSERT_TRUE(q);
    q->exit(0);
    ASSERT_TRUE(waitStatus("q", "finish"));
    ASSERT_TRUE(waitFor([&] { return tools.downloads().size() == 3; }));
    EXPECT_EQ(tools.downloads().back(), link("z"));
    auto a = tools.waitingRun(link("a"));
    ASSERT_TRUE(a);
    a->exit(1);
    ASSERT_TRUE(waitStatus("a", "error"));
    ASSERT_TRUE(waitFor([&] { return tools.downloads().size() == 4; }));
    EXPECT_EQ(tools.downloads().back(), link("m"));
}

// Who follows a run that ends, by the flags of the last pause or resume of all. One slot: "run"
// holds it, "w" waits, "p" (newer) was paused while it waited.
TEST_F(Scheduler, SuccessorByTheFlags) {
    struct Case {
        const char* flags;     // "", "pauseAll", "resumeAll"
        const char* expected;  // the task started after the run's end, "" for none
    };
    const Case cases[] = {
        {"", "w"},
        // While all are paused, the end of a run lets nothing in.
        {"pauseAll", ""},
        // Resume all makes the paused tasks waiting ones: the newest of them comes first.
        {"resumeAll", "p"},
    };
    settings(1);
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const std::string n = std::to_string(++round);
        downloader.reset();
        ASSERT_FALSE(scheduler().download(records(json::array({task("run" + n)})), ""));
        auto running = tools.waitingRun(link("run" + n));
        ASSERT_TRUE(running);
        ASSERT_EQ(scheduler().download(records(json::array({task("w" + n)})), "")->number, 305);
        ASSERT_EQ(scheduler().download(records(json::array({task("p" + n)})), "")->number, 305);
        ASSERT_FALSE(scheduler().pauseWorks({"p" + n}, false));  // it only waited: 304 ignored
        ASSERT_EQ(statuses()["p" + n], "pause");
        ASSERT_EQ(statuses()["w" + n], "waiting");

        size_t before = tools.downloads().size();
        if (std::string(c.flags) == "pauseAll") {
            ASSERT_FALSE(scheduler().pauseWorks({}, true));
        } else {
            if (std::string(c.flags) == "resumeAll") {
                // The slot is taken: nothing starts now.
                ASSERT_FALSE(scheduler().resumeWorks({}, true));
                ASSERT_EQ(tools.downloads().size(), before);
            }
            running->exit(1);
        }
        ASSERT_TRUE(waitFor([&] {
            std::string s = statuses()["run" + n];
            return s == "error" || s == "pause";
        }));
        std::string expected = *c.expected ? link(c.expected + n) : "";
        ASSERT_TRUE(waitFor([&] { return scheduler().runners() == (expected.empty() ? 0u : 1u); }));
        std::vector<std::string> started = tools.downloads();
        started.erase(started.begin(), started.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(started, expected.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{expected});
        (void)scheduler().pauseWorks({}, true);
        ASSERT_TRUE(waitFor([&] { return scheduler().runners() == 0; }));
    }
}

// A running task that is resumed goes on as it was: no second run, the same slot, and its end
// decides its status.
TEST_F(Scheduler, ResumeOfARunningTask) {
    ASSERT_FALSE(scheduler().download(records(json::array({task("r")})), ""));
    auto run = tools.waitingRun(link("r"));
    ASSERT_TRUE(run);
    const std::string before = statuses()["r"];
    MaybeError again = scheduler().resumeWorks({"r"}, false);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->number, 300);
    EXPECT_EQ(again->message, "error: video is downloading");
    EXPECT_EQ(statuses()["r"], before);
    EXPECT_EQ(tools.downloads().size(), 1u);
    run->exit(0);
    EXPECT_TRUE(waitStatus("r", "finish"));
    EXPECT_EQ(tools.downloads().size(), 1u);
}

// What a restart makes of the statuses stored by the last run of the server.
TEST_F(Scheduler, StartUpCorrection) {
    struct Case {
        const char* stored;
        bool live;
        const char* loaded;
    };
    const Case cases[] = {
        {"downloading", false, "pause"},  {"analyzing", false, "pause"},
        {"waiting", false, "pause"},      {"downloading", true, "finish"},
        {"analyzing", true, "analyzing"}, {"waiting", true, "waiting"},
        {"pause", false, "pause"},        {"error", false, "error"},
        {"finish", false, "finish"},
    };
    std::map<std::string, const Case*> byId;
    for (const Case& c : cases) {
        std::string id = std::string(c.stored) + (c.live ? "-live" : "");
        DownloadInfo info;
        info.loadFromJSON(task(id));
        info.isLive = c.live;
        ASSERT_FALSE(store.insert({&info}));
        parseStatus(c.stored, info.status);
        ASSERT_FALSE(store.update(info));
        byId[id] = &c;
    }
    scheduler().init();
    std::map<std::string, std::string> loaded = statuses();
    ASSERT_EQ(loaded.size(), byId.size());
    for (const auto& [id, c] : byId) {
        EXPECT_EQ(loaded[id], c->loaded) << id;
    }
    // The poll above stored what start-up changed (a finished live task is not measured, and
    // so not stored: the next start corrects it again).
    for (const DownloadInfo& row : store.load()) {
        if (!row.isLive) {
            EXPECT_EQ(statusText(row.status), byId[row.id]->loaded) << row.id;
        }
    }
    EXPECT_TRUE(tools.downloads().empty());
}

// With autoResumeTask every unfinished task waits again after a restart (those that failed
// too), and the newest start up to the limit.
TEST_F(Scheduler, AutoResumeAtStartUpNewestFirst) {
    settings(2, true);
    const std::pair<const char*, const char*> stored[] = {
        {"b", "pause"}, {"d", "error"}, {"a", "downloading"}, {"c", "finish"}, {"e", "waiting"}};
    for (const auto& [id, status] : stored) {
        DownloadInfo info;
        info.loadFromJSON(task(id));
        ASSERT_FALSE(store.insert({&info}));
        parseStatus(status, info.status);
        ASSERT_FALSE(store.update(info));
    }
    scheduler().init();
    ASSERT_TRUE(waitFor([&] { return tools.downloads().size() == 2; }));
    EXPECT_EQ(tools.downloads(), (std::vector<std::string>{link("e"), link("a")}));
    std::map<std::string, std::string> now = statuses();
    EXPECT_EQ(now["b"], "waiting");
    EXPECT_EQ(now["d"], "waiting");
    EXPECT_EQ(now["c"], "finish");
}

// A task whose size, thumbnail or duration is unknown runs its dry run first: the same request
// as the download's, for the destination instead of the temporary folder, and its answer
// completes the task.
TEST_F(Scheduler, DryRunFirstWithTheDownloadsRequest) {
    json unknown = task("u");
    unknown.erase("videoTime");
    unknown["quality"] = "best";  // no number: the download and its dry run take 720
    ASSERT_FALSE(scheduler().download(records(json::array({unknown})), ""));
    std::shared_ptr<ScriptedRun> dry;
    ASSERT_TRUE(waitFor([&] { return (dry = tools.run(link("u"), true)) && dry->waiting(); }));
    EXPECT_TRUE(tools.downloads().size() == 1 && !tools.run(link("u"))->started());
    dry->exit(0, R"({"filesize":4321,"thumbnail":"http://t/x.jpg","duration":75})");
    auto run = tools.waitingRun(link("u"));
    ASSERT_TRUE(run);
    YtdlpDownload expected = run->request;
    expected.simulate = true;
    expected.path = folder.path() + "/";
    EXPECT_EQ(dry->request.path, expected.path);
    EXPECT_EQ(dry->request.quality, 720);
    EXPECT_EQ(dry->request.url, expected.url);
    EXPECT_EQ(dry->request.name, expected.name);
    EXPECT_EQ(dry->request.ext, expected.ext);
    EXPECT_NE(run->request.path, expected.path);  // the download writes into the temporary folder
    json listed = json::parse(scheduler().downloadVideosText(false))[0];
    EXPECT_EQ(listed["totalSize"], 4321);
    EXPECT_EQ(listed["thumbnail"], "http://t/x.jpg");
    EXPECT_EQ(listed["videoTime"], "00:01:15");
    EXPECT_EQ(listed["quality"], "720P");
}

// A task keeps the length it came with through a dry run that states none; where neither knew
// it, the finished file's own length (one probe) fills it.
TEST_F(Scheduler, DurationKeptOrTakenFromTheFinishedFile) {
    json known = task("k");
    known.erase("thumbnail");  // a dry run comes first
    json unknown = task("n");
    unknown.erase("thumbnail");
    unknown["videoTime"] = "00:00:00";
    ASSERT_FALSE(scheduler().download(records(json::array({known, unknown})), ""));
    for (const char* id : {"k", "n"}) {
        std::shared_ptr<ScriptedRun> dry;
        ASSERT_TRUE(waitFor([&] { return (dry = tools.run(link(id), true)) && dry->waiting(); }));
        dry->exit(0, R"({"format_id":"mp4","ext":"mp4"})");
        auto run = tools.waitingRun(link(id));
        ASSERT_TRUE(run) << id;
        run->exit(0);
        ASSERT_TRUE(waitStatus(id, "finish")) << id;
    }
    std::map<std::string, json> done;
    for (const json& t : json::parse(scheduler().downloadVideosText(true))) {
        done[t["id"]] = t;
    }
    EXPECT_EQ(done["k"]["videoTime"], "00:00:10");
    EXPECT_EQ(done["k"]["totalSize"], 100);
    EXPECT_EQ(done["n"]["videoTime"], "00:01:02");  // the probe's 61.5 s
}

// The time a run takes counts into the task's totalTime, and the list polls store what they
// measure at most once a second.
TEST_F(Scheduler, RunTimeAndPollStoresFollowTheClock) {
    ASSERT_FALSE(scheduler().download(records(json::array({task("t")})), ""));
    auto run = tools.waitingRun(link("t"));
    ASSERT_TRUE(run);
    (void)scheduler().downloadVideosText(false);
    size_t stored = store.polledRows;
    writeFile(run->request.path + run->request.name + ".mp4", "partial");  // progress to store
    (void)scheduler().downloadVideosText(false);
    EXPECT_EQ(store.polledRows, stored);
    clock.advance(std::chrono::seconds(1));
    (void)scheduler().downloadVideosText(false);
    EXPECT_EQ(store.polledRows, stored + 1);

    clock.advance(std::chrono::seconds(41));
    run->exit(0);
    ASSERT_TRUE(waitStatus("t", "finish"));
    std::vector<DownloadInfo> rows = store.load();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].totalTime, int64_t{42'000'000'000});
}

// The speed and the time left of a run under way, and the finishing time, come from the
// scheduler's clock.
TEST_F(Scheduler, SpeedOfARunFollowsTheClock) {
    json big = task("s");
    big["totalSize"] = 10'000;
    ASSERT_FALSE(scheduler().download(records(json::array({big})), ""));
    auto run = tools.waitingRun(link("s"));
    ASSERT_TRUE(run);
    writeFile(run->request.path + run->request.name + ".mp4", std::string(3000, 'x'));
    clock.advance(std::chrono::seconds(2));
    json listed;
    for (const json& t : json::parse(scheduler().downloadVideosText(false))) {
        if (t["id"] == "s") {
            listed = t;
        }
    }
    EXPECT_EQ(listed["downloadedSize"], 3000);
    EXPECT_EQ(listed["downloadSpeed"], 1500);
    EXPECT_EQ(listed["time"], "00:00:04");

    // The finishing time is read from the same clock.
    run->exit(0);
    ASSERT_TRUE(waitStatus("s", "finish"));
    std::vector<DownloadInfo> rows = store.load();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].finishTime, clock.wallNanos() / 1'000'000'000);
}

// The computer goes off when a run ends by itself and nothing runs or waits any more.
TEST_F(Scheduler, ShutdownWhenTheDownloadsAreOver) {
    struct Case {
        const char* name;
        bool setting;
        bool stopped;     // the run is paused instead of ending by itself
        bool othersWait;  // another task waits for the slot
        int shutdowns;
    };
    const Case cases[] = {
        {"ends by itself", true, false, false, 1},
        {"setting off", false, false, false, 0},
        {"paused", true, true, false, 0},
        {"a successor follows", true, false, true, 0},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string n = std::to_string(++round);
        downloader.reset();
        settings(1, false, c.setting);
        int before = tools.shutdowns();
        ASSERT_FALSE(scheduler().download(records(json::array({task("s" + n)})), ""));
        auto run = tools.waitingRun(link("s" + n));
        ASSERT_TRUE(run);
        if (c.othersWait) {
            ASSERT_EQ(scheduler().download(records(json::array({task("o" + n)})), "")->number, 305);
        }
        if (c.stopped) {
            ASSERT_FALSE(scheduler().pauseWorks({"s" + n}, false));
        } else {
            run->exit(0);
        }
        ASSERT_TRUE(
            waitFor([&] { return statuses()["s" + n] == (c.stopped ? "pause" : "finish"); }));
        ASSERT_TRUE(waitFor([&] { return scheduler().runners() == (c.othersWait ? 1u : 0u); }));
        EXPECT_EQ(tools.shutdowns() - before, c.shutdowns);
        (void)scheduler().pauseWorks({}, true);
        ASSERT_TRUE(waitFor([&] { return scheduler().runners() == 0; }));
    }
}

// The real yt-dlp command of the tool folder, with the stand-in as yt-dlp, whose runner's wait
// is held back.
class HeldTools final : public DownloadTools {
  public:
    explicit HeldTools(const std::string& exeDir) : exeDir_(exeDir) {}
    Result<std::shared_ptr<ToolRun>> prepare(const YtdlpDownload& request) override {
        auto prepared = ytdlpDownloadVideo(exeDir_, request);
        if (prepared.error) {
            return {nullptr, prepared.error};
        }
        return {runs.hold(std::move(prepared.value)), std::nullopt};
    }
    std::string probe(const std::string&) override { return {}; }
    void shutdown() override {}

    HeldRuns runs;

  private:
    std::string exeDir_;
};

// A command that comes when the download has just ended by itself, before its runner has seen
// the end: the kill finds nothing left to kill, the run ends as it would have, and the command
// does what it was asked.
TEST_F(Scheduler, CommandRightAfterTheDownloadEnded) {
    struct Case {
        const char* command;  // "delete", "deleteAll", "pause"
        const char* after;    // the task's status once its runner is done, "" when deleted
    };
    const Case cases[] = {{"delete", ""}, {"deleteAll", ""}, {"pause", "finish"}};
    TempDir bin;
    std::filesystem::create_symlink(fakeTool(), bin.file("yt-dlp"));
    writeFile(bin.file("yt-dlp.json"),
              R"({"writeFiles":[{"path":"{after:-P}{out:mp4}","content":"media"}]})");
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string id = "e" + std::to_string(++round);
        HeldTools held(bin.path());
        Downloader scheduler(config, cache, held, store, clock);
        ASSERT_FALSE(scheduler.download(records(json::array({task(id)})), ""));
        std::shared_ptr<HeldRun> run;
        ASSERT_TRUE(waitFor([&] { return (run = held.runs.last()) && run->exitedUnseen(); }));

        MaybeError err;
        if (std::string(c.command) == "pause") {
            err = scheduler.pauseWorks({id}, false);
        } else {
            err = scheduler.deleteWorks(std::string(c.command) == "delete"
                                            ? std::vector<std::string>{id}
                                            : std::vector<std::string>{},
                                        std::string(c.command) == "deleteAll", false);
        }
        EXPECT_FALSE(err) << err->message;
        held.runs.gate.open();
        ASSERT_TRUE(waitFor([&] { return scheduler.runners() == 0; }));
        std::string listed;
        for (bool finished : {false, true}) {
            for (const json& t : json::parse(scheduler.downloadVideosText(finished))) {
                listed = t["id"] == id ? t["status"].get<std::string>() : listed;
            }
        }
        EXPECT_EQ(listed, c.after);
    }
}

}  // namespace
