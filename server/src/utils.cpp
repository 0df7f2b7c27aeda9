#include "utils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "debuger.h"
#include "utf8.h"

FmtArg::FmtArg(double d) : isNumber_(true) {
    // Go prints floats in their shortest exact form; %.17g and trimming gives the same digits
    // for the values this program formats (sizes, durations, rates).
    std::array<char, 64> buf{};
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf.data(), buf.size(), "%.*g", precision, d);
        if (std::strtod(buf.data(), nullptr) == d) {
            break;
        }
    }
    text_ = buf.data();
}

namespace {

void appendUtf8Escaped(std::string& out, uint32_t cp) {
    std::array<char, 16> buf{};
    if (cp < 0x10000) {
        std::snprintf(buf.data(), buf.size(), "\\u%04x", static_cast<unsigned>(cp));
    } else {
        std::snprintf(buf.data(), buf.size(), "\\U%08x", static_cast<unsigned>(cp));
    }
    out += buf.data();
}

}  // namespace

std::string quoteText(std::string_view s) {
    std::string out = "\"";
    out.reserve(s.size() + 2);
    for (size_t i = 0; i < s.size();) {
        const Utf8Char ch = decodeUtf8(s, i);
        const uint32_t cp = ch.codePoint;
        const size_t len = ch.length;
        if (!ch.valid) {
            // Byte by byte: every byte of a broken sequence gets its own escape.
            std::array<char, 16> buf{};
            std::snprintf(buf.data(), buf.size(), "\\x%02x", static_cast<unsigned char>(s[i]));
            out += buf.data();
            ++i;
            continue;
        }
        switch (cp) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\a':
                out += "\\a";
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
            case '\v':
                out += "\\v";
                break;
            default:
                if (cp < 0x20 || cp == 0x7F) {
                    std::array<char, 16> buf{};
                    std::snprintf(buf.data(), buf.size(), "\\x%02x", static_cast<unsigned>(cp));
                    out += buf.data();
                } else if ((cp >= 0x80 && cp < 0xA0) || cp == 0xFEFF) {
                    appendUtf8Escaped(out, cp);
                } else {
                    out.append(s.substr(i, len));
                }
        }
        i += len;
    }
    out += '"';
    return out;
}

std::string formatText(std::string_view format, std::span<const FmtArg> args) {
    std::string out;
    out.reserve(format.size() + 32);
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        size_t j = i + 1;
        bool zero = false;
        if (format[j] == '0') {
            zero = true;
            ++j;
        }
        int width = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
            width = width * 10 + (format[j] - '0');
            ++j;
        }
        if (j == format.size()) {
            out.append(format.substr(i));
            break;
        }
        char verb = format[j];
        if (verb == '%') {
            out += '%';
            i = j;
            continue;
        }
        if (verb != 'v' && verb != 's' && verb != 'd' && verb != 'q') {
            out.append(format.substr(i, j - i + 1));
            i = j;
            continue;
        }
        i = j;
        if (next >= args.size()) {
            out += "%!";
            out += verb;
            out += "(MISSING)";
            continue;
        }
        const FmtArg& arg = args[next++];
        std::string text = verb == 'q' ? quoteText(arg.text()) : arg.text();
        if (static_cast<int>(text.size()) < width) {
            std::string pad(static_cast<size_t>(width) - text.size(), zero ? '0' : ' ');
            if (zero && !text.empty() && text[0] == '-') {
                text = "-" + pad + text.substr(1);
            } else {
                text = pad + text;
            }
        }
        out += text;
    }
    if (next < args.size()) {
        out += "%!(EXTRA ";
        for (size_t k = next; k < args.size(); ++k) {
            if (k > next) {
                out += ", ";
            }
            out += args[k].text();
        }
        out += ")";
    }
    return out;
}

