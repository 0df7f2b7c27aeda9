#include "utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "testSupport.h"

struct PathCase {
    const char* path;
    bool dir;
    const char* expected;
};

TEST(EnsureTrailingSlash, WindowsFlavour) {
    const PathCase cases[] = {
        {"C:/Users//me/Videos/", true, "C:\\Users\\me\\Videos\\"},
        {"", true, ".\\"},
        {"file://server/share/dir", true, "\\\\server\\share\\dir\\"},
        {"C:\\a\\..\\b.mp4", false, "C:\\b.mp4"},
        {"C:\\Videos\\", true, "C:\\Videos\\"},
        {"C:\\Videos", true, "C:\\Videos\\"},
        {"D:\\", true, "D:\\"},
        {"D:/", true, "D:\\"},
        {"C:\\a\\.\\b\\\\c", false, "C:\\a\\b\\c"},
        {"a\\..\\..\\b", false, "..\\b"},
        {"C:\\..\\x", false, "C:\\x"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(ensureTrailingSlashWindows(c.path, c.dir), c.expected) << c.path;
    }
}

TEST(EnsureTrailingSlash, PosixFlavour) {
    const PathCase cases[] = {
        {"/home//me/Videos/", true, "/home/me/Videos/"},
        {"", true, "./"},
        {"file:///home/a", true, "/home/a/"},
        {"file:///home/a/clip.mp4", false, "/home/a/clip.mp4"},
        {"/a/../b.mp4", false, "/b.mp4"},
        {"/Videos/", true, "/Videos/"},
        {"/Videos", true, "/Videos/"},
        {"/", true, "/"},
        {"a/./b//c/", false, "a/b/c"},
        {"../x/../../y", false, "../../y"},
        {"/../x", false, "/x"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(ensureTrailingSlashPosix(c.path, c.dir), c.expected) << c.path;
    }
}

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

TEST(SmallUtilities, RandomStringsAreUrlSafeAndDiffer) {
    std::set<std::string> seen;
    for (int length : {1, 2, 3, 4, 8, 8, 8, 31}) {
        auto result = generateRandomString(length);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value.size(), static_cast<size_t>(length));
        EXPECT_EQ(result.value.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << result.value;
        if (length == 8) {
            EXPECT_TRUE(seen.insert(result.value).second);
        }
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
    EXPECT_EQ(formatText("%q", std::string("caf\xc3\xa9\x01\xff")), "\"caf\xc3\xa9\\x01\\xff\"");
}

TEST(GoParsers, IntegersAndBooleans) {
    const std::pair<const char*, std::optional<int64_t>> ints[] = {
        {"18080", 18080},
        {"-1", -1},
        {"+7", 7},
        {"0x1F", 31},
        {"017", 15},
        {"0b101", 5},
        {"0o17", 15},
        {"1_000", std::nullopt},
        {"0x1_0", 16},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775808", INT64_MIN},
        {"0", 0}};
    for (const auto& [text, value] : ints) {
        EXPECT_EQ(parseGoInt(text), value) << text;
    }
    EXPECT_EQ(parseGoBool("true"), true);
    EXPECT_EQ(parseGoBool("T"), true);
    EXPECT_EQ(parseGoBool("0"), false);
    EXPECT_EQ(parseGoBool("False"), false);
    EXPECT_EQ(parseGoBool("yes"), std::nullopt);
}

namespace {

struct Flags {
    bool debug = true;
    int64_t port = 18080;
    std::string path;
    FlagSet set;
    Flags() {
        set.addBool("debug", &debug, "debug log");
        set.addInt("port", &port, "first port");
        set.addString("path", &path, "data folder");
    }
};

}  // namespace

TEST(FlagSet, GoSyntax) {
    {
        Flags f;
        EXPECT_EQ(f.set.parse({"-port=1", "-path", "/d", "-debug=false"}), std::nullopt);
        EXPECT_EQ(f.port, 1);
        EXPECT_EQ(f.path, "/d");
        EXPECT_FALSE(f.debug);
    }
    {
        Flags f;
        f.debug = false;
        EXPECT_EQ(f.set.parse({"--debug", "-port", "20000", "rest", "-port=3"}), std::nullopt);
        EXPECT_TRUE(f.debug);
        EXPECT_EQ(f.port, 20000);  // parsing stopped at "rest"
        EXPECT_EQ(f.set.rest(), (std::vector<std::string>{"rest", "-port=3"}));
    }
    {
        Flags f;  // a boolean flag never takes the next argument
        EXPECT_EQ(f.set.parse({"-debug", "false", "-port=5"}), std::nullopt);
        EXPECT_TRUE(f.debug);
        EXPECT_EQ(f.port, 18080);
    }
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"-nosuch"}, "flag provided but not defined: -nosuch"},
        {{"-port=abc"}, "invalid value \"abc\" for flag -port: parse error"},
        {{"-port"}, "flag needs an argument: -port"},
        {{"-debug=maybe"}, "invalid boolean value \"maybe\" for -debug: parse error"},
        {{"---port=1"}, "bad flag syntax: ---port=1"},
    };
    for (const auto& [args, message] : bad) {
        Flags f;
        EXPECT_EQ(f.set.parse(args), std::optional<std::string>(message));
    }
    Flags f;
    EXPECT_TRUE(f.set.parse({"-h"}).has_value());
    EXPECT_TRUE(f.set.helpRequested());
    EXPECT_NE(f.set.usage("tovmar").find("  -port int\n    \tfirst port (default 18080)\n"),
              std::string::npos);
}

