// The command endpoint: checks the token, finds the command in the one command table, runs it
// with the server's state and writes the reply envelope {"code":…,"msg":…,"data":…}.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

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
};

// From command name to handler; the one table is commandTable() (commands.h).
using CommandTable = std::map<std::string, Command, std::less<>>;

struct EndpointReply {
    int status = 200;
    std::string body;
    // Runs after the body has been written (the delayed exit after exitServer).
    std::function<void()> afterWrite;
};

class CmdHandler {
  public:
    // The token is read from `config` at every request; `stop` is asked for after exitServer.
    CmdHandler(const CommandTable& commands, const ConfigInfo& config, StopRequest& stop)
        : commands_(commands), config_(config), stop_(stop) {}

    static constexpr size_t kBodyLimit = 4 * 1024 * 1024;
    // How long after the reply to exitServer the server stops.
    static constexpr auto kExitDelay = std::chrono::seconds(2);

    // The whole endpoint for one request body (every method and path comes here).
    [[nodiscard]] EndpointReply handler(Server& server, std::string_view body) const;
    // The reply to a body over the size limit.
    [[nodiscard]] EndpointReply tooLarge() const;

  private:
    const CommandTable& commands_;
    const ConfigInfo& config_;
    StopRequest& stop_;
};
