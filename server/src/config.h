// The settings commands (getSetting, saveSetting, saveInfo, exitServer), the update commands
// (checkUpdate, update) and those of the shutdown after the downloads (getShutdown,
// cancelShutdown, shutdownNow).
#pragma once

#include "reply.h"

struct Server;

[[nodiscard]] CmdReply getSettingCmd(Server& server, const json& request);
[[nodiscard]] CmdReply saveSettingCmd(Server& server, const json& request);
[[nodiscard]] CmdReply saveInfoCmd(Server& server, const json& request);
// The reply alone: the command table makes the server stop after it.
[[nodiscard]] CmdReply exitServerCmd(Server& server, const json& request);
[[nodiscard]] CmdReply checkUpdateCmd(Server& server, const json& request);
[[nodiscard]] CmdReply updateCmd(Server& server, const json& request);
// {"pending":false}, or {"pending":true,"remaining":<whole seconds left>}.
[[nodiscard]] CmdReply getShutdownCmd(Server& server, const json& request);
// Cancels a pending shutdown (the setting stays as it is); {"cancelled":<whether one was>}.
[[nodiscard]] CmdReply cancelShutdownCmd(Server& server, const json& request);
// Carries a pending shutdown out at once; error 10 when none is pending.
[[nodiscard]] CmdReply shutdownNowCmd(Server& server, const json& request);
