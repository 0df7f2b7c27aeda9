// The warm yt-dlp worker against the real yt-dlp and media on 127.0.0.1: its answers are the
// command line's, nothing of one query reaches the next, and it survives what ends a query.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "childProcess.h"
#include "cmd.h"
#include "mediaServer.h"
#include "metadata.h"
#include "testSupport.h"
#include "ytdlpWorker.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Args = std::vector<std::string>;

// What yt-dlp draws once per process (the time of the query, the browser it poses as) left
// out of every JSON line, and the lines of the output in order. The fixture server dates every
// file at the moment it is served, so the file's time differs between two queries as well.
void dropPerProcessFacts(json& value) {
    // Erasing by key throws on anything but an object, so arrays and plain values skip this part.
    if (value.is_object()) {
        for (const char* key : {"epoch", "timestamp", "upload_date"}) {
            value.erase(key);
        }
        // The other headers stay in the comparison; a Cookie header sent by one side alone would
        // still show as a difference.
        if (auto headers = value.find("http_headers"); headers != value.end()) {
            headers->erase("User-Agent");
        }
    }
    // A plain value must not enter the loop: iterating over a string or number yields that same
    // value once, and the recursion would not end. For an object the loop visits its values, so
    // nested formats and playlist entries are reached too.
    if (value.is_object() || value.is_array()) {
        for (json& child : value) {
            dropPerProcessFacts(child);
        }
    }
}

// Splits merged output into lines so that two runs can be compared one by one. A JSON object is
// parsed and stripped of its per-process facts, and any other line is kept as a JSON string, so
// warnings and errors count as well. For example, {"id":"a","epoch":5} followed by ERROR: x gives
// the object {"id":"a"} and the string "ERROR: x". A final newline adds no empty element, while a
// blank line in between does.
std::vector<json> comparable(const std::string& output) {
    std::vector<json> lines;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        std::string line = output.substr(start, end == std::string::npos ? end : end - start);
        // Without a newline, end is npos, and npos + 1 would wrap to 0 and read the output again
        // from the start; the size ends the loop instead.
        start = end == std::string::npos ? output.size() : end + 1;
        // With exceptions off, text that is not JSON comes back as a discarded value instead of
        // throwing.
        json value = json::parse(line, nullptr, false);
        if (!value.is_discarded() && value.is_object()) {
            dropPerProcessFacts(value);
            lines.push_back(std::move(value));
        } else {
            lines.emplace_back(line);
        }
    }
    return lines;
}

// The arguments of one metadata query, given alike to the worker and to the command line, so that
// a difference in the answers comes from the way of running and not from the options.
Args metadataArgs(const std::string& url, const Args& more = {}) {
    Args args = {"--no-warnings", "--ignore-no-formats-error", "--no-playlist", "--playlist-items",
                 "1-2000"};
    args.insert(args.end(), more.begin(), more.end());
    // The extra options have to stand before the "--", since what follows it is taken as an
    // address even if it begins with a dash.
    args.insert(args.end(), {"-J", "--", url});
    return args;
}

// Gives each test its own media server and a temporary folder of tools, and compares two ways to
// run a query: worker() through the warm process and commandLine() through a fresh yt-dlp. The
// workers, their data folder and the environment variables belong to the whole test process rather
// than to the fixture, so they are reset in TearDown.
class YtdlpWorker : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(media_.running());
        exeDir_ = dir_.file("bin");
        fs::create_directories(exeDir_);
        // Links in a private folder let a test put another program in the place of yt-dlp without
        // touching the installed one.
        fs::create_symlink("/usr/bin/yt-dlp", exeDir_ + "/yt-dlp");
        fs::create_symlink(fs::path(TOVMAR_BINARY).parent_path() / kYtdlpWorkerScript,
                           exeDir_ + "/" + kYtdlpWorkerScript);
        ::unsetenv("TOVMAR_YTDLP_WORKER");
    }
    void TearDown() override {
        // A worker left running would carry this test's settings and pid into the next one.
        ytdlpWorkersRestart();
        ytdlpWorkerSetDataFolder("");
        ::unsetenv("TOVMAR_YTDLP_WORKER_IDLE_MS");
        ::unsetenv("TOVMAR_YTDLP_WORKER_PLAIN");
    }

    [[nodiscard]] YtdlpWorkerReply worker(
        const Args& args, std::chrono::milliseconds limit = std::chrono::seconds(60)) const {
        std::optional<YtdlpWorkerReply> reply = ytdlpWorkerRun(exeDir_, args, limit);
        EXPECT_TRUE(reply.has_value()) << "no worker took the query";
        return reply.value_or(YtdlpWorkerReply{99, "", false});
    }
    // The reference answer: a new process for the query, with stdout and stderr captured together,
    // so error lines can be compared along with the JSON.
    [[nodiscard]] static YtdlpWorkerReply commandLine(const Args& args) {
        Process process("/usr/bin/yt-dlp", args, ProcessOutput::CaptureMerged);
        (void)process.run();
        return {process.exitCode(), process.output(), false};
    }

    MediaServer media_;
    TempDir dir_;
    std::string exeDir_;
};

