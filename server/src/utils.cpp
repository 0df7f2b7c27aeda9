/*
 * Provides portable helpers for identities, random names, clocks, comparison and word splitting.
 * Atomic writes rely on a chain here: atomicWriteTempPath() takes its suffix from
 * generateRandomString(), or from uniqueNanos() when that fails, and isAtomicWriteLeftover()
 * recognises the result by the same prefix. The only changing state kept between calls is the last
 * value of uniqueNanos(), an atomic, so threads may call it together.
 */
#include "utils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#include "paths.h"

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
        // A braced UUID text has 38 characters; dropping the braces leaves 36, which are 32 digits
        // and 4 dashes.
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
            // Groups of 8, 4, 4, 4 and 12 digits put the dashes at these offsets; a dash anywhere
            // else fails the digit test below.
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
        // SHA-1 gives 20 bytes; the first 16 become the 32 digits that the cuts below need.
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
    // Asking for nothing is not an error: the result is empty text.
    if (length <= 0) {
        return result;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    if (RAND_bytes(bytes.data(), length) != 1) {
        result.error = Error(ErrorCode::failed, "random source failed");
        return result;
    }
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // URL-safe Base64 of the bytes; `length` bytes encode to more than `length` characters, so
    // the padding at the end is always cut off below.
    std::string& out = result.value;
    // For a length of 8 the bytes come in groups of 3, 3 and 2, giving 12 characters of which the
    // last is padding; the cut keeps 8.
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t n = 0;
        for (size_t k = 0; k < 3; ++k) {
            n = (n << 8) | (k < count ? bytes[i + k] : 0u);
        }
        // `count` bytes fill `count` + 1 characters. The top six of the 24 bits come first, at
        // shift 18, then those at 12, 6 and 0.
        for (size_t k = 0; k < 4; ++k) {
            out += k <= count ? alphabet[(n >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    out.resize(static_cast<size_t>(length));
    return result;
}

int64_t nowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Result<std::string> currentDir() {
    Result<std::string> result;
    std::error_code ec;
    auto dir = std::filesystem::current_path(ec);
    if (ec) {
        result.error = Error::withMessage(ErrorCode::failed, "getwd: " + ec.message());
        return result;
    }
    // UTF-8 on every system (Windows keeps the path in UTF-16).
    std::u8string text = dir.u8string();
    result.value.assign(reinterpret_cast<const char*>(text.data()), text.size());
    return result;
}

int64_t steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t nowSeconds() {
    return nowNanos() / 1000000000;
}

int64_t uniqueNanos() {
    static std::atomic<int64_t> last{0};
    int64_t now = nowNanos();
    int64_t previous = last.load();
    int64_t next = 0;
    // A failed exchange puts the current value into `previous`, so the next round counts on from
    // there. With 100 as the last value and the clock at 90, the result is 101.
    do {
        next = std::max(now, previous + 1);
    } while (!last.compare_exchange_weak(previous, next));
    return next;
}

bool constantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    // `volatile` keeps the loop from being cut short at the first difference; the differing bits
    // gather in `diff`.
    volatile unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        diff = diff | (static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
    }
    return diff == 0;
}

namespace {

// For "/data/list.json" this is ".list.json.tmp-". The writer and the cleanup both take it from
// here, so their names agree.
std::string atomicWritePrefix(const std::string& path) {
    return "." + baseName(path) + ".tmp-";
}

}  // namespace

std::string atomicWriteTempPath(const std::string& path) {
    // Random, so that two writers of one file never share a temporary file; the clock where
    // the random source fails.
    auto random = generateRandomString(8);
    return joinPath(
        dirName(path),
        atomicWritePrefix(path) + (random.ok() ? random.value : std::to_string(uniqueNanos())));
}

bool isAtomicWriteLeftover(std::string_view fileName, const std::string& path) {
    const std::string prefix = atomicWritePrefix(path);
    // Longer than the prefix, not equal to it: a name without a suffix was not made by
    // atomicWriteTempPath().
    return fileName.size() > prefix.size() && fileName.substr(0, prefix.size()) == prefix;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        // Only white space at the end of the text leaves an empty word here: "a  b " gives "a" and
        // "b".
        if (i > start) {
            words.emplace_back(text.substr(start, i - start));
        }
    }
    return words;
}
