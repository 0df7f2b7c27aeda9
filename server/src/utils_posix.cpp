// The POSIX side of the platform layer: files, folders, the proxy from the environment, the
// folder with the most free space, the shutdown command, and child processes.
#ifndef _WIN32

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "childProcess.h"
#include "paths.h"
#include "textFormat.h"
#include "utils.h"

extern char** environ;

namespace {

std::string errnoText(std::string_view op, std::string_view path, int code = errno) {
    return formatText("%s %s: %s", op, path, std::strerror(code));
}

}  // namespace

// A write may take only part of the data, so each round drops the bytes taken and offers the rest;
// an interrupting signal only repeats the round. Empty data succeeds without a write.
bool writeToDescriptor(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Readers see either the old file or the complete new one: the data goes into a new file beside
// `path` and is flushed to the disk before rename() puts it in place. Both lie in the same folder
// because rename() does not cross file systems. After a failure past the open, the temporary file
// is removed and `path` is as it was.
MaybeError writeFileAtomic(const std::string& path, std::string_view data, int mode) {
    std::string temp = atomicWriteTempPath(path);
    // O_EXCL refuses a name that exists, links included. The umask narrows the mode given here,
    // which is why fchmod() sets it again on the open file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        return Error::withMessage(ErrorCode::failed, errnoText("open", path));
    }
    ::fchmod(fd, static_cast<mode_t>(mode));
    if (!writeToDescriptor(fd, data) || ::fsync(fd) != 0) {
        // The message is built before close() and unlink(), which may overwrite errno.
        Error err = Error::withMessage(ErrorCode::failed, errnoText("write", path));
        ::close(fd);
        ::unlink(temp.c_str());
        return err;
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        Error err = Error::withMessage(ErrorCode::failed, errnoText("rename", path));
        ::unlink(temp.c_str());
        return err;
    }
    return std::nullopt;
}

MaybeError syncFile(std::FILE* file) {
    if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0) {
        return Error::withMessage(ErrorCode::failed, formatText("sync: %s", std::strerror(errno)));
    }
    return std::nullopt;
}

// Walks the path from left to right and creates each folder in turn: "/a//b/" gives "/a" and then
// "/a/b", since empty elements are skipped. `mode`, less the umask, applies to the folders
// created; existing ones keep theirs.
MaybeError createFolders(const std::string& path, int mode) {
    if (path.empty()) {
        return Error::withMessage(ErrorCode::failed, "mkdir : no such file or directory");
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return std::nullopt;
    }
    std::string current = path[0] == '/' ? "/" : "";
    std::string_view rest(path);
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view elem = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (elem.empty()) {
            continue;
        }
        if (!current.empty() && current.back() != '/') {
            current += '/';
        }
        current.append(elem);
        if (::mkdir(current.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
            return Error::withMessage(ErrorCode::failed, errnoText("mkdir", current));
        }
    }
    // A plain file in the place of the last folder also gives EEXIST above, so the result is
    // checked before success is reported.
    if (!std::filesystem::is_directory(path, ec)) {
        return Error::withMessage(ErrorCode::failed, errnoText("mkdir", path, ENOTDIR));
    }
    return std::nullopt;
}

Result<std::string> executableDir() {
    Result<std::string> result;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        result.error =
            Error::withMessage(ErrorCode::failed, "readlink /proc/self/exe: " + ec.message());
        return result;
    }
    result.value = exe.parent_path().string();
    return result;
}

// The first variable that is set and not empty wins, the https ones before the http ones and
// `all_proxy` last.
std::string proxyOfSystem() {
    for (const char* name :
         {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "all_proxy"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return value;
        }
    }
    return "";
}

