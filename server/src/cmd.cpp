#include "cmd.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "childProcess.h"
#include "debuger.h"
#include "files.h"
#include "paths.h"
#include "utils.h"
#include "ytdlpWorker.h"

// This and the next two only build a path; a missing tool shows up when its process is run.
std::string getYTDLPPath(const std::string& exeDir) {
    return joinPath(exeDir, executableName("yt-dlp"));
}
std::string getFFMPEGPath(const std::string& exeDir) {
    return joinPath(exeDir, executableName("ffmpeg"));
}
std::string getFFPROBEPath(const std::string& exeDir) {
    return joinPath(exeDir, executableName("ffprobe"));
}

namespace {

// A limit in milliseconds from the environment, for slow machines and for tests; `fallback`
// when the variable is absent or not a positive number.
std::chrono::milliseconds limitFromEnvironment(const char* name,
                                               std::chrono::milliseconds fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    // The whole text must be a number: "500" gives 500 ms, while "500x", "0" and "-5" give the
    // fallback.
    return *end == '\0' && value > 0 ? std::chrono::milliseconds(value) : fallback;
}

// A failed run is only logged, and whatever was captured is still used, so the result may be
// empty.
std::string firstLineOfVersion(const std::string& program, const char* flag) {
    Process process(program, {flag}, ProcessOutput::Capture);
    process.setOutputLimit(kVersionOutputLimit);
    process.setTimeLimit(toolTimeLimit());
    MaybeError err = process.run();
    if (err) {
        debug(" failed with error: %v", err->message);
    }
    const std::string& output = process.output();
    // Without a line end find gives npos, and substr then returns the whole output.
    return output.substr(0, output.find('\n'));
}

}  // namespace

std::chrono::milliseconds toolTimeLimit() {
    // Read from the environment once, at the first call; a later change of the variable has no
    // effect. The static is initialised only once even when several threads call together.
    static const std::chrono::milliseconds limit =
        limitFromEnvironment("TOVMAR_TOOL_TIME_LIMIT_MS", std::chrono::seconds(30));
    return limit;
}

std::chrono::milliseconds ytdlpStallLimit() {
    static const std::chrono::milliseconds limit =
        limitFromEnvironment("TOVMAR_YTDLP_STALL_LIMIT_MS", std::chrono::minutes(5));
    return limit;
}

std::string ytdlpVersion(const std::string& exeDir) {
    return firstLineOfVersion(getYTDLPPath(exeDir), "--version");
}

bool isAudioExt(std::string_view ext) {
    return std::find(audioExts.begin(), audioExts.end(), ext) != audioExts.end();
}

bool isVideoExt(std::string_view ext) {
    return std::find(videoExts.begin(), videoExts.end(), ext) != videoExts.end();
}

Result<std::string> ytdlpGetVideoInfo(const std::string& exeDir, const std::string& url,
                                      const std::string& cookiePath, bool flat) {
    std::vector<std::string> args = {"--no-warnings", "--ignore-no-formats-error", "--no-playlist",
                                     "--playlist-items", "1-2000"};
    if (flat) {
        args.emplace_back("--flat-playlist");
    }
    if (!cookiePath.empty()) {
        args.insert(args.end(), {"--cookies", cookiePath});
    }
    // "--" ends the options: a link that begins with "-" stays a link.
    args.insert(args.end(), {"-J", "--", url});
    Process process(getYTDLPPath(exeDir), args, ProcessOutput::CaptureMerged);
    process.setOutputLimit(kYtdlpOutputLimit);
    process.setStallLimit(ytdlpStallLimit());
    debug("%s", process.commandLine());
    Result<std::string> result;
    // A warm worker answers as the command line would, in milliseconds; where none can, the
    // command line runs.
    if (std::optional<YtdlpWorkerReply> reply = ytdlpWorkerRun(exeDir, args, ytdlpStallLimit())) {
        result.value = std::move(reply->output);
        if (reply->timedOut) {
            // As the command line's run ends when it has printed nothing for so long (a -J
            // query prints at its end only).
            int64_t ms = ytdlpStallLimit().count();
            result.error =
                Error(ErrorCode::ytdlpFailed,
                      "printed nothing for " + (ms % 1000 == 0 ? formatText("%d s", ms / 1000)
                                                               : formatText("%d ms", ms)));
        } else if (reply->status != 0) {
            result.error =
                Error(ErrorCode::ytdlpFailed, formatText("exit status %d", reply->status));
        }
        if (result.error) {
            debug("yt-dlp worker failed with error: %v", result.error->cause());
        } else {
            debug("%s", result.value);
        }
        return result;
    }

    MaybeError err = process.run();
    result.value = process.output();
    if (err) {
        debug("yt-dlp failed with error: %v", err->cause());
        result.error = Error(ErrorCode::ytdlpFailed, err->cause());
        return result;
    }
    debug("%s", result.value);
    return result;
}

