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

struct Server;

using CmdFunction = CmdReply (*)(Server& server, const json& request);

// One row of the command table.
struct Command {
    CmdFunction run = nullptr;
    // After a successful reply has been written, the server stops (exitServer).
    bool exitAfterReply = false;
};

struct EndpointReply {
    int status = 200;
    std::string body;
    // Runs after the body has been written (the delayed exit after exitServer).
    std::function<void()> afterWrite;
};

class CmdHandler {
  public:
    static constexpr size_t kBodyLimit = 4 * 1024 * 1024;
    // How long after the reply to exitServer the server stops.
    static constexpr auto kExitDelay = std::chrono::seconds(2);

    // The one table from command name to handler.
    [[nodiscard]] static const std::map<std::string, Command, std::less<>>& cmdHandlers();

    // The whole endpoint for one request body (every method and path comes here).
    [[nodiscard]] EndpointReply handler(Server& server, std::string_view body) const;
    // The reply to a body over the size limit.
    [[nodiscard]] EndpointReply tooLarge() const;
};
