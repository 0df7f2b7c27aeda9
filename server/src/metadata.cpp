#include "metadata.h"

#include <charconv>

#include "cmd.h"
#include "debuger.h"
#include "utils.h"

namespace {

// "720P" -> 720: the quality text without its last character, as a decimal number.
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
        result.error = Error::withMessage(
            10, formatText("strconv.Atoi: parsing %q: %s", digits,
                           ec == std::errc::result_out_of_range ? "value out of range"
                                                                : "invalid syntax"));
        return result;
    }
    result.value = value;
    return result;
}

}  // namespace

MaybeError getInfoByYTDLP(DryRunTask& task, const StoreDryRun& storeCmd) {
    if (task.totalSize != 0 && !task.thumbnail.empty() && !task.videoTime.empty()) {
        return std::nullopt;
    }
    Result<int64_t> quality = qualityNumber(task.quality);
    if (quality.error) {
        debug("convert quality with error: %v", quality.error->message);
        quality.value = 480;
    }
    YtdlpDownload request;
    request.url = task.url;
    request.quality = quality.value;
    request.ext = task.format;
    request.path = task.path;
    request.name = task.fileName;
    request.thumbnail = task.downloadThumbnail;
    request.subs = task.downloadSubtitle;
    request.langs = task.subtitleLang;
    request.simulate = true;
    request.cookiePath = task.cookiePath;
    request.live = task.isLive;
    request.start = false;
    auto cmd = ytdlpDownloadVideo(request);
    if (cmd.error) {
        debug("get info failed with error: %v", cmd.error->message);
        return cmd.error;
    }
    if (storeCmd && !storeCmd(cmd.value)) {
        debug("get info failed with error: %v", "stopped");
        return Error(10, "stopped");
    }
    if (MaybeError err = cmd.value->run()) {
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
    task.totalSize = size;
    task.thumbnail = thumbnail;
    const ojson* durationString = member(info, "duration_string");
    if (durationString && durationString->is_string() &&
        !durationString->get_ref<const std::string&>().empty()) {
        task.videoTime = durationString->get<std::string>();
    } else {
        task.videoTime = formatDuration(memberInt(info, "duration"));
    }
    return std::nullopt;
}
