// Measures the time from exec to the port announcement on standard output, and the resident
// memory of the server once it serves (after the background version probe has finished).
// Usage: bench_server_startup [runs]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "testSupport.h"

namespace {

// Resident size in kB as the kernel reports it; stol skips the blanks before the number and stops
// at the unit. The result is -1 when the text has no such line.
long rssKiB(int pid) {
    std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    size_t at = status.find("VmRSS:");
    return at == std::string::npos ? -1 : std::stol(status.substr(at + 6));
}

// Takes a copy, so the caller's order stays. It needs at least one value; with an even count it
// gives the upper of the two middle ones: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    std::vector<double> startMs;
    std::vector<double> restartMs;
    std::vector<double> rss;
    TovmarServer kept;  // its data folder is reused: every run after the first is a restart
    // With 21 runs there are 43 launches: 0 to 20 each get a new folder, 21 fills the kept one and
    // is timed in neither list, 22 to 42 are restarts on it. Memory is taken from all 43.
    for (int run = 0; run < 2 * runs + 1; ++run) {
        bool restart = run > runs;
        TovmarServer fresh;
        TovmarServer& server = restart || run == runs ? kept : fresh;
        int port = freePort();
        std::string program = server.exeDir() + "/tovmar";
        std::string portArg = "-port=" + std::to_string(port);
        std::string pathArg = "-path=" + server.dataDir();
        std::string home = "HOME=" + server.homeDir();
        int out[2];
        if (pipe(out) != 0) {
            return 1;
        }
        auto started = std::chrono::steady_clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            char* args[] = {program.data(), portArg.data(), pathArg.data(),
                            const_cast<char*>("-uuid=bench"), nullptr};
            char* env[] = {home.data(), const_cast<char*>("TOVMAR_SHUTDOWN_COMMAND=/bin/true"),
                           nullptr};
            execve(args[0], args, env);
            // Reached only when execve fails. _exit leaves without flushing the output buffers
            // copied from the parent.
            _exit(127);
        }
        // Needed for the end of input: if the parent kept the write end, read() below would block
        // for ever when the server ended without announcing its port.
        close(out[1]);
        std::string seen;
        char buf[4096];
        // A read may end in the middle of the marker, so the search runs over all the text so far.
        while (seen.find(":*port*:") == std::string::npos) {
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) {
                break;
            }
            seen.append(buf, static_cast<size_t>(n));
        }
        auto announced = std::chrono::steady_clock::now();
        double ms = std::chrono::duration<double, std::milli>(announced - started).count();
        if (restart) {
            restartMs.push_back(ms);
        } else if (run < runs) {
            startMs.push_back(ms);
        }
        // Memory once serving, after the version probe has answered.
        for (int i = 0; i < 300 && seen.find("ytdlp version") == std::string::npos; ++i) {
            // Waits 10 ms at most, so a silent server holds the loop for about 3 s before its
            // memory is read anyway.
            pollfd p{out[0], POLLIN, 0};
            if (poll(&p, 1, 10) > 0) {
                ssize_t n = read(out[0], buf, sizeof buf);
                if (n > 0) {
                    seen.append(buf, static_cast<size_t>(n));
                }
            }
        }
        rss.push_back(static_cast<double>(rssKiB(pid)) / 1024.0);
        kill(pid, SIGTERM);
        int status = 0;
        // The server must be gone before the next launch, which may use the same data folder.
        waitpid(pid, &status, 0);
        close(out[0]);
    }
    std::printf(
        "start to announcement, new data folder: median %.1f ms over %d runs (min %.1f, max "
        "%.1f)\n",
        median(startMs), runs, *std::min_element(startMs.begin(), startMs.end()),
        *std::max_element(startMs.begin(), startMs.end()));
    std::printf(
        "start to announcement, existing data folder: median %.1f ms over %d runs (min %.1f, max "
        "%.1f)\n",
        median(restartMs), runs, *std::min_element(restartMs.begin(), restartMs.end()),
        *std::max_element(restartMs.begin(), restartMs.end()));
    std::printf("target: < 30 ms\n");
    std::printf("resident memory after start-up: median %.1f MiB; target: < 10 MiB\n", median(rss));
    return 0;
}
