#include "cmd.h"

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
