// The media the end-to-end tests use, and the loopback HTTP server that serves it.
//
// mediaFixtures() generates the media once per build folder (fixtures/makeMedia.py, rebuilt
// only when that script changes) and returns its folder. MediaServer runs
// fixtures/mediaServer.py on 127.0.0.1 with a port of its own; see that script for what it
// serves: exact Content-Length and byte ranges, templates with @@BASE@@ filled in, and the
// path prefixes /rate/N/ (throttled body), /delay/MS/ and /status/N/.
//
//     MediaServer media;                      // serves mediaFixtures()
//     media.url("dash/manifest.mpd");         // http://127.0.0.1:PORT/dash/manifest.mpd
//     media.url("progressive.mp4", 50000);    // .../rate/50000/progressive.mp4
//     media.requests();                       // "GET /dash/manifest.mpd -" lines so far
#pragma once

#include <string>
#include <vector>

// The folder of generated media (made on first use in this process, waits for other processes
// generating it at the same time).
[[nodiscard]] const std::string& mediaFixtures();

class MediaServer {
  public:
    struct Options {
        std::string root;  // default: mediaFixtures()
        long rate = 0;     // bytes per second for every body; 0: as fast as possible
    };

    MediaServer();
    explicit MediaServer(Options options);
    // Stops the server (it also stops by itself when this process ends).
    ~MediaServer();
    MediaServer(const MediaServer&) = delete;
    MediaServer& operator=(const MediaServer&) = delete;

    [[nodiscard]] bool running() const { return port_ > 0; }
    [[nodiscard]] int port() const { return port_; }
    // "http://127.0.0.1:PORT"
    [[nodiscard]] std::string base() const;
    // The address of a served path, throttled to `rate` bytes per second when given.
    [[nodiscard]] std::string url(const std::string& path, long rate = 0) const;
    // The requests served so far, one "METHOD PATH RANGE" line each.
    [[nodiscard]] std::vector<std::string> requests() const;
    [[nodiscard]] const std::string& root() const { return root_; }

  private:
    std::string root_;
    std::string logPath_;
    int pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
};
