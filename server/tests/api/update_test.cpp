// The update commands against a local HTTPS update service (tests/fixtures/updateService.py)
// with certificates made here by openssl: the check, and the yt-dlp update with its transfer,
// progress polls and install.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "childProcess.h"
#include "testSupport.h"
#include "utils.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A test CA, a server certificate for 127.0.0.1 signed by it, and a self-signed one that no
// one trusts. Made once per test program.
struct Certificates {
    // The paths below point into this folder and are good only as long as it exists.
    TempDir dir;
    std::string ca, cert, key, untrustedCert, untrustedKey;
};

// Returns void because a gtest ASSERT leaves the function with a plain return. It ends just this
// helper: the caller runs on with the failure recorded.
void openssl(const std::vector<std::string>& args) {
    ProcessRun run = runProcess("/usr/bin/openssl", args, ProcessOutput::CaptureMerged);
    ASSERT_FALSE(run.error) << run.error->message << "\n" << run.output;
}

const Certificates& certificates() {
    static const std::unique_ptr<Certificates> made = [] {
        auto c = std::make_unique<Certificates>();
        const TempDir& d = c->dir;
        c->ca = d.file("ca.crt");
        c->cert = d.file("server.crt");
        c->key = d.file("server.key");
        c->untrustedCert = d.file("untrusted.crt");
        c->untrustedKey = d.file("untrusted.key");
        std::vector<std::string> ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                       "-nodes"};
        auto with = [&ec](std::vector<std::string> head, std::vector<std::string> tail) {
            head.insert(head.end(), ec.begin(), ec.end());
            head.insert(head.end(), tail.begin(), tail.end());
            return head;
        };
        // The CA signs with RSA: wine's certificate chain check (the Windows build's) now and
        // then takes a valid ECDSA signature for a bad one.
        openssl({"req", "-x509", "-days", "2", "-newkey", "rsa:2048", "-nodes", "-keyout",
                 d.file("ca.key"), "-out", c->ca, "-subj", "/CN=tovmar test CA", "-addext",
                 "basicConstraints=critical,CA:TRUE", "-addext",
                 "keyUsage=critical,keyCertSign,cRLSign"});
        openssl(with({"req"},
                     {"-keyout", c->key, "-out", d.file("server.csr"), "-subj", "/CN=127.0.0.1"}));
        writeFile(d.file("server.ext"),
                  "subjectAltName=IP:127.0.0.1,DNS:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "extendedKeyUsage=serverAuth\n");
        openssl({"x509", "-req", "-in", d.file("server.csr"), "-CA", c->ca, "-CAkey",
                 d.file("ca.key"), "-CAcreateserial", "-days", "2", "-out", c->cert, "-extfile",
                 d.file("server.ext")});
        openssl(with({"req", "-x509", "-days", "2"},
                     {"-keyout", c->untrustedKey, "-out", c->untrustedCert, "-subj",
                      "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}));
        return c;
    }();
    return *made;
}

// The update service stand-in, running while the object lives.
class UpdateService {
  public:
    explicit UpdateService(bool trusted = true) {
        const Certificates& c = certificates();
        // The routes file has to exist before the process that is given its name starts. Until a
        // test sets routes there are none.
        setRoutes(json::object());
        process_ = std::make_unique<Process>(
            "/usr/bin/python3",
            std::vector<std::string>{sourceDir() + "/server/tests/fixtures/updateService.py",
                                     "--cert", trusted ? c.cert : c.untrustedCert, "--key",
                                     trusted ? c.key : c.untrustedKey, "--routes",
                                     dir_.file("routes.json"), "--log", dir_.file("requests.log"),
                                     "--port-file", dir_.file("port")},
            ProcessOutput::Discard);
        // A constructor cannot use ASSERT, so failures are recorded and the object is left with
        // port 0.
        if (MaybeError err = process_->start()) {
            ADD_FAILURE() << err->message;
            return;
        }
        // No port is passed in: the service picks one and reports it through this file, which also
        // serves as the sign that it is up.
        if (!waitFor([this] { return fileExists(dir_.file("port")); })) {
            ADD_FAILURE() << "the update service did not start";
            return;
        }
        port_ = std::stoi(readFile(dir_.file("port")));
    }
    // Waiting after the kill makes sure the process is gone before the members, and with them its
    // folder, are destroyed.
    ~UpdateService() {
        (void)process_->kill();
        (void)process_->wait();
    }

    // Replaces every route, or adds (or replaces) one.
    void setRoutes(const json& routes) {
        // The copy in memory is what setRoute() extends later.
        routes_ = routes;
        // Written aside and renamed, since a rename within a folder is atomic: the service reads
        // either the old set or the new one, never half a file.
        writeFile(dir_.file("routes.tmp"), routes.dump());
        fs::rename(dir_.file("routes.tmp"), dir_.file("routes.json"));
    }
    void setRoute(const std::string& path, const json& route) {
        // Starts from the current set, so the other routes stay, and a path already in it gets the
        // new answer.
        json routes = routes_;
        routes[path] = route;
        setRoutes(routes);
    }
    // `path` brings its own slash. An empty one gives the bare address, which one test uses to
    // learn the port.
    [[nodiscard]] std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The log holds one JSON object per line and is read afresh on each call, so a test can poll
    // count() until a request arrives.
    [[nodiscard]] std::vector<json> requests() const {
        std::vector<json> out;
        std::istringstream lines(readFile(dir_.file("requests.log")));
        for (std::string line; std::getline(lines, line);) {
            out.push_back(json::parse(line));
        }
        return out;
    }
    [[nodiscard]] size_t count(const std::string& method, const std::string& path) const {
        auto all = requests();
        return static_cast<size_t>(std::count_if(all.begin(), all.end(), [&](const json& r) {
            return r["method"] == method && r["path"] == path;
        }));
    }
    // Names a file in the service's own folder, where tests put the builds that a "file" route
    // hands out.
    [[nodiscard]] std::string file(const std::string& name) const { return dir_.file(name); }

  private:
    // Declared first and so destroyed last, after the process that reads and writes in it.
    TempDir dir_;
    json routes_;
    std::unique_ptr<Process> process_;
    int port_ = 0;
};

// Has to equal the "/index.php" that tests pass to configFor() followed by the "/api/check" set
// there, or the service would have no route for the check.
constexpr const char* kCheckPath = "/index.php/api/check";

// The server's environment: the test CA trusted, and no proxy for the loopback service.
std::map<std::string, std::string> serviceEnv() {
    // Asking for the CA path here also makes the certificates if no service has done so yet. The
    // proxy variables are set in both spellings because programs differ in which one they read.
    return {{"TOVMAR_CA_BUNDLE", certificates().ca},
            {"no_proxy", "127.0.0.1"},
            {"NO_PROXY", "127.0.0.1"},
            {"https_proxy", ""},
            {"HTTPS_PROXY", ""},
            {"all_proxy", ""},
            {"ALL_PROXY", ""}};
}

std::string configFor(const std::string& serviceURL) {
    // The server joins the two: the base address of the service and the path of the check below
    // it.
    return json{{"urls", {{"update_service", serviceURL}, {"check_update", "/api/check"}}}}.dump();
}

// Replies are read with their member order, so that literal wire texts can be compared.
struct Reply {
    long status = 0;
    // Plain json sorts its members by name, which would hide a wrong order in the reply.
    nlohmann::ordered_json body;
};

Reply call(const TovmarServer& server, const std::string& cmd, json members = json::object()) {
    json request = {{"uuid", server.uuid()}, {"cmd", cmd}};
    // Members given by the test are merged last and win over the two set here.
    request.update(members);
    HttpResult result = server.post(request);
    // With exceptions off, a body that is no JSON becomes a discarded value, so a test fails at
    // its own comparison and not by a throw in here.
    return {result.status, nlohmann::ordered_json::parse(result.body, nullptr, false)};
}

// What the service answers to the check: success with `data`.
json checkRoute(const json& data) {
    // A route's "body" is text, hence the inner dump(): the service sends that string as it
    // stands.
    return {{"body", json{{"status", 0}, {"data", data}}.dump()}};
}

// What a Windows yt-dlp build carries after its program: the version it prints (the stand-in's
// "stdoutAfter", which every sandbox's yt-dlp.json names: see answerVersions).
constexpr const char* kVersionMarker = "\n#tovmar-test-build-of-version ";

// A yt-dlp for the Windows build that prints `version`: the stand-in's Windows build with the
// version appended.
std::string windowsYtdlp(const std::string& version) {
    return readFile(windowsBuildUnderTest() + "/fake_tool.exe") + kVersionMarker + version + "\n";
}

// Lets the Windows yt-dlp builds in `server`'s program folder print the versions they carry.
void answerVersions(const TovmarServer& server) {
    if (!windowsBuildUnderTest().empty()) {
        writeFile(server.exeDir() + "/yt-dlp.json", json{{"stdoutAfter", kVersionMarker}}.dump());
    }
}

// An old yt-dlp in the test's own folder, which the sandbox's yt-dlp links to (the Windows
// build's yt-dlp.exe is a hard link to it); it must survive every update untouched.
struct OldYtdlp {
    TempDir dir;
    bool windows = !windowsBuildUnderTest().empty();
    std::string path = dir.file(windows ? "old-yt-dlp.exe" : "old-yt-dlp");
    std::string content = windows ? windowsYtdlp("2000.01.01") : "#!/bin/sh\necho 2000.01.01\n";
    OldYtdlp() {
        writeFile(path, content);
        fs::permissions(path, fs::perms::owner_all);
    }
};

// A yt-dlp stand-in of `size` bytes that prints its version (for the Windows build, the
// stand-in, larger than any size asked here).
std::string newYtdlp(size_t size) {
    if (!windowsBuildUnderTest().empty()) {
        return windowsYtdlp("2099.01.01");
    }
    std::string content = "#!/bin/sh\necho 2099.01.01\nexit 0\n";
    while (content.size() < size) {
        content += "# padding to make the download take a while\n";
    }
    content.resize(size - 1);
    return content + "\n";
}

// The machine identity the Windows build reads under wine: the MachineGuid of wine's registry
// (asked of wine itself: its server writes the registry files only now and then).
std::string wineMachineIdentity() {
    ProcessRun run =
        runProcess("/usr/bin/wine",
                   {"reg", "query", "HKLM\\SOFTWARE\\Microsoft\\Cryptography", "/v", "MachineGuid"},
                   ProcessOutput::Capture);
    std::smatch found;
    if (!std::regex_search(run.output, found, std::regex(R"(MachineGuid\s+REG_SZ\s+(\S+))"))) {
        return "";
    }
    return machineIdentityFrom(found[1].str(), "windows");
}

// A sandboxed server that uses `service`, with its yt-dlp a link to `old`.
class UpdateServer {
  public:
    UpdateServer(const UpdateService& service, const OldYtdlp& old) {
        TovmarServer::Options options;
        options.configJson = configFor(service.url("/index.php"));
        options.env = serviceEnv();
        options.tools["yt-dlp"] = old.path;
        server = std::make_unique<TovmarServer>(options);
        answerVersions(*server);
    }
    std::unique_ptr<TovmarServer> server;
};

std::string ytdlpIn(const TovmarServer& server) {
    return server.exeDir() + (windowsBuildUnderTest().empty() ? "/yt-dlp" : "/yt-dlp.exe");
}

// Whether the server's yt-dlp is still the link to `old` (for the Windows build, the hard link
// to it), with old's content.
bool keepsOld(const TovmarServer& server, const OldYtdlp& old) {
    const std::string ytdlp = ytdlpIn(server);
    std::error_code ec;
    const bool linked = windowsBuildUnderTest().empty() ? fs::is_symlink(ytdlp, ec)
                                                        : fs::equivalent(ytdlp, old.path, ec);
    return linked && readFile(ytdlp) == old.content;
}

// `program --version`, run as the server runs it (through wine for a Windows program).
ProcessRun versionOf(const std::string& program) {
    if (windowsBuildUnderTest().empty()) {
        return runProcess(program, {"--version"}, ProcessOutput::Capture);
    }
    return runProcess("/usr/bin/wine", {serverPath(program), "--version"}, ProcessOutput::Capture);
}

// Waits until the start-up probe of the old yt-dlp has read its version (it runs beside the
// first commands, and slowly under wine).
bool probedOld(const TovmarServer& server) {
    return waitFor(
        [&] {
            return call(server, "getSetting").body["data"]["config"]["ytdlpVersion"] ==
                   "2000.01.01";
        },
        std::chrono::seconds(20));
}

// Checks once with `data` so that an update can follow.
void checkWith(UpdateService& service, const TovmarServer& server, const json& data) {
    // Adds to the routes instead of replacing them, because the download route set by the test has
    // to survive the check.
    service.setRoute(kCheckPath, checkRoute(data));
    // The server keeps the data of this reply, and a later "update" takes its address and version
    // from there.
    Reply check = call(server, "checkUpdate", {{"version", "1.8.2"}, {"os", "windows"}});
    ASSERT_EQ(check.status, 200) << check.body;
    ASSERT_EQ(check.body["code"], 0) << check.body;
}

}  // namespace

TEST(CheckUpdate, WithoutVersionRepliesCode101AndSendsNothing) {
    UpdateService service;
    // The service would answer if asked, so an empty request log at the end means that the server
    // did not ask.
    service.setRoutes({{kCheckPath, checkRoute({{"version", "1.9.0"}})}});
    OldYtdlp old;
    UpdateServer s(service, old);
    ASSERT_TRUE(s.server->start());
    // The token is checked before the command runs, so only "version" can be missing here.
    for (const json& members : {json{{"os", "windows"}}, json{{"version", ""}, {"os", "windows"}},
                                json{{"version", nullptr}}}) {
        // "version" is absent, empty and null in turn, and each counts as missing. The reply uses
        // HTTP status 200, unlike the failures of the service, which come with 500.
        Reply reply = call(*s.server, "checkUpdate", members);
        EXPECT_EQ(reply.status, 200) << members;
        EXPECT_EQ(reply.body.dump(), R"({"code":101,"msg":"uuid or version error","data":{}})")
            << members;
    }
    EXPECT_TRUE(service.requests().empty());
}

TEST(CheckUpdate, PostsTheRequestAndRepliesWithTheServiceDataAndTheVersions) {
    UpdateService service;
    service.setRoutes({{kCheckPath, checkRoute({{"ytdlp-version", "2099.01.01"}})}});
    OldYtdlp old;
    UpdateServer s(service, old);
    ASSERT_TRUE(s.server->start());
    // The local version comes from the start-up probe of the linked yt-dlp.
    ASSERT_TRUE(probedOld(*s.server));

    Reply reply = call(*s.server, "checkUpdate", {{"version", "1.8.2"}, {"os", "windows"}});
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body.dump(),
              R"({"code":0,"msg":"success","data":{"server-version":"v1.0.2",)"
              R"("ytdlp-local-version":"2000.01.01","ytdlp-version":"2099.01.01"}})");

    auto requests = service.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["method"], "POST");
    EXPECT_EQ(requests[0]["path"], kCheckPath);
    EXPECT_EQ(requests[0]["contentType"], "application/json");
    // The service knows the machine by its machine id, never by this run's access token.
    const std::string machine =
        windowsBuildUnderTest().empty() ? machineIdentity() : wineMachineIdentity();
    EXPECT_EQ(machine.size(), 36u);
    EXPECT_EQ(requests[0]["body"], R"({"uid":")" + machine + R"(","code":"1.8.2","os":"windows"})");

    std::string log = s.server->stdoutText();
    EXPECT_NE(log.find("url: " + service.url(kCheckPath) + ", key = check_update\n"),
              std::string::npos)
        << log;
    EXPECT_NE(
        log.find(R"(checkUpdate response: {"data":{"ytdlp-version":"2099.01.01"},"status":0})"),
        std::string::npos)
        << log;
    // The request carries the access token; the log never does.
    EXPECT_EQ(log.find("test-token"), std::string::npos) << log;
}

