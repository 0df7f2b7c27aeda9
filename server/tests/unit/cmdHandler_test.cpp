/*
 * Checks the JSON envelope of the replies, then the command endpoint from the raw request body to
 * the status and text sent back, and last the request to stop the server. A body has to be a JSON
 * object, carry the configured token and name a known command; it is refused with 400, 403 or 500,
 * tested in that order. The endpoint tests build a Server from the real command table and set
 * config.uuid before sending anything. handler answers directly, while route either answers or
 * returns work to be run elsewhere, and both have to give the same body.
 */
#include "cmdHandler.h"

#include <gtest/gtest.h>

#include <chrono>

#include "commands.h"
#include "context.h"

// Without a message of its own, a reply takes the text belonging to its code; 12345 has none, so
// msg stays empty. The dotted path says where the value goes: "data.a.b" creates the objects in
// between, "data" replaces the empty object, and a path without a value adds nothing. A value
// given as JSON text keeps its member order, z before a.
TEST(Reply, RcBuildsTheEnvelope) {
    const std::pair<ojson, const char*> cases[] = {
        {rc(0), R"({"code":0,"msg":"success","data":{}})"},
        {rc(0, "", "data.value", ojson(5)), R"({"code":0,"msg":"success","data":{"value":5}})"},
        {rc(0, "", "progress", ojson(42)), R"({"code":0,"msg":"success","progress":42})"},
        {rc(0, "", "data", ojson::array({1, 2})), R"({"code":0,"msg":"success","data":[1,2]})"},
        {rc(0, "", "data.a.b", ojson("x")), R"({"code":0,"msg":"success","data":{"a":{"b":"x"}}})"},
        {rc(0, "", "data.list", std::nullopt, R"([{"z":1,"a":2}])"),
         R"({"code":0,"msg":"success","data":{"list":[{"z":1,"a":2}]}})"},
        {rc(0, "", "data.list"), R"({"code":0,"msg":"success","data":{}})"},
        {rc(307, "", "data", ojson::array()),
         R"({"code":307,"msg":"part failed to parse","data":[]})"},
        {rc(12345), R"({"code":12345,"msg":"","data":{}})"},
        {rc(10, "own message"), R"({"code":10,"msg":"own message","data":{}})"},
    };
    for (const auto& [envelope, text] : cases) {
        // Compared as text, so the order of the members counts too.
        EXPECT_EQ(dumpJSON(envelope), text);
    }
}

TEST(Reply, ErrorRc) {
    EXPECT_EQ(dumpJSON(errorRC(Error(10, "disk full"))),
              R"({"code":10,"msg":"error: disk full","data":{}})");
    // A reply that was already built goes under data whole, with its own code and msg.
    ojson returned = rc(0, "", "data.x", ojson(1));
    EXPECT_EQ(
        dumpJSON(errorRC(Error(20), &returned)),
        R"({"code":20,"msg":"record does not exist","data":{"code":0,"msg":"success","data":{"x":1}}})");
}

