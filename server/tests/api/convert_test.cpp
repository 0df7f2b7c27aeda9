// The conversion commands over HTTP: members, replies and failures. A stand-in ffmpeg plays the
// runs (one that never ends, one that crashes, one that writes its output at once), so that
// each case is shown exactly and quickly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "convertServer.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::ElementsAre;

namespace {

// A still picture is "made" at once; a conversion runs as `conversion` says.
json ffmpegBehaviour(const json& conversion) {
    json behaviour = conversion;
    // The thumbnail run (-n) writes nothing; the server's version probe (-version), which may
    // come at any moment, answers at once instead of behaving like a conversion.
    behaviour["rules"] =
        json::array({{{"when", "-n"}}, {{"when", "-version"}, {"stdout", "ffmpeg version 5.1\n"}}});
    return behaviour;
}
const json kHang = {{"hang", true}};
const json kWritesOutput = {
    {"writeFiles", json::array({{{"path", "{last}"}, {"content", "mp3"}}})}};

TovmarServer::Options fakeTools(bool withFfprobe = true) {
    TovmarServer::Options options;
    options.tools["ffmpeg"] = fakeTool();
    options.tools["ffprobe"] = withFfprobe ? fakeTool() : "";
    return options;
}

class ConvertCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        setBehaviour(kHang);
        ASSERT_TRUE(server.start()) << server.stderrText();
    }
    void setBehaviour(const json& conversion) {
        writeFile(server.exeDir() + "/ffmpeg.json", ffmpegBehaviour(conversion).dump());
    }
    std::string source(const std::string& name, size_t bytes = 10) {
        writeFile(media.file(name), std::string(bytes, 'v'));
        return media.file(name);
    }
    // The error envelope of the last reply, as text.
    std::string lastError() { return server.lastReply.dump(); }

    ConvertServer server{fakeTools()};
    TempDir media;
};

}  // namespace

TEST_F(ConvertCommands, AddMakesOneWaitingTaskPerPathNewestFirst) {
    json single = server.data("addConvert", {{"file", source("one.mp4")}});
    EXPECT_EQ(single, json({{"list", json::array()}}));
    EXPECT_EQ(server.unfinished(), json::array());

    json list = server.add({source("a.mp4", 11), source("b.mkv", 22)});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["id"], 2);
    EXPECT_EQ(list[0]["name"], "b");
    EXPECT_EQ(list[0]["size"], 22);
    EXPECT_EQ(list[1]["id"], 1);
    EXPECT_EQ(hostPath(list[1]["file"].get<std::string>()), media.file("a.mp4"));
    EXPECT_EQ(hostPath(list[1]["filePath"].get<std::string>()), media.path() + "/");
    for (const json& item : list) {
        EXPECT_EQ(item["status"], "waiting");
        EXPECT_EQ(item["progress"], 0);
        EXPECT_EQ(item["volume"], 100);
    }
    // The picture is asked for before the reply, in the program's own picture folder: never
    // beside the user's source. (The version probe's "-version" may come first; the Windows
    // build names paths its way.)
    std::vector<std::string> picture;
    for (const auto& call : fakeCalls(server.exeDir(), "ffmpeg")) {
        if (picture.empty() && call != std::vector<std::string>{"-version"}) {
            for (const std::string& arg : call) {
                picture.push_back(hostPath(arg));
            }
        }
    }
    ASSERT_EQ(picture.size(), 10u);
    EXPECT_THAT(std::vector<std::string>(picture.begin(), picture.end() - 1),
                ElementsAre("-n", "-i", "file:" + media.file("a.mp4"), "-ss", "5", "-vframes", "1",
                            "-update", "1"));
    // (Its path after "file:" in this machine's form.)
    EXPECT_EQ(picture.back().rfind("file:", 0), 0u) << picture.back();
    EXPECT_EQ(
        hostPath(picture.back().substr(5)).rfind(server.dataDir() + "/thumbnails/convert-", 0), 0u)
        << picture.back();
}

