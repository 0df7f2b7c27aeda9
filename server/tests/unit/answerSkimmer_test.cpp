#include "answerSkimmer.h"

#include <gtest/gtest.h>

#include "jsonValue.h"

TEST(AnswerSkimmer, KeepsOnlyTheMembersRecordsReadAsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"id":"x","description":"long","formats":[{"url":"u","height":720,"x":{"y":1}}]})",
         R"({"id":"x","formats":[{"height":720}]})"},
        // Kept values keep their spelling and escapes; white space between the members goes.
        {"{ \"title\" : \"caf\\u00e9 \\\"q\\\"\" , \"duration\" : 1.50e1 }",
         R"({"title":"caf\u00e9 \"q\"","duration":1.50e1})"},
        // Entries are videos; a formats object is kept whole; a non-object element stays.
        {R"({"entries":[{"id":"a","url":"drop"},null,[1]],"x":1})",
         R"({"entries":[{"id":"a"},null,[1]]})"},
        {R"({"formats":{"video":{"url":"kept"}}})", R"({"formats":{"video":{"url":"kept"}}})"},
        {R"({"formats":[7,{"format":{"x":1},"drop":2}]})", R"({"formats":[7,{"format":{"x":1}}]})"},
        // Only the top level and entries are videos: a nested object is kept whole.
        {R"({"subtitles":{"en":[{"url":"u","id":"z"}]}})",
         R"({"subtitles":{"en":[{"url":"u","id":"z"}]}})"},
        {"\xEF\xBB\xBF[1, 2]", "[1, 2]"},  // a value kept whole is copied as it stands
        {"{}", "{}"},
        {std::string("{\"id\":\"a\"}\0trailing", 18), R"({"id":"a"})"},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(skimVideoAnswer(text), std::optional<std::string>(kept)) << text;
    }
}

// The skimmer refuses exactly what the JSON library refuses, so that a skimmed answer and a
// whole one fail alike.
TEST(AnswerSkimmer, AcceptsWhatTheLibraryAccepts) {
    const std::string texts[] = {
        R"({"a":1})",
        R"({"a":1,})",
        R"({"a" 1})",
        R"([1,2)",
        R"({"a":"\u00e9\ud83c\udfac"})",
        R"({"a":"\ud800"})",
        R"({"a":"\udc00\ud800"})",
        R"({"a":"\x"})",
        R"({"a":"\u12"})",
        "{\"a\":\"tab\tinside\"}",
        "{\"a\":\"caf\xc3\xa9\"}",
        "{\"a\":\"lone \x80\"}",
        "{\"a\":\"overlong \xc0\xaf\"}",
        "{\"a\":\"surrogate \xed\xa0\x80\"}",
        "{\"a\":\"cut \xe2\x82\"}",
        R"({"n":01})",
        R"({"n":-})",
        R"({"n":1.})",
        R"({"n":1e})",
        R"({"n":-0.5e-3})",
        R"({"n":18446744073709551616})",
        R"({"n":-9223372036854775809})",
        R"({"n":1e400})",
        R"({"n":-1e400})",
        R"({"t":tru})",
        R"({"t":nul})",
        "",
        "   ",
        "1 2",
        R"("text")",
        "\xEF\xBB\xBF{}",
    };
    for (const std::string& text : texts) {
        const bool library = !parseOrderedJSON(text).is_discarded();
        EXPECT_EQ(skimVideoAnswer(text).has_value(), library) << text;
    }
}

TEST(AnswerSkimmer, FindsOneTopMemberWithoutBuildingTheRest) {
    using Found = std::optional<std::optional<std::string_view>>;
    const std::optional<std::string_view> none;
    const std::pair<std::string, Found> cases[] = {
        {R"({"cmd":"x","uuid":"t"})", Found(std::string_view(R"("t")"))},
        // As written, whatever its type; the last of several, as the library keeps it.
        {R"({"uuid" : [1, {"a":2}] })", Found(std::string_view(R"([1, {"a":2}])"))},
        {R"({"uuid":"a","uuid":7})", Found(std::string_view("7"))},
        // The name is matched decoded; a member of a nested object is not at the top.
        {R"({"u\u0075id":"t"})", Found(std::string_view(R"("t")"))},
        {R"({"x":{"uuid":"t"},"y":["uuid"]})", Found(none)},
        {R"({})", Found(none)},
        {R"([{"uuid":"t"}])", Found(none)},
        // Not JSON anywhere, before the member or after it: nothing found.
        {R"({"uuid":"t",})", std::nullopt},
        {R"({"x":[1,],"uuid":"t"})", std::nullopt},
        {R"({"uuid":"t")", std::nullopt},
        {"{\"uuid\":\"\xff\"}", std::nullopt},
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(skimTopMember(text, "uuid"), found) << text;
    }
}
