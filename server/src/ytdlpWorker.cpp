#include "ytdlpWorker.h"

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "debuger.h"
#include "jsonValue.h"
#include "paths.h"
#include "utils.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;
#endif

namespace {

bool switchedOff() {
    const char* value = std::getenv("TOVMAR_YTDLP_WORKER");
    return value != nullptr && (std::strcmp(value, "0") == 0 || std::strcmp(value, "off") == 0 ||
                                std::strcmp(value, "false") == 0);
}

}  // namespace

#ifdef _WIN32

// The Windows yt-dlp is a frozen executable: it cannot import the worker program.
std::optional<YtdlpWorkerReply> ytdlpWorkerRun(const std::string&, const std::vector<std::string>&,
                                               std::chrono::milliseconds) {
    (void)switchedOff;
    return std::nullopt;
}
void ytdlpWorkerSetDataFolder(const std::string&) {}
void ytdlpWorkersRestart() {}
std::vector<int64_t> ytdlpWorkerPids() {
    return {};
}

#else

namespace {

using Clock = std::chrono::steady_clock;

// How long a worker may take to say it is ready (importing yt-dlp and the warm-up queries
// take about half a second on an idle machine).
constexpr std::chrono::seconds kReadyLimit{20};
// How much longer than its own limit a query may take before the worker is killed: the timer
// in the worker cannot interrupt C code (a name lookup), this backstop can.
constexpr std::chrono::seconds kBackstop{5};
// After a worker could not start, queries go to processes for this long before another
// start is tried.
constexpr std::chrono::seconds kRetryAfter{60};
// The longest reply line read: yt-dlp's output limit, escaped.
constexpr size_t kReplyLimit = size_t{256} << 20;
// The file in the data folder where workers keep their compiled patterns.
constexpr const char* kPatternFile = "ytdlpPatterns.bin";

std::mutex gDataFolderMu;
std::string gDataFolder;

std::string patternFile() {
    std::lock_guard lock(gDataFolderMu);
    return gDataFolder.empty() ? std::string() : joinPath(gDataFolder, kPatternFile);
}

std::chrono::milliseconds idleLimit() {
    const char* text = std::getenv("TOVMAR_YTDLP_WORKER_IDLE_MS");
    long long value = text ? std::strtoll(text, nullptr, 10) : 0;
    return value > 0 ? std::chrono::milliseconds(value)
                     : std::chrono::milliseconds(kYtdlpWorkerIdle);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;  // our end of the socket pair that is the worker's standard input and output
    std::string pending;
    uint64_t generation = 0;
    Clock::time_point idleSince = Clock::now();

    ~Worker() {
        if (fd >= 0) {
            ::close(fd);
        }
        if (pid > 0) {
            ::kill(-pid, SIGKILL);
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }

    // One line from the worker, without its end; empty optional at the deadline, the end of
    // the stream or an error.
    std::optional<std::string> readLine(Clock::time_point deadline) {
        for (;;) {
            if (size_t end = pending.find('\n'); end != std::string::npos) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                return line;
            }
            if (pending.size() > kReplyLimit) {
                return std::nullopt;
            }
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return std::nullopt;
            }
            pollfd p{fd, POLLIN, 0};
            int ready = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 1000)));
            if (ready < 0 && errno != EINTR) {
                return std::nullopt;
            }
            if (ready <= 0) {
                continue;
            }
            char buffer[65536];
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return std::nullopt;
            }
            pending.append(buffer, static_cast<size_t>(n));
        }
    }

    bool writeLine(const std::string& line) {
        std::string data = line + "\n";
        size_t done = 0;
        while (done < data.size()) {
            ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            done += static_cast<size_t>(n);
        }
        return true;
    }
};

// The interpreter that runs yt-dlp, from the first line of the program ("#!/usr/bin/python3",
// "#!/usr/bin/env python3"): a zip application and Debian's script both begin so. Empty for
// anything else (a frozen executable, a program of another kind).
std::vector<std::string> interpreterOf(const std::string& program) {
    std::ifstream in(program, std::ios::binary);
    std::string first;
    if (!in || !std::getline(in, first) || !first.starts_with("#!") ||
        first.find("python") == std::string::npos) {
        return {};
    }
    std::vector<std::string> words;
    size_t at = 2;
    while (at < first.size()) {
        size_t start = first.find_first_not_of(" \t\r", at);
        if (start == std::string::npos) {
            break;
        }
        size_t end = first.find_first_of(" \t\r", start);
        words.push_back(first.substr(start, end == std::string::npos ? end : end - start));
        at = end == std::string::npos ? first.size() : end;
    }
    return words;
}

