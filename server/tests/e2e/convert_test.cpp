// Conversions end to end: the real tovmar, the real ffmpeg and ffprobe, media made by ffmpeg for
// each test.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "convertServer.h"
#include "mediaFixtures.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Drives a running server through its commands and judges the result by the files on disk. A test
// makes a source in `media`, adds it as a task, stores settings that send the MP3 to `out`, starts
// the conversion and then polls the task. Conversions go on in the background after a command has
// answered, so a file may be probed once its task shows "finish" and not before. The tests share
// the fixture's code but no state: gtest builds a new fixture for each, so ids count from 1 and
// literal ids can be used.
class Conversions : public ::testing::Test {
  protected:
    // A fatal failure here makes gtest skip the test body, so no test sends commands to a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(server.start()) << server.stderrText(); }

    // A five-minute source whose conversion at 320 kbit/s and 48000 Hz takes a few seconds.
    int64_t addLongTask(const std::string& name = "long") {
        // EXPECT instead of ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns an id. The numbers are the length in seconds, the picture height and
        // the sample rate.
        EXPECT_TRUE(media::video(media.file(name + ".mkv"), 300, 48, 22050));
        json list = server.add({media.file(name + ".mkv")});
        // The newest task comes first in the list. `at` throws on an empty list or a missing key,
        // so a failed add ends the test here and not later with a wrong id.
        int64_t id = list.at(0).at("id");
        EXPECT_TRUE(server
                        .data("saveConvertSetting", {{"id", id},
                                                     {"audioBitrate", "320"},
                                                     {"audioSampleRate", "48000"},
                                                     {"convertPath", out.path() + "/"},
                                                     {"volume", 100}})
                        .is_object());
        return id;
    }
    // The temporary output the running task of `id` writes.
    std::string temporaryOutput(const std::string& prefix) {
        // Looks for a name that begins with the prefix and a dash and ends in "-temp.mp3". An
        // empty result means that no such file exists at this moment, which the tests use as a
        // state to wait for.
        for (const auto& entry : fs::directory_iterator(out.path())) {
            std::string name = entry.path().filename().string();
            // `rfind` from position 0 is a starts-with test. The ending has nine characters, and
            // the length check keeps `size() - 9` from wrapping round on a shorter name.
            if (name.rfind(prefix + "-", 0) == 0 && name.size() > 9 &&
                name.compare(name.size() - 9, 9, "-temp.mp3") == 0) {
                return entry.path().string();
            }
        }
        return {};
    }
    // Waits for a lower bound and ignores the status, so a task that has already finished with 100
    // passes too. Callers that need a running task rely on the long source for that.
    bool waitProgress(int64_t id, int64_t atLeast) {
        return waitFor(
            [&] {
                json item = server.task(id);
                // The type is checked first because `value` throws on JSON that is not an object.
                return item.is_object() && item.value("progress", 0) >= atLeast;
            },
            std::chrono::seconds(60), std::chrono::milliseconds(50));
    }

    ConvertServer server;
    TempDir media;
    TempDir out;
};

}  // namespace