// Every link is asked for twice with the same arguments, first on the command line and then
// through the worker; exit status, number of lines, content of the lines and the reason of a
// failure must agree. Links that fail matter as much as those that work, since their error text is
// compared too.
TEST_F(YtdlpWorker, AnswersAsTheCommandLineForEveryKindOfLink) {
    struct Case {
        const char* kind;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"direct file", media_.url("progressive.mp4")},
        {"DASH manifest", media_.url("dash/manifest.mpd")},
        {"HLS behind JSON-LD", media_.url("jsonld.html")},
        {"page of one video", media_.url("page.html")},
        {"feed of 30", media_.url("feed30.rss")},
        {"RSS feed", media_.url("feed.rss")},
        {"page without video", media_.url("novideo.html")},
        {"missing file", media_.url("status/404/progressive.mp4")},
        {"server error", media_.url("status/500/page.html")},
        {"refused connection", "http://127.0.0.1:1/a.mp4"},
        {"no address at all", "not a link"},
    };
    // The worker as it runs, and the worker that leaves yt-dlp unchanged (what runs where a
    // change does not find what it replaces: another yt-dlp, another Python).
    for (const char* plain : {"0", "1"}) {
        ::setenv("TOVMAR_YTDLP_WORKER_PLAIN", plain, 1);
        // A running worker was started under the earlier value of the variable, so it has to go
        // before the new value can count.
        ytdlpWorkersRestart();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + (plain[0] == '1' ? ", unchanged yt-dlp" : ""));
            YtdlpWorkerReply expected = commandLine(metadataArgs(c.url));
            YtdlpWorkerReply got = worker(metadataArgs(c.url));
            EXPECT_EQ(got.status, expected.status);
            EXPECT_FALSE(got.timedOut);
            std::vector<json> gotLines = comparable(got.output);
            std::vector<json> expectedLines = comparable(expected.output);
            // The loop below indexes both lists with one counter, so unequal lengths must end the
            // test here.
            ASSERT_EQ(gotLines.size(), expectedLines.size()) << got.output;
            for (size_t i = 0; i < gotLines.size(); ++i) {
                // The diff lists the changes that turn the expected line into the one received,
                // cut to 2000 characters because a metadata line can be very long.
                EXPECT_EQ(gotLines[i], expectedLines[i])
                    << json::diff(expectedLines[i], gotLines[i]).dump().substr(0, 2000);
            }
            // tovmar reads the reason of a failure from this line.
            if (expected.status != 0) {
                EXPECT_EQ(firstErrorLine(got.output), firstErrorLine(expected.output));
            }
        }
    }
    ::unsetenv("TOVMAR_YTDLP_WORKER_PLAIN");
}

