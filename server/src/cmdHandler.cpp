#include "cmdHandler.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "config.h"
#include "context.h"
#include "convert.h"
#include "download.h"
#include "utils.h"

const std::map<std::string, Command, std::less<>>& CmdHandler::cmdHandlers() {
    constexpr bool exitAfterReply = true;
    // One command a line (clang-format would pack them), so that additions merge cleanly.
    // clang-format off
    static const std::map<std::string, Command, std::less<>> table = {
        {"getSetting", {getSettingCmd}},
        {"saveSetting", {saveSettingCmd}},
        {"saveInfo", {saveInfoCmd}},
        {"exitServer", {exitServerCmd, exitAfterReply}},
        {"checkUpdate", {checkUpdateCmd}},
        {"update", {updateCmd}},
        {"parseVideo", {parseVideoCmd}},
        {"download", {downloadCmd}},
        {"list", {listCmd}},
        {"getDownloadFinish", {getDownloadFinishCmd}},
        {"pauseDownload", {pauseDownloadCmd}},
        {"resumeDownload", {resumeDownloadCmd}},
        {"deleteDownload", {deleteDownloadCmd}},
        {"renameDownload", {renameDownloadCmd}},
        {"addConvert", {addConvertCmd}},
        {"saveConvertSetting", {saveConvertSettingCmd}},
        {"convert", {convertCmd}},
        {"getConvert", {getConvertCmd}},
        {"getConvertFinish", {getConvertFinishCmd}},
        {"deleteConvert", {deleteConvertCmd}},
        {"pauseConvert", {pauseConvertCmd}},
        {"resumeConvert", {resumeConvertCmd}},
        {"renameConvert", {renameConvertCmd}},
    };
    // clang-format on
    return table;
}

namespace {

EndpointReply envelopeReply(int status, const ojson& envelope) {
    return {status, dumpJSON(envelope), nullptr};
}

// The endpoint's own refusals (400, 403, 500) answer with the HTTP status of the same number.
EndpointReply refusal(ErrorCode code) {
    return envelopeReply(codeNumber(code), rc(code));
}

// The stop that follows the reply to exitServer, kExitDelay after it was written.
std::function<void()> stopAfterDelay(Server& server) {
    return [&server] {
        try {
            std::thread([&server] {
                std::this_thread::sleep_for(CmdHandler::kExitDelay);
                server.stop.post(StopCause::command);
            }).detach();
        } catch (const std::system_error&) {
            // No thread for the timer: the stop that was promised happens now instead.
            server.stop.post(StopCause::command);
        }
    };
}

}  // namespace

EndpointReply CmdHandler::tooLarge() const {
    return refusal(ErrorCode::badRequest);
}

EndpointReply CmdHandler::handler(Server& server, std::string_view body) const {
    size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || body[first] != '{') {
        return refusal(ErrorCode::badRequest);
    }
    json request = parseJSON(body);
    if (!request.is_object()) {
        // Begins like an object but is not one (cut off, malformed): nothing can be read from it.
        return refusal(ErrorCode::badRequest);
    }
    const std::string& token = server.config.uuid;
    if (token.empty() || !constantTimeEquals(memberText(request, "uuid"), token)) {
        return refusal(ErrorCode::wrongUuid);
    }
    const auto& table = cmdHandlers();
    auto it = table.find(memberText(request, "cmd"));
    if (it == table.end()) {
        return refusal(ErrorCode::unknownCommand);
    }
    const Command& command = it->second;
    CmdReply reply = command.run(server, request);
    if (reply.error) {
        return envelopeReply(500, errorRC(*reply.error, nullptr));
    }
    EndpointReply out = reply.text.empty() ? envelopeReply(200, reply.envelope)
                                           : EndpointReply{200, std::move(reply.text), nullptr};
    if (command.exitAfterReply) {
        out.afterWrite = stopAfterDelay(server);
    }
    return out;
}
