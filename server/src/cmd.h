// Command lines of the external tools yt-dlp, ffmpeg and ffprobe, which lie in the program's
// folder. Nothing else knows how these programs are called. Every function is handed that
// folder (`exeDir`): it reads no setting of its own.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "childProcess.h"
#include "error.h"

[[nodiscard]] std::string getYTDLPPath(const std::string& exeDir);
[[nodiscard]] std::string getFFMPEGPath(const std::string& exeDir);
[[nodiscard]] std::string getFFPROBEPath(const std::string& exeDir);

// The first line of what the tool prints for its version (all of it without a line end).
[[nodiscard]] std::string ytdlpVersion(const std::string& exeDir);

// The output types of downloads, matched byte for byte (case matters).
inline constexpr std::array<std::string_view, 3> audioExts = {"mp3", "wav", "m4a"};
inline constexpr std::array<std::string_view, 6> videoExts = {"mp4", "avi", "flv",
                                                              "mkv", "mov", "webm"};
[[nodiscard]] bool isAudioExt(std::string_view ext);
[[nodiscard]] bool isVideoExt(std::string_view ext);

// The most a metadata query or a dry run may print; a yt-dlp that prints more is stopped.
inline constexpr size_t kYtdlpOutputLimit = size_t{128} << 20;
// How much of the end of a download's output is kept for its error lines.
inline constexpr size_t kDownloadOutputTail = size_t{8} << 10;
// The same for a probe (its JSON description of one file), a version query, and the log of a
// still-picture run.
inline constexpr size_t kProbeOutputLimit = size_t{16} << 20;
inline constexpr size_t kVersionOutputLimit = size_t{64} << 10;
inline constexpr size_t kToolLogLimit = size_t{1} << 20;

// How long a probe, a still picture or a version query may run before it is killed: 30 s
// (TOVMAR_TOOL_TIME_LIMIT_MS overrides it). A local file takes well under a second.
[[nodiscard]] std::chrono::milliseconds toolTimeLimit();
// How long a metadata query or a dry run may print nothing before it is killed: 5 minutes
// (TOVMAR_YTDLP_STALL_LIMIT_MS overrides it). A slow site answers within seconds; a yt-dlp
// silent for minutes is stuck.
[[nodiscard]] std::chrono::milliseconds ytdlpStallLimit();

// yt-dlp's JSON description of a link (-J), run to its end. The value is everything yt-dlp
// wrote to standard output and standard error, merged; it is also given when the run failed
// (error 301 "yt-dlp failed with error: <process error>"). With `flat` a playlist's entries are
// listed as the playlist names them (--flat-playlist), without a query of each.
[[nodiscard]] Result<std::string> ytdlpGetVideoInfo(const std::string& exeDir,
                                                    const std::string& url,
                                                    const std::string& cookiePath,
                                                    bool flat = false);

// What a download (or its dry run) fetches and where it writes.
struct YtdlpDownload {
    std::string url;
    // The highest audio bit rate in kbit/s (audio types) or picture height (video types).
    int64_t quality = 0;
    std::string ext;   // one of audioExts or videoExts
    std::string path;  // the folder yt-dlp writes into
    std::string name;  // file name without extension; every file written begins "name."
    bool thumbnail = false;
    bool subs = false;
    std::string langs;  // yt-dlp language list for subs; empty means all
    // The dry run: yt-dlp prints the JSON of exactly the format it would fetch (captured
    // standard output) and writes nothing; the folder is not examined.
    bool simulate = false;
    std::string cookiePath;
    bool live = false;
    bool start = false;  // record a live stream from its beginning
    // The title written into the tags of an MP3 or WAV (empty: yt-dlp's own).
    std::string title;
};

// The download command, prepared but not started: its owner starts it, waits for it on the
// same thread, and may kill it from any thread. A real download discards its output; a dry
// run captures standard output. Fails with 301 when the folder cannot be examined (not for a
// dry run) or the type is not one of audioExts / videoExts ("format not supported").
[[nodiscard]] Result<std::shared_ptr<Process>> ytdlpDownloadVideo(const std::string& exeDir,
                                                                  const YtdlpDownload& download);

