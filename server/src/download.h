// The download commands: submit downloads, read the two task lists, and pause, resume,
// delete or rename tasks. Each reads its fields from the request and calls the scheduler.
#pragma once

#include "cmdHandler.h"

[[nodiscard]] CmdReply downloadCmd(const json& request);
[[nodiscard]] CmdReply listCmd(const json& request);
[[nodiscard]] CmdReply getDownloadFinishCmd(const json& request);
[[nodiscard]] CmdReply pauseDownloadCmd(const json& request);
[[nodiscard]] CmdReply resumeDownloadCmd(const json& request);
[[nodiscard]] CmdReply deleteDownloadCmd(const json& request);
[[nodiscard]] CmdReply renameDownloadCmd(const json& request);