// Changes bytes in place and keeps the length: "~/a$" becomes "__a_". The dot test looks at the
// already changed text, so "..." becomes "._." and no two dots stay side by side; that is why a
// second pass finds nothing to do.
std::string inertFileName(std::string_view name) {
    std::string out(name);
    for (size_t i = 0; i < out.size(); ++i) {
        char c = out[i];
        // char may be signed; without the cast the bytes of UTF-8 letters would be negative, pass
        // as below 0x20 and be replaced.
        auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == '$' || (c == '~' && i == 0) ||
            (c == '.' && i > 0 && out[i - 1] == '.') || byte < 0x20 || byte == 0x7F) {
            out[i] = '_';
        }
    }
    return out;
}

// yt-dlp expands "%" fields in a template, so a "%" of the name has to be doubled to come out as
// itself: "100%" gives "100%%.%(ext)s".
std::string outputTemplate(std::string_view name) {
    std::string inert = inertFileName(name);
    std::string escaped;
    escaped.reserve(inert.size() + 8);
    for (char c : inert) {
        escaped += c;
        if (c == '%') {
            escaped += '%';
        }
    }
    // "%(ext)s" is passed as an argument because it is meant for yt-dlp; inside the format string
    // formatText would meet its "%" first.
    return formatText("%s.%s", escaped, "%(ext)s");
}

