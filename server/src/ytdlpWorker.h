// Long-lived yt-dlp processes for metadata queries. A fresh yt-dlp spends about 0.3 s starting
// Python and compiling the patterns of every extractor before it reads a link; a worker
// (ytdlpWorker.py, beside the program) does that once and then answers one query after
// another in milliseconds, with the same output and exit status as the command line.
//
// The pool starts workers when the first query comes, keeps at most kYtdlpWorkers of them,
// replaces one that dies or overruns, and ends one that had no query for kYtdlpWorkerIdle. Where no
// worker can run (the switch TOVMAR_YTDLP_WORKER=0, no Python, a yt-dlp that is a frozen
// executable, Windows), the caller runs yt-dlp itself.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "error.h"

// Workers at most: one per link of the parses that run at once (TOVMAR_YTDLP_WORKERS, 1 to 8,
// overrides it). A query that finds every worker busy runs yt-dlp as a process.
inline constexpr size_t kYtdlpWorkers = 4;

// How long a worker waits for its next query before it is ended (TOVMAR_YTDLP_WORKER_IDLE_MS
// overrides it); the next query starts one again.
inline constexpr std::chrono::minutes kYtdlpWorkerIdle{5};

// The name of the worker program in the program folder.
inline constexpr const char* kYtdlpWorkerScript = "ytdlpWorker.py";

struct YtdlpWorkerReply {
    int status = 0;         // yt-dlp's exit status; -1 when the query ran past its limit
    std::string output;     // standard output and standard error, merged in order
    bool timedOut = false;  // ended by the time limit
};

// Runs the yt-dlp command line `args` (without the program) in a worker of the program folder
// `exeDir`, ended after `limit`. Empty when no worker could take the query, and when the
// worker died before it answered: the caller then runs yt-dlp as a process.
[[nodiscard]] std::optional<YtdlpWorkerReply> ytdlpWorkerRun(const std::string& exeDir,
                                                             const std::vector<std::string>& args,
                                                             std::chrono::milliseconds limit);

// The data folder, where workers keep their compiled patterns from one start to the next
// (a start then takes about half the time). Without one every start compiles them.
void ytdlpWorkerSetDataFolder(const std::string& path);

// Ends every worker (busy ones when they have answered): the next query starts new ones, with
// the yt-dlp then in the program folder. Called when yt-dlp was replaced.
void ytdlpWorkersRestart();

// What the pool holds now, for tests and benchmarks: the process ids of its workers, idle
// and busy.
[[nodiscard]] std::vector<int64_t> ytdlpWorkerPids();