TEST_F(Conversions, AddWithPicturesThenConvertWithSettings) {
    ASSERT_TRUE(media::video(media.file("clip.mp4"), 8, 120, 44100));
    ASSERT_TRUE(media::video(media.file("short.mp4"), 3));
    json list = server.add({media.file("clip.mp4"), media.file("short.mp4")});
    // Tasks are listed newest first while ids follow the order of adding: "clip" is task 1 at
    // index 1, "short" is task 2 at index 0.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["name"], "clip");
    // The picture lies in the program's own folder, not beside the user's video.
    std::string picture = list[1]["thumbnail"];
    EXPECT_EQ(picture.rfind(server.dataDir() + "/thumbnails/convert-", 0), 0u) << picture;
    EXPECT_TRUE(fileExists(picture));
    EXPECT_FALSE(fileExists(media.file("clip.jpg")));
    EXPECT_EQ(list[1]["duration"], 8);
    EXPECT_EQ(list[1]["quality"], "120p");
    EXPECT_EQ(list[1]["samplingRate"], "44100");
    EXPECT_EQ(list[1]["format"], "mp4");
    EXPECT_EQ(list[1]["size"], fs::file_size(media.file("clip.mp4")));
    EXPECT_EQ(list[0]["thumbnail"], "");  // 3 seconds: no picture at 5 seconds
    EXPECT_FALSE(fileExists(media.file("short.jpg")));

    // The bit rate is given here in kbit/s: "192" has to come out as 192000 in the probe below.
    // BitRateMadeIsTheOneShown passes full bits per second instead.
    ASSERT_TRUE(server
                    .data("saveConvertSetting", {{"id", 1},
                                                 {"audioBitrate", "192"},
                                                 {"audioSampleRate", "32000"},
                                                 {"convertPath", out.path() + "/"},
                                                 {"volume", 100}})
                    .is_object());
    // Empty strings leave the bit rate and the sample rate to the server.
    ASSERT_TRUE(server
                    .data("saveConvertSetting", {{"id", 2},
                                                 {"audioBitrate", ""},
                                                 {"audioSampleRate", ""},
                                                 {"convertPath", out.path() + "/"},
                                                 {"volume", 100}})
                    .is_object());
    // The inner braces become a JSON array, so one command starts both tasks.
    json started = server.data("convert", {{"id", {1, 2}}});
    ASSERT_TRUE(started.is_object()) << server.lastReply;
    ASSERT_TRUE(server.waitStatus(1, "finish"));
    ASSERT_TRUE(server.waitStatus(2, "finish"));

    json finished = server.finished();
    ASSERT_EQ(finished.size(), 2u);
    // The finished list has the newer task first as well, so task 1 is at index 1.
    json clip = finished[1];
    EXPECT_EQ(clip["name"], "clip");
    EXPECT_EQ(clip["file"], out.file("clip.mp3"));
    EXPECT_EQ(clip["progress"], 100);
    EXPECT_EQ(clip["size"], fs::file_size(out.file("clip.mp3")));
    EXPECT_GT(clip["finishTime"].get<int64_t>(), 1600000000);
    EXPECT_GT(clip["totalTime"].get<int64_t>(), 0);
    json probe = media::probe(out.file("clip.mp3"));
    EXPECT_EQ(probe["streams"][0]["bit_rate"], "192000");
    EXPECT_EQ(probe["streams"][0]["sample_rate"], "32000");
    // MP3 sound is stored in whole frames of 1152 samples, 36 ms at 32000 Hz, so the length cannot
    // match the source exactly.
    EXPECT_NEAR(media::durationOf(out.file("clip.mp3")), 8, 0.2);

    // An automatic bit rate becomes the one the output was written with (the worker learns it
    // after the task shows "finish").
    std::string written = media::probe(out.file("short.mp3"))["streams"][0]["bit_rate"];
    // ffprobe reports the bit rate as a string and the task holds it as one, so the two compare
    // without conversion.
    EXPECT_TRUE(waitFor([&] { return server.task(2)["audioBitrate"] == written; }));
    EXPECT_EQ(media::probe(out.file("short.mp3"))["streams"][0]["sample_rate"], "44100");
    // Only the final files are left: no temporary name.
    EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator()), 2);
}

