#include "metadata.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <tuple>

#include "answerSkimmer.h"
#include "cache.h"
#include "cmd.h"
#include "debuger.h"
#include "downloadInfo.h"
#include "downloadSeam.h"
#include "formater.h"
#include "httpClient.h"
#include "textFormat.h"
#include "utils.h"

namespace {

// The first bytes read of a media file: enough for the boxes before its description and the
// description's header in a file made for streaming; then the description itself, up to a
// bound (a movie box of a few hours of video).
constexpr size_t kBoxHeaderBytes = 1024;
constexpr size_t kDescriptionLimit = size_t{4} << 20;

// The description of the media file at a web link, in ffprobe's JSON form. An MP4 file made
// for streaming states it in its movie box at the start, read with two ranged GETs (the box's
// header, then the box) in a few milliseconds; ffprobe, which takes a tenth of a second to
// start, reads every other file. Like ffprobe, with the proxy of the environment and no
// cookies.
json describeLink(const std::string& exeDir, const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        auto success = [](const Result<HeadFacts>& got) {
            return !got.error && (got.value.status == 200 || got.value.status == 206);
        };
        Result<HeadFacts> head = headRequest(url, "", "", {}, toolTimeLimit(), kBoxHeaderBytes);
        size_t end = success(head) ? mp4MovieEnd(head.value.firstBytes, kDescriptionLimit) : 0;
        if (end > head.value.firstBytes.size()) {
            head = headRequest(url, "", "", {}, toolTimeLimit(), end);
        }
        if (end > 0 && success(head) && head.value.firstBytes.size() >= end) {
            Mp4Movie movie = mp4Movie(head.value.firstBytes);
            if (movie.height > 0 && movie.seconds > 0) {
                json probe;
                probe["streams"] = json::array(
                    {{{"codec_type", "video"}, {"width", movie.width}, {"height", movie.height}}});
                probe["format"]["duration"] = movie.seconds;
                if (head.value.length > 0) {
                    probe["format"]["size"] = head.value.length;
                }
                return probe;
            }
        }
    }
    return parseJSON(ffprobeGetUrlInfo(exeDir, url));
}

// The text of a manifest at a web link, at most kManifestLimit bytes: one GET, else (a failed
// transfer, an answer that is no success) ffmpeg as before.
std::string fetchManifest(const std::string& exeDir, const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        Result<HeadFacts> got = headRequest(url, "", "", {}, toolTimeLimit(), kManifestLimit + 1);
        if (!got.error && (got.value.status == 200 || got.value.status == 206)) {
            return got.value.firstBytes.size() > kManifestLimit ? std::string()
                                                                : std::move(got.value.firstBytes);
        }
    }
    return ffmpegFetchText(exeDir, url);
}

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
    json probe = describeLink(exeDir, file);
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

// The lines of a text, without their line ends.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        out.push_back(line);
    }
    return out;
}

// A leading decimal number ("4.004," gives 4.004); 0 when there is none.
double leadingNumber(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') {
            digits += c;
        } else {
            break;
        }
    }
    if (digits.empty()) {
        return 0;
    }
    char* end = nullptr;
    double value = std::strtod(digits.c_str(), &end);
    return std::isfinite(value) && value > 0 ? value : 0;
}

// `reference` resolved against the address `base` (absolute, root-relative or relative).
std::string resolveAddress(const std::string& base, std::string_view reference) {
    std::string ref(reference);
    if (ref.starts_with("http://") || ref.starts_with("https://")) {
        return ref;
    }
    size_t scheme = base.find("://");
    if (scheme == std::string::npos) {
        return {};
    }
    size_t hostEnd = base.find('/', scheme + 3);
    std::string origin = base.substr(0, hostEnd);
    if (ref.starts_with("/")) {
        return origin + ref;
    }
    std::string path = hostEnd == std::string::npos ? "/" : base.substr(hostEnd);
    path = path.substr(0, path.find_first_of("?#"));
    return origin + path.substr(0, path.rfind('/') + 1) + ref;
}

