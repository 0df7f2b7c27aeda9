#include "htmlEntities.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "utf8.h"

namespace {

struct HtmlEntity {
    std::string_view name;
    std::string_view value;
};

constexpr HtmlEntity kHtmlEntities[] = {
#include "htmlEntities.inc"
};

const HtmlEntity* findEntity(std::string_view name) {
    auto it = std::lower_bound(std::begin(kHtmlEntities), std::end(kHtmlEntities), name,
                               [](const HtmlEntity& e, std::string_view n) { return e.name < n; });
    return it != std::end(kHtmlEntities) && it->name == name ? &*it : nullptr;
}

// The code point a numeric reference stands for: the C1 range maps to Windows-1252 as
// browsers do, and what cannot be a character becomes U+FFFD.
uint32_t numericReference(uint64_t n) {
    static constexpr uint32_t kC1[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (n >= 0x80 && n <= 0x9F) {
        return kC1[n - 0x80];
    }
    if (n == 0 || (n >= 0xD800 && n <= 0xDFFF) || n > 0x10FFFF) {
        return 0xFFFD;
    }
    return static_cast<uint32_t>(n);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string decodeHTMLEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        size_t p = amp + 1;
        if (p < text.size() && text[p] == '#') {
            bool hex = p + 1 < text.size() && (text[p + 1] == 'x' || text[p + 1] == 'X');
            size_t digits = p + (hex ? 2 : 1);
            size_t end = digits;
            uint64_t n = 0;
            while (end < text.size() &&
                   (hex ? isHexDigit(text[end]) : (text[end] >= '0' && text[end] <= '9'))) {
                char c = text[end];
                int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                n = std::min<uint64_t>(n * (hex ? 16 : 10) + static_cast<uint64_t>(d), 0x110000);
                ++end;
            }
            if (end == digits) {
                out += '&';  // "&#" without digits is plain text
                i = p;
                continue;
            }
            if (end < text.size() && text[end] == ';') {
                ++end;
            }
            appendUtf8(out, numericReference(n));
            i = end;
            continue;
        }
        // A named reference: the longest name of the table that the text begins with.
        size_t end = p;
        while (end < text.size() && end - p < 32 &&
               ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z') ||
                (text[end] >= '0' && text[end] <= '9'))) {
            ++end;
        }
        if (end < text.size() && text[end] == ';') {
            ++end;
        }
        const HtmlEntity* found = nullptr;
        size_t length = end - p;
        for (; length > 1 && !found; --length) {
            found = findEntity(text.substr(p, length));
        }
        if (!found) {
            out += '&';
            i = p;
            continue;
        }
        out.append(found->value);
        i = p + found->name.size();
    }
    return out;
}
