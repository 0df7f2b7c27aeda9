// A stand-in for yt-dlp, ffmpeg or ffprobe, for the cases the real tools cannot be made to show
// (crashes, kills, slow runs, chosen output). Linked or copied as NAME, it reads its behaviour
// from NAME.json beside itself and appends its arguments, as one JSON array per line, to
// NAME.calls. Behaviour members (all optional):
//   "stdout", "stderr"          texts to print
//   "stdoutRepeat"              print "stdout" this many times (default once)
//   "stdoutFile"                a file whose content is printed on standard output
//   "stdoutAfter"               a marker: what follows its last occurrence in this program's
//                               own file is printed on standard output (a build that carries
//                               its answer, such as its version, appended: the old and new
//                               builds of one tool read the same NAME.json)
//   "environmentTo"             write the environment, one NAME=VALUE a line, to this file
//   "writeFiles"                [{"path", "content" | "bytes" | "source", "chunk", "intervalMs"}]:
//                               files ("source": the bytes of that file)
//                               written piece by piece; "{after:-P}" in a path is replaced by the
//                               argument that follows "-P", "{last}" by the last argument,
//                               "{out:EXT}" by the argument after "-o" as yt-dlp names the
//                               file ("%(ext)s" becomes EXT, "%%" becomes "%")
//                               (a "file:" in front of the result is dropped)
//   "sleepMs"                   wait before exiting
//   "hang"                      never exit (until killed)
//   "childPidFile"              start a child process that sleeps, and write its pid here
//   "echoTo"                    append the arguments, joined by spaces, and a line end to this
//                               file (as `echo "$@" >> FILE` does)
//   "crash"                     end by SIGSEGV
//   "exitCode"                  exit status (default 0)
//   "timesFile"                 on a normal exit, append "<start> <end>\n" to this file: the
//                               run's start and end in microseconds of the monotonic clock
//   "rules"                     [{"when": ARG, ...behaviour}]: the first rule whose "when"
//                               is one of the arguments replaces the behaviour above
// Built for Windows too, where it is copied as NAME.exe (and reads NAME.json, writes
// NAME.calls); its child is this program again, sleeping.
#include <fcntl.h>
#include <signal.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
extern char** environ;
#endif

#include <chrono>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using nlohmann::json;

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

#ifdef _WIN32
constexpr const char* kSleepingChild = "--fake-tool-sleeping-child";