TEST_F(Conversions, TakenNamesGetSuffixes) {
    ASSERT_TRUE(media::video(media.file("clip.mp4"), 2));
    writeFile(out.file("clip.mp3"), "already here");
    // The same file twice gives two separate tasks that both want the name "clip".
    server.add({media.file("clip.mp4"), media.file("clip.mp4")});
    for (int64_t id : {1, 2}) {
        ASSERT_TRUE(
            server.data("saveConvertSetting", {{"id", id}, {"convertPath", out.path() + "/"}})
                .is_object());
    }
    // The tasks run one after the other, so the first output is already on disk when the second
    // name is chosen.
    ASSERT_TRUE(server.data("convert", {{"id", {1}}}).is_object());
    ASSERT_TRUE(server.waitStatus(1, "finish"));
    ASSERT_TRUE(server.data("convert", {{"id", {2}}}).is_object());
    ASSERT_TRUE(server.waitStatus(2, "finish"));
    json finished = server.finished();
    // "clip.mp3" is taken by the file written above, so task 1 gets "clip(1)". Task 2 finds both
    // names taken, and the suffix is put on the name already tried: "clip(1)(1)", not "clip(2)".
    EXPECT_EQ(finished[1]["name"], "clip(1)");
    EXPECT_EQ(finished[1]["file"], out.file("clip(1).mp3"));
    EXPECT_EQ(finished[0]["name"], "clip(1)(1)");
    // The file that was there first must keep its content, which shows that the conversion did not
    // write over it.
    EXPECT_EQ(readFile(out.file("clip.mp3")), "already here");
    EXPECT_GT(media::durationOf(out.file("clip(1)(1).mp3")), 1.5);
}

TEST_F(Conversions, ProgressRisesWhileConverting) {
    int64_t first = addLongTask("first");
    int64_t second = addLongTask("second");
    json started = server.data("convert", {{"id", {first, second}}});
    ASSERT_TRUE(started.is_object()) << server.lastReply;
    ASSERT_EQ(started["list"].size(), 2u);
    // The reply to "convert" itself must show both tasks as converting, so nothing is polled here.
    EXPECT_EQ(started["list"][0]["status"], "converting");
    EXPECT_EQ(started["list"][1]["status"], "converting");

    std::vector<int64_t> seen;
    // Collects a sample at each poll while the task runs and stops at the first other status. The
    // final 100 of a finished task therefore stays out of `seen`.
    ASSERT_TRUE(waitFor(
        [&] {
            json item = server.task(first);
            if (item.value("status", "") != "converting") {
                return true;
            }
            seen.push_back(item.value("progress", 0));
            return false;
        },
        std::chrono::seconds(60), std::chrono::milliseconds(200)));
    // Must come before `front` and `back`, which are undefined on an empty vector.
    ASSERT_FALSE(seen.empty());
    // Equal neighbours count as sorted, which is needed because two polls may see the same
    // progress. Samples such as 0, 0, 40, 80 pass: sorted, two values strictly between 0 and 100,
    // and the last above the first.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    auto between =
        std::count_if(seen.begin(), seen.end(), [](int64_t p) { return p > 0 && p < 100; });
    EXPECT_GE(between, 2) << ::testing::PrintToString(seen);
    EXPECT_LT(seen.front(), seen.back());
    // The sampling loop also ends when a task fails or pauses, so the status still has to be
    // checked.
    ASSERT_TRUE(server.waitStatus(first, "finish", std::chrono::seconds(60)));
    ASSERT_TRUE(server.waitStatus(second, "finish", std::chrono::seconds(60)));
    EXPECT_EQ(server.task(first)["progress"], 100);
    EXPECT_NEAR(media::durationOf(out.file("first.mp3")), 300, 1);
}

TEST_F(Conversions, PauseThenResumeStartsOver) {
    int64_t id = addLongTask();
    ASSERT_TRUE(server.data("convert", {{"id", {id}}}).is_object());
    // Waits until a good part is done, so that the paused progress is clearly above zero while
    // most of the source is still to come.
    ASSERT_TRUE(waitProgress(id, 25));
    ASSERT_TRUE(server.data("pauseConvert", {{"id", {id}}}).is_object()) << server.lastReply;
    ASSERT_TRUE(server.waitStatus(id, "pause"));
    int64_t pausedProgress = server.task(id)["progress"];
    EXPECT_GE(pausedProgress, 25);
    EXPECT_LT(pausedProgress, 100);
    // The cancelled run's partial output is gone, and nothing writes it again.
    EXPECT_TRUE(temporaryOutput("long").empty());
    // Succeeds when the wait runs out: for half a second no temporary file may come back, as it
    // would if the old ffmpeg were still at work.
    EXPECT_FALSE(
        waitFor([&] { return !temporaryOutput("long").empty(); }, std::chrono::milliseconds(500)));

    ASSERT_TRUE(server.data("resumeConvert", {{"id", {id}}}).is_object()) << server.lastReply;
    EXPECT_EQ(server.task(id)["status"], "converting");
    // The new run writes its output from the start.
    EXPECT_TRUE(waitFor([&] { return !temporaryOutput("long").empty(); }, std::chrono::seconds(10),
                        std::chrono::milliseconds(2)));
    std::string temporary = temporaryOutput("long");
    ASSERT_TRUE(server.waitStatus(id, "finish", std::chrono::seconds(60)));
    // The full 300 seconds show that the resumed run converted the source from its beginning and
    // not just the part left at the pause.
    EXPECT_NEAR(media::durationOf(out.file("long.mp3")), 300, 1);
    EXPECT_FALSE(fileExists(temporary));
}

