#include "formater.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "cache.h"
#include "cmd.h"
#include "utf8.h"
#include "utils.h"

const DefaultFormater gDefaultFormater;

namespace {

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

// A double cut towards zero, held to the 64-bit range (NaN gives 0): bit rates and durations
// from outside may be anything.
int64_t truncateToInt(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? 0 : (value > 0 ? kInt64Max : -kInt64Max);
    }
    if (value >= 9.2233720368547758e18) {
        return kInt64Max;
    }
    if (value <= -9.2233720368547758e18) {
        return -kInt64Max;
    }
    return static_cast<int64_t>(value);
}

int64_t saturatingAdd(int64_t a, int64_t b) {
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    if (b > 0 && a > kInt64Max - b) {
        return kInt64Max;
    }
    if (b < 0 && a < lowest - b) {
        return lowest;
    }
    return a + b;
}

// rate (positive, from the table) times a duration, held to the 64-bit range.
int64_t saturatingMul(int64_t rate, int64_t duration) {
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    if (duration > 0 && duration > kInt64Max / rate) {
        return kInt64Max;
    }
    if (duration < 0 && duration < lowest / rate) {
        return lowest;
    }
    return rate * duration;
}

std::optional<int64_t> decimal(std::string_view s) {
    if (s.starts_with('+')) {
        s.remove_prefix(1);
    }
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::pair<int64_t, int64_t>> splitSize(std::string_view text) {
    size_t x = text.find('x');
    if (x == std::string_view::npos || text.find('x', x + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    auto width = decimal(text.substr(0, x));
    auto height = decimal(text.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Whether an audio format stands for a nominal rate: its note or description names it.
bool matchesRate(std::string_view rate, const std::string& note, const std::string& format) {
    struct Rule {
        std::string_view rate, note, format, number;
    };
    static constexpr Rule rules[] = {
        {"128k", "ultralow", "0 - audio only", "128"},
        {"256k", "low", "1 - audio only", "256"},
        {"320k", "medium", "2 - audio only", "320"},
    };
    for (const Rule& r : rules) {
        if (r.rate == rate) {
            return contains(note, r.note) || contains(format, r.format) ||
                   contains(note, r.number) || contains(format, r.number);
        }
    }
    return false;
}

constexpr std::string_view kRates[] = {"128k", "256k", "320k"};

// Record ids are the page id and the time; two records of one parse never share the time.
int64_t uniqueNanos() {
    static std::atomic<int64_t> last{0};
    int64_t now = nowNanos();
    int64_t previous = last.load();
    int64_t next = 0;
    do {
        next = std::max(now, previous + 1);
    } while (!last.compare_exchange_weak(previous, next));
    return next;
}

ojson subtitleEntries(const ojson& subtitles) {
    ojson list = ojson::array();
    for (const auto& [lang, value] : subtitles.items()) {
        std::string url;
        if (value.is_array() && !value.empty()) {
            url = memberText(value.front(), "url");
        } else if (value.is_object()) {
            url = memberText(value, "url");
        }
        ojson entry = ojson::object();
        entry["lang"] = lang;
        entry["url"] = url;
        entry["codec"] = "";
        entry["detail"] = value.is_array() || value.is_object() ? value : ojson();
        list.push_back(std::move(entry));
    }
    return list;
}

// What the height-class test reads of a format, taken once per format.
struct FormatFacts {
    std::string height;       // the height class as text, or the resolution's height, or empty
    std::string note;         // format_note, lower case
    std::string description;  // format, lower case

    static FormatFacts of(const ojson& format);
};

bool belongsToClass(std::string_view heightClass, std::string_view url, const FormatFacts& f) {
    if (contains(url, "tiktok.com")) {
        return f.height == heightClass;
    }
    if ((f.height.empty() || f.height == "0") && contains(url, "veoh.com")) {
        return heightClass == "480";
    }
    if (f.height == heightClass) {
        return true;
    }
    // The class followed by "p" anywhere in the note or the description.
    for (const std::string* text : {&f.note, &f.description}) {
        for (size_t pos = text->find(heightClass); pos != std::string::npos;
             pos = text->find(heightClass, pos + 1)) {
            if (pos + heightClass.size() < text->size() &&
                (*text)[pos + heightClass.size()] == 'p') {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int64_t calculateSizeByHD(int64_t height, int64_t duration) {
    int64_t rate = 21817;
    if (height > 2160) {
        rate = 3564229;
    } else if (height > 1440) {
        rate = 1764229;
    } else if (height > 1080) {
        rate = 914009;
    } else if (height > 720) {
        rate = 575406;
    } else if (height > 480) {
        rate = 300592;
    } else if (height > 360) {
        rate = 154665;
    } else if (height > 240) {
        rate = 81702;
    } else if (height > 144) {
        rate = 42817;
    }
    return saturatingMul(rate, duration);
}

int64_t calculateHeight(int64_t height) {
    for (int64_t c : kHeightClasses) {
        if (height <= c) {
            return c;
        }
    }
    return kHeightClasses.back();
}

std::pair<int64_t, int64_t> calculateWidthAndHeight(std::string_view resolution) {
    for (const auto& [name, size] : RESOLUTIONS) {
        if (name == resolution) {
            return splitSize(size).value_or(std::pair<int64_t, int64_t>{0, 0});
        }
    }
    if (auto size = splitSize(resolution)) {
        return {size->first, calculateHeight(size->second)};
    }
    return {0, 0};
}

Result<int64_t> calculateSize(const ojson& format, int64_t duration, bool skip) {
    Result<int64_t> result;
    int64_t size = memberInt(format, "filesize");
    if (size <= 0) {
        size = memberInt(format, "filesize_approx");
    }
    if (size <= 0) {
        double seconds = static_cast<double>(duration);
        double t = memberDouble(format, "tbr") * 1024;
        if (t > 0) {
            size = truncateToInt(0.125 * (t * seconds));
        } else {
            double a = memberDouble(format, "abr") * 1024;
            double v = memberDouble(format, "vbr") * 1024;
            if (a > 0) {
                a = a * seconds * 0.125;
            }
            if (v > 0) {
                v = v * seconds * 0.125;
            }
            size = truncateToInt(a + v);
        }
    }
    if (size <= 0 && !skip) {
        int64_t height = memberInt(format, "height");
        if (height <= 0) {
            height = calculateWidthAndHeight(memberText(format, "resolution")).second;
        }
        if (height <= 0) {
            height = 480;
        }
        size = calculateSizeByHD(height, duration);
    }
    if (size == 0) {
        result.error = Error(1);
        return result;
    }
    result.value = size;
    return result;
}

FormatFacts FormatFacts::of(const ojson& format) {
    FormatFacts facts;
    const ojson* height = member(format, "height");
    if (height && !jsonText(*height).empty()) {
        facts.height = std::to_string(calculateHeight(jsonInt(*height)));
    } else if (std::string resolution = memberText(format, "resolution"); !resolution.empty()) {
        facts.height = std::to_string(calculateWidthAndHeight(resolution).second);
    }
    facts.note = lower(memberText(format, "format_note"));
    facts.description = lower(memberText(format, "format"));
    return facts;
}

bool checkFormat(std::string_view heightClass, std::string_view url, const ojson& format) {
    return belongsToClass(heightClass, url, FormatFacts::of(format));
}

ojson buildFormats(const ojson& formats, int64_t duration, std::string_view url, bool isLive) {
    bool skip = false;
    for (const ojson& f : formats) {
        skip = skip || memberInt(f, "filesize") > 0 || memberInt(f, "filesize_approx") > 0;
    }
    // The size of each format once; a failed size is left out, or counts as 0 when live.
    std::vector<std::optional<int64_t>> sizes;
    sizes.reserve(formats.size());
    for (const ojson& f : formats) {
        Result<int64_t> size = calculateSize(f, duration, skip);
        if (size.error) {
            sizes.push_back(isLive ? std::optional<int64_t>(0) : std::nullopt);
        } else {
            sizes.push_back(size.value);
        }
    }

    ojson audio = ojson::object();
    int64_t audioSize = 0;
    size_t i = 0;
    for (const ojson& f : formats) {
        std::optional<int64_t> size = sizes[i++];
        if (!size) {
            continue;
        }
        std::string ext = memberText(f, "audio_ext");
        if (!isAudioExt(ext)) {
            continue;
        }
        std::string note = memberText(f, "format_note");
        std::string description = memberText(f, "format");
        for (std::string_view rate : kRates) {
            if (matchesRate(rate, note, description)) {
                audio[ext + "_sizes"][std::string(rate)] = *size;
                audioSize = std::max(audioSize, *size);
            }
        }
    }

    static const std::vector<std::string> classTexts = [] {
        std::vector<std::string> texts;
        for (int64_t c : kHeightClasses) {
            texts.push_back(std::to_string(c));
        }
        return texts;
    }();
    ojson video = ojson::object();
    i = 0;
    for (const ojson& f : formats) {
        std::optional<int64_t> size = sizes[i++];
        if (!size) {
            continue;
        }
        std::string ext = memberText(f, "video_ext");
        if (!isVideoExt(ext)) {
            continue;
        }
        FormatFacts facts = FormatFacts::of(f);
        for (const std::string& heightClass : classTexts) {
            if (belongsToClass(heightClass, url, facts)) {
                video[ext + "_sizes"][heightClass + "p"] = saturatingAdd(*size, audioSize);
            }
        }
    }

    ojson catalogue = ojson::object();
    if (!audio.empty()) {
        catalogue["audio"] = std::move(audio);
    }
    if (!video.empty()) {
        catalogue["video"] = std::move(video);
    }
    return catalogue.empty() ? ojson() : catalogue;
}

namespace {

// Reads yt-dlp's answer byte by byte, checks it is JSON exactly as the JSON library would
// (grammar, string escapes and UTF-8, numbers that fit a double), and writes out only the
// members records are built from, as the JSON text they were given in. Skipped values are
// checked but never built, which is what makes this fast.
class AnswerSkimmer {
  public:
    explicit AnswerSkimmer(std::string_view text)
        : p_(text.data()), end_(text.data() + text.size()) {}

    std::optional<std::string> run() {
        out_.reserve(static_cast<size_t>(end_ - p_) / 8);
        if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") {
            p_ += 3;
        }
        skipSpace();
        if (!value(peek() == '{' ? Kind::Video : Kind::Keep, true)) {
            return std::nullopt;
        }
        skipSpace();
        // The library takes a NUL byte where the next token would be as the end of the input.
        if (p_ != end_ && *p_ != '\0') {
            return std::nullopt;
        }
        return std::move(out_);
    }

  private:
    enum class Kind { Keep, Video, Entries, Formats, Format };

    static constexpr std::string_view kVideoKeys[] = {
        "id",       "title",       "webpage_url", "duration",  "thumbnail", "is_live",
        "was_live", "live_status", "formats",     "subtitles", "entries"};
    static constexpr std::string_view kFormatKeys[] = {
        "filesize",   "filesize_approx", "abr",    "vbr",       "tbr",      "height",
        "resolution", "format_note",     "format", "audio_ext", "video_ext"};

    [[nodiscard]] char peek() const { return p_ < end_ ? *p_ : '\0'; }
    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) {
            ++p_;
        }
    }
    bool literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word) {
            return false;
        }
        p_ += word.size();
        return true;
    }

    // A value of the given kind; `copy` writes it (or its kept part) out.
    bool value(Kind kind, bool copy) {
        if (copy && peek() == '{' && (kind == Kind::Video || kind == Kind::Format)) {
            return filteredObject(kind);
        }
        if (copy && peek() == '[' && (kind == Kind::Entries || kind == Kind::Formats)) {
            return filteredArray(kind == Kind::Entries ? Kind::Video : Kind::Format);
        }
        const char* start = p_;
        bool ok = false;
        switch (peek()) {
            case '{':
                ok = object();
                break;
            case '[':
                ok = array();
                break;
            case '"':
                ok = string(nullptr);
                break;
            case 't':
                ok = literal("true");
                break;
            case 'f':
                ok = literal("false");
                break;
            case 'n':
                ok = literal("null");
                break;
            default:
                ok = number();
        }
        if (ok && copy) {
            out_.append(start, p_);
        }
        return ok;
    }

    // Checks (and skips) a whole object or array; it is copied by value() when kept.
    bool object() {
        ++p_;
        skipSpace();
        if (peek() == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            skipSpace();
            if (peek() != '"' || !string(nullptr)) {
                return false;
            }
            skipSpace();
            if (peek() != ':') {
                return false;
            }
            ++p_;
            skipSpace();
            if (!value(Kind::Keep, false)) {
                return false;
            }
            skipSpace();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            if (peek() == '}') {
                ++p_;
                return true;
            }
            return false;
        }
    }
    bool array() {
        ++p_;
        skipSpace();
        if (peek() == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            skipSpace();
            if (!value(Kind::Keep, false)) {
                return false;
            }
            skipSpace();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            if (peek() == ']') {
                ++p_;
                return true;
            }
            return false;
        }
    }

    // An object of which only the listed members are written out.
    bool filteredObject(Kind kind) {
        ++p_;
        out_ += '{';
        bool first = true;
        skipSpace();
        if (peek() == '}') {
            ++p_;
            out_ += '}';
            return true;
        }
        std::string key;
        for (;;) {
            skipSpace();
            const char* keyStart = p_;
            if (peek() != '"' || !string(&key)) {
                return false;
            }
            const char* keyEnd = p_;
            skipSpace();
            if (peek() != ':') {
                return false;
            }
            ++p_;
            skipSpace();
            auto keys = kind == Kind::Video ? std::span<const std::string_view>(kVideoKeys)
                                            : std::span<const std::string_view>(kFormatKeys);
            bool keep = std::find(keys.begin(), keys.end(), key) != keys.end();
            if (keep) {
                if (!first) {
                    out_ += ',';
                }
                first = false;
                out_.append(keyStart, keyEnd);
                out_ += ':';
                Kind child = Kind::Keep;
                if (kind == Kind::Video && peek() == '[') {
                    child = key == "formats" ? Kind::Formats
                                             : (key == "entries" ? Kind::Entries : Kind::Keep);
                }
                if (!value(child, true)) {
                    return false;
                }
            } else if (!value(Kind::Keep, false)) {
                return false;
            }
            skipSpace();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            if (peek() == '}') {
                ++p_;
                out_ += '}';
                return true;
            }
            return false;
        }
    }

    // An array whose object elements are filtered as `element`, the others kept whole.
    bool filteredArray(Kind element) {
        ++p_;
        out_ += '[';
        skipSpace();
        if (peek() == ']') {
            ++p_;
            out_ += ']';
            return true;
        }
        for (bool first = true;; first = false) {
            skipSpace();
            if (!first) {
                out_ += ',';
            }
            if (!value(peek() == '{' ? element : Kind::Keep, true)) {
                return false;
            }
            skipSpace();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            if (peek() == ']') {
                ++p_;
                out_ += ']';
                return true;
            }
            return false;
        }
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }
    bool hex4(uint32_t& code) {
        if (end_ - p_ < 4) {
            return false;
        }
        code = 0;
        for (int i = 0; i < 4; ++i) {
            int d = hexDigit(*p_++);
            if (d < 0) {
                return false;
            }
            code = code * 16 + static_cast<uint32_t>(d);
        }
        return true;
    }
    // A string; its decoded text goes to `decoded` when given.
    bool string(std::string* decoded) {
        ++p_;
        if (decoded) {
            decoded->clear();
        }
        for (;;) {
            const char* run = p_;
            while (p_ < end_ && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80 && *p_ != '"' && *p_ != '\\') {
                ++p_;
            }
            if (decoded) {
                decoded->append(run, p_);
            }
            if (p_ >= end_) {
                return false;
            }
            unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c >= 0x80) {
                const Utf8Char ch =
                    decodeUtf8(std::string_view(p_, static_cast<size_t>(end_ - p_)), 0);
                if (!ch.valid) {
                    return false;
                }
                if (decoded) {
                    decoded->append(p_, ch.length);
                }
                p_ += ch.length;
                continue;
            }
            // A backslash escape.
            ++p_;
            if (p_ >= end_) {
                return false;
            }
            char e = *p_++;
            static constexpr std::string_view simple = "\"\\/bfnrt";
            static constexpr std::string_view meaning = "\"\\/\b\f\n\r\t";
            if (size_t i = simple.find(e); i != std::string_view::npos) {
                if (decoded) {
                    *decoded += meaning[i];
                }
                continue;
            }
            if (e != 'u') {
                return false;
            }
            uint32_t code = 0;
            if (!hex4(code)) {
                return false;
            }
            if (code >= 0xD800 && code <= 0xDBFF) {
                uint32_t low = 0;
                if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') {
                    return false;
                }
                p_ += 2;
                if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                    return false;
                }
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code <= 0xDFFF) {
                return false;
            }
            if (decoded) {
                appendUtf8(*decoded, code);
            }
        }
    }
    bool digits() {
        const char* start = p_;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
            ++p_;
        }
        return p_ > start;
    }
    // A number as the grammar has it, and one the library can hold: integers beyond 64 bits
    // become doubles there, and a double that overflows is refused.
    bool number() {
        const char* start = p_;
        bool negative = peek() == '-';
        if (negative) {
            ++p_;
        }
        if (peek() == '0') {
            ++p_;
        } else if (!(peek() >= '1' && peek() <= '9') || !digits()) {
            return false;
        }
        bool whole = true;
        if (peek() == '.') {
            ++p_;
            whole = false;
            if (!digits()) {
                return false;
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++p_;
            whole = false;
            if (peek() == '+' || peek() == '-') {
                ++p_;
            }
            if (!digits()) {
                return false;
            }
        }
        std::string text(start, p_);
        if (whole) {
            errno = 0;
            if (negative) {
                (void)std::strtoll(text.c_str(), nullptr, 10);
            } else {
                (void)std::strtoull(text.c_str(), nullptr, 10);
            }
            if (errno != ERANGE) {
                return true;
            }
        }
        return std::isfinite(std::strtod(text.c_str(), nullptr));
    }

    const char* p_;
    const char* end_;
    std::string out_;
};

}  // namespace

ojson parseVideoAnswer(std::string_view text) {
    if (nestedDeeperThan(text, kMaxJSONDepth)) {
        return ojson(ojson::value_t::discarded);
    }
    std::optional<std::string> kept = AnswerSkimmer(text).run();
    if (!kept) {
        return ojson(ojson::value_t::discarded);
    }
    return ojson::parse(*kept, nullptr, false);
}

std::string sanitizeFileName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        // Control characters too: a NUL would cut the name where a command line takes it.
        auto byte = static_cast<unsigned char>(c);
        if (std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos || byte < 0x20 ||
            byte == 0x7F) {
            c = '#';
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) {
        out.pop_back();
    }
    if (out.empty()) {
        out = "_";
    }
    if (out.size() > 255) {
        // At most 255 bytes, cut before a character rather than inside one.
        out.resize(utf8Cut(out, 255));
    }
    return out;
}

