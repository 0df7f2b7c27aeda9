// UTF-8 text handling shared by the quoting, the JSON writers and readers, and the name
// cutters: one decoder, one encoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One character of a text as the decoder reads it at some position.
struct Utf8Char {
    // The bytes read: the whole sequence of a valid character. For bytes that are not UTF-8,
    // the longest start of a sequence that could still have become valid (at least one byte):
    // the bytes that one replacement character stands for.
    size_t length = 0;
    uint32_t codePoint = 0xFFFD;  // U+FFFD when not valid
    bool valid = false;
};

// The character at `text[at]` (`at` below the size): a well-formed sequence only, as Unicode
// defines it (no overlong forms, no surrogates, nothing above U+10FFFF).
[[nodiscard]] Utf8Char decodeUtf8(std::string_view text, size_t at);

// Appends the UTF-8 form of a code point (up to U+10FFFF).
void appendUtf8(std::string& out, uint32_t codePoint);

// The length of the longest prefix of `text` not above `limit` bytes that ends on a character
// boundary; at least the first whole character.
[[nodiscard]] size_t utf8Cut(std::string_view text, size_t limit);