Result<std::shared_ptr<Process>> ytdlpDownloadVideo(const std::string& exeDir,
                                                    const YtdlpDownload& d) {
    Result<std::shared_ptr<Process>> result;
    if (!d.simulate) {
        std::error_code ec;
        auto status = std::filesystem::status(d.path, ec);
        if (!std::filesystem::exists(status)) {
            std::string reason = ec ? ec.message() : "no such file or directory";
            if (!reason.empty()) {
                reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
            }
            result.error = Error(ErrorCode::ytdlpFailed, formatText("stat %s: %s", d.path, reason));
            return result;
        }
    }
    // No configuration file (a yt-dlp.conf lying in the download folder, the user's own) may
    // change what this command does.
    std::vector<std::string> args = {"--ignore-config", "--ffmpeg-location", exeDir};
    if (std::string proxy = proxyOfSystem(); !proxy.empty()) {
        args.insert(args.end(), {"--proxy", proxy});
    }
    if (!d.cookiePath.empty()) {
        args.insert(args.end(), {"--cookies", d.cookiePath});
    }
    if (d.live) {
        args.emplace_back(d.start ? "--live-from-start" : "--no-live-from-start");
    }
    args.insert(args.end(), {"--no-part", "--no-mtime"});
    if (isAudioExt(d.ext)) {
        // Formats within the bit rate first; where no format states its bit rate (direct
        // links, HTML5 pages, HLS audio) the best audio.
        args.insert(args.end(), {"-f", formatText("ba*[abr<=?%d]/ba*", d.quality), "-x",
                                 "--audio-format", d.ext});
        if (d.ext == "mp3") {
            // yt-dlp's own MP3 default is a variable rate far below what the user chose.
            args.insert(args.end(), {"--audio-quality", formatText("%dK", d.quality)});
        }
        if (d.ext == "mp3" || d.ext == "wav") {
            // The title (and the uploader as the artist, where the site names one) as tags: ID3v2
            // in an MP3, the INFO chunk of a WAV.
            args.emplace_back("--embed-metadata");
            if (!d.title.empty()) {
                // The title the user saw, as a regular expression's replacement text.
                std::string replacement;
                for (char c : d.title) {
                    replacement += c == '\\' ? "\\\\" : std::string(1, c);
                }
                args.insert(args.end(), {"--replace-in-metadata", "title", "(?s).+", replacement});
            }
        }
        if (d.ext == "mp3") {
            // The video's picture as the cover, cut square from its middle.
            args.insert(
                args.end(),
                {"--embed-thumbnail", "--ppa",
                 "EmbedThumbnail+ffmpeg_o:-c:v mjpeg -vf \"crop='min(iw,ih)':'min(iw,ih)'\""});
        }
    } else if (isVideoExt(d.ext)) {
        args.insert(args.end(),
                    {"-f", formatText("bv*[height<=%d][ext=%s] + ba/b", d.quality, d.ext),
                     "--merge-output-format", d.ext});
    } else {
        result.error = Error(ErrorCode::ytdlpFailed, "format not supported");
        return result;
    }
    if (d.thumbnail) {
        args.emplace_back("--write-thumbnail");
    }
    if (d.subs) {
        args.insert(args.end(), {"--write-subs", "--sub-langs", d.langs.empty() ? "all" : d.langs});
    }
    args.insert(args.end(), {"-P", d.path, "-o", outputTemplate(d.name)});
    if (d.simulate) {
        args.emplace_back("-J");
    }
    // "--" ends the options: a link that begins with "-" stays a link.
    args.insert(args.end(), {"--", d.url});
    // A download keeps the end of what yt-dlp wrote: its error lines tell why a run failed.
    result.value = std::make_shared<Process>(
        getYTDLPPath(exeDir), std::move(args),
        d.simulate ? ProcessOutput::Capture : ProcessOutput::CaptureMerged);
    if (!d.simulate) {
        result.value->setOutputTail(kDownloadOutputTail);
    } else {
        result.value->setOutputLimit(kYtdlpOutputLimit);
        result.value->setStallLimit(ytdlpStallLimit());
    }
    debug("%s", result.value->commandLine());
    return result;
}
std::string ffmpegVersion(const std::string& exeDir) {
    return firstLineOfVersion(getFFMPEGPath(exeDir), "-version");
}
std::string ffprobeVersion(const std::string& exeDir) {
    return firstLineOfVersion(getFFPROBEPath(exeDir), "-version");
}

#include <charconv>

std::string ffmpegFileArg(const std::string& path) {
    return "file:" + path;
}

// Examples: "192" gives "192000", "320000" stays as it is, and "abc", "192k" or empty text give
// "128000".
std::string ffmpegBitrateArg(const std::string& bitrate) {
    // A decimal integer with an optional sign, as the interface writes it; nothing else.
    int64_t value = 128;
    std::string_view digits = bitrate;
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading "+".
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int64_t parsed = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // from_chars stops at the first character that is not a digit, so the end is compared too;
    // otherwise "192k" would pass as 192. A number too large for 64 bits sets ec and leaves the
    // default.
    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size()) {
        value = negative ? -parsed : parsed;
    }
    if (value < 1000) {
        value *= 1000;
    }
    return std::to_string(value);
}

