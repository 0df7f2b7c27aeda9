// The POSIX half of the test support: sockets, the HTTP client (libcurl), and the real tovmar
// (or tovmar.exe under wine) started as a child process.
#include <curl/curl.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "testSupport.h"

namespace fs = std::filesystem;

// POSIX leaves the declaration of environ to the program. startOnce copies it as the base of the
// server's environment.
extern char** environ;

namespace {

// wine's settings for the tests: one prefix for every run (made once, by the first), beside
// the Windows build unless WINEPREFIX names another; no debug output; no Mono or Gecko prompts.
void setWineEnvironment(std::map<std::string, std::string>& env) {
    // operator[] creates an empty entry for a missing key, so an unset WINEPREFIX and an empty one
    // both get the default: with the build in /a/build/bin, the prefix is /a/build/wine.
    if (env["WINEPREFIX"].empty()) {
        env["WINEPREFIX"] = (fs::path(windowsBuildUnderTest()).parent_path() / "wine").string();
    }
    // try_emplace keeps a value the test's own environment already gave.
    env.try_emplace("WINEDEBUG", "-all");
    env.try_emplace("WINEDLLOVERRIDES", "mscoree,mshtml=");
}

// A hard link costs no copying but fails across file systems or where `to` already exists; the
// copy then takes over and replaces what is there.
void copyOrLink(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }
}

}  // namespace

// Compares the start of each process's command line with the wanted arguments, their closing NULs
// included. The NUL makes the match exact: /x/tool does not count /x/tool2. Arguments after the
// compared ones are ignored.
int runningProcesses(const std::string& program, const std::string& firstArgument) {
    // /proc/PID/cmdline: the arguments, each ended by a NUL.
    std::string commandLine = program + '\0';
    if (!firstArgument.empty()) {
        commandLine += firstArgument + '\0';
    }
    int n = 0;
    std::error_code ec;
    // /proc also lists entries that are no processes. They have no cmdline beneath them, so
    // readFile gives empty text and they match nothing. An unreadable /proc gives an empty loop
    // and the count 0.
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::string cmdline = readFile(entry.path().string() + "/cmdline");
        std::string stat = readFile(entry.path().string() + "/stat");
        // In stat the state letter follows the program's name, which stands in parentheses. Z is a
        // process that has ended but was not reaped yet.
        bool zombie = stat.find(") Z ") != std::string::npos;
        if (!zombie && cmdline.rfind(commandLine, 0) == 0) {
            ++n;
        }
    }
    return n;
}

int freePort() {
    // Ports from the high end of the range, away from the default 18080 and its neighbours.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick an unused port at bind; getsockname then tells which one it was.
    // The socket is closed again before the return, so the number is found but not reserved.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    int port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

int connectLocal(int port) {
    // Close-on-exec keeps the connection out of a server started later. A copy held there would
    // keep the connection open after the test closed its own end.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool closedByPeer(int fd, std::chrono::milliseconds timeout) {
    // The deadline is fixed once, so a peer that keeps sending cannot stretch the wait: each round
    // polls only for the time left.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        // POLLIN also reports the end of the stream, and poll reports hang-ups and errors unasked,
        // so recv below is what tells data from a close.
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0) {
            return false;
        }
        if (ready == 0) {
            continue;
        }
        char buffer[4096];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // 0 is an orderly end and a negative result an error such as a reset; both count as
        // closed. Received data is dropped and the loop goes on.
        if (n <= 0) {
            return true;
        }
    }
}

namespace {

// libcurl may deliver one body in several pieces, so each is appended. Returning another number
// than it passed in would make it abort the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

}  // namespace

// Uses a fresh handle for each request, so no connection is shared between calls. An HTTP error
// status such as 404 is still a completed transfer and lands in `status`; only when the transfer
// itself fails is `error` filled and `status` left at 0.
HttpResult httpRequest(int port, const std::string& body, const std::string& method,
                       const std::string& path) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    std::string url = "http://127.0.0.1:" + std::to_string(port) + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method != "HEAD") {
        // libcurl keeps only the pointer, so `body` has to live until curl_easy_perform returns.
        // The explicit size lets a body with NUL bytes go out whole.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    if (method == "HEAD") {
        // The custom method changes only the word sent. Without NOBODY libcurl would wait for a
        // body that a reply to HEAD does not bring.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    // Proxy settings in the environment must not catch requests to loopback.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
        char* type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        // The handle owns the string behind `type`, so it is copied before the cleanup. It is null
        // when the reply named no content type.
        result.contentType = type ? type : "";
    } else {
        result.error = curl_easy_strerror(code);
    }
    curl_easy_cleanup(curl);
    return result;
}

