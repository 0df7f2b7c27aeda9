/*
 * Handlers for settings, updates and a pending shutdown, each turning one request into a CmdReply.
 * They keep no state of their own: they read members of the request, call the server's config or
 * pendingShutdown, and wrap the outcome with success, failure or done. A failure reaches the
 * client with HTTP status 500.
 */
#include "config.h"

#include "context.h"

CmdReply getSettingCmd(Server& server, const json&) {
    return success(rc(ErrorCode::success, "", "data.config", server.config.json()));
}

CmdReply saveSettingCmd(Server& server, const json& request) {
    // A request without "config" is not refused here: a null JSON value goes to Settings::fromJSON
    // instead.
    const json* config = member(request, "config");
    // Stored first: settings that could not be stored do not change the running ones.
    return done(server.config.saveSettings(Settings::fromJSON(config ? *config : json())));
}

CmdReply saveInfoCmd(Server& server, const json& request) {
    const json* value = member(request, "value");
    bool read = memberText(request, "type") == "read";
    auto result = server.config.saveInfo(memberText(request, "key"), value ? *value : json(), read);
    if (result.error) {
        return failure(*result.error);
    }
    // No value and a JSON null get the same reply, without "data.value", so the client cannot tell
    // them apart.
    if (!result.value || result.value->is_null()) {
        return done(std::nullopt);
    }
    return success(rc(ErrorCode::success, "", "data.value", ojson(*result.value)));
}

// The stop is arranged only for a reply without an error, so a failure here would leave the server
// running.
CmdReply exitServerCmd(Server&, const json&) {
    return done(std::nullopt);
}

CmdReply checkUpdateCmd(Server& server, const json& request) {
    std::string uuid = memberText(request, "uuid");
    std::string version = memberText(request, "version");
    std::string os = memberText(request, "os");
    // An empty os is let through. The refusal is passed to success, so its code arrives in an
    // ordinary envelope.
    if (uuid.empty() || version.empty()) {
        return success(rc(ErrorCode::updateRefused));
    }
    ConfigInfo& config = server.config;
    // The request's uuid is the access token of this run; the update service knows the machine
    // by its machine id.
    if (MaybeError err = config.checkUpdate(config.machineId, version, os)) {
        return failure(*err);
    }
    // Both local versions are set before updates() is read, so that this reply already carries
    // them.
    config.setUpdate("ytdlp-local-version", config.ytdlpVersion());
    config.setUpdate("server-version", config.version);
    return success(rc(ErrorCode::success, "", "data", config.updates()));
}

// The reply carries the progress as a top-level member and has no "data".
CmdReply updateCmd(Server& server, const json&) {
    Result<int64_t> step = server.config.downloadYTDLP();
    if (step.error) {
        return failure(*step.error);
    }
    return success(rc(ErrorCode::success, "", "progress", ojson(step.value)));
}

CmdReply getShutdownCmd(Server& server, const json&) {
    ojson state = ojson::object();
    // Read once, so that both members describe the same moment; with 0 seconds left the reply is
    // still {"pending":true,"remaining":0}.
    std::optional<int64_t> remaining = server.pendingShutdown.remainingSeconds();
    state["pending"] = remaining.has_value();
    if (remaining) {
        state["remaining"] = *remaining;
    }
    return success(rc(ErrorCode::success, "", "data", state));
}

CmdReply cancelShutdownCmd(Server& server, const json&) {
    ojson state = ojson::object();
    // Finding nothing to cancel is no error: the reply succeeds with false.
    state["cancelled"] = server.pendingShutdown.cancel();
    return success(rc(ErrorCode::success, "", "data", state));
}

CmdReply shutdownNowCmd(Server& server, const json&) {
    // One call both tests and acts, leaving no gap in which a separate check could go stale.
    if (!server.pendingShutdown.now()) {
        return failure(Error(ErrorCode::failed, "no shutdown is pending"));
    }
    return done(std::nullopt);
}
