#include "download.h"

#include "context.h"
#include "metadata.h"
#include "textFormat.h"

CmdReply parseVideoCmd(Server& server, const json& request) {
    const std::vector<std::string> urls = textList(request, "url");
    if (urls.size() > kMaxParseLinks) {
        // Each link is a yt-dlp run and a cache file: a request may not ask for thousands.
        return success(
            rc(ErrorCode::parseFailed,
               formatText("at most %d links can be parsed at once, %d were given",
                          static_cast<int64_t>(kMaxParseLinks), static_cast<int64_t>(urls.size())),
               "data.video", ojson::array()));
    }
    // A caller that asks with "reasons" true also gets data.failed: each link that gave no
    // record, with its reason. Without it the reply stays as it always was.
    const bool reasons = memberBool(request, "reasons");
    // A caller that asks with "flat" true gets a playlist's entries as the listing names them,
    // pending, and data.fill, the fill that completes them (getParseFill).
    const bool flat = memberBool(request, "flat");
    const std::string cookiePath = memberText(request, "cookiePath");
    std::vector<LinkFailure> failures;
    std::vector<PendingEntry> pending;
    Result<ojson> videos =
        parseVideoInfos(server.cache, server.config.exeDir, urls, cookiePath,
                        reasons ? &failures : nullptr, flat ? &pending : nullptr);
    ErrorCode code = ErrorCode::success;
    if (videos.error) {
        code = videos.error->is(ErrorCode::loginRequired) ? ErrorCode::loginRequired
                                                          : ErrorCode::parseFailed;
    }
    ojson envelope = rc(code, "", "data.video", videos.value);
    if (reasons) {
        ojson failed = ojson::array();
        for (const LinkFailure& failure : failures) {
            failed.push_back({{"url", failure.url}, {"reason", failure.reason}});
        }
        envelope["data"]["failed"] = std::move(failed);
    }
    if (!pending.empty() && videos.value.is_array()) {
        envelope["data"]["fill"] = server.parseFills.start(
            server.cache, server.config.exeDir, videos.value, std::move(pending), cookiePath);
    }
    return success(std::move(envelope));
}

CmdReply getParseFillCmd(Server& server, const json& request) {
    std::optional<ParseFills::State> state = server.parseFills.read(memberText(request, "fill"));
    if (!state) {
        return failure(Error(ErrorCode::recordNotFound));
    }
    ojson data = ojson::object();
    data["done"] = state->done;
    data["video"] = std::move(state->records);
    return success(rc(ErrorCode::success, "", "data", data));
}

CmdReply cancelParseFillCmd(Server& server, const json& request) {
    server.parseFills.cancel(memberText(request, "fill"));
    return done(std::nullopt);
}

CmdReply downloadCmd(Server& server, const json& request) {
    // The task objects; none when `video` is no array (the scheduler refuses that).
    std::optional<std::vector<DownloadInfo>> videos;
    if (const json* video = member(request, "video"); video && video->is_array()) {
        videos.emplace();
        videos->reserve(video->size());
        for (const json& element : *video) {
            videos->emplace_back().loadFromJSON(element);
        }
    }
    return done(server.downloader.download(std::move(videos), memberText(request, "cookiePath")));
}

// The task lists are written as text: a thousand tasks are too many to build as a document
// first.
CmdReply listCmd(Server& server, const json&) {
    return listTextReply("download", server.downloader.downloadVideosText(false));
}

CmdReply getDownloadFinishCmd(Server& server, const json&) {
    return listTextReply("download", server.downloader.downloadVideosText(true));
}

CmdReply pauseDownloadCmd(Server& server, const json& request) {
    return done(
        server.downloader.pauseWorks(textList(request, "id"), memberBool(request, "isAll")));
}

CmdReply resumeDownloadCmd(Server& server, const json& request) {
    return done(
        server.downloader.resumeWorks(textList(request, "id"), memberBool(request, "isAll")));
}

CmdReply deleteDownloadCmd(Server& server, const json& request) {
    return done(server.downloader.deleteWorks(textList(request, "id"), memberBool(request, "isAll"),
                                              memberBool(request, "isFinished")));
}

CmdReply renameDownloadCmd(Server& server, const json& request) {
    return done(
        server.downloader.renameWork(memberText(request, "id"), memberText(request, "name")));
}