TEST(Endpoint, RejectsBeforeRunningAnything) {
    Server server(commandTable());
    server.config.uuid = "secret";
    const std::string bad400 = R"({"code":400,"msg":"failed to decode request json","data":{}})";
    const std::string bad403 = R"({"code":403,"msg":"wrong uuid","data":{}})";
    const std::string bad500 = R"({"code":500,"msg":"unknown command","data":{}})";
    // Token and command name are compared with their case. A cmd that is not a string counts as an
    // unknown command, not as a malformed body. The last body nests 200000 arrays, which could
    // exhaust the stack of a parser that recurses for each level; it has to end in an ordinary
    // 400.
    const std::pair<std::string, std::pair<int, std::string>> cases[] = {
        {"", {400, bad400}},
        {"   ", {400, bad400}},
        {"[1,2]", {400, bad400}},
        {"\"text\"", {400, bad400}},
        {R"({"uuid":"secret","cmd":"getSet)", {400, bad400}},
        {R"({"cmd":"getSetting"})", {403, bad403}},
        {R"({"uuid":"Secret","cmd":"getSetting"})", {403, bad403}},
        {R"({"uuid":"secret","cmd":"GetSetting"})", {500, bad500}},
        {R"({"uuid":"secret","cmd":"noSuchCommand"})", {500, bad500}},
        {R"({"uuid":"secret"})", {500, bad500}},
        {R"( {"uuid":"secret","cmd":["getSetting"]})", {500, bad500}},
        {R"({"uuid":)" + std::string(200000, '[') + std::string(200000, ']') + "}", {400, bad400}},
    };
    for (const auto& [body, expected] : cases) {
        HttpResponse reply = server.cmdHandler.handler(server, body);
        EXPECT_EQ(reply.status, expected.first) << body;
        EXPECT_EQ(reply.body, expected.second) << body;
        EXPECT_FALSE(reply.afterWrite) << body;
    }
    EXPECT_EQ(server.cmdHandler.tooLarge().body, bad400);
}

TEST(Endpoint, TheTokenIsReadAsTheRequestWouldBeRead) {
    Server server(commandTable());
    // The token as the request carries it: in its text form, the last of several, its name and
    // value decoded; a malformed body is refused as such wherever the fault is.
    struct Case {
        std::string token;
        std::string body;
        int status;
    };
    // A token that is not a string is compared in its compact JSON form, so ["a", {"b" : 1}]
    // matches although it is spaced differently. The last two bodies carry a wrong token and still
    // get 400, so the syntax of the whole body is judged before the token.
    const Case cases[] = {
        {"secret", R"({"cmd":"getSetting","x":[1,2,3],"uuid":"secret"})", 200},
        {"secret", R"({"u\u0075id":"s\u0065cret","cmd":"getSetting"})", 200},
        {"secret", R"({"uuid":"wrong","cmd":"getSetting","uuid":"secret"})", 200},
        {"secret", R"({"uuid":"secret","cmd":"getSetting","uuid":"wrong"})", 403},
        {"secret", R"({"x":{"uuid":"secret"},"cmd":"getSetting"})", 403},
        {"secret", R"({"uuid":")" + std::string(100000, 's') + R"(","cmd":"getSetting"})", 403},
        {"12345", R"({"uuid":12345,"cmd":"getSetting"})", 200},
        {"true", R"({"uuid":true,"cmd":"getSetting"})", 200},
        {R"(["a",{"b":1}])", R"({"uuid":["a", {"b" : 1}],"cmd":"getSetting"})", 200},
        {"secret", R"({"uuid":"secret","cmd":"getSetting",})", 400},
        {"secret", R"({"uuid":"wrong","cmd":"getSetting","x":[1,]})", 400},
        {"secret", R"({"uuid":"wrong","cmd":"getSetting")", 400},
    };
    for (const Case& c : cases) {
        // The token changes between requests to the same server, so it has to be read from the
        // config for each request.
        server.config.uuid = c.token;
        HttpResponse reply = server.cmdHandler.handler(server, c.body);
        EXPECT_EQ(reply.status, c.status) << c.body;
        // A connection is trusted once a request has carried the token, whatever came of it.
        EXPECT_EQ(reply.authenticated, c.status == 200) << c.body;
    }
}

