// The ffmpeg and ffprobe command lines of the cmd unit, run against the real tools on media the
// tests make, and against the stand-in where only it can show the case.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "cmd.h"
#include "mediaFixtures.h"
#include "process.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

TEST(FfmpegCommand, BitRateRule) {
    const std::pair<std::string, std::string> cases[] = {
        {"320", "320000"},
        {"96000", "96000"},
        {"1000", "1000"},
        {"999", "999000"},
        {"0", "0"},
        {"320k", "128000"},
        {" 320", "128000"},
        {"3.5", "128000"},
        {"abc", "128000"},
        {"+64", "64000"},
        {"99999999999999999999", "128000"},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(ffmpegBitrateArg(given), expected) << given;
    }
}

TEST(FfmpegCommand, ArgumentsInOrder) {
    EXPECT_THAT(ffmpegConvertArgs("/v/a.mp4", "", "", "/o/a.mp3"),
                ElementsAre("-y", "-v", "quiet", "-i", "file:/v/a.mp4", "file:/o/a.mp3"));
    EXPECT_THAT(ffmpegConvertArgs("/v/a.mp4", "320", "48000", "/o/a.mp3"),
                ElementsAre("-y", "-v", "quiet", "-i", "file:/v/a.mp4", "-b:a", "320000", "-ar",
                            "48000", "file:/o/a.mp3"));
    EXPECT_THAT(
        ffmpegConvertArgs("/v/a.mp4", "", "22050", "/o/a.mp3"),
        ElementsAre("-y", "-v", "quiet", "-i", "file:/v/a.mp4", "-ar", "22050", "file:/o/a.mp3"));
}

TEST(FfmpegCommand, PreparedCommandIgnoresVolumeAndNeedsTheSource) {
    media::ToolFolder tools;
    TempDir dir;
    writeFile(dir.file("a.mp4"), "x");
    auto at100 = ffmpegConvertVideioToMp3(dir.file("a.mp4"), "320", "", 100, dir.file("a.mp3"));
    auto at50 = ffmpegConvertVideioToMp3(dir.file("a.mp4"), "320", "", 50, dir.file("a.mp3"));
    auto at200 = ffmpegConvertVideioToMp3(dir.file("a.mp4"), "320", "", 200, dir.file("a.mp3"));
    ASSERT_TRUE(at100.ok() && at50.ok() && at200.ok());
    EXPECT_EQ(at100.value->program(), tools.path() + "/ffmpeg");
    EXPECT_EQ(at100.value->args(), at50.value->args());
    EXPECT_EQ(at100.value->args(), at200.value->args());
    EXPECT_FALSE(at100.value->started());

    auto missing = ffmpegConvertVideioToMp3(dir.file("gone.mp4"), "", "", 100, dir.file("g.mp3"));
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->number, 30);
    EXPECT_EQ(missing.error->message, "file does not exist");
    EXPECT_EQ(missing.value, nullptr);
}

// Names that ffmpeg would otherwise take as an option or as a protocol are plain files.
TEST(FfmpegCommand, ConvertsFilesWhoseNamesLookLikeOptionsOrProtocols) {
    media::ToolFolder tools;
    TempDir dir;
    for (const std::string name : {"-dash", "pipe:1", "http:x"}) {
        ASSERT_TRUE(media::video(dir.file(name + ".mp4"), 2)) << name;
        auto cmd = ffmpegConvertVideioToMp3(dir.file(name + ".mp4"), "128", "", 100,
                                            dir.file(name + ".mp3"));
        ASSERT_TRUE(cmd.ok()) << name;
        EXPECT_FALSE(cmd.value->run()) << name;
        EXPECT_GT(media::durationOf(dir.file(name + ".mp3")), 1.5) << name;
    }
}

TEST(FfmpegThumbnail, PictureFiveSecondsIn) {
    media::ToolFolder tools;
    TempDir dir;
    ASSERT_TRUE(media::video(dir.file("long.mp4"), 7));
    ASSERT_TRUE(media::video(dir.file("short.mp4"), 3));

    ffmpegGetVideoThumbnail(dir.file("long.mp4"), dir.file("long.jpg"));
    EXPECT_GT(fs::file_size(dir.file("long.jpg")), 0u);
    // Shorter than 5 seconds: no picture, only a log entry.
    ffmpegGetVideoThumbnail(dir.file("short.mp4"), dir.file("short.jpg"));
    EXPECT_FALSE(fileExists(dir.file("short.jpg")));
    // An existing picture is never replaced.
    writeFile(dir.file("kept.jpg"), "mine");
    ffmpegGetVideoThumbnail(dir.file("long.mp4"), dir.file("kept.jpg"));
    EXPECT_EQ(readFile(dir.file("kept.jpg")), "mine");
    // "%d" in a name is not a sequence pattern.
    ffmpegGetVideoThumbnail(dir.file("long.mp4"), dir.file("clip%d.jpg"));
    EXPECT_TRUE(fileExists(dir.file("clip%d.jpg")));
    EXPECT_FALSE(fileExists(dir.file("clip1.jpg")));
}

TEST(FfprobeInfo, DescribesMediaAndNothingElse) {
    media::ToolFolder tools;
    TempDir dir;
    ASSERT_TRUE(media::video(dir.file("a.mp4"), 2));
    auto info = nlohmann::json::parse(ffprobeGetFileInfo(dir.file("a.mp4")));
    EXPECT_EQ(info["format"]["duration"].get<std::string>().substr(0, 3), "2.0");
    ASSERT_EQ(info["streams"].size(), 2u);

    media::notMedia(dir.file("text.mp4"));
    auto none = nlohmann::json::parse(ffprobeGetFileInfo(dir.file("text.mp4")), nullptr, false);
    EXPECT_FALSE(none.contains("format"));
}

TEST(FfprobeInfo, MissingFileStartsNoProcess) {
    media::ToolFolder tools(true);
    TempDir dir;
    EXPECT_EQ(ffprobeGetFileInfo(dir.file("nothing.mp4")), "");
    EXPECT_TRUE(fakeCalls(tools.path(), "ffprobe").empty());
    // The stand-in answers nothing for a file that exists: the caller gets empty text.
    writeFile(dir.file("some.mp4"), "x");
    EXPECT_EQ(ffprobeGetFileInfo(dir.file("some.mp4")), "");
    EXPECT_THAT(fakeCalls(tools.path(), "ffprobe"),
                ElementsAre(ElementsAre("-v", "quiet", "-print_format", "json", "-show_format",
                                        "-show_streams", "file:" + dir.file("some.mp4"))));
}

TEST(FfmpegVersion, FirstLineOrAllOfIt) {
    media::ToolFolder tools(true);
    const std::pair<std::string, std::string> cases[] = {
        {"ffmpeg version 5.1\nbuilt with gcc\n", "ffmpeg version 5.1"},
        {"ffmpeg version 5.1", "ffmpeg version 5.1"},
        {"ffmpeg version 5.1\r\nmore", "ffmpeg version 5.1\r"},
        {"", ""},
    };
    for (const auto& [printed, expected] : cases) {
        tools.behave("ffmpeg", {{"stdout", printed}});
        tools.behave("ffprobe", {{"stdout", printed}, {"exitCode", 1}});
        EXPECT_EQ(ffmpegVersion(), expected);
        // A failing run still gives what it printed.
        EXPECT_EQ(ffprobeVersion(), expected);
    }
    EXPECT_THAT(fakeCalls(tools.path(), "ffmpeg").front(), ElementsAre("-version"));
}