TEST_F(Conversions, DeleteRunningTaskLeavesItsFiles) {
    int64_t id = addLongTask();
    ASSERT_TRUE(server.data("convert", {{"id", {id}}}).is_object());
    ASSERT_TRUE(waitProgress(id, 5));
    // The name has to be read while the task still runs. It is the only handle on the file once
    // the task is deleted.
    std::string temporary = temporaryOutput("long");
    ASSERT_FALSE(temporary.empty());
    ASSERT_TRUE(server.data("deleteConvert", {{"id", {id}}, {"isFinished", false}}).is_object());
    EXPECT_EQ(server.unfinished(), json::array());
    // Unlike a pause, which removes the partial output, deleting the task leaves it in the folder.
    EXPECT_TRUE(fileExists(temporary));
    EXPECT_TRUE(fileExists(media.file("long.mkv")));
    // ffmpeg has ended: the file stops growing and stays.
    EXPECT_TRUE(waitFor([&] {
        // The inner wait looks for a change of size during 300 ms and the outer one repeats until
        // there is none. The size is read afresh on each try, so a last write after the delete
        // only costs another round.
        auto before = fs::file_size(temporary);
        return !waitFor([&] { return fs::file_size(temporary) != before; },
                        std::chrono::milliseconds(300));
    }));
    EXPECT_TRUE(fileExists(temporary));
}

TEST_F(Conversions, RenameFinishedAndRefuseTakenName) {
    ASSERT_TRUE(media::video(media.file("clip.mp4"), 2));
    ASSERT_TRUE(media::video(media.file("other.mp4"), 2));
    server.add({media.file("clip.mp4"), media.file("other.mp4")});
    ASSERT_TRUE(server.data("saveConvertSetting", {{"id", 1}, {"convertPath", out.path() + "/"}})
                    .is_object());
    ASSERT_TRUE(server.data("saveConvertSetting", {{"id", 2}, {"convertPath", out.path() + "/"}})
                    .is_object());
    ASSERT_TRUE(server.data("convert", {{"id", {1, 2}}}).is_object());
    ASSERT_TRUE(server.waitStatus(1, "finish"));
    ASSERT_TRUE(server.waitStatus(2, "finish"));

    // The id goes as a string here and as a number in the next rename; both forms have to work.
    ASSERT_TRUE(server.data("renameConvert", {{"id", "1"}, {"name", "song"}}).is_object())
        << server.lastReply;
    json renamed = server.task(1);
    EXPECT_EQ(renamed["name"], "song");
    EXPECT_EQ(renamed["file"], out.file("song.mp3"));
    EXPECT_TRUE(fileExists(out.file("song.mp3")));
    EXPECT_FALSE(fileExists(out.file("clip.mp3")));

    // `data` gives null for a refused command, and `lastReply` keeps the whole answer, so the code
    // and the message can be compared in one step.
    EXPECT_TRUE(server.data("renameConvert", {{"id", 2}, {"name", "song"}}).is_null());
    EXPECT_EQ(server.lastReply,
              json::parse(R"({"code":10,"msg":"error: file already exists","data":{}})"));
    // A refused rename must leave both the record and the file under the old name.
    EXPECT_EQ(server.task(2)["name"], "other");
    EXPECT_EQ(server.task(2)["file"], out.file("other.mp3"));
    EXPECT_TRUE(fileExists(out.file("other.mp3")));
}

