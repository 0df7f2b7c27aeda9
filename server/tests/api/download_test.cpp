// The download commands against the real tovmar with a stand-in yt-dlp: the cases the real
// tool cannot be made to show (exit codes, crashes, runs that hang until killed, a server
// killed in the middle of its downloads).
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "testSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What the stand-in does when it runs a download: write the media file piece by piece under
// the name yt-dlp would give it, then exit with `exitCode`, or hang until killed.
json downloadBehaviour(int bytes, int intervalMs, bool hang, int exitCode = 0) {
    json write = {{"path", "{after:-P}/{out:mp4}"},
                  {"bytes", bytes},
                  {"chunk", 1000},
                  {"intervalMs", intervalMs}};
    json dryRun = {{"when", "-J"},
                   {"stdout", R"({"filesize": 5000, "thumbnail": "http://127.0.0.1/t.jpg",
                                  "duration": 20.4})"}};
    // The server's version probe may come at any moment: it answers at once.
    json version = {{"when", "--version"}, {"stdout", "2023.03.04\n"}};
    return {{"rules", {dryRun, version}},
            {"writeFiles", {write}},
            {"hang", hang},
            {"exitCode", exitCode}};
}

class Downloads : public ::testing::Test {
  protected:
    void SetUp() override { startServer(); }
    void TearDown() override {
        if (HasFailure()) {
            std::string out = server_->stdoutText();
            std::cerr << out.substr(out.size() > 6000 ? out.size() - 6000 : 0)
                      << server_->stderrText();
        }
    }

    void startServer() { ASSERT_TRUE(server_->start()) << server_->stdoutText(); }
    void setYtdlp(const json& behaviour) {
        writeFile(server_->exeDir() + "/yt-dlp.json", behaviour.dump());
    }
    void setSettings(const json& changes) {
        json config = server_->command("getSetting")["data"]["config"];
        config.update(changes);
        ASSERT_EQ(server_->command("saveSetting", {{"config", config}})["code"], 0);
    }
    std::string dest() const { return server_->sandbox() + "/videos/"; }

    // A task as the interface sends it; size, thumbnail and length known, so no dry run.
    json task(const std::string& id, const std::string& name = "Clip") const {
        return {{"id", id},
                {"name", name},
                {"path", dest()},
                {"url", "http://127.0.0.1:9/" + id},
                {"format", "mp4"},
                {"quality", "720P"},
                {"totalSize", 5000},
                {"thumbnail", "http://127.0.0.1/t.jpg"},
                {"videoTime", "00:00:20"}};
    }
    json submit(const json& tasks) const {
        return server_->command("download", {{"video", tasks}, {"cookiePath", ""}});
    }
    // The reply body exactly as written.
    std::string raw(const std::string& cmd, const json& members = json::object()) const {
        json body = {{"uuid", server_->uuid()}, {"cmd", cmd}};
        body.update(members);
        return server_->post(body).body;
    }
    json list(const std::string& cmd = "list") const {
        HttpResult reply = server_->post(json{{"uuid", server_->uuid()}, {"cmd", cmd}});
        json answer = json::parse(reply.body, nullptr, false);
        EXPECT_TRUE(answer.is_object()) << reply.status << " " << reply.error << " " << reply.body;
        return answer.is_object() ? answer["data"]["download"] : json::array();
    }
    json findTask(const std::string& id, const std::string& cmd = "list") const {
        for (const json& t : list(cmd)) {
            if (t["id"] == id) {
                return t;
            }
        }
        return json();
    }
    std::string statusOf(const std::string& id) const {
        json t = findTask(id);
        if (t.is_null()) {
            t = findTask(id, "getDownloadFinish");
        }
        return t.is_null() ? "" : t["status"].get<std::string>();
    }
    bool waitStatus(const std::string& id, const std::string& status,
                    std::chrono::milliseconds timeout = std::chrono::seconds(15)) const {
        return waitFor([&] { return statusOf(id) == status; }, timeout,
                       std::chrono::milliseconds(50));
    }
    // The stand-in processes of this sandbox that still run.
    int runningTools() const { return server_->runningTools("yt-dlp"); }

