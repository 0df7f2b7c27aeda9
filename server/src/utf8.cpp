/*
 * Converts between UTF-8 bytes and code points, and finds cut positions that do not split a
 * character. The decoder reports broken input through its result and consumes at least one byte,
 * so a loop that advances by the reported length ends.
 */
#include "utf8.h"

Utf8Char decodeUtf8(std::string_view text, size_t at) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {1, lead, true};
    }
    // The length the lead byte announces, and the range its first continuation byte must lie
    // in (narrower after E0, ED, F0 and F4, which rules out overlong forms, surrogates and
    // code points above U+10FFFF).
    size_t length = 0;
    uint32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms. The masks keep the lead
    // byte's payload bits.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, 0xFFFD, false};
    }
    size_t taken = 1;
    // Each accepted byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    for (; taken < length && at + taken < text.size(); ++taken) {
        const unsigned char next = byte(taken);
        if (next < low || next > high) {
            break;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
        // Only the first continuation byte has a narrowed range; the rest may be anything from 80
        // to BF.
        low = 0x80;
        high = 0xBF;
    }
    // The offending byte is not counted, so it is decoded afresh next: E2 82 41 reports length 2
    // and leaves the "A".
    if (taken < length) {
        return {taken, 0xFFFD, false};
    }
    return {length, codePoint, true};
}

// Does not check its input: the caller keeps surrogates and values above U+10FFFF out.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t utf8Cut(std::string_view text, size_t limit) {
    size_t cut = 0;
    while (cut < text.size()) {
        const size_t next = cut + decodeUtf8(text, cut).length;
        if (next > limit) {
            break;
        }
        cut = next;
    }
    // Here the result may exceed the limit: a three-byte character with limit 2 gives 3, so a
    // caller that cuts repeatedly still moves on. Empty text gives 0.
    if (cut == 0 && !text.empty()) {
        cut = decodeUtf8(text, 0).length;
    }
    return cut;
}
