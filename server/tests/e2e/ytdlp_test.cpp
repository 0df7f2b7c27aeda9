// The yt-dlp command lines against the real yt-dlp and media served on 127.0.0.1.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cmd.h"
#include "configInfo.h"
#include "downloadInfo.h"
#include "downloadSeam.h"
#include "mediaServer.h"
#include "metadata.h"
#include "testSupport.h"

namespace fs = std::filesystem;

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

// The real yt-dlp in a program folder of the test's own; HOME inside the sandbox.
class RealYtdlp : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { media_ = new MediaServer(); }
    static void TearDownTestSuite() {
        delete media_;
        media_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(media_->running());
        config_.exeDir = dir_.file("bin");
        fs::create_directories(config_.exeDir);
        for (const char* tool : {"yt-dlp", "ffmpeg", "ffprobe"}) {
            fs::create_symlink(std::string("/usr/bin/") + tool, config_.exeDir + "/" + tool);
        }
        fs::create_directories(dir_.file("home"));
        fs::create_directories(dir_.file("out"));
        savedHome_ = getenv("HOME") ? getenv("HOME") : "";
        ::setenv("HOME", dir_.file("home").c_str(), 1);
    }
    void TearDown() override { ::setenv("HOME", savedHome_.c_str(), 1); }

    [[nodiscard]] DownloadInfo task(const std::string& path, const char* format,
                                    const char* quality) const {
        DownloadInfo t;
        t.url = media_->url(path);
        t.format = format;
        t.quality = quality;
        t.path = dir_.file("out");
        t.fileName = "tmp";
        return t;
    }

    static MediaServer* media_;
    TempDir dir_;
    ConfigInfo config_;
    SystemDownloadTools tools_{config_};
    std::string savedHome_;
};
MediaServer* RealYtdlp::media_ = nullptr;

TEST_F(RealYtdlp, DryRunGivesSizeThumbnailAndDurationOfTheChosenFormat) {
    struct Case {
        const char* path;
        const char* format;
        const char* quality;
        int64_t size;
        bool thumbnail;
        const char* videoTime;
    };
    // DASH states its sizes: 720p video (451540 B) with the best audio (83439 B) is merged,
    // an audio download at 128 kbit/s takes the 128k representation alone. The JSON-LD page
    // gives a duration, from which yt-dlp estimates the HLS variants' sizes; its variants
    // carry their audio, so "+ ba" finds nothing and "/b" takes the best one (720p).
    const Case cases[] = {
        {"dash/manifest.mpd", "mp4", "720P", 534979, false, "00:00:00"},
        {"dash/manifest.mpd", "m4a", "128K", 49700, false, "00:00:00"},
        {"jsonld.html", "mp4", "360P", 347110400, true, "1:02:05"},
    };
    for (const Case& c : cases) {
        DownloadInfo t = task(c.path, c.format, c.quality);
        t.path = dir_.file("not-made-yet");
        ASSERT_FALSE(getInfoByYTDLP(tools_, t)) << c.path;
        EXPECT_EQ(t.totalSize, c.size) << c.path << " " << c.quality;
        EXPECT_EQ(t.thumbnail, c.thumbnail ? media_->url("thumb.jpg") : "") << c.path;
        EXPECT_EQ(t.videoTime, c.videoTime) << c.path;
    }
    EXPECT_FALSE(fileExists(dir_.file("not-made-yet")));
}

TEST_F(RealYtdlp, DryRunOfAMissingPageFails) {
    DownloadInfo t = task("status/404/page.html", "mp4", "720P");
    MaybeError err = getInfoByYTDLP(tools_, t);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 10);
    EXPECT_EQ(err->message, "error: exit status 1");
    EXPECT_EQ(t.totalSize, 0);
}

// A link that looks like an option stays a link: yt-dlp refuses it as an invalid URL instead
// of reading the options file it names (which would run a command).
TEST_F(RealYtdlp, LinkCannotBeReadAsAnOption) {
    std::string marker = dir_.file("pwned");
    writeFile(dir_.file("opts.txt"),
              "--exec \"touch " + marker + "\"\n" + media_->url("progressive.mp4") + "\n");
    const std::string links[] = {"--config-locations=" + dir_.file("opts.txt"),
                                 "--exec=touch " + marker, "--batch-file=" + dir_.file("opts.txt"),
                                 "--version"};
    // Each link as a metadata query and as a download, all at once (each run on its own
    // thread, which starts and waits for its process).
    std::vector<std::thread> runs;
    std::vector<Result<std::string>> infos(std::size(links));
    std::vector<MaybeError> downloads(std::size(links));
    for (size_t i = 0; i < std::size(links); ++i) {
        runs.emplace_back([&, i] { infos[i] = ytdlpGetVideoInfo(config_.exeDir, links[i], ""); });
        runs.emplace_back([&, i] {
            YtdlpDownload d;
            d.url = links[i];
            d.quality = 720;
            d.ext = "mp4";
            d.path = dir_.file("out");
            d.name = "n";
            auto cmd = ytdlpDownloadVideo(config_.exeDir, d);
            downloads[i] = cmd.error ? cmd.error : cmd.value->run();
        });
    }
    for (auto& run : runs) {
        run.join();
    }
    for (size_t i = 0; i < std::size(links); ++i) {
        ASSERT_TRUE(infos[i].error) << links[i];
        EXPECT_EQ(infos[i].error->number, 301);
        EXPECT_NE(infos[i].value.find("is not a valid URL"), std::string::npos) << infos[i].value;
        ASSERT_TRUE(downloads[i]) << links[i];
        EXPECT_EQ(downloads[i]->message, "error: exit status 1") << links[i];
    }
    EXPECT_FALSE(fileExists(marker));
    EXPECT_TRUE(filesIn(dir_.file("out")).empty());
}

// A yt-dlp.conf lying in the download folder is not obeyed, and a hostile file name writes
// neither outside the folder nor under an expanded variable.
TEST_F(RealYtdlp, DownloadIgnoresConfigFilesAndKeepsItsFileNameInert) {
    std::string marker = dir_.file("pwned-config");
    writeFile(dir_.file("out/yt-dlp.conf"), "--exec \"touch " + marker + "\"\n");
    YtdlpDownload d;
    d.url = media_->url("progressive.mp4");
    d.quality = 720;
    d.ext = "mp4";
    d.path = dir_.file("out");
    d.name = "../up ${HOME} %(title)s ~";
    auto cmd = ytdlpDownloadVideo(config_.exeDir, d);
    ASSERT_FALSE(cmd.error);
    ASSERT_FALSE(cmd.value->run());
    EXPECT_FALSE(fileExists(marker));
    EXPECT_EQ(filesIn(dir_.file("out")),
              (std::vector<std::string>{".__up _{HOME} %(title)s ~.mp4", "yt-dlp.conf"}));
    EXPECT_EQ(filesIn(dir_.path()), (std::vector<std::string>{"bin", "home", "out"}));
    EXPECT_FALSE(fileExists(dir_.file("up")));
    EXPECT_TRUE(filesIn(dir_.file("home")).empty());
}

}  // namespace