TEST(CheckUpdate, KeepsKeysOfEarlierChecksAndTakesTheReplyWhateverItsHTTPStatus) {
    UpdateService service;
    OldYtdlp old;
    UpdateServer s(service, old);
    ASSERT_TRUE(s.server->start());
    // The replies below are compared whole, the local version with them.
    ASSERT_TRUE(probedOld(*s.server));

    service.setRoutes({{kCheckPath, checkRoute({{"version", "1.9.0"},
                                                {"force", false},
                                                {"url", "https://example.invalid/a"}})}});
    Reply first = call(*s.server, "checkUpdate", {{"version", "1.8.2"}});
    ASSERT_EQ(first.body["code"], 0) << first.body;

    service.setRoutes(
        {{kCheckPath,
          {{"status", 503},
           {"body",
            json{{"status", 1}, {"data", {{"version", "1.9.1"}, {"extra", {1, 2}}}}}.dump()}}}});
    Reply second = call(*s.server, "checkUpdate", {{"version", "1.8.2"}});
    ASSERT_EQ(second.status, 200) << second.body;
    const json& data = second.body["data"];
    EXPECT_EQ(data["version"], "1.9.1");
    EXPECT_EQ(data["force"], false);
    EXPECT_EQ(data["url"], "https://example.invalid/a");
    EXPECT_EQ(data["extra"], json({1, 2}));

    // A successful reply without "data" changes nothing.
    service.setRoutes({{kCheckPath, {{"body", R"({"status":0})"}}}});
    Reply third = call(*s.server, "checkUpdate", {{"version", "1.8.2"}});
    ASSERT_EQ(third.status, 200);
    EXPECT_EQ(json(third.body["data"]), data);
}