// The order of the queries is the test: one with a cookie and then one without, one with a broken
// proxy and then one without. The single pid at the end matters as well, because separate workers
// would keep the queries apart whatever they left behind.
TEST_F(YtdlpWorker, CookiesAndProxyOfOneQueryDoNotReachTheNext) {
    const std::string url = media_.url("progressive.mp4");
    std::string cookies = dir_.file("cookies.txt");
    writeFile(cookies,
              "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tsession\tsecret\n");
    YtdlpWorkerReply with = worker(metadataArgs(url, {"--cookies", cookies}));
    ASSERT_EQ(with.status, 0) << with.output;
    // The metadata names the cookie that applies to the address. This shows that a cookie in use
    // is visible in the output, which gives the later search for "secret" its meaning.
    EXPECT_NE(with.output.find("session=secret"), std::string::npos) << with.output;
    // The jar is written back to the file at the end of the query, as the command line does.
    std::string jar = readFile(cookies);
    EXPECT_NE(jar.find("generated by yt-dlp"), std::string::npos) << jar;
    EXPECT_NE(jar.find("secret"), std::string::npos) << jar;
    YtdlpWorkerReply without = worker(metadataArgs(url));
    ASSERT_EQ(without.status, 0) << without.output;
    EXPECT_EQ(without.output.find("secret"), std::string::npos) << without.output;

    // A proxy on a closed port fails the query it is given, and only that one.
    YtdlpWorkerReply proxied = worker(metadataArgs(url, {"--proxy", "http://127.0.0.1:1"}));
    EXPECT_EQ(proxied.status, 1) << proxied.output;
    // No "id" key means that no record was printed along with the failure.
    EXPECT_EQ(proxied.output.find("\"id\""), std::string::npos) << proxied.output;
    YtdlpWorkerReply direct = worker(metadataArgs(url));
    EXPECT_EQ(direct.status, 0) << direct.output;
    EXPECT_EQ(ytdlpWorkerPids().size(), 1u) << "queries one after another share one worker";
}

TEST_F(YtdlpWorker, CookiesASiteSetsAreWrittenBackToTheCookieFileAsByTheCommandLine) {
    const std::string url = media_.url("setcookie/7/progressive.mp4");
    const std::string empty = "# Netscape HTTP Cookie File\n";
    // Two files with the same start, because a query rewrites the file it is given and the second
    // would otherwise read the first one's cookies.
    std::string byWorker = dir_.file("worker-cookies.txt");
    std::string byCommandLine = dir_.file("command-line-cookies.txt");
    writeFile(byWorker, empty);
    writeFile(byCommandLine, empty);
    ASSERT_EQ(worker(metadataArgs(url, {"--cookies", byWorker})).status, 0);
    ASSERT_EQ(commandLine(metadataArgs(url, {"--cookies", byCommandLine})).status, 0);
    auto visitLine = [](const std::string& jar) {
        for (size_t start = 0; start < jar.size();) {
            size_t end = jar.find('\n', start);
            std::string line = jar.substr(start, end == std::string::npos ? end : end - start);
            start = end == std::string::npos ? jar.size() : end + 1;
            if (line.find("\tvisit\t") != std::string::npos) {
                // The expiry (the fifth field) is the time of the answer plus an hour.
                std::vector<std::string> fields;
                // The bound is <= so that an empty field after a last tab is still added; size() +
                // 1 is the value that ends the loop.
                for (size_t at = 0; at <= line.size();) {
                    size_t tab = line.find('\t', at);
                    fields.push_back(line.substr(at, tab == std::string::npos ? tab : tab - at));
                    at = tab == std::string::npos ? line.size() + 1 : tab + 1;
                }
                // A line with another number of fields is left as it is and then fails the
                // comparison.
                if (fields.size() == 7) {
                    fields[4] = "EXPIRY";
                }
                std::string out;
                for (const std::string& field : fields) {
                    out += (out.empty() ? "" : "|") + field;
                }
                return out;
            }
        }
        return std::string("no visit cookie");
    };
    std::string expected = visitLine(readFile(byCommandLine));
    // Checked against a literal first: if neither jar held the cookie, the two results would be
    // equal and the comparison below would pass.
    EXPECT_EQ(expected, "127.0.0.1|FALSE|/|FALSE|EXPIRY|visit|7") << readFile(byCommandLine);
    EXPECT_EQ(visitLine(readFile(byWorker)), expected) << readFile(byWorker);
    // The next query without the file neither sends nor keeps the cookie.
    YtdlpWorkerReply next = worker(metadataArgs(media_.url("progressive.mp4")));
    ASSERT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(next.output.find("visit="), std::string::npos) << next.output;
}

