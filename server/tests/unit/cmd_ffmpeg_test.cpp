// The ffmpeg and ffprobe command lines of the cmd unit, run against the real tools on media the
// tests make, and against the stand-in where only it can show the case.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "childProcess.h"
#include "cmd.h"
#include "mediaFixtures.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// The text has to be a whole number. From 1 to 999 it is taken as thousands, so 999 becomes
// 999000, while 1000 and more are used as they stand, and so is 0. A plus sign is accepted; a
// leading space, a suffix, a fraction or a number too large for 64 bits gives 128000.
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

// ffmpeg applies options to the file named after them, so the order matters: what follows the
// input belongs to the output, whose path comes last. An empty bit rate or sample rate leaves out
// its option, and a volume of 100 adds no filter.
TEST(FfmpegCommand, ArgumentsInOrder) {
    EXPECT_THAT(ffmpegConvertArgs("/v/a.mp4", "", "", 100, "/o/a.mp3"),
                ElementsAre("-y", "-v", "quiet", "-progress", "pipe:1", "-nostats", "-i",
                            "file:/v/a.mp4", "file:/o/a.mp3"));
    EXPECT_THAT(ffmpegConvertArgs("/v/a.mp4", "320", "48000", 100, "/o/a.mp3"),
                ElementsAre("-y", "-v", "quiet", "-progress", "pipe:1", "-nostats", "-i",
                            "file:/v/a.mp4", "-b:a", "320000", "-ar", "48000", "file:/o/a.mp3"));
    EXPECT_THAT(ffmpegConvertArgs("/v/a.mp4", "", "22050", 100, "/o/a.mp3"),
                ElementsAre("-y", "-v", "quiet", "-progress", "pipe:1", "-nostats", "-i",
                            "file:/v/a.mp4", "-ar", "22050", "file:/o/a.mp3"));
    EXPECT_THAT(
        ffmpegConvertArgs("/v/a.mp4", "128", "", 150, "/o/a.mp3"),
        ElementsAre("-y", "-v", "quiet", "-progress", "pipe:1", "-nostats", "-i", "file:/v/a.mp4",
                    "-af", "volume=1.50", "-b:a", "128000", "file:/o/a.mp3"));
}

// With tags: the first audio stream alone, the cover from the source's picture stream or else
// from the picture file, and the title as ID3v2.3.
TEST(FfmpegCommand, TagsAndCover) {
    // The three values are the title, the index of the picture stream in the source and the path
    // of a picture file. With index -1 the file is used: it becomes the second input, so the cover
    // is mapped as 1:0.
    Mp3Tags fromFile{"Sky", -1, "/d/t.jpg"};
    EXPECT_THAT(
        ffmpegConvertArgs("/v/a.mp4", "", "", 100, "/o/a.mp3", &fromFile),
        ElementsAre("-y", "-v", "quiet", "-progress", "pipe:1", "-nostats", "-i", "file:/v/a.mp4",
                    "-i", "file:/d/t.jpg", "-map", "0:a:0", "-map", "1:0", "-c:v", "copy",
                    "-metadata:s:v", "title=Album cover", "-metadata:s:v", "comment=Cover (front)",
                    "-id3v2_version", "3", "-metadata", "title=Sky", "file:/o/a.mp3"));
    // A stream index wins over the path: stream 2 is mapped as 0:2 and the picture file is not
    // opened as an input. The title "-x" is joined to "title=", so it cannot be taken for an
    // option.
    Mp3Tags ownPicture{"-x", 2, "/d/t.jpg"};
    EXPECT_THAT(
        ffmpegConvertArgs("/v/a.m4a", "", "", 100, "/o/a.mp3", &ownPicture),
        ElementsAre("-y", "-v", "quiet", "-progress", "pipe:1", "-nostats", "-i", "file:/v/a.m4a",
                    "-map", "0:a:0", "-map", "0:2", "-c:v", "copy", "-metadata:s:v",
                    "title=Album cover", "-metadata:s:v", "comment=Cover (front)", "-id3v2_version",
                    "3", "-metadata", "title=-x", "file:/o/a.mp3"));
    // With neither picture nor title the cover options and the title go, but the audio stream is
    // still mapped alone and the ID3 version still set.
    Mp3Tags noCover{"", -1, ""};
    EXPECT_THAT(
        ffmpegConvertArgs("/v/a.mp4", "", "", 100, "/o/a.mp3", &noCover),
        ElementsAre("-y", "-v", "quiet", "-progress", "pipe:1", "-nostats", "-i", "file:/v/a.mp4",
                    "-map", "0:a:0", "-id3v2_version", "3", "file:/o/a.mp3"));
}

