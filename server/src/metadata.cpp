#include "metadata.h"

#include <cctype>
#include <charconv>
#include <initializer_list>

#include "cache.h"
#include "cmd.h"
#include "debuger.h"
#include "downloadInfo.h"
#include "downloadSeam.h"
#include "formater.h"
#include "utils.h"

namespace {

// yt-dlp describes a direct link to a media file as one format with no height, size or bit
// rate ("mp4 - unknown"), and so a page whose <video> names its file without attributes ("0 -
// unknown"): no quality could be offered for it. The file's own description fills in its
// picture height and size, and its length when yt-dlp knows none. `answer` is yt-dlp's whole
// answer, read again only for the address of an embedded file.
void describeDirectFile(const std::string& exeDir, ojson& info, std::string_view answer) {
    ojson* formats = info.is_object() && info.contains("formats") ? &info["formats"] : nullptr;
    if (!formats || !formats->is_array() || formats->size() != 1 || !(*formats)[0].is_object()) {
        return;
    }
    ojson& format = (*formats)[0];
    bool described = memberInt(format, "height") > 0 || memberInt(format, "filesize") > 0 ||
                     memberInt(format, "filesize_approx") > 0 || memberDouble(format, "tbr") > 0 ||
                     memberDouble(format, "abr") > 0 || memberDouble(format, "vbr") > 0;
    // A direct link's one format is named after the file's extension ("mp4 - unknown"): the
    // page is the file. An embedded file has an address of its own; a bare media playlist (an
    // "m3u8" protocol) is no file to describe.
    std::string ext = memberText(format, "video_ext");
    if (described || !isVideoExt(ext) || memberText(format, "protocol").starts_with("m3u8")) {
        return;
    }
    std::string file;
    if (memberText(format, "format").starts_with(ext + " - ")) {
        file = memberText(info, "webpage_url");
    } else {
        // The skimmed answer has no addresses of formats; this one is small (one format).
        json whole = parseJSON(answer);
        if (const json* all = member(whole, "formats");
            all && all->is_array() && all->size() == 1) {
            std::string protocol = memberText((*all)[0], "protocol");
            if (protocol == "http" || protocol == "https") {
                file = memberText((*all)[0], "url");
            }
        }
    }
    if (file.empty()) {
        return;
    }
    json probe = parseJSON(ffprobeGetUrlInfo(exeDir, file));
    if (const json* streams = member(probe, "streams"); streams && streams->is_array()) {
        for (const json& stream : *streams) {
            int64_t height = memberInt(stream, "height");
            if (memberText(stream, "codec_type") == "video" && height > 0) {
                format["height"] = height;
                if (int64_t width = memberInt(stream, "width"); width > 0) {
                    format["resolution"] = std::to_string(width) + "x" + std::to_string(height);
                }
                break;
            }
        }
    }
    const json* facts = member(probe, "format");
    if (!facts) {
        return;
    }
    if (int64_t size = memberInt(*facts, "size"); size > 0) {
        format["filesize"] = size;
    }
    if (double seconds = memberDouble(*facts, "duration");
        seconds > 0 && memberDouble(info, "duration") <= 0) {
        info["duration"] = seconds;
    }
}

// yt-dlp states no length for a DASH or HLS manifest, nor for a page that embeds one; the
// manifest itself does (DASH's mediaPresentationDuration, the sum of an HLS playlist's
// segments). ffprobe reads it, within the bounds of every probe.
void describeManifest(const std::string& exeDir, ojson& info) {
    const ojson* formats = info.is_object() ? member(info, "formats") : nullptr;
    if (!formats || !formats->is_array() || memberDouble(info, "duration") > 0) {
        return;
    }
    std::string manifest;
    for (const ojson& format : *formats) {
        if (manifest = memberText(format, "manifest_url"); !manifest.empty()) {
            break;
        }
    }
    if (manifest.empty()) {
        return;
    }
    json probe = parseJSON(ffprobeGetUrlInfo(exeDir, manifest));
    if (const json* facts = member(probe, "format")) {
        if (double seconds = memberDouble(*facts, "duration"); seconds > 0) {
            info["duration"] = seconds;
        }
    }
}

// yt-dlp's HTML5 reader numbers the videos of a page even when there is one: "Title (1)" with
// the id "page-1". A page of one video keeps the title it has.
void dropLoneVideoNumber(ojson& info) {
    std::string title = memberText(info, "title");
    if (memberText(info, "id").ends_with("-1") && title.ends_with(" (1)")) {
        info["title"] = title.substr(0, title.size() - 4);
    }
}

bool containsAny(const std::string& text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void addFailure(std::vector<LinkFailure>* failures, const std::string& url, std::string reason) {
    if (failures) {
        failures->push_back({url, std::move(reason)});
    }
}

}  // namespace

std::string firstErrorLine(std::string_view output) {
    std::string_view fallback;
    for (size_t start = 0; start < output.size();) {
        size_t end = output.find('\n', start);
        std::string_view line = output.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? output.size() : end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.starts_with("ERROR:")) {
            return std::string(line);
        }
        if (fallback.empty() && !line.empty() && line != "null") {
            fallback = line;
        }
    }
    return std::string(fallback);
}

