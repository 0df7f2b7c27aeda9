// Downloads end to end: the real tovmar drives the real yt-dlp, ffmpeg and ffprobe against
// media served on 127.0.0.1, from parseVideo to the files in the destination folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <iostream>

#include "childProcess.h"
#include "mediaServer.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The length of a media file in seconds as ffprobe reads it, 0 when it cannot.
double probeSeconds(const std::string& file) {
    std::string out = runProcess("/usr/bin/ffprobe",
                                 {"-v", "quiet", "-print_format", "json", "-show_format", file},
                                 ProcessOutput::Capture)
                          .output;
    json answer = json::parse(out, nullptr, false);
    if (!answer.is_object() || !answer.contains("format") ||
        !answer["format"].contains("duration")) {
        return 0;
    }
    return std::stod(answer["format"]["duration"].get<std::string>());
}

class RealDownloads : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { media_ = new MediaServer(); }
    static void TearDownTestSuite() {
        delete media_;
        media_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(media_->running());
        ASSERT_TRUE(server_->start()) << server_->stdoutText();
    }
    void TearDown() override {
        if (HasFailure()) {
            std::string out = server_->stdoutText();
            std::cerr << out.substr(out.size() > 8000 ? out.size() - 8000 : 0);
        }
    }

    void setSettings(const json& changes) {
        json config = server_->command("getSetting")["data"]["config"];
        config.update(changes);
        ASSERT_EQ(server_->command("saveSetting", {{"config", config}})["code"], 0);
    }
    std::string dest() const { return server_->sandbox() + "/videos/"; }

    // The video-info record of a served path, as the interface gets it from parseVideo.
    json parse(const std::string& url) const {
        json reply = server_->command("parseVideo", {{"url", url}});
        EXPECT_EQ(reply["code"], 0) << reply.dump();
        return reply["data"]["video"][0];
    }
    // The task the interface makes of a record: the chosen type and quality, the record's
    // size for it, its thumbnail and length.
    json task(const json& record, const std::string& format, const std::string& quality,
              int64_t size) const {
        return {{"id", record["id"]},
                {"name", record["name"]},
                {"path", dest()},
                {"url", record["url"]},
                {"format", format},
                {"quality", quality},
                {"downloadThumbnail", false},
                {"downloadSubtitle", false},
                {"subtitleLang", ""},
                {"subtitleUrl", ""},
                {"totalSize", size},
                {"thumbnail", record.value("thumbnail", "")},
                {"videoTime", record["videoTime"]}};
    }
    // A task for the progressive file, its size, thumbnail and length known as the interface
    // sends them, so no dry run. (A direct link states no size, and without a size the
    // progress of a download cannot be shown.)
    json plainTask(const std::string& id, const std::string& name, const std::string& url) const {
        return {{"id", id},
                {"name", name},
                {"path", dest()},
                {"url", url},
                {"format", "mp4"},
                {"quality", "720P"},
                {"totalSize", 133976},
                {"thumbnail", "thumb"},
                {"videoTime", "00:00:03"}};
    }
    json submit(const json& tasks) const {
        return server_->command("download", {{"video", tasks}, {"cookiePath", ""}});
    }
    json findTask(const std::string& id) const {
        for (const char* cmd : {"list", "getDownloadFinish"}) {
            json reply = server_->command(cmd);
            if (!reply.is_object()) {
                return json();
            }
            for (const json& t : reply["data"]["download"]) {
                if (t["id"] == id) {
                    return t;
                }
            }
        }
        return json();
    }
    std::string statusOf(const std::string& id) const {
        json t = findTask(id);
        return t.is_null() ? "" : t["status"].get<std::string>();
    }
    bool waitStatus(const std::string& id, const std::string& status,
                    std::chrono::milliseconds timeout = std::chrono::seconds(30)) const {
        return waitFor([&] { return statusOf(id) == status; }, timeout,
                       std::chrono::milliseconds(100));
    }

    static MediaServer* media_;
    std::unique_ptr<TovmarServer> server_ = std::make_unique<TovmarServer>();
};
MediaServer* RealDownloads::media_ = nullptr;

}  // namespace