    std::unique_ptr<TovmarServer> server_ = [] {
        TovmarServer::Options options;
        options.tools["yt-dlp"] = fakeTool();
        return std::make_unique<TovmarServer>(options);
    }();
};

}  // namespace

TEST_F(Downloads, RefusesBadSubmissions) {
    HttpResult reply = server_->post(
        json{{"uuid", server_->uuid()}, {"cmd", "download"}, {"video", {{"id", "x"}}}});
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, R"({"code":300,"msg":"error: videos is not an array","data":{}})");

    // A format in neither family, or wrongly cased, is stored and then refused.
    json upper = task("upper");
    upper["format"] = "MP4";
    EXPECT_EQ(raw("download", {{"video", {upper}}}),
              R"({"code":306,"msg":"format not supported","data":{}})");
    EXPECT_EQ(statusOf("upper"), "waiting");

    // A destination below a file cannot be made.
    writeFile(server_->sandbox() + "/file", "x");
    json blocked = task("blocked");
    blocked["path"] = server_->sandbox() + "/file/sub";
    EXPECT_EQ(raw("download", {{"video", {blocked}}}),
              R"({"code":40,"msg":"access is denied","data":{}})");

    EXPECT_EQ(raw("renameDownload", {{"id", "nobody"}, {"name", "x"}}),
              R"({"code":20,"msg":"record does not exist","data":{}})");
    for (const char* bad : {"../escape", "a/b", ""}) {
        json renamed = server_->command("renameDownload", {{"id", "upper"}, {"name", bad}});
        EXPECT_EQ(renamed["code"], 10) << bad;
    }
    // Ids that do not exist change nothing and are no failure.
    EXPECT_EQ(server_->command("pauseDownload", {{"id", {"nobody"}}})["code"], 0);
    EXPECT_EQ(server_->command("deleteDownload", {{"id", "nobody"}})["code"], 0);
    EXPECT_EQ(server_->command("resumeDownload", {{"id", json::array()}})["code"], 0);
}

