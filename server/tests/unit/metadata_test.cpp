#include "metadata.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "configInfo.h"
#include "downloadInfo.h"
#include "downloadSeam.h"
#include "mediaFixtures.h"
#include "testSupport.h"

namespace {

using Args = std::vector<std::string>;

// The dry run against a stand-in yt-dlp that prints a chosen answer: the real one cannot be
// made to print every combination of members.
class DryRun : public ::testing::Test {
  protected:
    void SetUp() override {
        config_.exeDir = dir_.path();
        std::filesystem::create_symlink(fakeTool(), dir_.file("yt-dlp"));
        task_.url = "http://127.0.0.1:9/page.html";
        task_.quality = "720P";
        task_.format = "mp4";
        task_.path = dir_.file("missing-destination");
        task_.fileName = "tmpname";
    }
    // The behaviour file lies beside the tool, so a test can change the answer between two runs
    // without touching the link.
    void answer(const std::string& stdoutText, int exitCode = 0) {
        nlohmann::json behaviour = {{"stdout", stdoutText}, {"exitCode", exitCode}};
        writeFile(dir_.file("yt-dlp.json"), behaviour.dump());
    }
    [[nodiscard]] std::vector<Args> calls() const { return fakeCalls(dir_.path(), "yt-dlp"); }

