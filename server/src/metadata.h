// Reading yt-dlp's descriptions of video pages: links pasted by the user become video-info
// records (answered from the cache when possible), and a download task learns its size,
// thumbnail and duration from a dry run just before it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "error.h"
#include "jsonValue.h"
#include "process.h"

// The video-info records of `urls`, parsed one after another in the order given; a playlist
// gives one record per entry. The value is an array of records, or null when one video's
// record could not be built (error 303). With several links a failed link is left out and
// its error returned at the end; a single failed link gives error 308 when yt-dlp's output
// speaks of a rate limit or cookies, else the query's error 301.
[[nodiscard]] Result<ojson> parseVideoInfos(const std::vector<std::string>& urls,
                                            const std::string& cookiePath);

// The members of a download task that the dry run reads, and the three it completes.
struct DryRunTask {
    std::string url;
    std::string quality;  // "720P", "256K": a number and one letter
    std::string format;   // one of audioExts / videoExts
    std::string path;     // the final folder
    std::string fileName;
    bool downloadThumbnail = false;
    bool downloadSubtitle = false;
    std::string subtitleLang;
    std::string cookiePath;
    bool isLive = false;

    int64_t totalSize = 0;
    std::string thumbnail;
    std::string videoTime;
};

// Receives the prepared dry run before it starts (`started` false), so that a stop can kill it
// (killCmd), and once more right after the start (`started` true), on the calling thread.
// Returning false means the task was stopped meanwhile: before the start the dry run is then
// not started, after it the dry run is killed; getInfoByYTDLP fails with error 10.
using StoreDryRun = std::function<bool(const std::shared_ptr<Process>&, bool started)>;

// Completes totalSize, thumbnail and videoTime of `task` from yt-dlp's dry run of exactly the
// format the download will fetch. Does nothing when all three are known already. Blocks until
// yt-dlp ends; start it on the thread that owns the task's processes. Errors: the preparation's
// (301), or 10 when the dry run failed or was killed.
[[nodiscard]] MaybeError getInfoByYTDLP(DryRunTask& task, const StoreDryRun& storeCmd = {});

// "720P" -> 720: the quality text without its last character, as a decimal number; the
// failure is error 10 in the form the log shows it.
[[nodiscard]] Result<int64_t> qualityNumber(const std::string& quality);
