// Lenient reading of JSON members: requests and the output of yt-dlp and ffprobe are outside
// input, so a member may be missing, null, of another type, fractional or huge. These readers
// never throw; a member that cannot be read gives the empty value of its type.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// JSON text without line ends; invalid UTF-8 in texts is replaced rather than thrown on.
[[nodiscard]] std::string dumpJSON(const json& value);
[[nodiscard]] std::string dumpJSON(const ojson& value);
// A JSON text as dumpJSON writes it: escapes, and bytes that are not UTF-8 replaced by U+FFFD.
void appendJSONText(std::string& out, std::string_view text);
// Writes `value` at the dotted path `key` ("data.download") inside `root`, making objects on the
// way (a value there that is no object is replaced by one); new members come after those
// already there.
template <class Json>
void setAtPath(Json& root, std::string_view key, Json value) {
    Json* node = &root;
    size_t start = 0;
    for (;;) {
        size_t dot = key.find('.', start);
        std::string part(key.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (!node->is_object()) {
            *node = Json::object();
        }
        if (dot == std::string_view::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        node = &(*node)[part];
        start = dot + 1;
    }
}

// Parses `text`; a syntax error, or nesting deeper than kMaxJSONDepth, gives a discarded value
// (is_discarded()).
inline constexpr int kMaxJSONDepth = 512;
[[nodiscard]] json parseJSON(std::string_view text);
// The same, keeping the members of objects in the order written.
[[nodiscard]] ojson parseOrderedJSON(std::string_view text);
[[nodiscard]] bool nestedDeeperThan(std::string_view text, int limit);

// The text form of a value: a text as itself, a number as its digits, true/false, null as
// empty text, an object or array as its JSON text.
[[nodiscard]] std::string jsonText(const json& value);
[[nodiscard]] std::string jsonText(const ojson& value);

// Members of an object (a value that is not an object has no members).
[[nodiscard]] const json* member(const json& object, std::string_view key);
[[nodiscard]] std::string memberText(const json& object, std::string_view key);
// A number (fractions cut towards zero, clamped to the 64-bit range), or a text holding a whole
// decimal number; anything else is 0.
[[nodiscard]] int64_t memberInt(const json& object, std::string_view key);
[[nodiscard]] int64_t jsonInt(const json& value);
// A number, or a text holding a decimal number; anything else is 0.
[[nodiscard]] double memberDouble(const json& object, std::string_view key);
[[nodiscard]] double jsonDouble(const json& value);
// A boolean, the text "true" or "false" (and Go's other spellings), a non-zero number.
[[nodiscard]] bool memberBool(const json& object, std::string_view key);
[[nodiscard]] bool jsonBool(const json& value);

// The same readers for documents parsed in member order.
[[nodiscard]] const ojson* member(const ojson& object, std::string_view key);
[[nodiscard]] std::string memberText(const ojson& object, std::string_view key);
[[nodiscard]] int64_t memberInt(const ojson& object, std::string_view key);
[[nodiscard]] int64_t jsonInt(const ojson& value);
[[nodiscard]] double memberDouble(const ojson& object, std::string_view key);
[[nodiscard]] double jsonDouble(const ojson& value);
[[nodiscard]] bool memberBool(const ojson& object, std::string_view key);
[[nodiscard]] bool jsonBool(const ojson& value);
