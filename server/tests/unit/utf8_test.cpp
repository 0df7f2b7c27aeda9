/*
 * Checks decoding, encoding and cutting of UTF-8 at the byte level. Decoding must say how many
 * bytes to step over even for malformed input, encoding must decode back to the same code point,
 * and cutting must not split a character.
 */
#include "utf8.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Utf8, DecodesWellFormedSequencesOnly) {
    struct Case {
        std::string text;
        // The bytes to step over, also for bad input, so a caller can go on with the next
        // character.
        size_t length;
        uint32_t codePoint;
        bool valid;
    };
    // A malformed sequence is consumed only as far as it could still have become valid. e2 82 is a
    // proper start, so both bytes count as one replacement; after e0 the byte 80 is not allowed,
    // so the length is 1.
    const Case cases[] = {
        {"A", 1, 'A', true},
        {std::string(1, '\0'), 1, 0, true},
        {"\xc3\xa9", 2, 0xE9, true},
        {"\xe2\x82\xac", 3, 0x20AC, true},
        {"\xef\xbb\xbf", 3, 0xFEFF, true},
        {"\xf0\x9f\x8e\xac", 4, 0x1F3AC, true},
        {"\xf4\x8f\xbf\xbf", 4, 0x10FFFF, true},
        {"\xed\x9f\xbf", 3, 0xD7FF, true},
        // Not UTF-8: the length is what one replacement character stands for.
        {"\x80", 1, 0xFFFD, false},
        {"\xbf\x80", 1, 0xFFFD, false},
        {"\xc0\xaf", 1, 0xFFFD, false},      // overlong lead
        {"\xc1\xbf", 1, 0xFFFD, false},      // overlong lead
        {"\xe0\x80\xaf", 1, 0xFFFD, false},  // overlong
        {"\xed\xa0\x80", 1, 0xFFFD, false},  // surrogate
        {"\xf0\x80\x80\x80", 1, 0xFFFD, false},
        {"\xf4\x90\x80\x80", 1, 0xFFFD, false},  // above U+10FFFF
        {"\xf5\x80\x80\x80", 1, 0xFFFD, false},
        {"\xff", 1, 0xFFFD, false},
        {"\xe2\x82", 2, 0xFFFD, false},  // cut short by the end
        {"\xe2\x82"
         "A",
         2, 0xFFFD, false},  // cut short by a character
        {"\xf0\x9f\x8e", 3, 0xFFFD, false},
        {"\xc3", 1, 0xFFFD, false},
    };
    for (const Case& c : cases) {
        const Utf8Char ch = decodeUtf8(c.text, 0);
        EXPECT_EQ(ch.length, c.length) << testing::PrintToString(c.text);
        EXPECT_EQ(ch.codePoint, c.codePoint) << testing::PrintToString(c.text);
        EXPECT_EQ(ch.valid, c.valid) << testing::PrintToString(c.text);
    }
    // The position counts: a sequence in the middle of a text.
    EXPECT_EQ(decodeUtf8("ab\xc3\xa9", 2).codePoint, 0xE9u);
}

// The values sit on both sides of each change in length: 7F takes one byte and 80 two, 7FF two and
// 800 three, FFFF three and 10000 four. FFFD itself must decode as valid, so only the flag tells
// it from a replacement.
TEST(Utf8, EncodesEveryLengthAndDecodesBack) {
    for (uint32_t cp :
         {0x0u, 0x41u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        std::string text;
        appendUtf8(text, cp);
        const Utf8Char ch = decodeUtf8(text, 0);
        EXPECT_TRUE(ch.valid) << cp;
        EXPECT_EQ(ch.codePoint, cp);
        EXPECT_EQ(ch.length, text.size());
    }
}

TEST(Utf8, CutsOnlyBetweenCharacters) {
    const std::string text = "ab\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xac";  // 1,1,2,3,4 bytes
    // Pairs of byte limit and expected length. The characters end at 1, 2, 4, 7 and 11, so limit 6
    // falls inside the third-from-last byte group and backs up to 4, while limit 0 still gives the
    // first character.
    const std::pair<size_t, size_t> cuts[] = {{0, 1}, {1, 1}, {2, 2},  {3, 2},   {4, 4},  {5, 4},
                                              {6, 4}, {7, 7}, {10, 7}, {11, 11}, {99, 11}};
    for (const auto& [limit, length] : cuts) {
        EXPECT_EQ(utf8Cut(text, limit), length) << limit;
    }
    // The result may exceed the limit: a limit of 2 inside a four-byte first character gives 4.
    // Only an empty text gives 0.
    EXPECT_EQ(utf8Cut("\xf0\x9f\x8e\xac"
                      "a",
                      2),
              4u);  // at least the first whole character
    EXPECT_EQ(utf8Cut("", 5), 0u);
}
