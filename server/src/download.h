// The download commands of the command endpoint: parse links, submit downloads, read the two
// task lists, and pause, resume, delete or rename tasks. Each reads its members into typed
// arguments and calls one operation of the metadata reader or the download scheduler.
#pragma once

#include "reply.h"

struct Server;

// parseVideo: the video-info records of the links in `url` (one text or an array), with the
// cookies file `cookiePath`. Always a normal reply: code 0, 307 when a link failed or a record
// could not be built (then `video` is null), 308 when the site wants a login.
// With "flat" true a playlist is listed flat: records the listing cannot describe come with
// "pending": true, and data.fill names the fill that completes them in the background.
[[nodiscard]] CmdReply parseVideoCmd(Server& server, const json& request);
// getParseFill {"fill": id}: {"done": bool, "video": every record of the parse, in order, filled
// or still pending}; error 20 for an unknown or expired fill. It only reads.
[[nodiscard]] CmdReply getParseFillCmd(Server& server, const json& request);
// cancelParseFill {"fill": id}: stops filling (code 0, also for an unknown id).
[[nodiscard]] CmdReply cancelParseFillCmd(Server& server, const json& request);

[[nodiscard]] CmdReply downloadCmd(Server& server, const json& request);
[[nodiscard]] CmdReply listCmd(Server& server, const json& request);
[[nodiscard]] CmdReply getDownloadFinishCmd(Server& server, const json& request);
[[nodiscard]] CmdReply pauseDownloadCmd(Server& server, const json& request);
[[nodiscard]] CmdReply resumeDownloadCmd(Server& server, const json& request);
[[nodiscard]] CmdReply deleteDownloadCmd(Server& server, const json& request);
[[nodiscard]] CmdReply renameDownloadCmd(Server& server, const json& request);
