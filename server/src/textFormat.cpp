/*
 * Turns values into text once, when an FmtArg is built, and then places those texts into a format
 * string. formatText therefore works on strings alone: the verb decides between plain and quoted
 * output, not how a number is printed. Arguments are taken from left to right, one for each known
 * verb, and a mismatch in their number shows in the output instead of failing. Quoting relies on
 * the UTF-8 decoder to tell characters from broken bytes.
 */
#include "textFormat.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "utf8.h"

// Tries rising precisions until the text reads back as the same double: 0.25 gives "0.2" first,
// then "0.25", which matches. Seventeen digits are enough for a double; NaN equals nothing, so it
// keeps the text of the last round.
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
        // The decoder may report several broken bytes at once, but only one is consumed here. E2
        // 82 before an "a" becomes \xe2, then \x82, and the "a" is read normally.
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
                // Control characters without a short escape, such as 0x1B, which becomes \x1b.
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
        // A percent sign at the very end starts no verb and stays as it is.
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        size_t j = i + 1;
        bool zero = false;
        // Only a leading 0 is a flag; later zeros belong to the width. "%02d" gives zero padding
        // and width 2.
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
        // An unknown verb is copied with its width and takes no argument, so the following verbs
        // keep their values.
        if (verb != 'v' && verb != 's' && verb != 'd' && verb != 'q') {
            out.append(format.substr(i, j - i + 1));
            i = j;
            continue;
        }
        // Moves to the verb itself; the loop's own increment then steps past it.
        i = j;
        if (next >= args.size()) {
            out += "%!";
            out += verb;
            out += "(MISSING)";
            continue;
        }
        const FmtArg& arg = args[next++];
        std::string text = verb == 'q' ? quoteText(arg.text()) : arg.text();
        // The width counts bytes, not characters, and never shortens a text.
        if (static_cast<int>(text.size()) < width) {
            std::string pad(static_cast<size_t>(width) - text.size(), zero ? '0' : ' ');
            // The sign must stay in front of the zeros: "-5" under "%03d" becomes "-05", not
            // "0-5".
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

// 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05".
std::string formatDuration(int64_t seconds) {
    return formatText("%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}