TEST(CheckUpdate, AnUnsuccessfulReplyIsError100WithTheReason) {
    UpdateService service;
    OldYtdlp old;
    UpdateServer s(service, old);
    ASSERT_TRUE(s.server->start());
    struct Case {
        std::string body;
        std::string msg;
    };
    // A negative status fails as a number and as text, and a reply without a status fails even
    // when it carries data. Where no reason can be read, nothing follows "error: ".
    const Case cases[] = {
        {R"({"status":-1,"reason":"under maintenance"})", "error: under maintenance"},
        {R"({"status":"-2","reason":"bad client"})", "error: bad client"},
        {R"({"data":{"version":"1.9.0"},"reason":"no status"})", "error: no status"},
        {R"({"status":-1})", "error: "},
        {"<html>Bad Gateway</html>", "error: "},
        {"", "error: "},
    };
    for (const Case& c : cases) {
        service.setRoutes({{kCheckPath, {{"body", c.body}}}});
        Reply reply = call(*s.server, "checkUpdate", {{"version", "1.8.2"}});
        EXPECT_EQ(reply.status, 500) << c.body;
        // Building the expected text as ordered_json keeps the order code, msg, data and leaves
        // any quoting to the library.
        EXPECT_EQ(reply.body.dump(),
                  nlohmann::ordered_json({{"code", 100}, {"msg", c.msg}, {"data", json::object()}})
                      .dump())
            << c.body;
    }
    // None of those changed `updates`: the update still has nothing to fetch.
    Reply update = call(*s.server, "update");
    EXPECT_EQ(update.body["msg"], "error: ytdlp-url or ytdlp-version is empty");
}