Result<ojson> DefaultFormater::videoInfo(const ojson& o) const {
    Result<ojson> result;
    int64_t now = uniqueNanos();
    std::string url = memberText(o, "webpage_url");
    int64_t duration = memberInt(o, "duration");
    bool isLive = memberBool(o, "is_live");
    bool wasLive = memberBool(o, "was_live");

    ojson record = ojson::object();
    record["id"] = formatText("%s_%d", memberText(o, "id"), now);
    record["name"] = sanitizeFileName(memberText(o, "title"));
    record["url"] = url;
    record["videoTime"] = formatDuration(duration);
    record["thumbnail"] = memberText(o, "thumbnail");
    record["isLive"] = isLive;
    record["liveStatus"] = memberText(o, "live_status");
    record["wasLive"] = wasLive;
    gCache.live(url, isLive);

    const ojson* formats = member(o, "formats");
    if (formats && formats->is_array() && !formats->empty()) {
        ojson catalogue = buildFormats(*formats, duration, url, isLive);
        if (!catalogue.is_null()) {
            record["formats"] = std::move(catalogue);
        }
    } else if (formats && formats->is_object()) {
        record["formats"] = *formats;
    } else {
        result.error = Error(303);
        return result;
    }

    if (!isLive && !wasLive) {
        if (const ojson* subtitles = member(o, "subtitles")) {
            if (subtitles->is_array()) {
                record["subtitles"] = *subtitles;
            } else if (subtitles->is_object()) {
                record["subtitles"] = subtitleEntries(*subtitles);
            }
        }
    }
    result.value = std::move(record);
    return result;
}