TEST_F(RealDownloads, VideoAndAudioLandUnderTheirFinalNames) {
    json page = parse(media_->url("page.html"));
    ASSERT_TRUE(page.is_object());
    json video = task(page, "mp4", "360P", 133976);
    video["downloadThumbnail"] = true;
    video["downloadSubtitle"] = true;
    json dash = parse(media_->url("dash/manifest.mpd"));
    json audio = task(dash, "mp3", "128K", 0);  // no size known: the dry run finds it
    ASSERT_EQ(submit(json::array({video, audio}))["code"], 0);
    ASSERT_TRUE(waitStatus(page["id"], "finish"));
    ASSERT_TRUE(waitStatus(dash["id"], "finish"));

    // The page's title as the page gives it, made a file name for the files; subtitles keep
    // their language.
    EXPECT_EQ(page["name"], "Tom & Jerry: a/b? c");
    std::string name = "Tom & Jerry# a#b# c";
    std::vector<std::string> expected = {"manifest.mp3", name + ".de.vtt", name + ".en.vtt",
                                         name + ".jpg",  name + ".mp4",    "temp"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(dest()), expected);
    EXPECT_TRUE(filesIn(dest() + "temp").empty());
    EXPECT_NEAR(probeSeconds(dest() + name + ".mp4"), 3.0, 0.2);
    EXPECT_NEAR(probeSeconds(dest() + "manifest.mp3"), 3.0, 0.2);
    json done = findTask(page["id"]);
    EXPECT_EQ(done["progress"], 100);
    EXPECT_EQ(done["name"], name);
    EXPECT_GT(done["downloadedSize"], 133976);  // media, thumbnail and subtitles
    json mp3 = findTask(dash["id"]);
    EXPECT_GT(mp3["totalSize"], 0);  // from the dry run

    // The same video again: the name is taken, so the new files get "(1)".
    json again = task(page, "mp4", "360P", 133976);
    again["id"] = "again";
    ASSERT_EQ(submit(json::array({again}))["code"], 0);
    ASSERT_TRUE(waitStatus("again", "finish"));
    EXPECT_EQ(findTask("again")["name"], name + "(1)");
    EXPECT_TRUE(fileExists(dest() + name + "(1).mp4"));

    // A finished task is renamed with all its files.
    ASSERT_EQ(server_->command("renameDownload", {{"id", page["id"]}, {"name", "Renamed"}})["code"],
              0);
    expected = {"Renamed.de.vtt", "Renamed.en.vtt", "Renamed.jpg", "Renamed.mp4",
                "manifest.mp3",   name + "(1).mp4", "temp"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(dest()), expected);
}

TEST_F(RealDownloads, NewestFirstUnderTheLimitWithOneShutdownAtTheEnd) {
    setSettings({{"maximumDownloadTask", 1}, {"shutdownAfterDownload", true}});
    // About 1.3 s per download at 100 kB/s.
    ASSERT_EQ(
        submit(json::array({plainTask("a", "a", media_->url("progressive.mp4", 100000))}))["code"],
        0);
    ASSERT_TRUE(waitStatus("a", "downloading"));
    for (const char* id : {"b", "c", "d"}) {
        json reply =
            submit(json::array({plainTask(id, id, media_->url("progressive.mp4", 100000))}));
        EXPECT_EQ(reply["code"], 305) << id;
    }
    // When a slot frees, the most recently submitted waiting task goes first.
    std::vector<std::string> order;
    ASSERT_TRUE(waitFor(
        [&] {
            for (const char* id : {"a", "b", "c", "d"}) {
                std::string status = statusOf(id);
                bool seen = std::find(order.begin(), order.end(), id) != order.end();
                if (!seen && status != "waiting") {
                    order.push_back(id);
                }
            }
            return order.size() == 4 && statusOf("b") == "finish";
        },
        std::chrono::seconds(60), std::chrono::milliseconds(50)));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "c", "b"}));
    for (const char* id : {"a", "b", "c", "d"}) {
        EXPECT_EQ(statusOf(id), "finish") << id;
        EXPECT_TRUE(fileExists(dest() + id + ".mp4")) << id;
    }
    ASSERT_TRUE(waitFor([&] { return fileExists(server_->shutdownMarker()); }));
    EXPECT_EQ(readFile(server_->shutdownMarker()), "\n");  // once
}