TEST_F(ConvertCommands, ConvertRefusals) {
    server.add({source("a.mp4"), source("b.mp4"), source("c.mp4")});

    json reply = server.command("convert", {{"id", 1}});
    EXPECT_EQ(reply, json::parse(R"({"code":203,"msg":"ids is not an array","data":{}})"));
    EXPECT_EQ(server.post(json{{"uuid", server.uuid()}, {"cmd", "convert"}}).status, 500);

    // Task 1 starts, then the unknown id ends the walk.
    EXPECT_TRUE(server.data("convert", {{"id", {1, 99}}}).is_null());
    EXPECT_EQ(server.lastReply,
              json::parse(R"({"code":205,"msg":"video is not in convert list","data":{}})"));
    EXPECT_EQ(server.task(1)["status"], "converting");
    EXPECT_TRUE(server.data("convert", {{"id", {"05"}}}).is_null());
    EXPECT_EQ(server.lastReply["code"], 205);

    // The text "1" names task 1 as well as the number does.
    EXPECT_TRUE(server.data("convert", {{"id", {"1"}}}).is_null());
    EXPECT_EQ(server.lastReply,
              json::parse(R"({"code":201,"msg":"video is not converting","data":{}})"));

    fs::remove(media.file("b.mp4"));
    EXPECT_TRUE(server.data("convert", {{"id", {2}}}).is_null());
    EXPECT_EQ(server.lastReply,
              json::parse(R"({"code":30,"msg":"file does not exist","data":{}})"));
    EXPECT_EQ(server.task(2)["status"], "waiting");

    // Slow enough that the reply, built as the run starts, still shows it converting.
    json slowOutput = kWritesOutput;
    slowOutput["sleepMs"] = 1500;
    setBehaviour(slowOutput);
    json started = server.data("convert", {{"id", {3}}});
    ASSERT_TRUE(started.is_object()) << lastError();
    EXPECT_EQ(started["list"][0]["id"], 3);
    EXPECT_EQ(started["list"][0]["status"], "converting");
    ASSERT_TRUE(server.waitStatus(3, "finish"));
    EXPECT_TRUE(server.data("convert", {{"id", {3}}}).is_null());
    EXPECT_EQ(server.lastReply,
              json::parse(R"({"code":204,"msg":"video converting is finished","data":{}})"));
}

TEST_F(ConvertCommands, PauseAndResumeRules) {
    server.add({source("a.mp4"), source("b.mp4")});
    // Naming a task that does not run is a failure; under isAll it is skipped.
    EXPECT_TRUE(server.data("pauseConvert", {{"id", 1}}).is_null());
    EXPECT_EQ(server.lastReply,
              json::parse(R"({"code":201,"msg":"video is not converting","data":{}})"));
    EXPECT_TRUE(server.data("pauseConvert", {{"isAll", true}}).is_object());
    EXPECT_EQ(server.task(1)["status"], "waiting");

    // resumeConvert starts a waiting task too; under isAll every startable task starts.
    EXPECT_TRUE(server.data("resumeConvert", {{"id", "1"}}).is_object()) << lastError();
    EXPECT_EQ(server.task(1)["status"], "converting");
    EXPECT_TRUE(server.data("resumeConvert", {{"id", {1}}}).is_null());
    EXPECT_EQ(server.lastReply["code"], 201);
    EXPECT_TRUE(server.data("resumeConvert", {{"isAll", "true"}}).is_object());
    EXPECT_EQ(server.task(2)["status"], "converting");

    EXPECT_TRUE(server.data("pauseConvert", {{"id", 1}}).is_object()) << lastError();
    ASSERT_TRUE(server.waitStatus(1, "pause"));
    EXPECT_EQ(server.task(2)["status"], "converting");
    EXPECT_TRUE(server.data("pauseConvert", {{"isAll", 1}}).is_object());
    ASSERT_TRUE(server.waitStatus(2, "pause"));
    EXPECT_TRUE(server.data("resumeConvert", {{"id", {2}}}).is_object());
    EXPECT_EQ(server.task(2)["status"], "converting");
}