std::string ffmpegVolumeFilter(int64_t volume) {
    if (volume <= 0 || volume == 100) {
        return {};
    }
    // Whole and hundredth parts are printed from integers: 150 gives "volume=1.50" and 5 gives
    // "volume=0.05".
    return formatText("volume=%d.%02d", volume / 100, volume % 100);
}

std::vector<std::string> ffmpegConvertArgs(const std::string& in, const std::string& bitrate,
                                           const std::string& samplingRate, int64_t volume,
                                           const std::string& out, const Mp3Tags* tags) {
    // The progress report (output time written so far) comes on standard output.
    std::vector<std::string> args = {"-y",     "-v",       "quiet", "-progress",
                                     "pipe:1", "-nostats", "-i",    ffmpegFileArg(in)};
    if (tags) {
        bool coverFile = tags->coverStream < 0 && !tags->coverFile.empty();
        if (coverFile) {
            args.insert(args.end(), {"-i", ffmpegFileArg(tags->coverFile)});
        }
        args.insert(args.end(), {"-map", "0:a:0"});
        if (tags->coverStream >= 0 || coverFile) {
            args.insert(
                args.end(),
                {"-map", coverFile ? std::string("1:0") : "0:" + std::to_string(tags->coverStream),
                 "-c:v", "copy", "-metadata:s:v", "title=Album cover", "-metadata:s:v",
                 "comment=Cover (front)"});
        }
        args.insert(args.end(), {"-id3v2_version", "3"});
        if (!tags->title.empty()) {
            args.insert(args.end(), {"-metadata", "title=" + tags->title});
        }
    }
    if (std::string filter = ffmpegVolumeFilter(volume); !filter.empty()) {
        args.emplace_back("-af");
        args.push_back(std::move(filter));
    }
    if (!bitrate.empty()) {
        args.emplace_back("-b:a");
        args.push_back(ffmpegBitrateArg(bitrate));
    }
    if (!samplingRate.empty()) {
        args.emplace_back("-ar");
        args.push_back(samplingRate);
    }
    args.push_back(ffmpegFileArg(out));
    return args;
}

Result<std::shared_ptr<Process>> ffmpegConvertVideioToMp3(
    const std::string& exeDir, const std::string& in, const std::string& bitrate,
    const std::string& samplingRate, int64_t volume, const std::string& out, const Mp3Tags* tags) {
    Result<std::shared_ptr<Process>> result;
    if (MaybeError err = statFile(in)) {
        debug("%v", err->message);
        result.error = Error(ErrorCode::fileNotFound);
        return result;
    }
    result.value = std::make_shared<Process>(
        getFFMPEGPath(exeDir), ffmpegConvertArgs(in, bitrate, samplingRate, volume, out, tags),
        ProcessOutput::Capture);
    debug("%s", result.value->commandLine());
    return result;
}

// Whole lines are handled at once and an unfinished one waits in pending_ for the next piece:
// "out_time_us=15" and then "00000\n" store 1500000. Only micros_ is atomic, so feed and reset
// must not run at the same time.
void FfmpegProgress::feed(std::string_view chunk) {
    pending_.append(chunk);
    size_t start = 0;
    for (size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string_view line(pending_.data() + start, end - start);
        // A line may end in "\r\n"; the leftover "\r" would make the check for a complete number
        // fail.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // out_time_us and out_time_ms both count microseconds; N/A before the first frame.
        for (std::string_view key : {"out_time_us=", "out_time_ms="}) {
            if (line.substr(0, key.size()) != key) {
                continue;
            }
            std::string_view digits = line.substr(key.size());
            int64_t value = 0;
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // Text such as "N/A" fails this test, and the last stored time stays.
            if (ec == std::errc() && ptr == digits.data() + digits.size()) {
                // Negative times are raised to 0, which keeps -1 for "nothing reported yet".
                micros_.store(std::max<int64_t>(value, 0));
            }
            break;
        }
    }
    // Erased once after the loop, when no view into pending_ is in use any more; start now marks
    // the beginning of the unfinished line, or is 0 if no line ended.
    pending_.erase(0, start);
    // A line that never ends is no progress report.
    if (pending_.size() > 4096) {
        pending_.clear();
    }
}