// The percentage becomes a factor with two decimals, so 5 has to give 0.05 and not 0.5. 100 needs
// no filter; 0 and negative values count as not set, so 0 does not mute the sound.
TEST(FfmpegCommand, VolumeFilter) {
    const std::pair<int64_t, std::string> cases[] = {
        {100, ""},
        {0, ""},
        {-5, ""},
        {200, "volume=2.00"},
        {50, "volume=0.50"},
        {5, "volume=0.05"},
        {101, "volume=1.01"},
        {250, "volume=2.50"},
    };
    for (const auto& [volume, expected] : cases) {
        EXPECT_EQ(ffmpegVolumeFilter(volume), expected) << volume;
    }
}

TEST(FfmpegCommand, PreparedCommandAppliesVolumeAndNeedsARegularSource) {
    media::ToolFolder tools;
    TempDir dir;
    writeFile(dir.file("a.mp4"), "x");
    // These calls only prepare a command and run nothing, so a source holding a single letter is
    // enough.
    auto at100 = ffmpegConvertVideioToMp3(tools.path(), dir.file("a.mp4"), "320", "", 100,
                                          dir.file("a.mp3"));
    auto at0 =
        ffmpegConvertVideioToMp3(tools.path(), dir.file("a.mp4"), "320", "", 0, dir.file("a.mp3"));
    auto at50 =
        ffmpegConvertVideioToMp3(tools.path(), dir.file("a.mp4"), "320", "", 50, dir.file("a.mp3"));
    ASSERT_TRUE(at100.ok() && at0.ok() && at50.ok());
    EXPECT_EQ(at100.value->program(), tools.path() + "/ffmpeg");
    // Volume 0 gives the same command line as 100, while 50 adds the filter.
    EXPECT_EQ(at100.value->args(), at0.value->args());
    EXPECT_EQ(at50.value->args(),
              ffmpegConvertArgs(dir.file("a.mp4"), "320", "", 50, dir.file("a.mp3")));
    EXPECT_FALSE(at100.value->started());

    // A pipe and a folder do exist, but they are refused with the same error as a missing file,
    // and no command object is returned.
    ASSERT_EQ(::mkfifo(dir.file("pipe.mp4").c_str(), 0600), 0);
    fs::create_directory(dir.file("folder.mp4"));
    for (const std::string name : {"gone.mp4", "pipe.mp4", "folder.mp4"}) {
        auto refused =
            ffmpegConvertVideioToMp3(tools.path(), dir.file(name), "", "", 100, dir.file("g.mp3"));
        ASSERT_TRUE(refused.error) << name;
        EXPECT_EQ(refused.error->number, 30);
        EXPECT_EQ(refused.error->message, "file does not exist");
        EXPECT_EQ(refused.value, nullptr);
    }
}