TEST_F(RealDownloads, PauseResumeAndDeleteMidDownload) {
    // 60 kB/s: about 2 s for the whole file; the one to delete at 8 kB/s, so that it is still
    // running when it is deleted however loaded the machine is.
    std::string url = media_->url("progressive.mp4", 60000);
    std::string slowUrl = media_->url("progressive.mp4", 8000);
    ASSERT_EQ(submit(json::array(
                  {plainTask("p", "Paused", url), plainTask("x", "Deleted", slowUrl)}))["code"],
              0);
    ASSERT_TRUE(
        waitFor([&] { return findTask("p")["downloadedSize"] > 0; }, std::chrono::seconds(20)));
    json running = findTask("p");
    EXPECT_EQ(running["status"], "downloading");
    EXPECT_GT(running["downloadSpeed"], 0);
    EXPECT_LT(running["progress"], 100);

    ASSERT_EQ(server_->command("pauseDownload", {{"id", "p"}})["code"], 0);
    ASSERT_TRUE(waitStatus("p", "pause"));
    ASSERT_EQ(server_->command("deleteDownload", {{"id", "x"}})["code"], 0);
    EXPECT_TRUE(findTask("x").is_null());

    ASSERT_EQ(server_->command("resumeDownload", {{"id", "p"}})["code"], 0);
    ASSERT_TRUE(waitStatus("p", "finish"));
    EXPECT_NEAR(probeSeconds(dest() + "Paused.mp4"), 3.0, 0.2);
    EXPECT_FALSE(fileExists(dest() + "Deleted.mp4"));
}

// A failed task keeps why it failed, from yt-dlp's own error line: a full destination (a file
// size limit, as a full disk ends writes), a refusing site, no answer at all. Deleting the
// failed task removes what its run left in the temporary folder.
TEST_F(RealDownloads, FailedTasksKeepTheirReason) {
    // The limit is put on the running yt-dlp alone: the server's own files stay writable.
    std::string url = media_->url("progressive.mp4", 20000);
    ASSERT_EQ(submit(json::array({plainTask("full", "Full", url)}))["code"], 0);
    pid_t ytdlp = 0;
    ASSERT_TRUE(waitFor([&] {
        for (const auto& entry : fs::directory_iterator("/proc")) {
            std::string cmdline = readFile(entry.path().string() + "/cmdline");
            if (cmdline.find(server_->exeDir() + "/yt-dlp") != std::string::npos &&
                cmdline.find("progressive.mp4") != std::string::npos) {
                ytdlp = static_cast<pid_t>(std::atoi(entry.path().filename().c_str()));
                return ytdlp > 0;
            }
        }
        return false;
    }));
    struct rlimit small {};
    ASSERT_EQ(::prlimit(ytdlp, RLIMIT_FSIZE, nullptr, &small), 0);
    small.rlim_cur = 20000;
    ASSERT_EQ(::prlimit(ytdlp, RLIMIT_FSIZE, &small, nullptr), 0);
    ASSERT_TRUE(waitStatus("full", "error"));
    EXPECT_EQ(findTask("full")["failure"], "diskFull") << findTask("full");
    EXPECT_TRUE(fs::exists(dest() + "temp"));

    json refused = plainTask("gone", "Gone", media_->url("missing.mp4"));
    json closed = plainTask("closed", "Closed", "http://127.0.0.1:9/none.mp4");
    ASSERT_EQ(submit(json::array({refused, closed}))["code"], 0);
    ASSERT_TRUE(waitStatus("gone", "error"));
    ASSERT_TRUE(waitStatus("closed", "error"));
    EXPECT_EQ(findTask("gone")["failure"], "siteRefused");
    EXPECT_EQ(findTask("closed")["failure"], "network");

    // A new run forgets the old reason; deleting the tasks empties the temporary folder.
    ASSERT_EQ(server_->command("resumeDownload", {{"id", "full"}})["code"], 0);
    ASSERT_TRUE(waitStatus("full", "finish"));
    EXPECT_EQ(findTask("full")["failure"], "");
    ASSERT_EQ(server_->command("deleteDownload", {{"id", {"gone", "closed"}}})["code"], 0);
    EXPECT_FALSE(fs::exists(dest() + "temp"));
}

TEST_F(RealDownloads, RestartRecoveryWithAndWithoutAutoResume) {
    std::string url = media_->url("progressive.mp4", 40000);
    ASSERT_EQ(submit(json::array({plainTask("r1", "R1", url), plainTask("r2", "R2", url),
                                  plainTask("r3", "R3", url)}))["code"],
              0);
    for (const char* id : {"r1", "r2", "r3"}) {
        ASSERT_TRUE(waitStatus(id, "downloading")) << id;
    }
    server_->signal(SIGKILL);
    ASSERT_TRUE(server_->waitExit());

    ASSERT_TRUE(server_->start());
    for (const char* id : {"r1", "r2", "r3"}) {
        EXPECT_EQ(statusOf(id), "pause") << id;
    }
    setSettings({{"autoResumeTask", true}});
    server_->signal(SIGTERM);
    ASSERT_TRUE(server_->waitExit());

    ASSERT_TRUE(server_->start());
    for (const char* id : {"r1", "r2", "r3"}) {
        EXPECT_TRUE(waitStatus(id, "finish")) << id;
    }
    for (const char* name : {"R1", "R2", "R3"}) {
        EXPECT_NEAR(probeSeconds(dest() + name + ".mp4"), 3.0, 0.2) << name;
    }
}