// Candidates are the home folder and each folder found under the mount roots. The writable one
// with the most free space wins. A tie goes to the earlier one, so the home folder wins against an
// equal drive. The result is empty when no candidate is writable with space left.
std::string getMaxDrive() {
    std::vector<std::string> candidates;
    if (const char* home = std::getenv("HOME"); home && *home) {
        candidates.emplace_back(home);
    }
    const char* user = std::getenv("USER");
    std::vector<std::string> roots = {"/mnt"};
    if (user && *user) {
        roots.insert(roots.begin(),
                     {std::string("/media/") + user, std::string("/run/media/") + user});
    }
    for (const std::string& root : roots) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
            if (entry.is_directory(ec)) {
                candidates.push_back(entry.path().string());
            }
        }
    }
    std::string best;
    unsigned long long bestFree = 0;
    for (const std::string& candidate : candidates) {
        struct statvfs st {};
        if (::statvfs(candidate.c_str(), &st) != 0 || ::access(candidate.c_str(), W_OK) != 0) {
            continue;
        }
        unsigned long long available = static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
        if (available > bestFree) {
            bestFree = available;
            best = candidate;
        }
    }
    return best;
}

MaybeError shutdownComputer() {
    const char* configured = std::getenv("TOVMAR_SHUTDOWN_COMMAND");
    std::vector<std::string> words =
        splitWords(configured && *configured ? configured : "systemctl poweroff");
    if (words.empty()) {
        return Error(ErrorCode::failed, "empty shutdown command");
    }
    std::string program = words.front();
    // Process::start() uses execve(), which does not search PATH, so a bare name is looked up here
    // in the system folders and the first executable match is taken. A name with a slash is used
    // as given.
    if (program.find('/') == std::string::npos) {
        for (const char* dir : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"}) {
            if (::access((dir + program).c_str(), X_OK) == 0) {
                program = dir + program;
                break;
            }
        }
    }
    words.erase(words.begin());
    ProcessRun run = runProcess(program, words, ProcessOutput::Inherit);
    if (run.error) {
        writeToDescriptor(kStandardOutput,
                          "Failed to initiate reboot: " + run.error->message + "\n");
    }
    return run.error;
}

std::string executableName(std::string_view name) {
    return std::string(name);
}

namespace {

sigset_t stopSignalSet() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

void prepareStopSignals() {
    // Blocked in every thread (threads inherit the mask), so that only the watcher's sigwait
    // takes them. Children restore the default mask.
    sigset_t signals = stopSignalSet();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A reader that went away (the window closed) must not kill the server on its next write.
    signal(SIGPIPE, SIG_IGN);
}

// sigwait() takes one signal and the thread ends after `onStop`, so a second signal stays blocked
// and pending. The thread is detached and cannot be joined: what `onStop` refers to must still
// exist whenever a signal arrives.
void watchStopSignals(std::function<void()> onStop) {
    std::thread([onStop = std::move(onStop)] {
        sigset_t signals = stopSignalSet();
        int received = 0;
        sigwait(&signals, &received);
        onStop();
    }).detach();
}

void removeEnvironmentVariable(const char* name) {
    ::unsetenv(name);
}

std::tm localTime(std::time_t t) {
    std::tm tm{};
    ::localtime_r(&t, &tm);
    return tm;
}

std::FILE* openPrivateFile(const std::string& path, std::string_view mode) {
    return std::fopen(path.c_str(), (std::string(mode) + "e").c_str());
}

Result<void*> loadLibrary(const std::string& name) {
    Result<void*> result;
    // RTLD_NOW resolves the library's undefined symbols at once, so a missing function fails here
    // and not at a later call. RTLD_LOCAL keeps its symbols out of the lookup for libraries loaded
    // after it.
    result.value = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!result.value) {
        const char* why = ::dlerror();
        result.error =
            Error::withMessage(ErrorCode::failed, why ? why : name + " could not be loaded");
    }
    return result;
}

void* librarySymbol(void* library, const char* name) {
    return ::dlsym(library, name);
}

void setFileMode(std::FILE* file, int mode) {
    ::fchmod(fileno(file), static_cast<mode_t>(mode));
}

std::FILE* createNewFile(const std::string& path) {
    return std::fopen(path.c_str(), "wbxe");
}

namespace {

// The descriptor limit the server was started with, given back to the tools it starts: programs
// that still use select() expect the customary soft limit.
struct rlimit gStartDescriptorLimit {};
// Set only once the limit has really been raised. Without this flag the child in Process::start()
// would apply the zeroed struct above and could open no descriptors.
bool gDescriptorLimitRaised = false;

}  // namespace

