#include "cmdHandler.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "config.h"
#include "configInfo.h"
#include "convert.h"
#include "db.h"
#include "debuger.h"
#include "download.h"
#include "downloader.h"
#include "utils.h"

CmdHandler gCmdHandler;

const std::map<std::string, CmdFunction, std::less<>>& CmdHandler::cmdHandlers() {
    // One command a line (clang-format would pack them), so that additions merge cleanly.
    // clang-format off
    static const std::map<std::string, CmdFunction, std::less<>> table = {
        {"getSetting", getSettingCmd},
        {"saveSetting", saveSettingCmd},
        {"saveInfo", saveInfoCmd},
        {"exitServer", exitServerCmd},
        {"checkUpdate", checkUpdateCmd},
        {"update", updateCmd},
        {"parseVideo", parseVideoCmd},
        {"download", downloadCmd},
        {"list", listCmd},
        {"getDownloadFinish", getDownloadFinishCmd},
        {"pauseDownload", pauseDownloadCmd},
        {"resumeDownload", resumeDownloadCmd},
        {"deleteDownload", deleteDownloadCmd},
        {"renameDownload", renameDownloadCmd},
        {"addConvert", addConvertCmd},
        {"saveConvertSetting", saveConvertSettingCmd},
        {"convert", convertCmd},
        {"getConvert", getConvertCmd},
        {"getConvertFinish", getConvertFinishCmd},
        {"deleteConvert", deleteConvertCmd},
        {"pauseConvert", pauseConvertCmd},
        {"resumeConvert", resumeConvertCmd},
        {"renameConvert", renameConvertCmd},
    };
    // clang-format on
    return table;
}

namespace {

// Writes `value` at the dotted `key` of the envelope, making objects on the way; new members
// come after those already there.
void setAtPath(ojson& envelope, std::string_view key, ojson value) {
    ojson* node = &envelope;
    size_t start = 0;
    for (;;) {
        size_t dot = key.find('.', start);
        std::string part(key.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (!node->is_object()) {
            *node = ojson::object();
        }
        if (dot == std::string_view::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        node = &(*node)[part];
        start = dot + 1;
    }
}

EndpointReply envelopeReply(int status, const ojson& envelope) {
    return {status, dumpJSON(envelope), nullptr};
}

}  // namespace

ojson rc(int code, std::string_view msg, std::string_view key, const std::optional<ojson>& data,
         std::string_view raw) {
    ojson envelope = ojson::object();
    envelope["code"] = code;
    envelope["msg"] = msg.empty() ? errorMessage(code) : std::string(msg);
    if (key.empty()) {
        envelope["data"] = ojson::object();
    } else if (data) {
        setAtPath(envelope, key, *data);
    } else if (raw.empty()) {
        envelope["data"] = ojson::object();
    } else {
        ojson parsed = ojson::parse(raw.begin(), raw.end(), nullptr, false);
        setAtPath(envelope, key, parsed.is_discarded() ? ojson(std::string(raw)) : parsed);
    }
    return envelope;
}

ojson errorRC(const Error& err, const ojson* data) {
    ojson envelope = ojson::object();
    envelope["code"] = err.number;
    envelope["msg"] = err.message;
    envelope["data"] = data && !data->is_null() ? *data : ojson::object();
    return envelope;
}

EndpointReply CmdHandler::tooLarge() const {
    return envelopeReply(400, rc(400));
}

EndpointReply CmdHandler::handler(std::string_view body) const {
    size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || body[first] != '{') {
        return envelopeReply(400, rc(400));
    }
    json request = parseJSON(body);
    if (!request.is_object()) {
        // Begins like an object but is not one (cut off, malformed): nothing can be read from it.
        return envelopeReply(400, rc(400));
    }
    if (gConfig.uuid.empty() || !constantTimeEquals(memberText(request, "uuid"), gConfig.uuid)) {
        return envelopeReply(403, rc(403));
    }
    std::string cmd = memberText(request, "cmd");
    const auto& table = cmdHandlers();
    auto it = table.find(cmd);
    if (it == table.end()) {
        return envelopeReply(500, rc(500));
    }
    CmdReply reply = it->second(request);
    if (reply.error) {
        return envelopeReply(500, errorRC(*reply.error, nullptr));
    }
    EndpointReply out = reply.text.empty() ? envelopeReply(200, reply.envelope)
                                           : EndpointReply{200, std::move(reply.text), nullptr};
    if (cmd == "exitServer") {
        out.afterWrite = [] {
            try {
                std::thread([] {
                    std::this_thread::sleep_for(std::chrono::seconds(2));
                    delayedExit();
                }).detach();
            } catch (const std::system_error&) {
                // No thread for the timer: the exit that was promised happens now instead.
                delayedExit();
            }
        };
    }
    return out;
}

void delayedExit() {
    (void)gDownloader.pauseWorks({}, true);
    gDebuger.uninit();
    gDB.close();
    std::_Exit(0);
}
