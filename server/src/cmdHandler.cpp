#include "cmdHandler.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "answerSkimmer.h"
#include "configInfo.h"
#include "stopRequest.h"
#include "utils.h"

namespace {

HttpResponse envelopeReply(int status, const ojson& envelope) {
    return {status, dumpJSON(envelope), nullptr};
}

// The endpoint's own refusals (400, 403, 500, 503) answer with the HTTP status of the same
// number.
HttpResponse refusal(ErrorCode code) {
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

enum class TokenCheck { notJSON, wrong, right };

// Whether `body` is a JSON object that carries `token` as its uuid, read without building the
// body: the text checked as the library reads it, and only the uuid's value built. A uuid of
// another type than text reads in its text form, as every member does; a value too long to
// read as the token is not built at all.
TokenCheck checkToken(std::string_view body, const std::string& token) {
    if (nestedDeeperThan(body, kMaxJSONDepth)) {
        return TokenCheck::notJSON;
    }
    std::optional<std::optional<std::string_view>> uuid = skimTopMember(body, "uuid");
    if (!uuid) {
        return TokenCheck::notJSON;
    }
    if (token.empty() || !*uuid) {
        return TokenCheck::wrong;
    }
    const std::string_view raw = **uuid;
    // A text's escape takes at most six bytes for each byte it stands for; an array or an
    // object is written in its text form with no more bytes than a generous bound.
    const size_t longest = raw.front() == '"' ? 6 * token.size() + 2 : 64 * 1024 + token.size();
    if (raw.size() > longest) {
        return TokenCheck::wrong;
    }
    json holder = json::object();
    holder["uuid"] = parseJSON(raw);
    return constantTimeEquals(memberText(holder, "uuid"), token) ? TokenCheck::right
                                                                 : TokenCheck::wrong;
}

}  // namespace

HttpResponse CmdHandler::tooLarge() const {
    return refusal(ErrorCode::badRequest);
}

HttpResponse CmdHandler::busy() {
    return refusal(ErrorCode::busy);
}

CmdHandler::Checked CmdHandler::check(std::string_view body) const {
    Checked checked;
    size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || body[first] != '{') {
        checked.refusal = refusal(ErrorCode::badRequest);
        return checked;
    }
    switch (checkToken(body, config_.uuid)) {
        case TokenCheck::notJSON:
            // Begins like an object but is not one (cut off, malformed): nothing can be read.
            checked.refusal = refusal(ErrorCode::badRequest);
            return checked;
        case TokenCheck::wrong:
            checked.refusal = refusal(ErrorCode::wrongUuid);
            return checked;
        case TokenCheck::right:
            break;
    }
    checked.request = parseJSON(body);
    auto it = commands_.find(memberText(checked.request, "cmd"));
    if (it == commands_.end()) {
        checked.refusal = refusal(ErrorCode::unknownCommand);
        checked.refusal->authenticated = true;
        return checked;
    }
    checked.command = &it->second;
    return checked;
}

HttpResponse CmdHandler::run(Server& server, const Command& command, const json& request) const {
    CmdReply reply = command.run(server, request);
    HttpResponse out;
    if (reply.error) {
        out = envelopeReply(500, errorRC(*reply.error, &reply.envelope));
    } else {
        out = reply.text.empty() ? envelopeReply(200, reply.envelope)
                                 : HttpResponse{200, std::move(reply.text), nullptr};
        if (command.exitAfterReply) {
            out.afterWrite = stopAfterDelay(stop_);
        }
    }
    out.authenticated = true;
    return out;
}

HttpResponse CmdHandler::handler(Server& server, std::string_view body) const {
    Checked checked = check(body);
    if (checked.refusal) {
        return std::move(*checked.refusal);
    }
    return run(server, *checked.command, checked.request);
}

HttpRoute CmdHandler::route(Server& server, std::string body) const {
    HttpRoute route;
    if (body.size() > kInlineBody) {
        route.work = [this, &server, body = std::move(body)] { return handler(server, body); };
        return route;
    }
    Checked checked = check(body);
    if (checked.refusal) {
        route.response = std::move(checked.refusal);
    } else if (checked.command->blocking) {
        route.work = [this, &server, command = checked.command,
                      request = std::move(checked.request)] {
            return run(server, *command, request);
        };
    } else {
        route.response = run(server, *checked.command, checked.request);
    }
    return route;
}
