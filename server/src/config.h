// The settings commands (getSetting, saveSetting, saveInfo, exitServer) and the update
// commands (checkUpdate, update).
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