uint64_t raiseDescriptorLimit() {
    struct rlimit rl {};
    if (::getrlimit(RLIMIT_NOFILE, &rl) != 0) {
        return 1024;
    }
    if (rl.rlim_cur < rl.rlim_max) {
        struct rlimit raised = rl;
        raised.rlim_cur = rl.rlim_max;
        // A process may raise its soft limit up to the hard one without privileges. On failure
        // `rl` still holds the old limit, which is then what the caller gets.
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            gStartDescriptorLimit = rl;
            gDescriptorLimitRaised = true;
            rl = raised;
        }
    }
    return rl.rlim_cur == RLIM_INFINITY ? UINT64_MAX : static_cast<uint64_t>(rl.rlim_cur);
}

Result<std::string> moveAside(const std::string& path) {
    Result<std::string> result;
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string base = path + ".damaged-" + stamp;
    // Tries the bare name, then "-1", "-2" and so on up to "-999". Only a name already taken leads
    // to the next one; another failure ends the search.
    for (int n = 0; n < 1000; ++n) {
        std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        // link + unlink rather than rename: an existing file of that name is never replaced.
        if (::link(path.c_str(), target.c_str()) == 0) {
            // Between link() and unlink() the file has both names. When the old one cannot be
            // removed the new one is taken back, so that the file stays where it was.
            if (::unlink(path.c_str()) != 0) {
                result.error = Error::withMessage(ErrorCode::failed, errnoText("remove", path));
                ::unlink(target.c_str());
                return result;
            }
            result.value = target;
            return result;
        }
        if (errno != EEXIST) {
            // A file system without hard links: rename, after checking that the name is free.
            struct stat st {};
            if (::lstat(target.c_str(), &st) == 0) {
                continue;
            }
            if (::rename(path.c_str(), target.c_str()) != 0) {
                result.error = Error::withMessage(ErrorCode::failed, errnoText("rename", path));
                return result;
            }
            result.value = target;
            return result;
        }
    }
    result.error = Error::withMessage(ErrorCode::failed, errnoText("rename", path, EEXIST));
    return result;
}

bool writable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

// Opens first and inspects the open descriptor, so the check and the later use concern the same
// file even when the name is changed in between. On success the caller owns `file`; on failure an
// opened descriptor is closed here.
RegularFile openRegularFile(const std::string& path, char mode, int permissions) {
    RegularFile result;
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const char* stdioMode = "rb";
    if (mode == 'a') {
        flags |= O_WRONLY | O_CREAT | O_APPEND;
        stdioMode = "ab";
    } else if (mode == 'w') {
        // No O_TRUNC: the file is emptied further down, once it is known to be a regular one.
        flags |= O_WRONLY | O_CREAT;
        stdioMode = "wb";
    } else {
        flags |= O_RDONLY;
    }
    // O_NONBLOCK: opening a FIFO does not wait for its other end (one for writing without a
    // reader fails with ENXIO), so what is there can be looked at before anything is read.
    int fd = ::open(path.c_str(), flags, static_cast<mode_t>(permissions));
    struct stat st {};
    if (fd < 0) {
        int code = errno;
        // Tells a file that is missing or forbidden from something of another kind, such as a
        // folder opened for writing or a FIFO without a reader.
        result.notRegular = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
        result.error = Error::withMessage(
            ErrorCode::failed, result.notRegular ? formatText("open %s: not a regular file", path)
                                                 : errnoText("open", path, code));
        return result;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.notRegular = true;
        result.error =
            Error::withMessage(ErrorCode::failed, formatText("open %s: not a regular file", path));
        ::close(fd);
        return result;
    }
    // O_NONBLOCK was needed only for the open. It is taken off, while the other status flags, such
    // as O_APPEND, stay.
    int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 ||
        (mode == 'w' && ::ftruncate(fd, 0) != 0)) {
        result.error = Error::withMessage(ErrorCode::failed, errnoText("open", path));
        ::close(fd);
        return result;
    }
    result.file = ::fdopen(fd, stdioMode);
    if (!result.file) {
        result.error = Error::withMessage(ErrorCode::failed, errnoText("open", path));
        ::close(fd);
    }
    return result;
}

