/*
 * Cuts a yt-dlp answer down to the members that records need, or finds one member at its top, in a
 * single pass without building a document. Both functions at the end set up a skimmer and call
 * run(), which goes down through value(), object() and array(). They share one read position,
 * which only moves forward, and one output buffer. A false from any of them ends the whole read,
 * so neither the position nor the partial output has to be restored.
 */
#include "answerSkimmer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "utf8.h"

namespace {

// Reads yt-dlp's answer byte by byte, checks it is JSON exactly as the JSON library would
// (grammar, string escapes and UTF-8, numbers that fit a double), and writes out only the
// members records are built from, as the JSON text they were given in. Skipped values are
// checked but never built, which is what makes this fast.
class AnswerSkimmer {
  public:
    // Keeps only pointers into the text, which must stay alive while the skimmer is used.
    explicit AnswerSkimmer(std::string_view text)
        : p_(text.data()), end_(text.data() + text.size()) {}

    // With a member name: only checks the text, and finds the last member of that name at
    // the top of an object (the one the library keeps), writing nothing out.
    AnswerSkimmer(std::string_view text, std::string_view member)
        : p_(text.data()), end_(text.data() + text.size()), member_(member), checkOnly_(true) {}

    // A view into the input text, to be used only after run() has succeeded: it may already be set
    // when a later part of the text turns out to be invalid.
    [[nodiscard]] std::optional<std::string_view> found() const { return found_; }

    // Gives nothing when the text is not valid JSON, and otherwise the reduced text, which is
    // empty in check-only mode. It uses up the read position and moves the buffer out, so it is
    // good for one call.
    std::optional<std::string> run() {
        if (!checkOnly_) {
            // A first guess at the reduced size; the string grows if more is kept.
            out_.reserve(static_cast<size_t>(end_ - p_) / 8);
        }
        if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") {
            p_ += 3;
        }
        skipSpace();
        const Kind top = checkOnly_ ? Kind::Member : Kind::Video;
        // Only an object at the top is filtered or searched. An array or a plain value there is
        // read as Keep, so it is copied whole, or just checked in check-only mode.
        if (!value(peek() == '{' ? top : Kind::Keep, !checkOnly_)) {
            return std::nullopt;
        }
        skipSpace();
        // The library takes a NUL byte where the next token would be as the end of the input.
        if (p_ != end_ && *p_ != '\0') {
            return std::nullopt;
        }
        return std::move(out_);
    }

  private:
    // What to do with a value. Keep takes it as it stands; Video and Format filter an object by
    // their key list; Entries and Formats are arrays whose objects are filtered as Video and
    // Format; Member searches the top object for member_.
    enum class Kind { Keep, Video, Entries, Formats, Format, Member };

    // A member missing from these lists never reaches the record builder, so a record that starts
    // to use another one needs its name here. Names listed here without a filter of their own,
    // such as "subtitles", are kept with everything inside them.
    static constexpr std::string_view kVideoKeys[] = {
        "id",       "title",       "webpage_url", "duration",  "thumbnail", "is_live",
        "was_live", "live_status", "formats",     "subtitles", "entries"};
    static constexpr std::string_view kFormatKeys[] = {
        "filesize",  "filesize_approx", "abr",         "vbr",         "tbr",
        "height",    "resolution",      "format_note", "format",      "audio_ext",
        "video_ext", "acodec",          "protocol",    "manifest_url"};

