// Go-style command-line flags and Go's integer and boolean syntax.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Go-style command-line flags: "-name=value", "-name value", "--name", a bare boolean flag means
// true; parsing stops at the first argument that is not a flag, or after "--".
class FlagSet {
  public:
    void addBool(std::string name, bool* target, std::string usage);
    void addInt(std::string name, int64_t* target, std::string usage);
    void addString(std::string name, std::string* target, std::string usage);
    // Optional check run on the value of an integer flag after it parsed; returns an error text.
    void setIntCheck(const std::string& name, std::function<std::optional<std::string>(int64_t)>);

    // Parses `args` (without the program name). Returns an error text, or none on success.
    // "-h" and "-help" (when not defined) set helpRequested and return "flag: help requested".
    [[nodiscard]] std::optional<std::string> parse(const std::vector<std::string>& args);
    [[nodiscard]] std::string usage(std::string_view program) const;
    [[nodiscard]] bool helpRequested() const { return help_; }
    [[nodiscard]] const std::vector<std::string>& rest() const { return rest_; }

  private:
    struct Flag {
        std::string name;
        std::string usage;
        std::string defaultText;
        bool* boolTarget = nullptr;
        int64_t* intTarget = nullptr;
        std::string* stringTarget = nullptr;
        std::function<std::optional<std::string>(int64_t)> intCheck;
    };
    Flag* find(std::string_view name);
    std::optional<std::string> set(Flag& flag, const std::string& value);

    std::vector<Flag> flags_;
    std::vector<std::string> rest_;
    bool help_ = false;
};

// Go's strconv.ParseInt with base 0 (decimal, 0x, 0o, 0b or leading-0 octal, "_" separators),
// and strconv.ParseBool.
[[nodiscard]] std::optional<int64_t> parseGoInt(std::string_view s);
[[nodiscard]] std::optional<bool> parseGoBool(std::string_view s);
