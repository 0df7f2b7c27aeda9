/*
 * Turns the conversion requests into calls on server.converter and the results into replies. Each
 * handler pulls its arguments out of the JSON with the member helpers, makes one call and keeps no
 * state of its own. Adding and starting tasks answer with the unfinished list as it stands after
 * the call, so the client needs no second request; the two getters answer with a list under
 * "convert", and the rest pass on only the outcome through done().
 */
#include "convert.h"

#include "context.h"
#include "debuger.h"

namespace {

// A success that carries the unfinished list, written as text once, under `key`.
CmdReply unfinishedList(Server& server, std::string_view key) {
    return listTextReply(key, server.converter.convertListText(false));
}

}  // namespace

CmdReply addConvertCmd(Server& server, const json& request) {
    const json* files = member(request, "file");
    // A missing or non-array "file" is answered as an empty list and not as a failure, even when
    // unfinished tasks exist.
    if (!files || !files->is_array()) {
        debug("files is not an array");
        return listTextReply("list", "[]");
    }
    std::vector<RefusedSource> refused;
    if (MaybeError err = server.converter.addConvert(textList(request, "file"), &refused)) {
        // An empty refused list means there is nothing to say about single files, so the error
        // goes back alone. Neither kind of error carries the unfinished list.
        if (refused.empty()) {
            return failure(*err);
        }
        // Which sources were left out and why; the others are added.
        ojson list = ojson::array();
        for (const RefusedSource& source : refused) {
            list.push_back(ojson{{"file", source.file},
                                 {"code", source.error.number},
                                 {"msg", source.error.message}});
        }
        return failure(*err, ojson{{"refused", std::move(list)}});
    }
    return unfinishedList(server, "list");
}

// The id is read as a number here, while renameConvert reads it as text and the handlers with
// several ids read a list of texts.
CmdReply saveConvertSettingCmd(Server& server, const json& request) {
    return done(server.converter.saveConvertSetting(
        memberInt(request, "id"), memberText(request, "audioBitrate"),
        memberText(request, "audioSampleRate"), memberInt(request, "volume"),
        memberText(request, "convertPath")));
}

CmdReply convertCmd(Server& server, const json& request) {
    // Unlike addConvert, a request without an array is an error here.
    const json* ids = member(request, "id");
    if (!ids || !ids->is_array()) {
        debug("ids is not an array");
        return failure(Error(ErrorCode::idsNotArray));
    }
    if (MaybeError err = server.converter.convert(textList(request, "id"))) {
        return failure(*err);
    }
    return unfinishedList(server, "list");
}

CmdReply getConvertCmd(Server& server, const json&) {
    return listTextReply("convert", server.converter.convertListText(false));
}

// Differs from getConvert only in the flag: both reply under "convert", so the key does not tell
// the client which list it holds.
CmdReply getConvertFinishCmd(Server& server, const json&) {
    return listTextReply("convert", server.converter.convertListText(true));
}

CmdReply deleteConvertCmd(Server& server, const json& request) {
    return done(server.converter.deleteWorks(textList(request, "id"), memberBool(request, "isAll"),
                                             memberBool(request, "isFinished")));
}

CmdReply pauseConvertCmd(Server& server, const json& request) {
    return done(server.converter.pauseWorks(textList(request, "id"), memberBool(request, "isAll")));
}

CmdReply resumeConvertCmd(Server& server, const json& request) {
    return done(
        server.converter.resumeWorks(textList(request, "id"), memberBool(request, "isAll")));
}

CmdReply renameConvertCmd(Server& server, const json& request) {
    return done(
        server.converter.renameWork(memberText(request, "id"), memberText(request, "name")));
}