TovmarServer::TovmarServer() : TovmarServer(Options{}) {}

// Lays out the sandbox without starting anything; start() does that. The data folder gets only its
// name here, while openSandboxTo makes it for tests that need it beforehand.
TovmarServer::TovmarServer(Options options) : options_(std::move(options)) {
    exeDir_ = sandbox_.file("bin");
    dataDir_ = sandbox_.file("data");
    homeDir_ = sandbox_.file("home");
    fs::create_directories(exeDir_);
    fs::create_directories(homeDir_);
    // A copy, not a link: the server finds its tools beside its own resolved path.
    std::error_code ec;
    // TOVMAR_TEST_BINARY runs the same tests against another build (an older one, to compare).
    const char* other = std::getenv("TOVMAR_TEST_BINARY");
    std::string binary = !options_.binary.empty() ? options_.binary
                         : other && *other        ? std::string(other)
                                                  : std::string(TOVMAR_BINARY);
    const std::string& windows = windowsBuildUnderTest();
    if (!windows.empty()) {
        copyOrLink(windows + "/tovmar.exe", exeDir_ + "/tovmar.exe");
        copyOrLink(windows + "/libcurl-x64.dll", exeDir_ + "/libcurl-x64.dll");
    } else {
        // A hard link is a full name of the file, so the program's resolved path stays inside
        // exeDir_, where a symbolic link would lead back to the build folder.
        fs::create_hard_link(binary, exeDir_ + "/tovmar", ec);
        if (ec) {
            fs::copy_file(binary, exeDir_ + "/tovmar");
        }
    }
    if (options_.withConfig) {
        writeFile(exeDir_ + "/config.json", options_.configJson);
    }
    std::map<std::string, std::string> tools = {{"yt-dlp", "/usr/bin/yt-dlp"},
                                                {"ffmpeg", "/usr/bin/ffmpeg"},
                                                {"ffprobe", "/usr/bin/ffprobe"}};
    // The warm yt-dlp lies beside the program, as delivered (TOVMAR_YTDLP_WORKER=0 in the
    // environment switches it off).
    if (std::string worker = (fs::path(binary).parent_path() / "ytdlpWorker.py").string();
        windows.empty() && fs::exists(worker)) {
        tools["ytdlpWorker.py"] = worker;
    }
    // The test's choices replace the defaults by name. An empty program takes a tool away:
    // {"ffprobe", ""} leaves the folder without ffprobe.
    for (const auto& [name, program] : options_.tools) {
        tools[name] = program;
    }
    for (const auto& [name, program] : tools) {
        if (program.empty()) {
            continue;
        }
        // The Windows build runs Windows programs only: the stand-in's Windows build, or a
        // Windows program the test made (NAME.exe), as NAME.exe.
        const bool windowsProgram = program.size() > 4 && program.ends_with(".exe");
        if (!windows.empty() && (program == fakeTool() || windowsProgram)) {
            copyOrLink(program == fakeTool() ? windows + "/fake_tool.exe" : program,
                       exeDir_ + "/" + name + ".exe");
        } else {
            fs::create_symlink(program, exeDir_ + "/" + name);
        }
    }
    if (!windows.empty()) {
        // The stand-in again, told to do what the POSIX recorder does.
        copyOrLink(windows + "/fake_tool.exe", sandbox_.file("record-shutdown.exe"));
        // The marker's path is given in its Windows form, since a Windows program has to open it.
        writeFile(sandbox_.file("record-shutdown.json"),
                  nlohmann::json{{"echoTo", serverPath(shutdownMarker())}}.dump());
    } else {
        // Appends one line of arguments per call, so the marker also shows how often the command
        // ran.
        writeFile(sandbox_.file("record-shutdown"),
                  "#!/bin/sh\necho \"$@\" >> '" + shutdownMarker() + "'\n");
        fs::permissions(sandbox_.file("record-shutdown"), fs::perms::owner_all);
    }
}