TEST_F(YtdlpWorker, TricklingLinkEndsAtItsLimitAndTheNextQueryIsAnswered) {
    (void)worker(metadataArgs(media_.url("progressive.mp4")));  // started and warm
    // Read after the first query, when the worker is running, so that the time of its start does
    // not count against the 1500 ms limit below.
    std::vector<int64_t> before = ytdlpWorkerPids();
    auto started = std::chrono::steady_clock::now();
    YtdlpWorkerReply slow =
        worker(metadataArgs(media_.url("page.html", 20)), std::chrono::milliseconds(1500));
    auto took = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(slow.timedOut) << slow.output;
    // The lower bound shows that the query was not dropped early, the upper one that the limit cut
    // the slow page short instead of waiting for its end.
    EXPECT_GE(took, std::chrono::milliseconds(1500));
    EXPECT_LT(took, std::chrono::milliseconds(3000));
    YtdlpWorkerReply next = worker(metadataArgs(media_.url("progressive.mp4")));
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(ytdlpWorkerPids(), before) << "the timer ends the query, not the worker";
}

TEST_F(YtdlpWorker, KilledWorkerIsReplaced) {
    const std::string url = media_.url("progressive.mp4");
    ASSERT_EQ(worker(metadataArgs(url)).status, 0);
    std::vector<int64_t> before = ytdlpWorkerPids();
    ASSERT_EQ(before.size(), 1u);
    // SIGKILL cannot be caught, so the worker has no chance to say goodbye or clean up.
    ASSERT_EQ(::kill(static_cast<pid_t>(before[0]), SIGKILL), 0);
    // The query that finds its worker dead is answered all the same (by a process), and a
    // new worker starts meanwhile.
    Result<std::string> answered = ytdlpGetVideoInfo(exeDir_, url, "");
    EXPECT_FALSE(answered.error) << answered.value;
    EXPECT_NE(answered.value.find("\"id\": \"progressive\""), std::string::npos) << answered.value;
    std::vector<int64_t> now;
    // Waits up to 30 s (300 rounds of 100 ms) for the new worker to be listed, and stops at the
    // first pid seen.
    for (int i = 0; i < 300 && now.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        now = ytdlpWorkerPids();
    }
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NE(now[0], before[0]);
    EXPECT_EQ(worker(metadataArgs(url)).status, 0);
    // The same pid after another query shows that the replacement took it and no further worker
    // was started.
    EXPECT_EQ(ytdlpWorkerPids(), now);
}

