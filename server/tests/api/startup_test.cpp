/*
 * Runs the server as a separate process and checks from outside what happens between its command
 * line and its first requests: flag parsing, the search for a port, config, data folder, log and
 * token. A test fills TovmarServer::Options, constructs the server, places any files it needs in
 * the sandbox and then calls start(). Where the process is expected to end by itself, the test
 * calls start(false) and then waitExit(), so that the output is complete before it is searched.
 * The port tests also take ports themselves through occupy(), and the sockets must stay open until
 * the server has made its choice.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include "testSupport.h"

using nlohmann::json;

namespace {

// Holds a listening socket on 127.0.0.1:port; -1 when the port could not be taken.
int occupy(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Other tests' closed connections leave local ports in TIME_WAIT; they must not make a port
    // count as taken here. Linux still refuses a second listener on the port, which is what the
    // server meets.
    int on = 1;
    // This must come before bind, which is where the option takes effect.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    // Both calls can find the port taken. With SO_REUSEADDR on two sockets, Linux can let the
    // second one bind as long as neither listens, and then it is listen that fails. The || skips
    // listen when bind has already failed.
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0) {
        close(fd);
        return -1;
    }
    // The caller owns the descriptor and must close it; until then the port stays taken.
    return fd;
}

}  // namespace

TEST(Startup, AnnouncesThePortAfterChoosingIt) {
    TovmarServer server;
    ASSERT_TRUE(server.start()) << server.stdoutText() << server.stderrText();
    std::string out = server.stdoutText();
    std::string port = std::to_string(server.port());
    size_t available = out.find("    Port: " + port + " is available\n");
    size_t announce = out.find(":*port*:" + port + ":\nServer(v1.0.2) (http://localhost:" + port +
                               ") started.\n");
    // Both positions must be checked before they are compared. npos is the largest size_t, so a
    // missing announcement would otherwise satisfy the EXPECT_LT below.
    ASSERT_NE(available, std::string::npos) << out;
    ASSERT_NE(announce, std::string::npos) << out;
    EXPECT_LT(available, announce);
    EXPECT_EQ(server.stderrText(), "");
}

TEST(Startup, SkipsPortsThatAreTaken) {
    // Two neighbouring ports held by the test; the server must take the third.
    int first = 0;
    int held[2] = {-1, -1};
    // Looks for a free port whose neighbour is free too. If freePort() gives 40000, the test holds
    // 40000 and 40001, and the server has to announce 40002. When the neighbour is taken, the
    // first port is released and another pair is tried, up to 200 times.
    for (int attempt = 0; attempt < 200 && held[1] < 0; ++attempt) {
        first = freePort();
        // Leaves room above for first + 1 and first + 2, which must still be valid port numbers.
        if (first > 65000) {
            continue;
        }
        held[0] = occupy(first);
        // held[1] becomes -1 when either port fails, so the loop condition needs to look at this
        // one alone.
        held[1] = held[0] >= 0 ? occupy(first + 1) : -1;
        if (held[1] < 0 && held[0] >= 0) {
            close(held[0]);
            held[0] = -1;
        }
    }
    ASSERT_GE(held[1], 0);
    TovmarServer::Options options;
    options.startPort = first;
    TovmarServer server(options);
    ASSERT_TRUE(server.start()) << server.stdoutText();
    std::string out = server.stdoutText();
    EXPECT_NE(out.find("Port: " + std::to_string(first) + " is already in use"), std::string::npos);
    EXPECT_NE(out.find("Port: " + std::to_string(first + 1) + " is already in use"),
              std::string::npos);
    EXPECT_NE(out.find("Port: " + std::to_string(first + 2) + " is available"), std::string::npos);
    EXPECT_NE(out.find(":*port*:" + std::to_string(first + 2) + ":\n"), std::string::npos);
    EXPECT_EQ(server.command("getSetting")["code"], 0);
    // The listeners are closed after the checks, because a port released before the server's
    // search would count as available.
    close(held[0]);
    close(held[1]);
}

TEST(Startup, BadCommandLinesExitWithStatusTwo) {
    // One argument list per way to fail: an unknown flag, a port that is no number, the values
    // just outside 1 to 65535, a boolean that is neither true nor false, and a flag without its
    // value.
    const std::vector<std::string> bad[] = {{"-nosuch"},     {"-port=abc"},    {"-port=0"},
                                            {"-port=65536"}, {"-debug=maybe"}, {"-path"}};
    for (const auto& args : bad) {
        TovmarServer::Options options;
        options.extraArgs = args;
        TovmarServer server(options);
        ASSERT_TRUE(server.start(false));
        EXPECT_EQ(server.waitExit(), 2) << args[0];
        EXPECT_NE(server.stderrText().find("Usage of tovmar:"), std::string::npos) << args[0];
        EXPECT_EQ(server.stdoutText(), "") << args[0];
        EXPECT_FALSE(fileExists(server.dataDir())) << "nothing happens before the flags parse";
    }
}

TEST(Startup, FlagValueAsTheNextArgumentAndStopAtTheFirstNonFlag) {
    int port = freePort();
    TovmarServer::Options options;
    options.startPort = 1;  // replaced by the later -port below
    // The second -port replaces the 1 given above. A bare -debug does not take the next argument
    // as its value, so "stray" is the first non-flag and ends the parsing, and -port=2 has no
    // effect. Were "stray" read as the value of -debug, the run would end with status 2 as
    // -debug=maybe does.
    options.extraArgs = {"-port", std::to_string(port), "-debug", "stray", "-port=2"};
    TovmarServer server(options);
    ASSERT_TRUE(server.start());
    EXPECT_NE(server.stdoutText().find(":*port*:" + std::to_string(port) + ":"), std::string::npos);
}

TEST(Startup, MissingConfigJsonIsFatal) {
    TovmarServer::Options options;
    options.withConfig = false;
    TovmarServer server(options);
    ASSERT_TRUE(server.start(false));
    EXPECT_EQ(server.waitExit(), 1);
    std::string out = server.stdoutText();
    EXPECT_NE(out.find("fatal at "), std::string::npos) << out;
    EXPECT_NE(out.find("failed to get config.json: stat "), std::string::npos) << out;
    EXPECT_EQ(out.find(":*port*:"), std::string::npos);
    // No database file means the run ended before the database was created, so a missing config
    // leaves none behind.
    EXPECT_FALSE(fileExists(server.dataDir() + "/tovmar.db"));
}

TEST(Startup, MalformedConfigJsonStartsWithNoAddresses) {
    // Three ways to be malformed: text that is not JSON, JSON without "urls", and "urls" that is a
    // string instead of an object. Unlike a missing file, none of them stops the server; the
    // address map is just empty.
    for (const char* config : {"{not json", R"({"other":1})", R"({"urls":"x"})"}) {
        TovmarServer::Options options;
        options.configJson = config;
        TovmarServer server(options);
        ASSERT_TRUE(server.start()) << config;
        EXPECT_NE(server.stdoutText().find("config.urls: map[]"), std::string::npos) << config;
    }
}

TEST(Startup, ADataFolderThatCannotBeMadeIsFatalAtTheDatabase) {
    TovmarServer server;
    // A regular file at the folder's path makes mkdir fail whatever rights the test runs with,
    // root included.
    writeFile(server.dataDir(), "a file where the folder should be");
    ASSERT_TRUE(server.start(false));
    EXPECT_EQ(server.waitExit(), 1);
    std::string err = server.stderrText();
    // The failed log path is reported but does not end the run; the fatal message after it does.
    // Both are looked for on standard error, since there is no log file to write to.
    EXPECT_NE(err.find("log path failed: mkdir "), std::string::npos) << err;
    EXPECT_NE(err.find("fatal at "), std::string::npos) << err;
}

TEST(Startup, ANonAsciiDataFolderKeepsItsName) {
    // Windows hands a program its command line and file names in UTF-8 only when its manifest
    // asks for it; otherwise the folder would be made under a mangled name.
    TempDir parent;
    const std::string data = parent.path() + "/Données vidéo ü中";
    TovmarServer::Options options;
    // Keeps the harness from passing its own -path, so the one in extraArgs decides the folder.
    options.passPath = false;
    options.extraArgs = {"-path=" + serverPath(data)};
    TovmarServer server(options);
    ASSERT_TRUE(server.start()) << server.stdoutText();
    EXPECT_EQ(server.command("saveSetting", {{"config", {{"language", "it"}}}})["code"], 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(parent.path())) {
        names.push_back(entry.path().filename().string());
    }
    // Comparing the whole listing also catches a second folder made under a mangled name beside
    // the right one.
    EXPECT_EQ(names, std::vector<std::string>{"Données vidéo ü中"});
    EXPECT_TRUE(fileExists(data + "/tovmar.log"));
    EXPECT_TRUE(fileExists(data + "/tovmar.db"));
}

TEST(Startup, PortRangeEndsAtTheLastPort) {
    // Above 65535 there is no port: the candidate counts as free and the listener fails.
    int top = occupy(65535);
    if (top < 0) {
        GTEST_SKIP() << "port 65535 is in use on this machine";
    }
    TovmarServer::Options options;
    // The search starts on the port held above, so it moves on to 65536, which does not fit the 16
    // bits of a TCP port.
    options.startPort = 65535;
    TovmarServer server(options);
    ASSERT_TRUE(server.start(false));
    EXPECT_EQ(server.waitExit(), 1);
    std::string out = server.stdoutText() + server.stderrText();
    EXPECT_NE(out.find("Port: 65535 is already in use"), std::string::npos) << out;
    EXPECT_NE(out.find("Port: 65536 is available"), std::string::npos) << out;
    EXPECT_NE(out.find("Failed to start HTTP server: "), std::string::npos) << out;
    EXPECT_EQ(out.find(":*port*:"), std::string::npos);
    close(top);
}

TEST(Startup, WithoutPathTheLogGoesToStandardError) {
    TovmarServer::Options options;
    options.passPath = false;
    TovmarServer server(options);
    ASSERT_TRUE(server.start()) << server.stderrText();
    std::string err = server.stderrText();
    EXPECT_NE(err.find("log path failed: "), std::string::npos);
    EXPECT_NE(err.find("Port: " + std::to_string(server.port()) + " is available"),
              std::string::npos);
    // The whole text is compared, not searched, to show that no log line is mixed into standard
    // output when the log goes to standard error.
    EXPECT_EQ(server.stdoutText(), ":*port*:" + std::to_string(server.port()) +
                                       ":\nServer(v1.0.2) (http://localhost:" +
                                       std::to_string(server.port()) + ") started.\n");
    EXPECT_FALSE(fileExists(server.sandbox() + "/tovmar.log"));
    server.signal(SIGTERM);
    EXPECT_EQ(server.waitExit(), 0);
}

TEST(Startup, DebugFalseSilencesTheLogButNotTheAnnouncement) {
    TovmarServer::Options options;
    options.extraArgs = {"-debug=false"};
    TovmarServer server(options);
    ASSERT_TRUE(server.start());
    std::string port = std::to_string(server.port());
    // With the log on, a "Port: ... is available" line comes before this text; equality shows that
    // it is gone.
    EXPECT_EQ(server.stdoutText(),
              ":*port*:" + port + ":\nServer(v1.0.2) (http://localhost:" + port + ") started.\n");
    EXPECT_EQ(readFile(server.dataDir() + "/tovmar.log"), "");
}

TEST(Startup, TheTokenIsNeverLogged) {
    TovmarServer::Options options;
    options.uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    TovmarServer server(options);
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.command("getSetting")["code"], 0);
    EXPECT_EQ(server.command("saveInfo", {{"key", "k"}, {"value", 1}})["code"], 0);
    // The server is stopped before its output is collected, so that anything it writes while
    // shutting down is searched as well.
    server.signal(SIGTERM);
    ASSERT_EQ(server.waitExit(), 0);
    std::string everything = server.stdoutText() + server.stderrText() +
                             readFile(server.dataDir() + "/tovmar.log") +
                             readFile(server.dataDir() + "/infos.json");
    EXPECT_EQ(everything.find(options.uuid), std::string::npos);
}

TEST(Startup, SimultaneousStartsAnnounceDistinctPortsEachHolds) {
    // Twelve servers told the same first port at the same moment: each must announce a port it
    // listens on itself, none may end for want of one.
    constexpr int kServers = 12;
    const int first = freePort();
    std::vector<std::unique_ptr<TovmarServer>> servers;
    for (int i = 0; i < kServers; ++i) {
        TovmarServer::Options options;
        // A token of its own lets each server be told apart: a command sent to a port held by
        // another server would be refused.
        options.uuid = "token-" + std::to_string(i);
        options.startPort = first;
        servers.push_back(std::make_unique<TovmarServer>(options));
    }
    std::vector<std::thread> starts;
    std::atomic<int> started{0};
    for (auto& server : servers) {
        // The servers were constructed beforehand, so the threads overlap in start() itself. The
        // captured reference names the vector's element, which stays valid because the vector does
        // not change before the joins.
        starts.emplace_back([&server, &started] { started += server->start() ? 1 : 0; });
    }
    for (auto& start : starts) {
        start.join();
    }
    EXPECT_EQ(started, kServers);
    std::set<int> ports;
    for (auto& server : servers) {
        ports.insert(server->port());
        // The server on the announced port is this one: it knows this one's token.
        EXPECT_EQ(server->command("getSetting")["code"], 0) << server->stdoutText();
        EXPECT_TRUE(server->running());
    }
    // The set drops duplicates: two servers announcing the same port would leave 11 entries
    // instead of 12.
    EXPECT_EQ(ports.size(), static_cast<size_t>(kServers));
}

TEST(Startup, TheTokenComesFromTheEnvironmentWhenNoUuidIsGiven) {
    struct Case {
        const char* name;
        bool passUuid;
        std::optional<std::string> environment;
        std::string accepted;  // the token that gets code 0; empty: none does
    };
    // In the last case neither token is accepted: a server started without one must refuse both
    // requests below instead of letting them in.
    const Case cases[] = {
        {"environment only", false, "env-token-0123456789abcdef", "env-token-0123456789abcdef"},
        {"-uuid wins", true, "env-token-0123456789abcdef", "test-token"},
        {"-uuid only", true, std::nullopt, "test-token"},
        {"neither", false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        TovmarServer::Options options;
        options.passUuid = c.passUuid;
        if (c.environment) {
            options.env["TOVMAR_UUID"] = *c.environment;
        }
        // The version probe's yt-dlp writes down the environment it was given (for the
        // Windows build, the stand-in does).
        const bool windows = !windowsBuildUnderTest().empty();
        if (windows) {
            options.tools["yt-dlp"] = fakeTool();
        }
        TovmarServer server(options);
        const std::string seen = server.sandbox() + "/yt-dlp-environment";
        if (windows) {
            // Written after the constructor, which sets up the sandbox paths, and before start(),
            // which launches the probe that reads it.
            writeFile(server.exeDir() + "/yt-dlp.json",
                      json{{"environmentTo", serverPath(seen)}, {"stdout", "2023.03.04\n"}}.dump());
        } else {
            writeFile(server.sandbox() + "/env-yt-dlp",
                      "#!/bin/sh\nenv > '" + seen + "'\necho 2023.03.04\n");
            std::filesystem::permissions(server.sandbox() + "/env-yt-dlp",
                                         std::filesystem::perms::owner_all);
            // create_symlink fails when the name exists, so the sandbox's own yt-dlp has to go
            // first.
            std::filesystem::remove(server.exeDir() + "/yt-dlp");
            std::filesystem::create_symlink(server.sandbox() + "/env-yt-dlp",
                                            server.exeDir() + "/yt-dlp");
        }
        ASSERT_TRUE(server.start()) << c.name << server.stdoutText();
        for (const std::string& token :
             {std::string("test-token"), std::string("env-token-0123456789abcdef")}) {
            HttpResult reply = server.post(json{{"uuid", token}, {"cmd", "getSetting"}});
            // For "-uuid wins", "test-token" gets 200 and the environment's token 403, so the flag
            // replaces the variable and does not add a second valid token.
            EXPECT_EQ(reply.status, token == c.accepted ? 200 : 403) << c.name << " " << token;
        }
        ASSERT_TRUE(waitFor([&] { return fileExists(seen); })) << c.name;
        // The shell creates the file before env writes to it. Without this second wait, the search
        // for TOVMAR_UUID could pass on a file that is still empty.
        ASSERT_TRUE(waitFor([&] { return readFile(seen).find("PATH=") != std::string::npos; }));
        // No tool inherits the token, and it is not on the command line.
        EXPECT_EQ(readFile(seen).find("TOVMAR_UUID"), std::string::npos) << c.name;
        if (c.environment && !c.passUuid) {
            // Read while the server runs, since /proc drops the entry once the process has ended
            // and been waited for. The arguments are separated by NUL bytes, which
            // std::string::find passes over like other characters.
            std::string cmdline = readFile("/proc/" + std::to_string(server.pid()) + "/cmdline");
            EXPECT_EQ(cmdline.find(*c.environment), std::string::npos) << c.name;
            server.signal(SIGTERM);
            ASSERT_EQ(server.waitExit(), 0);
            EXPECT_EQ((server.stdoutText() + server.stderrText() +
                       readFile(server.dataDir() + "/tovmar.log"))
                          .find(*c.environment),
                      std::string::npos);
        }
    }
}
