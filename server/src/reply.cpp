/*
 * Builds the JSON replies to commands and reads list members of requests. rc() and errorRC() build
 * the envelope as a document, and done() picks between success and failure. listTextReply() joins
 * text instead, so `list` and `key` must already be valid inside JSON.
 */
#include "reply.h"

ojson rc(int code, std::string_view msg, std::string_view key, const std::optional<ojson>& data,
         std::string_view raw) {
    ojson envelope = ojson::object();
    envelope["code"] = code;
    envelope["msg"] = msg.empty() ? errorMessage(code) : std::string(msg);
    // The first case that applies decides: no key, then `data`, then `raw`. An empty key therefore
    // drops both values.
    if (key.empty()) {
        envelope["data"] = ojson::object();
    } else if (data) {
        setAtPath(envelope, key, *data);
    } else if (raw.empty()) {
        envelope["data"] = ojson::object();
    } else {
        // Parsing is set to throw nothing: text that is not JSON comes back discarded and is
        // stored as a plain string instead.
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

CmdReply done(const MaybeError& err) {
    return err ? failure(*err) : success(rc(ErrorCode::success));
}

CmdReply listTextReply(std::string_view key, std::string_view list) {
    CmdReply reply;
    reply.text = R"({"code":0,"msg":"success","data":{")";
    reply.text += key;
    reply.text += "\":";
    reply.text += list;
    reply.text += "}}";
    return reply;
}

std::vector<std::string> textList(const json& request, std::string_view key) {
    std::vector<std::string> list;
    const json* value = member(request, key);
    if (!value || value->is_null()) {
        return list;
    }
    if (!value->is_array()) {
        list.push_back(jsonText(*value));
        return list;
    }
    list.reserve(value->size());
    for (const json& element : *value) {
        list.push_back(jsonText(element));
    }
    return list;
}
