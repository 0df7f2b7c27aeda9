// Fast readings of JSON text that build none of the values they skip: yt-dlp's answer checked
// and cut down to what the video records are built from, and one member of a request found
// without building the request.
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

// Checks that `text` is JSON exactly as skimVideoAnswer does, and finds the member `name` at
// the top of it when it is an object: the JSON text of its value as written (of the last one,
// which the library keeps, when the name is given more than once), or none when it has no such
// member. None at all when `text` is not JSON. Costs no memory beyond the text.
[[nodiscard]] std::optional<std::optional<std::string_view>> skimTopMember(std::string_view text,
                                                                           std::string_view name);
