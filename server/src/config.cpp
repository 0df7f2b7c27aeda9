#include "config.h"

#include "configInfo.h"

CmdReply getSettingCmd(const json&) {
    return success(rc(0, "", "data.config", gConfig.json()));
}

CmdReply saveSettingCmd(const json& request) {
    const json* config = member(request, "config");
    gConfig.loadFromJSON(config ? *config : json());
    if (MaybeError err = gConfig.update()) {
        return failure(*err);
    }
    return success(rc(0));
}

CmdReply saveInfoCmd(const json& request) {
    const json* value = member(request, "value");
    bool read = memberText(request, "type") == "read";
    auto result = gConfig.saveInfo(memberText(request, "key"), value ? *value : json(), read);
    if (result.error) {
        return failure(*result.error);
    }
    if (!result.value || result.value->is_null()) {
        return success(rc(0));
    }
    return success(rc(0, "", "data.value", ojson(*result.value)));
}

CmdReply exitServerCmd(const json&) {
    return success(rc(0));
}