// The file-name part of an output template made inert: "/", "\\", "$" and control characters
// become "_", as do a leading "~" and the second dot of "..", so that yt-dlp can neither leave
// its folder nor expand variables, and no NUL cuts the argument. "%" is left alone here (the
// template doubles it). Applying it twice changes nothing more.
[[nodiscard]] std::string inertFileName(std::string_view name);
// The -o template for `name`: inertFileName with every "%" doubled, then ".%(ext)s".
[[nodiscard]] std::string outputTemplate(std::string_view name);
[[nodiscard]] std::string ffmpegVersion(const std::string& exeDir);
[[nodiscard]] std::string ffprobeVersion(const std::string& exeDir);

// ffmpeg and ffprobe: conversions to MP3, still pictures and probes. Every path reaches the
// tools as "file:" followed by the path, so that a name beginning with "-" is never read as an
// option and a name such as "pipe:1.mp3" or "http://…" is never read as a protocol.

#include <memory>
#include <vector>

#include "error.h"

class Process;

// The path as the tools are given it.
[[nodiscard]] std::string ffmpegFileArg(const std::string& path);

// The "-b:a" value for a requested bit rate: a decimal integer below 1000 counts as kbit/s,
// anything that is not a decimal integer as 128 kbit/s.
[[nodiscard]] std::string ffmpegBitrateArg(const std::string& bitrate);

// The audio filter for a volume in percent ("volume=2.00" for 200), or empty text when the
// volume leaves the loudness as it is (100, and 0: a task stored without a volume).
[[nodiscard]] std::string ffmpegVolumeFilter(int64_t volume);

// What a converted MP3 carries beside its sound: the ID3v2 title, and the cover picture, taken
// from the source's own picture stream (`coverStream`, its index) or else from a picture file.
struct Mp3Tags {
    std::string title;
    int64_t coverStream = -1;
    std::string coverFile;
};

// The arguments (without the program) of a conversion of `in` into the MP3 file `out`. ffmpeg
// reports its progress on standard output ("-progress pipe:1"). With `tags`, the first audio
// stream alone is converted (never the picture stream of a video, which ffmpeg would otherwise
// encode frame by frame), and the title and cover are written as ID3v2.3.
[[nodiscard]] std::vector<std::string> ffmpegConvertArgs(const std::string& in,
                                                         const std::string& bitrate,
                                                         const std::string& samplingRate,
                                                         int64_t volume, const std::string& out,
                                                         const Mp3Tags* tags = nullptr);

// Reads ffmpeg's progress report as it comes, in pieces of any size: the output time written
// so far. Fed on the thread that waits for ffmpeg, read from any thread.
class FfmpegProgress {
  public:
    void feed(std::string_view chunk);
    // Microseconds of output written, or -1 before the first report.
    [[nodiscard]] int64_t writtenMicros() const { return micros_.load(); }
    void reset() {
        pending_.clear();
        micros_.store(-1);
    }

  private:
    std::string pending_;
    std::atomic<int64_t> micros_{-1};
};

// Prepares (does not start) the conversion of `in` into `out`; error 30 when `in` is not a
// regular file that can be examined. The caller starts, waits for and kills the process, and
// reads its standard output (the progress report).
[[nodiscard]] Result<std::shared_ptr<Process>> ffmpegConvertVideioToMp3(
    const std::string& exeDir, const std::string& in, const std::string& bitrate,
    const std::string& samplingRate, int64_t volume, const std::string& out,
    const Mp3Tags* tags = nullptr);

// Writes the picture 5 seconds into `in` to `out` (never overwriting it); failures are logged.
// Only a regular file is read, and the run is bounded by toolTimeLimit().
void ffmpegGetVideoThumbnail(const std::string& exeDir, const std::string& in,
                             const std::string& out);

// ffprobe's JSON description of `file` (its standard output), or empty text when the file is
// not a regular file, ffprobe prints nothing, or it was killed (over toolTimeLimit() or
// kProbeOutputLimit).
[[nodiscard]] std::string ffprobeGetFileInfo(const std::string& exeDir, const std::string& file);
// The same for a file on the web (an http or https link; anything else gives empty text).
[[nodiscard]] std::string ffprobeGetUrlInfo(const std::string& exeDir, const std::string& url);
// The bytes of a small text on the web (a manifest; an http or https link), read by ffmpeg as
// raw data within the bounds of a probe and at most kManifestLimit bytes; empty text when it
// cannot be read.
inline constexpr size_t kManifestLimit = size_t{4} << 20;
[[nodiscard]] std::string ffmpegFetchText(const std::string& exeDir, const std::string& url);
