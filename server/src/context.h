// The running server's state in one object: the configuration, the database, the video-info
// cache, the two schedulers and the command endpoint. main.cpp builds it in start-up order and
// hands it to the endpoint, which hands it to every command handler; nothing reaches these
// through globals. Only the stateless debug log and format catalogue builder are process-wide.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>

#include "cache.h"
#include "cmdHandler.h"
#include "configInfo.h"
#include "converter.h"
#include "db.h"
#include "downloader.h"

// What ends the server: a termination signal, or the exitServer command.
enum class StopCause { signal, command };

// The request to stop, which the main flow waits for and then carries out (main.cpp's
// stopServer). The first request counts; later ones change nothing.
class StopRequest {
  public:
    void post(StopCause cause);
    [[nodiscard]] StopCause wait();

  private:
    std::mutex mu_;
    std::condition_variable cv_;
    std::optional<StopCause> cause_;
};

// Members in the order of start-up: each is handed the ones above it that it uses, and none
// touches them before its init().
struct Server {
    ConfigInfo config;
    DB db;
    Cache cache{db};
    Downloader downloader{config, db, cache};
    Converter converter{config, db};
    CmdHandler cmdHandler;
    StopRequest stop;
};