TEST_F(Downloads, FinishesUnderTheFinalNameAndFailsOnBadExits) {
    setYtdlp(downloadBehaviour(5000, 0, false));
    json withDryRun = task("dry", "Dry &amp; Run");
    withDryRun.erase("totalSize");
    ASSERT_EQ(submit(json::array({task("ok"), withDryRun}))["code"], 0);
    ASSERT_TRUE(waitStatus("ok", "finish"));
    ASSERT_TRUE(waitStatus("dry", "finish"));
    json ok = findTask("ok", "getDownloadFinish");
    EXPECT_EQ(ok["name"], "Clip");
    EXPECT_EQ(ok["progress"], 100);
    EXPECT_EQ(ok["downloadedSize"], 5000);
    EXPECT_GT(ok["finishTime"], 0);
    EXPECT_EQ(readFile(dest() + "Clip.mp4").size(), 5000u);
    json dry = findTask("dry", "getDownloadFinish");
    EXPECT_EQ(dry["name"], "Dry & Run");
    EXPECT_EQ(dry["totalSize"], 5000);
    EXPECT_EQ(dry["videoTime"], "00:00:20");
    EXPECT_TRUE(fileExists(dest() + "Dry & Run.mp4"));
    EXPECT_TRUE(fs::is_empty(dest() + "temp"));

    // The dry run is the call with -J; the download's link comes after "--".
    auto calls = fakeCalls(server_->exeDir(), "yt-dlp");
    int dryRuns = 0;
    for (const auto& call : calls) {
        dryRuns += std::count(call.begin(), call.end(), "-J") > 0 ? 1 : 0;
        if (call.size() > 2) {  // not the version query
            EXPECT_EQ(call[call.size() - 2], "--");
        }
    }
    EXPECT_EQ(dryRuns, 1);

    // Non-zero exit and a crash end as "error"; the same name again gets "(1)".
    setYtdlp(downloadBehaviour(100, 0, false, 1));
    ASSERT_EQ(submit(json::array({task("exit1")}))["code"], 0);
    ASSERT_TRUE(waitStatus("exit1", "error"));
    json crash = downloadBehaviour(100, 0, false);
    crash["crash"] = true;
    setYtdlp(crash);
    ASSERT_EQ(submit(json::array({task("crash")}))["code"], 0);
    ASSERT_TRUE(waitStatus("crash", "error"));
    setYtdlp(downloadBehaviour(5000, 0, false));
    ASSERT_EQ(server_->command("resumeDownload", {{"id", "crash"}})["code"], 0);
    ASSERT_TRUE(waitStatus("crash", "finish"));
    EXPECT_EQ(findTask("crash", "getDownloadFinish")["name"], "Clip(1)");

    // A finished task is renamed with its files; never onto a file that exists.
    writeFile(dest() + "Taken.mp4", "someone else's");
    EXPECT_EQ(server_->command("renameDownload", {{"id", "ok"}, {"name", "Taken"}})["code"], 10);
    EXPECT_EQ(readFile(dest() + "Taken.mp4"), "someone else's");
    EXPECT_EQ(server_->command("renameDownload", {{"id", "ok"}, {"name", "Renamed"}})["code"], 0);
    EXPECT_TRUE(fileExists(dest() + "Renamed.mp4"));
    EXPECT_FALSE(fileExists(dest() + "Clip.mp4"));
    EXPECT_EQ(findTask("ok", "getDownloadFinish")["name"], "Renamed");

    // Deleting among unfinished tasks leaves finished ones; deleting keeps the files.
    EXPECT_EQ(server_->command("deleteDownload", {{"isAll", true}, {"isFinished", false}})["code"],
              0);
    EXPECT_EQ(list("getDownloadFinish").size(), 3u);
    EXPECT_EQ(server_->command("deleteDownload", {{"id", "ok"}, {"isFinished", true}})["code"], 0);
    EXPECT_EQ(list("getDownloadFinish").size(), 2u);
    EXPECT_TRUE(fileExists(dest() + "Renamed.mp4"));
}

TEST_F(Downloads, LimitQueueAndLastInFirstOut) {
    setSettings({{"maximumDownloadTask", 1}});
    setYtdlp(downloadBehaviour(1000, 0, true));
    ASSERT_EQ(submit(json::array({task("a")}))["code"], 0);
    ASSERT_TRUE(waitStatus("a", "downloading"));
    // Alone and without a slot: stored as waiting, answered 305.
    EXPECT_EQ(raw("download", {{"video", {task("b")}}}),
              R"({"code":305,"msg":"downloading task is full","data":{}})");
    ASSERT_EQ(submit(json::array({task("c"), task("d")}))["code"], 0);
    json ids = json::array();
    for (const json& t : list()) {
        ids.push_back(t["id"]);
    }
    EXPECT_EQ(ids.dump(), R"(["d","c","b","a"])");

    // Resuming a task whose run is under way leaves it running.
    EXPECT_EQ(server_->command("resumeDownload", {{"id", "a"}})["code"], 300);
    EXPECT_EQ(statusOf("a"), "downloading");

    // The slot frees: the newest waiting task starts first.
    ASSERT_EQ(server_->command("pauseDownload", {{"id", "a"}})["code"], 0);
    ASSERT_TRUE(waitStatus("a", "pause"));
    ASSERT_TRUE(waitStatus("d", "downloading"));
    EXPECT_EQ(statusOf("c"), "waiting");

    // Pausing a waiting task (304 inside) pauses it and answers success.
    EXPECT_EQ(server_->command("pauseDownload", {{"id", {"b"}}})["code"], 0);
    EXPECT_EQ(statusOf("b"), "pause");

    // Pause all: the ending run starts nothing. Resume all: paused tasks restart.
    ASSERT_EQ(server_->command("pauseDownload", {{"isAll", true}, {"id", "ignored"}})["code"], 0);
    ASSERT_TRUE(waitStatus("d", "pause"));
    EXPECT_EQ(statusOf("c"), "pause");
    setYtdlp(downloadBehaviour(5000, 0, false));
    ASSERT_EQ(server_->command("resumeDownload", {{"isAll", true}})["code"], 0);
    for (const char* id : {"a", "b", "c", "d"}) {
        EXPECT_TRUE(waitStatus(id, "finish")) << id;
    }
}