// Gives no result back, so a caller that needs the picture has to look for the file. "-n" makes
// ffmpeg refuse an existing output, and "-ss" after the input means the first 5 seconds are
// decoded and dropped.
void ffmpegGetVideoThumbnail(const std::string& exeDir, const std::string& in,
                             const std::string& out) {
    if (MaybeError err = statFile(in)) {
        debug(" failed with error: %v", err->message);
        return;
    }
    // "-update 1" writes the one picture under exactly the name given: without it, a name
    // holding "%d" would be read as a numbered sequence and the picture land elsewhere.
    Process process(getFFMPEGPath(exeDir),
                    {"-n", "-i", ffmpegFileArg(in), "-ss", "5", "-vframes", "1", "-update", "1",
                     ffmpegFileArg(out)},
                    ProcessOutput::CaptureMerged);
    process.setOutputLimit(kToolLogLimit);
    process.setTimeLimit(toolTimeLimit());
    debug("%s", process.commandLine());
    if (MaybeError err = process.run()) {
        debug(" failed with error: %v", err->message);
        debug("%s", process.output());
    }
}

std::string ffprobeGetUrlInfo(const std::string& exeDir, const std::string& url) {
    // The required prefix also means that the link, which stands last without "--", cannot begin
    // with "-". The test is case-sensitive.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return {};
    }
    // Only web protocols: whatever the server answers, nothing local is opened.
    Process process(getFFPROBEPath(exeDir),
                    {"-v", "quiet", "-protocol_whitelist", "http,https,tcp,tls", "-print_format",
                     "json", "-show_format", "-show_streams", url},
                    ProcessOutput::Capture);
    process.setOutputLimit(kProbeOutputLimit);
    process.setTimeLimit(toolTimeLimit());
    // Unlike the file probe below, any failure here drops the output, even when ffprobe ended by
    // itself.
    if (MaybeError err = process.run()) {
        debug("ffprobe %s failed with error: %v", url, err->message);
        return {};
    }
    return process.output();
}

std::string ffmpegFetchText(const std::string& exeDir, const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return {};
    }
    // Only web protocols, and the bytes as they come: no demuxer opens the media it names.
    Process process(getFFMPEGPath(exeDir),
                    {"-v", "quiet", "-protocol_whitelist", "http,https,tcp,tls", "-f", "data", "-i",
                     url, "-map", "0", "-c", "copy", "-f", "data", "pipe:1"},
                    ProcessOutput::Capture);
    process.setOutputLimit(kManifestLimit);
    process.setTimeLimit(toolTimeLimit());
    if (MaybeError err = process.run()) {
        debug("ffmpeg %s failed with error: %v", url, err->message);
        return {};
    }
    return process.output();
}

// Checks the file type first, so ffprobe is not started on a pipe or a folder that could keep it
// waiting.
std::string ffprobeGetFileInfo(const std::string& exeDir, const std::string& file) {
    if (MaybeError err = statFile(file)) {
        debug("failed to stat file: %v", err->message);
        return {};
    }
    Process process(getFFPROBEPath(exeDir),
                    {"-v", "quiet", "-print_format", "json", "-show_format", "-show_streams",
                     ffmpegFileArg(file)},
                    ProcessOutput::Capture);
    process.setOutputLimit(kProbeOutputLimit);
    process.setTimeLimit(toolTimeLimit());
    // An ordinary failure with an exit code of 0 or more is logged, but what ffprobe printed is
    // still returned.
    if (MaybeError err = process.run()) {
        debug("ffprobe %s failed with error: %v", file, err->message);
        // What a killed probe printed is cut off: no caller may read it as a description.
        if (process.exitCode() < 0) {
            return {};
        }
    }
    return process.output();
}
