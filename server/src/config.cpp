#include "config.h"

#include "configInfo.h"

CmdReply getSettingCmd(const json&) {
    return success(rc(0, "", "data.config", gConfig.json()));
}

CmdReply saveSettingCmd(const json& request) {
    const json* config = member(request, "config");
    // Stored first: settings that could not be stored do not change the running ones.
    if (MaybeError err = gConfig.saveSettings(Settings::fromJSON(config ? *config : json()))) {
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

CmdReply checkUpdateCmd(const json& request) {
    std::string uuid = memberText(request, "uuid");
    std::string version = memberText(request, "version");
    std::string os = memberText(request, "os");
    if (uuid.empty() || version.empty()) {
        return success(rc(101));
    }
    // The request's uuid is the access token of this run; the update service knows the machine
    // by its machine id.
    if (MaybeError err = gConfig.checkUpdate(gConfig.machineId, version, os)) {
        return failure(*err);
    }
    gConfig.setUpdate("ytdlp-local-version", gConfig.ytdlpVersion());
    gConfig.setUpdate("server-version", gConfig.version);
    return success(rc(0, "", "data", gConfig.updates()));
}

// The reply carries the progress as a top-level member and has no "data".
CmdReply updateCmd(const json&) {
    Result<int64_t> step = gConfig.downloadYTDLP();
    if (step.error) {
        return failure(*step.error);
    }
    return success(rc(0, "", "progress", ojson(step.value)));
}