TEST_F(ConvertCommands, SettingsReplaceAllFour) {
    server.add({source("a.mp4")});
    TempDir out;
    EXPECT_EQ(server.command("saveConvertSetting", {{"id", "1"},
                                                    {"audioBitrate", 192},
                                                    {"audioSampleRate", "22050"},
                                                    {"convertPath", out.path() + "/"},
                                                    {"volume", 150}}),
              json::parse(R"({"code":0,"msg":"success","data":{}})"));
    json item = server.task(1);
    EXPECT_EQ(item["audioBitrate"], "192");
    EXPECT_EQ(item["audioSampleRate"], "22050");
    EXPECT_EQ(item["filePath"], out.path() + "/");
    EXPECT_EQ(item["volume"], 150);

    EXPECT_TRUE(server.data("saveConvertSetting", {{"id", 1}}).is_object());
    item = server.task(1);
    EXPECT_EQ(item["audioBitrate"], "");
    EXPECT_EQ(item["volume"], 0);
    EXPECT_EQ(item["filePath"], "");
    EXPECT_TRUE(server.data("saveConvertSetting", {{"id", 77}, {"volume", 5}}).is_object());
}

TEST_F(ConvertCommands, DeleteByKindKeepsFiles) {
    server.add({source("a.mp4"), source("b.mp4"), source("c.mp4")});
    setBehaviour(kWritesOutput);
    ASSERT_TRUE(server.data("convert", {{"id", {1}}}).is_object());
    ASSERT_TRUE(server.waitStatus(1, "finish"));
    std::string output = hostPath(server.task(1)["file"].get<std::string>());
    setBehaviour({{"hang", true}, {"childPidFile", media.file("child.pid")}});
    ASSERT_TRUE(server.data("convert", {{"id", {2}}}).is_object());
    ASSERT_TRUE(waitFor([&] { return !readFile(media.file("child.pid")).empty(); }));
    pid_t child = std::stoi(readFile(media.file("child.pid")));
    // The Windows stand-in's child is the stand-in again, known by its command line.
    auto childRuns = [&] {
        return windowsBuildUnderTest().empty()
                   ? ::kill(child, 0) == 0
                   : runningProcesses(serverPath(server.exeDir()) + "\\ffmpeg.exe",
                                      "--fake-tool-sleeping-child") > 0;
    };
    EXPECT_TRUE(childRuns());

    // Unfinished tasks named under isFinished are not touched.
    EXPECT_TRUE(server.data("deleteConvert", {{"id", {2, 3}}, {"isFinished", true}}).is_object());
    EXPECT_EQ(server.unfinished().size(), 2u);
    EXPECT_TRUE(server.data("deleteConvert", {{"isAll", true}, {"isFinished", true}}).is_object());
    EXPECT_EQ(server.finished(), json::array());
    EXPECT_EQ(server.unfinished().size(), 2u);
    EXPECT_TRUE(fileExists(output));

    // A running task is stopped first: its ffmpeg and what ffmpeg started end.
    EXPECT_TRUE(server.data("deleteConvert", {{"id", 2}}).is_object());
    EXPECT_TRUE(server.task(2).is_null());
    EXPECT_EQ(server.unfinished().size(), 1u);
    EXPECT_TRUE(waitFor([&] { return !childRuns(); }));
    EXPECT_TRUE(fileExists(media.file("b.mp4")));
}