TEST_F(Downloads, PauseResumeAndDeleteMidDownload) {
    setYtdlp(downloadBehaviour(100000, 20, true));
    ASSERT_EQ(submit(json::array({task("p")}))["code"], 0);
    ASSERT_TRUE(waitStatus("p", "downloading"));
    ASSERT_TRUE(waitFor([&] { return findTask("p")["downloadedSize"] > 0; }));
    json running = findTask("p");
    EXPECT_GT(running["downloadSpeed"], 0);
    EXPECT_LE(running["downloadedSize"], 5000);  // never above the expected size

    ASSERT_EQ(server_->command("pauseDownload", {{"id", "p"}})["code"], 0);
    ASSERT_TRUE(waitStatus("p", "pause"));
    EXPECT_TRUE(waitFor([&] { return runningTools() == 0; }));
    json paused = findTask("p");
    EXPECT_GT(paused["totalTime"], 0);

    ASSERT_EQ(server_->command("resumeDownload", {{"id", {"p"}}})["code"], 0);
    ASSERT_TRUE(waitStatus("p", "downloading"));
    // A running task is renamed for when it finishes; its run goes on.
    EXPECT_EQ(server_->command("renameDownload", {{"id", "p"}, {"name", "Later"}})["code"], 0);
    EXPECT_EQ(statusOf("p"), "downloading");
    ASSERT_EQ(server_->command("deleteDownload", {{"id", "p"}})["code"], 0);
    EXPECT_TRUE(findTask("p").is_null());
    EXPECT_TRUE(waitFor([&] { return runningTools() == 0; }));
    // Its temporary files go with it, and so does the temporary folder it left empty.
    EXPECT_TRUE(waitFor([&] { return !fs::exists(dest() + "temp"); }));
}

TEST_F(Downloads, KilledServerLeavesPausedTasksThatResume) {
    setYtdlp(downloadBehaviour(3000, 10, true));
    ASSERT_EQ(submit(json::array({task("k1"), task("k2"), task("k3")}))["code"], 0);
    for (const char* id : {"k1", "k2", "k3"}) {
        ASSERT_TRUE(waitStatus(id, "downloading")) << id;
    }
    // "downloading" is shown as the run starts; the yt-dlp processes follow a moment later.
    ASSERT_TRUE(waitFor([&] { return runningTools() == 3; }));
    server_->signal(SIGKILL);
    ASSERT_TRUE(server_->waitExit());
    EXPECT_TRUE(waitFor([&] { return runningTools() == 0; }));

    setYtdlp(downloadBehaviour(5000, 0, false));
    ASSERT_TRUE(server_->start());
    for (const char* id : {"k1", "k2", "k3"}) {
        json t = findTask(id);
        EXPECT_EQ(t["status"], "pause") << id;
        EXPECT_EQ(t["name"], "Clip") << id;
        EXPECT_EQ(t["totalSize"], 5000) << id;
    }
    // Nothing was started again (the version probe of the new server ends at once).
    EXPECT_TRUE(waitFor([&] { return runningTools() == 0; }));
    ASSERT_EQ(server_->command("resumeDownload", {{"isAll", true}})["code"], 0);
    for (const char* id : {"k1", "k2", "k3"}) {
        EXPECT_TRUE(waitStatus(id, "finish")) << id;
    }
}