// A folder that cannot be read gives an empty list. This must not run during a writeFileAtomic()
// of the same `path`: the temporary file in use has the same form of name and would be removed.
std::vector<std::string> removeWriteLeftovers(const std::string& path) {
    std::vector<std::string> removed;
    std::error_code ec;
    std::filesystem::directory_iterator it(dirName(path), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Errors of single entries go into codes of their own; in `ec` they would end the loop.
        std::error_code typeError;
        if (!isAtomicWriteLeftover(name, path) || !it->is_regular_file(typeError)) {
            continue;
        }
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) {
            removed.push_back(it->path().string());
        }
    }
    return removed;
}

namespace {

// The first `limit` bytes of a file, or empty text.
std::string readHead(const char* path, size_t limit) {
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string out(limit, '\0');
    ssize_t n = ::read(fd, out.data(), limit);
    ::close(fd);
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

// A value of /etc/os-release ("ID", "VERSION_ID"), without quotes; "unknown" when absent.
std::string osReleaseValue(const std::string& content, const std::string& key) {
    size_t at = 0;
    while (at < content.size()) {
        size_t end = content.find('\n', at);
        std::string line =
            content.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? content.size() : end + 1;
        // The match is bound to the start of the line, so "ID=" does not hit "VERSION_ID=".
        if (line.rfind(key + "=", 0) == 0) {
            std::string value = line.substr(key.size() + 1);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return "unknown";
}

}  // namespace

std::string machineIdentity() {
    // Where the window's toolkit looks, in its order: the D-Bus machine id, then systemd's.
    std::string id;
    for (const char* file :
         {"/var/lib/dbus/machine-id", "/usr/local/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        // 32 bytes are the digits alone, without the line feed that ends the file.
        id = readHead(file, 32);
        if (!id.empty()) {
            break;
        }
    }
    std::string release = readHead("/etc/os-release", 64 * 1024);
    if (release.empty()) {
        release = readHead("/usr/lib/os-release", 64 * 1024);
    }
    struct utsname names {};
    ::uname(&names);
    std::string kernel = names.sysname;
    std::transform(kernel.begin(), kernel.end(), kernel.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The form is "<ID>-<VERSION_ID>-linux-<kernel release>-<machine>". It counts only when no
    // usable id was found, and an identity derived from it changes with the kernel release.
    std::string fallback = osReleaseValue(release, "ID") + "-" +
                           osReleaseValue(release, "VERSION_ID") + "-" + kernel + "-" +
                           names.release + "-" + names.machine;
    return machineIdentityFrom(id, fallback);
}

// Child processes.

namespace {

// Highest descriptor number to mark close-on-exec when close_range is not available.
int maxDescriptor() {
    struct rlimit rl {};
    if (::getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) {
        return static_cast<int>(std::min<rlim_t>(rl.rlim_cur, 65536));
    }
    return 4096;
}

std::string statusText(int status) {
    if (WIFEXITED(status)) {
        return formatText("exit status %d", WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        std::string name = strsignal(WTERMSIG(status));
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return "signal: " + name;
    }
    return formatText("wait status %d", status);
}

}  // namespace

// Forks a child that leads its own process group, and returns only when its exec has succeeded or
// failed. An object can be started once, and a failed start uses that up too. The calling thread
// must live until the run ends, because Linux sends the death signal requested in the child when
// the thread that forked it exits.
MaybeError Process::start() {
    // No lock while forking and waiting for the exec: started(), finished() and kill() answer
    // at once meanwhile (the process counts as started once the exec has succeeded), so that a
    // scheduler asking about its runs never waits for a fork.
    if (startCalled_.exchange(true)) {
        return Error(ErrorCode::failed, "exec: already started");
    }
    // Built before the fork, since the child may not allocate. The pointers lead into program_ and
    // args_, which must not change until the exec.
    std::vector<char*> argv;
    argv.push_back(program_.data());
    for (std::string& arg : args_) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int outPipe[2] = {-1, -1};
    // Carries the child's errno back. Both ends close on exec, so a successful exec shows up in
    // the parent as end of file.
    int statusPipe[2] = {-1, -1};
    bool capture = mode_ == ProcessOutput::Capture || mode_ == ProcessOutput::CaptureMerged;
    if (devNull < 0 || (capture && ::pipe2(outPipe, O_CLOEXEC) != 0) ||
        ::pipe2(statusPipe, O_CLOEXEC) != 0) {
        Error err(ErrorCode::failed, errnoText("fork/exec", program_));
        for (int fd : {devNull, outPipe[0], outPipe[1], statusPipe[0], statusPipe[1]}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        return err;
    }
    const int parent = static_cast<int>(::getpid());
    const int highest = maxDescriptor();
    const char* dir = workDir_.empty() ? nullptr : workDir_.c_str();
    const ProcessOutput mode = mode_;

    pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls from here to exec.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before prctl() took effect. The child then has a new parent and
        // the signal would not come, so it ends itself.
        if (::getppid() != parent) {
            ::_exit(127);
        }
        // The mask blocked by prepareStopSignals() survives an exec; without this the tool would
        // not react to SIGTERM or SIGINT.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // Ignored signals stay ignored across an exec, so SIGPIPE, which the server ignores, has
        // to be set back for the tool.
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) {
            ::sigaction(sig, &dfl, nullptr);
        }
        ::dup2(devNull, STDIN_FILENO);
        if (mode == ProcessOutput::Discard) {
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        } else if (mode == ProcessOutput::Capture) {
            ::dup2(outPipe[1], STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        } else if (mode == ProcessOutput::CaptureMerged) {
            ::dup2(outPipe[1], STDOUT_FILENO);
            ::dup2(outPipe[1], STDERR_FILENO);
        }
        // Marks the descriptors and does not close them, because the status pipe must stay open
        // until the exec. The standard streams lie below the range and reach the tool.
        if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
            for (int fd = 3; fd < highest; ++fd) {
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            }
        }
        if (gDescriptorLimitRaised) {
            ::setrlimit(RLIMIT_NOFILE, &gStartDescriptorLimit);
        }
        int failure = 0;
        if (dir && ::chdir(dir) != 0) {
            failure = -errno;  // negative: the working folder, not the program, failed
        } else {
            ::execve(argv[0], argv.data(), environ);
            failure = errno;
        }
        ssize_t ignored = ::write(statusPipe[1], &failure, sizeof failure);
        (void)ignored;
        ::_exit(127);
    }
    int forkErrno = errno;
    ::close(devNull);
    ::close(statusPipe[1]);
    // With this copy of the writing end left open, wait() would never see the end of the output.
    // The same holds for the status pipe above and the read below.
    if (capture) {
        ::close(outPipe[1]);
    }
    if (child < 0) {
        ::close(statusPipe[0]);
        if (capture) {
            ::close(outPipe[0]);
        }
        return Error(ErrorCode::failed, errnoText("fork/exec", program_, forkErrno));
    }
    int failure = 0;
    ssize_t n = 0;
    do {
        n = ::read(statusPipe[0], &failure, sizeof failure);
    } while (n < 0 && errno == EINTR);
    ::close(statusPipe[0]);
    // A full int is a reported failure: on Linux -2 says that the working folder is missing and 2
    // that the program is (ENOENT). End of file, with `n` at 0, means the exec went through.
    if (n == static_cast<ssize_t>(sizeof failure)) {
        int status = 0;
        ::waitpid(child, &status, 0);
        if (capture) {
            ::close(outPipe[0]);
        }
        if (failure < 0) {
            return Error(ErrorCode::failed, errnoText("chdir", workDir_, -failure));
        }
        return Error(ErrorCode::failed, errnoText("fork/exec", program_, failure));
    }
    std::lock_guard lock(mu_);
    pid_ = child;
    outPipe_ = capture ? outPipe[0] : -1;
    return std::nullopt;
}

// Drains the output, waits for the end and turns it into a result. One thread calls it once; a
// call after the end has been seen gives an error.
MaybeError Process::wait() {
    int64_t pid = 0;
    int outFd = -1;
    {
        // The lock is held only to check the state and take over the pipe, because kill() and the
        // accessors need it while the output is read. With outPipe_ at -1 the destructor leaves
        // the descriptor to this call.
        std::lock_guard lock(mu_);
        if (pid_ <= 0) {
            return Error(ErrorCode::failed, "exec: not started");
        }
        if (reaped_) {
            return Error(ErrorCode::failed, "exec: Wait was already called");
        }
        pid = pid_;
        outFd = static_cast<int>(outPipe_);
        outPipe_ = -1;
    }
    startWatchdog();
    bool overflow = false;
    if (outFd >= 0) {
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(outFd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // End of file comes when the last holder of the writing end is gone, and that may be a
            // program the child started itself.
            if (n <= 0) {
                break;
            }
            if (!overflow && !keepOutput(buf, static_cast<size_t>(n))) {
                // Too much output: end the group; reading on drains what is left in the pipe.
                overflow = true;
                (void)kill();
            }
        }
        ::close(outFd);
    }
    // Wait for the end without reaping, so that kill() can never signal a recycled pid: the pid
    // stays ours until waitpid below, which runs under the lock that kill() takes.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 &&
           errno == EINTR) {
    }
    stopWatchdog();
    int status = 0;
    {
        // reaped_ changes under the same lock as the waitpid(), so kill() sees either a pid that
        // is still ours or a finished run.
        std::lock_guard lock(mu_);
        while (::waitpid(static_cast<pid_t>(pid), &status, 0) < 0 && errno == EINTR) {
        }
        reap(status);
    }
    // The watchdog's reason comes first, then the output limit, then the exit status: a bare
    // "signal: killed" would hide why the run was ended.
    if (std::string reason = watchdogReason(); !reason.empty()) {
        return Error(ErrorCode::failed, reason);
    }
    if (overflow) {
        return Error(ErrorCode::failed, formatText("output exceeds %d bytes", outputLimit_));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return std::nullopt;
    }
    return Error(ErrorCode::failed, statusText(status));
}

void Process::reap(int status) {
    reaped_ = true;
    if (WIFEXITED(status)) {
        exitCode_ = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        termSignal_ = WTERMSIG(status);
    }
}

// Signals the whole group, so what the tool started in it ends as well. Holding the lock keeps
// wait() from reaping between the checks and the signal; until then the pid cannot pass to another
// process.
MaybeError Process::kill() {
    std::lock_guard lock(mu_);
    if (pid_ <= 0) {
        return Error(ErrorCode::failed, "kill cmd error: cmd is nil");
    }
    if (reaped_) {
        return Error(ErrorCode::failed, "os: process already finished");
    }
    siginfo_t info{};
    // With WNOHANG the call also returns 0 while the child runs, and then si_pid is 0. WNOWAIT
    // leaves the status for wait() to collect.
    bool exited =
        ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid != 0;
    // Also when the leader has just exited: what it started may still run in its group.
    int rc = ::killpg(static_cast<pid_t>(pid_), SIGKILL);
    if (exited) {
        return Error(ErrorCode::failed, "os: process already finished");
    }
    if (rc != 0) {
        return Error(ErrorCode::failed, errnoText("kill", std::to_string(pid_)));
    }
    return std::nullopt;
}

// No thread may still be in wait(). A run still going is killed with its group and reaped, so that
// no zombie is left; the destructor blocks until that is done.
Process::~Process() {
    std::lock_guard lock(mu_);
    if (outPipe_ >= 0) {
        ::close(static_cast<int>(outPipe_));
    }
    if (pid_ > 0 && !reaped_) {
        ::killpg(static_cast<pid_t>(pid_), SIGKILL);
        int status = 0;
        while (::waitpid(static_cast<pid_t>(pid_), &status, 0) < 0 && errno == EINTR) {
        }
    }
}

#endif  // _WIN32
