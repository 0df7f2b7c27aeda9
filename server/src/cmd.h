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