TEST(CheckUpdate, AnUnreachableOrUntrustedServiceIsError10) {
    UpdateService untrusted(false);
    UpdateService service;
    service.setRoutes({{kCheckPath, checkRoute({{"version", "1.9.0"}})}});
    struct Case {
        std::string name;
        std::string endpoint;
        std::string msgPart;
    };
    const Case cases[] = {
        {"nothing listens", "https://127.0.0.1:" + std::to_string(freePort()) + "/index.php",
         "onnect"},
        // "certificate" (OpenSSL), "CertGetCertificateChain trust error" (Schannel).
        {"certificate of an unknown CA", untrusted.url("/index.php"), "ertificate"},
        {"plain HTTP", "http://127.0.0.1:" + std::to_string(freePort()) + "/index.php", "http"},
        // The trusted service behind a redirect to plain HTTP.
        {"redirect to HTTP", service.url("/moved"), "http"},
    };
    service.setRoutes({{kCheckPath, checkRoute({{"version", "1.9.0"}})},
                       {"/moved/api/check", {{"redirect", "http://127.0.0.1:9/api/check"}}}});
    OldYtdlp old;
    for (const Case& c : cases) {
        TovmarServer::Options options;
        options.configJson = configFor(c.endpoint);
        options.env = serviceEnv();
        options.tools["yt-dlp"] = old.path;
        TovmarServer server(options);
        ASSERT_TRUE(server.start()) << c.name;
        Reply reply = call(server, "checkUpdate", {{"version", "1.8.2"}});
        EXPECT_EQ(reply.status, 500) << c.name;
        EXPECT_EQ(reply.body["code"], 10) << c.name << reply.body;
        std::string msg = reply.body["msg"];
        EXPECT_EQ(msg.rfind("error: ", 0), 0u) << c.name << msg;
        EXPECT_NE(msg.find(c.msgPart), std::string::npos) << c.name << ": " << msg;
    }
    EXPECT_EQ(service.count("POST", kCheckPath), 0u);
}