TEST(JsonFiles, WriteReplacesAtomicallyAndReadsBack) {
    TempDir dir;
    std::string path = dir.file("infos.json");
    ASSERT_EQ(writeJSONFile(path, "{\"a\": 1}\n"), std::nullopt);
    ASSERT_EQ(writeJSONFile(path, "{\"b\": 2}\n"), std::nullopt);
    auto read = readJSONFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value, "{\"b\": 2}\n");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);

    MaybeError err = writeJSONFile(dir.file("missing/infos.json"), "{}");
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->number, 10);
    EXPECT_EQ(err->message.rfind("error: open ", 0), 0u) << err->message;
    EXPECT_FALSE(readJSONFile(dir.file("nothing.json")).ok());
}

TEST(Security, ConstantTimeEquals) {
    EXPECT_TRUE(constantTimeEquals("token", "token"));
    EXPECT_FALSE(constantTimeEquals("token", "tokem"));
    EXPECT_FALSE(constantTimeEquals("token", "token2"));
    EXPECT_FALSE(constantTimeEquals("", "x"));
}

TEST(DecodeHTMLEntities, DecodesAsABrowserDoes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tom &amp; Jerry", "Tom & Jerry"},
        {"&lt;Live&gt;: &quot;q&quot; &#39;s&#39;", "<Live>: \"q\" 's'"},
        {"caf&#233; caf&#xE9; caf&#XE9", "caf\xc3\xa9 caf\xc3\xa9 caf\xc3\xa9"},
        {"&amp without semicolon, &ampx", "& without semicolon, &x"},
        {"&notit; &notin;", "\xc2\xacit; \xe2\x88\x89"},  // longest legacy prefix, full name
        {"&nosuchname; & &; &#; &#x;", "&nosuchname; & &; &#; &#x;"},
        {"&#128; &#0; &#1114112; &#xD800;", "\xe2\x82\xac \xef\xbf\xbd \xef\xbf\xbd \xef\xbf\xbd"},
        {"&CounterClockwiseContourIntegral;", "\xe2\x88\xb3"},
        {"100% plain", "100% plain"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(decodeHTMLEntities(in), out) << in;
    }
}

TEST(NewFileNames, RefusePathsAndEmptyNames) {
    const std::string bad[] = {"",     ".",    "..",   "a/b",
                               "../x", "a\\b", "/abs", std::string("a\0b", 3)};
    for (const std::string& name : bad) {
        auto err = checkNewFileName(name);
        ASSERT_TRUE(err) << name;
        EXPECT_EQ(err->number, 10);
    }
    for (const std::string good : {"clip", "clip(1)", "a..b", "..x", "song - live",
                                   "\xc3\xa9 \xc3\xbc", "holiday 2023 (final)"}) {
        EXPECT_FALSE(checkNewFileName(good)) << good;
    }
}