std::unique_ptr<Worker> startWorker(const std::string& exeDir, uint64_t generation) {
    std::string ytdlp = joinPath(exeDir, "yt-dlp");
    std::string script = joinPath(exeDir, kYtdlpWorkerScript);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(script, ec)) {
        debug("yt-dlp worker: no %s", script);
        return nullptr;
    }
    std::vector<std::string> argv = interpreterOf(ytdlp);
    if (argv.empty()) {
        debug("yt-dlp worker: %s is not a Python program", ytdlp);
        return nullptr;
    }
    argv.push_back(script);
    argv.push_back(ytdlp);
    if (std::string patterns = patternFile(); !patterns.empty()) {
        argv.push_back(patterns);
    }

    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        debug("yt-dlp worker: socketpair: %s", std::strerror(errno));
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A group of its own, killed as a whole; the signals the server ignores are the default
    // again in the worker (its timer needs SIGALRM).
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attr, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(
        &attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> cargv;
    for (std::string& arg : argv) {
        cargv.push_back(arg.data());
    }
    cargv.push_back(nullptr);
    auto worker = std::make_unique<Worker>();
    worker->generation = generation;
    pid_t pid = -1;
    int rc = argv[0].find('/') == std::string::npos
                 ? ::posix_spawnp(&pid, argv[0].c_str(), &actions, &attr, cargv.data(), environ)
                 : ::posix_spawn(&pid, argv[0].c_str(), &actions, &attr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(pair[1]);
    worker->fd = pair[0];
    if (rc != 0) {
        debug("yt-dlp worker: cannot start %s: %s", argv[0], std::strerror(rc));
        return nullptr;
    }
    worker->pid = pid;
    auto started = Clock::now();
    std::optional<std::string> line = worker->readLine(started + kReadyLimit);
    json hello = line ? parseJSON(*line) : json();
    if (!hello.is_object() || !hello.value("ready", false)) {
        debug("yt-dlp worker %d did not start: %s", pid, line.value_or("no answer"));
        return nullptr;
    }
    std::string changed;
    if (const json* names = member(hello, "changed"); names && names->is_array()) {
        for (const json& name : *names) {
            changed +=
                (changed.empty() ? "" : ", ") + (name.is_string() ? name.get<std::string>() : "");
        }
    }
    debug("yt-dlp worker %d ready in %d ms (yt-dlp %s; changed: %s)", pid,
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count(),
          hello.value("version", std::string()), changed.empty() ? "nothing" : changed);
    return worker;
}

size_t poolSize() {
    static const size_t size = [] {
        const char* text = std::getenv("TOVMAR_YTDLP_WORKERS");
        long value = text ? std::strtol(text, nullptr, 10) : 0;
        return value >= 1 && value <= 8 ? static_cast<size_t>(value) : kYtdlpWorkers;
    }();
    return size;
}

// The workers: idle ones wait in `idle`; a busy one is held by its query alone.
class Pool {
  public:
    // An idle worker, else a new one when `mayStart` and the pool has room; none when every
    // worker is busy or none can start (a process does the query then).
    std::unique_ptr<Worker> take(const std::string& exeDir, bool mayStart = true) {
        std::unique_lock lock(mu_);
        if (exeDir != exeDir_) {
            exeDir_ = exeDir;
            ++generation_;
            count_ -= idle_.size();
            idle_.clear();
            failedAt_.reset();
        }
        if (!idle_.empty()) {
            std::unique_ptr<Worker> worker = std::move(idle_.back());
            idle_.pop_back();
            return worker;
        }
        if (!mayStart || count_ >= poolSize() ||
            (failedAt_ && Clock::now() - *failedAt_ < kRetryAfter)) {
            return nullptr;  // every worker is busy, or none can start: a process does it
        }
        ++count_;
        uint64_t generation = generation_;
        lock.unlock();
        std::unique_ptr<Worker> worker = startWorker(exeDir, generation);
        lock.lock();
        if (!worker) {
            --count_;
            failedAt_ = Clock::now();
        }
        return worker;
    }

    // A worker back from a query; `healthy` false ends it.
    void give(std::unique_ptr<Worker> worker, bool healthy) {
        std::unique_lock lock(mu_);
        if (healthy && worker->generation == generation_) {
            worker->idleSince = Clock::now();
            idle_.push_back(std::move(worker));
            watchIdle(lock);
            return;
        }
        --count_;
        lock.unlock();
        worker.reset();  // killed and reaped outside the lock
    }

    // Starts a worker on a thread of its own, to wait idle for the next query: a query that
    // lost its worker is done by a process meanwhile instead of waiting for the start.
    void startLater(const std::string& exeDir) {
        std::unique_lock lock(mu_);
        if (exeDir != exeDir_ || count_ >= poolSize()) {
            return;
        }
        ++count_;
        uint64_t generation = generation_;
        try {
            std::thread([this, exeDir, generation] {
                std::unique_ptr<Worker> worker = startWorker(exeDir, generation);
                std::unique_lock done(mu_);
                if (!worker) {
                    --count_;
                    failedAt_ = Clock::now();
                } else if (generation == generation_) {
                    worker->idleSince = Clock::now();
                    idle_.push_back(std::move(worker));
                    watchIdle(done);
                } else {
                    --count_;
                    done.unlock();
                }
            }).detach();
        } catch (const std::system_error& e) {
            --count_;
            debug("yt-dlp worker not started: %v", e.what());
        }
    }

    void restart() {
        std::vector<std::unique_ptr<Worker> > ending;
        {
            std::lock_guard lock(mu_);
            ++generation_;
            count_ -= idle_.size();
            ending.swap(idle_);
            failedAt_.reset();
        }
    }

    std::vector<int64_t> pids() {
        std::lock_guard lock(mu_);
        std::vector<int64_t> out;
        for (const auto& worker : idle_) {
            out.push_back(worker->pid);
        }
        return out;
    }

  private:
    // Wakes the thread that ends idle workers, starting it the first time.
    void watchIdle(std::unique_lock<std::mutex>&) {
        if (!watching_) {
            try {
                std::thread([this] { endIdleWorkers(); }).detach();
                watching_ = true;
            } catch (const std::system_error& e) {
                debug("yt-dlp worker watch not started: %v", e.what());
            }
        }
        idleChanged_.notify_all();
    }

    // Ends every worker that waited longer than the idle limit for a query; the rest of the
    // time it sleeps until the next one would.
    [[noreturn]] void endIdleWorkers() {
        std::unique_lock lock(mu_);
        for (;;) {
            std::chrono::milliseconds limit = idleLimit();
            auto now = Clock::now();
            std::vector<std::unique_ptr<Worker> > ending;
            std::optional<Clock::time_point> next;
            for (auto it = idle_.begin(); it != idle_.end();) {
                if (now - (*it)->idleSince >= limit) {
                    ending.push_back(std::move(*it));
                    it = idle_.erase(it);
                    --count_;
                } else {
                    next =
                        std::min(next.value_or(Clock::time_point::max()), (*it)->idleSince + limit);
                    ++it;
                }
            }
            if (!ending.empty()) {
                lock.unlock();
                for (const auto& worker : ending) {
                    debug("yt-dlp worker %d ended after %d ms without a query", worker->pid,
                          limit.count());
                }
                ending.clear();  // killed and reaped outside the lock
                lock.lock();
                continue;
            }
            if (next) {
                idleChanged_.wait_until(lock, *next);
            } else {
                idleChanged_.wait(lock);
            }
        }
    }

    std::mutex mu_;
    std::condition_variable idleChanged_;
    bool watching_ = false;
    std::string exeDir_;
    uint64_t generation_ = 0;
    size_t count_ = 0;  // idle and busy
    std::vector<std::unique_ptr<Worker> > idle_;
    std::optional<Clock::time_point> failedAt_;
};

Pool& pool() {
    static Pool* instance = new Pool;  // never destroyed: queries may run while the server ends
    return *instance;
}

}  // namespace

