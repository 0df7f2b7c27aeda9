/*
 * Fixes how the JSON helpers read members as text, numbers and booleans, and how they parse and
 * dump awkward input. Missing or unsuitable members give an empty or zero value, and text that
 * cannot be parsed comes back as a discarded value, so callers test the result and need no
 * exception handling. The last test holds appendJSONText to the output of dumpJSON.
 */
#include "jsonValue.h"

#include <gtest/gtest.h>

TEST(JsonValue, MembersReadInTheirTextForm) {
    json request = json::parse(
        R"({"s":"text","i":42,"f":1.5,"big":1e20,"b":true,"n":null,"o":{"b":1,"a":2},"a":[1,"x"]})");
    // Nested values come back as compact JSON. The library keeps object keys sorted, which is why
    // "o" reads a before b although it was written the other way round.
    const std::pair<const char*, const char*> cases[] = {
        {"s", "text"},       {"i", "42"},    {"f", "1.5"},
        {"b", "true"},       {"n", ""},      {"o", R"({"a":2,"b":1})"},
        {"a", R"([1,"x"])"}, {"missing", ""}};
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(memberText(request, key), text) << key;
    }
    // Asking an array or a scalar for a member gives empty text too.
    EXPECT_EQ(memberText(json::array(), "s"), "");
    EXPECT_EQ(memberText(json("scalar"), "s"), "");
}

TEST(JsonValue, LenientNumbersAndBooleans) {
    json v = json::parse(
        R"({"i":3,"t":"3","neg":"-4","frac":2.9,"huge":1e300,"bad":"3x","float":"1.5","obj":{},
            "bt":true,"st":"true","sf":"false","one":1,"zero":0,"word":"yes"})");
    EXPECT_EQ(memberInt(v, "i"), 3);
    EXPECT_EQ(memberInt(v, "t"), 3);
    EXPECT_EQ(memberInt(v, "neg"), -4);
    // Fractions are cut off, so 2.9 gives 2. The 1e300 below is held at INT64_MAX, as converting
    // an out-of-range double directly is undefined in C++.
    EXPECT_EQ(memberInt(v, "frac"), 2);
    EXPECT_EQ(memberInt(v, "huge"), INT64_MAX);
    // The whole text has to be a number: "3x" gives 0, not 3.
    EXPECT_EQ(memberInt(v, "bad"), 0);
    EXPECT_EQ(memberInt(v, "obj"), 0);
    EXPECT_EQ(memberInt(v, "missing"), 0);
    EXPECT_DOUBLE_EQ(memberDouble(v, "float"), 1.5);
    EXPECT_DOUBLE_EQ(memberDouble(v, "frac"), 2.9);
    EXPECT_TRUE(memberBool(v, "bt"));
    EXPECT_TRUE(memberBool(v, "st"));
    EXPECT_FALSE(memberBool(v, "sf"));
    EXPECT_TRUE(memberBool(v, "one"));
    EXPECT_FALSE(memberBool(v, "zero"));
    EXPECT_FALSE(memberBool(v, "word"));
    EXPECT_FALSE(memberBool(v, "missing"));
}

TEST(JsonValue, DumpNeverThrowsOnBadUtf8) {
    // The literal is split because a hex escape takes every hex digit that follows, so "\xffb"
    // would be read as a single escape.
    json bad = std::string(
        "a\xff"
        "b");
    EXPECT_EQ(dumpJSON(bad),
              "\"a\xEF\xBF\xBD"
              "b\"");
    EXPECT_TRUE(parseJSON("{\"a\":").is_discarded());
}

TEST(JsonValue, DeepNestingIsRefusedNotRecursedInto) {
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_TRUE(parseJSON(deep).is_discarded());
    // Brackets inside a string do not count as nesting, and the escaped quote must not be taken
    // for the string's end.
    std::string inString = "[\"" + std::string(1000, '[') + "\\\"\"]";
    EXPECT_FALSE(parseJSON(inString).is_discarded());
    // A depth of 512 is still accepted.
    EXPECT_FALSE(parseJSON(std::string(512, '[') + std::string(512, ']')).is_discarded());
    EXPECT_TRUE(parseJSON(std::string(513, '{')).is_discarded());
}

TEST(JsonValue, AppendedTextIsWhatTheLibraryDumps) {
    // The entry with a zero byte passes its length of 9, since a plain literal would end at that
    // byte.
    const std::string cases[] = {
        "",
        "plain",
        "quote \" backslash \\ slash / tab \t bell \x07 del \x7f",
        std::string("nul \0 end", 9),
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xac",           // valid UTF-8
        "lone \x80 and \xff, overlong \xc0\xaf \xe0\x80\xaf",  // not UTF-8
        "surrogate \xed\xa0\x80, beyond \xf4\x90\x80\x80 \xf5\x80",
        "cut short \xe2\x82 then \xf0\x9f\x8e",
        "at the end \xe2\x82",
        // Bytes that never begin a character, then continuation bytes: one replacement each.
        "never a lead \xf8\x88 \xfc\x83\x80 \xff\xa0",
    };
    for (const std::string& text : cases) {
        // Starting from "x" shows that the function appends and keeps what was already there.
        std::string out = "x";
        appendJSONText(out, text);
        EXPECT_EQ(out, "x" + dumpJSON(json(text))) << dumpJSON(json(text));
    }
}