// Opened for appending only (FILE_APPEND_DATA; read access only for the lock), as with O_APPEND on
// POSIX. Many runs append at once: an open refused for a moment (a sharing violation while another
// run creates the file) is tried again, and writeAll holds a lock on the file while it writes, so
// that no line is lost or cut into another under wine either.
int appendTo(const std::string& path) {
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 200 && file == INVALID_HANDLE_VALUE; ++attempt) {
        file = CreateFileA(path.c_str(), FILE_APPEND_DATA | GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            Sleep(5);
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        return -1;
    }
    int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (fd == -1) {
        CloseHandle(file);
    }
    return fd;
}
void writeAll(int fd, const std::string& text) {
    ::_setmode(fd, _O_BINARY);
    auto file = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    OVERLAPPED whole{};
    const bool locked = file != INVALID_HANDLE_VALUE &&
                        LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
    size_t done = 0;
    while (done < text.size()) {
        int n = ::_write(fd, text.data() + done, static_cast<unsigned>(text.size() - done));
        if (n <= 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (locked) {
        OVERLAPPED again{};
        UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &again);
    }
}
void closeFile(int fd) {
    ::_close(fd);
}
// Starts this program again as a child that sleeps; its process id, or 0.
unsigned long startSleepingChild(const std::string& self) {
    std::string command = "\"" + self + ".exe\" " + kSleepingChild;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &info)) {
        return 0;
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return info.dwProcessId;
}
[[noreturn]] void hang() {
    for (;;) {
        Sleep(INFINITE);
    }
}
#else
int appendTo(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
}
void writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<size_t>(n);
    }
}
void closeFile(int fd) {
    ::close(fd);
}
pid_t startSleepingChild(const std::string&) {
    pid_t child = ::fork();
    if (child == 0) {
        ::execl("/bin/sleep", "sleep", "300", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}
[[noreturn]] void hang() {
    for (;;) {
        ::pause();
    }
}
#endif

std::string expand(std::string path, const std::vector<std::string>& args) {
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        std::string key = "{after:" + args[i] + "}";
        for (size_t pos; (pos = path.find(key)) != std::string::npos;) {
            path.replace(pos, key.size(), args[i + 1]);
        }
    }
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "-o") {
            continue;
        }
        for (size_t pos; (pos = path.find("{out:")) != std::string::npos;) {
            size_t close = path.find('}', pos);
            if (close == std::string::npos) {
                break;
            }
            std::string ext = path.substr(pos + 5, close - pos - 5);
            std::string name;
            const std::string& tmpl = args[i + 1];
            for (size_t k = 0; k < tmpl.size(); ++k) {
                if (tmpl.compare(k, 7, "%(ext)s") == 0) {
                    name += ext;
                    k += 6;
                } else if (tmpl.compare(k, 2, "%%") == 0) {
                    name += '%';
                    ++k;
                } else {
                    name += tmpl[k];
                }
            }
            path.replace(pos, close - pos + 1, name);
        }
    }
    if (!args.empty()) {
        for (size_t pos; (pos = path.find("{last}")) != std::string::npos;) {
            path.replace(pos, 6, args.back());
        }
    }
    // ffmpeg and ffprobe are handed "file:PATH"; the file meant is PATH.
    if (path.rfind("file:", 0) == 0) {
        path.erase(0, 5);
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    std::string self = argv[0];
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef _WIN32
    if (self.size() > 4 && _stricmp(self.c_str() + self.size() - 4, ".exe") == 0) {
        self.resize(self.size() - 4);
    }
    if (args.size() == 1 && args[0] == kSleepingChild) {
        Sleep(300 * 1000);
        return 0;
    }
#endif

    std::string line = json(args).dump() + "\n";
    int calls = appendTo(self + ".calls");
    if (calls >= 0) {
        writeAll(calls, line);
        closeFile(calls);
    }

    json behaviour = json::parse(readAll(self + ".json"), nullptr, false);
    if (!behaviour.is_object()) {
        behaviour = json::object();
    }
    if (behaviour.contains("rules") && behaviour["rules"].is_array()) {
        for (const json& rule : behaviour["rules"]) {
            std::string when = rule.value("when", "");
            bool matches = false;
            for (const std::string& arg : args) {
                matches = matches || arg == when;
            }
            if (matches) {
                behaviour = rule;
                break;
            }
        }
    }

    if (behaviour.contains("childPidFile")) {
        auto child = startSleepingChild(self);
        std::ofstream(expand(behaviour["childPidFile"].get<std::string>(), args)) << child;
    }
    if (behaviour.contains("environmentTo")) {
        std::string lines;
        for (char** entry = environ; entry && *entry; ++entry) {
            lines += std::string(*entry) + "\n";
        }
        std::ofstream(behaviour["environmentTo"].get<std::string>(), std::ios::binary) << lines;
    }
    if (behaviour.contains("echoTo")) {
        std::string words;
        for (const std::string& arg : args) {
            words += (words.empty() ? "" : " ") + arg;
        }
        int echo = appendTo(behaviour["echoTo"].get<std::string>());
        if (echo >= 0) {
            writeAll(echo, words + "\n");
            closeFile(echo);
        }
    }
    if (behaviour.contains("stdout")) {
        std::string text = behaviour["stdout"].get<std::string>();
        for (int64_t n = behaviour.value("stdoutRepeat", int64_t{1}); n > 0; --n) {
            writeAll(1, text);
        }
    }
    if (behaviour.contains("stdoutAfter")) {
#ifdef _WIN32
        std::string own = readAll(self + ".exe");
#else
        std::string own = readAll(self);
#endif
        std::string marker = behaviour["stdoutAfter"].get<std::string>();
        if (size_t at = own.rfind(marker); !marker.empty() && at != std::string::npos) {
            writeAll(1, own.substr(at + marker.size()));
        }
    }
    if (behaviour.contains("stdoutFile")) {
        writeAll(1, readAll(behaviour["stdoutFile"].get<std::string>()));
    }
    if (behaviour.contains("stderr")) {
        writeAll(2, behaviour["stderr"].get<std::string>());
    }
    for (const json& file : behaviour.value("writeFiles", json::array())) {
        std::string path = expand(file.value("path", ""), args);
        std::string content = file.value("content", "");
        if (content.empty() && file.contains("source")) {
            content = readAll(file["source"].get<std::string>());
        }
        if (content.empty() && file.contains("bytes")) {
            content.assign(file["bytes"].get<size_t>(), 'x');
        }
        size_t chunk = file.value("chunk", content.size() ? content.size() : 1);
        int interval = file.value("intervalMs", 0);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (size_t done = 0; done < content.size(); done += chunk) {
            out.write(content.data() + done,
                      static_cast<std::streamsize>(std::min(chunk, content.size() - done)));
            out.flush();
            if (interval > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(interval));
            }
        }
    }
    if (behaviour.value("sleepMs", 0) > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(behaviour["sleepMs"].get<int>()));
    }
    if (behaviour.value("hang", false)) {
        hang();
    }
    if (behaviour.value("crash", false)) {
        ::raise(SIGSEGV);
    }
    if (behaviour.contains("timesFile")) {
        auto micros = [](std::chrono::steady_clock::time_point t) {
            return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch())
                .count();
        };
        std::string times = std::to_string(micros(started)) + " " +
                            std::to_string(micros(std::chrono::steady_clock::now())) + "\n";
        int fd = appendTo(behaviour["timesFile"].get<std::string>());
        if (fd >= 0) {
            writeAll(fd, times);
            closeFile(fd);
        }
    }
    return behaviour.value("exitCode", 0);
}
