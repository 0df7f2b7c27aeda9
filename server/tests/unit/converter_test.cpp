// The conversion scheduler in-process, where the end of every worker can be awaited: what a
// worker does with a record after its task is gone, and the order of the lists.
#include <gtest/gtest.h>

#include "converter.h"

#include <sqlite3.h>

#include "configInfo.h"
#include "convertSeam.h"
#include "db.h"
#include "mediaFixtures.h"
#include "schedulerFakes.h"
#include "testSupport.h"

using nlohmann::json;

namespace {

// What the commands reply after an operation: its failure, or the unfinished list.
Result<json> thenList(Converter& converter, MaybeError err) {
    Result<json> result;
    result.error = std::move(err);
    if (!result.error) {
        result.value = converter.convertList(false);
    }
    return result;
}

class ConverterWithStandIn : public ::testing::Test {
  protected:
    void SetUp() override {
        config.exeDir = tools.path();
        // The picture is "made" at once; a conversion runs until it is killed.
        tools.behave("ffmpeg", {{"hang", true}, {"rules", json::array({{{"when", "-n"}}})}});
        for (const char* name : {"a.mp4", "b.mp4", "c.mp4"}) {
            writeFile(media.file(name), "v");
        }
    }
    void TearDown() override {
        (void)converter.pauseWorks({}, true);
        EXPECT_TRUE(waitFor([&] { return converter.running() == 0; }));
    }
    size_t conversionsStarted() { return fakeCalls(tools.path(), "ffmpeg").size() - thumbnails; }

    media::ToolFolder tools{true};
    OwnDatabase data;
    TempDir media;
    ConfigInfo config;
    Converter converter{config, data.db};
    size_t thumbnails = 0;
};

}  // namespace

// A task deleted while it runs gives its id back; the old run's worker must not write its
// record over the row of the next task that gets that id.
TEST_F(ConverterWithStandIn, DeletedRunStoresNothing) {
    // The run writes its output, so that its worker probes that too after the run.
    tools.behave("ffmpeg", {{"hang", true},
                            {"writeFiles", json::array({{{"path", "{last}"}, {"content", "x"}}})},
                            {"rules", json::array({{{"when", "-n"}}})}});
    ASSERT_EQ(thenList(converter, converter.addConvert({media.file("a.mp4")})).value.size(), 1u);
    thumbnails = 1;
    ASSERT_FALSE(thenList(converter, converter.convert({"1"})).error);
    ASSERT_TRUE(waitFor([&] { return conversionsStarted() == 1; }));
    // A slow ffprobe keeps the old worker busy until the new task is in the table.
    tools.behave("ffprobe", {{"sleepMs", 300}});
    ASSERT_FALSE(converter.deleteWorks({"1"}, false, false));

    json list = thenList(converter, converter.addConvert({media.file("b.mp4")})).value;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["id"], 1);
    ASSERT_TRUE(waitFor([&] { return converter.running() == 0; }));

    ConvertInfos stored = DatabaseConvertStore(data.db).load();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "b");
    EXPECT_EQ(statusText(stored[0].status), "waiting");
}

TEST_F(ConverterWithStandIn, ListsHighestIdFirstAndSplitByKind) {
    json list = thenList(converter, converter.addConvert({media.file("a.mp4"), media.file("b.mp4"),
                                                          media.file("c.mp4")}))
                    .value;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["id"], 3);
    EXPECT_EQ(list[1]["id"], 2);
    EXPECT_EQ(list[2]["id"], 1);
    EXPECT_EQ(converter.convertList(true), json::array());

    // Started together: both run at once.
    Result<json> started = thenList(converter, converter.convert({"3", "1"}));
    ASSERT_FALSE(started.error);
    EXPECT_EQ(started.value[0]["status"], "converting");
    EXPECT_EQ(started.value[1]["status"], "waiting");
    EXPECT_EQ(started.value[2]["status"], "converting");
    thumbnails = 3;
    EXPECT_TRUE(waitFor([&] { return conversionsStarted() == 2; }));
}