namespace {

// Lexical cleaning of the part after the volume name, with `sep` as separator (Go's Clean).
std::string cleanElements(std::string_view path, char sep) {
    bool rooted = !path.empty() && path[0] == sep;
    std::vector<std::string_view> parts;
    size_t dotdots = 0;  // leading ".." elements that cannot be resolved (relative paths)
    size_t i = 0;
    while (i < path.size()) {
        size_t end = path.find(sep, i);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view elem = path.substr(i, end - i);
        i = end + 1;
        if (elem.empty() || elem == ".") {
            continue;
        }
        if (elem == "..") {
            if (parts.size() > dotdots) {
                parts.pop_back();
            } else if (!rooted) {
                parts.push_back(elem);
                ++dotdots;
            }
            continue;
        }
        parts.push_back(elem);
    }
    std::string out;
    if (rooted) {
        out += sep;
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) {
            out += sep;
        }
        out.append(parts[k]);
    }
    return out;
}

// Length of the volume name of a Windows path whose separators are already backslashes:
// "C:" or "\\server\share".
size_t windowsVolumeLength(std::string_view p) {
    if (p.size() >= 2 && p[1] == ':' &&
        ((p[0] >= 'a' && p[0] <= 'z') || (p[0] >= 'A' && p[0] <= 'Z'))) {
        return 2;
    }
    if (p.size() >= 3 && p[0] == '\\' && p[1] == '\\' && p[2] != '\\' && p[2] != '.') {
        size_t server = p.find('\\', 2);
        if (server == std::string_view::npos || server + 1 >= p.size() || p[server + 1] == '\\') {
            return 0;
        }
        size_t share = p.find('\\', server + 1);
        return share == std::string_view::npos ? p.size() : share;
    }
    return 0;
}

std::string stripLeadingSlashes(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == '/' || s[i] == '\\')) {
        ++i;
    }
    return std::string(s.substr(i));
}

}  // namespace

std::string cleanPathWindows(std::string_view path) {
    std::string p(path);
    for (char& c : p) {
        if (c == '/') {
            c = '\\';
        }
    }
    size_t volume = windowsVolumeLength(p);
    std::string head = p.substr(0, volume);
    std::string rest = cleanElements(std::string_view(p).substr(volume), '\\');
    if (rest.empty() && !(volume > 0 && head.size() > 2)) {
        rest = volume > 0 && p.size() > volume ? "\\" : ".";
    }
    return head + rest;
}

std::string cleanPathPosix(std::string_view path) {
    std::string rest = cleanElements(path, '/');
    return rest.empty() ? "." : rest;
}

std::string ensureTrailingSlashWindows(std::string_view path, bool dir) {
    std::string result = cleanPathWindows(path);
    if (result.rfind("file:", 0) == 0) {
        result = "\\\\" + stripLeadingSlashes(path.size() > 5 ? path.substr(5) : "");
    }
    if (!dir) {
        return cleanPathWindows(result);
    }
    if (!result.empty() && result.back() == '\\') {
        result.pop_back();
    }
    if (!result.empty() && result.back() == '/') {
        result.pop_back();
    }
    if (result.size() == 2 && result[1] == ':') {
        return result + "\\";  // a drive root stays the root
    }
    std::string cleaned = cleanPathWindows(result);
    if (cleaned.back() != '\\') {
        cleaned += '\\';
    }
    return cleaned;
}

std::string ensureTrailingSlashPosix(std::string_view path, bool dir) {
    std::string result = cleanPathPosix(path);
    if (result.rfind("file:", 0) == 0) {
        result = "/" + stripLeadingSlashes(path.size() > 5 ? path.substr(5) : "");
    }
    result = cleanPathPosix(result);
    if (dir && result.back() != '/') {
        result += '/';
    }
    return result;
}

#ifdef _WIN32
constexpr char kSeparator = '\\';
std::string ensureTrailingSlash(std::string_view path, bool dir) {
    return ensureTrailingSlashWindows(path, dir);
}
std::string cleanPath(std::string_view path) {
    return cleanPathWindows(path);
}
#else
constexpr char kSeparator = '/';
std::string ensureTrailingSlash(std::string_view path, bool dir) {
    return ensureTrailingSlashPosix(path, dir);
}
std::string cleanPath(std::string_view path) {
    return cleanPathPosix(path);
}
#endif

std::string joinPath(std::string_view dir, std::string_view name) {
    if (dir.empty()) {
        return cleanPath(name);
    }
    std::string joined(dir);
    joined += kSeparator;
    joined.append(name);
    return cleanPath(joined);
}

std::string dirName(std::string_view path) {
    size_t pos = path.find_last_of("/\\");
    if (pos == std::string_view::npos) {
        return ".";
    }
    return pos == 0 ? std::string(path.substr(0, 1)) : std::string(path.substr(0, pos));
}