TEST_F(Conversions, RenameConvertingTaskStartsOverUnderTheNewName) {
    int64_t id = addLongTask();
    ASSERT_TRUE(server.data("convert", {{"id", {id}}}).is_object());
    ASSERT_TRUE(waitProgress(id, 10));
    std::string temporary = temporaryOutput("long");
    // This overload of `file_size` throws when the file is missing, so the conversion must be
    // writing its output by now.
    auto sizeBefore = fs::file_size(temporary);
    ASSERT_TRUE(
        server.data("renameConvert", {{"id", std::to_string(id)}, {"name", "renamed"}}).is_object())
        << server.lastReply;
    // The stopped run's output is removed (or already rewritten from the start).
    EXPECT_TRUE(waitFor(
        [&] {
            // The overload with an error code does not throw. A removed file sets `ec`, and the
            // size returned then is the largest possible value, so `ec` has to be tested before
            // the comparison.
            std::error_code ec;
            auto size = fs::file_size(temporary, ec);
            return ec || size < sizeBefore;
        },
        std::chrono::seconds(10), std::chrono::milliseconds(2)));
    EXPECT_TRUE(server.waitStatus(id, "converting"));
    EXPECT_EQ(server.task(id)["name"], "renamed");
    ASSERT_TRUE(server.waitStatus(id, "finish", std::chrono::seconds(60)));
    // The rename came while the task was running, yet the MP3 must end up under the new name and,
    // as the next line checks, at full length.
    EXPECT_EQ(server.task(id)["file"], out.file("renamed.mp3"));
    EXPECT_NEAR(media::durationOf(out.file("renamed.mp3")), 300, 1);
}

TEST_F(Conversions, RestartShowsConvertingTaskAsPaused) {
    int64_t id = addLongTask();
    ASSERT_TRUE(server.data("convert", {{"id", {id}}}).is_object());
    ASSERT_TRUE(waitProgress(id, 5));
    // SIGKILL cannot be caught, so the server gets no chance to tidy its records on the way out.
    // What the task shows later comes from what was stored during the run and what the new start
    // makes of it.
    server.signal(SIGKILL);
    ASSERT_TRUE(server.waitExit());
    ASSERT_TRUE(server.start()) << server.stderrText();
    json item = server.task(id);
    ASSERT_TRUE(item.is_object()) << server.lastReply;
    EXPECT_EQ(item["status"], "pause");
    // A progress above zero shows that it was stored while the conversion ran, not just at its
    // end.
    EXPECT_GT(item["progress"].get<int64_t>(), 0);
    EXPECT_LT(item["progress"].get<int64_t>(), 100);
    // It converts again when asked.
    ASSERT_TRUE(server.data("resumeConvert", {{"id", {id}}}).is_object()) << server.lastReply;
    EXPECT_EQ(server.task(id)["status"], "converting");
    // `isAll` pauses without a list of ids. It also stops the long conversion, so the test need
    // not wait for its end.
    ASSERT_TRUE(server.data("pauseConvert", {{"isAll", true}}).is_object());
    EXPECT_TRUE(server.waitStatus(id, "pause"));
}

namespace {

// ffmpeg's volumedetect of a file: its mean volume in dB.
double meanVolume(const std::string& file) {
    // ffmpeg writes the filter's report to standard error, so both outputs are captured together.
    // The null muxer decodes the file without writing one.
    ProcessRun run = runProcess(
        media::toolPath("ffmpeg"),
        {"-hide_banner", "-nostats", "-i", file, "-af", "volumedetect", "-f", "null", "-"},
        ProcessOutput::CaptureMerged);
    size_t at = run.output.find("mean_volume: ");
    // The label is 13 characters long, and `stod` stops at the blank before the unit:
    // "mean_volume: -21.1 dB" gives -21.1. A missing label gives 0, which the caller refuses.
    return at == std::string::npos ? 0 : std::stod(run.output.substr(at + 13));
}

}  // namespace