TEST_F(Downloads, AutoResumeAfterRestartAndOneShutdownAtTheEnd) {
    setSettings({{"autoResumeTask", true}, {"maximumDownloadTask", 2}});
    setYtdlp(downloadBehaviour(1000, 0, false, 1));
    ASSERT_EQ(submit(json::array({task("e1"), task("e2"), task("e3")}))["code"], 0);
    for (const char* id : {"e1", "e2", "e3"}) {
        ASSERT_TRUE(waitStatus(id, "error")) << id;
    }
    server_->signal(SIGTERM);
    ASSERT_TRUE(server_->waitExit());

    // After the restart every unfinished task (also those in error) starts again, and the
    // computer is shut down once, when the last one has ended.
    json slow = downloadBehaviour(5000, 100, false);
    setYtdlp(slow);
    ASSERT_TRUE(server_->start());
    setSettings({{"shutdownAfterDownload", true}});
    for (const char* id : {"e1", "e2", "e3"}) {
        EXPECT_TRUE(waitStatus(id, "finish")) << id;
    }
    // The recorder creates its file before it writes its line: wait for the line.
    ASSERT_TRUE(waitFor([&] { return !readFile(server_->shutdownMarker()).empty(); }));
    EXPECT_EQ(readFile(server_->shutdownMarker()), "\n");
}

// The shutdown after the downloads is announced, not run: it waits (3 s here), can be
// cancelled (the setting stays on) or run at once, and runs by itself when nobody answers.
TEST_F(Downloads, ShutdownIsAnnouncedThenCancelledRunAtOnceOrAfterTheWait) {
    TovmarServer::Options options;
    options.tools["yt-dlp"] = fakeTool();
    options.env["TOVMAR_SHUTDOWN_DELAY_MS"] = "3000";
    server_ = std::make_unique<TovmarServer>(options);
    startServer();
    setYtdlp(downloadBehaviour(1000, 0, false));
    EXPECT_EQ(raw("getShutdown"), R"({"code":0,"msg":"success","data":{"pending":false}})");
    EXPECT_EQ(raw("shutdownNow"), R"({"code":10,"msg":"error: no shutdown is pending","data":{}})");
    setSettings({{"shutdownAfterDownload", true}});
    auto shutdowns = [&] {
        std::string text = readFile(server_->shutdownMarker());
        return std::count(text.begin(), text.end(), '\n');
    };

    ASSERT_EQ(submit(json::array({task("one")}))["code"], 0);
    ASSERT_TRUE(waitStatus("one", "finish"));
    ASSERT_TRUE(
        waitFor([&] { return server_->command("getShutdown")["data"]["pending"] == true; }));
    json pending = server_->command("getShutdown")["data"];
    EXPECT_GE(pending["remaining"].get<int>(), 1) << pending;
    EXPECT_LE(pending["remaining"].get<int>(), 3) << pending;
    EXPECT_EQ(raw("cancelShutdown"), R"({"code":0,"msg":"success","data":{"cancelled":true}})");
    EXPECT_EQ(raw("cancelShutdown"), R"({"code":0,"msg":"success","data":{"cancelled":false}})");
    EXPECT_EQ(server_->command("getSetting")["data"]["config"]["shutdownAfterDownload"], true);
    EXPECT_FALSE(waitFor([&] { return shutdowns() > 0; }, std::chrono::milliseconds(3500)));

    ASSERT_EQ(submit(json::array({task("two")}))["code"], 0);
    ASSERT_TRUE(waitStatus("two", "finish"));
    ASSERT_TRUE(
        waitFor([&] { return server_->command("getShutdown")["data"]["pending"] == true; }));
    EXPECT_EQ(raw("shutdownNow"), R"({"code":0,"msg":"success","data":{}})");
    ASSERT_TRUE(waitFor([&] { return shutdowns() == 1; }, std::chrono::seconds(2)));
    EXPECT_EQ(raw("getShutdown"), R"({"code":0,"msg":"success","data":{"pending":false}})");

    // Nobody answers: after the wait it runs, once.
    ASSERT_EQ(submit(json::array({task("three")}))["code"], 0);
    ASSERT_TRUE(waitStatus("three", "finish"));
    ASSERT_TRUE(
        waitFor([&] { return server_->command("getShutdown")["data"]["pending"] == true; }));
    EXPECT_EQ(shutdowns(), 1);
    ASSERT_TRUE(waitFor([&] { return shutdowns() == 2; }, std::chrono::seconds(6)));
    EXPECT_FALSE(waitFor([&] { return shutdowns() > 2; }, std::chrono::milliseconds(500)));
    EXPECT_NE(readFile(server_->dataDir() + "/tovmar.log").find("shutdown pending"),
              std::string::npos);
}

