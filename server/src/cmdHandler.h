// The command endpoint: checks the token, finds the command in the one command table, runs it
// and writes the reply envelope {"code":…,"msg":…,"data":…}.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "error.h"
#include "jsonValue.h"

// What a command returns: its reply envelope, and the failure that replaces it.
struct CmdReply {
    ojson envelope;
    MaybeError error;
    // The envelope already written as JSON text, for replies too large to build as a document
    // first (the task lists); used instead of `envelope` when not empty.
    std::string text = {};
};

using CmdFunction = CmdReply (*)(const json& request);

// Builds a reply envelope: `code`, `msg` (the table's message when empty), and `data` or `raw`
// (JSON text) written at the dotted path `key` ("data.config", "data", or a top-level name).
[[nodiscard]] ojson rc(int code, std::string_view msg = {}, std::string_view key = {},
                       const std::optional<ojson>& data = std::nullopt, std::string_view raw = {});
// The envelope of a failure: its number and message, and the returned envelope as `data`.
[[nodiscard]] ojson errorRC(const Error& err, const ojson* data = nullptr);
[[nodiscard]] inline CmdReply success(ojson envelope) {
    return {std::move(envelope), std::nullopt};
}
[[nodiscard]] inline CmdReply failure(Error err) {
    return {ojson(), std::move(err)};
}

struct EndpointReply {
    int status = 200;
    std::string body;
    // Runs after the body has been written (the delayed exit after exitServer).
    std::function<void()> afterWrite;
};

class CmdHandler {
  public:
    static constexpr size_t kBodyLimit = 4 * 1024 * 1024;

    // The one table from command name to handler.
    [[nodiscard]] static const std::map<std::string, CmdFunction, std::less<>>& cmdHandlers();

    // The whole endpoint for one request body (every method and path comes here).
    [[nodiscard]] EndpointReply handler(std::string_view body) const;
    // The reply to a body over the size limit.
    [[nodiscard]] EndpointReply tooLarge() const;
};

extern CmdHandler gCmdHandler;

// 2 seconds after a successful exitServer: pause the downloads, close the log and the
// database, and end the process with status 0.
void delayedExit();