// yt-dlp reports no live stream from a loopback address: a stand-in says "is_live" and
// records until it is stopped; the real ffprobe measures what it recorded.
TEST(LiveDownload, PausedRecordingEndsFinishedWithItsLength) {
    TempDir media;
    std::string recording;
    for (const char* segment : {"v360_000.ts", "v360_001.ts", "v360_002.ts"}) {
        recording += readFile(mediaFixtures() + "/hls/" + segment);
    }
    writeFile(media.file("live.ts"), recording);

    TovmarServer::Options options;
    options.tools["yt-dlp"] = fakeTool();
    TovmarServer server(options);
    const std::string url = "http://127.0.0.1:9/live";
    json info = {{"id", "live"},
                 {"title", "Live show"},
                 {"webpage_url", url},
                 {"is_live", true},
                 {"formats",
                  {{{"format_id", "0"},
                    {"ext", "mp4"},
                    {"video_ext", "mp4"},
                    {"audio_ext", "none"},
                    {"height", 360}}}}};
    json behaviour = {{"rules",
                       {{{"when", "--no-playlist"}, {"stdout", info.dump()}},
                        {{"when", "--version"}, {"stdout", "2023.03.04\n"}}}},
                      {"writeFiles",
                       {{{"path", "{after:-P}/{out:mp4}"},
                         {"source", media.file("live.ts")},
                         {"chunk", 4000},
                         {"intervalMs", 40}}}},
                      {"hang", true}};
    writeFile(server.exeDir() + "/yt-dlp.json", behaviour.dump());
    ASSERT_TRUE(server.start());

    json reply = server.command("parseVideo", {{"url", url}});
    ASSERT_EQ(reply["code"], 0) << reply.dump();
    json record = reply["data"]["video"][0];
    EXPECT_EQ(record["isLive"], true);
    std::string dest = server.sandbox() + "/videos/";
    json task = {{"id", record["id"]}, {"name", "Live show"}, {"path", dest},
                 {"url", url},         {"format", "mp4"},     {"quality", "360P"}};
    ASSERT_EQ(server.command("download", {{"video", {task}}})["code"], 0);

    auto find = [&] {
        for (const char* cmd : {"list", "getDownloadFinish"}) {
            json answer = server.command(cmd);
            for (const json& t : answer["data"]["download"]) {
                if (t["id"] == record["id"]) {
                    return t;
                }
            }
        }
        return json();
    };
    // While it records, the recording is its own total: 100 %.
    ASSERT_TRUE(waitFor([&] { return find()["downloadedSize"] > 120000; }, std::chrono::seconds(20),
                        std::chrono::milliseconds(50)))
        << server.stdoutText();
    json recordingTask = find();
    EXPECT_EQ(recordingTask["status"], "downloading");
    EXPECT_EQ(recordingTask["progress"], 100);
    EXPECT_EQ(recordingTask["isLive"], true);

    ASSERT_EQ(server.command("pauseDownload", {{"id", record["id"]}})["code"], 0);
    ASSERT_TRUE(waitFor([&] { return find()["status"] == "finish"; }, std::chrono::seconds(20)));
    json done = find();
    EXPECT_EQ(done["name"], "Live show");
    EXPECT_NE(done["videoTime"], "00:00:00");
    double seconds = probeSeconds(dest + "Live show.mp4");
    EXPECT_GT(seconds, 0.9);
    EXPECT_LT(seconds, 3.0);
    // No dry run for a live task: the calls are the metadata query and the recording.
    EXPECT_EQ(fakeCalls(server.exeDir(), "yt-dlp").size(), 3u);  // with the version query
    if (::testing::Test::HasFailure()) {
        std::cerr << server.stdoutText();
    }
}