// The volume of a task changes the loudness of its MP3: 200 is about 6 dB louder than 100,
// 50 about 6 dB quieter; 0 (a task stored without a volume) is the same as 100.
TEST_F(Conversions, VolumeChangesTheLoudness) {
    // The tone lies well below full scale, so that doubling it does not clip.
    ASSERT_TRUE(media::video(media.file("tone.mp4"), 4));
    // One source is added four times, so the volume is the one thing that differs between the
    // outputs.
    json list = server.add({media.file("tone.mp4"), media.file("tone.mp4"), media.file("tone.mp4"),
                            media.file("tone.mp4")});
    ASSERT_EQ(list.size(), 4u);
    const int64_t volumes[] = {50, 100, 200, 0};
    std::map<int64_t, int64_t> idOfVolume;
    json ids = json::array();
    for (size_t i = 0; i < 4; ++i) {
        int64_t id = list[i]["id"];
        ASSERT_TRUE(server
                        .data("saveConvertSetting", {{"id", id},
                                                     {"audioBitrate", "192"},
                                                     {"convertPath", out.path() + "/"},
                                                     {"volume", volumes[i]}})
                        .is_object());
        // Renaming before the start gives each output a name that tells its volume, such as
        // "v50.mp3". Otherwise all four would want "tone.mp3" and get suffixes.
        ASSERT_TRUE(server
                        .data("renameConvert", {{"id", std::to_string(id)},
                                                {"name", "v" + std::to_string(volumes[i])}})
                        .is_object());
        idOfVolume[volumes[i]] = id;
        ids.push_back(id);
    }
    ASSERT_TRUE(server.data("convert", {{"id", ids}}).is_object()) << server.lastReply;
    std::map<int64_t, double> mean;
    for (int64_t volume : volumes) {
        ASSERT_TRUE(server.waitStatus(idOfVolume[volume], "finish", std::chrono::seconds(60)));
        mean[volume] = meanVolume(out.file("v" + std::to_string(volume) + ".mp3"));
        ASSERT_NE(mean[volume], 0) << volume;
    }
    // Doubling the amplitude adds 20 * log10(2) = 6.02 dB and halving takes the same away. The
    // margin of 0.5 dB leaves room for what MP3 encoding changes.
    EXPECT_NEAR(mean[200] - mean[100], 6.02, 0.5);
    EXPECT_NEAR(mean[50] - mean[100], -6.02, 0.5);
    EXPECT_NEAR(mean[0], mean[100], 0.1);
}

// A source without picture converts with a progress that rises from ffmpeg's report.
TEST_F(Conversions, SoundOnlySourceShowsProgress) {
    ASSERT_TRUE(media::audioOnly(media.file("song.m4a"), 240));
    json list = server.add({media.file("song.m4a")});
    ASSERT_EQ(list.size(), 1u);
    int64_t id = list[0]["id"];
    EXPECT_EQ(list[0]["quality"], "");
    EXPECT_FALSE(fileExists(media.file("song.jpg")));
    ASSERT_TRUE(server
                    .data("saveConvertSetting", {{"id", id},
                                                 {"audioBitrate", "320"},
                                                 {"audioSampleRate", "48000"},
                                                 {"convertPath", out.path() + "/"},
                                                 {"volume", 100}})
                    .is_object());
    ASSERT_TRUE(server.data("convert", {{"id", {id}}}).is_object());
    std::vector<int64_t> seen;
    // Sampled like the video case, but twice as often, and one value strictly between 0 and 100 is
    // enough below.
    ASSERT_TRUE(waitFor(
        [&] {
            json item = server.task(id);
            if (item.value("status", "") != "converting") {
                return true;
            }
            seen.push_back(item.value("progress", 0));
            return false;
        },
        std::chrono::seconds(60), std::chrono::milliseconds(100)));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](int64_t p) { return p > 0 && p < 100; }),
              1)
        << ::testing::PrintToString(seen);
    ASSERT_TRUE(server.waitStatus(id, "finish", std::chrono::seconds(60)));
    EXPECT_NEAR(media::durationOf(out.file("song.mp3")), 240, 1);
}