// yt-dlp states no length for a DASH or HLS manifest, nor for a page that embeds one; the
// manifest itself does. Only the manifest texts are read (never the media), within the bounds
// of every probe.
double manifestSeconds(const std::string& exeDir, const std::string& url) {
    std::string text = fetchManifest(exeDir, url);
    if (text.find("<MPD") != std::string::npos) {
        return dashDuration(text);
    }
    if (!text.starts_with("#EXTM3U")) {
        return 0;
    }
    if (double seconds = hlsDuration(text); seconds > 0) {
        return seconds;
    }
    std::string playlist = hlsFirstPlaylist(text, url);
    return playlist.empty() ? 0 : hlsDuration(fetchManifest(exeDir, playlist));
}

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
    if (double seconds = manifestSeconds(exeDir, manifest); seconds > 0) {
        info["duration"] = seconds;
    }
}

// What the probes above add to the answer of one video: its length, and the height,
// resolution and size of its one format.
ojson probedMembers(const ojson& info) {
    ojson facts = ojson::object();
    if (const ojson* duration = member(info, "duration")) {
        facts["duration"] = *duration;
    }
    const ojson* formats = member(info, "formats");
    if (formats && formats->is_array() && formats->size() == 1 && (*formats)[0].is_object()) {
        for (const char* key : {"height", "resolution", "filesize"}) {
            if (const ojson* value = member((*formats)[0], key)) {
                facts["format"][key] = *value;
            }
        }
    }
    return facts;
}