// A cancelled run (a pause) leaves no partial output in the output folder: the next run starts
// over anyway. The source stays, and the task converts again when started.
TEST_F(ConvertCommands, CancelRemovesThePartialOutput) {
    server.add({source("a.mp4")});
    TempDir out;
    ASSERT_TRUE(server
                    .data("saveConvertSetting",
                          {{"id", 1}, {"convertPath", out.path() + "/"}, {"volume", 100}})
                    .is_object());
    setBehaviour({{"writeFiles", json::array({{{"path", "{last}"}, {"content", "partial"}}})},
                  {"hang", true}});
    ASSERT_TRUE(server.data("convert", {{"id", {1}}}).is_object());
    auto outputs = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    };
    ASSERT_TRUE(waitFor([&] { return outputs().size() == 1; }));
    std::string partial = outputs()[0];
    EXPECT_EQ(partial.rfind("-temp.mp3"), partial.size() - 9) << partial;
    ASSERT_TRUE(server.data("pauseConvert", {{"id", {1}}}).is_object()) << lastError();
    ASSERT_TRUE(server.waitStatus(1, "pause"));
    EXPECT_EQ(outputs(), std::vector<std::string>());
    EXPECT_TRUE(fileExists(media.file("a.mp4")));

    setBehaviour(kWritesOutput);
    ASSERT_TRUE(server.data("convert", {{"id", {1}}}).is_object());
    ASSERT_TRUE(server.waitStatus(1, "finish"));
    EXPECT_THAT(outputs(), ElementsAre("a.mp3"));
}

// A task with an automatic bit rate learns the bit rate of its output only from a run that
// finished: a cancelled or failed run wrote part of a file, and the task stays automatic.
TEST_F(ConvertCommands, AutomaticBitRateLearntOnlyFromAFinishedRun) {
    writeFile(server.exeDir() + "/ffprobe.json",
              json{{"stdout", R"({"streams": [{"codec_type": "audio", "bit_rate": "64000"}],
                                  "format": {"duration": "10"}})"}}
                  .dump());
    server.add({source("a.mp4")});
    const json partial = {{"path", "{last}"}, {"content", "part"}};
    struct Case {
        const char* what;
        json behaviour;
        const char* status;
        std::string bitrate;
    };
    for (const Case& c :
         {Case{"cancelled", {{"writeFiles", {partial}}, {"hang", true}}, "pause", ""},
          Case{"failed", {{"writeFiles", {partial}}, {"exitCode", 1}}, "error", ""},
          Case{"finished", kWritesOutput, "finish", "64000"}}) {
        SCOPED_TRACE(c.what);
        setBehaviour(c.behaviour);
        ASSERT_TRUE(server.data("convert", {{"id", {1}}}).is_object()) << lastError();
        if (std::string(c.status) == "pause") {
            ASSERT_TRUE(server.waitStatus(1, "converting"));
            ASSERT_TRUE(server.data("pauseConvert", {{"id", {1}}}).is_object()) << lastError();
        }
        ASSERT_TRUE(server.waitStatus(1, c.status));
        // A finished run's output is probed after the task shows "finish", outside the lock.
        if (!c.bitrate.empty()) {
            EXPECT_TRUE(waitFor([&] { return server.task(1)["audioBitrate"] == c.bitrate; }));
        }
        EXPECT_EQ(server.task(1)["audioBitrate"], c.bitrate);
    }
}

TEST_F(ConvertCommands, RenameRefusals) {
    server.add({source("a.mp4")});
    EXPECT_EQ(
        server
            .post(
                json{{"uuid", server.uuid()}, {"cmd", "renameConvert"}, {"id", "9"}, {"name", "x"}})
            .status,
        500);
    EXPECT_TRUE(server.data("renameConvert", {{"id", "9"}, {"name", "x"}}).is_null());
    EXPECT_EQ(server.lastReply,
              json::parse(R"({"code":20,"msg":"record does not exist","data":{}})"));
    for (const std::string bad : {"../up", "a/b", ".."}) {
        EXPECT_TRUE(server.data("renameConvert", {{"id", 1}, {"name", bad}}).is_null()) << bad;
        EXPECT_EQ(server.lastReply["code"], 10) << bad;
    }
    EXPECT_EQ(server.task(1)["name"], "a");
    // An unfinished task changes only its display name.
    EXPECT_TRUE(server.data("renameConvert", {{"id", 1}, {"name", "song"}}).is_object());
    EXPECT_EQ(server.task(1)["name"], "song");
}