std::string baseName(std::string_view path) {
    size_t pos = path.find_last_of("/\\");
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

MaybeError checkNewFileName(std::string_view name, size_t reserve) {
    if (name.empty()) {
        return Error(10, "the new name is empty");
    }
    if (name == "." || name == "..") {
        return Error(10, formatText("the new name %q is not a file name", name));
    }
#ifdef _WIN32
    constexpr std::string_view forbidden = "/\\<>:\"|?*";
#else
    constexpr std::string_view forbidden = "/\\";
#endif
    if (name.find_first_of(forbidden) != std::string_view::npos) {
        return Error(10, formatText("the new name %q must not contain a path separator", name));
    }
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return Error(10,
                         formatText("the new name %q must not contain control characters", name));
        }
    }
    if (name.size() + reserve > kMaxFileNameBytes) {
        return Error(10, formatText("the new name is longer than %d bytes",
                                    kMaxFileNameBytes - std::min(reserve, kMaxFileNameBytes)));
    }
    return std::nullopt;
}

std::string trimString(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c != '\r' && c != '\n') {
            out += c;
        }
    }
    return out;
}

std::string formatDuration(int64_t seconds) {
    return formatText("%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

namespace {

struct HtmlEntity {
    std::string_view name;
    std::string_view value;
};

constexpr HtmlEntity kHtmlEntities[] = {
#include "htmlEntities.inc"
};

const HtmlEntity* findEntity(std::string_view name) {
    auto it = std::lower_bound(std::begin(kHtmlEntities), std::end(kHtmlEntities), name,
                               [](const HtmlEntity& e, std::string_view n) { return e.name < n; });
    return it != std::end(kHtmlEntities) && it->name == name ? &*it : nullptr;
}

// The code point a numeric reference stands for: the C1 range maps to Windows-1252 as
// browsers do, and what cannot be a character becomes U+FFFD.
uint32_t numericReference(uint64_t n) {
    static constexpr uint32_t kC1[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (n >= 0x80 && n <= 0x9F) {
        return kC1[n - 0x80];
    }
    if (n == 0 || (n >= 0xD800 && n <= 0xDFFF) || n > 0x10FFFF) {
        return 0xFFFD;
    }
    return static_cast<uint32_t>(n);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string decodeHTMLEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        size_t p = amp + 1;
        if (p < text.size() && text[p] == '#') {
            bool hex = p + 1 < text.size() && (text[p + 1] == 'x' || text[p + 1] == 'X');
            size_t digits = p + (hex ? 2 : 1);
            size_t end = digits;
            uint64_t n = 0;
            while (end < text.size() &&
                   (hex ? isHexDigit(text[end]) : (text[end] >= '0' && text[end] <= '9'))) {
                char c = text[end];
                int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                n = std::min<uint64_t>(n * (hex ? 16 : 10) + static_cast<uint64_t>(d), 0x110000);
                ++end;
            }
            if (end == digits) {
                out += '&';  // "&#" without digits is plain text
                i = p;
                continue;
            }
            if (end < text.size() && text[end] == ';') {
                ++end;
            }
            appendUtf8(out, numericReference(n));
            i = end;
            continue;
        }
        // A named reference: the longest name of the table that the text begins with.
        size_t end = p;
        while (end < text.size() && end - p < 32 &&
               ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z') ||
                (text[end] >= '0' && text[end] <= '9'))) {
            ++end;
        }
        if (end < text.size() && text[end] == ';') {
            ++end;
        }
        const HtmlEntity* found = nullptr;
        size_t length = end - p;
        for (; length > 1 && !found; --length) {
            found = findEntity(text.substr(p, length));
        }
        if (!found) {
            out += '&';
            i = p;
            continue;
        }
        out.append(found->value);
        i = p + found->name.size();
    }
    return out;
}

std::string machineIdentityFrom(std::string_view machineId, std::string_view fallback) {
    auto trimmed = machineId;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) {
        trimmed.remove_prefix(1);
    }
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) {
        trimmed.remove_suffix(1);
    }
    // The 32 hexadecimal digits of the UUID, from bare digits or from a UUID text (braces
    // optional); empty when `machineId` is neither.
    auto digitsOf = [](std::string_view id) {
        if (id.size() == 38 && id.front() == '{' && id.back() == '}') {
            id = id.substr(1, 36);
        }
        std::string digits;
        const bool dashed = id.size() == 36;
        if (!dashed && id.size() != 32) {
            return std::string();
        }
        for (size_t i = 0; i < id.size(); ++i) {
            const char c = id[i];
            if (dashed && (i == 8 || i == 13 || i == 18 || i == 23)) {
                if (c != '-') {
                    return std::string();
                }
                continue;
            }
            if (!std::isxdigit(static_cast<unsigned char>(c))) {
                return std::string();
            }
            digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return digits;
    };
    std::string digits = digitsOf(trimmed);
    if (digits.empty() || digits.find_first_not_of('0') == std::string::npos) {
        // No usable id (or the nil UUID): a digest of what describes the system instead.
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_Digest(fallback.data(), fallback.size(), digest, &size, EVP_sha1(), nullptr);
        static constexpr char hex[] = "0123456789abcdef";
        digits.clear();
        for (size_t i = 0; i < 16; ++i) {
            digits += hex[digest[i] >> 4];
            digits += hex[digest[i] & 15];
        }
    }
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20, 12);
}

