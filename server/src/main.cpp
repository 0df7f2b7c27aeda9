// tovmar: the command server. Start-up reads top to bottom in the order the parts of the
// server's state depend on each other; the process then serves until a signal or the
// exitServer command asks it to stop, and stops here, on the main flow.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "context.h"
#include "debuger.h"
#include "flags.h"
#include "httpServer.h"
#include "tables.h"
#include "textFormat.h"
#include "utils.h"
#include "ytdlpWorker.h"

namespace {

struct CommandLine {
    bool debug = true;
    int64_t port = 18080;
    std::string path;
    std::string uuid;
};

// Parses the flags; a bad command line prints the usage and ends the process with status 2.
CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine line;
    FlagSet flags;
    flags.addBool("debug", &line.debug, "write the debug log");
    flags.addInt("port", &line.port, "first port to try");
    flags.addString("path", &line.path, "data folder: log, database, infos.json and cache");
    flags.addString("uuid", &line.uuid, "access token that every request must carry");
    flags.setIntCheck("port", [](int64_t port) -> std::optional<std::string> {
        if (port < 1 || port > 65535) {
            return "port must be between 1 and 65535";
        }
        return std::nullopt;
    });
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto problem = flags.parse(args)) {
        std::string text = flags.helpRequested() ? "" : *problem + "\n";
        text += flags.usage("tovmar");
        std::fputs(text.c_str(), stderr);
        std::exit(flags.helpRequested() ? 0 : 2);
    }
    return line;
}

// The token: -uuid, else TOVMAR_UUID from the environment (which only the owner of the process
// can read, unlike its command line). Taken out of the environment so that no tool inherits it.
std::string accessToken(const CommandLine& line) {
    std::string token = line.uuid;
    if (const char* fromEnvironment = std::getenv("TOVMAR_UUID")) {
        if (token.empty()) {
            token = fromEnvironment;
        }
        removeEnvironmentVariable("TOVMAR_UUID");
    }
    return token;
}

// Listens on the first port at or above `start` that this process can bind; a port that another
// process holds (or takes between two starts) is skipped. The port, or the listener's error.
Result<int64_t> listenFrom(HttpServer& server, int64_t start) {
    Result<int64_t> result;
    for (int64_t p = start;; ++p) {
        bool inUse = false;
        MaybeError err = server.listen(p, &inUse);
        if (inUse && p < start + 20000) {
            debug("Port: %d is already in use", p);
            continue;
        }
        if (err && p <= 65535) {
            result.error = err;
            return result;
        }
        debug("Port: %d is available", p);
        result.error = err;
        result.value = p;
        return result;
    }
}

void announce(const ConfigInfo& config) {
    writeToDescriptor(kStandardOutput, formatText(":*port*:%d:\n", config.port));
    writeToDescriptor(kStandardOutput, formatText("Server(%s) (http://localhost:%d) started.\n",
                                                  config.version, config.port));
}

// The one way the server ends, on the main flow. On a signal the listener stops accepting and
// lets requests in progress finish within 5 seconds; the exitServer command, whose reply has
// been written, pauses every download and closes the log instead. The database is closed last
// and the process ends with status 0; running tools are left to the system.
[[noreturn]] void stopServer(Server& server, HttpServer& http, StopCause cause) {
    if (cause == StopCause::signal) {
        debug("Received interrupt signal, stopping server...");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        if (MaybeError err = http.shutdown(deadline)) {
            debug("Failed to stop HTTP server: %v", err->message);
        }
        debug("Server stopped");
    } else {
        (void)server.downloader.pauseWorks({}, true);
        gDebuger.uninit();
    }
    server.db.close();
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    // Termination signals are taken by one watcher alone: set up before any thread starts.
    prepareStopSignals();

    const CommandLine line = parseCommandLine(argc, argv);
    const std::string token = accessToken(line);
    // Every connection holds a descriptor: take all the system allows, and keep a reserve of it
    // for the database, the log and the tools.
    const uint64_t descriptorLimit = raiseDescriptorLimit();
    HttpLimits limits;
    limits.maxConnections = connectionCap(descriptorLimit);
    // The debug log first: everything after it logs.
    gDebuger.init(line.debug, line.path);
    debug("descriptor limit: %d, connections at most: %d", descriptorLimit, limits.maxConnections);
    // The server's state lives as long as the process: the process ends by _Exit, never by
    // returning from here.
    static Server server(commandTable());
    // The configuration: data and download folders, config.json, infos.json, version probe.
    server.config.init(line.port, line.path, token);
    // The video-info cache, before the database.
    server.cache.init(line.path);
    // yt-dlp workers keep their compiled patterns there from one start to the next.
    ytdlpWorkerSetDataFolder(line.path);
    server.db.initDB(line.path, databaseTables());
    // The stored settings, migrating a database of an older version.
    server.config.load(server.db);
    // The stored downloads (which may resume them), then the stored conversions.
    server.downloader.init();
    server.converter.init();

    HttpServer http(
        [](std::string body, bool tooLarge) {
            if (tooLarge) {
                return HttpRoute{server.cmdHandler.tooLarge(), nullptr};
            }
            return server.cmdHandler.route(server, std::move(body));
        },
        CmdHandler::busy(), CmdHandler::kBodyLimit, limits);

    try {
        Result<int64_t> bound = listenFrom(http, line.port);
        if (bound.error) {
            gDebuger.print(formatText("Failed to start HTTP server: %v", bound.error->message));
            std::_Exit(1);
        }
        server.config.port = bound.value;
        std::thread([&http] { http.serve(); }).detach();
        // The port is bound and listening: connections made from now on wait for the server.
        announce(server.config);

        // A termination signal becomes a stop request, carried out here on the main flow.
        watchStopSignals([] { server.stop.post(StopCause::signal); });
        stopServer(server, http, server.stop.wait());
    } catch (const std::exception& e) {
        debug("#tovmar panic occurred: %v", e.what());
    }
    std::_Exit(0);
}
