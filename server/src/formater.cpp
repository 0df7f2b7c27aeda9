#include "formater.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "answerSkimmer.h"
#include "cache.h"
#include "cmd.h"
#include "textFormat.h"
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

// The rates of the audio types made from a video's sound, in bits per second; WAV is 16-bit
// stereo PCM at 44.1 kHz.
constexpr std::pair<std::string_view, int64_t> kEstimatedAudioRates[] = {
    {"128k", 128000}, {"256k", 256000}, {"320k", 320000}};
constexpr int64_t kWavBitsPerSecond = 1411200;

// Bytes of `bitsPerSecond` over `duration` seconds; 0 for an unknown length.
int64_t estimatedSize(int64_t bitsPerSecond, int64_t duration) {
    return duration > 0 ? saturatingMul(bitsPerSecond / 8, duration) : 0;
}

// Whether a format may carry sound that yt-dlp can extract: a video of an offered type, or
// sound alone of any type (an HLS audio group, WebM audio). yt-dlp names the audio codec
// "none" for a picture alone, and names none at all where it does not know (a direct file, an
// HLS variant).
bool mayCarrySound(const ojson& format) {
    std::string audioExt = memberText(format, "audio_ext");
    return memberText(format, "acodec") != "none" && (isVideoExt(memberText(format, "video_ext")) ||
                                                      (!audioExt.empty() && audioExt != "none"));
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
        result.error = Error(ErrorCode::generic);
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

ojson buildFormats(const ojson& formats, int64_t duration, std::string_view url) {
    bool skip = false;
    for (const ojson& f : formats) {
        skip = skip || memberInt(f, "filesize") > 0 || memberInt(f, "filesize_approx") > 0;
    }
    // The size of each format once. A format whose size cannot be computed (a manifest that
    // states neither sizes nor a length) is still offered, with size 0: yt-dlp can fetch it.
    std::vector<std::optional<int64_t>> sizes;
    sizes.reserve(formats.size());
    bool sound = false;
    bool soundAlone = false;  // a format of sound alone of an offered type
    for (const ojson& f : formats) {
        Result<int64_t> size = calculateSize(f, duration, skip);
        sizes.push_back(size.error ? 0 : size.value);
        sound = sound || mayCarrySound(f);
        std::string videoExt = memberText(f, "video_ext");
        soundAlone = soundAlone || (isAudioExt(memberText(f, "audio_ext")) &&
                                    (videoExt.empty() || videoExt == "none"));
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

    if (audio.empty() && sound && !soundAlone) {
        // No format of sound alone of an offered type, but sound within the videos (a direct
        // file, an HTML5 page, muxed HLS) or of another type: yt-dlp extracts it, so the audio
        // types are offered with the sizes of their bit rates over the length (0 when the length is
        // unknown).
        for (const auto& [rate, bitsPerSecond] : kEstimatedAudioRates) {
            audio["mp3_sizes"][std::string(rate)] = estimatedSize(bitsPerSecond, duration);
        }
        audio["wav_sizes"]["320k"] = estimatedSize(kWavBitsPerSecond, duration);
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

ojson parseVideoAnswer(std::string_view text) {
    if (nestedDeeperThan(text, kMaxJSONDepth)) {
        return ojson(ojson::value_t::discarded);
    }
    std::optional<std::string> kept = skimVideoAnswer(text);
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

std::string displayTitle(std::string_view title) {
    std::string out(title);
    for (char& c : out) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '#';
        }
    }
    return out.empty() ? "_" : out;
}

Result<ojson> DefaultFormater::videoInfo(const ojson& o, Cache& cache) const {
    Result<ojson> result;
    // Record ids are the page id and the time; two records of one parse never share the time.
    int64_t now = uniqueNanos();
    std::string url = memberText(o, "webpage_url");
    int64_t duration = memberInt(o, "duration");
    bool isLive = memberBool(o, "is_live");
    bool wasLive = memberBool(o, "was_live");

    ojson record = ojson::object();
    record["id"] = formatText("%s_%d", memberText(o, "id"), now);
    record["name"] = displayTitle(memberText(o, "title"));
    record["url"] = url;
    record["videoTime"] = formatDuration(duration);
    record["thumbnail"] = memberText(o, "thumbnail");
    record["isLive"] = isLive;
    record["liveStatus"] = memberText(o, "live_status");
    record["wasLive"] = wasLive;
    cache.live(url, isLive);

    const ojson* formats = member(o, "formats");
    if (formats && formats->is_array() && !formats->empty()) {
        ojson catalogue = buildFormats(*formats, duration, url);
        if (!catalogue.is_null()) {
            record["formats"] = std::move(catalogue);
        }
    } else if (formats && formats->is_object()) {
        record["formats"] = *formats;
    } else {
        result.error = Error(ErrorCode::formatInfoFailed);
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
