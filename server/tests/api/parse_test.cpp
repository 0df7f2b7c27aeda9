// parseVideo through the real tovmar with a stand-in yt-dlp, for what the real one cannot be
// made to show: login messages, crashes, endless output, answers that are not JSON.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cache.h"
#include "testSupport.h"

using nlohmann::json;

namespace {

class ParseWithFake : public ::testing::Test {
  protected:
    static TovmarServer::Options options() {
        TovmarServer::Options o;
        o.tools["yt-dlp"] = fakeTool();
        return o;
    }
    void SetUp() override { ASSERT_TRUE(server_.start()) << server_.stdoutText(); }
    void behave(const json& behaviour) const {
        writeFile(server_.exeDir() + "/yt-dlp.json", behaviour.dump());
    }
    [[nodiscard]] json parse(const json& url) const {
        return server_.command("parseVideo", {{"url", url}, {"cookiePath", ""}});
    }

    TovmarServer server_{options()};
};

TEST_F(ParseWithFake, LoginOrRateLimitMessagesGive308ForOneLink) {
    const char* outputs[] = {
        "ERROR: [site] 1: Sign in to confirm your age. Use --cookies-from-browser or --cookies",
        "ERROR: rate-limit reached or login required, come back later",
    };
    for (const char* output : outputs) {
        behave({{"stderr", output}, {"stdout", "null\n"}, {"exitCode", 1}});
        json reply = parse("http://127.0.0.1:9/v");
        EXPECT_EQ(reply["code"], 308) << reply;
        EXPECT_EQ(reply["msg"], "rate-limit reached or login required");
        EXPECT_EQ(reply["data"]["video"], json::array());
    }
    // With several links the same failure is just a failed link.
    json several = parse({"http://127.0.0.1:9/a", "http://127.0.0.1:9/b"});
    EXPECT_EQ(several["code"], 307) << several;
    EXPECT_EQ(several["data"]["video"], json::array());
}

TEST_F(ParseWithFake, CrashesAndOutputThatIsNoAnswer) {
    behave({{"crash", true}});
    EXPECT_EQ(parse("http://127.0.0.1:9/v")["code"], 307);
    // "signal: segmentation fault" (an address-sanitized stand-in reports its crash and exits
    // with status 1 instead).
    EXPECT_NE(server_.stdoutText().find("yt-dlp failed with error: "), std::string::npos);

    // Success without a JSON answer: no record can be built, the list is null.
    behave({{"stdout", "2023.03.04\n"}});
    json reply = parse("http://127.0.0.1:9/v");
    EXPECT_EQ(reply["code"], 307) << reply;
    EXPECT_TRUE(reply["data"]["video"].is_null()) << reply;
}

TEST_F(ParseWithFake, EndlessOutputIsCutOff) {
    // 160 MiB of output: more than a metadata query may print.
    behave({{"stdout", std::string(1 << 20, ' ')}, {"stdoutRepeat", 160}});
    json reply = parse("http://127.0.0.1:9/v");
    EXPECT_EQ(reply["code"], 307) << reply.dump().substr(0, 200);
    EXPECT_NE(server_.stdoutText().find("yt-dlp failed with error: output exceeds 134217728 bytes"),
              std::string::npos);
}

TEST_F(ParseWithFake, UrlFieldShapes) {
    behave({{"stdout", R"({"id":"v","title":"T","webpage_url":"http://h/v","formats":{}})"}});
    json one = parse("http://127.0.0.1:9/one");
    EXPECT_EQ(one["code"], 0) << one;
    EXPECT_EQ(one["data"]["video"].size(), 1u);
    json none = server_.command("parseVideo");
    EXPECT_EQ(none, json::parse(R"({"code":0,"msg":"success","data":{"video":[]}})"));
    // Elements that are no texts are taken as text.
    json odd = parse({1, nullptr, "http://127.0.0.1:9/two"});
    EXPECT_EQ(odd["code"], 0) << odd;
    EXPECT_EQ(odd["data"]["video"].size(), 3u);
    // Metadata queries only (the start-up also asks for the version).
    std::vector<std::vector<std::string>> queries;
    for (const auto& call : fakeCalls(server_.exeDir(), "yt-dlp")) {
        if (std::find(call.begin(), call.end(), "-J") != call.end()) {
            queries.push_back(call);
        }
    }
    ASSERT_EQ(queries.size(), 4u);
    // The links of one request are parsed side by side: in any order.
    std::multiset<std::string> asked;
    for (size_t i = 1; i < queries.size(); ++i) {
        asked.insert(queries[i].back());
    }
    EXPECT_EQ(asked, (std::multiset<std::string>{"1", "", "http://127.0.0.1:9/two"}));
    // Asked again, every link is answered from the cache.
    EXPECT_EQ(parse({"http://127.0.0.1:9/one", 1})["data"]["video"].size(), 2u);
    EXPECT_EQ(fakeCalls(server_.exeDir(), "yt-dlp").size(), 5u);
}

TEST(ParseWithoutYtdlp, AnswersAFailedParse) {
    TovmarServer::Options options;
    options.tools["yt-dlp"] = "";
    TovmarServer server(options);
    ASSERT_TRUE(server.start());
    json reply = server.command("parseVideo", {{"url", "http://127.0.0.1:9/v"}});
    EXPECT_EQ(reply["code"], 307) << reply;
    EXPECT_EQ(reply["data"]["video"], json::array());
    // The system's own words for a program that is not there.
    const std::string failure = windowsBuildUnderTest().empty() ? "fork/exec " : "exec: ";
    EXPECT_NE(server.stdoutText().find("yt-dlp failed with error: " + failure), std::string::npos)
        << server.stdoutText();
}

}  // namespace

// A metadata query that prints nothing for the stall time-out is ended: the parse answers
// 307 and the log says why. (The time-out is lowered for the test; it is minutes otherwise.)
TEST(ParseStall, SilentQueryIsEndedWithTheReasonLogged) {
    TovmarServer::Options options;
    options.tools["yt-dlp"] = fakeTool();
    options.env["TOVMAR_YTDLP_STALL_LIMIT_MS"] = "700";
    TovmarServer server(options);
    writeFile(server.exeDir() + "/yt-dlp.json",
              json{{"rules", json::array({{{"when", "--version"}, {"stdout", "2023.03.04\n"}}})},
                   {"hang", true}}
                  .dump());
    ASSERT_TRUE(server.start());
    auto started = std::chrono::steady_clock::now();
    json reply =
        server.command("parseVideo", {{"url", "http://127.0.0.1:9/v"}, {"cookiePath", ""}});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(reply["code"], 307) << reply;
    EXPECT_EQ(reply["data"]["video"], json::array());
    EXPECT_NE(server.stdoutText().find("yt-dlp failed with error: printed nothing for 700 ms"),
              std::string::npos)
        << server.stdoutText();
    EXPECT_EQ(server.command("getSetting")["code"], 0);
}

TEST_F(ParseWithFake, AFifoAtACacheEntryIsSetAsideAndTheLinkParsed) {
    LINUX_ONLY("a FIFO at a cache entry");
    behave({{"stdout", R"({"id":"v","title":"T","webpage_url":"http://h/v","formats":{}})"}});
    const std::string url = "http://127.0.0.1:9/fifo";
    const std::string entry = server_.dataDir() + "/" + Cache::id(url) + ".json";
    ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
    json reply = parse(url);
    EXPECT_EQ(reply["code"], 0) << reply;
    EXPECT_EQ(reply["data"]["video"].size(), 1u);
    const std::string out = server_.stdoutText();
    EXPECT_NE(out.find(entry + " is not a regular file: moved to " + entry + ".damaged-"),
              std::string::npos)
        << out;
    // The answer took the entry's place: the next parse is answered from it.
    struct stat st {};
    ASSERT_EQ(::stat(entry.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    const size_t calls = fakeCalls(server_.exeDir(), "yt-dlp").size();
    EXPECT_EQ(parse(url)["code"], 0);
    EXPECT_EQ(fakeCalls(server_.exeDir(), "yt-dlp").size(), calls);
}

TEST_F(ParseWithFake, FiftyLinksAtMostAndFourParsedAtOnce) {
    json many = json::array();
    for (int i = 0; i < 51; ++i) {
        many.push_back("http://127.0.0.1:9/v" + std::to_string(i));
    }
    // Runs that query one of the links: the start's version probe may still record its own
    // run at any moment and is no run of this request.
    auto linkRuns = [&] {
        const auto calls = fakeCalls(server_.exeDir(), "yt-dlp");
        return std::count_if(calls.begin(), calls.end(), [](const std::vector<std::string>& call) {
            return std::any_of(call.begin(), call.end(), [](const std::string& arg) {
                return arg.find("127.0.0.1:9/v") != std::string::npos;
            });
        });
    };
    EXPECT_EQ(server_.commandText("parseVideo", {{"url", many}, {"cookiePath", ""}}),
              R"({"code":307,"msg":"at most 50 links can be parsed at once, 51 were given",)"
              R"("data":{"video":[]}})");
    EXPECT_EQ(linkRuns(), 0);

    // Fifty links whose queries take 200 ms each (once the start's version probe has ended,
    // which must not be counted among them).
    ASSERT_TRUE(waitFor([&] { return server_.runningTools("yt-dlp") == 0; }));
    const std::string times = server_.sandbox() + "/times.txt";
    behave({{"stdout", R"({"id":"v","title":"T","webpage_url":"http://h/v","formats":{}})"},
            {"sleepMs", 200},
            {"timesFile", times}});
    many.erase(many.end() - 1);
    auto started = std::chrono::steady_clock::now();
    json reply = parse(many);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(reply["code"], 0) << reply;
    EXPECT_EQ(reply["data"]["video"].size(), 50u);
    EXPECT_EQ(linkRuns(), 50);
    // The runs that overlapped: at most four at any moment, and four at some moment.
    std::vector<std::pair<int64_t, int>> edges;
    std::istringstream lines(readFile(times));
    for (int64_t start = 0, end = 0; lines >> start >> end;) {
        edges.emplace_back(start, 1);
        edges.emplace_back(end, -1);
    }
    ASSERT_EQ(edges.size(), 100u);
    std::sort(edges.begin(), edges.end());  // an end before a start at the same moment
    int running = 0;
    int most = 0;
    for (const auto& [moment, change] : edges) {
        running += change;
        most = std::max(most, running);
    }
    EXPECT_EQ(most, 4);
    // 50 / 4 rounds of 200 ms: about 2.6 s here. One after another cannot take less than 10 s,
    // whatever starting a process costs (under wine on a loaded machine, a good part of a second).
    EXPECT_LT(seconds, 10.0) << seconds;
    std::cout << "50 links of 200 ms: " << seconds << " s, at most " << most << " at once\n";
}
