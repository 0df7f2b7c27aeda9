// tovmar: the command server. Start-up reads top to bottom in the order the singletons depend
// on each other; the process then serves until a signal or the exitServer command ends it.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "cache.h"
#include "cmdHandler.h"
#include "configInfo.h"
#include "converter.h"
#include "db.h"
#include "debuger.h"
#include "downloader.h"
#include "httpServer.h"
#include "utils.h"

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

// The first port at or above `start` to which a local connection fails.
int64_t choosePort(int64_t start) {
    for (int64_t p = start; p < start + 20000; ++p) {
        if (!canConnectLocal(p)) {
            debug("Port: %d is available", p);
            return p;
        }
        debug("Port: %d is already in use", p);
    }
    return start;
}

// Announces the port once the listener accepts connections.
void announceWhenReady(int64_t port) {
    while (!canConnectLocal(port)) {
    }
    writeToDescriptor(STDOUT_FILENO, formatText(":*port*:%d:\n", port));
    writeToDescriptor(STDOUT_FILENO, formatText("Server(%s) (http://localhost:%d) started.\n",
                                                gConfig.version, port));
}

}  // namespace

int main(int argc, char** argv) {
    // Signals are taken by the main flow alone (sigwait below): block them before any thread
    // starts, so that every thread inherits the mask. Children restore the default mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A reader that went away (the window closed) must not kill the server on its next write.
    signal(SIGPIPE, SIG_IGN);

    const CommandLine line = parseCommandLine(argc, argv);
    // The debug log first: everything after it logs.
    gDebuger.init(line.debug, line.path);
    // The configuration: data and download folders, config.json, infos.json, version probe.
    gConfig.init(line.port, line.path, line.uuid);
    // The video-info cache, before the database.
    gCache.init(line.path);
    gDB.initDB(line.path);
    // The stored settings, migrating a database of an older version.
    gConfig.load();
    // The stored downloads (which may resume them), then the stored conversions.
    gDownloader.init();
    gConverter.init();

    gConfig.port = choosePort(line.port);

    HttpServer server(
        [](const std::string& body, bool tooLarge) {
            EndpointReply reply = tooLarge ? gCmdHandler.tooLarge() : gCmdHandler.handler(body);
            return HttpResponse{reply.status, std::move(reply.body), std::move(reply.afterWrite)};
        },
        CmdHandler::kBodyLimit);

    try {
        if (MaybeError err = server.listen(gConfig.port)) {
            gDebuger.print(formatText("Failed to start HTTP server: %v", err->message));
            std::_Exit(1);
        }
        std::thread([&server] { server.serve(); }).detach();
        std::thread([] { announceWhenReady(gConfig.port); }).detach();

        int received = 0;
        sigwait(&stopSignals, &received);

        debug("Received interrupt signal, stopping server...");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        if (MaybeError err = server.shutdown(deadline)) {
            debug("Failed to stop HTTP server: %v", err->message);
        }
        debug("Server stopped");
        gDB.close();
    } catch (const std::exception& e) {
        debug("#tovmar panic occurred: %v", e.what());
    }
    std::_Exit(0);
}
