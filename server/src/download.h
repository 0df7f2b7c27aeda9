// The download commands of the command endpoint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cmdHandler.h"

// A request field that holds one text or an array: one text is a list of that text, an absent
// (or null) field an empty list, and every element is taken as text.
[[nodiscard]] std::vector<std::string> textList(const json& request, std::string_view key);

// parseVideo: the video-info records of the links in `url` (one text or an array), with the
// cookies file `cookiePath`. Always a normal reply: code 0, 307 when a link failed or a record
// could not be built (then `video` is null), 308 when the site wants a login.
[[nodiscard]] CmdReply parseVideoCmd(const json& request);

// The download commands: submit downloads, read the two task lists, and pause, resume,
// delete or rename tasks. Each reads its fields from the request and calls the scheduler.
[[nodiscard]] CmdReply downloadCmd(const json& request);
[[nodiscard]] CmdReply listCmd(const json& request);
[[nodiscard]] CmdReply getDownloadFinishCmd(const json& request);
[[nodiscard]] CmdReply pauseDownloadCmd(const json& request);
[[nodiscard]] CmdReply resumeDownloadCmd(const json& request);
[[nodiscard]] CmdReply deleteDownloadCmd(const json& request);
[[nodiscard]] CmdReply renameDownloadCmd(const json& request);
