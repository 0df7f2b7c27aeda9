// The format catalogue: from yt-dlp's list of technical formats, the output types and
// qualities a user can pick, each with its expected size in bytes. Sizes come from yt-dlp
// where it states them, else from bit rates, else from the picture height and the duration.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "error.h"
#include "jsonValue.h"

class Cache;

// Named resolutions: name -> "width x height".
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 14> RESOLUTIONS = {{
    {"4320p", "7680x4320"},
    {"3160p", "6144x3160"},
    {"2880p", "5120x2880"},
    {"2160p", "3840x2160"},
    {"1920p", "2560x1920"},
    {"1280p", "1920x1280"},
    {"1080p", "2048x1080"},
    {"960p", "1280x960"},
    {"720p", "1280x720"},
    {"640p", "1138x640"},
    {"480p", "854x480"},
    {"360p", "640x360"},
    {"240p", "426x240"},
    {"128p", "256x128"},
}};

// The height classes offered, ascending.
inline constexpr std::array<int64_t, 18> kHeightClasses = {128,  240,  360,  480,  540,  600,
                                                           640,  720,  900,  960,  1024, 1080,
                                                           1280, 1920, 2160, 2880, 3160, 4320};

// The expected size of one yt-dlp format over `duration` seconds; error 1 when it comes to 0.
// With `skip` (some format of the video states a size) nothing is estimated from the height.
[[nodiscard]] Result<int64_t> calculateSize(const ojson& format, int64_t duration, bool skip);
// Bytes per second for a picture height, times the duration.
[[nodiscard]] int64_t calculateSizeByHD(int64_t height, int64_t duration);
// The smallest height class not below `height` (4320 above it).
[[nodiscard]] int64_t calculateHeight(int64_t height);
// Width and height of a resolution text ("1280x720", or a name of RESOLUTIONS); 0, 0 when it
// cannot be read.
[[nodiscard]] std::pair<int64_t, int64_t> calculateWidthAndHeight(std::string_view resolution);
// Whether a format belongs to a height class ("720") on the page `url`.
[[nodiscard]] bool checkFormat(std::string_view heightClass, std::string_view url,
                               const ojson& format);

// The catalogue of a video: {"audio": {"mp3_sizes": {"128k": N, ...}, ...},
// "video": {"mp4_sizes": {"720p": N, ...}, ...}}, each part only when some format qualifies;
// null when none does. `formats` is yt-dlp's array. A format whose size cannot be computed is
// offered with size 0. Where no format of sound alone qualifies but some format may carry
// sound, "mp3_sizes" (128k, 256k, 320k) and "wav_sizes" (320k) are estimated from the bit
// rates over `duration` (0 when it is unknown).
[[nodiscard]] ojson buildFormats(const ojson& formats, int64_t duration, std::string_view url);

// yt-dlp's answer (one video or a playlist) parsed with only what records are built from: at
// the video level id, title, webpage_url, duration, thumbnail, the live members, formats,
// subtitles and entries; in each format the members the catalogue reads. The rest (signed
// URLs, request headers, fragments, thumbnails lists, descriptions) is skipped unbuilt, which
// makes large answers several times faster to read. A `formats` object and `subtitles` are
// kept whole. Invalid JSON gives a discarded value.
[[nodiscard]] ojson parseVideoAnswer(std::string_view text);

// A file-name-safe form of a title: the nine characters Windows forbids and the control
// characters (U+0000-U+001F, U+007F) become "#", trailing blanks and dots go, an empty result
// becomes "_", at most 255 bytes.
[[nodiscard]] std::string sanitizeFileName(std::string_view name);

// A title as the site gives it, for the user to see: only the control characters (U+0000-U+001F,
// U+007F) become "#", and an empty title "_". The file name comes from it when the task is
// made (taskFileName).
[[nodiscard]] std::string displayTitle(std::string_view title);

// Builds what the interface is sent. Holds no data.
struct DefaultFormater {
    // The video-info record of one video's yt-dlp JSON object. Records the video's live flag
    // in the cache. Error 303 when `formats` is missing or not usable.
    [[nodiscard]] Result<ojson> videoInfo(const ojson& o, Cache& cache) const;
};

extern const DefaultFormater gDefaultFormater;
