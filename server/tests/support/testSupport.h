// Shared test fixtures: temporary folders, bounded waiting, an HTTP client, and the real tovmar
// binary started in a sandbox of its own (program folder, data folder, HOME) on a free port.
//
// With TOVMAR_TEST_WINDOWS_BIN naming the bin folder of a win64 build, the same tests drive
// tovmar.exe under wine instead (see windowsBuildUnderTest).
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

// The bin folder of the Windows build under test (tovmar.exe, fake_tool.exe, libcurl-x64.dll),
// from TOVMAR_TEST_WINDOWS_BIN; empty when the tests drive this build.
[[nodiscard]] const std::string& windowsBuildUnderTest();
// Skips the rest of a test that needs a mechanism only Linux offers the tests (rlimits, /proc,
// FIFOs and devices, shell scripts or Debian's tools as the server's tools) when the Windows
// build is under test.
#define LINUX_ONLY(why)                           \
    if (!windowsBuildUnderTest().empty()) {       \
        GTEST_SKIP() << "needs Linux: " << (why); \
    }                                             \
    static_assert(true)
// A path as the server reports it, in this machine's form: the Windows build names
// /tmp/x/y.mp4 as \tmp\x\y.mp4 or Z:\tmp\x\y.mp4 (wine's drive for /). Unchanged otherwise.
[[nodiscard]] std::string hostPath(std::string_view reported);
// A path of this machine as the Windows build names it (Z:\tmp\...); unchanged otherwise.
[[nodiscard]] std::string serverPath(const std::string& path);

// The processes (not yet reaped) of `program`, with `firstArgument` first when one is given (a
// Windows program under wine is listed under its Windows path: serverPath form).
[[nodiscard]] int runningProcesses(const std::string& program,
                                   const std::string& firstArgument = "");

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

[[nodiscard]] std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
[[nodiscard]] bool fileExists(const std::string& path);

// Polls `condition` until it holds or `timeout` passes.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition,
                           std::chrono::milliseconds timeout = std::chrono::seconds(10),
                           std::chrono::milliseconds interval = std::chrono::milliseconds(10));

// The threads a test starts, joined however the test ends. A failed assertion returns early,
// and a thread left joinable then would end the whole test program instead of failing the
// test: on the way out `unblock` first lets go what the threads may be waiting for.
class TestThreads {
  public:
    explicit TestThreads(std::function<void()> unblock) : unblock_(std::move(unblock)) {}
    ~TestThreads() {
        bool running = std::any_of(threads_.begin(), threads_.end(),
                                   [](const std::thread& thread) { return thread.joinable(); });
        if (running) {
            unblock_();
            join();
        }
    }
    TestThreads(const TestThreads&) = delete;
    TestThreads& operator=(const TestThreads&) = delete;

    template <class Body>
    void start(Body body) {
        threads_.emplace_back(std::move(body));
    }
    void join() {
        for (std::thread& thread : threads_) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }

  private:
    std::function<void()> unblock_;
    std::vector<std::thread> threads_;
};

// A TCP port on 127.0.0.1 that nothing listens on at the moment of asking.
[[nodiscard]] int freePort();

// A TCP connection to 127.0.0.1:port that the test drives by hand (slow senders, idle
// connections); -1 when it could not be made. Closed with ::close.
[[nodiscard]] int connectLocal(int port);
// Whether the server has closed `fd`: waits up to `timeout` for the end of the stream (or a
// reset), discarding whatever else arrives.
[[nodiscard]] bool closedByPeer(int fd, std::chrono::milliseconds timeout);

struct HttpResult {
    long status = 0;  // 0 when no reply came
    std::string body;
    std::string contentType;
    std::string error;
};

// One request to http://127.0.0.1:port/path.
[[nodiscard]] HttpResult httpRequest(int port, const std::string& body,
                                     const std::string& method = "POST",
                                     const std::string& path = "/");