TEST(FfmpegProgressReport, OutputTimeFromPiecesOfAnySize) {
    // The values tell the states apart: N/A leaves the time at -1, meaning none known yet, 1500000
    // is taken as it is, -7 is raised to 0, and the last line gives 12250000. One line ends in
    // \r\n, which must not disturb the reading.
    const std::string report =
        "frame=0\nout_time_us=N/A\nout_time_ms=N/A\nprogress=continue\n"
        "out_time_us=1500000\nout_time_ms=1500000\nout_time=00:00:01.500000\n"
        "progress=continue\r\nout_time_us=-7\nprogress=continue\n"
        "out_time_us=12250000\nprogress=end\n";
    FfmpegProgress whole;
    whole.feed(report);
    EXPECT_EQ(whole.writtenMicros(), 12250000);
    // After a reset the object is back at -1, so a time from an earlier report does not carry
    // over.
    whole.reset();
    EXPECT_EQ(whole.writtenMicros(), -1);
    // Pieces of 1 and 7 bytes cut through names and numbers. A time may count only once it is
    // complete; otherwise 1, 15 and 150 would turn up in seen on the way to 1500000.
    for (size_t piece : {size_t{1}, size_t{7}}) {
        FfmpegProgress progress;
        std::vector<int64_t> seen;
        for (size_t i = 0; i < report.size(); i += piece) {
            progress.feed(std::string_view(report).substr(i, piece));
            // Only changes are recorded, so the expected list does not depend on the number of
            // pieces.
            if (seen.empty() || seen.back() != progress.writtenMicros()) {
                seen.push_back(progress.writtenMicros());
            }
        }
        EXPECT_EQ(seen, (std::vector<int64_t>{-1, 1500000, 0, 12250000})) << piece;
    }
}

// Names that ffmpeg would otherwise take as an option or as a protocol are plain files.
TEST(FfmpegCommand, ConvertsFilesWhoseNamesLookLikeOptionsOrProtocols) {
    media::ToolFolder tools;
    TempDir dir;
    for (const std::string name : {"-dash", "pipe:1", "http:x"}) {
        ASSERT_TRUE(media::video(dir.file(name + ".mp4"), 2)) << name;
        auto cmd = ffmpegConvertVideioToMp3(tools.path(), dir.file(name + ".mp4"), "128", "", 100,
                                            dir.file(name + ".mp3"));
        ASSERT_TRUE(cmd.ok()) << name;
        EXPECT_FALSE(cmd.value->run()) << name;
        // The source lasts 2 seconds; the bound of 1.5 shows that sound was really written without
        // relying on the exact length of the MP3.
        EXPECT_GT(media::durationOf(dir.file(name + ".mp3")), 1.5) << name;
    }
}

TEST(FfmpegThumbnail, PictureFiveSecondsIn) {
    media::ToolFolder tools;
    TempDir dir;
    // The lengths lie on either side of the five-second mark at which the picture is taken. The
    // function returns nothing, so the files are the only evidence of what it did.
    ASSERT_TRUE(media::video(dir.file("long.mp4"), 7));
    ASSERT_TRUE(media::video(dir.file("short.mp4"), 3));

    ffmpegGetVideoThumbnail(tools.path(), dir.file("long.mp4"), dir.file("long.jpg"));
    EXPECT_GT(fs::file_size(dir.file("long.jpg")), 0u);
    // Shorter than 5 seconds: no picture, only a log entry.
    ffmpegGetVideoThumbnail(tools.path(), dir.file("short.mp4"), dir.file("short.jpg"));
    EXPECT_FALSE(fileExists(dir.file("short.jpg")));
    // An existing picture is never replaced.
    writeFile(dir.file("kept.jpg"), "mine");
    ffmpegGetVideoThumbnail(tools.path(), dir.file("long.mp4"), dir.file("kept.jpg"));
    EXPECT_EQ(readFile(dir.file("kept.jpg")), "mine");
    // "%d" in a name is not a sequence pattern.
    ffmpegGetVideoThumbnail(tools.path(), dir.file("long.mp4"), dir.file("clip%d.jpg"));
    EXPECT_TRUE(fileExists(dir.file("clip%d.jpg")));
    // ffmpeg's image output replaces %d with a picture number by default, which would have
    // produced clip1.jpg.
    EXPECT_FALSE(fileExists(dir.file("clip1.jpg")));
}

TEST(FfprobeInfo, DescribesMediaAndNothingElse) {
    media::ToolFolder tools;
    TempDir dir;
    ASSERT_TRUE(media::video(dir.file("a.mp4"), 2));
    auto info = nlohmann::json::parse(ffprobeGetFileInfo(tools.path(), dir.file("a.mp4")));
    // ffprobe gives the duration as text with further decimals; three characters are compared so
    // that a small deviation in the file does not matter.
    EXPECT_EQ(info["format"]["duration"].get<std::string>().substr(0, 3), "2.0");
    ASSERT_EQ(info["streams"].size(), 2u);

    media::notMedia(dir.file("text.mp4"));
    // The last argument turns parse exceptions off: text that is not JSON gives a discarded value,
    // for which contains() is false, so both forms of a useless answer pass.
    auto none = nlohmann::json::parse(ffprobeGetFileInfo(tools.path(), dir.file("text.mp4")),
                                      nullptr, false);
    EXPECT_FALSE(none.contains("format"));
}

