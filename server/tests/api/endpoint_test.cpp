/*
 * Sends raw HTTP requests to a running server and compares status, body and content type with the
 * exact expected text. The tests of the fixture share one server, started before the first and
 * deleted after the last, so what one test stores is still there for the next. The last test also
 * starts a server of its own, because it needs a token chosen in advance.
 */
#include <gtest/gtest.h>

#include "testSupport.h"

namespace {

const char* const kBad400 = R"({"code":400,"msg":"failed to decode request json","data":{}})";
const char* const kBad403 = R"({"code":403,"msg":"wrong uuid","data":{}})";
const char* const kBad500 = R"({"code":500,"msg":"unknown command","data":{}})";

class Endpoint : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        server_ = new TovmarServer();
        // A failed assertion only leaves this function. The pointer is already set by then, so the
        // tear-down still deletes the server.
        ASSERT_TRUE(server_->start());
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    static TovmarServer* server_;
};

TovmarServer* Endpoint::server_ = nullptr;

}  // namespace

TEST_F(Endpoint, RepliesWithTheExactEnvelopes) {
    const std::string token = server_->uuid();
    // The cases show the order of the checks. Text that is no JSON object gives 400, even when it
    // carries the right token before it breaks off; a missing or wrong token gives 403, although
    // the command exists; only then is the command looked up, where letter case and a trailing
    // blank count.
    const std::pair<std::string, std::pair<long, std::string>> cases[] = {
        {"", {400, kBad400}},
        {"[1]", {400, kBad400}},
        {"\"getSetting\"", {400, kBad400}},
        {R"({"uuid":")" + token + R"(","cmd":"getSet)", {400, kBad400}},
        {R"({"cmd":"getSetting"})", {403, kBad403}},
        {R"({"uuid":"wrong","cmd":"getSetting"})", {403, kBad403}},
        {R"({"uuid":")" + token + R"(","cmd":"GetSetting"})", {500, kBad500}},
        {R"({"uuid":")" + token + R"(","cmd":"downloads"})", {500, kBad500}},
        {R"({"uuid":")" + token + R"(","cmd":"exitServer "})", {500, kBad500}},
    };
    for (const auto& [body, expected] : cases) {
        HttpResult reply = server_->post(body);
        EXPECT_EQ(reply.status, expected.first) << body;
        EXPECT_EQ(reply.body, expected.second) << body;
        EXPECT_EQ(reply.contentType, "application/json") << body;
    }
}

TEST_F(Endpoint, EveryMethodAndPathReachesTheEndpoint) {
    // No other test on the shared server may write the key "m": a read of an unwritten key answers
    // empty data, and all 15 pairs of method and path expect that.
    std::string body =
        R"({"uuid":")" + server_->uuid() + R"(","cmd":"saveInfo","key":"m","type":"read"})";
    for (const char* method : {"POST", "PUT", "GET", "DELETE", "PATCH"}) {
        for (const char* path : {"/", "/api/cmd", "/x?y=1"}) {
            HttpResult reply = httpRequest(server_->port(), body, method, path);
            EXPECT_EQ(reply.status, 200) << method << " " << path;
            EXPECT_EQ(reply.body, R"({"code":0,"msg":"success","data":{}})") << method << path;
        }
    }
}

TEST_F(Endpoint, OversizedBodiesAreRefused) {
    // The two sizes lie on either side of the limit: 5 MiB of text plus the JSON around it is
    // refused with the same reply as broken JSON, 1 MiB is accepted.
    std::string huge = R"({"uuid":")" + server_->uuid() +
                       R"(","cmd":"saveInfo","key":"big","value":")" +
                       std::string(5 * 1024 * 1024, 'x') + "\"}";
    HttpResult reply = server_->post(huge);
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.body, kBad400);
    // A large body under the limit is served.
    std::string large = R"({"uuid":")" + server_->uuid() +
                        R"(","cmd":"saveInfo","key":"big","value":")" +
                        std::string(1024 * 1024, 'y') + "\"}";
    EXPECT_EQ(server_->post(large).status, 200);
}

TEST_F(Endpoint, MembersOfOtherTypesReadInTheirTextForm) {
    // The key 7 (a number) and the key "7" (a text) are the same entry.
    EXPECT_EQ(server_->command("saveInfo", {{"key", 7}, {"value", "seven"}})["code"], 0);
    EXPECT_EQ(server_->command("saveInfo", {{"key", "7"}, {"type", "read"}})["data"],
              nlohmann::json({{"value", "seven"}}));
    // A token given as a number is compared in its text form.
    TovmarServer::Options options;
    // The token is made of digits so that the body can carry it without quotes as a valid JSON
    // number.
    options.uuid = "12345";
    TovmarServer numeric(options);
    ASSERT_TRUE(numeric.start());
    EXPECT_EQ(numeric.post(std::string(R"({"uuid":12345,"cmd":"getSetting"})")).status, 200);
}
