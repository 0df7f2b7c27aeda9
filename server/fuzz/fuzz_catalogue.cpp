// Feeds arbitrary JSON, as yt-dlp might print it, to the video-info record builder and the
// format catalogue: every member may be missing, null, of another type or huge. Nothing may
// crash, what comes out must be JSON that can be written, and reading the answer with only
// the members records use must give the same record.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cache.h"
#include "db.h"
#include "debuger.h"
#include "formater.h"
#include "jsonValue.h"

namespace {

// The video-info cache the records write their live flags into; it needs no database.
Cache& records() {
    static DB db;
    static Cache cache{db};
    return cache;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gDebuger.init(false, "");
    records().init("");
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
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ojson o = parseOrderedJSON(text);
    // The fast reader refuses exactly what the JSON library refuses.
    ojson filtered = parseVideoAnswer(text);
    if (o.is_discarded() != filtered.is_discarded()) {
        std::abort();
    }
    if (o.is_discarded()) {
        return 0;
    }
    check(gDefaultFormater.videoInfo(o, records()));
    // The answer read with only what records use gives the same record.
    Result<ojson> whole = gDefaultFormater.videoInfo(o, records());
    Result<ojson> part = gDefaultFormater.videoInfo(filtered, records());
    if (whole.error.has_value() != part.error.has_value()) {
        std::abort();
    }
    if (!whole.error) {
        whole.value.erase("id");
        part.value.erase("id");
        if (whole.value != part.value) {
            std::abort();
        }
    }
    if (const ojson* entries = member(o, "entries"); entries && entries->is_array()) {
        for (const ojson& entry : *entries) {
            check(gDefaultFormater.videoInfo(entry, records()));
        }
    }
    // The catalogue of any array, whatever the video's duration and flags say.
    const ojson& formats = o.is_array() ? o : (member(o, "formats") ? *member(o, "formats") : o);
    if (formats.is_array()) {
        int64_t duration = memberInt(o, "duration");
        ojson catalogue = buildFormats(formats, duration, memberText(o, "webpage_url"));
        if (!catalogue.is_null() && !catalogue.is_object()) {
            std::abort();
        }
        (void)dumpJSON(catalogue);
        for (const ojson& format : formats) {
            (void)calculateSize(format, duration, false);
            (void)calculateWidthAndHeight(memberText(format, "resolution"));
            (void)checkFormat("720", "https://www.tiktok.com/v", format);
        }
    }
    // Live flags are kept per link; keep the table small over millions of inputs.
    static int runs = 0;
    if (++runs % 4096 == 0) {
        records().init("");
    }
    return 0;
}
