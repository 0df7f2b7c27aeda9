// Media made by the real ffmpeg for the tests: test-pattern video with a sine tone, sources with
// two audio streams or no picture, plain MP3 files, and files that are no media at all.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "childProcess.h"
#include "configInfo.h"
#include "db.h"
#include "tables.h"
#include "testSupport.h"

namespace media {

// The program `name` as found on PATH, or empty text.
inline std::string toolPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return {};
}

inline bool ffmpeg(std::vector<std::string> args) {
    args.insert(args.begin(), {"-v", "error", "-y"});
    ProcessRun run = runProcess(toolPath("ffmpeg"), args, ProcessOutput::Discard);
    return !run.error;
}

// A test-pattern video with a 440 Hz tone. `ext` picks the container: "mp4" (MPEG-4 video and
// AAC), "mkv" (MPEG-4 video and 16-bit PCM, quick to make even when long).
inline bool video(const std::string& path, double seconds, int height = 120,
                  int sampleRate = 44100) {
    std::string size = std::to_string(height * 4 / 3) + "x" + std::to_string(height);
    bool pcm = path.size() > 4 && path.compare(path.size() - 4, 4, ".mkv") == 0;
    std::vector<std::string> args = {
        "-f",   "lavfi",
        "-i",   "testsrc=size=" + size + ":rate=" + (pcm ? "1" : "10"),
        "-f",   "lavfi",
        "-i",   "sine=frequency=440:sample_rate=" + std::to_string(sampleRate),
        "-t",   std::to_string(seconds),
        "-c:v", "mpeg4"};
    if (pcm) {
        args.insert(args.end(), {"-c:a", "pcm_s16le", "-ac", "1"});
    } else {
        args.insert(args.end(), {"-c:a", "aac", "-b:a", "96k"});
    }
    args.push_back(path);
    return ffmpeg(args);
}

// A video whose first audio stream is 44100 Hz at 96 kbit/s and whose second is 22050 Hz at
// 48 kbit/s.
inline bool twoAudioVideo(const std::string& path, double seconds) {
    return ffmpeg({"-f",     "lavfi",
                   "-i",     "testsrc=size=160x120:rate=10",
                   "-f",     "lavfi",
                   "-i",     "sine=frequency=440:sample_rate=44100",
                   "-f",     "lavfi",
                   "-i",     "sine=frequency=880:sample_rate=22050",
                   "-t",     std::to_string(seconds),
                   "-map",   "0:v",
                   "-map",   "1:a",
                   "-map",   "2:a",
                   "-c:v",   "mpeg4",
                   "-c:a",   "aac",
                   "-b:a:0", "96k",
                   "-b:a:1", "48k",
                   path});
}

// Sound only (AAC in an M4A file).
inline bool audioOnly(const std::string& path, double seconds) {
    return ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t",
                   std::to_string(seconds), "-c:a", "aac", path});
}

// An MP3 of `seconds` seconds, as a conversion would have written it.
inline bool mp3(const std::string& path, double seconds) {
    return ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t",
                   std::to_string(seconds), "-b:a", "128k", path});
}

// Text under a media name.
inline void notMedia(const std::string& path) {
    writeFile(path, "this is not a video\n");
}

// ffprobe's description of a file (empty JSON when it cannot read it).
inline nlohmann::json probe(const std::string& path) {
    ProcessRun run = runProcess(
        toolPath("ffprobe"),
        {"-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", "file:" + path},
        ProcessOutput::Capture);
    auto parsed = nlohmann::json::parse(run.output, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json::object() : parsed;
}

// The seconds of a media file as ffprobe reports them, 0 when unknown.
inline double durationOf(const std::string& path) {
    nlohmann::json info = probe(path);
    if (!info.contains("format") || !info["format"].contains("duration")) {
        return 0;
    }
    return std::atof(info["format"]["duration"].get<std::string>().c_str());
}

// A program folder holding ffmpeg and ffprobe (the real ones unless a stand-in is asked for),
// for the tools of a test (path()).
class ToolFolder {
  public:
    explicit ToolFolder(bool fake = false) {
        for (const char* name : {"ffmpeg", "ffprobe"}) {
            std::filesystem::create_symlink(fake ? fakeTool() : media::toolPath(name),
                                            bin_.file(name));
        }
    }
    ToolFolder(const ToolFolder&) = delete;
    ToolFolder& operator=(const ToolFolder&) = delete;

    [[nodiscard]] const std::string& path() const { return bin_.path(); }
    void behave(const std::string& tool, const nlohmann::json& behaviour) const {
        writeFile(bin_.file(tool + ".json"), behaviour.dump());
    }

  private:
    TempDir bin_;
};

// A fresh tovmar.db in a folder of its own, for the records a test stores.
class ScratchDatabase {
  public:
    ScratchDatabase() { db_.initDB(dir_.path(), databaseTables()); }
    ~ScratchDatabase() { db_.close(); }
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;
    [[nodiscard]] const std::string& path() const { return dir_.path(); }
    [[nodiscard]] DB& db() { return db_; }

  private:
    TempDir dir_;
    DB db_;
};

}  // namespace media