    // Gives NUL at the end of the text. No token starts with NUL, so the callers need no separate
    // test for the end.
    [[nodiscard]] char peek() const { return p_ < end_ ? *p_ : '\0'; }
    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) {
            ++p_;
        }
    }
    // Does not look at what follows the word: "truex" passes here and fails in the caller, which
    // then finds neither a comma, a closing bracket nor the end.
    bool literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word) {
            return false;
        }
        p_ += word.size();
        return true;
    }

    // A value of the given kind; `copy` writes it (or its kept part) out.
    bool value(Kind kind, bool copy) {
        if (kind == Kind::Member && peek() == '{') {
            return object(kind);
        }
        if (copy && peek() == '{' && (kind == Kind::Video || kind == Kind::Format)) {
            return object(kind);
        }
        if (copy && peek() == '[' && (kind == Kind::Entries || kind == Kind::Formats)) {
            return array(kind == Kind::Entries ? Kind::Video : Kind::Format);
        }
        // Remembered so that the value can be copied byte for byte, with its own spacing, escapes
        // and number format.
        const char* start = p_;
        bool ok = false;
        switch (peek()) {
            case '{':
                ok = object(Kind::Keep);
                break;
            case '[':
                ok = array(Kind::Keep);
                break;
            case '"':
                ok = string(nullptr);
                break;
            case 't':
                ok = literal("true");
                break;
            case 'f':
                ok = literal("false");
                break;
            case 'n':
                ok = literal("null");
                break;
            // Everything else, the end of the text included, goes to number(), which refuses it
            // unless it begins with a digit or a minus sign.
            default:
                ok = number();
        }
        // Written only once the whole value has proved valid. The members and elements inside a
        // kept value are read without copying, so nothing is written twice.
        if (ok && copy) {
            out_.append(start, p_);
        }
        return ok;
    }

    // An object. A video or a format is written out with only the members of its key list;
    // any other object is checked and skipped (value() copies it whole when it is kept).
    bool object(Kind kind) {
        // A filtered object writes its output piece by piece as it reads. If it fails halfway,
        // run() drops what has been written.
        const bool filtered = kind == Kind::Video || kind == Kind::Format;
        ++p_;
        if (filtered) {
            out_ += '{';
        }
        skipSpace();
        if (peek() == '}') {
            ++p_;
            if (filtered) {
                out_ += '}';
            }
            return true;
        }
        std::string key;
        // `first` means that no member has been written yet, not that none has been read, so
        // dropped members leave no stray comma: {"x":1,"id":"a","y":2,"title":"b"} becomes
        // {"id":"a","title":"b"}.
        for (bool first = true;;) {
            skipSpace();
            const char* keyStart = p_;
            const bool named = filtered || kind == Kind::Member;
            if (peek() != '"' || !string(named ? &key : nullptr)) {
                return false;
            }
            const char* keyEnd = p_;
            skipSpace();
            if (peek() != ':') {
                return false;
            }
            ++p_;
            skipSpace();
            if (filtered && isKept(kind, key)) {
                if (!first) {
                    out_ += ',';
                }
                first = false;
                // The name goes out as it was written, with quotes and escapes; spaces around the
                // colon are left out.
                out_.append(keyStart, keyEnd);
                out_ += ':';
                // Filtering goes on only into arrays called "formats" or "entries" within a video.
                // The same names with null or an object as value are copied whole, as is every
                // member kept from a format.
                Kind child = Kind::Keep;
                if (kind == Kind::Video && peek() == '[') {
                    child = key == "formats" ? Kind::Formats
                                             : (key == "entries" ? Kind::Entries : Kind::Keep);
                }
                if (!value(child, true)) {
                    return false;
                }
            } else if (kind == Kind::Member && key == member_) {
                const char* valueStart = p_;
                if (!value(Kind::Keep, false)) {
                    return false;
                }
                // Covers exactly the value, without the spaces around it: for {"a" : [1, 2] } and
                // the name "a" it is [1, 2]. A later member of the same name replaces it.
                found_ = std::string_view(valueStart, static_cast<size_t>(p_ - valueStart));
            } else if (!value(Kind::Keep, false)) {
                return false;
            }
            skipSpace();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            if (peek() == '}') {
                ++p_;
                if (filtered) {
                    out_ += '}';
                }
                return true;
            }
            return false;
        }
    }

    // An array. Entries and formats (`element` Video or Format) are written out, their object
    // elements filtered as `element` and the others whole; any other array is checked and
    // skipped.
    bool array(Kind element) {
        const bool filtered = element != Kind::Keep;
        ++p_;
        if (filtered) {
            out_ += '[';
        }
        skipSpace();
        if (peek() == ']') {
            ++p_;
            if (filtered) {
                out_ += ']';
            }
            return true;
        }
        // Unlike in object(), each element of a filtered array is written, so each but the first
        // needs a comma. `continue` runs the step that clears `first` too.
        for (bool first = true;; first = false) {
            skipSpace();
            if (filtered && !first) {
                out_ += ',';
            }
            // Elements that are not objects stay in place, so [null,{...}] keeps both. After a
            // comma a value must follow: in [1,] the bracket reaches number() and is refused.
            if (!value(filtered && peek() == '{' ? element : Kind::Keep, filtered)) {
                return false;
            }
            skipSpace();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            if (peek() == ']') {
                ++p_;
                if (filtered) {
                    out_ += ']';
                }
                return true;
            }
            return false;
        }
    }

    static bool isKept(Kind kind, std::string_view key) {
        // Any kind but Video gets the format list, so this may be called only for Video and
        // Format, as object() does.
        auto keys = kind == Kind::Video ? std::span<const std::string_view>(kVideoKeys)
                                        : std::span<const std::string_view>(kFormatKeys);
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }
    // Reads exactly four hex digits; `code` counts only when the result is true. "00e9" gives 14 *
    // 16 + 9 = 233.
    bool hex4(uint32_t& code) {
        if (end_ - p_ < 4) {
            return false;
        }
        code = 0;
        for (int i = 0; i < 4; ++i) {
            int d = hexDigit(*p_++);
            if (d < 0) {
                return false;
            }
            code = code * 16 + static_cast<uint32_t>(d);
        }
        return true;
    }
    // A string; its decoded text goes to `decoded` when given.
    bool string(std::string* decoded) {
        // Steps over the opening quote, which the caller has already seen.
        ++p_;
        if (decoded) {
            decoded->clear();
        }
        for (;;) {
            // Plain ASCII is taken as a whole run and appended in one go; only a quote, a
            // backslash, a control character or a byte from 0x80 up stops it.
            const char* run = p_;
            while (p_ < end_ && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80 && *p_ != '"' && *p_ != '\\') {
                ++p_;
            }
            if (decoded) {
                decoded->append(run, p_);
            }
            // The text ended before the closing quote. The position is compared instead of using
            // peek(), which could not tell the end from a NUL byte in the string.
            if (p_ >= end_) {
                return false;
            }
            unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON allows control characters in a string only as escapes.
            if (c < 0x20) {
                return false;
            }
            if (c >= 0x80) {
                const Utf8Char ch =
                    decodeUtf8(std::string_view(p_, static_cast<size_t>(end_ - p_)), 0);
                if (!ch.valid) {
                    return false;
                }
                if (decoded) {
                    decoded->append(p_, ch.length);
                }
                p_ += ch.length;
                continue;
            }
            // A backslash escape.
            ++p_;
            if (p_ >= end_) {
                return false;
            }
            char e = *p_++;
            static constexpr std::string_view simple = "\"\\/bfnrt";
            static constexpr std::string_view meaning = "\"\\/\b\f\n\r\t";
            // The two lists run in parallel: 'n' is at index 5 in the first, and index 5 of the
            // second is the line feed.
            if (size_t i = simple.find(e); i != std::string_view::npos) {
                if (decoded) {
                    *decoded += meaning[i];
                }
                continue;
            }
            if (e != 'u') {
                return false;
            }
            uint32_t code = 0;
            if (!hex4(code)) {
                return false;
            }
            if (code >= 0xD800 && code <= 0xDBFF) {
                uint32_t low = 0;
                if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') {
                    return false;
                }
                p_ += 2;
                if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                    return false;
                }
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code <= 0xDFFF) {
                // A second half without a first one before it stands for no character.
                return false;
            }
            if (decoded) {
                appendUtf8(*decoded, code);
            }
        }
    }
    bool digits() {
        const char* start = p_;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
            ++p_;
        }
        return p_ > start;
    }
    // A number as the grammar has it, and one the library can hold: integers beyond 64 bits
    // become doubles there, and a double that overflows is refused.
    bool number() {
        const char* start = p_;
        bool negative = peek() == '-';
        if (negative) {
            ++p_;
        }
        // A leading zero ends the integer part. In "012" the number stops after the 0, and the
        // caller refuses the 1 that follows.
        if (peek() == '0') {
            ++p_;
        } else if (!(peek() >= '1' && peek() <= '9') || !digits()) {
            return false;
        }
        bool whole = true;
        if (peek() == '.') {
            ++p_;
            whole = false;
            if (!digits()) {
                return false;
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++p_;
            whole = false;
            if (peek() == '+' || peek() == '-') {
                ++p_;
            }
            if (!digits()) {
                return false;
            }
        }
        // The strto functions need a closing NUL, which a piece of the input does not have.
        std::string text(start, p_);
        if (whole) {
            // These functions set errno when a value is out of range but do not clear it on
            // success, so an old ERANGE would be taken for this number's.
            errno = 0;
            if (negative) {
                (void)std::strtoll(text.c_str(), nullptr, 10);
            } else {
                (void)std::strtoull(text.c_str(), nullptr, 10);
            }
            // In range means down to -9223372036854775808 or up to 18446744073709551615. One more
            // than that falls through to the test as a double, which it passes.
            if (errno != ERANGE) {
                return true;
            }
        }
        // 1e400 becomes infinity and is refused; 1e-400 becomes 0 or nearly so and is accepted.
        return std::isfinite(std::strtod(text.c_str(), nullptr));
    }

    const char* p_;
    const char* end_;
    std::string out_;
    std::string_view member_;
    bool checkOnly_ = false;
    std::optional<std::string_view> found_;
};

}  // namespace

// The result is a string of its own and does not depend on `text` afterwards.
std::optional<std::string> skimVideoAnswer(std::string_view text) {
    return AnswerSkimmer(text).run();
}

// The outer optional is empty when the text is not valid JSON. The inner one is empty when the
// text is valid but has no such member at the top, or is not an object. The view points into
// `text`, so the caller must keep that alive.
std::optional<std::optional<std::string_view>> skimTopMember(std::string_view text,
                                                             std::string_view name) {
    AnswerSkimmer skimmer(text, name);
    if (!skimmer.run()) {
        return std::nullopt;
    }
    return skimmer.found();
}