Result<std::string> generateRandomString(int length) {
    Result<std::string> result;
    if (length <= 0) {
        return result;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    if (RAND_bytes(bytes.data(), length) != 1) {
        result.error = Error(10, "random source failed");
        return result;
    }
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // URL-safe Base64 of the bytes; `length` bytes encode to more than `length` characters, so
    // the padding at the end is always cut off below.
    std::string& out = result.value;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t n = 0;
        for (size_t k = 0; k < 3; ++k) {
            n = (n << 8) | (k < count ? bytes[i + k] : 0u);
        }
        for (size_t k = 0; k < 4; ++k) {
            out += k <= count ? alphabet[(n >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    out.resize(static_cast<size_t>(length));
    return result;
}

Result<std::string> readJSONFile(const std::string& path) {
    Result<std::string> result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = Error(10, formatText("open %s: %s", path, std::strerror(errno)));
    } else {
        std::ostringstream content;
        content << in.rdbuf();
        if (in.bad()) {
            result.error = Error(10, formatText("read %s: input/output error", path));
        } else {
            result.value = std::move(content).str();
        }
    }
    if (result.error) {
        debug("readJSONFile with error: %v", result.error->message);
    }
    return result;
}

MaybeError writeJSONFile(const std::string& path, std::string_view data) {
    MaybeError err = writeFileAtomic(path, data, 0644);
    if (err) {
        debug("writeJSONFile with error: %v", err->message);
        return Error(10, err->message);
    }
    return std::nullopt;
}

int64_t nowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t nowSeconds() {
    return nowNanos() / 1000000000;
}

bool constantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    volatile unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        diff = diff | (static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
    }
    return diff == 0;
}

std::optional<int64_t> parseGoInt(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    bool underscoresAllowed = false;
    if (s.size() >= 2 && s[0] == '0') {
        char p = static_cast<char>(s[1] | 0x20);
        if (p == 'x' || p == 'o' || p == 'b') {
            base = p == 'x' ? 16 : (p == 'o' ? 8 : 2);
            s.remove_prefix(2);
        } else {
            base = 8;
            s.remove_prefix(1);
        }
        underscoresAllowed = true;
    }
    if (s.empty()) {
        return base == 8 ? std::optional<int64_t>(0) : std::nullopt;
    }
    constexpr uint64_t limit = static_cast<uint64_t>(INT64_MAX) + 1;
    uint64_t value = 0;
    bool lastUnderscore = underscoresAllowed;
    bool anyDigit = false;
    for (char c : s) {
        if (c == '_') {
            if (!underscoresAllowed || lastUnderscore) {
                return std::nullopt;
            }
            lastUnderscore = true;
            continue;
        }
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
            digit = (c | 0x20) - 'a' + 10;
        }
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        if (value > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) {
            return std::nullopt;
        }
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        lastUnderscore = false;
        anyDigit = true;
    }
    if (!anyDigit || (underscoresAllowed && lastUnderscore && s.back() == '_')) {
        return std::nullopt;
    }
    if (!negative && value > static_cast<uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    return negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(value))
                    : static_cast<int64_t>(value);
}

std::optional<bool> parseGoBool(std::string_view s) {
    if (s == "1" || s == "t" || s == "T" || s == "TRUE" || s == "true" || s == "True") {
        return true;
    }
    if (s == "0" || s == "f" || s == "F" || s == "FALSE" || s == "false" || s == "False") {
        return false;
    }
    return std::nullopt;
}

void FlagSet::addBool(std::string name, bool* target, std::string usage) {
    Flag flag;
    flag.name = std::move(name);
    flag.usage = std::move(usage);
    flag.defaultText = *target ? "true" : "false";
    flag.boolTarget = target;
    flags_.push_back(std::move(flag));
}

void FlagSet::addInt(std::string name, int64_t* target, std::string usage) {
    Flag flag;
    flag.name = std::move(name);
    flag.usage = std::move(usage);
    flag.defaultText = std::to_string(*target);
    flag.intTarget = target;
    flags_.push_back(std::move(flag));
}

void FlagSet::addString(std::string name, std::string* target, std::string usage) {
    Flag flag;
    flag.name = std::move(name);
    flag.usage = std::move(usage);
    flag.defaultText = *target;
    flag.stringTarget = target;
    flags_.push_back(std::move(flag));
}

void FlagSet::setIntCheck(const std::string& name,
                          std::function<std::optional<std::string>(int64_t)> check) {
    if (Flag* flag = find(name)) {
        flag->intCheck = std::move(check);
    }
}

FlagSet::Flag* FlagSet::find(std::string_view name) {
    for (Flag& flag : flags_) {
        if (flag.name == name) {
            return &flag;
        }
    }
    return nullptr;
}

std::optional<std::string> FlagSet::set(Flag& flag, const std::string& value) {
    if (flag.boolTarget) {
        auto parsed = parseGoBool(value);
        if (!parsed) {
            return formatText("invalid boolean value %q for -%s: parse error", value, flag.name);
        }
        *flag.boolTarget = *parsed;
    } else if (flag.intTarget) {
        auto parsed = parseGoInt(value);
        if (!parsed) {
            return formatText("invalid value %q for flag -%s: parse error", value, flag.name);
        }
        if (flag.intCheck) {
            if (auto problem = flag.intCheck(*parsed)) {
                return formatText("invalid value %q for flag -%s: %s", value, flag.name, *problem);
            }
        }
        *flag.intTarget = *parsed;
    } else {
        *flag.stringTarget = value;
    }
    return std::nullopt;
}

std::optional<std::string> FlagSet::parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') {
            rest_.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            return std::nullopt;
        }
        size_t dashes = arg[1] == '-' ? 2 : 1;
        if (dashes == 2 && arg.size() == 2) {  // "--" ends the flags
            rest_.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            return std::nullopt;
        }
        std::string name = arg.substr(dashes);
        if (name.empty() || name[0] == '-' || name[0] == '=') {
            return "bad flag syntax: " + arg;
        }
        std::optional<std::string> value;
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        Flag* flag = find(name);
        if (!flag) {
            if (name == "help" || name == "h") {
                help_ = true;
                return "flag: help requested";
            }
            return "flag provided but not defined: -" + name;
        }
        if (flag->boolTarget && !value) {
            *flag->boolTarget = true;
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                return "flag needs an argument: -" + name;
            }
            value = args[++i];
        }
        if (auto problem = set(*flag, *value)) {
            return problem;
        }
    }
    rest_.clear();
    return std::nullopt;
}

std::string FlagSet::usage(std::string_view program) const {
    std::string out = formatText("Usage of %s:\n", program);
    for (const Flag& flag : flags_) {
        out += "  -" + flag.name;
        if (flag.intTarget) {
            out += " int";
        } else if (flag.stringTarget) {
            out += " string";
        }
        out += "\n    \t" + flag.usage;
        if (flag.stringTarget) {
            if (!flag.defaultText.empty()) {
                out += formatText(" (default %q)", flag.defaultText);
            }
        } else if (flag.defaultText != "false" && flag.defaultText != "0") {
            out += " (default " + flag.defaultText + ")";
        }
        out += "\n";
    }
    return out;
}
