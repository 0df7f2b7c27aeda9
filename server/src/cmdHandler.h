// The command endpoint: checks the token, finds the command in the one command table, runs it
// with the server's state and writes the reply envelope {"code":…,"msg":…,"data":…}.
//
// The token is checked before the request is built: a body without the right token costs no
// more than its bytes. The listener's I/O threads run the quick commands; a command marked
// `blocking` (it waits on a child process or the network) and any large body go to its pool.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "httpServer.h"
#include "reply.h"

class ConfigInfo;
class StopRequest;
struct Server;

using CmdFunction = CmdReply (*)(Server& server, const json& request);

// One row of the command table.
struct Command {
    CmdFunction run = nullptr;
    // After a successful reply has been written, the server stops (exitServer).
    bool exitAfterReply = false;
    // It may wait on a child process or the network: it runs on the listener's pool, never on
    // an I/O thread.
    bool blocking = false;
};

// From command name to handler; the one table is commandTable() (commands.h).
using CommandTable = std::map<std::string, Command, std::less<>>;

class CmdHandler {
  public:
    // The token is read from `config` at every request; `stop` is asked for after exitServer.
    CmdHandler(const CommandTable& commands, const ConfigInfo& config, StopRequest& stop)
        : commands_(commands), config_(config), stop_(stop) {}

    static constexpr size_t kBodyLimit = 4 * 1024 * 1024;
    // Bodies larger than this are read and checked on the pool, whatever their command: the
    // check of a large body would hold an I/O thread for milliseconds.
    static constexpr size_t kInlineBody = 64 * 1024;
    // How long after the reply to exitServer the server stops.
    static constexpr auto kExitDelay = std::chrono::seconds(2);

    // The whole endpoint for one request body (every method and path comes here).
    [[nodiscard]] HttpResponse handler(Server& server, std::string_view body) const;
    // The same, on an I/O thread: the reply of a refusal or a quick command, or the work that
    // gives the reply of a blocking one.
    [[nodiscard]] HttpRoute route(Server& server, std::string body) const;
    // The reply to a body over the size limit.
    [[nodiscard]] HttpResponse tooLarge() const;
    // The reply to a request that finds the server's bounds full (status 503).
    [[nodiscard]] static HttpResponse busy();

  private:
    // The request checked, built and looked up; or its refusal.
    struct Checked {
        std::optional<HttpResponse> refusal;
        json request;
        const Command* command = nullptr;
    };
    [[nodiscard]] Checked check(std::string_view body) const;
    [[nodiscard]] HttpResponse run(Server& server, const Command& command,
                                   const json& request) const;

    const CommandTable& commands_;
    const ConfigInfo& config_;
    StopRequest& stop_;
};
