// What every command handler shares: the reply it returns (an envelope or a failure), the
// builders of the envelope {"code":…,"msg":…,"data":…}, and the one reader of a list member.
// It sits under the handlers and the endpoint and knows neither.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "error.h"
#include "jsonValue.h"

// What a command returns: its reply envelope, and the failure that replaces it (then
// `envelope`, when not null, is the `data` of the failure's envelope).
struct CmdReply {
    ojson envelope;
    MaybeError error;
    // The envelope already written as JSON text, for replies too large to build as a document
    // first (the task lists); used instead of `envelope` when not empty.
    std::string text = {};
};

// Builds a reply envelope: `code`, `msg` (the table's message when empty), and `data` or `raw`
// (JSON text) written at the dotted path `key` ("data.config", "data", or a top-level name).
[[nodiscard]] ojson rc(int code, std::string_view msg = {}, std::string_view key = {},
                       const std::optional<ojson>& data = std::nullopt, std::string_view raw = {});
[[nodiscard]] inline ojson rc(ErrorCode code, std::string_view msg = {}, std::string_view key = {},
                              const std::optional<ojson>& data = std::nullopt,
                              std::string_view raw = {}) {
    return rc(codeNumber(code), msg, key, data, raw);
}
// The envelope of a failure: its number and message, and the returned envelope as `data`.
[[nodiscard]] ojson errorRC(const Error& err, const ojson* data = nullptr);

[[nodiscard]] inline CmdReply success(ojson envelope) {
    return {std::move(envelope), std::nullopt};
}
[[nodiscard]] inline CmdReply failure(Error err) {
    return {ojson(), std::move(err)};
}
// A failure whose envelope carries `data` instead of {}.
[[nodiscard]] inline CmdReply failure(Error err, ojson data) {
    return {std::move(data), std::move(err)};
}
// The reply of a command that gives nothing back: success with `data` {}, or the failure.
[[nodiscard]] CmdReply done(const MaybeError& err);
// A success whose `data` holds one member, `key`, with the JSON text `list` as its value.
[[nodiscard]] CmdReply listTextReply(std::string_view key, std::string_view list);

// A request member that holds one value or an array of them, as a list of texts: each element
// of an array in its text form, a single value as a list of one, a missing (or null) member as
// an empty list.
[[nodiscard]] std::vector<std::string> textList(const json& request, std::string_view key);
