// parseVideo through the real tovmar with a stand-in yt-dlp, for what the real one cannot be
// made to show: login messages, crashes, endless output, answers that are not JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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
    EXPECT_EQ(queries[1].back(), "1");
    EXPECT_EQ(queries[2].back(), "");
    EXPECT_EQ(queries[3].back(), "http://127.0.0.1:9/two");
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
