#include "utf8.h"

#include <algorithm>

// The length of the longest prefix of `text` not above `limit` bytes that ends on a character
// boundary; at least the first whole character.
size_t utf8Cut(std::string_view text, size_t limit) {
    limit = std::min(limit, text.size());
    size_t cut = limit;
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    if (cut == 0 && !text.empty()) {
        cut = 1;
        while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            ++cut;
        }
    }
    return cut;
}
