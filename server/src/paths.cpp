/*
 * Cleans, joins and splits paths purely as text, without asking the file system. Both flavours
 * share cleanElements, which drops empty and "." elements and resolves ".."; the Windows one first
 * turns slashes into backslashes and sets the volume apart, so that ".." cannot remove it. The
 * functions without a flavour in their name choose one at compile time through kWindows. Checking
 * a new file name is separate: it judges one element and changes nothing.
 */
#include "paths.h"

#include <algorithm>
#include <vector>

#include "textFormat.h"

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
            // More parts than dotdots means that the last part is a real name, which ".." removes.
            // "a/../../b" becomes "../b": the first ".." removes "a", the second has nothing to
            // remove and is kept. In a rooted path it is dropped instead, so "/../b" gives "/b".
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
    // This is empty when a relative path cancels out, as "a/.." does; the callers decide what
    // stands for it.
    return out;
}

// Length of the volume name of a Windows path whose separators are already backslashes:
// "C:" or "\\server\share".
size_t windowsVolumeLength(std::string_view p) {
    if (p.size() >= 2 && p[1] == ':' &&
        ((p[0] >= 'a' && p[0] <= 'z') || (p[0] >= 'A' && p[0] <= 'Z'))) {
        return 2;
    }
    // In "\\srv\share\x" the server ends at index 5 and the share at 11, so the volume is the
    // first 11 characters. A server without a share, or a "\\." prefix, counts as no volume and is
    // cleaned like an ordinary rooted path.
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
    // A share with nothing after it stays as it is, so "\\srv\share" gets no dot. An empty path
    // becomes "." and a bare "C:" becomes "C:.".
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
    // Just the "file:" form can still end in a slash here, as its text has not been cleaned yet.
    if (!result.empty() && result.back() == '/') {
        result.pop_back();
    }
    // "C:\" has lost its backslash above. Cleaning "C:" again would give "C:.", so the root is put
    // together here.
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
    // The cleaned text has at least one character, so back() is valid. "/" is left alone, and an
    // empty path with `dir` set gives "./".
    if (dir && result.back() != '/') {
        result += '/';
    }
    return result;
}

namespace {

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif
constexpr char kSeparator = kWindows ? '\\' : '/';

}  // namespace

std::string ensureTrailingSlash(std::string_view path, bool dir) {
    return kWindows ? ensureTrailingSlashWindows(path, dir) : ensureTrailingSlashPosix(path, dir);
}

std::string cleanPath(std::string_view path) {
    return kWindows ? cleanPathWindows(path) : cleanPathPosix(path);
}

std::string joinPath(std::string_view dir, std::string_view name) {
    // Joining an empty folder would put a separator in front and turn a relative name into a
    // rooted one.
    if (dir.empty()) {
        return cleanPath(name);
    }
    // Since the joined text is cleaned as a whole, ".." in `name` takes elements off `dir`: on
    // POSIX, "/a" and "../b" give "/b".
    std::string joined(dir);
    joined += kSeparator;
    joined.append(name);
    return cleanPath(joined);
}

// The text is cut at the last separator without cleaning: "/a" gives "/", "a/b/" gives "a/b", and
// a bare name gives ".".
std::string dirName(std::string_view path) {
    size_t pos = path.find_last_of("/\\");
    if (pos == std::string_view::npos) {
        return ".";
    }
    return pos == 0 ? std::string(path.substr(0, 1)) : std::string(path.substr(0, pos));
}

// A path that ends in a separator has an empty last element, so "a/b/" gives an empty text.
std::string baseName(std::string_view path) {
    size_t pos = path.find_last_of("/\\");
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

MaybeError checkNewFileName(std::string_view name, size_t reserve) {
    if (name.empty()) {
        return Error(ErrorCode::failed, "the new name is empty");
    }
    if (name == "." || name == "..") {
        return Error(ErrorCode::failed, formatText("the new name %q is not a file name", name));
    }
    constexpr std::string_view forbidden = kWindows ? "/\\<>:\"|?*" : "/\\";
    if (name.find_first_of(forbidden) != std::string_view::npos) {
        return Error(ErrorCode::failed,
                     formatText("the new name %q must not contain a path separator", name));
    }
    for (char c : name) {
        // Where char is signed, bytes of 0x80 and above are negative and would pass for control
        // characters; the cast lets UTF-8 names through.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return Error(ErrorCode::failed,
                         formatText("the new name %q must not contain control characters", name));
        }
    }
    if (name.size() + reserve > kMaxFileNameBytes) {
        // The subtraction is unsigned, so the reserve is capped to keep it from wrapping: a
        // reserve of 5 reports 250 bytes, one of 300 reports 0.
        return Error(ErrorCode::failed,
                     formatText("the new name is longer than %d bytes",
                                kMaxFileNameBytes - std::min(reserve, kMaxFileNameBytes)));
    }
    return std::nullopt;
}
