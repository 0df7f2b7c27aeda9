// The description of a direct media file read from its first bytes (a ranged GET) against
// ffprobe's reading of the same file on 127.0.0.1: equal where the bytes state it, nothing
// (ffprobe reads it then) where they do not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "childProcess.h"
#include "cmd.h"
#include "httpClient.h"
#include "mediaServer.h"
#include "metadata.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Args = std::vector<std::string>;

int runTool(const std::string& program, const Args& args) {
    Process process(program, args, ProcessOutput::CaptureMerged);
    (void)process.run();
    return process.exitCode();
}

// A picture that compresses badly: a file of a few seconds is larger than the bytes read.
constexpr const char* kNoisyPicture = "testsrc=size=640x360:rate=25,noise=alls=80:allf=t";

TEST(MediaDescription, FirstBytesOfAStreamingMp4GiveWhatFfprobeGives) {
    TempDir served;
    std::string tail = served.file("tail.mp4");  // the movie box after the media
    ASSERT_EQ(runTool("/usr/bin/ffmpeg",
                      {"-v",          "error", "-f",    "lavfi",     "-i",
                       kNoisyPicture, "-f",    "lavfi", "-i",        "sine=frequency=440",
                       "-t",          "2.5",   "-c:v",  "mpeg4",     "-q:v",
                       "2",           "-c:a",  "aac",   "-shortest", tail}),
              0);
    ASSERT_GT(fs::file_size(tail), 300000u);
    const std::vector<std::pair<std::string, Args>> remade = {
        {"start.mp4", {"-movflags", "+faststart"}},
        {"clip.ts", {"-f", "mpegts"}},
        {"clip.mkv", {}},
    };
    for (const auto& [name, options] : remade) {
        Args args = {"-v", "error", "-i", tail, "-c", "copy"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(served.file(name));
        ASSERT_EQ(runTool("/usr/bin/ffmpeg", args), 0) << name;
    }
    fs::copy_file(mediaFixtures() + "/progressive.mp4", served.file("progressive.mp4"));
    MediaServer files(MediaServer::Options{served.path(), 0});
    ASSERT_TRUE(files.running());
    TempDir bin;
    fs::create_symlink("/usr/bin/ffprobe", bin.file("ffprobe"));

    struct Case {
        const char* name;
        bool stated;  // the first bytes state it
    };
    for (const Case& c :
         {Case{"progressive.mp4", true}, Case{"start.mp4", true}, Case{"tail.mp4", false},
          Case{"clip.ts", false}, Case{"clip.mkv", false}}) {
        SCOPED_TRACE(c.name);
        // As the parse reads it: the first bytes, then the whole movie box.
        Result<HeadFacts> head =
            headRequest(files.url(c.name), "", "", {}, std::chrono::seconds(20), 1024);
        ASSERT_FALSE(head.error);
        size_t end = mp4MovieEnd(head.value.firstBytes, size_t{4} << 20);
        if (!c.stated) {
            EXPECT_EQ(end, 0u);
            continue;
        }
        ASSERT_GT(end, 0u);
        head = headRequest(files.url(c.name), "", "", {}, std::chrono::seconds(20), end);
        ASSERT_FALSE(head.error);
        ASSERT_EQ(head.value.firstBytes.size(), end);
        Mp4Movie movie = mp4Movie(head.value.firstBytes);
        // Fewer bytes do not state it.
        EXPECT_EQ(mp4Movie(head.value.firstBytes.substr(0, end - 1)).seconds, 0);
        json probe = json::parse(ffprobeGetUrlInfo(bin.path(), files.url(c.name)));
        json video;
        for (const json& stream : probe["streams"]) {
            if (stream.value("codec_type", "") == "video") {
                video = stream;
                break;
            }
        }
        EXPECT_EQ(movie.width, video.value("width", 0));
        EXPECT_EQ(movie.height, video.value("height", 0));
        EXPECT_EQ(movie.seconds, std::stod(probe["format"].value("duration", "0")));
        EXPECT_EQ(head.value.length, std::stoll(probe["format"].value("size", "0")));
    }
}

}  // namespace