    TempDir dir_;
    ConfigInfo config_;
    // Built from config_, so it has to stay declared after it: members are initialised in the
    // order of declaration.
    SystemDownloadTools tools_{config_};
    DownloadInfo task_;
};

TEST_F(DryRun, TakesSizeThumbnailAndDurationFromTheAnswer) {
    struct Case {
        const char* answer;
        int64_t size;
        const char* thumbnail;
        const char* videoTime;
    };
    // An exact filesize beats the approximate one, and null or 0 counts as not stated: 0 with 7.9
    // gives 7, the fraction cut off. A non-empty duration_string is taken as it is ("10");
    // otherwise duration is formatted, so 3725.6 becomes 01:02:05. A duration_string that is no
    // string is passed over, while a duration given as the text "61" is still read as a number.
    // Output that is no JSON is no error.
    const Case cases[] = {
        {R"({"filesize":1000,"filesize_approx":5,"thumbnail":"http://t/x.jpg","duration":3725.6})",
         1000, "http://t/x.jpg", "01:02:05"},
        {R"({"filesize":null,"filesize_approx":758617,"duration":10.0,"duration_string":"10"})",
         758617, "", "10"},
        {R"({"filesize":0,"filesize_approx":7.9,"duration_string":""})", 7, "", "00:00:00"},
        {R"({"duration_string":12,"duration":"61"})", 0, "", "00:01:01"},
        {"not json at all", 0, "", "00:00:00"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case: values filled in by one answer would be kept when the next
        // one does not state them.
        DownloadInfo task = task_;
        answer(c.answer);
        ASSERT_FALSE(getInfoByYTDLP(tools_, task)) << c.answer;
        EXPECT_EQ(task.totalSize, c.size) << c.answer;
        EXPECT_EQ(task.thumbnail, c.thumbnail) << c.answer;
        EXPECT_EQ(task.videoTime, c.videoTime) << c.answer;
    }
}

// A direct file's dry run states no size, thumbnail or duration: the task keeps what it came
// with, and what the answer does state wins.
TEST_F(DryRun, WhatTheAnswerDoesNotStateKeepsTheTasks) {
    struct Case {
        const char* answer;
        int64_t size;
        const char* thumbnail;
        const char* videoTime;
    };
    const Case cases[] = {
        {R"({"format_id":"mp4","ext":"mp4"})", 2135365, "", "00:01:00"},
        {R"({"filesize":null,"filesize_approx":0,"duration":0,"duration_string":""})", 2135365, "",
         "00:01:00"},
        {"null", 2135365, "", "00:01:00"},
        {R"({"filesize":99,"thumbnail":"http://t/y.jpg","duration":5})", 99, "http://t/y.jpg",
         "00:00:05"},
    };
    for (const Case& c : cases) {
        DownloadInfo task = task_;
        // Size and time are known but the thumbnail stays empty. That is enough to make the dry
        // run happen; with all three set it would be skipped.
        task.totalSize = 2135365;
        task.videoTime = "00:01:00";
        answer(c.answer);
        ASSERT_FALSE(getInfoByYTDLP(tools_, task)) << c.answer;
        EXPECT_EQ(task.totalSize, c.size) << c.answer;
        EXPECT_EQ(task.thumbnail, c.thumbnail) << c.answer;
        EXPECT_EQ(task.videoTime, c.videoTime) << c.answer;
    }
}

TEST_F(DryRun, RunsTheDryRunOfTheTasksFormat) {
    task_.quality = "256K";
    task_.format = "m4a";
    task_.downloadSubtitle = true;
    task_.subtitleLang = "en";
    task_.cookiePath = dir_.file("cookies.txt");
    answer("{}");
    ASSERT_FALSE(getInfoByYTDLP(tools_, task_));
    // Stops the test when nothing was recorded, since calls()[0] on an empty list would be
    // undefined behaviour.
    ASSERT_EQ(calls().size(), 1u);
    // The whole list is compared, order included. "256K" turns into the filter abr<=?256, where
    // the question mark also admits formats of unknown bitrate, and the part after the slash is
    // the fallback. -J prints the metadata as JSON, and -- ends the options, so a link that begins
    // with a dash is not read as one.
    EXPECT_EQ(calls()[0], (Args{"--ignore-config",
                                "--ffmpeg-location",
                                dir_.path(),
                                "--cookies",
                                dir_.file("cookies.txt"),
                                "--no-part",
                                "--no-mtime",
                                "-f",
                                "ba*[abr<=?256]/ba*",
                                "-x",
                                "--audio-format",
                                "m4a",
                                "--write-subs",
                                "--sub-langs",
                                "en",
                                "-P",
                                task_.path,
                                "-o",
                                "tmpname.%(ext)s",
                                "-J",
                                "--",
                                "http://127.0.0.1:9/page.html"}));
}

TEST_F(DryRun, QualityThatIsNoNumberMeans480) {
    // The text has to be a number as a whole: "12x4P" starts with digits and still falls back to
    // 480. The same task serves each round, because "{}" leaves its thumbnail empty and so the
    // next dry run still takes place.
    for (const char* quality : {"best", "", "P", "12x4P"}) {
        task_.quality = quality;
        answer("{}");
        ASSERT_FALSE(getInfoByYTDLP(tools_, task_));
        // Without cookies the selector sits at index 6, after five options and the ffmpeg
        // directory; --cookies and its file would move it to 8.
        EXPECT_EQ(calls().back()[6], "bv*[height<=480][ext=mp4] + ba/b") << quality;
    }
}

TEST_F(DryRun, KnownTaskStartsWithoutADryRun) {
    task_.totalSize = 5;
    task_.thumbnail = "t";
    task_.videoTime = "00:00:05";
    answer("{}");
    ASSERT_FALSE(getInfoByYTDLP(tools_, task_));
    EXPECT_TRUE(calls().empty());
    // Any one of the three unknown runs it.
    task_.videoTime.clear();
    ASSERT_FALSE(getInfoByYTDLP(tools_, task_));
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(DryRun, Failures) {
    answer("null\n", 1);
    MaybeError err = getInfoByYTDLP(tools_, task_);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 10);
    EXPECT_EQ(err->message, "error: exit status 1");

    // A format that is not supported is refused before any process starts: the error has its own
    // number, and the count of calls stays at 1 from the run above.
    task_.format = "ogg";
    err = getInfoByYTDLP(tools_, task_);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 301);
    EXPECT_EQ(err->message, "yt-dlp failed with error: format not supported");
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(DryRun, StoredCommandCanBeKilledAndAStopBeforeTheStartIsHonoured) {
    writeFile(dir_.file("yt-dlp.json"), R"({"hang":true})");
    std::shared_ptr<ToolRun> stored;
    std::thread killer;
    // The callback is asked twice: with started false before the tool runs, which hands over the
    // command, and with true once it is running. Returning false at either point stops the dry
    // run.
    MaybeError err =
        getInfoByYTDLP(tools_, task_, [&](const std::shared_ptr<ToolRun>& cmd, bool started) {
            // The second call must leave here: assigning to killer while it still holds a joinable
            // thread would end the program.
            if (started) {
                return true;
            }
            stored = cmd;
            // Killing needs a second thread, because getInfoByYTDLP does not return while the tool
            // hangs. The lambda holds its own shared_ptr, so the command outlives the callback.
            killer = std::thread([cmd] {
                (void)waitFor([&] { return cmd->started(); });
                (void)cmd->kill();
            });
            return true;
        });
    // Joined before the first ASSERT: a failing one returns from the test, and destroying a
    // joinable thread terminates the process.
    killer.join();
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message, "error: signal: killed");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->finished());

    // Refused at the first question, the tool is never launched, so the number of recorded calls
    // must not move.
    size_t before = calls().size();
    err =
        getInfoByYTDLP(tools_, task_, [](const std::shared_ptr<ToolRun>&, bool) { return false; });
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 10);
    EXPECT_EQ(calls().size(), before);

    // A stop that comes while the dry run starts: it is killed as soon as it has started.
    auto started = std::chrono::steady_clock::now();
    err = getInfoByYTDLP(tools_, task_,
                         [](const std::shared_ptr<ToolRun>&, bool running) { return !running; });
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message, "error: signal: killed");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

}  // namespace