TEST_F(ConvertCommands, CrashedFfmpegEndsInError) {
    server.add({source("a.mp4")});
    setBehaviour({{"crash", true}});
    ASSERT_TRUE(server.data("convert", {{"id", {1}}}).is_object());
    ASSERT_TRUE(server.waitStatus(1, "error"));
    // (How the crash reads depends on the build: a signal, or the sanitizer's exit status.)
    EXPECT_NE(server.stdoutText().find("converting work stop with error: error: "),
              std::string::npos);
    // A failed task may start again.
    setBehaviour(kWritesOutput);
    ASSERT_TRUE(server.data("convert", {{"id", {1}}}).is_object());
    EXPECT_TRUE(server.waitStatus(1, "finish"));
}

TEST(ConvertTools, MissingToolsGiveErrorAndNoProgress) {
    TovmarServer::Options options = fakeTools(false);
    options.tools["ffmpeg"] = "";
    ConvertServer server(options);
    ASSERT_TRUE(server.start());
    TempDir media;
    writeFile(media.file("a.mp4"), "v");
    json list = server.add({media.file("a.mp4")});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["quality"], "");
    EXPECT_EQ(list[0]["progress"], 0);
    ASSERT_TRUE(server.data("convert", {{"id", {1}}}).is_object());
    ASSERT_TRUE(server.waitStatus(1, "error"));
    EXPECT_EQ(server.task(1)["progress"], 0);
    EXPECT_TRUE(server.running());
}

// A full disk: adding stores nothing and admits nothing, settings, renames and deletes that
// cannot be stored change nothing; each answers error 10 and the server goes on.
TEST_F(ConvertCommands, FullDiskChangesNothingAndServingGoesOn) {
    server.add({source("a.mp4")});
    TempDir out;
    ASSERT_TRUE(server.limitFileSize(0));
    json added = server.command("addConvert", {{"file", {source("b.mp4"), source("c.mp4")}}});
    json saved = server.command("saveConvertSetting", {{"id", 1},
                                                       {"audioBitrate", "192"},
                                                       {"audioSampleRate", "22050"},
                                                       {"convertPath", out.path() + "/"},
                                                       {"volume", 150}});
    json renamed = server.command("renameConvert", {{"id", "1"}, {"name", "song"}});
    json deleted = server.command("deleteConvert", {{"id", {1}}});
    ASSERT_TRUE(server.limitFileSize(std::nullopt));
    for (const json& reply : {added, saved, renamed, deleted}) {
        EXPECT_EQ(reply["code"], 10) << reply;
        EXPECT_EQ(reply["msg"].get<std::string>().rfind("error: ", 0), 0u) << reply;
    }
    json list = server.unfinished();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["name"], "a");
    EXPECT_EQ(list[0]["audioBitrate"], "");
    EXPECT_EQ(list[0]["volume"], 100);
    EXPECT_EQ(hostPath(list[0]["filePath"].get<std::string>()), media.path() + "/");

    // Room again: the next task gets the next id, and all of it is stored.
    json again = server.add({source("b.mp4")});
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]["id"], 2);
    EXPECT_TRUE(server.data("deleteConvert", {{"id", {1}}}).is_object());
    EXPECT_EQ(server.unfinished().size(), 1u);
}