// The real tovmar in a sandbox: its own program folder (a copy of the binary, config.json and
// the tools), a data folder, HOME pointing into the sandbox, and TOVMAR_SHUTDOWN_COMMAND set to
// a recorder that writes a file in the sandbox.
class TovmarServer {
  public:
    struct Options {
        std::string uuid = "test-token";
        std::vector<std::string> extraArgs;  // more flags, e.g. "-debug=false"
        std::optional<int> startPort;        // default: a free port
        bool withConfig = true;
        // The update service address points at a closed port on loopback: no test reaches out.
        std::string configJson =
            R"({"urls":{"update_service":"https://127.0.0.1:1/index.php","check_update":"/check"}})";
        // Tool name -> program to link as that tool in the program folder. Default: the real
        // yt-dlp, ffmpeg and ffprobe. Use fakeTool() for the stand-in. For the Windows build,
        // the stand-in and programs named *.exe are linked (or copied) as NAME.exe instead.
        std::map<std::string, std::string> tools;
        std::map<std::string, std::string> env;
        bool passPath = true;   // give -path=<data folder>
        bool omitPort = false;  // give no -port at all (the default port; see tests/serial)
        bool passUuid = true;   // give -uuid=<uuid> (else the token may come from env)
        // The program to run; default: $TOVMAR_TEST_BINARY, else the tovmar of this build.
        std::string binary;
        // Soft and hard limit of open descriptors for the server (none: the test's own).
        std::optional<uint64_t> descriptorLimit;
        // Soft and hard limit of the server's address space in bytes (none: the test's own).
        std::optional<uint64_t> addressSpaceLimit;
        // The user (and group) id the server runs as, for a test run by root that needs the
        // permissions of a folder to count (root writes where the modes forbid it); the
        // sandbox must then be open to that user (see openSandboxTo).
        std::optional<unsigned> runAs;
    };

    TovmarServer();
    explicit TovmarServer(Options options);
    ~TovmarServer();
    TovmarServer(const TovmarServer&) = delete;
    TovmarServer& operator=(const TovmarServer&) = delete;

    // Starts the program; with `waitReady`, waits (bounded) for the port announcement.
    // Returns false when it did not come.
    bool start(bool waitReady = true);
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] int pid() const { return pid_; }

    [[nodiscard]] HttpResult post(const std::string& body) const;
    [[nodiscard]] HttpResult post(const nlohmann::json& body) const;
    // Posts {"uuid": token, "cmd": name, ...members} and parses the reply body.
    // The same, as the reply body's exact text.
    [[nodiscard]] std::string commandText(
        const std::string& name, const nlohmann::json& members = nlohmann::json::object()) const;
    nlohmann::json command(const std::string& name,
                           const nlohmann::json& members = nlohmann::json::object()) const;

    void signal(int sig) const;
    // Lets user `uid` into the sandbox: its folders readable and searchable by all, and the
    // data and home folders (made when missing) owned by that user.
    [[nodiscard]] bool openSandboxTo(unsigned uid) const;
    // A full disk without root and without a mount: the largest file the server (and what it
    // starts from then on) may write, through prlimit(RLIMIT_FSIZE). 0 makes every write to a
    // regular file fail (EFBIG; the server is started with SIGXFSZ ignored, so it is not
    // killed); none lifts the limit again.
    [[nodiscard]] bool limitFileSize(std::optional<uint64_t> bytes) const;
    // The exit status (or 128 + signal), or nullopt when it did not end within `timeout`.
    [[nodiscard]] std::optional<int> waitExit(
        std::chrono::milliseconds timeout = std::chrono::seconds(10));
    [[nodiscard]] bool running();
    // The processes of the tool `name` in the program folder that still run.
    [[nodiscard]] int runningTools(const std::string& name) const;

    [[nodiscard]] std::string stdoutText() const;
    [[nodiscard]] std::string stderrText() const;
    [[nodiscard]] const std::string& exeDir() const { return exeDir_; }
    [[nodiscard]] const std::string& dataDir() const { return dataDir_; }
    [[nodiscard]] const std::string& homeDir() const { return homeDir_; }
    [[nodiscard]] const std::string& sandbox() const { return sandbox_.path(); }
    [[nodiscard]] const std::string& uuid() const { return options_.uuid; }
    // Where the shutdown recorder leaves its mark.
    [[nodiscard]] std::string shutdownMarker() const { return sandbox_.file("shutdown-called"); }

  private:
    Options options_;
    TempDir sandbox_;
    std::string exeDir_;
    std::string dataDir_;
    std::string homeDir_;
    int port_ = 0;
    int pid_ = -1;
    std::optional<int> exitStatus_;

    bool startOnce(bool waitReady);
};

// The stand-in tool program. Linked as NAME in a folder, it reads NAME.json beside itself
// (see fakeTool.cpp) and appends its arguments to NAME.calls.
[[nodiscard]] std::string fakeTool();
[[nodiscard]] std::string sourceDir();
// Every recorded call of a fake tool in `dir`, one argument list each.
[[nodiscard]] std::vector<std::vector<std::string>> fakeCalls(const std::string& dir,
                                                              const std::string& tool);
