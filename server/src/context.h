// The running server's state in one object: the configuration, the database, the video-info
// cache, the two schedulers and the command endpoint. main.cpp builds it in start-up order and
// hands it to the endpoint, which hands it to every command handler; nothing reaches these
// through globals. Only the stateless debug log and format catalogue builder are process-wide.
#pragma once

#include "cache.h"
#include "cmdHandler.h"
#include "configInfo.h"
#include "converter.h"
#include "db.h"
#include "downloader.h"
#include "parseFill.h"
#include "pendingShutdown.h"
#include "stopRequest.h"
#include "utils.h"

// Members in the order of start-up: each is handed the ones above it that it uses, and none
// touches them before its init(). The endpoint is handed the command table.
struct Server {
    explicit Server(const CommandTable& commands) : cmdHandler(commands, config, stop) {}

    ConfigInfo config;
    DB db;
    Cache cache{db};
    // The fills of flat playlist parses.
    ParseFills parseFills;
    // The shutdown after the downloads, announced before it runs.
    PendingShutdown pendingShutdown{[] { (void)shutdownComputer(); },
                                    [this] { return config.shutdownAfterDownload(); }};
    Downloader downloader{config, db, cache, pendingShutdown};
    Converter converter{config, db};
    StopRequest stop;
    CmdHandler cmdHandler;
};
