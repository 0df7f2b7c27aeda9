// The fast first reading of yt-dlp's answer: the JSON text checked and cut down to what the
// video records are built from, without building the values it skips.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Checks that `text` is JSON exactly as the JSON library reads it (grammar, string escapes
// and UTF-8, numbers that fit a double; a byte-order mark before it, a NUL byte after it),
// and gives the JSON text of only the members records are built from, as written: at the
// video level (the top object and each element of `entries`) id, title, webpage_url,
// duration, thumbnail, is_live, was_live, live_status, formats, subtitles and entries; in each
// object of a `formats` array filesize, filesize_approx, abr, vbr, tbr, height, resolution,
// format_note, format, audio_ext and video_ext. Every other value is checked but skipped.
// None when `text` is not JSON.
[[nodiscard]] std::optional<std::string> skimVideoAnswer(std::string_view text);