TEST(Update, BeforeASuccessfulCheckIsError10) {
    UpdateService service;
    OldYtdlp old;
    UpdateServer s(service, old);
    ASSERT_TRUE(s.server->start());
    Reply reply = call(*s.server, "update");
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body.dump(),
              R"({"code":10,"msg":"error: ytdlp-url or ytdlp-version is empty","data":{}})");
    // A check that names a build without its version (or with a version that is no text) is
    // not enough either.
    for (const json& data : {json{{"ytdlp-url", service.url("/yt-dlp")}},
                             json{{"ytdlp-url", service.url("/yt-dlp")}, {"ytdlp-version", 7}},
                             json{{"ytdlp-url", ""}, {"ytdlp-version", "2099.01.01"}}}) {
        // Checks add up within one run, so the order of the cases matters: the last one sends an
        // empty URL to overwrite the earlier one, which would otherwise go with its valid version
        // and allow the update.
        checkWith(service, *s.server, data);
        reply = call(*s.server, "update");
        EXPECT_EQ(reply.status, 500) << data;
        EXPECT_EQ(reply.body["msg"], "error: ytdlp-url or ytdlp-version is empty") << data;
    }
    EXPECT_EQ(service.count("GET", "/yt-dlp"), 0u);
}

TEST(Update, RefusesADownloadURLThatIsNotHTTPS) {
    UpdateService service;
    writeFile(service.file("new-yt-dlp"), newYtdlp(1000));
    service.setRoutes({{"/yt-dlp", {{"file", service.file("new-yt-dlp")}}}});
    OldYtdlp old;
    UpdateServer s(service, old);
    ASSERT_TRUE(s.server->start());
    std::string port = service.url("").substr(std::string("https://127.0.0.1:").size());
    for (const std::string& url :
         {"http://127.0.0.1:" + port + "/yt-dlp", "ftp://127.0.0.1:" + port + "/yt-dlp",
          std::string("file:///bin/sh"), "127.0.0.1:" + port + "/yt-dlp", std::string("https://"),
          std::string("https://[::1/yt-dlp"), std::string("not a url at all")}) {
        checkWith(service, *s.server, {{"ytdlp-url", url}, {"ytdlp-version", "2099.01.01"}});
        Reply reply = call(*s.server, "update");
        EXPECT_EQ(reply.status, 500) << url;
        EXPECT_EQ(reply.body["code"], 10) << url;
        EXPECT_EQ(reply.body["msg"],
                  "error: refused to download \"" + url + "\": not an https URL");
        EXPECT_FALSE(fileExists(s.server->exeDir() + "/ytdl-new")) << url;
    }
    EXPECT_EQ(service.count("GET", "/yt-dlp"), 0u);
    EXPECT_TRUE(keepsOld(*s.server, old));

    // A refused URL starts no transfer: a good one still can.
    checkWith(service, *s.server,
              {{"ytdlp-url", service.url("/yt-dlp")}, {"ytdlp-version", "2099.01.01"}});
    Reply reply = call(*s.server, "update");
    EXPECT_EQ(reply.body.dump(), R"({"code":0,"msg":"success","progress":0})");
    EXPECT_EQ(call(*s.server, "update").body.dump(),
              R"({"code":0,"msg":"success","progress":100})");
}