// Titles with control characters: a NUL would cut the name where yt-dlp's command line takes
// it. Each title becomes a name without them, and each video its own file.
TEST_F(RealDownloads, TitlesWithControlCharacters) {
    json one = parse(media_->url("control1.html"));
    json two = parse(media_->url("control2.html"));
    ASSERT_TRUE(one.is_object() && two.is_object());
    for (const json& record : {one, two}) {
        std::string name = record["name"];
        EXPECT_EQ(name.find_first_of(std::string("\0\t\x7f", 3)), std::string::npos) << name;
        EXPECT_EQ(name.rfind("Clip#", 0), 0u) << name;
    }
    EXPECT_NE(one["name"], two["name"]);
    // A client may also send such a name itself.
    json raw = plainTask("raw", std::string("Clip\0Raw", 8), media_->url("progressive.mp4"));
    ASSERT_EQ(submit(json::array({task(one, "mp4", "360P", 133976),
                                  task(two, "mp4", "360P", 133976), raw}))["code"],
              0);
    for (const json& id : {one["id"], two["id"], json("raw")}) {
        ASSERT_TRUE(waitStatus(id, "finish")) << id;
    }
    for (const std::string& name : {one["name"].get<std::string>(), two["name"].get<std::string>(),
                                    std::string("Clip#Raw")}) {
        EXPECT_NEAR(probeSeconds(dest() + name + ".mp4"), 3.0, 0.2) << name;
    }
    EXPECT_TRUE(filesIn(dest() + "temp").empty());
}

// An MP3 download works from links that state no audio bit rate, and has the bit rate chosen.
TEST_F(RealDownloads, Mp3AtTheChosenBitRate) {
    const std::pair<std::string, int> cases[] = {
        {"progressive.mp4", 320},  // a direct link
        {"jsonld.html", 128},      // a page whose video is an HLS playlist
    };
    for (const auto& [path, kbits] : cases) {
        json record = parse(media_->url(path));
        ASSERT_TRUE(record.is_object()) << path;
        json audio = task(record, "mp3", std::to_string(kbits) + "K", 0);
        audio["id"] = "mp3-" + std::to_string(kbits);
        audio["name"] = "sound" + std::to_string(kbits);
        ASSERT_EQ(submit(json::array({audio}))["code"], 0) << path;
        ASSERT_TRUE(waitFor(
            [&] {
                std::string status = statusOf(audio["id"]);
                return status == "finish" || status == "error";
            },
            std::chrono::seconds(60), std::chrono::milliseconds(100)))
            << path;
        ASSERT_EQ(statusOf(audio["id"]), "finish") << path;
        std::string file = dest() + audio["name"].get<std::string>() + ".mp3";
        json probe =
            json::parse(runProcess("/usr/bin/ffprobe",
                                   {"-v", "quiet", "-print_format", "json", "-show_streams", file},
                                   ProcessOutput::Capture)
                            .output,
                        nullptr, false);
        ASSERT_TRUE(probe.is_object() && probe.contains("streams")) << path;
        json stream = probe["streams"][0];
        EXPECT_EQ(stream["codec_name"], "mp3") << path;
        double rate = std::stod(stream["bit_rate"].get<std::string>());
        EXPECT_NEAR(rate, kbits * 1000.0, kbits * 100.0) << path;
    }
}

// A direct file (no size, height or length from yt-dlp), throttled: the task takes the size
// the parse offered, shows rising progress while the file grows, pauses with what it has and
// finishes on resume with the file's own length.
TEST_F(RealDownloads, DirectFileShowsProgressPausesAndResumes) {
    // About 4.5 s for the 134 kB file.
    json record = parse(media_->url("progressive.mp4", 30000));
    ASSERT_TRUE(record.is_object());
    int64_t size = record["formats"]["video"]["mp4_sizes"]["240p"];
    EXPECT_EQ(size, 133976);
    json t = task(record, "mp4", "240P", size);
    t["id"] = "direct";
    t["videoTime"] = "";  // as a client that knows no length sends it
    ASSERT_EQ(submit(json::array({t}))["code"], 0);
    std::vector<int64_t> seen;
    ASSERT_TRUE(waitFor(
        [&] {
            json now = findTask("direct");
            if (now["status"] == "downloading" && now["progress"] > 0) {
                if (seen.empty() || seen.back() != now["progress"]) {
                    seen.push_back(now["progress"]);
                }
            }
            return seen.size() >= 2;
        },
        std::chrono::seconds(30), std::chrono::milliseconds(50)))
        << findTask("direct").dump();
    EXPECT_LT(seen.front(), seen.back());
    json running = findTask("direct");
    EXPECT_EQ(running["totalSize"], size);  // the dry run stated none and took nothing away

    ASSERT_EQ(server_->command("pauseDownload", {{"id", "direct"}})["code"], 0);
    ASSERT_TRUE(waitStatus("direct", "pause"));
    json paused = findTask("direct");
    EXPECT_GT(paused["progress"], 0);
    EXPECT_GT(paused["downloadedSize"], 0);

    ASSERT_EQ(server_->command("resumeDownload", {{"id", "direct"}})["code"], 0);
    ASSERT_TRUE(waitStatus("direct", "finish", std::chrono::seconds(60)));
    json done = findTask("direct");
    EXPECT_EQ(done["progress"], 100);
    EXPECT_EQ(done["videoTime"], "00:00:03");  // the finished file's own length
    EXPECT_NEAR(probeSeconds(dest() + done["name"].get<std::string>() + ".mp4"), 3.0, 0.2);
}