namespace {

// One request to a worker; empty when no worker could take it or the worker died before it
// answered.
std::optional<YtdlpWorkerReply> ask(const std::string& exeDir, const json& request,
                                    std::chrono::milliseconds limit) {
    if (switchedOff()) {
        return std::nullopt;
    }
    std::string line = dumpJSON(request);
    // A worker that died since its last query (killed, out of memory) is replaced in the
    // background; the query goes to another idle worker or to a process.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::unique_ptr<Worker> worker = pool().take(exeDir, attempt == 0);
        if (!worker) {
            return std::nullopt;
        }
        auto deadline = Clock::now() + limit + kBackstop;
        std::optional<std::string> answerLine;
        if (worker->writeLine(line)) {
            answerLine = worker->readLine(deadline);
        }
        json answer = answerLine ? parseJSON(*answerLine) : json();
        if (!answer.is_object() || !answer.contains("status")) {
            bool overran = Clock::now() >= deadline;
            debug("yt-dlp worker %d %s", worker->pid, overran ? "overran its limit" : "ended");
            pool().give(std::move(worker), false);
            pool().startLater(exeDir);
            if (overran) {
                return YtdlpWorkerReply{-1, "", true};
            }
            continue;
        }
        pool().give(std::move(worker), true);
        YtdlpWorkerReply reply;
        reply.status = answer.value("status", 1);
        reply.output = answer.value("output", std::string());
        reply.timedOut = answer.value("timedOut", false);
        return reply;
    }
    return std::nullopt;
}

}  // namespace

std::optional<YtdlpWorkerReply> ytdlpWorkerRun(const std::string& exeDir,
                                               const std::vector<std::string>& args,
                                               std::chrono::milliseconds limit) {
    return ask(exeDir, {{"args", args}, {"limitMs", limit.count()}}, limit);
}

void ytdlpWorkerSetDataFolder(const std::string& path) {
    std::lock_guard lock(gDataFolderMu);
    gDataFolder = path;
}

void ytdlpWorkersRestart() {
    pool().restart();
}

std::vector<int64_t> ytdlpWorkerPids() {
    return pool().pids();
}

#endif