// yt-dlp's answer with the facts the probes found written into it, so that a cache hit needs
// no probe again (a described format and a known length are not probed). The answer as it
// was when the probes added nothing or it cannot be read.
std::string withProbedFacts(const std::string& answer, const ojson& before, const ojson& after) {
    if (before == after) {
        return answer;
    }
    ojson whole = parseOrderedJSON(answer);
    if (!whole.is_object()) {
        return answer;
    }
    if (const ojson* duration = member(after, "duration")) {
        whole["duration"] = *duration;
    }
    if (const ojson* format = member(after, "format")) {
        ojson* formats = whole.contains("formats") ? &whole["formats"] : nullptr;
        if (!formats || !formats->is_array() || formats->size() != 1 ||
            !(*formats)[0].is_object()) {
            return answer;
        }
        for (const auto& [key, value] : format->items()) {
            (*formats)[0][key] = value;
        }
    }
    return dumpJSON(whole);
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

double dashDuration(std::string_view manifest) {
    constexpr std::string_view key = "mediaPresentationDuration=\"";
    size_t at = manifest.find(key);
    if (at == std::string_view::npos) {
        return 0;
    }
    std::string_view value = manifest.substr(at + key.size());
    value = value.substr(0, value.find('"'));
    // PnDTnHnMnS; the date part beyond days does not occur in a presentation's length.
    if (!value.starts_with("P")) {
        return 0;
    }
    double seconds = 0;
    bool time = false;
    for (size_t i = 1; i < value.size();) {
        if (value[i] == 'T') {
            time = true;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < value.size() &&
               ((value[end] >= '0' && value[end] <= '9') || value[end] == '.')) {
            ++end;
        }
        if (end == i || end == value.size()) {
            return 0;
        }
        double number = leadingNumber(value.substr(i, end - i));
        char unit = value[end];
        if (!time && unit == 'D') {
            seconds += number * 86400;
        } else if (time && unit == 'H') {
            seconds += number * 3600;
        } else if (time && unit == 'M') {
            seconds += number * 60;
        } else if (time && unit == 'S') {
            seconds += number;
        } else {
            return 0;
        }
        i = end + 1;
    }
    return seconds;
}

double hlsDuration(std::string_view playlist) {
    double seconds = 0;
    bool ends = false;
    for (std::string_view line : lines(playlist)) {
        if (line.starts_with("#EXTINF:")) {
            seconds += leadingNumber(line.substr(8));
        } else if (line.starts_with("#EXT-X-ENDLIST")) {
            ends = true;
        }
    }
    return ends ? seconds : 0;
}

std::string hlsFirstPlaylist(std::string_view master, const std::string& base) {
    bool variantNext = false;
    std::string rendition;
    for (std::string_view line : lines(master)) {
        if (line.starts_with("#EXT-X-STREAM-INF")) {
            variantNext = true;
        } else if (variantNext && !line.empty() && !line.starts_with("#")) {
            return resolveAddress(base, line);
        } else if (rendition.empty() && line.starts_with("#EXT-X-MEDIA:") &&
                   line.find("TYPE=AUDIO") != std::string_view::npos) {
            if (size_t uri = line.find("URI=\""); uri != std::string_view::npos) {
                std::string_view rest = line.substr(uri + 5);
                rendition = resolveAddress(base, rest.substr(0, rest.find('"')));
            }
        }
    }
    return rendition;
}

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

namespace {

// What parsing one link gave: its records, or the failure of its query (with yt-dlp's output,
// for the single-link messages) or of its one video's record; and, of a flat listing, the
// records still pending (their indexes among `records`).
struct LinkOutcome {
    std::vector<ojson> records;
    std::vector<PendingEntry> pending;
    MaybeError queryError;
    std::string queryOutput;
    MaybeError recordError;
};

// The link of a playlist's entry: the address a listed entry points at, else its page.
std::string entryLink(const ojson& entry) {
    std::string type = memberText(entry, "_type");
    std::string url = memberText(entry, "url");
    if ((type == "url" || type == "url_transparent") && !url.empty()) {
        return url;
    }
    std::string page = memberText(entry, "webpage_url");
    return page.empty() ? url : page;
}

// The last part of a link's path, without its query, fragment and extension ("clip" of
// "http://host/a/clip.mp4?n=1"), as yt-dlp names a file it knows nothing else of.
std::string lastPart(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    if (size_t scheme = path.find("://"); scheme != std::string::npos) {
        size_t slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? "" : path.substr(slash);
    }
    while (!path.empty() && path.back() == '/') {
        path.pop_back();
    }
    std::string name = path.substr(path.rfind('/') + 1);
    if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    return name;
}

// Percent escapes and "+" of a query value decoded.
std::string queryDecoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        auto hex = [](char c) {
            return c >= '0' && c <= '9'   ? c - '0'
                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                          : -1;
        };
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// The id a listed entry will have once yt-dlp reads it: its own, else the one yt-dlp carries
// in the link's fragment for it (a feed item's guid), else the link's last part.
std::string entryId(const ojson& entry, const std::string& link) {
    if (std::string id = memberText(entry, "id"); !id.empty()) {
        return id;
    }
    constexpr std::string_view smuggled = "#__youtubedl_smuggle=";
    if (size_t at = link.find(smuggled); at != std::string::npos) {
        json data = parseJSON(queryDecoded(std::string_view(link).substr(at + smuggled.size())));
        if (std::string id = memberText(data, "force_videoid"); !id.empty()) {
            return id;
        }
    }
    return lastPart(link);
}

// Whether the listing tells all the catalogue needs of an entry: every format states its size,
// or its bit rate over a known length.
bool describedFully(const ojson& entry) {
    const ojson* formats = member(entry, "formats");
    if (!formats || !formats->is_array() || formats->empty()) {
        return false;
    }
    bool length = memberDouble(entry, "duration") > 0;
    return std::all_of(formats->begin(), formats->end(), [&](const ojson& f) {
        return memberInt(f, "filesize") > 0 || memberInt(f, "filesize_approx") > 0 ||
               (length && (memberDouble(f, "tbr") > 0 || memberDouble(f, "abr") > 0 ||
                           memberDouble(f, "vbr") > 0));
    });
}

// The link of an entry of the playlist page `page` that is the entry's own: a video embedded in
// the page shares the page's address, and a download of that would fetch every video of the
// page; when it is one file, its file's address.
std::string ownLink(const ojson& entry, const std::string& page) {
    std::string link = entryLink(entry);
    const ojson* formats = member(entry, "formats");
    if (link != page || !formats || !formats->is_array() || formats->size() != 1) {
        return link;
    }
    std::string protocol = memberText((*formats)[0], "protocol");
    std::string file = memberText((*formats)[0], "url");
    return (protocol == "http" || protocol == "https") && !file.empty() ? file : link;
}

// The record of a listed entry of the playlist page `page` from what the listing has, pending.
ojson listedRecord(const ojson& entry, const std::string& page, Cache& cache) {
    std::string link = ownLink(entry, page);
    bool isLive = memberBool(entry, "is_live");
    ojson record = ojson::object();
    record["id"] = formatText("%s_%d", entryId(entry, entryLink(entry)), uniqueNanos());
    std::string title = memberText(entry, "title");
    record["name"] = displayTitle(title.empty() ? lastPart(entryLink(entry)) : title);
    record["url"] = link;
    record["videoTime"] = formatDuration(memberInt(entry, "duration"));
    record["thumbnail"] = memberText(entry, "thumbnail");
    record["isLive"] = isLive;
    record["liveStatus"] = memberText(entry, "live_status");
    record["wasLive"] = memberBool(entry, "was_live");
    record["pending"] = true;
    cache.live(link, isLive);
    return record;
}

// yt-dlp's answer as a parse reads it: skimmed, except a playlist's for a flat listing, which is
// read whole once (the addresses of its entries and of their files are what a fill starts
// from). `whole` tells which.
ojson readAnswer(std::string_view text, bool flat, bool& whole) {
    whole = false;
    if (flat) {
        if (std::optional<std::optional<std::string_view>> entries = skimTopMember(text, "entries");
            entries && *entries) {
            whole = true;
            return parseOrderedJSON(text);
        }
    }
    return parseVideoAnswer(text);
}

LinkOutcome parseLink(Cache& cache, const std::string& exeDir, const std::string& url,
                      const std::string& cookiePath, bool flat = false) {
    LinkOutcome outcome;
    debug("url: %s", url);
    ojson info;
    bool whole = false;
    bool hit = false;
    Result<std::string> cached = cache.load(url);
    if (!cached.error) {
        info = readAnswer(cached.value, flat, whole);
        hit = !info.is_discarded();  // an empty or cut-off file is a miss
    }
    Result<std::string> query;
    bool worthStoring = false;
    if (!hit) {
        query = ytdlpGetVideoInfo(exeDir, url, cookiePath, flat);
        if (!query.error) {
            info = readAnswer(query.value, flat, whole);
            worthStoring = !info.is_discarded();
        }
    }
    if (query.error) {
        outcome.queryError = query.error;
        outcome.queryOutput = std::move(query.value);
        return outcome;
    }
    if (const ojson* entries = member(info, "entries"); entries && entries->is_array()) {
        // A flat listing is no answer for a caller that wants every entry described.
        worthStoring = worthStoring && !flat;
        // The entries whole, with the addresses of their files: a flat listing is read whole,
        // and an answer is read whole once more when some entry is embedded in its page (shares
        // the page's address).
        std::string page = memberText(info, "webpage_url");
        ojson wholeAnswer;
        const ojson* wholeEntries = whole ? entries : nullptr;
        if (!whole && std::any_of(entries->begin(), entries->end(), [&](const ojson& entry) {
                return memberText(entry, "webpage_url") == page;
            })) {
            wholeAnswer = parseOrderedJSON(hit ? cached.value : query.value);
            wholeEntries = member(wholeAnswer, "entries");
        }
        if (wholeEntries &&
            (!wholeEntries->is_array() || wholeEntries->size() != entries->size())) {
            wholeEntries = nullptr;
        }
        for (size_t i = 0; i < entries->size(); ++i) {
            const ojson& entry = (*entries)[i];
            const ojson* full = wholeEntries ? &(*wholeEntries)[i] : nullptr;
            if (flat && full && !describedFully(entry)) {
                PendingEntry listed{outcome.records.size(), listedRecord(*full, page, cache),
                                    *full};
                outcome.records.push_back(listed.record);
                outcome.pending.push_back(std::move(listed));
                continue;
            }
            Result<ojson> record = gDefaultFormater.videoInfo(entry, cache);
            if (record.error) {
                debug("%v", *record.error);
                worthStoring = false;
                continue;
            }
            if (full) {
                record.value["url"] = ownLink(*full, page);
            }
            outcome.records.push_back(std::move(record.value));
        }
        // One entry is filled before the reply: a single video is shown whole.
        if (outcome.records.size() == 1 && outcome.pending.size() == 1) {
            outcome.records[0] = fillEntry(cache, exeDir, outcome.pending[0], cookiePath);
            outcome.pending.clear();
        }
    } else {
        ojson before = probedMembers(info);
        describeDirectFile(exeDir, info, hit ? cached.value : query.value);
        describeManifest(exeDir, info);
        if (worthStoring) {
            query.value = withProbedFacts(query.value, before, probedMembers(info));
        }
        dropLoneVideoNumber(info);
        Result<ojson> record = gDefaultFormater.videoInfo(info, cache);
        if (record.error) {
            outcome.recordError = record.error;
            return outcome;
        }
        outcome.records.push_back(std::move(record.value));
    }
    if (worthStoring) {
        cache.insert(url, query.value);
    }
    return outcome;
}

}  // namespace

void forEachBounded(size_t count, size_t width, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    auto drain = [&] {
        for (size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    std::vector<std::thread> helpers;
    for (size_t n = 1; n < std::min(count, width); ++n) {
        try {
            helpers.emplace_back(drain);
        } catch (const std::system_error& e) {
            // No thread to be had: the ones there are (this one at least) do the rest.
            debug("parse helper not started: %v", e.what());
            break;
        }
    }
    drain();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

Result<ojson> parseVideoInfos(Cache& cache, const std::string& exeDir,
                              const std::vector<std::string>& urls, const std::string& cookiePath,
                              std::vector<LinkFailure>* failures,
                              std::vector<PendingEntry>* pending) {
    Result<ojson> result;
    result.value = ojson::array();
    // A link named twice is asked once: its first place is parsed with the other links, its
    // repetitions afterwards, when the cache holds the answer.
    std::vector<size_t> first;
    std::vector<size_t> repeated;
    std::set<std::string_view> seen;
    for (size_t i = 0; i < urls.size(); ++i) {
        (seen.insert(urls[i]).second ? first : repeated).push_back(i);
    }
    std::vector<LinkOutcome> outcomes(urls.size());
    for (const std::vector<size_t>* round : {&first, &repeated}) {
        forEachBounded(round->size(), kParallelParses, [&](size_t n) {
            size_t i = (*round)[n];
            outcomes[i] = parseLink(cache, exeDir, urls[i], cookiePath, pending != nullptr);
        });
    }
    // The outcomes in the order of the links, as if they had been parsed one after another.
    for (size_t i = 0; i < urls.size(); ++i) {
        LinkOutcome& outcome = outcomes[i];
        if (outcome.queryError) {
            addFailure(failures, urls[i], failureReason(outcome.queryOutput));
            if (urls.size() > 1) {
                debug("get video info of %s with err: %s", urls[i],
                      firstErrorLine(outcome.queryOutput));
                result.error = outcome.queryError;
                continue;
            }
            debug("get video info with err: %s", outcome.queryOutput);
            if (outcome.queryOutput.find("rate-limit reached or login required") !=
                    std::string::npos ||
                outcome.queryOutput.find("cookies") != std::string::npos) {
                result.error = Error(ErrorCode::loginRequired);
            } else {
                result.error = outcome.queryError;
            }
            return result;
        }
        if (outcome.recordError) {
            addFailure(failures, urls[i], "noVideo");
            result.value = ojson();
            result.error = outcome.recordError;
            return result;
        }
        if (pending) {
            for (PendingEntry& entry : outcome.pending) {
                entry.index += result.value.size();
                pending->push_back(std::move(entry));
            }
        }
        for (ojson& record : outcome.records) {
            result.value.push_back(std::move(record));
        }
    }
    return result;
}

namespace {

// How long a HEAD request of an entry's file may take.
constexpr std::chrono::seconds kHeadLimit{15};
// The first bytes of an entry's file read with its type and size: the movie box of a short MP4
// made for streaming lies within them.
constexpr size_t kMovieHeadBytes = 64 * 1024;

// The reason of a HEAD answer that gave no file, in LinkFailure's words.
std::string headFailureReason(const Result<HeadFacts>& head) {
    if (head.error) {
        return failureReason("ERROR: " + head.error->cause());
    }
    return failureReason(
        formatText("ERROR: HTTP Error %d", static_cast<int64_t>(head.value.status)));
}

bool isHttpAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The headers yt-dlp would send for a format (its User-Agent and Referer).
std::vector<std::string> requestHeaders(const ojson& format) {
    std::vector<std::string> headers;
    if (const ojson* given = member(format, "http_headers"); given && given->is_object()) {
        for (const char* name : {"User-Agent", "Referer"}) {
            if (std::string value = memberText(*given, name);
                !value.empty() && value.find_first_of("\r\n") == std::string::npos) {
                headers.push_back(std::string(name) + ": " + value);
            }
        }
    }
    return headers;
}

// The file type of a media file: its link's extension when it names one, else its media type.
std::string mediaExt(const std::string& link, const std::string& contentType) {
    std::string path = link.substr(0, link.find_first_of("?#"));
    std::string ext = path.substr(path.rfind('/') + 1);
    ext = ext.rfind('.') == std::string::npos ? "" : ext.substr(ext.rfind('.') + 1);
    for (char& c : ext) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!ext.empty()) {
        return ext;
    }
    static constexpr std::pair<std::string_view, std::string_view> types[] = {
        {"video/mp4", "mp4"},  {"video/webm", "webm"}, {"video/x-matroska", "mkv"},
        {"audio/mpeg", "mp3"}, {"audio/mp4", "m4a"},   {"audio/wav", "wav"}};
    for (const auto& [type, name] : types) {
        if (contentType == type) {
            return std::string(name);
        }
    }
    return contentType.substr(contentType.find('/') + 1);
}

}  // namespace

ojson fillEntry(Cache& cache, const std::string& exeDir, const PendingEntry& pending,
                const std::string& cookiePath) {
    const ojson& entry = pending.entry;
    auto asListed = [&](ojson record) {
        record["id"] = pending.record["id"];
        return record;
    };
    // A direct file keeps the link it was listed with (its file's, when it is embedded in a page).
    auto asListedFile = [&](ojson record) {
        record["url"] = pending.record["url"];
        return asListed(std::move(record));
    };
    auto failed = [&](const std::string& reason) {
        ojson record = pending.record;
        record["pending"] = false;
        record["failed"] = reason;
        return record;
    };
    const std::string proxy = proxyOfSystem();

    // The listing names the files: each one's size from its HEAD.
    if (const ojson* formats = member(entry, "formats");
        formats && formats->is_array() &&
        std::any_of(formats->begin(), formats->end(), [](const ojson& f) {
            return isHttpAddress(memberText(f, "url")) &&
                   (memberText(f, "protocol") == "http" || memberText(f, "protocol") == "https");
        })) {
        ojson info = entry;
        std::string reason;
        bool sized = false;
        for (ojson& format : info["formats"]) {
            std::string address = memberText(format, "url");
            std::string protocol = memberText(format, "protocol");
            if (!isHttpAddress(address) || (protocol != "http" && protocol != "https") ||
                memberInt(format, "filesize") > 0) {
                continue;
            }
            Result<HeadFacts> head =
                headRequest(address, cookiePath, proxy, requestHeaders(format), kHeadLimit);
            if (!head.error && head.value.status / 100 == 2 && head.value.length > 0) {
                format["filesize"] = head.value.length;
                sized = true;
            } else if (reason.empty()) {
                reason = headFailureReason(head);
            }
        }
        if (!sized && !reason.empty()) {
            return failed(reason);
        }
        Result<ojson> record = gDefaultFormater.videoInfo(info, cache);
        return record.error ? failed("noVideo") : asListedFile(std::move(record.value));
    }

    // The entry's link is a media file itself: described as yt-dlp describes a direct link.
    std::string link = entryLink(entry);
    if (isHttpAddress(link)) {
        // A link named as an MP4 is read from its first bytes, which also state its picture's
        // size; any other gets a HEAD.
        std::string named = mediaExt(link, "");
        bool movie = named == "mp4" || named == "m4v" || named == "mov";
        Result<HeadFacts> head =
            headRequest(link, cookiePath, proxy, {}, kHeadLimit, movie ? kMovieHeadBytes : 0);
        const std::string& type = head.value.contentType;
        if (!head.error && head.value.status / 100 == 2 &&
            (type.starts_with("video/") || type.starts_with("audio/"))) {
            bool audio = type.starts_with("audio/");
            std::string ext = mediaExt(link, type);
            ojson format = ojson::object();
            format["format_id"] = ext;
            format["url"] = link;
            format["ext"] = ext;
            format["protocol"] = link.substr(0, link.find(':'));
            if (audio) {
                format["vcodec"] = "none";
            }
            format["video_ext"] = audio ? "none" : ext;
            format["audio_ext"] = audio ? ext : "none";
            format["format"] = ext + " - unknown";
            if (head.value.length > 0) {
                format["filesize"] = head.value.length;
            }
            // yt-dlp knows no height of a direct file; an MP4 made for streaming states it in
            // its first bytes.
            if (auto [width, height] = mp4PictureSize(head.value.firstBytes); height > 0) {
                format["width"] = width;
                format["height"] = height;
                format["resolution"] = formatText("%dx%d", width, height);
            }
            ojson info = ojson::object();
            info["id"] = entryId(entry, link);
            info["title"] = pending.record["name"];
            info["webpage_url"] = link;
            if (const ojson* duration = member(entry, "duration")) {
                info["duration"] = *duration;
            }
            info["thumbnail"] = pending.record["thumbnail"];
            info["formats"] = ojson::array({std::move(format)});
            Result<ojson> record = gDefaultFormater.videoInfo(info, cache);
            return record.error ? failed("noVideo") : asListed(std::move(record.value));
        }
    }

    // Anything else is read as a link of its own.
    LinkOutcome outcome = parseLink(cache, exeDir, link, cookiePath);
    if (outcome.queryError) {
        debug("fill of %s failed: %s", link, firstErrorLine(outcome.queryOutput));
        return failed(failureReason(outcome.queryOutput));
    }
    if (outcome.recordError || outcome.records.empty()) {
        return failed("noVideo");
    }
    // An entry that is a playlist itself stands for its first video.
    return asListed(std::move(outcome.records.front()));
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

namespace {

uint64_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Calls found(content) for each box of type `type` among the boxes that fill `data`, until it
// returns true; true when it did.
bool findBoxes(std::string_view data, std::string_view type,
               const std::function<bool(std::string_view)>& found) {
    for (size_t at = 0; at + 8 <= data.size();) {
        uint64_t size = bigEndian(data, at, 4);
        size_t header = 8;
        if (size == 1) {
            if (at + 16 > data.size()) {
                return false;
            }
            size = bigEndian(data, at + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = data.size() - at;
        }
        if (size < header || size > data.size() - at) {
            return false;  // cut off by the end of the bytes read, or broken
        }
        if (data.substr(at + 4, 4) == type &&
            found(data.substr(at + header, static_cast<size_t>(size) - header))) {
            return true;
        }
        at += static_cast<size_t>(size);
    }
    return false;
}

}  // namespace

std::pair<int64_t, int64_t> mp4PictureSize(std::string_view head) {
    std::pair<int64_t, int64_t> picture{0, 0};
    findBoxes(head, "moov", [&](std::string_view movie) {
        return findBoxes(movie, "trak", [&](std::string_view track) {
            return findBoxes(track, "tkhd", [&](std::string_view header) {
                // Width and height, 16.16 fixed point, follow the times, ids, layer, volume and
                // matrix: at 76 in a version 0 header, at 88 in a version 1 header (64-bit times).
                size_t at = !header.empty() && header[0] == 1 ? 88 : 76;
                if (header.size() < at + 8) {
                    return false;
                }
                auto width = static_cast<int64_t>(bigEndian(header, at, 4) >> 16);
                auto height = static_cast<int64_t>(bigEndian(header, at + 4, 4) >> 16);
                if (width > 0 && height > 0) {
                    picture = {width, height};
                    return true;
                }
                return false;  // a sound track
            });
        });
    });
    return picture;
}

size_t mp4MovieEnd(std::string_view head, size_t limit) {
    for (size_t at = 0; at + 16 <= head.size();) {
        uint64_t size = bigEndian(head, at, 4);
        std::string_view type = head.substr(at + 4, 4);
        if (size == 1) {
            size = bigEndian(head, at + 8, 8);
        }
        if (type == "moov") {
            return size >= 8 && at < limit && size <= limit - at ? at + static_cast<size_t>(size)
                                                                 : 0;
        }
        if ((type != "ftyp" && type != "free" && type != "skip" && type != "wide") || size < 8 ||
            size > limit) {
            return 0;  // media (or something else) before the description
        }
        at += static_cast<size_t>(size);
    }
    return 0;
}

Mp4Movie mp4Movie(std::string_view head) {
    Mp4Movie movie;
    std::tie(movie.width, movie.height) = mp4PictureSize(head);
    findBoxes(head, "moov", [&](std::string_view box) {
        if (findBoxes(box, "mvex", [](std::string_view) { return true; })) {
            return true;  // fragmented: no length here
        }
        return findBoxes(box, "mvhd", [&](std::string_view header) {
            // Version 0: 32-bit creation and change times, then the time scale and the length;
            // version 1: 64-bit times and a 64-bit length.
            bool wide = !header.empty() && header[0] == 1;
            size_t at = wide ? 20 : 12;
            if (header.size() < at + (wide ? 12 : 8)) {
                return false;
            }
            uint64_t scale = bigEndian(header, at, 4);
            uint64_t length = bigEndian(header, at + 4, wide ? 8 : 4);
            if (scale == 0 || length == 0 || length > (uint64_t{1} << 40)) {
                return true;
            }
            // As ffprobe states it: microseconds, rounded to the nearest.
            uint64_t micros = (length * 1000000 + scale / 2) / scale;
            movie.seconds = static_cast<double>(micros) / 1e6;
            return true;
        });
    });
    return movie;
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
