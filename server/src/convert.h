// The conversion commands: addConvert, saveConvertSetting, convert, getConvert,
// getConvertFinish, deleteConvert, pauseConvert, resumeConvert and renameConvert. Each reads its
// members into typed arguments, calls one operation of the conversion scheduler and builds the
// reply.
#pragma once

#include "reply.h"

struct Server;

[[nodiscard]] CmdReply addConvertCmd(Server& server, const json& request);
[[nodiscard]] CmdReply saveConvertSettingCmd(Server& server, const json& request);
[[nodiscard]] CmdReply convertCmd(Server& server, const json& request);
[[nodiscard]] CmdReply getConvertCmd(Server& server, const json& request);
[[nodiscard]] CmdReply getConvertFinishCmd(Server& server, const json& request);
[[nodiscard]] CmdReply deleteConvertCmd(Server& server, const json& request);
[[nodiscard]] CmdReply pauseConvertCmd(Server& server, const json& request);
[[nodiscard]] CmdReply resumeConvertCmd(Server& server, const json& request);
[[nodiscard]] CmdReply renameConvertCmd(Server& server, const json& request);
