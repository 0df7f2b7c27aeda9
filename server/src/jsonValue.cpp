#include "jsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "flags.h"
#include "utf8.h"

namespace {

template <class J>
std::string dumpAny(const J& value) {
    return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

template <class J>
std::string textOf(const J& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.template get_ref<const std::string&>();
        case nlohmann::json::value_t::null:
        case nlohmann::json::value_t::discarded:
            return "";
        case nlohmann::json::value_t::number_float: {
            double d = value.template get<double>();
            if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 1e18) {
                return std::to_string(static_cast<int64_t>(d));
            }
            return dumpAny(value);
        }
        default:
            return dumpAny(value);
    }
}

std::optional<int64_t> wholeDecimal(std::string_view s) {
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
    }
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
        return std::nullopt;
    }
    return v;
}

int64_t clampToInt(double d) {
    if (!std::isfinite(d)) {
        return 0;
    }
    if (d >= 9.2233720368547758e18) {
        return std::numeric_limits<int64_t>::max();
    }
    if (d <= -9.2233720368547758e18) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(d);
}

}  // namespace

std::string dumpJSON(const json& value) {
    return dumpAny(value);
}
std::string dumpJSON(const ojson& value) {
    return dumpAny(value);
}

bool nestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

json parseJSON(std::string_view text) {
    // Writing a value out is recursive: a document nested without bound would exhaust the stack.
    if (nestedDeeperThan(text, kMaxJSONDepth)) {
        return json(json::value_t::discarded);
    }
    return json::parse(text.begin(), text.end(), nullptr, false);
}

ojson parseOrderedJSON(std::string_view text) {
    if (nestedDeeperThan(text, kMaxJSONDepth)) {
        return ojson(ojson::value_t::discarded);
    }
    return ojson::parse(text.begin(), text.end(), nullptr, false);
}

std::string jsonText(const json& value) {
    return textOf(value);
}
std::string jsonText(const ojson& value) {
    return textOf(value);
}

namespace {

template <class J>
const J* memberOf(const J& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

template <class J>
std::string memberTextOf(const J& object, std::string_view key) {
    const J* value = memberOf(object, key);
    return value ? textOf(*value) : "";
}

template <class J>
int64_t jsonIntOf(const J& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            auto u = value.template get<uint64_t>();
            return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                       ? std::numeric_limits<int64_t>::max()
                       : static_cast<int64_t>(u);
        }
        return value.template get<int64_t>();
    }
    if (value.is_number_float()) {
        return clampToInt(value.template get<double>());
    }
    if (value.is_string()) {
        return wholeDecimal(value.template get_ref<const std::string&>()).value_or(0);
    }
    return 0;
}

template <class J>
int64_t memberIntOf(const J& object, std::string_view key) {
    const J* value = memberOf(object, key);
    return value ? jsonIntOf(*value) : 0;
}

template <class J>
double jsonDoubleOf(const J& value) {
    if (value.is_number()) {
        return value.template get<double>();
    }
    if (value.is_string()) {
        const std::string& s = value.template get_ref<const std::string&>();
        double d = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
        if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(d)) {
            return d;
        }
    }
    return 0;
}

template <class J>
double memberDoubleOf(const J& object, std::string_view key) {
    const J* value = memberOf(object, key);
    return value ? jsonDoubleOf(*value) : 0;
}

template <class J>
bool jsonBoolOf(const J& value) {
    if (value.is_boolean()) {
        return value.template get<bool>();
    }
    if (value.is_number()) {
        return value.template get<double>() != 0;
    }
    if (value.is_string()) {
        return parseGoBool(value.template get_ref<const std::string&>()).value_or(false);
    }
    return false;
}

template <class J>
bool memberBoolOf(const J& object, std::string_view key) {
    const J* value = memberOf(object, key);
    return value ? jsonBoolOf(*value) : false;
}

}  // namespace

const json* member(const json& object, std::string_view key) {
    return memberOf(object, key);
}
std::string memberText(const json& object, std::string_view key) {
    return memberTextOf(object, key);
}
int64_t jsonInt(const json& value) {
    return jsonIntOf(value);
}
int64_t memberInt(const json& object, std::string_view key) {
    return memberIntOf(object, key);
}
double jsonDouble(const json& value) {
    return jsonDoubleOf(value);
}
double memberDouble(const json& object, std::string_view key) {
    return memberDoubleOf(object, key);
}
bool jsonBool(const json& value) {
    return jsonBoolOf(value);
}
bool memberBool(const json& object, std::string_view key) {
    return memberBoolOf(object, key);
}

const ojson* member(const ojson& object, std::string_view key) {
    return memberOf(object, key);
}
std::string memberText(const ojson& object, std::string_view key) {
    return memberTextOf(object, key);
}
int64_t jsonInt(const ojson& value) {
    return jsonIntOf(value);
}
int64_t memberInt(const ojson& object, std::string_view key) {
    return memberIntOf(object, key);
}
double jsonDouble(const ojson& value) {
    return jsonDoubleOf(value);
}
double memberDouble(const ojson& object, std::string_view key) {
    return memberDoubleOf(object, key);
}
bool jsonBool(const ojson& value) {
    return jsonBoolOf(value);
}
bool memberBool(const ojson& object, std::string_view key) {
    return memberBoolOf(object, key);
}

namespace {

// A byte that a JSON text holds as it is: printable ASCII but the quote and the backslash.
bool isPlainJSONByte(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

}  // namespace

void appendJSONText(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        // The bytes written as they stand go out in one piece.
        size_t plain = i;
        while (plain < text.size() && isPlainJSONByte(static_cast<unsigned char>(text[plain]))) {
            ++plain;
        }
        out.append(text.substr(i, plain - i));
        i = plain;
        if (i == text.size()) {
            break;
        }
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // One replacement for a lone byte or for a sequence cut short, as the JSON library
            // writes it.
            const Utf8Char ch = decodeUtf8(text, i);
            if (ch.valid) {
                out.append(text.substr(i, ch.length));
            } else {
                out += "\xef\xbf\xbd";  // U+FFFD
            }
            i += ch.length;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:  // the other control characters
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
        ++i;
    }
    out += '"';
}
