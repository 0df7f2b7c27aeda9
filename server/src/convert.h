// The conversion commands: addConvert, saveConvertSetting, convert, getConvert,
// getConvertFinish, deleteConvert, pauseConvert, resumeConvert and renameConvert. Each reads its
// members, calls one operation of gConverter and builds the reply.
#pragma once

#include <string>
#include <vector>

#include "cmdHandler.h"

// The member "id" as a list of identifiers: each element of an array as text, a single value
// as a list of one, nothing when the member is missing.
[[nodiscard]] std::vector<std::string> convertIds(const json& request);

[[nodiscard]] CmdReply addConvertCmd(const json& request);
[[nodiscard]] CmdReply saveConvertSettingCmd(const json& request);
[[nodiscard]] CmdReply convertCmd(const json& request);
[[nodiscard]] CmdReply getConvertCmd(const json& request);
[[nodiscard]] CmdReply getConvertFinishCmd(const json& request);
[[nodiscard]] CmdReply deleteConvertCmd(const json& request);
[[nodiscard]] CmdReply pauseConvertCmd(const json& request);
[[nodiscard]] CmdReply resumeConvertCmd(const json& request);
[[nodiscard]] CmdReply renameConvertCmd(const json& request);