// A full disk (every file write fails): no task is admitted that was not stored, nothing
// starts, the request answers error 10, and the server goes on once there is room again.
TEST_F(Downloads, FullDiskAdmitsNothingAndServingGoesOn) {
    setYtdlp(downloadBehaviour(3000, 10, true));
    ASSERT_TRUE(waitFor([&] { return runningTools() == 0; }));  // the version probe ended
    for (const json& tasks :
         {json::array({task("one")}), json::array({task("two"), task("three")})}) {
        ASSERT_TRUE(server_->limitFileSize(0));
        HttpResult reply = server_->post(json{
            {"uuid", server_->uuid()}, {"cmd", "download"}, {"video", tasks}, {"cookiePath", ""}});
        ASSERT_TRUE(server_->limitFileSize(std::nullopt));
        EXPECT_EQ(reply.status, 500) << tasks.size();
        json body = json::parse(reply.body, nullptr, false);
        EXPECT_EQ(body["code"], 10) << reply.body;
        EXPECT_EQ(body["msg"].get<std::string>().rfind("error: ", 0), 0u) << reply.body;
        EXPECT_EQ(list(), json::array()) << tasks.size();
    }
    EXPECT_EQ(runningTools(), 0);

    // Room again: the same tasks are admitted and run.
    ASSERT_EQ(submit(json::array({task("one")}))["code"], 0);
    ASSERT_TRUE(waitStatus("one", "downloading"));
    // A rename and a delete that cannot be stored change nothing.
    ASSERT_TRUE(server_->limitFileSize(0));
    json renamed = server_->command("renameDownload", {{"id", "one"}, {"name", "Other"}});
    json deleted = server_->command("deleteDownload", {{"id", "one"}});
    ASSERT_TRUE(server_->limitFileSize(std::nullopt));
    EXPECT_EQ(renamed["code"], 10);
    EXPECT_EQ(deleted["code"], 10);
    json kept = findTask("one");
    ASSERT_TRUE(kept.is_object());
    EXPECT_EQ(kept["name"], "Clip");
    ASSERT_EQ(server_->command("deleteDownload", {{"id", "one"}})["code"], 0);
    EXPECT_TRUE(findTask("one").is_null());
}

// Deleting a task whose dry run is under way stops the dry run and deletes the task, alone
// or with all the others.
TEST_F(Downloads, DeleteDuringTheDryRun) {
    json hangingDryRun = downloadBehaviour(3000, 10, true);
    hangingDryRun["rules"][0] = {{"when", "-J"}, {"hang", true}};
    setYtdlp(hangingDryRun);
    for (bool all : {false, true}) {
        json unknownSize = task(all ? "d2" : "d1");
        unknownSize.erase("totalSize");
        ASSERT_EQ(submit(json::array({unknownSize}))["code"], 0);
        ASSERT_TRUE(waitFor([&] { return runningTools() == 1; }));
        ASSERT_EQ(statusOf(unknownSize["id"]), "analyzing");
        json members = all ? json{{"isAll", true}} : json{{"id", unknownSize["id"]}};
        EXPECT_EQ(server_->command("deleteDownload", members)["code"], 0) << all;
        EXPECT_TRUE(findTask(unknownSize["id"]).is_null()) << all;
        EXPECT_TRUE(waitFor([&] { return runningTools() == 0; })) << all;
    }
    // Gone for good: a restart brings neither back.
    server_->signal(SIGKILL);
    (void)server_->waitExit();
    startServer();
    EXPECT_EQ(list(), json::array());
}