namespace {

// A video whose sound is MP3 at `kbps` (an MP4 states each stream's bit rate), with a title tag
// when `title` is not empty.
bool videoAt(const std::string& path, int kbps, const std::string& title = {}) {
    std::vector<std::string> args = {
        "-f",   "lavfi",      "-i",   "testsrc=size=160x120:rate=10",
        "-f",   "lavfi",      "-i",   "sine=frequency=440:sample_rate=44100",
        "-t",   "6",          "-c:v", "mpeg4",
        "-c:a", "libmp3lame", "-b:a", std::to_string(kbps) + "k"};
    if (!title.empty()) {
        // ffmpeg applies options to the output file named after them, so the title has to be added
        // before the path.
        args.insert(args.end(), {"-metadata", "title=" + title});
    }
    args.push_back(path);
    return media::ffmpeg(args);
}

// The audio stream's bit rate and the picture stream of an MP3, as ffprobe reports them.
std::string audioBitrateOf(const json& probe) {
    // The defaults turn a probe without streams, or a stream without a bit rate, into an empty
    // string instead of an exception.
    for (const json& stream : probe.value("streams", json::array())) {
        if (stream.value("codec_type", "") == "audio") {
            return stream.value("bit_rate", "");
        }
    }
    return {};
}
bool hasCover(const json& probe) {
    for (const json& stream : probe.value("streams", json::array())) {
        // ffprobe lists a cover as a video stream, and the attached_pic flag is what tells it from
        // a moving picture.
        if (stream.value("codec_type", "") == "video" &&
            stream.value("disposition", json::object()).value("attached_pic", 0) == 1) {
            return true;
        }
    }
    return false;
}

}  // namespace

// What the row promises is what is made: each entry of the bit-rate list, and the automatic
// choice, which asks for the tier the row shows for the source's bit rate.
TEST_F(Conversions, BitRateMadeIsTheOneShown) {
    // The source's rate is in kbit/s, while `chosen` and `made` are in bits per second, the form
    // ffprobe reports.
    struct Case {
        int sourceKbps;
        std::string chosen;  // "" = automatic
        std::string made;
    };
    // The automatic choice lands above the source where it can: 96 gives 128000 and 192 gives
    // 256000, while 320 stays at 320000. An explicit choice is kept whether it lies above or below
    // the source's 192.
    const Case cases[] = {
        {96, "", "128000"},        {192, "", "256000"},       {320, "", "320000"},
        {192, "320000", "320000"}, {192, "256000", "256000"}, {192, "128000", "128000"},
    };
    int64_t id = 0;
    for (const Case& c : cases) {
        ++id;
        std::string name = "s" + std::to_string(id);
        ASSERT_TRUE(videoAt(media.file(name + ".mp4"), c.sourceKbps));
        json list = server.add({media.file(name + ".mp4")});
        // Makes sure that the ids run 1, 2, 3 in the order of the cases, since the loops below
        // count them again instead of storing them.
        ASSERT_EQ(list.at(0).at("id"), id);
        ASSERT_TRUE(server
                        .data("saveConvertSetting", {{"id", id},
                                                     {"audioBitrate", c.chosen},
                                                     {"audioSampleRate", ""},
                                                     {"convertPath", out.path() + "/"},
                                                     {"volume", 100}})
                        .is_object());
    }
    std::vector<int64_t> ids;
    for (int64_t i = 1; i <= id; ++i) {
        ids.push_back(i);
    }
    ASSERT_TRUE(server.data("convert", {{"id", ids}}).is_object()) << server.lastReply;
    id = 0;
    for (const Case& c : cases) {
        ++id;
        ASSERT_TRUE(server.waitStatus(id, "finish")) << id;
        std::string made =
            audioBitrateOf(media::probe(out.file("s" + std::to_string(id) + ".mp3")));
        // Measured in the file itself; the check after it compares the task's record, which may
        // follow a moment later.
        EXPECT_EQ(made, c.made) << c.sourceKbps << " " << c.chosen;
        // The finished task keeps the bit rate it was made with.
        EXPECT_TRUE(waitFor([&] { return server.task(id)["audioBitrate"] == c.made; })) << id;
    }
}

