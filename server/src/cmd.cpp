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
