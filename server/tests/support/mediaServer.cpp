/*
 * Generates the test media once per process and runs a Python HTTP server over it as a child
 * process. The constructor forks the server, then blocks until it prints its port on standard
 * output, so url() and base() give usable addresses as soon as running() is true. Parent and child
 * share two things: a pipe to the child's standard input, held open for the object's lifetime, and
 * a temporary log file that requests() reads back. The destructor ends and reaps the child before
 * deleting that log.
 */
#include "mediaServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "testSupport.h"

namespace {

std::string fixtureScript(const std::string& name) {
    return sourceDir() + "/server/tests/fixtures/" + name;
}

// Runs a program to its end with the standard streams of this process.
int runToEnd(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A death by signal also gives a nonzero result: SIGKILL (9) becomes 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

const std::string& mediaFixtures() {
    static std::once_flag once;
    static std::string dir = TOVMAR_FIXTURE_DIR;
    // If the script fails, the exception leaves the flag unset, so the next call tries again.
    std::call_once(once, [] {
        if (runToEnd({"/usr/bin/python3", fixtureScript("makeMedia.py"), dir}) != 0) {
            throw std::runtime_error("makeMedia.py failed");
        }
    });
    return dir;
}

MediaServer::MediaServer() : MediaServer(Options{}) {}

MediaServer::MediaServer(Options options)
    : root_(options.root.empty() ? mediaFixtures() : options.root) {
    char pattern[] = "/tmp/tovmar-media-log-XXXXXX";
    int logFd = ::mkstemp(pattern);
    if (logFd >= 0) {
        ::close(logFd);
        logPath_ = pattern;
    }
    int in[2];
    int out[2];
    // Close-on-exec keeps these ends out of other programs; the dup2 copies in the child lose the
    // flag and survive execv.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> args = {
        "/usr/bin/python3", fixtureScript("mediaServer.py"), "--root", root_, "--log", logPath_};
    if (options.rate > 0) {
        args.insert(args.end(), {"--rate", std::to_string(options.rate)});
    }
    // The pointers lead into the strings of args, so args must be complete before this point.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    stdinFd_ = in[1];
    // The port line, waited for at most 20 seconds.
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        // The 100 ms limit lets the loop recheck the deadline while the child is silent.
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) {
            char buf[64];
            ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0) {
                break;
            }
            line.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(out[0]);
    // Without a line this is atoi(""), so port_ stays 0 and running() is false.
    port_ = std::atoi(line.c_str());
}

MediaServer::~MediaServer() {
    if (stdinFd_ >= 0) {
        ::close(stdinFd_);
    }
    // After a failed fork pid_ is -1, and kill(-1) would signal every process it may.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (!logPath_.empty()) {
        ::unlink(logPath_.c_str());
    }
}

std::string MediaServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string MediaServer::url(const std::string& path, long rate) const {
    std::string clean = path.starts_with('/') ? path.substr(1) : path;
    if (rate > 0) {
        return base() + "/rate/" + std::to_string(rate) + "/" + clean;
    }
    return base() + "/" + clean;
}

std::vector<std::string> MediaServer::requests() const {
    std::vector<std::string> lines;
    std::istringstream in(readFile(logPath_));
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}
