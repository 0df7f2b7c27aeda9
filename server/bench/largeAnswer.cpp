/*
 * Builds a synthetic yt-dlp answer and returns it as one line of JSON. The same page URL gives the
 * same text on each call, because the long URLs come from a generator seeded with a number and
 * nothing is random. largeAnswer() fills the formats in one loop, where the index alone decides
 * the kind and figures of each, and then adds the video's own members, thumbnails and subtitles.
 * The ordered JSON type keeps the members in the order they are set here.
 */
#include "largeAnswer.h"

#include <nlohmann/json.hpp>

namespace {

// A URL that depends only on `n`, filled with letters up to `length`. A "&sig=" added at the very
// end can make it up to five characters longer, and a length below that of the fixed beginning
// adds nothing.
std::string signedUrl(int n, size_t length) {
    std::string url = "https://rr" + std::to_string(n % 9) +
                      "---sn-example.media.example.com/videoplayback?expire=1700000000&ei=";
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // Unsigned arithmetic wraps round, so the large products are well defined. For n = 0 the first
    // step gives 12345, and 12345 >> 16 is 0, so the first letter is 'A'.
    unsigned seed = static_cast<unsigned>(n) * 2654435761u;
    while (url.size() < length) {
        seed = seed * 1103515245u + 12345u;
        // The upper bits are used because the low bits of such a generator repeat after a few
        // steps. The remainder stays within the 64 letters and never reaches the array's closing
        // NUL.
        url += alphabet[(seed >> 16) % 64];
        if (url.size() % 97 == 0) {
            url += "&sig=";
        }
    }
    return url;
}

}  // namespace

std::string largeAnswer(const std::string& pageUrl) {
    using nlohmann::ordered_json;
    const ordered_json headers = {
        {"User-Agent",
         "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
         "Chrome/91.0.4472.164 Safari/537.36"},
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
        {"Accept-Language", "en-us,en;q=0.5"},
        {"Sec-Fetch-Mode", "navigate"}};
    const int heights[] = {144, 240, 360, 480, 720, 1080, 1440, 2160};
    const char* containers[] = {"mp4", "webm"};
    const char* notes[] = {"ultralow", "low", "medium"};
    ordered_json formats = ordered_json::array();
    // The index picks the kind: 0 to 9 are storyboards, 10 to 39 sound only and 40 to 149 picture
    // only, so 10, 30 and 110 formats.
    for (int i = 0; i < 150; ++i) {
        ordered_json f;
        f["format_id"] = std::to_string(100 + i);
        f["format_index"] = nullptr;
        f["url"] = signedUrl(i, 2400);
        f["http_headers"] = headers;
        if (i < 10) {
            // Storyboards: images in many fragments, no audio or video.
            f["format_note"] = "storyboard";
            f["ext"] = "mhtml";
            f["protocol"] = "mhtml";
            f["audio_ext"] = "none";
            f["video_ext"] = "none";
            f["fragments"] = ordered_json::array();
            // Ten storyboards with 280 fragments give 2800 URLs of at least 160 characters, about
            // 450 kB, more than the 150 main URLs of 2400 characters take together.
            for (int k = 0; k < 280; ++k) {
                f["fragments"].push_back(
                    {{"url", signedUrl(i * 100 + k, 160)}, {"duration", 10.0}});
            }
            f["format"] = f["format_id"].get<std::string>() + " - 48x27 (storyboard)";
        } else if (i < 40) {
            const char* note = notes[i % 3];
            f["format_note"] = note;
            f["ext"] = i % 2 ? "m4a" : "webm";
            f["acodec"] = i % 2 ? "mp4a.40.2" : "opus";
            f["vcodec"] = "none";
            // Rises with the index, from 81.0 at i = 10 to 175.25 at i = 39.
            f["abr"] = 48.5 + i * 3.25;
            f["tbr"] = 48.5 + i * 3.25;
            f["asr"] = 48000;
            f["filesize"] = 1000000 + i * 37511;
            f["resolution"] = "audio only";
            f["audio_ext"] = f["ext"];
            f["video_ext"] = "none";
            f["format"] = f["format_id"].get<std::string>() + " - audio only (" + note + ")";
        } else {
            // Both lists are picked by the same index, so height and container go together: even
            // indexes give 144, 360, 720 and 1440 in mp4, odd ones 240, 480, 1080 and 2160 in
            // webm. i = 45 is 1080p in webm with vp9.
            int height = heights[i % 8];
            const char* ext = containers[i % 2];
            f["format_note"] = std::to_string(height) + "p";
            f["ext"] = ext;
            f["vcodec"] = i % 2 ? "vp9" : "avc1.64001F";
            f["acodec"] = "none";
            // Integer division: 1080 gives 1920, and 480 gives 853.
            f["width"] = height * 16 / 9;
            f["height"] = height;
            f["fps"] = 30;
            f["vbr"] = height * 2.5 + i;
            f["tbr"] = height * 2.5 + i;
            // Every fifth video format has only the approximate size, so a reader meets both
            // members.
            if (i % 5 != 0) {
                f["filesize"] = 5000000 + i * 123457;
            } else {
                f["filesize_approx"] = 4000000 + i * 99991;
            }
            f["resolution"] = std::to_string(height * 16 / 9) + "x" + std::to_string(height);
            f["audio_ext"] = "none";
            f["video_ext"] = ext;
            f["format"] = f["format_id"].get<std::string>() + " - " +
                          f["resolution"].get<std::string>() + " (" + std::to_string(height) + "p)";
        }
        f["protocol"] = i < 10 ? "mhtml" : "https";
        f["dynamic_range"] = "SDR";
        f["downloader_options"] = {{"http_chunk_size", 10485760}};
        formats.push_back(std::move(f));
    }
    ordered_json answer;
    answer["id"] = "bench";
    // The quotes, slash, colon and question mark are deliberate content: dump() has to escape the
    // quotes, and a file name made from the title has to cope with the rest.
    answer["title"] = "A long benchmark video: episode 1/3 \"live\" at the venue?";
    answer["formats"] = std::move(formats);
    answer["thumbnails"] = ordered_json::array();
    for (int k = 0; k < 40; ++k) {
        answer["thumbnails"].push_back(
            {{"url", signedUrl(k, 120)}, {"preference", -k}, {"id", std::to_string(k)}});
    }
    answer["thumbnail"] = "https://i.example.com/vi/bench/maxresdefault.jpg";
    answer["description"] = std::string(4000, 'd');
    answer["duration"] = 3725;
    answer["webpage_url"] = pageUrl;
    answer["is_live"] = false;
    answer["was_live"] = false;
    answer["live_status"] = "not_live";
    ordered_json subtitles = ordered_json::object();
    for (const char* lang : {"en", "de", "fr", "es", "ja"}) {
        subtitles[lang] = ordered_json::array();
        for (const char* ext : {"json3", "srv1", "srv2", "srv3", "ttml", "vtt"}) {
            subtitles[lang].push_back(
                {{"ext", ext}, {"url", signedUrl(lang[0] * 7 + ext[1], 300)}, {"name", lang}});
        }
    }
    answer["subtitles"] = std::move(subtitles);
    return answer.dump() + "\n";
}