// Names that cannot be file names are refused at rename time; a finishing move that fails
// ends the task in "error" with its files kept, never in "finish".
TEST_F(Downloads, NamesThatCannotBeFileNames) {
    setYtdlp(downloadBehaviour(3000, 20, false));
    ASSERT_EQ(submit(json::array({task("n")}))["code"], 0);
    for (const std::string& name :
         {std::string(300, 'x'), std::string("a\tb"), std::string("a\x7f"), std::string("a/b")}) {
        json reply = server_->command("renameDownload", {{"id", "n"}, {"name", name}});
        EXPECT_EQ(reply["code"], 10) << reply;
    }
    ASSERT_TRUE(waitStatus("n", "finish"));
    EXPECT_TRUE(fs::exists(dest() + "Clip.mp4"));

    // A run that ends well but left no file under the task's name (as a name cut short on
    // the command line would) ends in "error", and what it wrote stays.
    json elsewhere = downloadBehaviour(3000, 10, false);
    elsewhere["writeFiles"][0]["path"] = "{after:-P}/Clip";
    setYtdlp(elsewhere);
    ASSERT_EQ(submit(json::array({task("m")}))["code"], 0);
    ASSERT_TRUE(waitFor([&] { return statusOf("m") == "error" || statusOf("m") == "finish"; },
                        std::chrono::seconds(20)));
    EXPECT_EQ(statusOf("m"), "error");
    EXPECT_TRUE(fs::exists(dest() + "temp/Clip"));
    EXPECT_NE(server_->stdoutText().find("downloading work stop with error"), std::string::npos);
}

// A dry run that prints nothing for the stall time-out is ended: the task does not stay
// "analyzing" for ever but ends in "error", with the reason logged.
TEST_F(Downloads, SilentDryRunEndsInError) {
    TovmarServer::Options options;
    options.tools["yt-dlp"] = fakeTool();
    options.env["TOVMAR_YTDLP_STALL_LIMIT_MS"] = "700";
    server_ = std::make_unique<TovmarServer>(options);
    json hangingDryRun = downloadBehaviour(3000, 10, false);
    hangingDryRun["rules"][0] = {{"when", "-J"}, {"hang", true}};
    setYtdlp(hangingDryRun);
    startServer();
    json unknownSize = task("s");
    unknownSize.erase("totalSize");
    ASSERT_EQ(submit(json::array({unknownSize}))["code"], 0);
    EXPECT_TRUE(waitStatus("s", "error", std::chrono::seconds(10)));
    EXPECT_EQ(runningTools(), 0);
    EXPECT_NE(server_->stdoutText().find("printed nothing for 700 ms"), std::string::npos);
}

// A task that was paused and resumed is deleted like any other, alone or with all the others,
// before its new download starts and while it downloads.
TEST_F(Downloads, DeleteAfterAResume) {
    struct Case {
        const char* id;
        bool all;
        bool downloading;  // the resumed run has started its download when deleted
    };
    for (const Case& c : {Case{"r1", false, false}, Case{"r2", true, false},
                          Case{"r3", false, true}, Case{"r4", true, true}}) {
        SCOPED_TRACE(c.id);
        setYtdlp(downloadBehaviour(100000, 20, true));
        ASSERT_EQ(submit(json::array({task(c.id)}))["code"], 0);
        ASSERT_TRUE(waitStatus(c.id, "downloading"));
        ASSERT_EQ(server_->command("pauseDownload", {{"id", c.id}})["code"], 0);
        ASSERT_TRUE(waitStatus(c.id, "pause"));
        ASSERT_TRUE(waitFor([&] { return runningTools() == 0; }));
        ASSERT_EQ(server_->command("resumeDownload", {{"id", c.id}})["code"], 0);
        if (c.downloading) {
            ASSERT_TRUE(waitFor([&] { return runningTools() == 1; }));
        }
        json members = c.all ? json{{"isAll", true}} : json{{"id", c.id}};
        EXPECT_EQ(server_->command("deleteDownload", members)["code"], 0);
        EXPECT_TRUE(findTask(c.id).is_null());
        EXPECT_TRUE(waitFor([&] { return runningTools() == 0; }));
    }
}
