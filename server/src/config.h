// The settings commands (getSetting, saveSetting, saveInfo, exitServer) and the update
// commands (checkUpdate, update).
#pragma once

#include "cmdHandler.h"

[[nodiscard]] CmdReply getSettingCmd(const json& request);
[[nodiscard]] CmdReply saveSettingCmd(const json& request);
[[nodiscard]] CmdReply saveInfoCmd(const json& request);
[[nodiscard]] CmdReply exitServerCmd(const json& request);
[[nodiscard]] CmdReply checkUpdateCmd(const json& request);
[[nodiscard]] CmdReply updateCmd(const json& request);