// A pause that comes before the worker has started ffmpeg keeps it from starting.
TEST_F(ConverterWithStandIn, PauseRightAfterTheStart) {
    ASSERT_EQ(thenList(converter, converter.addConvert({media.file("a.mp4")})).value.size(), 1u);
    for (int round = 0; round < 5; ++round) {
        ASSERT_FALSE(thenList(converter, converter.convert({"1"})).error);
        EXPECT_FALSE(converter.pauseWorks({"1"}, false));
        // The worker ends only once its ffmpeg has ended (or never started): the stand-in
        // would otherwise run forever.
        ASSERT_TRUE(waitFor([&] { return converter.running() == 0; }));
        EXPECT_EQ(converter.convertList(false)[0]["status"], "pause");
    }
}

// The progress of a run comes from ffmpeg's own report against the source's length, probed
// once: a poll runs no ffprobe and writes only the rows that changed.
TEST_F(ConverterWithStandIn, ProgressFromTheReportWithoutProbes) {
    tools.behave("ffprobe", {{"stdout", R"({"streams":[{"codec_type":"audio","sample_rate":"44100",
                             "bit_rate":"96000"}],"format":{"duration":"120.0"}})"}});
    tools.behave("ffmpeg", {{"stdout", "out_time_us=30000000\nprogress=continue\n"},
                            {"hang", true},
                            {"rules", json::array({{{"when", "-n"}}})}});
    json added = thenList(converter, converter.addConvert({media.file("a.mp4")})).value;
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]["samplingRate"], "44100");
    EXPECT_EQ(added[0]["quality"], "");  // no picture: no still picture was asked for either
    EXPECT_TRUE(fakeCalls(tools.path(), "ffmpeg").empty());
    size_t probes = fakeCalls(tools.path(), "ffprobe").size();
    EXPECT_EQ(probes, 1u);

    ASSERT_FALSE(thenList(converter, converter.convert({"1"})).error);
    ASSERT_TRUE(waitFor([&] { return converter.convertList(false)[0]["progress"] == 25; }));
    int64_t writes = sqlite3_total_changes64(data.db.db.handle());
    for (int poll = 0; poll < 5; ++poll) {
        json list = converter.convertList(false);
        EXPECT_EQ(list[0]["progress"], 25);
        EXPECT_EQ(list[0]["status"], "converting");
    }
    EXPECT_EQ(sqlite3_total_changes64(data.db.db.handle()), writes);
    EXPECT_EQ(fakeCalls(tools.path(), "ffprobe").size(), probes);

    // Paused: the task keeps how far its run got.
    ASSERT_FALSE(converter.pauseWorks({"1"}, false));
    ASSERT_TRUE(waitFor([&] { return converter.running() == 0; }));
    json paused = converter.convertList(false);
    EXPECT_EQ(paused[0]["status"], "pause");
    EXPECT_EQ(paused[0]["progress"], 25);
    EXPECT_EQ(DatabaseConvertStore(data.db).load()[0].progress, 25);
}

namespace {

// The tools of the stand-in's folder; the worker of a conversion sees its end only once the
// test lets it.
class HeldConvertTools final : public ConvertTools {
  public:
    explicit HeldConvertTools(const std::string& exeDir) : exeDir_(exeDir) {}
    Result<std::shared_ptr<ToolRun>> prepareConversion(
        const ConvertInfo& task, const std::string& out,
        std::function<void(std::string_view)> progress) override {
        auto prepared = ffmpegConvertVideioToMp3(exeDir_, task.file, task.audioBitrate,
                                                 task.audioSampleRate, task.volume, out);
        if (prepared.error) {
            return {nullptr, prepared.error};
        }
        prepared.value->setOutputSink(std::move(progress));
        return {runs.hold(std::move(prepared.value)), std::nullopt};
    }
    std::string thumbnail(const std::string&) override { return {}; }
    void removeThumbnail(const std::string&) override {}
    std::string probe(const std::string& file) override {
        return ffprobeGetFileInfo(exeDir_, file);
    }

    HeldRuns runs;

  private:
    std::string exeDir_;
};

}  // namespace

