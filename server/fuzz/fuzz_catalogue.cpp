// Feeds arbitrary JSON, as yt-dlp might print it, to the video-info record builder and the
// format catalogue: every member may be missing, null, of another type or huge. Nothing may
// crash, and what comes out must be JSON that can be written.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cache.h"
#include "debuger.h"
#include "formater.h"
#include "jsonValue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gDebuger.init(false, "");
    gCache.init("");
    return 0;
}

namespace {

void check(const Result<ojson>& record) {
    if (!record.error && !record.value.is_object()) {
        std::abort();
    }
    if (record.error && record.error->number != 303) {
        std::abort();
    }
    (void)dumpJSON(record.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ojson o = parseOrderedJSON(std::string_view(reinterpret_cast<const char*>(data), size));
    if (o.is_discarded()) {
        return 0;
    }
    check(gDefaultFormater.videoInfo(o));
    if (const ojson* entries = member(o, "entries"); entries && entries->is_array()) {
        for (const ojson& entry : *entries) {
            check(gDefaultFormater.videoInfo(entry));
        }
    }
    // The catalogue of any array, whatever the video's duration and flags say.
    const ojson& formats = o.is_array() ? o : (member(o, "formats") ? *member(o, "formats") : o);
    if (formats.is_array()) {
        int64_t duration = memberInt(o, "duration");
        for (bool live : {false, true}) {
            ojson catalogue = buildFormats(formats, duration, memberText(o, "webpage_url"), live);
            if (!catalogue.is_null() && !catalogue.is_object()) {
                std::abort();
            }
            (void)dumpJSON(catalogue);
        }
        for (const ojson& format : formats) {
            (void)calculateSize(format, duration, false);
            (void)calculateWidthAndHeight(memberText(format, "resolution"));
            (void)checkFormat("720", "https://www.tiktok.com/v", format);
        }
    }
    // Live flags are kept per link; keep the table small over millions of inputs.
    static int runs = 0;
    if (++runs % 4096 == 0) {
        gCache.init("");
    }
    return 0;
}
