// The conversion scheduler in-process, where the end of every worker can be awaited: what a
// worker does with a record after its task is gone, and the order of the lists.
#include <gtest/gtest.h>

#include "converter.h"
#include "mediaFixtures.h"
#include "testSupport.h"

using nlohmann::json;

namespace {

class ConverterWithStandIn : public ::testing::Test {
  protected:
    void SetUp() override {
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
    media::ScratchDatabase db;
    TempDir media;
    Converter converter;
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
    ASSERT_EQ(converter.addConvert(json::array({media.file("a.mp4")})).size(), 1u);
    thumbnails = 1;
    ASSERT_FALSE(converter.convert(json::array({1})).error);
    ASSERT_TRUE(waitFor([&] { return conversionsStarted() == 1; }));
    // A slow ffprobe keeps the old worker busy until the new task is in the table.
    tools.behave("ffprobe", {{"sleepMs", 300}});
    ASSERT_FALSE(converter.deleteWorks({"1"}, false, false));

    json list = converter.addConvert(json::array({media.file("b.mp4")}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["id"], 1);
    ASSERT_TRUE(waitFor([&] { return converter.running() == 0; }));

    ConvertInfos stored = loadConvertInfos();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "b");
    EXPECT_EQ(stored[0].status, "waiting");
}

TEST_F(ConverterWithStandIn, ListsHighestIdFirstAndSplitByKind) {
    json list = converter.addConvert(
        json::array({media.file("a.mp4"), media.file("b.mp4"), media.file("c.mp4")}));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["id"], 3);
    EXPECT_EQ(list[1]["id"], 2);
    EXPECT_EQ(list[2]["id"], 1);
    EXPECT_EQ(converter.convertList(true), json::array());

    // Started together: both run at once.
    Result<json> started = converter.convert(json::array({"3", 1}));
    ASSERT_FALSE(started.error);
    EXPECT_EQ(started.value[0]["status"], "converting");
    EXPECT_EQ(started.value[1]["status"], "waiting");
    EXPECT_EQ(started.value[2]["status"], "converting");
    thumbnails = 3;
    EXPECT_TRUE(waitFor([&] { return conversionsStarted() == 2; }));
}

// A pause that comes before the worker has started ffmpeg keeps it from starting.
TEST_F(ConverterWithStandIn, PauseRightAfterTheStart) {
    ASSERT_EQ(converter.addConvert(json::array({media.file("a.mp4")})).size(), 1u);
    for (int round = 0; round < 5; ++round) {
        ASSERT_FALSE(converter.convert(json::array({1})).error);
        EXPECT_FALSE(converter.pauseWorks({"1"}, false));
        // The worker ends only once its ffmpeg has ended (or never started): the stand-in
        // would otherwise run forever.
        ASSERT_TRUE(waitFor([&] { return converter.running() == 0; }));
        EXPECT_EQ(converter.convertList(false)[0]["status"], "pause");
    }
}
