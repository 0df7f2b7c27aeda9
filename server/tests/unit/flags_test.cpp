/*
 * Checks command line parsing in the manner of Go's flag package: first the readers for numbers
 * and booleans, then a set of flags bound to variables. parse fills the bound variables and
 * returns nullopt on success or the error text. It stops at the first argument that is no flag,
 * and rest() gives what remains from there.
 */
#include "flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

TEST(GoParsers, IntegersAndBooleans) {
    // nullopt marks refused text. A leading 0 means octal, so 017 is 8 + 7 = 15. An underscore
    // passes after a base prefix but not in 1_000, and a number past the int64_t range is refused,
    // not clamped.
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

// The set writes through the addresses of this object's own members, so a copy of Flags would
// still fill the original.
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
        // The default is true, so it is switched off first to see the bare flag turn it on.
        f.debug = false;
        EXPECT_EQ(f.set.parse({"--debug", "-port", "20000", "rest", "-port=3"}), std::nullopt);
        EXPECT_TRUE(f.debug);
        EXPECT_EQ(f.port, 20000);  // parsing stopped at "rest"
        EXPECT_EQ(f.set.rest(), (std::vector<std::string>{"rest", "-port=3"}));
    }
    {
        Flags f;  // a boolean flag never takes the next argument
        // "false" is therefore the first plain argument: it ends the parsing, and -port=5 is not
        // read.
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
    // A help request also comes back as a value from parse; helpRequested() tells it from a real
    // error.
    EXPECT_TRUE(f.set.parse({"-h"}).has_value());
    EXPECT_TRUE(f.set.helpRequested());
    EXPECT_NE(f.set.usage("tovmar").find("  -port int\n    \tfirst port (default 18080)\n"),
              std::string::npos);
}