// yt-dlp's own error lines (recorded in the fixtures) give the reasons the window shows.
TEST(LinkFailures, ReasonsOfRecordedErrorLines) {
    // Each line of the table is the expected reason, a tab and the error line; blank lines and
    // those starting with # are skipped.
    std::string table =
        readFile(std::string(TOVMAR_SOURCE_DIR) + "/server/tests/fixtures/ytdlpErrors.txt");
    size_t cases = 0;
    size_t start = 0;
    while (start < table.size()) {
        size_t end = table.find('\n', start);
        // A last line without a newline is taken to the end of the text, and start then moves to
        // the size, which ends the loop.
        std::string line = table.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? table.size() : end + 1;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        size_t tab = line.find('\t');
        // Without this stop, tab + 1 would wrap round to 0 and the whole line would pass as the
        // error.
        ASSERT_NE(tab, std::string::npos) << line;
        std::string reason = line.substr(0, tab);
        std::string error = line.substr(tab + 1);
        // As the query returns it: standard output ("null") and standard error merged.
        EXPECT_EQ(failureReason("null\n" + error + "\n"), reason) << error;
        EXPECT_EQ(firstErrorLine("null\n" + error + "\n"), error);
        ++cases;
    }
    // Keeps an empty or cut-down table from passing with nothing compared.
    EXPECT_GE(cases, 10u);
}

TEST(LinkFailures, FirstErrorLine) {
    // A line starting with ERROR: wins over an earlier warning, and its carriage return is
    // dropped. With no such line the first one other than "null" is taken; with none left the
    // result is empty.
    const std::pair<const char*, const char*> cases[] = {
        {"null\nWARNING: a\r\nERROR: first\nERROR: second\n", "ERROR: first"},
        {"null\nsomething broke\n", "something broke"},
        {"null\n", ""},
        {"", ""},
    };
    for (const auto& [output, line] : cases) {
        EXPECT_EQ(firstErrorLine(output), line) << output;
    }
    EXPECT_EQ(failureReason("Traceback: KeyError\n"), "other");
    EXPECT_EQ(failureReason("ERROR: [x] Sign in to confirm your age. Use --cookies\n"),
              "loginRequired");
}

// Lengths as manifests of the kind sites serve state them.
TEST(ManifestLength, DashPresentationDuration) {
    // The parts are added up: PT1H2M5.5S is 3600 + 120 + 5.5 = 3725.5, and P1DT1S is 86400 + 1.
    // Seconds may exceed 60. A missing or malformed length gives 0, and so does one in years.
    const std::pair<const char*, double> cases[] = {
        {R"(<MPD type="static" mediaPresentationDuration="PT0H0M3.000S" minBufferTime="PT2S">)",
         3.0},
        {R"(<MPD mediaPresentationDuration="PT1H2M5.5S">)", 3725.5},
        {R"(<MPD mediaPresentationDuration="PT634.566S" maxSegmentDuration="PT2S">)", 634.566},
        {R"(<MPD mediaPresentationDuration="P1DT1S">)", 86401},
        {R"(<MPD type="dynamic" availabilityStartTime="2024-01-01T00:00:00Z">)", 0},
        {R"(<MPD mediaPresentationDuration="PTxS">)", 0},
        {R"(<MPD mediaPresentationDuration="P1Y">)", 0},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_DOUBLE_EQ(dashDuration(text), seconds) << text;
    }
}