// MP3 files carry the title as the user saw it and the page's picture as a square cover; a
// WAV file carries the title.
TEST_F(RealDownloads, AudioFilesCarryTitleAndCover) {
    json page = parse(media_->url("page.html"));
    ASSERT_TRUE(page.is_object());
    ASSERT_TRUE(page["formats"]["audio"].contains("mp3_sizes")) << page;
    ASSERT_TRUE(page["formats"]["audio"].contains("wav_sizes")) << page;
    json mp3 = task(page, "mp3", "320k", page["formats"]["audio"]["mp3_sizes"]["320k"]);
    mp3["id"] = "tagged-mp3";
    json wav = task(page, "wav", "320k", page["formats"]["audio"]["wav_sizes"]["320k"]);
    wav["id"] = "tagged-wav";
    ASSERT_EQ(submit(json::array({mp3, wav}))["code"], 0);
    ASSERT_TRUE(waitStatus("tagged-mp3", "finish", std::chrono::seconds(60)));
    ASSERT_TRUE(waitStatus("tagged-wav", "finish", std::chrono::seconds(60)));
    auto probe = [](const std::string& file) {
        return json::parse(runProcess("/usr/bin/ffprobe",
                                      {"-v", "quiet", "-print_format", "json", "-show_format",
                                       "-show_streams", file},
                                      ProcessOutput::Capture)
                               .output,
                           nullptr, false);
    };
    json song = probe(dest() + findTask("tagged-mp3")["name"].get<std::string>() + ".mp3");
    ASSERT_TRUE(song.is_object() && song.contains("streams")) << song;
    EXPECT_EQ(song["format"]["tags"]["title"], "Tom & Jerry: a/b? c");
    bool audio = false;
    bool cover = false;
    for (const json& stream : song["streams"]) {
        if (stream["codec_type"] == "audio") {
            audio = true;
            EXPECT_EQ(stream["codec_name"], "mp3");
            EXPECT_NEAR(std::stod(stream["bit_rate"].get<std::string>()), 320000, 32000);
        } else if (stream["codec_type"] == "video") {
            cover = true;
            EXPECT_EQ(stream["disposition"]["attached_pic"], 1);
            EXPECT_EQ(stream["width"], stream["height"]) << stream;  // square
            EXPECT_EQ(stream["height"], 180);
        }
    }
    EXPECT_TRUE(audio && cover) << song;
    json sound = probe(dest() + findTask("tagged-wav")["name"].get<std::string>() + ".wav");
    ASSERT_TRUE(sound.is_object() && sound.contains("format")) << sound;
    EXPECT_EQ(sound["format"]["format_name"], "wav");
    EXPECT_EQ(sound["format"]["tags"]["title"], "Tom & Jerry: a/b? c");
}

// A 321-character title: the file is named by its first 200 bytes at most, cut where a word
// ends, with its extension; the task shows the name of its file once finished.
TEST_F(RealDownloads, LongTitleIsCutForItsFileName) {
    json record = parse(media_->url("longtitle.html"));
    ASSERT_TRUE(record.is_object());
    std::string title = record["name"];
    json t = task(record, "mp4", "240P", record["formats"]["video"]["mp4_sizes"]["240p"]);
    ASSERT_EQ(submit(json::array({t}))["code"], 0);
    ASSERT_TRUE(waitStatus(record["id"], "finish"));
    std::string name = findTask(record["id"])["name"];
    EXPECT_LE(name.size(), 200u);
    EXPECT_GT(name.size(), 180u);
    EXPECT_EQ(title.substr(0, name.size()), name);
    EXPECT_EQ(title[name.size()], ' ');  // cut where a word ends
    EXPECT_NEAR(probeSeconds(dest() + name + ".mp4"), 3.0, 0.2);
}