TEST_F(YtdlpWorker, EndsAfterItsIdleTimeAndStartsAgainAtTheNextQuery) {
    ::setenv("TOVMAR_YTDLP_WORKER_IDLE_MS", "400", 1);
    const std::string url = media_.url("progressive.mp4");
    ASSERT_EQ(worker(metadataArgs(url)).status, 0);
    std::vector<int64_t> first = ytdlpWorkerPids();
    ASSERT_EQ(first.size(), 1u);
    // Queries within the idle time keep it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(worker(metadataArgs(url + "?again")).status, 0);
    // By the end of this sleep at least 450 ms have passed since the first query, more than the
    // 400 ms allowed, but about 250 ms since the second. The worker is still there only if a query
    // starts its idle time afresh.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(ytdlpWorkerPids(), first) << "a query just now keeps the worker";
    // Polls for up to 5 s, since the worker's end is not tied to a call made here.
    for (int i = 0; i < 100 && !ytdlpWorkerPids().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(ytdlpWorkerPids().empty());
    // Ended and reaped: no process of that number is left.
    auto gone = [&] { return ::kill(static_cast<pid_t>(first[0]), 0) == -1 && errno == ESRCH; };
    // Signal 0 delivers nothing and just tests whether the pid exists. A process that has ended
    // but is not yet reaped still counts as existing, so ESRCH proves both.
    for (int i = 0; i < 100 && !gone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(gone());
    YtdlpWorkerReply next = worker(metadataArgs(url + "?later"));
    EXPECT_EQ(next.status, 0) << next.output;
    std::vector<int64_t> now = ytdlpWorkerPids();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NE(now[0], first[0]);
}

TEST_F(YtdlpWorker, KeepsItsCompiledPatternsForTheNextStartAndMakesThemAnewFromABrokenFile) {
    std::string data = dir_.file("data");
    fs::create_directories(data);
    std::string kept = data + "/ytdlpPatterns.bin";
    // These 64 bytes are far below the 100000 awaited further down, so the size alone tells
    // whether the broken file was replaced. Its presence also keeps file_size from throwing on a
    // missing path.
    writeFile(kept, std::string(40, 'x') + "not what a worker writes");
    // Set before the first query, so that the worker started by it already knows the folder.
    ytdlpWorkerSetDataFolder(data);
    const std::string url = media_.url("page.html");
    YtdlpWorkerReply expected = commandLine(metadataArgs(url));
    YtdlpWorkerReply first = worker(metadataArgs(url));
    EXPECT_EQ(comparable(first.output), comparable(expected.output));
    // The file may be complete only after the reply, so its size is polled for up to 5 s.
    for (int i = 0; i < 100 && fs::file_size(kept) < 100000; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_GT(fs::file_size(kept), 100000u) << "the patterns of the start are kept";
    auto written = fs::last_write_time(kept);
    // The next start reads them back, answers the same, and leaves the file as it is.
    ytdlpWorkersRestart();
    YtdlpWorkerReply second = worker(metadataArgs(url + "?second"));
    EXPECT_EQ(second.status, 0) << second.output;
    // Only the number of lines is compared, because the changed address appears in the records
    // themselves.
    EXPECT_EQ(comparable(second.output).size(), comparable(expected.output).size());
    // An unchanged write time shows that the kept patterns were used as they were and not written
    // again.
    EXPECT_EQ(fs::last_write_time(kept), written);
}

TEST_F(YtdlpWorker, SwitchedOffOrWithoutAPythonYtdlpNoWorkerTakesTheQuery) {
    ::setenv("TOVMAR_YTDLP_WORKER", "0", 1);
    // Called directly and not through worker(), which would record the empty reply expected here
    // as a failure.
    EXPECT_FALSE(ytdlpWorkerRun(exeDir_, metadataArgs(media_.url("progressive.mp4")),
                                std::chrono::seconds(10)));
    ::unsetenv("TOVMAR_YTDLP_WORKER");
    // A yt-dlp that is no Python program (a frozen executable) cannot be imported.
    fs::remove(exeDir_ + "/yt-dlp");
    // The old link has to be removed first, as create_symlink throws when the path exists.
    fs::create_symlink(fakeTool(), exeDir_ + "/yt-dlp");
    EXPECT_FALSE(ytdlpWorkerRun(exeDir_, metadataArgs(media_.url("progressive.mp4")),
                                std::chrono::seconds(10)));
}

// parseVideo gives the same replies, and leaves the same cache, with the worker and without.
TEST(YtdlpWorkerFallback, ParseRepliesAreTheSameWithoutTheWorker) {
    // Both servers ask this one media server, so the addresses in their replies are the same and
    // can be compared whole.
    MediaServer media;
    ASSERT_TRUE(media.running());
    TovmarServer warm;
    TovmarServer::Options off;
    off.env["TOVMAR_YTDLP_WORKER"] = "0";
    TovmarServer cold(off);
    ASSERT_TRUE(warm.start()) << warm.stdoutText();
    ASSERT_TRUE(cold.start()) << cold.stdoutText();
    // Removes the ids, which are left out of the comparison, from a copy of the reply. The
    // contains checks come first because a failed reply may have no video list, and indexing a
    // missing key would add it to the copy.
    auto withoutIds = [](json reply) {
        if (reply.contains("data") && reply["data"].contains("video")) {
            for (json& record : reply["data"]["video"]) {
                record.erase("id");
            }
        }
        return reply;
    };
    for (const char* path : {"progressive.mp4", "dash/manifest.mpd", "jsonld.html", "page.html",
                             "feed.rss", "feed30.rss", "novideo.html"}) {
        SCOPED_TRACE(path);
        json url = media.url(path);
        json a = warm.command("parseVideo", {{"url", url}});
        json b = cold.command("parseVideo", {{"url", url}});
        EXPECT_EQ(withoutIds(a), withoutIds(b));
    }
    std::string log = warm.stdoutText();
    // Equal replies prove something only if the two servers worked differently: the log of the
    // first must mention the worker and that of the second must not.
    EXPECT_NE(log.find("yt-dlp worker"), std::string::npos) << "the worker answered";
    EXPECT_EQ(cold.stdoutText().find("yt-dlp worker"), std::string::npos);
}

}  // namespace
