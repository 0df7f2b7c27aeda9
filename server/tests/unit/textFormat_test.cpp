/*
 * Checks small text helpers: trimming of line ends, clock-style durations, and a formatter that
 * follows the verbs of Go's fmt package. Results are compared as exact text, including the marks
 * for missing and surplus arguments.
 */
#include "textFormat.h"

#include <gtest/gtest.h>

#include <utility>

// Line ends go from the middle of a text too. Hours do not wrap at a day: 360000 / 3600 gives 100.
TEST(SmallUtilities, TrimAndDuration) {
    EXPECT_EQ(trimString("2023.03.04\r\n"), "2023.03.04");
    EXPECT_EQ(trimString("ab\ncd\r"), "abcd");
    const std::pair<int64_t, const char*> durations[] = {{0, "00:00:00"},
                                                         {59, "00:00:59"},
                                                         {3661, "01:01:01"},
                                                         {86399, "23:59:59"},
                                                         {360000, "100:00:00"}};
    for (const auto& [seconds, text] : durations) {
        EXPECT_EQ(formatDuration(seconds), text);
    }
}

TEST(FormatText, GoVerbs) {
    EXPECT_EQ(formatText("Port: %d is available", 18080), "Port: 18080 is available");
    EXPECT_EQ(formatText("%s:%d", "main.cpp", 12), "main.cpp:12");
    EXPECT_EQ(formatText("%v %v %v", true, 2.5, Error(10, "x")), "true 2.5 10: error: x");
    EXPECT_EQ(formatText("%02d:%02d", 1, 12), "01:12");
    EXPECT_EQ(formatText("100%% %q", "a\"b\\c\n"), "100% \"a\\\"b\\\\c\\n\"");
    EXPECT_EQ(formatText("%v and %v", 1), "1 and %!v(MISSING)");
    EXPECT_EQ(formatText("none", 7), "none%!(EXTRA 7)");
    // %q leaves the well-formed two-byte character as it is, but writes the control byte 01 and
    // the stray byte ff as \x escapes.
    EXPECT_EQ(formatText("%q", std::string("caf\xc3\xa9\x01\xff")), "\"caf\xc3\xa9\\x01\\xff\"");
}
