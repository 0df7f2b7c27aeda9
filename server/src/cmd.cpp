#include "cmd.h"

#include <cctype>
#include <filesystem>
#include <vector>

#include "configInfo.h"
#include "debuger.h"
#include "process.h"
#include "utils.h"

std::string getYTDLPPath() {
    return joinPath(gConfig.exeDir, executableName("yt-dlp"));
}
std::string getFFMPEGPath() {
    return joinPath(gConfig.exeDir, executableName("ffmpeg"));
}
std::string getFFPROBEPath() {
    return joinPath(gConfig.exeDir, executableName("ffprobe"));
}

namespace {

std::string firstLineOfVersion(const std::string& program, const char* flag) {
    ProcessRun run = runProcess(program, {flag}, ProcessOutput::Capture);
    if (run.error) {
        debug(" failed with error: %v", run.error->message);
    }
    return run.output.substr(0, run.output.find('\n'));
}

}  // namespace

std::string ytdlpVersion() {
    return firstLineOfVersion(getYTDLPPath(), "--version");
}

bool isAudioExt(std::string_view ext) {
    for (std::string_view e : audioExts) {
        if (e == ext) {
            return true;
        }
    }
    return false;
}

bool isVideoExt(std::string_view ext) {
    for (std::string_view e : videoExts) {
        if (e == ext) {
            return true;
        }
    }
    return false;
}

Result<std::string> ytdlpGetVideoInfo(const std::string& url, const std::string& cookiePath) {
    std::vector<std::string> args = {"--no-warnings", "--ignore-no-formats-error", "--no-playlist",
                                     "--playlist-items", "1-2000"};
    if (!cookiePath.empty()) {
        args.insert(args.end(), {"--cookies", cookiePath});
    }
    // "--" ends the options: a link that begins with "-" stays a link.
    args.insert(args.end(), {"-J", "--", url});
    Process process(getYTDLPPath(), std::move(args), ProcessOutput::CaptureMerged);
    process.setOutputLimit(kYtdlpOutputLimit);
    debug("%s", process.commandLine());

    Result<std::string> result;
    MaybeError err = process.run();
    result.value = process.output();
    if (err) {
        debug("yt-dlp failed with error: %v", err->cause());
        result.error = Error(301, err->cause());
        return result;
    }
    debug("%s", result.value);
    return result;
}

std::string inertFileName(std::string_view name) {
    std::string out(name);
    for (size_t i = 0; i < out.size(); ++i) {
        char c = out[i];
        if (c == '/' || c == '\\' || c == '$' || (c == '~' && i == 0) ||
            (c == '.' && i > 0 && out[i - 1] == '.')) {
            out[i] = '_';
        }
    }
    return out;
}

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
    return formatText("%s.%s", escaped, "%(ext)s");
}

Result<std::shared_ptr<Process>> ytdlpDownloadVideo(const YtdlpDownload& d) {
    Result<std::shared_ptr<Process>> result;
    if (!d.simulate) {
        std::error_code ec;
        auto status = std::filesystem::status(d.path, ec);
        if (!std::filesystem::exists(status)) {
            std::string reason = ec ? ec.message() : "no such file or directory";
            if (!reason.empty()) {
                reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
            }
            result.error = Error(301, formatText("stat %s: %s", d.path, reason));
            return result;
        }
    }
    // No configuration file (a yt-dlp.conf lying in the download folder, the user's own) may
    // change what this command does.
    std::vector<std::string> args = {"--ignore-config", "--ffmpeg-location", gConfig.exeDir};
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
        args.insert(args.end(),
                    {"-f", formatText("ba*[abr<=%d]", d.quality), "-x", "--audio-format", d.ext});
    } else if (isVideoExt(d.ext)) {
        args.insert(args.end(),
                    {"-f", formatText("bv*[height<=%d][ext=%s] + ba/b", d.quality, d.ext),
                     "--merge-output-format", d.ext});
    } else {
        result.error = Error(301, "format not supported");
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
    result.value =
        std::make_shared<Process>(getYTDLPPath(), std::move(args),
                                  d.simulate ? ProcessOutput::Capture : ProcessOutput::Discard);
    if (d.simulate) {
        result.value->setOutputLimit(kYtdlpOutputLimit);
    }
    debug("%s", result.value->commandLine());
    return result;
}
std::string ffmpegVersion() {
    return firstLineOfVersion(getFFMPEGPath(), "-version");
}
std::string ffprobeVersion() {
    return firstLineOfVersion(getFFPROBEPath(), "-version");
}

#include <charconv>
#include <filesystem>
#include <system_error>

namespace {

// Whether `path` can be examined; the failure in the form "stat PATH: reason" otherwise.
MaybeError statFile(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) {
        if (!ec) {
            ec = std::make_error_code(std::errc::no_such_file_or_directory);
        }
        return Error::withMessage(10, formatText("stat %s: %s", path, ec.message()));
    }
    return std::nullopt;
}

}  // namespace

std::string ffmpegFileArg(const std::string& path) {
    return "file:" + path;
}

std::string ffmpegBitrateArg(const std::string& bitrate) {
    // A decimal integer with an optional sign, as the interface writes it; nothing else.
    int64_t value = 128;
    std::string_view digits = bitrate;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int64_t parsed = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size()) {
        value = negative ? -parsed : parsed;
    }
    if (value < 1000) {
        value *= 1000;
    }
    return std::to_string(value);
}

std::vector<std::string> ffmpegConvertArgs(const std::string& in, const std::string& bitrate,
                                           const std::string& samplingRate,
                                           const std::string& out) {
    std::vector<std::string> args = {"-y", "-v", "quiet", "-i", ffmpegFileArg(in)};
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

Result<std::shared_ptr<Process>> ffmpegConvertVideioToMp3(const std::string& in,
                                                          const std::string& bitrate,
                                                          const std::string& samplingRate,
                                                          int64_t /*volume*/,
                                                          const std::string& out) {
    Result<std::shared_ptr<Process>> result;
    if (statFile(in)) {
        result.error = Error(30);
        return result;
    }
    result.value = std::make_shared<Process>(
        getFFMPEGPath(), ffmpegConvertArgs(in, bitrate, samplingRate, out),
        gDebuger.enabled() ? ProcessOutput::Inherit : ProcessOutput::Discard);
    debug("%s", result.value->commandLine());
    return result;
}

void ffmpegGetVideoThumbnail(const std::string& in, const std::string& out) {
    // "-update 1" writes the one picture under exactly the name given: without it, a name
    // holding "%d" would be read as a numbered sequence and the picture land elsewhere.
    Process process(getFFMPEGPath(),
                    {"-n", "-i", ffmpegFileArg(in), "-ss", "5", "-vframes", "1", "-update", "1",
                     ffmpegFileArg(out)},
                    ProcessOutput::CaptureMerged);
    debug("%s", process.commandLine());
    if (MaybeError err = process.run()) {
        debug(" failed with error: %v", err->message);
        debug("%s", process.output());
    }
}

std::string ffprobeGetFileInfo(const std::string& file) {
    if (MaybeError err = statFile(file)) {
        debug("failed to stat file: %v", err->message);
        return {};
    }
    ProcessRun run = runProcess(getFFPROBEPath(),
                                {"-v", "quiet", "-print_format", "json", "-show_format",
                                 "-show_streams", ffmpegFileArg(file)},
                                ProcessOutput::Capture);
    return run.output;
}
