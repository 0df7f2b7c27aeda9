/*
 * Checks how settings are read from and written to JSON, and how the store of free-form values is
 * kept in infos.json. Saving through ConfigInfo updates the file and the values in memory
 * together, and a failed write must leave memory unchanged. The same saveInfo call reads a value
 * back when its last argument is true. The path is put directly in front of the file name, so the
 * tests end it with a slash.
 */
#include "configInfo.h"

#include <gtest/gtest.h>

#include "testSupport.h"

// The text is compared, not the parsed value, because the order of the members is part of the
// result. An untouched Settings allows 3 downloads at a time.
TEST(Settings, JsonFormHasItsMembersInOrder) {
    Settings s;
    s.downloadPath = "C:\\ValdrinVideos";
    EXPECT_EQ(dumpJSON(s.json()),
              R"({"language":"","downloadPath":"C:\\ValdrinVideos","autoResumeTask":false,)"
              R"("maximumDownloadTask":3,"shutdownAfterDownload":false,"ytdlpVersion":""})");
}

// Numbers and booleans may come as text, and a number may stand where text is expected, so 7
// becomes "7". What is missing or cannot be converted becomes empty, false or 0, not the default:
// "three" and an absent maximumDownloadTask both give 0, not 3.
TEST(Settings, LoadFromJsonIsLenientAndReplacesAllSix) {
    struct Case {
        const char* input;
        Settings expected;
    };
    const Case cases[] = {
        {R"({"maximumDownloadTask":5})", {"", "", false, 5, false, ""}},
        {R"({"maximumDownloadTask":"3","autoResumeTask":"true","shutdownAfterDownload":"false"})",
         {"", "", true, 3, false, ""}},
        {R"({"language":"de","downloadPath":"/v","autoResumeTask":true,"maximumDownloadTask":2,)"
         R"("shutdownAfterDownload":true,"ytdlpVersion":"2023.03.04","other":1})",
         {"de", "/v", true, 2, true, "2023.03.04"}},
        {R"({"maximumDownloadTask":"three","language":7})", {"7", "", false, 0, false, ""}},
        {"[]", {"", "", false, 0, false, ""}},
    };
    for (const Case& c : cases) {
        Settings s = Settings::fromJSON(json::parse(c.input));
        // Comparing the JSON forms covers the six fields at once.
        EXPECT_EQ(dumpJSON(s.json()), dumpJSON(c.expected.json())) << c.input;
    }
}

// Keys come out sorted with two spaces per level. A short array of plain values stays on one line,
// a long one gets a line per element, and an array holding an object is broken up even when short.
// The text ends with a line feed.
TEST(InfosFile, LayoutOfTheStore) {
    json value =
        json::parse(R"({"b":{"x":[1,2,3],"long":["aaaaaaaaaaaaaaaaaaaa","bbbbbbbbbbbbbbbbbbbb",)"
                    R"("cccccccccccccccccccc","dddd"],"objs":[{"k":1}]},"a":"t","e":[],"o":{}})");
    EXPECT_EQ(prettyJSON(value),
              "{\n"
              "  \"a\": \"t\",\n"
              "  \"b\": {\n"
              "    \"long\": [\n"
              "      \"aaaaaaaaaaaaaaaaaaaa\",\n"
              "      \"bbbbbbbbbbbbbbbbbbbb\",\n"
              "      \"cccccccccccccccccccc\",\n"
              "      \"dddd\"\n"
              "    ],\n"
              "    \"objs\": [\n"
              "      {\n"
              "        \"k\": 1\n"
              "      }\n"
              "    ],\n"
              "    \"x\": [1, 2, 3]\n"
              "  },\n"
              "  \"e\": [],\n"
              "  \"o\": {}\n"
              "}\n");
}

TEST(InfosFile, SaveInfoWritesNestedPathsAndSkipsTheEmptyKey) {
    ConfigInfo config;
    TempDir dir;
    config.path = dir.path() + "/";
    ASSERT_TRUE(config.saveInfo("lang", json("de"), false).ok());
    // The dot in the key makes an object "window" with a member "width" in the file.
    ASSERT_TRUE(config.saveInfo("window.width", json(800), false).ok());
    // An empty key is reported as success although nothing is stored.
    ASSERT_TRUE(config.saveInfo("", json("dropped"), false).ok());
    auto written = config.saveInfo("k", json::array({1, 2}), false);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(*written.value, json::array({1, 2}));
    EXPECT_EQ(json::parse(readFile(dir.file("infos.json"))),
              json::parse(R"({"lang":"de","window":{"width":800},"k":[1,2]})"));
    // In a read the value argument is not stored, so the null passed here leaves 800 in place.
    EXPECT_EQ(*config.saveInfo("window.width", json(), true).value, json(800));
    EXPECT_FALSE(config.saveInfo("never", json(), true).value.has_value());

    // The folder does not exist, which makes the write fail.
    config.path = dir.file("missing") + "/";
    auto failed = config.saveInfo("x", json(1), false);
    ASSERT_TRUE(failed.error.has_value());
    EXPECT_EQ(failed.error->number, 10);
    // Not written, not kept: memory stays as it was before the request.
    EXPECT_FALSE(config.saveInfo("x", json(), true).value.has_value());
    config.path = dir.path() + "/";
    ASSERT_TRUE(config.saveInfo("lang", json("fr"), false).ok());
    auto kept = config.saveInfo("lang", json("it"), false);
    EXPECT_TRUE(kept.ok());
    config.path = dir.file("missing") + "/";
    ASSERT_TRUE(config.saveInfo("lang", json("es"), false).error.has_value());
    // The failed write of "es" must bring back the earlier "it", not remove the key.
    EXPECT_EQ(*config.saveInfo("lang", json(), true).value, json("it"));
}

// The entries are sorted by key and separated by a blank; a blank inside a value is not quoted.
TEST(MapText, GoForm) {
    EXPECT_EQ(mapText({}), "map[]");
    EXPECT_EQ(mapText({{"b", "2"}, {"a", "x y"}}), "map[a:x y b:2]");
}
