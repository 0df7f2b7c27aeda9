// A large yt-dlp answer for the benchmarks, in the shape of a real one: 150 formats (audio-only
// and video-only DASH representations in several containers, HLS variants, storyboards with
// fragments), long signed URLs and request headers, as a popular video site gives them;
// about 1 MB of JSON.
#pragma once

#include <string>

[[nodiscard]] std::string largeAnswer(
    const std::string& pageUrl = "https://www.example.com/watch?v=bench");
