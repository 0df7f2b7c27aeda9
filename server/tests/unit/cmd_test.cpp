#include "cmd.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testSupport.h"

namespace {

using Args = std::vector<std::string>;

// Program folder and download folder of one test; no proxy in the environment.
class YtdlpCommand : public ::testing::Test {
  protected:
    // A real download is refused when its folder is missing, so the folder is made here. The proxy
    // variables are removed because a set https_proxy adds --proxy to the arguments of a download.
    void SetUp() override {
        std::filesystem::create_directories(exeDir_);
        std::filesystem::create_directories(dir_.file("out"));
        for (const char* name :
             {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "all_proxy"}) {
            ::unsetenv(name);
        }
    }
    // The environment belongs to the whole process: without this, a proxy set by one test would
    // reach tests outside the fixture, which do not run its SetUp.
    void TearDown() override { ::unsetenv("https_proxy"); }

    // The meaning of quality depends on the format: 720 with mp4 becomes height<=720, while 256
    // with mp3 becomes abr<=?256 and 256K.
    [[nodiscard]] YtdlpDownload video(std::string ext, int64_t quality) const {
        YtdlpDownload d;
        d.url = "http://127.0.0.1:9/v.mp4";
        d.quality = quality;
        d.ext = std::move(ext);
        d.path = dir_.file("out");
        d.name = "name";
        return d;
    }
    // Builds the command without running it. On an error the failure is recorded and an empty list
    // returned, so no missing value is read.
    [[nodiscard]] Args argsOf(const YtdlpDownload& d) const {
        auto cmd = ytdlpDownloadVideo(exeDir_, d);
        EXPECT_FALSE(cmd.error) << cmd.error->message;
        if (!cmd.value) {
            return {};
        }
        EXPECT_EQ(cmd.value->program(), exeDir_ + "/yt-dlp");
        EXPECT_FALSE(cmd.value->started());
        return cmd.value->args();
    }

