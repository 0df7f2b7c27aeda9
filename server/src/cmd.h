// Command lines of the external tools yt-dlp, ffmpeg and ffprobe, which lie in the program's
// folder. Nothing else knows how these programs are called.
#pragma once

#include <string>

[[nodiscard]] std::string getYTDLPPath();
[[nodiscard]] std::string getFFMPEGPath();
[[nodiscard]] std::string getFFPROBEPath();

// The first line of what the tool prints for its version (all of it without a line end).
[[nodiscard]] std::string ytdlpVersion();
[[nodiscard]] std::string ffmpegVersion();
[[nodiscard]] std::string ffprobeVersion();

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

// The arguments (without the program) of a conversion of `in` into the MP3 file `out`.
// `volume` is recorded by the task only and changes nothing here.
[[nodiscard]] std::vector<std::string> ffmpegConvertArgs(const std::string& in,
                                                         const std::string& bitrate,
                                                         const std::string& samplingRate,
                                                         const std::string& out);

// Prepares (does not start) the conversion of `in` into `out`; error 30 when `in` cannot be
// examined. The caller starts, waits for and kills the process.
[[nodiscard]] Result<std::shared_ptr<Process>> ffmpegConvertVideioToMp3(
    const std::string& in, const std::string& bitrate, const std::string& samplingRate,
    int64_t volume, const std::string& out);

// Writes the picture 5 seconds into `in` to `out` (never overwriting it); failures are logged.
void ffmpegGetVideoThumbnail(const std::string& in, const std::string& out);

// ffprobe's JSON description of `file` (its standard output), or empty text when the file
// cannot be examined or ffprobe prints nothing.
[[nodiscard]] std::string ffprobeGetFileInfo(const std::string& file);