// Once running() has reaped the child, its number may belong to another process, hence the check
// of exitStatus_. Waiting after the kill leaves no zombie and makes sure the server is gone before
// sandbox_ removes its folder.
TovmarServer::~TovmarServer() {
    if (pid_ > 0 && !exitStatus_) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

bool TovmarServer::start(bool waitReady) {
    // A free port found by the test can be taken by another test before the server binds it;
    // the server then ends at once ("Failed to start HTTP server"), and a new port is tried.
    for (int attempt = 0;; ++attempt) {
        bool ready = startOnce(waitReady);
        // Only a port chosen by freePort is worth another try. running() must come before the text
        // is judged: it tells that the process has ended. At most five attempts are made, 0 to 4.
        bool lostPort = !ready && !options_.startPort && !options_.omitPort && !running() &&
                        stdoutText().find("Failed to start HTTP server") != std::string::npos;
        if (!lostPort || attempt == 4) {
            return ready;
        }
    }
}

// Builds arguments and environment, forks, and then follows the child through its output file.
// pid_ and exitStatus_ describe one process, so an earlier run has to have ended before the next
// start.
bool TovmarServer::startOnce(bool waitReady) {
    port_ = options_.startPort.value_or(freePort());
    const std::string& windows = windowsBuildUnderTest();
    std::vector<std::string> args = {exeDir_ + "/tovmar"};
    if (!windows.empty()) {
        args = {"/usr/bin/wine", exeDir_ + "/tovmar.exe"};
    }
    if (options_.passUuid) {
        args.push_back("-uuid=" + options_.uuid);
    }
    if (!options_.omitPort) {
        args.push_back("-port=" + std::to_string(port_));
    }
    if (options_.passPath) {
        args.push_back("-path=" + serverPath(dataDir_));
    }
    args.insert(args.end(), options_.extraArgs.begin(), options_.extraArgs.end());
    // The environment is built in layers and the later one wins: the test's own, then the sandbox
    // settings, then options_.env, which can thus replace even HOME.
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // The first '=' ends the name, so a value may hold more of them: A=b=c gives A and b=c.
        auto eq = entry.find('=');
        if (eq != std::string::npos) {
            env[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
    }
    env["HOME"] = homeDir_;
    env["TOVMAR_SHUTDOWN_COMMAND"] = sandbox_.file("record-shutdown");
    // The announced shutdown waits a moment, not a minute; tests of the wait set their own.
    env["TOVMAR_SHUTDOWN_DELAY_MS"] = "200";
    if (!windows.empty()) {
        env["TOVMAR_SHUTDOWN_COMMAND"] = serverPath(sandbox_.file("record-shutdown.exe"));
        setWineEnvironment(env);
    }
    for (const auto& [key, value] : options_.env) {
        env[key] = value;
    }
    std::vector<std::string> envStrings;
    for (const auto& [key, value] : env) {
        envStrings.push_back(key + "=" + value);
    }
    // execve takes arrays of pointers closed by a null. They point into `args` and `envStrings`,
    // which must not change from here on. All of this is built before fork, because allocating in
    // the child of a program with threads can hang on a lock another thread held.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : envStrings) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string out = sandbox_.file("stdout.txt");
    std::string err = sandbox_.file("stderr.txt");
    std::string cwd = sandbox_.path();
    // Output of an earlier run would look like this run's announcement.
    writeFile(out, "");
    writeFile(err, "");
    pid_ = ::fork();
    if (pid_ == 0) {
        // Output goes to files, so a server that writes much never blocks on an unread pipe, and
        // the text can still be read after its end.
        int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, 1);
        ::dup2(e, 2);
        // Inherited through exec: a write past a file-size limit fails instead of killing.
        ::signal(SIGXFSZ, SIG_IGN);
        if (::chdir(cwd.c_str()) != 0) {
            ::_exit(126);
        }
        // The limits are set while the child still has the test's rights, since raising a hard
        // limit takes privileges that the change of user below gives up. Soft and hard are equal,
        // so an unprivileged server cannot raise them again.
        if (options_.descriptorLimit) {
            struct rlimit limit {};
            limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(*options_.descriptorLimit);
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
                ::_exit(125);
            }
        }
        if (options_.addressSpaceLimit) {
            struct rlimit limit {};
            limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(*options_.addressSpaceLimit);
            if (::setrlimit(RLIMIT_AS, &limit) != 0) {
                ::_exit(125);
            }
        }
        // Groups go first and the user last: after setuid the process may no longer change its
        // groups. The exit codes tell a failed setup apart: 124 user, 125 limits, 126 working
        // folder, 127 exec.
        if (options_.runAs && (::setgroups(0, nullptr) != 0 || ::setgid(*options_.runAs) != 0 ||
                               ::setuid(*options_.runAs) != 0)) {
            ::_exit(124);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // With the status of an earlier run still set, running() would report the new process as
    // ended.
    exitStatus_.reset();
    if (!waitReady) {
        return true;
    }
    // The end of the process also ends the wait, so a server that fails at once does not cost the
    // full 20 seconds. The text is therefore searched again below to learn which of the two
    // happened.
    bool announced =
        waitFor([this] { return stdoutText().find(":*port*:") != std::string::npos || !running(); },
                std::chrono::seconds(20));
    std::string text = stdoutText();
    size_t mark = text.find(":*port*:");
    if (!announced || mark == std::string::npos) {
        return false;
    }
    // The mark is 8 characters long and atoi stops at the first non-digit: ":*port*:40123"
    // followed by a newline gives 40123.
    port_ = std::atoi(text.c_str() + mark + 8);  // the port the server chose
    return true;
}

// Has to run before the start with runAs, and changing owners needs root. TempDir makes its folder
// for the owner alone, so the sandbox itself must be opened for anything below it to be reached.
// The program folder keeps its owner: the server can read but not write there.
bool TovmarServer::openSandboxTo(unsigned uid) const {
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    for (const std::string& folder : {sandbox_.path(), exeDir_, dataDir_, homeDir_}) {
        if (::chmod(folder.c_str(), 0755) != 0) {
            return false;
        }
    }
    for (const std::string& folder : {dataDir_, homeDir_}) {
        if (::chown(folder.c_str(), uid, uid) != 0) {
            return false;
        }
    }
    return true;
}

HttpResult TovmarServer::post(const std::string& body) const {
    return httpRequest(port_, body);
}

HttpResult TovmarServer::post(const nlohmann::json& body) const {
    return post(body.dump());
}

std::string TovmarServer::commandText(const std::string& name,
                                      const nlohmann::json& members) const {
    nlohmann::json body = {{"uuid", options_.uuid}, {"cmd", name}};
    // Members are set last and can replace the token or the command, for instance {"uuid":
    // "wrong"} to test a refusal.
    for (const auto& [key, value] : members.items()) {
        body[key] = value;
    }
    return post(body).body;
}

// A body that is not JSON, such as the empty one when no reply came, gives a discarded value
// instead of an exception.
nlohmann::json TovmarServer::command(const std::string& name, const nlohmann::json& members) const {
    return nlohmann::json::parse(commandText(name, members), nullptr, false);
}

bool TovmarServer::limitFileSize(std::optional<uint64_t> bytes) const {
    if (pid_ <= 0) {
        return false;
    }
    struct rlimit current {};
    if (::prlimit(pid_, RLIMIT_FSIZE, nullptr, &current) != 0) {
        return false;
    }
    struct rlimit wanted = current;
    // Only the soft limit moves. The hard limit stays as it was, which is what lets the server's
    // limit be raised again without privileges. A size above the hard limit makes the call fail.
    wanted.rlim_cur = bytes ? static_cast<rlim_t>(*bytes) : current.rlim_max;
    return ::prlimit(pid_, RLIMIT_FSIZE, &wanted, nullptr) == 0;
}

void TovmarServer::signal(int sig) const {
    // wine ends a program at once on SIGTERM, as TerminateProcess does; the request to stop
    // that SIGTERM is on Linux is Ctrl+C on Windows, which wine makes of SIGINT.
    if (!windowsBuildUnderTest().empty() && sig == SIGTERM) {
        sig = SIGINT;
    }
    // pid_ is -1 until the first start, and kill(-1) would signal every process the user may
    // signal.
    if (pid_ > 0) {
        ::kill(pid_, sig);
    }
}

// A child's status can be collected only once, so running() stores it in exitStatus_ and later
// calls answer from there.
std::optional<int> TovmarServer::waitExit(std::chrono::milliseconds timeout) {
    if (exitStatus_) {
        return exitStatus_;
    }
    (void)waitFor([this] { return !running(); }, timeout);
    return exitStatus_;
}

// The full path keeps tools of other sandboxes out of the count. A script started through its #!
// line is listed under its interpreter and is not found this way.
int TovmarServer::runningTools(const std::string& name) const {
    if (!windowsBuildUnderTest().empty()) {
        return runningProcesses(serverPath(exeDir_) + "\\" + name + ".exe");
    }
    return runningProcesses(exeDir_ + "/" + name);
}

// Asks without blocking and reaps the child if it has ended, recording its status for waitExit and
// the destructor.
bool TovmarServer::running() {
    if (pid_ <= 0 || exitStatus_) {
        return false;
    }
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        // Exit code 3 stays 3, while an end by SIGKILL (9) becomes 137.
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

std::string TovmarServer::stdoutText() const {
    return readFile(sandbox_.file("stdout.txt"));
}
std::string TovmarServer::stderrText() const {
    return readFile(sandbox_.file("stderr.txt"));
}
