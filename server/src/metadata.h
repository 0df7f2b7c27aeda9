// Reading yt-dlp's descriptions of video pages: links pasted by the user become video-info
// records (answered from the cache when possible), and a download task learns its size,
// thumbnail and duration from a dry run just before it starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "error.h"
#include "jsonValue.h"
#include "schedulerSeam.h"

class Cache;
class DownloadTools;
struct DownloadInfo;
struct YtdlpDownload;

// The most links one parse may name (the window sends at most this many), and how many of
// them are parsed at once: each is a yt-dlp run of a second or more, mostly waiting on the
// network, so a few at a time shorten a long paste without loading the machine or the site.
inline constexpr size_t kMaxParseLinks = 50;
inline constexpr size_t kParallelParses = 4;

// Calls work(i) for every i below `count`, at most `width` at once: this thread and up to
// width - 1 helpers take the next index until none is left. Returns when all are done.
void forEachBounded(size_t count, size_t width, const std::function<void(size_t)>& work);

// A link that gave no record, and why, in words a user can act on: "notFound", "noVideo",
// "loginRequired", "noAnswer" (the site did not answer in time, or failed), "unsupported" (no
// link yt-dlp can read), or "other".
struct LinkFailure {
    std::string url;
    std::string reason;
};

// A record of a flat listing that still lacks what only a look at its entry gives (formats and
// their sizes), and what that look starts from.
struct PendingEntry {
    size_t index = 0;  // the record's place among the records of the reply
    ojson record;      // the listed record: id, name, url, videoTime, thumbnail, live members
    ojson entry;       // the listing's entry, whole
};

// The first error line of yt-dlp's output ("ERROR: …"), else its first line that is neither
// empty nor the "null" of a failed -J; empty when there is none.
[[nodiscard]] std::string firstErrorLine(std::string_view output);
// The reason of a failed metadata query, read from its first error line.
[[nodiscard]] std::string failureReason(std::string_view output);

// The video-info records of `urls`, in the order given, up to kParallelParses parsed at once
// (the caller refuses more than kMaxParseLinks links); a playlist gives one record per entry. Each
// link that gives no record is added to `failures` when it is given, with its reason (yt-dlp's own
// line goes to the log). Answers come from `cache` when it has them; the queries run the yt-dlp of
// `exeDir`. The value is an array of records, or null when one video's record could not be built
// (error 303). With several links a failed link is left out and its error returned at the end; a
// single failed link gives error 308 when yt-dlp's output speaks of a rate limit or cookies, else
// the query's error 301.
//
// With `pending` given, playlists are listed flat (a query of the playlist alone): an entry the
// listing describes fully is built as above, any other becomes a record of what the listing
// has, with "pending": true and no formats, and is added to `pending` for fillEntry. A listing
// of one entry is filled at once. A flat listing is not cached; a cached answer is used as it
// is.
[[nodiscard]] Result<ojson> parseVideoInfos(Cache& cache, const std::string& exeDir,
                                            const std::vector<std::string>& urls,
                                            const std::string& cookiePath,
                                            std::vector<LinkFailure>* failures = nullptr,
                                            std::vector<PendingEntry>* pending = nullptr);

// The record of a pending entry made whole, with the listed record's id and without "pending":
// a direct media file (formats with an http(s) address, or an entry link whose HEAD answers a
// video or audio type) gets its size from a HEAD request (a link named as an MP4: from a GET of
// its first bytes, which also state its picture's size), any other entry link is parsed as a
// link of its own. An entry that gives no record keeps its listed record, with "pending": false
// and "failed": the reason (as LinkFailure's).
[[nodiscard]] ojson fillEntry(Cache& cache, const std::string& exeDir, const PendingEntry& pending,
                              const std::string& cookiePath);

// The request of a task's download (`simulate` false: into its temporary folder) or of its dry
// run (`simulate` true: for its destination, where the dry run writes nothing), for the quality
// number `quality` ("720P" gives 720).
[[nodiscard]] YtdlpDownload ytdlpRequest(const DownloadInfo& task, int64_t quality, bool simulate);

// What a dry run tells of a task.
struct DryRunFacts {
    int64_t totalSize = 0;
    std::string thumbnail;
    std::string videoTime;

    // All three known: a task that knows them needs no dry run.
    [[nodiscard]] bool known() const {
        return totalSize != 0 && !thumbnail.empty() && !videoTime.empty();
    }
};

// Receives the prepared dry run before it starts (`started` false), so that a stop can kill it,
// and once more right after the start (`started` true), on the calling thread. Returning false
// means the task was stopped meanwhile: before the start the dry run is then not started, after
// it the dry run is killed; the dry run fails with error 10.
using StoreDryRun = std::function<bool(const std::shared_ptr<ToolRun>&, bool started)>;

// Runs the dry run `request` (prepared by `tools`) and sets `facts` from yt-dlp's answer: the
// size, thumbnail and duration of exactly the format the download will fetch. Blocks until
// yt-dlp ends; call it on the thread that owns the task's processes. Errors: the preparation's
// (301), or 10 when the dry run failed or was killed.
[[nodiscard]] MaybeError runDryRun(DownloadTools& tools, const YtdlpDownload& request,
                                   DryRunFacts& facts, const StoreDryRun& storeCmd = {});

// The dry run of `task`, completing its totalSize, thumbnail and videoTime; does nothing when
// all three are known already. A quality that is no number counts as 480.
[[nodiscard]] MaybeError getInfoByYTDLP(DownloadTools& tools, DownloadInfo& task,
                                        const StoreDryRun& storeCmd = {});

// The length in seconds a manifest states, 0 when it states none: DASH's
// mediaPresentationDuration (ISO 8601, "PT1H2M3.5S"), or the sum of an HLS media playlist's
// segment lengths (only a playlist that ends, #EXT-X-ENDLIST).
[[nodiscard]] double dashDuration(std::string_view manifest);
[[nodiscard]] double hlsDuration(std::string_view playlist);
// The address of an HLS master playlist's first variant (or, without variants, its first
// audio rendition), resolved against `base`; empty when it names none.
[[nodiscard]] std::string hlsFirstPlaylist(std::string_view master, const std::string& base);

// The picture's width and height an MP4 (or QuickTime) file states in the track header of its
// first track with a picture, read from the file's first bytes `head` (the movie box must lie
// within them, as in a file made for streaming); 0, 0 when they do not state it.
[[nodiscard]] std::pair<int64_t, int64_t> mp4PictureSize(std::string_view head);

// What ffprobe states of such a file from the same bytes: the picture's width and height, and
// the movie's length from its movie header, in seconds rounded to the microsecond. The length
// is 0 when the header states none, and for a fragmented file (its length is in the fragments).
struct Mp4Movie {
    int64_t width = 0;
    int64_t height = 0;
    double seconds = 0;
};
[[nodiscard]] Mp4Movie mp4Movie(std::string_view head);

// How many first bytes of an MP4 file hold its whole movie box, read from first bytes `head`
// that reach its header (the boxes before it are walked); 0 when they are no MP4 file, or the
// media comes first (the movie box at the end), or the box would be larger than `limit`.
[[nodiscard]] size_t mp4MovieEnd(std::string_view head, size_t limit);

// "720P" -> 720: the quality text without its last character, as a decimal number; the
// failure is error 10 in the form the log shows it.
[[nodiscard]] Result<int64_t> qualityNumber(const std::string& quality);
// The quality a download asks for when its task names none, or none that reads as a number:
// "256K" for the audio formats mp3 and wav, "720P" for the others.
[[nodiscard]] std::string defaultQuality(const std::string& format);
