#include "cmdHandler.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "configInfo.h"
#include "stopRequest.h"
#include "utils.h"

namespace {

EndpointReply envelopeReply(int status, const ojson& envelope) {
    return {status, dumpJSON(envelope), nullptr};
}

// The endpoint's own refusals (400, 403, 500) answer with the HTTP status of the same number.
EndpointReply refusal(ErrorCode code) {
    return envelopeReply(codeNumber(code), rc(code));
}

// The stop that follows the reply to exitServer, kExitDelay after it was written.
std::function<void()> stopAfterDelay(StopRequest& stop) {
    return [&stop] {
        try {
            std::thread([&stop] {
                std::this_thread::sleep_for(CmdHandler::kExitDelay);
                stop.post(StopCause::command);
            }).detach();
        } catch (const std::system_error&) {
            // No thread for the timer: the stop that was promised happens now instead.
            stop.post(StopCause::command);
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
    const std::string& token = config_.uuid;
    if (token.empty() || !constantTimeEquals(memberText(request, "uuid"), token)) {
        return refusal(ErrorCode::wrongUuid);
    }
    auto it = commands_.find(memberText(request, "cmd"));
    if (it == commands_.end()) {
        return refusal(ErrorCode::unknownCommand);
    }
    const Command& command = it->second;
    CmdReply reply = command.run(server, request);
    if (reply.error) {
        return envelopeReply(500, errorRC(*reply.error, &reply.envelope));
    }
    EndpointReply out = reply.text.empty() ? envelopeReply(200, reply.envelope)
                                           : EndpointReply{200, std::move(reply.text), nullptr};
    if (command.exitAfterReply) {
        out.afterWrite = stopAfterDelay(stop_);
    }
    return out;
}