    // Must stay above exeDir_: members are initialised in the order of their declaration, and
    // exeDir_ calls dir_.file().
    TempDir dir_;
    const std::string exeDir_ = dir_.file("bin");
};

TEST_F(YtdlpCommand, VideoDownloadHasExactlyTheseArguments) {
    std::string out = dir_.file("out");
    // The whole list is compared, so an extra or moved option fails as well. The URL stands behind
    // --, which ends the options.
    EXPECT_EQ(argsOf(video("mp4", 720)),
              (Args{"--ignore-config", "--ffmpeg-location", exeDir_, "--no-part", "--no-mtime",
                    "-f", "bv*[height<=720][ext=mp4] + ba/b", "--merge-output-format", "mp4", "-P",
                    out, "-o", "name.%(ext)s", "--", "http://127.0.0.1:9/v.mp4"}));
}

// Formats within the bit rate first, else the best audio; an MP3 is encoded at the chosen
// rate (yt-dlp's own default is a low variable rate).
TEST_F(YtdlpCommand, AudioDownloadExtractsTheAudio) {
    // MP3 and WAV files carry the title (as given, a backslash doubled for the replacement
    // text) and the MP3 the picture, cut square.
    const std::pair<std::string, Args> cases[] = {
        {"mp3",
         {"-f", "ba*[abr<=?256]/ba*", "-x", "--audio-format", "mp3", "--audio-quality", "256K",
          "--embed-metadata", "--replace-in-metadata", "title", "(?s).+", "A: b\\\\c",
          "--embed-thumbnail", "--ppa",
          "EmbedThumbnail+ffmpeg_o:-c:v mjpeg -vf \"crop='min(iw,ih)':'min(iw,ih)'\"", "-P"}},
        {"m4a", {"-f", "ba*[abr<=?256]/ba*", "-x", "--audio-format", "m4a", "-P"}},
        {"wav",
         {"-f", "ba*[abr<=?256]/ba*", "-x", "--audio-format", "wav", "--embed-metadata",
          "--replace-in-metadata", "title", "(?s).+", "A: b\\\\c", "-P"}},
    };
    for (const auto& [format, expected] : cases) {
        YtdlpDownload d = video(format, 256);
        // One backslash in memory: the six characters of this title must arrive as seven.
        d.title = "A: b\\c";
        Args args = argsOf(d);
        // The expected options must stand next to each other. Their run ends in -P, so for m4a it
        // also shows that no quality, title or thumbnail option follows the format.
        EXPECT_NE(std::search(args.begin(), args.end(), expected.begin(), expected.end()),
                  args.end())
            << testing::PrintToString(args);
    }
}

TEST_F(YtdlpCommand, OptionalPartsComeInTheirPlaces) {
    ::setenv("https_proxy", "http://127.0.0.1:3128", 1);
    YtdlpDownload d = video("webm", 1080);
    d.cookiePath = dir_.file("cookies.txt");
    d.live = true;
    d.thumbnail = true;
    d.subs = true;
    d.simulate = true;
    d.path = dir_.file("missing");  // a dry run does not look at the folder
    // With live but not start the stream is taken from now on, subs without langs asks for all
    // languages, and the dry run adds -J just before the closing --.
    EXPECT_EQ(argsOf(d), (Args{"--ignore-config",
                               "--ffmpeg-location",
                               exeDir_,
                               "--proxy",
                               "http://127.0.0.1:3128",
                               "--cookies",
                               dir_.file("cookies.txt"),
                               "--no-live-from-start",
                               "--no-part",
                               "--no-mtime",
                               "-f",
                               "bv*[height<=1080][ext=webm] + ba/b",
                               "--merge-output-format",
                               "webm",
                               "--write-thumbnail",
                               "--write-subs",
                               "--sub-langs",
                               "all",
                               "-P",
                               dir_.file("missing"),
                               "-o",
                               "name.%(ext)s",
                               "-J",
                               "--",
                               "http://127.0.0.1:9/v.mp4"}));
    d.start = true;
    d.langs = "en,de";
    Args args = argsOf(d);
    // find compares whole arguments, so --no-live-from-start would not pass for this option.
    EXPECT_NE(std::find(args.begin(), args.end(), "--live-from-start"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(), "en,de"), args.end());
}

TEST_F(YtdlpCommand, RefusesUnknownOrWronglyCasedFormats) {
    for (const char* ext : {"MP4", "Mp3", "ogg", ""}) {
        auto cmd = ytdlpDownloadVideo(exeDir_, video(ext, 720));
        // ASSERT leaves the test here, because the next lines read through cmd.error.
        ASSERT_TRUE(cmd.error) << ext;
        EXPECT_EQ(cmd.error->number, 301);
        EXPECT_EQ(cmd.error->message, "yt-dlp failed with error: format not supported");
        EXPECT_FALSE(cmd.value);
    }
}

TEST_F(YtdlpCommand, RealDownloadNeedsAnExistingFolder) {
    YtdlpDownload d = video("mp4", 720);
    d.path = dir_.file("missing");
    // The folder is checked while the command is built, so the error is there before run() is
    // called.
    auto cmd = ytdlpDownloadVideo(exeDir_, d);
    ASSERT_TRUE(cmd.error);
    EXPECT_EQ(cmd.error->number, 301);
    EXPECT_EQ(cmd.error->message,
              "yt-dlp failed with error: stat " + d.path + ": no such file or directory");
}

TEST_F(YtdlpCommand, DryRunCapturesStandardOutputAndDownloadKeepsTheEndOfBoth) {
    // The fake prints on both streams: the dry run keeps standard output, the download the end
    // of both (its error lines).
    std::filesystem::create_symlink(fakeTool(), exeDir_ + "/yt-dlp");
    writeFile(exeDir_ + "/yt-dlp.json", R"({"stdout":"{\"a\":1}","stderr":"noise"})");
    YtdlpDownload d = video("mp4", 720);
    d.simulate = true;
    auto dry = ytdlpDownloadVideo(exeDir_, d);
    ASSERT_FALSE(dry.error);
    ASSERT_FALSE(dry.value->run());
    EXPECT_EQ(dry.value->output(), R"({"a":1})");
    d.simulate = false;
    auto real = ytdlpDownloadVideo(exeDir_, d);
    ASSERT_FALSE(real.error);
    ASSERT_FALSE(real.value->run());
    EXPECT_EQ(real.value->output(), R"({"a":1}noise)");
    // A long run keeps only its last lines.
    writeFile(
        exeDir_ + "/yt-dlp.json",
        nlohmann::json{{"stdout", std::string(100000, 'x')}, {"stderr", "ERROR: last\n"}}.dump());
    auto longRun = ytdlpDownloadVideo(exeDir_, d);
    ASSERT_FALSE(longRun.error);
    ASSERT_FALSE(longRun.value->run());
    // The size shows that output was dropped only while twice kDownloadOutputTail stays below the
    // 100012 bytes printed (100000 and the 12 of the error line).
    EXPECT_LE(longRun.value->output().size(), 2 * kDownloadOutputTail);
    EXPECT_NE(longRun.value->output().find("ERROR: last"), std::string::npos);
}

TEST_F(YtdlpCommand, MetadataQueryHasItsOwnArgumentsAndNoProxy) {
    ::setenv("https_proxy", "http://127.0.0.1:3128", 1);
    std::filesystem::create_symlink(fakeTool(), exeDir_ + "/yt-dlp");
    writeFile(exeDir_ + "/yt-dlp.json", R"({"stdout":"{\"id\":\"x\"}\n","stderr":"WARNING: w\n"})");
    // The address looks like an option on purpose: it has to arrive behind -- as plain data.
    auto info = ytdlpGetVideoInfo(exeDir_, "--exec=touch x", "");
    EXPECT_FALSE(info.error);
    EXPECT_EQ(info.value, "{\"id\":\"x\"}\nWARNING: w\n");
    (void)ytdlpGetVideoInfo(exeDir_, "http://127.0.0.1:9/a", "/c/cookies.txt");
    auto calls = fakeCalls(exeDir_, "yt-dlp");
    // Both queries were recorded, in the order they ran; the size is asserted before the list is
    // indexed.
    ASSERT_EQ(calls.size(), 2u);
    // No --proxy although https_proxy is set, and no --cookies because the cookie path is empty.
    EXPECT_EQ(calls[0], (Args{"--no-warnings", "--ignore-no-formats-error", "--no-playlist",
                              "--playlist-items", "1-2000", "-J", "--", "--exec=touch x"}));
    EXPECT_EQ(calls[1], (Args{"--no-warnings", "--ignore-no-formats-error", "--no-playlist",
                              "--playlist-items", "1-2000", "--cookies", "/c/cookies.txt", "-J",
                              "--", "http://127.0.0.1:9/a"}));
}

TEST_F(YtdlpCommand, MetadataQueryFailureKeepsTheOutput) {
    std::filesystem::create_symlink(fakeTool(), exeDir_ + "/yt-dlp");
    writeFile(exeDir_ + "/yt-dlp.json",
              R"({"stdout":"null\n","stderr":"ERROR: sign in, use --cookies\n","exitCode":1})");
    auto info = ytdlpGetVideoInfo(exeDir_, "http://127.0.0.1:9/a", "");
    ASSERT_TRUE(info.error);
    EXPECT_EQ(info.error->number, 301);
    EXPECT_EQ(info.error->message, "yt-dlp failed with error: exit status 1");
    // The value is filled even though error is set, so a caller can still find yt-dlp's own
    // reason, which the error message (just the exit status) lacks.
    EXPECT_EQ(info.value, "null\nERROR: sign in, use --cookies\n");
}

TEST_F(YtdlpCommand, MetadataQueryWithoutTheProgram) {
    auto info = ytdlpGetVideoInfo(exeDir_, "http://127.0.0.1:9/a", "");
    ASSERT_TRUE(info.error);
    EXPECT_EQ(info.error->number, 301);
    // No link was made in SetUp, so starting the program fails. Just this part of the message is
    // compared, as the rest depends on the path and the system.
    EXPECT_NE(info.error->message.find("yt-dlp failed with error: fork/exec"), std::string::npos)
        << info.error->message;
}

TEST(OutputTemplate, FileNamePartIsInert) {
    // A percent sign is doubled, as yt-dlp would expand it. A dot straight after a kept dot
    // becomes an underscore: in a...b the second dot is replaced, and the third then follows an
    // underscore and stays. A tilde is replaced at the start but kept inside a name.
    const std::pair<const char*, const char*> cases[] = {
        {"name", "name.%(ext)s"},
        {"100% sure", "100%% sure.%(ext)s"},
        {"%(title)s", "%%(title)s.%(ext)s"},
        {"../x", ".__x.%(ext)s"},
        {"a/b\\c", "a_b_c.%(ext)s"},
        {"${HOME}-x", "_{HOME}-x.%(ext)s"},
        {"$HOME", "_HOME.%(ext)s"},
        {"~-tilde", "_-tilde.%(ext)s"},
        {"a~b", "a~b.%(ext)s"},
        {"a...b", "a._.b.%(ext)s"},
        {"caf\xc3\xa9 (1)", "caf\xc3\xa9 (1).%(ext)s"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(outputTemplate(name), expected) << name;
        // Cleaning a clean name changes nothing. The doubling of percent signs therefore has to
        // happen outside inertFileName, or a second pass would double them again.
        EXPECT_EQ(inertFileName(inertFileName(name)), inertFileName(name)) << name;
    }
}

TEST(FormatFamilies, InTheirOrder) {
    EXPECT_TRUE(isAudioExt("m4a"));
    EXPECT_FALSE(isAudioExt("M4A"));
    EXPECT_TRUE(isVideoExt("webm"));
    EXPECT_FALSE(isVideoExt("mp3"));
    // The positions are checked too, so inserting a format before one of these or reordering the
    // lists fails here.
    EXPECT_EQ(audioExts[0], "mp3");
    EXPECT_EQ(videoExts[5], "webm");
}

}  // namespace