std::string failureReason(std::string_view output) {
    std::string line = firstErrorLine(output);
    for (char& c : line) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (containsAny(line, {"http error 404", "http error 410"})) {
        return "notFound";
    }
    if (containsAny(line,
                    {"unsupported url", "no video formats found", "no video could be found"})) {
        return "noVideo";
    }
    if (containsAny(line, {"http error 401", "http error 403", "login", "log in", "sign in",
                           "cookies", "private video", "registered users", "members only",
                           "members-only", "authentication"})) {
        return "loginRequired";
    }
    if (containsAny(line, {"timed out", "http error 5", "http error 429", "connection refused",
                           "connection reset", "network is unreachable", "no route to host",
                           "name or service not known", "temporary failure in name resolution",
                           "getaddrinfo failed", "remote end closed connection"})) {
        return "noAnswer";
    }
    if (containsAny(line, {"is not a valid url", "urls are explicitly disabled",
                           "unsupported scheme", "unknown url type"})) {
        return "unsupported";
    }
    return "other";
}

Result<ojson> parseVideoInfos(Cache& cache, const std::string& exeDir,
                              const std::vector<std::string>& urls, const std::string& cookiePath,
                              std::vector<LinkFailure>* failures) {
    Result<ojson> result;
    result.value = ojson::array();
    for (const std::string& url : urls) {
        debug("url: %s", url);
        ojson info;
        bool hit = false;
        Result<std::string> cached = cache.load(url);
        if (!cached.error) {
            info = parseVideoAnswer(cached.value);
            hit = !info.is_discarded();  // an empty or cut-off file is a miss
        }
        Result<std::string> query;
        bool worthStoring = false;
        if (!hit) {
            query = ytdlpGetVideoInfo(exeDir, url, cookiePath);
            if (!query.error) {
                info = parseVideoAnswer(query.value);
                worthStoring = !info.is_discarded();
            }
        }
        if (query.error) {
            addFailure(failures, url, failureReason(query.value));
            if (urls.size() > 1) {
                debug("get video info of %s with err: %s", url, firstErrorLine(query.value));
                result.error = query.error;
                continue;
            }
            debug("get video info with err: %s", query.value);
            if (query.value.find("rate-limit reached or login required") != std::string::npos ||
                query.value.find("cookies") != std::string::npos) {
                result.error = Error(ErrorCode::loginRequired);
            } else {
                result.error = query.error;
            }
            return result;
        }
        if (const ojson* entries = member(info, "entries"); entries && entries->is_array()) {
            for (const ojson& entry : *entries) {
                Result<ojson> record = gDefaultFormater.videoInfo(entry, cache);
                if (record.error) {
                    debug("%v", *record.error);
                    worthStoring = false;
                    continue;
                }
                result.value.push_back(std::move(record.value));
            }
        } else {
            describeDirectFile(exeDir, info, hit ? cached.value : query.value);
            describeManifest(exeDir, info);
            dropLoneVideoNumber(info);
            Result<ojson> record = gDefaultFormater.videoInfo(info, cache);
            if (record.error) {
                addFailure(failures, url, "noVideo");
                result.value = ojson();
                result.error = record.error;
                return result;
            }
            result.value.push_back(std::move(record.value));
        }
        if (worthStoring) {
            cache.insert(url, query.value);
        }
    }
    return result;
}