TEST(FfprobeInfo, MissingFileStartsNoProcess) {
    media::ToolFolder tools(true);
    TempDir dir;
    EXPECT_EQ(ffprobeGetFileInfo(tools.path(), dir.file("nothing.mp4")), "");
    EXPECT_TRUE(fakeCalls(tools.path(), "ffprobe").empty());
    // The stand-in answers nothing for a file that exists: the caller gets empty text.
    writeFile(dir.file("some.mp4"), "x");
    EXPECT_EQ(ffprobeGetFileInfo(tools.path(), dir.file("some.mp4")), "");
    // Exactly one call is expected, the one for the existing file, so this also confirms that the
    // missing file caused none.
    EXPECT_THAT(fakeCalls(tools.path(), "ffprobe"),
                ElementsAre(ElementsAre("-v", "quiet", "-print_format", "json", "-show_format",
                                        "-show_streams", "file:" + dir.file("some.mp4"))));
}

TEST(FfmpegVersion, FirstLineOrAllOfIt) {
    media::ToolFolder tools(true);
    // The text is cut at the first \n and nowhere else, so a \r before it stays in the result;
    // text without a line end is returned whole.
    const std::pair<std::string, std::string> cases[] = {
        {"ffmpeg version 5.1\nbuilt with gcc\n", "ffmpeg version 5.1"},
        {"ffmpeg version 5.1", "ffmpeg version 5.1"},
        {"ffmpeg version 5.1\r\nmore", "ffmpeg version 5.1\r"},
        {"", ""},
    };
    for (const auto& [printed, expected] : cases) {
        tools.behave("ffmpeg", {{"stdout", printed}});
        tools.behave("ffprobe", {{"stdout", printed}, {"exitCode", 1}});
        EXPECT_EQ(ffmpegVersion(tools.path()), expected);
        // A failing run still gives what it printed.
        EXPECT_EQ(ffprobeVersion(tools.path()), expected);
    }
    EXPECT_THAT(fakeCalls(tools.path(), "ffmpeg").front(), ElementsAre("-version"));
}

// Only regular files reach ffprobe: a pipe would hold it (and its caller) for ever.
TEST(FfprobeInfo, ProbesOnlyRegularFilesAndCapsWhatItReads) {
    media::ToolFolder tools(true);
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe.mp4").c_str(), 0600), 0);
    fs::create_directory(dir.file("folder.mp4"));
    writeFile(dir.file("real.mp4"), "x");
    // Links are followed: a link to a regular file is probed like the file itself.
    fs::create_symlink(dir.file("real.mp4"), dir.file("link.mp4"));
    EXPECT_EQ(ffprobeGetFileInfo(tools.path(), dir.file("pipe.mp4")), "");
    EXPECT_EQ(ffprobeGetFileInfo(tools.path(), dir.file("folder.mp4")), "");
    // This has to come before the link is probed, since that is the first call allowed to reach
    // ffprobe.
    EXPECT_TRUE(fakeCalls(tools.path(), "ffprobe").empty());
    tools.behave("ffprobe", {{"stdout", "{}"}});
    EXPECT_EQ(ffprobeGetFileInfo(tools.path(), dir.file("link.mp4")), "{}");

    // A probe that prints more than the cap is killed, and what it printed is not used.
    tools.behave("ffprobe", {{"stdout", std::string(1 << 20, ' ')}, {"stdoutRepeat", 20}});
    // 20 times 1 MiB is 20 MiB, more than the cap. The result is empty rather than cut off, so a
    // caller does not get half an answer.
    EXPECT_EQ(ffprobeGetFileInfo(tools.path(), dir.file("real.mp4")), "");
}
