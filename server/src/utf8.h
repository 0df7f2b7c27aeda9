// UTF-8 text handling shared by the quoting, the JSON writers and the name cutters.
#pragma once

#include <cstddef>
#include <string_view>

// The length of the longest prefix of `text` not above `limit` bytes that ends on a character
// boundary; at least the first whole character.
[[nodiscard]] size_t utf8Cut(std::string_view text, size_t limit);