TEST(Update, PollsRiseTo100AndTheNewYtdlpReplacesTheLink) {
    UpdateService service;
    const std::string build = newYtdlp(96 * 1024);
    writeFile(service.file("new-yt-dlp"), build);
    // About two seconds in 12 pieces.
    service.setRoutes({{"/yt-dlp",
                        {{"file", service.file("new-yt-dlp")},
                         {"chunk", (build.size() + 11) / 12},
                         {"intervalMs", 150}}}});
    OldYtdlp old;
    UpdateServer s(service, old);
    TovmarServer& server = *s.server;
    ASSERT_TRUE(server.start());
    checkWith(service, server,
              {{"ytdlp-url", service.url("/yt-dlp")}, {"ytdlp-version", "2099.01.01"}});

    // Many requests at once: one of them starts the transfer and waits for its end, the others
    // answer with the progress at once.
    std::vector<std::future<Reply>> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(
            std::async(std::launch::async, [&server] { return call(server, "update"); }));
    }
    // Polls start once the transfer runs, so that none of them is the one that waits.
    ASSERT_TRUE(waitFor([&] { return service.count("GET", "/yt-dlp") == 1; }));
    std::vector<int64_t> seen;
    for (;;) {
        Reply poll = call(server, "update");
        ASSERT_EQ(poll.status, 200) << poll.body;
        ASSERT_TRUE(poll.body.contains("progress")) << poll.body;
        EXPECT_FALSE(poll.body.contains("data"));
        int64_t progress = poll.body["progress"];
        seen.push_back(progress);
        if (progress == 100) {
            break;
        }
        ASSERT_LT(seen.size(), 400u) << "no end in sight";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    int waited = 0;
    for (auto& f : first) {
        Reply r = f.get();
        EXPECT_EQ(r.status, 200) << r.body;
        EXPECT_EQ(r.body["code"], 0);
        waited += r.body["progress"] == 0 ? 1 : 0;
    }
    EXPECT_GE(waited, 1);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    std::set<int64_t> between;
    for (int64_t p : seen) {
        if (p > 0 && p < 100) {
            between.insert(p);
        }
    }
    EXPECT_GE(between.size(), 2u) << "the polls should see the transfer advance";
    EXPECT_EQ(service.count("GET", "/yt-dlp"), 1u);
    auto requests = service.requests();
    for (const json& r : requests) {
        if (r["path"] == "/yt-dlp") {
            EXPECT_EQ(r["userAgent"], "tovmar/v1.0.2 yt-dlp-updater");
        }
    }

    // The link was replaced by the new program; what it pointed to is untouched.
    std::string ytdlp = ytdlpIn(server);
    EXPECT_FALSE(fs::is_symlink(ytdlp));
    EXPECT_TRUE(readFile(ytdlp) == build);
    if (windowsBuildUnderTest().empty()) {
        struct stat info {};
        ASSERT_EQ(::stat(ytdlp.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0755u);
    }
    EXPECT_EQ(readFile(old.path), old.content);
    EXPECT_FALSE(fileExists(server.exeDir() + "/ytdl-new"));
    ProcessRun run = versionOf(ytdlp);
    EXPECT_FALSE(run.error) << (run.error ? run.error->message : "");
    EXPECT_EQ(run.output, "2099.01.01\n");
    EXPECT_EQ(call(server, "getSetting").body["data"]["config"]["ytdlpVersion"], "2099.01.01");

    // Later polls report the finished update again; nothing is fetched twice.
    EXPECT_EQ(call(server, "update").body.dump(), R"({"code":0,"msg":"success","progress":100})");
    EXPECT_EQ(service.count("GET", "/yt-dlp"), 1u);

    // The version is stored: it survives a restart.
    server.signal(SIGTERM);
    ASSERT_TRUE(server.waitExit());
    ASSERT_TRUE(server.start()) << server.stdoutText() << server.stderrText();
    EXPECT_EQ(call(server, "getSetting").body["data"]["config"]["ytdlpVersion"], "2099.01.01");
    // And a new run has no update data until it checks again.
    EXPECT_EQ(call(server, "update").body["msg"], "error: ytdlp-url or ytdlp-version is empty");
}

TEST(Update, AFailedTransferKeepsTheOldYtdlp) {
    UpdateService service;
    const std::string build = newYtdlp(64 * 1024);
    writeFile(service.file("new-yt-dlp"), build);
    std::string sha = "0000000000000000000000000000000000000000000000000000000000000000";
    service.setRoutes({{"/cut", {{"file", service.file("new-yt-dlp")}, {"cutAfter", 20000}}},
                       {"/to-http", {{"redirect", "http://127.0.0.1:9/yt-dlp"}}},
                       {"/yt-dlp", {{"file", service.file("new-yt-dlp")}}}});
    struct Case {
        std::string name;
        std::string path;
        std::string sha256;
        std::string msgPart;
        bool partLeft;  // whether the partial "ytdl-new" stays
    };
    const Case cases[] = {
        // Schannel (the Windows build's curl) calls a connection cut without TLS's closing
        // message a failure to receive, before it counts what is missing.
        {"cut off mid-way", "/cut", "",
         windowsBuildUnderTest().empty()
             ? "transfer closed with " + std::to_string(build.size() - 20000) + " bytes remaining"
             : std::string("Failure when receiving data from the peer"),
         true},
        {"not found", "/missing", "", "returned error: 404", true},
        {"redirect to HTTP", "/to-http", "", "http", true},
        {"wrong SHA-256", "/yt-dlp", sha, "SHA-256", false},
    };
    for (const Case& c : cases) {
        OldYtdlp old;
        UpdateServer s(service, old);
        TovmarServer& server = *s.server;
        ASSERT_TRUE(server.start()) << c.name;
        json data = {{"ytdlp-url", service.url(c.path)}, {"ytdlp-version", "2099.01.01"}};
        if (!c.sha256.empty()) {
            data["ytdlp-sha256"] = c.sha256;
        }
        checkWith(service, server, data);
        Reply reply = call(server, "update");
        EXPECT_EQ(reply.status, 500) << c.name;
        EXPECT_EQ(reply.body["code"], 10) << c.name;
        std::string msg = reply.body["msg"];
        EXPECT_NE(msg.find(c.msgPart), std::string::npos) << c.name << ": " << msg;
        // The failure stays the answer of this run; nothing is fetched again.
        Reply again = call(server, "update");
        EXPECT_EQ(again.body, reply.body) << c.name;
        EXPECT_TRUE(keepsOld(server, old)) << c.name;
        EXPECT_EQ(fileExists(server.exeDir() + "/ytdl-new"), c.partLeft) << c.name;
        EXPECT_TRUE(probedOld(server)) << c.name;
    }
    EXPECT_EQ(service.count("GET", "/cut"), 1u);
}

TEST(Update, AFailedInstallKeepsTheOldYtdlpAndIsTriedAgain) {
    UpdateService service;
    const std::string build = newYtdlp(4096);
    writeFile(service.file("new-yt-dlp"), build);
    service.setRoutes({{"/yt-dlp", {{"file", service.file("new-yt-dlp")}}}});
    TovmarServer::Options options;
    options.configJson = configFor(service.url("/index.php"));
    options.env = serviceEnv();
    options.tools["yt-dlp"] = "";  // no link: the test puts something in its place
    TovmarServer server(options);
    answerVersions(server);
    // A folder that holds something cannot be replaced by a file.
    std::string ytdlp = ytdlpIn(server);
    fs::create_directories(ytdlp);
    writeFile(ytdlp + "/in-use", "x");
    ASSERT_TRUE(server.start());
    checkWith(service, server,
              {{"ytdlp-url", service.url("/yt-dlp")}, {"ytdlp-version", "2099.01.01"}});

    EXPECT_EQ(call(server, "update").body.dump(), R"({"code":0,"msg":"success","progress":0})");
    Reply install = call(server, "update");
    EXPECT_EQ(install.status, 500);
    EXPECT_EQ(install.body["code"], 10);
    EXPECT_EQ(install.body["msg"].get<std::string>().rfind("error: rename ", 0), 0u)
        << install.body;
    EXPECT_TRUE(fileExists(ytdlp + "/in-use"));
    EXPECT_TRUE(readFile(server.exeDir() + "/ytdl-new") == build);
    EXPECT_NE(call(server, "getSetting").body["data"]["config"]["ytdlpVersion"], "2099.01.01");

    // Once the way is clear, the next poll installs the file already fetched.
    fs::remove_all(ytdlp);
    EXPECT_EQ(call(server, "update").body.dump(), R"({"code":0,"msg":"success","progress":100})");
    EXPECT_TRUE(readFile(ytdlp) == build);
    EXPECT_EQ(call(server, "getSetting").body["data"]["config"]["ytdlpVersion"], "2099.01.01");
    EXPECT_EQ(service.count("GET", "/yt-dlp"), 1u);
}

TEST(Update, FollowsHTTPSRedirectsChecksTheSHA256AndCopesWithoutASize) {
    UpdateService service;
    const std::string build = newYtdlp(50000);
    writeFile(service.file("new-yt-dlp"), build);
    // SHA-256 of the build, computed by openssl, in upper case to show case does not matter.
    ProcessRun digest =
        runProcess("/usr/bin/openssl", {"dgst", "-sha256", "-r", service.file("new-yt-dlp")},
                   ProcessOutput::Capture);
    ASSERT_FALSE(digest.error);
    std::string sha = digest.output.substr(0, 64);
    std::transform(sha.begin(), sha.end(), sha.begin(), ::toupper);
    service.setRoutes(
        {{"/moved", {{"redirect", service.url("/yt-dlp")}}},
         {"/yt-dlp", {{"file", service.file("new-yt-dlp")}, {"chunk", 10000}}},
         {"/unsized", {{"file", service.file("new-yt-dlp")}, {"noLength", true}}},
         {"/chunked", {{"file", service.file("new-yt-dlp")}, {"noLength", "chunked"}}}});
    struct Case {
        std::string name;
        std::string path;
        bool withSha;
        int64_t progress;  // after the install
        bool windowsToo;
    };
    const Case cases[] = {
        {"redirect and matching SHA-256", "/moved", true, 100, true},
        // Under wine, the Windows build's curl (Schannel) takes a TLS stream's end for a
        // failure to receive, its closing message or not.
        {"no announced size, the body ended by the connection", "/unsized", false, 0, false},
        {"no announced size, chunked", "/chunked", false, 0, true},
    };
    for (const Case& c : cases) {
        if (!c.windowsToo && !windowsBuildUnderTest().empty()) {
            continue;
        }
        OldYtdlp old;
        UpdateServer s(service, old);
        TovmarServer& server = *s.server;
        ASSERT_TRUE(server.start()) << c.name;
        json data = {{"ytdlp-url", service.url(c.path)}, {"ytdlp-version", "2099.01.01"}};
        if (c.withSha) {
            data["ytdlp-sha256"] = sha;
        }
        checkWith(service, server, data);
        EXPECT_EQ(call(server, "update").body.dump(), R"({"code":0,"msg":"success","progress":0})")
            << c.name;
        Reply installed = call(server, "update");
        EXPECT_EQ(installed.status, 200) << c.name << installed.body;
        EXPECT_EQ(installed.body["progress"], c.progress) << c.name;
        EXPECT_TRUE(readFile(ytdlpIn(server)) == build) << c.name;
        EXPECT_EQ(call(server, "getSetting").body["data"]["config"]["ytdlpVersion"], "2099.01.01")
            << c.name;
    }
}

TEST(Update, ALeftoverDownloadIsReplacedAndNeverWrittenThrough) {
    // What an earlier run may have left as ytdl-new, naming a file that must keep its content:
    // the download is made as a new file, never opened over what stood there.
    UpdateService service;
    const std::string build = newYtdlp(4096);
    writeFile(service.file("new-yt-dlp"), build);
    service.setRoutes({{"/yt-dlp", {{"file", service.file("new-yt-dlp")}}}});
    struct Case {
        std::string name;
        bool symbolic;
    };
    const Case cases[] = {{"a hard link", false}, {"a symbolic link", true}};
    for (const Case& c : cases) {
        // wine shows the Windows build a POSIX symbolic link as the file it names, and deletes
        // that file instead of the link: no Windows system has such links.
        if (c.symbolic && !windowsBuildUnderTest().empty()) {
            continue;
        }
        OldYtdlp old;
        UpdateServer s(service, old);
        TovmarServer& server = *s.server;
        const std::string other = old.dir.file("other");
        writeFile(other, "not to be overwritten");
        const std::string leftover = server.exeDir() + "/ytdl-new";
        if (c.symbolic) {
            fs::create_symlink(other, leftover);
        } else {
            fs::create_hard_link(other, leftover);
        }
        ASSERT_TRUE(server.start()) << c.name;
        checkWith(service, server,
                  {{"ytdlp-url", service.url("/yt-dlp")}, {"ytdlp-version", "2099.01.01"}});
        EXPECT_EQ(call(server, "update").body.dump(), R"({"code":0,"msg":"success","progress":0})")
            << c.name;
        EXPECT_EQ(call(server, "update").body.dump(),
                  R"({"code":0,"msg":"success","progress":100})")
            << c.name;
        // Byte for byte: written in binary, no line end changed.
        EXPECT_TRUE(readFile(ytdlpIn(server)) == build) << c.name;
        EXPECT_EQ(readFile(other), "not to be overwritten") << c.name;
        EXPECT_FALSE(fileExists(leftover)) << c.name;
    }
}