YtdlpDownload ytdlpRequest(const DownloadInfo& task, int64_t quality, bool simulate) {
    YtdlpDownload request;
    request.url = task.url;
    request.quality = quality;
    request.ext = task.format;
    request.path = simulate ? task.path : task.tempPath;
    request.name = task.fileName;
    request.thumbnail = task.downloadThumbnail;
    request.subs = task.downloadSubtitle;
    request.langs = task.subtitleLang;
    request.simulate = simulate;
    request.cookiePath = task.cookiePath;
    request.live = task.isLive;
    request.start = false;
    request.title = task.name;
    return request;
}

MaybeError runDryRun(DownloadTools& tools, const YtdlpDownload& request, DryRunFacts& facts,
                     const StoreDryRun& storeCmd) {
    auto cmd = tools.prepare(request);
    if (cmd.error) {
        debug("get info failed with error: %v", cmd.error->message);
        return cmd.error;
    }
    if (storeCmd && !storeCmd(cmd.value, false)) {
        debug("get info failed with error: %v", "stopped");
        return Error(ErrorCode::failed, "stopped");
    }
    MaybeError err = cmd.value->start();
    if (!err && storeCmd && !storeCmd(cmd.value, true)) {
        (void)cmd.value->kill();
    }
    if (!err) {
        err = cmd.value->wait();
    }
    if (err) {
        debug("get info failed with error: %v", err->message);
        return err;
    }
    ojson info = parseOrderedJSON(cmd.value->output());
    int64_t size = memberInt(info, "filesize");
    if (size <= 0) {
        size = memberInt(info, "filesize_approx");
    }
    std::string thumbnail = memberText(info, "thumbnail");
    debug("get info: %d, %s", size, thumbnail);
    // What the dry run does not state is kept as the task came with it: a direct file states
    // no size, and a size of 0 would leave its download without progress.
    if (size > 0) {
        facts.totalSize = size;
    }
    if (!thumbnail.empty()) {
        facts.thumbnail = thumbnail;
    }
    const ojson* durationString = member(info, "duration_string");
    if (durationString && durationString->is_string() &&
        !durationString->get_ref<const std::string&>().empty()) {
        facts.videoTime = durationString->get<std::string>();
    } else if (int64_t seconds = memberInt(info, "duration"); seconds > 0) {
        facts.videoTime = formatDuration(seconds);
    } else if (facts.videoTime.empty()) {
        facts.videoTime = formatDuration(0);
    }
    return std::nullopt;
}

MaybeError getInfoByYTDLP(DownloadTools& tools, DownloadInfo& task, const StoreDryRun& storeCmd) {
    DryRunFacts facts{task.totalSize, task.thumbnail, task.videoTime};
    if (facts.known()) {
        return std::nullopt;
    }
    Result<int64_t> quality = qualityNumber(task.quality);
    if (quality.error) {
        debug("convert quality with error: %v", quality.error->message);
        quality.value = 480;
    }
    if (MaybeError err =
            runDryRun(tools, ytdlpRequest(task, quality.value, true), facts, storeCmd)) {
        return err;
    }
    task.totalSize = facts.totalSize;
    task.thumbnail = std::move(facts.thumbnail);
    task.videoTime = std::move(facts.videoTime);
    return std::nullopt;
}

Result<int64_t> qualityNumber(const std::string& quality) {
    Result<int64_t> result;
    std::string digits = quality.empty() ? "" : quality.substr(0, quality.size() - 1);
    std::string_view s(digits);
    if (s.starts_with('+')) {
        s.remove_prefix(1);
    }
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        result.error =
            Error::withMessage(ErrorCode::failed, formatText("strconv.Atoi: parsing %q: %s", digits,
                                                             ec == std::errc::result_out_of_range
                                                                 ? "value out of range"
                                                                 : "invalid syntax"));
        return result;
    }
    result.value = value;
    return result;
}

std::string defaultQuality(const std::string& format) {
    return format == "mp3" || format == "wav" ? "256K" : "720P";
}
