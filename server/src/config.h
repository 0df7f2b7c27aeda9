// The settings commands: getSetting, saveSetting, saveInfo and exitServer.
#pragma once

#include "cmdHandler.h"

[[nodiscard]] CmdReply getSettingCmd(const json& request);
[[nodiscard]] CmdReply saveSettingCmd(const json& request);
[[nodiscard]] CmdReply saveInfoCmd(const json& request);
[[nodiscard]] CmdReply exitServerCmd(const json& request);