// A command that comes when ffmpeg has just ended by itself, before its worker has seen the end:
// nothing is left to kill, the run ends as it would have, and the command does what it asks.
TEST(ConverterSeam, CommandRightAfterTheConversionEnded) {
    struct Case {
        const char* command;  // "pause", "delete", "rename"
        int64_t listed;       // tasks listed (finished) once the worker is done
        const char* name;     // the finished task's name
    };
    const Case cases[] = {{"pause", 1, "a"}, {"delete", 0, ""}, {"rename", 1, "renamed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        media::ToolFolder tools{true};
        OwnDatabase data;
        TempDir media;
        writeFile(media.file("a.mp4"), "v");
        // The conversion writes its output and ends at once.
        tools.behave("ffmpeg",
                     {{"writeFiles", json::array({{{"path", "{last}"}, {"content", "x"}}})}});
        HeldConvertTools held(tools.path());
        DatabaseConvertStore store(data.db);
        Converter converter(held, store, systemClock());
        ASSERT_FALSE(converter.addConvert({media.file("a.mp4")}));
        ASSERT_FALSE(converter.convert({"1"}));
        std::shared_ptr<HeldRun> run;
        ASSERT_TRUE(waitFor([&] { return (run = held.runs.last()) && run->exitedUnseen(); }));

        MaybeError err;
        if (std::string(c.command) == "pause") {
            err = converter.pauseWorks({"1"}, false);
        } else if (std::string(c.command) == "delete") {
            err = converter.deleteWorks({"1"}, false, false);
        } else {
            err = converter.renameWork("1", "renamed");
        }
        EXPECT_FALSE(err) << err->message;
        held.runs.gate.open();
        ASSERT_TRUE(waitFor([&] { return converter.running() == 0; }));
        json finished = converter.convertList(true);
        ASSERT_EQ(static_cast<int64_t>(finished.size()), c.listed) << finished.dump();
        if (c.listed > 0) {
            EXPECT_EQ(finished[0]["name"], c.name);
            EXPECT_TRUE(fileExists(media.file(std::string(c.name) + ".mp3")));
        }
    }
}

// The final rename of a finished output is tried three times, 300 ms apart; when every try
// fails the task finishes under its temporary name. Here ffmpeg succeeds without writing
// anything, so that there is nothing to rename.
TEST(ConverterSeam, FinalRenameTriedThreeTimesThenTheTemporaryNameStays) {
    media::ToolFolder tools{true};
    OwnDatabase data;
    TempDir media;
    writeFile(media.file("a.mp4"), "v");
    HeldConvertTools held(tools.path());
    held.runs.gate.open();
    DatabaseConvertStore store(data.db);
    ManualClock clock;
    Converter converter(held, store, clock);
    ASSERT_FALSE(converter.addConvert({media.file("a.mp4")}));
    ASSERT_FALSE(converter.convert({"1"}));
    ASSERT_TRUE(waitFor([&] { return converter.running() == 0; }));
    json finished = converter.convertList(true);
    ASSERT_EQ(finished.size(), 1u);
    ConvertInfos stored = DatabaseConvertStore(data.db).load();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored[0].fileName, "a");
    EXPECT_EQ(finished[0]["name"], stored[0].fileName);
    EXPECT_EQ(stored[0].name, stored[0].fileName);
    // The only time that passed during the run is the three pauses.
    EXPECT_EQ(finished[0]["totalTime"], 900'000'000);
}

// The progress of a run that moves by less than 5 points is stored once a second has passed on
// the scheduler's clock since the task's row was last written.
TEST(ConverterSeam, SmallProgressIsStoredAfterASecondOfTheClock) {
    media::ToolFolder tools{true};
    OwnDatabase data;
    TempDir media;
    writeFile(media.file("a.mp4"), "v");
    // A source with sound (a file without any is refused).
    tools.behave(
        "ffprobe",
        {{"stdout", R"({"streams":[{"codec_type":"audio"}],"format":{"duration":"120.0"}})"}});
    tools.behave("ffmpeg",
                 {{"stdout", "out_time_us=3600000\nprogress=continue\n"}, {"hang", true}});
    HeldConvertTools held(tools.path());
    held.runs.gate.open();
    DatabaseConvertStore store(data.db);
    ManualClock clock;
    Converter converter(held, store, clock);
    ASSERT_FALSE(converter.addConvert({media.file("a.mp4")}));
    ASSERT_FALSE(converter.convert({"1"}));
    ASSERT_TRUE(waitFor([&] { return converter.convertList(false)[0]["progress"] == 3; }));
    EXPECT_EQ(store.load()[0].progress, 0);
    clock.advance(std::chrono::seconds(1));
    (void)converter.convertList(false);
    EXPECT_EQ(store.load()[0].progress, 3);
    ASSERT_FALSE(converter.pauseWorks({"1"}, false));
    ASSERT_TRUE(waitFor([&] { return converter.running() == 0; }));
}