// A file ffprobe finds no sound in is refused with its reason; the others are added.
TEST_F(Conversions, NoMediaIsRefusedBesideARealSource) {
    media::notMedia(media.file("notmedia.mp4"));
    ASSERT_TRUE(media::video(media.file("clip.mp4"), 2));
    // One refused file makes the whole command answer with an error, so `data` is null even though
    // the other file was added.
    EXPECT_TRUE(
        server.data("addConvert", {{"file", {media.file("notmedia.mp4"), media.file("clip.mp4")}}})
            .is_null());
    // The outer code and message repeat those of the refused file, and the `refused` list names
    // the file they belong to.
    EXPECT_EQ(
        server.lastReply,
        json({{"code", 206},
              {"msg", "file is not a video or audio file"},
              {"data",
               {{"refused", json::array({{{"file", media.file("notmedia.mp4")},
                                          {"code", 206},
                                          {"msg", "file is not a video or audio file"}}})}}}}));
    json list = server.unfinished();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["name"], "clip");
}

// A converted MP3 carries the source's title (else the file name) and a cover: the source's
// own picture, else the still picture of the task. Deleting the task removes that picture.
TEST_F(Conversions, Mp3CarriesTitleAndCover) {
    ASSERT_TRUE(videoAt(media.file("tagged.mp4"), 128, "Évening Sky"));
    ASSERT_TRUE(videoAt(media.file("plain.mp4"), 128));
    // Sound with its own cover picture.
    ASSERT_TRUE(media::ffmpeg({"-f",
                               "lavfi",
                               "-i",
                               "sine=frequency=440:sample_rate=44100",
                               "-f",
                               "lavfi",
                               "-i",
                               "color=c=red:size=64x64",
                               "-frames:v",
                               "1",
                               "-t",
                               "3",
                               "-map",
                               "0:a",
                               "-map",
                               "1:v",
                               "-c:a",
                               "aac",
                               "-c:v",
                               "mjpeg",
                               "-disposition:v",
                               "attached_pic",
                               media.file("song.m4a")}));
    json list =
        server.add({media.file("tagged.mp4"), media.file("plain.mp4"), media.file("song.m4a")});
    ASSERT_EQ(list.size(), 3u);
    // Newest first again: index 2 is task 1, the tagged video. At six seconds it is long enough
    // for the still picture taken at 5 seconds.
    std::string picture = list[2]["thumbnail"];
    ASSERT_TRUE(fileExists(picture));
    for (int64_t id : {1, 2, 3}) {
        ASSERT_TRUE(
            server.data("saveConvertSetting", {{"id", id}, {"convertPath", out.path() + "/"}})
                .is_object());
    }
    ASSERT_TRUE(server.data("convert", {{"id", {1, 2, 3}}}).is_object());
    // The tagged source keeps its own title, accent included; the other two have none and fall
    // back to the file name without its extension.
    const std::pair<const char*, const char*> expected[] = {
        {"tagged.mp3", "Évening Sky"}, {"plain.mp3", "plain"}, {"song.mp3", "song"}};
    for (int64_t id : {1, 2, 3}) {
        ASSERT_TRUE(server.waitStatus(id, "finish")) << id;
    }
    for (const auto& [file, title] : expected) {
        json probe = media::probe(out.file(file));
        EXPECT_EQ(probe["format"]["tags"].value("title", ""), title) << file;
        EXPECT_TRUE(hasCover(probe)) << file << probe.dump();
        EXPECT_FALSE(audioBitrateOf(probe).empty()) << file;
    }
    // `isFinished` picks the finished list. The task's still picture goes with it, but the MP3
    // belongs to the user and stays.
    ASSERT_TRUE(server.data("deleteConvert", {{"id", {1}}, {"isFinished", true}}).is_object());
    EXPECT_FALSE(fileExists(picture));
    EXPECT_TRUE(fileExists(out.file("tagged.mp3")));
}