TEST(Endpoint, QuickCommandsAnswerOnTheSpotAndBlockingOnesAreHandedOn) {
    Server server(commandTable());
    server.config.uuid = "secret";
    struct Case {
        std::string body;
        bool handedOn;
    };
    // A wrong token or an unknown command is refused on the spot, even where the command itself
    // would be handed on. Otherwise the command decides and not its arguments: parseVideo is
    // handed on with an empty list too.
    const Case cases[] = {
        {R"({"uuid":"secret","cmd":"getSetting"})", false},
        {R"({"uuid":"secret","cmd":"exitServer"})", false},
        {R"({"uuid":"secret","cmd":"list"})", true},
        {R"({"uuid":"wrong","cmd":"parseVideo"})", false},
        {R"({"uuid":"secret","cmd":"noSuchCommand"})", false},
        {R"({"uuid":"secret","cmd":"parseVideo","url":[]})", true},
        {R"({"uuid":"secret","cmd":"saveSetting","config":{}})", true},
        // A large body is checked off the I/O thread, whatever it asks for.
        {R"({"uuid":"wrong","cmd":"getSetting","x":")" + std::string(100000, 'x') + R"("})", true},
    };
    for (const Case& c : cases) {
        HttpRoute route = server.cmdHandler.route(server, c.body);
        EXPECT_EQ(static_cast<bool>(route.work), c.handedOn) << c.body;
        // A route carries either work or a response, never both and never neither.
        EXPECT_NE(route.response.has_value(), c.handedOn) << c.body;
        // Either way the reply is the endpoint's.
        HttpResponse reply = route.work ? route.work() : *route.response;
        // The request runs a second time here, so the cases need commands that answer the same
        // twice. exitServer can be among them because its stop hangs on afterWrite, which this
        // test does not call.
        EXPECT_EQ(reply.body, server.cmdHandler.handler(server, c.body).body) << c.body;
    }
    EXPECT_EQ(CmdHandler::busy().status, 503);
    EXPECT_EQ(CmdHandler::busy().body, R"({"code":503,"msg":"server busy","data":{}})");
}

TEST(Endpoint, NoTokenConfiguredRefusesEveryone) {
    Server server(commandTable());
    server.config.uuid = "";
    EXPECT_EQ(server.cmdHandler.handler(server, R"({"uuid":"","cmd":"getSetting"})").status, 403);
}

TEST(Endpoint, RunsTheCommandAndSchedulesTheExitOnlyForExitServer) {
    Server server(commandTable());
    server.config.uuid = "secret";
    HttpResponse setting =
        server.cmdHandler.handler(server, R"({"uuid":"secret","cmd":"getSetting"})");
    EXPECT_EQ(setting.status, 200);
    // rfind with position 0 only tests the beginning; the rest of the settings is left open.
    EXPECT_EQ(
        setting.body.rfind(R"({"code":0,"msg":"success","data":{"config":{"language":"",)", 0), 0u)
        << setting.body;
    EXPECT_FALSE(setting.afterWrite);
    HttpResponse exit =
        server.cmdHandler.handler(server, R"({"uuid":"secret","cmd":"exitServer","x":1})");
    EXPECT_EQ(exit.body, R"({"code":0,"msg":"success","data":{}})");
    ASSERT_TRUE(exit.afterWrite);
    // Written: the stop is asked for two seconds later (the main flow carries it out).
    auto written = std::chrono::steady_clock::now();
    exit.afterWrite();
    // wait() blocks until a cause is posted, so the time taken below includes the delay. The bound
    // of 1900 ms leaves some slack under the two seconds.
    EXPECT_EQ(server.stop.wait(), StopCause::command);
    EXPECT_GE(std::chrono::steady_clock::now() - written, std::chrono::milliseconds(1900));
}

TEST(StopRequest, TheFirstCauseCounts) {
    StopRequest stop;
    stop.post(StopCause::signal);
    stop.post(StopCause::command);
    EXPECT_EQ(stop.wait(), StopCause::signal);
    // Waiting does not use up the cause: a second wait returns at once with the same one.
    EXPECT_EQ(stop.wait(), StopCause::signal);
}

TEST(Endpoint, EveryCommandNameIsCaseExact) {
    // Goes through the real table, so a newly added command is covered without touching the test.
    // exitAfterReply has to be set for exitServer and for no other command.
    for (const auto& [name, command] : commandTable()) {
        ASSERT_NE(command.run, nullptr);
        EXPECT_EQ(command.exitAfterReply, name == "exitServer") << name;
        ASSERT_FALSE(name.empty());
        // The cast is needed because islower is undefined for negative char values.
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[0]))) << name;
    }
}
