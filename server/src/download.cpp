#include "download.h"

#include "cache.h"
#include "configInfo.h"
#include "downloader.h"
#include "metadata.h"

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

CmdReply parseVideoCmd(const json& request) {
    Result<ojson> videos = parseVideoInfos(gCache, gConfig.exeDir, textList(request, "url"),
                                           memberText(request, "cookiePath"));
    int code = 0;
    if (videos.error) {
        code = videos.error->number == 308 ? 308 : 307;
    }
    return success(rc(code, "", "data.video", videos.value));
}

namespace {

// The task list written as text: a thousand tasks are too many to build as a document first.
CmdReply listReply(bool finished) {
    CmdReply reply;
    reply.text = R"({"code":0,"msg":"success","data":{"download":)" +
                 gDownloader.downloadVideosText(finished) + "}}";
    return reply;
}

CmdReply fromError(const MaybeError& err) {
    return err ? failure(*err) : success(rc(0));
}

}  // namespace

CmdReply downloadCmd(const json& request) {
    const json* video = member(request, "video");
    return fromError(
        gDownloader.download(video ? *video : json(), memberText(request, "cookiePath")));
}

CmdReply listCmd(const json&) {
    return listReply(false);
}

CmdReply getDownloadFinishCmd(const json&) {
    return listReply(true);
}

CmdReply pauseDownloadCmd(const json& request) {
    return fromError(gDownloader.pauseWorks(textList(request, "id"), memberBool(request, "isAll")));
}

CmdReply resumeDownloadCmd(const json& request) {
    return fromError(
        gDownloader.resumeWorks(textList(request, "id"), memberBool(request, "isAll")));
}

CmdReply deleteDownloadCmd(const json& request) {
    return fromError(gDownloader.deleteWorks(textList(request, "id"), memberBool(request, "isAll"),
                                             memberBool(request, "isFinished")));
}

CmdReply renameDownloadCmd(const json& request) {
    return fromError(
        gDownloader.renameWork(memberText(request, "id"), memberText(request, "name")));
}