// Only regular files are probed or converted: a pipe would hold ffprobe and ffmpeg, and the
// request waiting for them, for ever.
TEST_F(ConvertCommands, SourcesThatAreNoRegularFiles) {
    LINUX_ONLY("FIFOs and devices as sources");
    ASSERT_EQ(::mkfifo(media.file("pipe.mp4").c_str(), 0600), 0);
    fs::create_directory(media.file("folder.mp4"));
    for (const std::string name : {"pipe.mp4", "folder.mp4"}) {
        EXPECT_TRUE(server.data("addConvert", {{"file", {media.file(name)}}}).is_null()) << name;
        EXPECT_EQ(server.lastReply,
                  json({{"code", 30},
                        {"msg", "file does not exist"},
                        {"data",
                         {{"refused", json::array({{{"file", media.file(name)},
                                                    {"code", 30},
                                                    {"msg", "file does not exist"}}})}}}}));
    }
    EXPECT_EQ(server.unfinished(), json::array());
    // Among others, it is left out and the others are added.
    EXPECT_TRUE(
        server.data("addConvert", {{"file", {source("a.mp4"), media.file("pipe.mp4")}}}).is_null());
    EXPECT_EQ(server.lastReply["code"], 30);
    EXPECT_EQ(server.unfinished().size(), 1u);
    // A source replaced by a pipe after it was added is refused at the start.
    fs::remove(media.file("a.mp4"));
    ASSERT_EQ(::mkfifo(media.file("a.mp4").c_str(), 0600), 0);
    EXPECT_TRUE(server.data("convert", {{"id", {1}}}).is_null());
    EXPECT_EQ(server.lastReply["code"], 30);
    EXPECT_TRUE(fakeCalls(server.exeDir(), "ffprobe").size() <= 1u);
}

// A probe or still picture that hangs is killed at its time limit; the lists never probe.
TEST(ConvertTools, HangingProbesAreBoundedAndPollsProbeNothing) {
    TovmarServer::Options options = fakeTools();
    options.env["TOVMAR_TOOL_TIME_LIMIT_MS"] = "1000";
    ConvertServer server(options);
    writeFile(server.exeDir() + "/ffprobe.json", json{{"hang", true}}.dump());
    writeFile(server.exeDir() + "/ffmpeg.json", ffmpegBehaviour({{"hang", true}}).dump());
    ASSERT_TRUE(server.start());
    TempDir media;
    writeFile(media.file("a.mp4"), "v");
    auto started = std::chrono::steady_clock::now();
    json list = server.add({media.file("a.mp4")});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(server.stdoutText().find("ran longer than 1 s"), std::string::npos);
    // (The server's own version query is an ffprobe call too.)
    auto probesOfFiles = [&] {
        size_t n = 0;
        for (const auto& call : fakeCalls(server.exeDir(), "ffprobe")) {
            n += !call.empty() && call.back().rfind("file:", 0) == 0 ? 1 : 0;
        }
        return n;
    };
    size_t probes = probesOfFiles();
    EXPECT_EQ(probes, 1u);

    // After a restart (the source's length unknown again) the polls still probe nothing.
    server.signal(SIGKILL);
    (void)server.waitExit();
    ASSERT_TRUE(server.start());
    for (int poll = 0; poll < 5; ++poll) {
        started = std::chrono::steady_clock::now();
        EXPECT_EQ(server.unfinished().size(), 1u);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    }
    EXPECT_EQ(probesOfFiles(), probes);
}

TEST_F(ConvertCommands, NewNamesThatCannotBeFileNames) {
    server.add({source("a.mp4")});
    for (const std::string& bad :
         {std::string("a\nb"), std::string("tab\there"), std::string(252, 'x')}) {
        EXPECT_TRUE(server.data("renameConvert", {{"id", 1}, {"name", bad}}).is_null());
        EXPECT_EQ(server.lastReply["code"], 10);
    }
    EXPECT_EQ(server.task(1)["name"], "a");
    EXPECT_TRUE(
        server.data("renameConvert", {{"id", 1}, {"name", std::string(251, 'x')}}).is_object());
}