TEST(ManifestLength, HlsPlaylists) {
    const std::string master =
        "#EXTM3U\n#EXT-X-VERSION:6\n#EXT-X-INDEPENDENT-SEGMENTS\n\n"
        "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud1\",LANGUAGE=\"en\",NAME=\"English\","
        "AUTOSELECT=YES,DEFAULT=YES,CHANNELS=\"2\",URI=\"a1/prog_index.m3u8\"\n"
        "#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"sub1\",NAME=\"English\",LANGUAGE=\"en\","
        "URI=\"s1/en/prog_index.m3u8\"\n\n"
        "#EXT-X-STREAM-INF:AVERAGE-BANDWIDTH=2168183,BANDWIDTH=2177116,CODECS=\"avc1.640020,"
        "mp4a.40.2\",RESOLUTION=960x540,FRAME-RATE=60.000,AUDIO=\"aud1\",SUBTITLES=\"sub1\"\r\n"
        "v5/prog_index.m3u8\r\n"
        "#EXT-X-I-FRAME-STREAM-INF:BANDWIDTH=187492,URI=\"v5/iframe_index.m3u8\"\n";
    // The variant after EXT-X-STREAM-INF is chosen although an audio playlist comes earlier. Its
    // address replaces the last path segment of the master's, without the query and without the
    // carriage return that ends the line.
    EXPECT_EQ(hlsFirstPlaylist(master, "https://cdn.example.org/bipbop/master.m3u8?token=x"),
              "https://cdn.example.org/bipbop/v5/prog_index.m3u8");
    // A path with a leading slash replaces the whole path but keeps host and port.
    EXPECT_EQ(hlsFirstPlaylist("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n/abs/v.m3u8\n",
                               "http://127.0.0.1:9/a/b.m3u8"),
              "http://127.0.0.1:9/abs/v.m3u8");
    // With no variant listed, the URI of the EXT-X-MEDIA line serves instead.
    EXPECT_EQ(hlsFirstPlaylist("#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,URI=\"x.m3u8\"\n",
                               "http://h/m/master.m3u8"),
              "http://h/m/x.m3u8");
    EXPECT_EQ(hlsFirstPlaylist("#EXTM3U\n", "http://h/m.m3u8"), "");
    EXPECT_DOUBLE_EQ(hlsDuration(master), 0);

    const std::string media =
        "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXT-X-VERSION:3\n#EXT-X-MEDIA-SEQUENCE:0\n"
        "#EXT-X-PLAYLIST-TYPE:VOD\n#EXTINF:6.00000,\nfileSequence0.ts\n#EXTINF:6.00000,\n"
        "fileSequence1.ts\n#EXTINF:4.004,title\nfileSequence2.ts\n#EXT-X-ENDLIST\n";
    // The sum of the EXTINF values, 6 + 6 + 4.004; the title after the comma does not disturb it.
    EXPECT_DOUBLE_EQ(hlsDuration(media), 16.004);
    // A playlist that does not end (a live one grows): no length.
    EXPECT_DOUBLE_EQ(hlsDuration(media.substr(0, media.find("#EXT-X-ENDLIST"))), 0);
}

// The picture size of MP4 files made by ffmpeg, from their first bytes: with the movie box
// first (as made for streaming) and a version 1 track header; none when the bytes end within
// the movie box, when it comes after the media, and in what is no MP4.
TEST(Mp4PictureSize, FromTheTrackHeaderOfTheFirstTrackWithAPicture) {
    TempDir dir;
    std::string streamable = dir.file("streamable.mp4");
    std::string plain = dir.file("plain.mp4");
    // The audio is mapped first, so the first track has no picture and the search has to go on to
    // the second.
    ASSERT_TRUE(
        media::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-f", "lavfi", "-i",
                       "testsrc=size=320x180:rate=10:duration=1", "-map", "0:a", "-map", "1:v",
                       "-c:v", "mpeg4", "-c:a", "aac", "-movflags", "+faststart", streamable}));
    ASSERT_TRUE(media::video(plain, 1, 120));
    std::string head = readFile(streamable).substr(0, 64 * 1024);
    EXPECT_EQ(mp4PictureSize(head), std::make_pair(int64_t{320}, int64_t{180}));
    EXPECT_EQ(mp4PictureSize(head.substr(0, 100)), std::make_pair(int64_t{0}, int64_t{0}));
    std::string plainHead = readFile(plain);
    // Without faststart the movie box follows the media: whole, the file states the size.
    EXPECT_EQ(mp4PictureSize(plainHead), std::make_pair(int64_t{160}, int64_t{120}));
    EXPECT_EQ(mp4PictureSize(plainHead.substr(0, 200)), std::make_pair(int64_t{0}, int64_t{0}));
    EXPECT_EQ(mp4PictureSize("<!DOCTYPE html><html></html>"),
              std::make_pair(int64_t{0}, int64_t{0}));

    // A version 1 header (64-bit times) puts width and height 12 bytes further on.
    std::string tkhd(4 + 92 + 8, '\0');
    tkhd[0] = 1;
    // MP4 numbers are big-endian, so the highest byte is written first.
    auto put = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            tkhd[at + i] = static_cast<char>(value >> (24 - 8 * i));
        }
    };
    // Sizes are 16.16 fixed point, with the whole pixels in the upper half: 1280 << 16 is written
    // as the bytes 05 00 00 00.
    put(88, 1280u << 16);
    put(92, 720u << 16);
    auto box = [](const std::string& type, const std::string& content) {
        std::string out(4, '\0');
        // A box's size counts its own 8 bytes of size and type: "isom" makes a box of 12.
        uint32_t size = static_cast<uint32_t>(content.size() + 8);
        for (int i = 0; i < 4; ++i) {
            out[i] = static_cast<char>(size >> (24 - 8 * i));
        }
        return out + type + content;
    };
    std::string file = box("ftyp", "isom") + box("moov", box("trak", box("tkhd", tkhd)));
    EXPECT_EQ(mp4PictureSize(file), std::make_pair(int64_t{1280}, int64_t{720}));
}
