#include "convert.h"

#include "converter.h"

namespace {

const json& memberOrNull(const json& request, std::string_view key) {
    static const json null;
    const json* value = member(request, key);
    return value ? *value : null;
}

CmdReply listReply(std::string_view key, const json& list) {
    return success(rc(0, "", key, ojson(list)));
}

CmdReply doneReply(const MaybeError& err) {
    return err ? failure(*err) : success(rc(0));
}

}  // namespace

std::vector<std::string> convertIds(const json& request) {
    std::vector<std::string> ids;
    const json* value = member(request, "id");
    if (!value || value->is_null()) {
        return ids;
    }
    if (!value->is_array()) {
        ids.push_back(jsonText(*value));
        return ids;
    }
    for (const json& element : *value) {
        ids.push_back(jsonText(element));
    }
    return ids;
}

CmdReply addConvertCmd(const json& request) {
    Result<json> added = gConverter.addConvert(memberOrNull(request, "file"));
    if (added.error) {
        return failure(*added.error);
    }
    return listReply("data.list", added.value);
}

CmdReply saveConvertSettingCmd(const json& request) {
    return doneReply(gConverter.saveConvertSetting(
        memberInt(request, "id"), memberText(request, "audioBitrate"),
        memberText(request, "audioSampleRate"), memberInt(request, "volume"),
        memberText(request, "convertPath")));
}

CmdReply convertCmd(const json& request) {
    Result<json> result = gConverter.convert(memberOrNull(request, "id"));
    if (result.error) {
        return failure(*result.error);
    }
    return listReply("data.list", result.value);
}

namespace {

// The task list written as text: hundreds of tasks are too many to build as a document first.
CmdReply listTextReply(bool finished) {
    CmdReply reply;
    reply.text = R"({"code":0,"msg":"success","data":{"convert":)" +
                 gConverter.convertListText(finished) + "}}";
    return reply;
}

}  // namespace

CmdReply getConvertCmd(const json&) {
    return listTextReply(false);
}

CmdReply getConvertFinishCmd(const json&) {
    return listTextReply(true);
}

CmdReply deleteConvertCmd(const json& request) {
    return doneReply(gConverter.deleteWorks(convertIds(request), memberBool(request, "isAll"),
                                            memberBool(request, "isFinished")));
}

CmdReply pauseConvertCmd(const json& request) {
    return doneReply(gConverter.pauseWorks(convertIds(request), memberBool(request, "isAll")));
}

CmdReply resumeConvertCmd(const json& request) {
    return doneReply(gConverter.resumeWorks(convertIds(request), memberBool(request, "isAll")));
}

CmdReply renameConvertCmd(const json& request) {
    return doneReply(gConverter.renameWork(memberText(request, "id"), memberText(request, "name")));
}
