// Go-style text formatting: the verbs %v, %s, %d and %q of the log and the reply messages,
// quoting, and the text forms of durations and tool output.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "error.h"

// One value for formatText: its natural text form, and whether it was text to begin with
// (only texts are quoted by %q and shortened by the debug log).
class FmtArg {
  public:
    FmtArg(std::string_view s) : text_(s), isText_(true) {}
    FmtArg(const std::string& s) : text_(s), isText_(true) {}
    FmtArg(const char* s) : text_(s ? s : ""), isText_(true) {}
    FmtArg(bool b) : text_(b ? "true" : "false") {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FmtArg(T v)
        : text_(std::to_string(v)), isNumber_(true) {}
    FmtArg(double d);
    FmtArg(const Error& e) : text_(e.text()) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] bool isText() const { return isText_; }
    [[nodiscard]] bool isNumber() const { return isNumber_; }
    void setText(std::string s) { text_ = std::move(s); }

  private:
    std::string text_;
    bool isText_ = false;
    bool isNumber_ = false;
};

// Formats with the verbs %v, %s, %d (optionally zero-padded: %02d), %q and %%. A verb without a
// value prints "%!v(MISSING)"; values without a verb are appended as "%!(EXTRA ...)".
[[nodiscard]] std::string formatText(std::string_view format, std::span<const FmtArg> args);

template <class... A>
[[nodiscard]] std::string formatText(std::string_view format, const A&... args) {
    const FmtArg values[] = {FmtArg(args)..., FmtArg("")};
    return formatText(format, std::span<const FmtArg>(values, sizeof...(A)));
}

// The text in double quotes with backslash escapes for quotes, backslashes, control characters
// and bytes that are not valid UTF-8.
[[nodiscard]] std::string quoteText(std::string_view s);

// `s` without its carriage returns and line feeds, wherever they are.
[[nodiscard]] std::string trimString(std::string_view s);
// "hh:mm:ss", hours not wrapped at 24 ("100:00:00").
[[nodiscard]] std::string formatDuration(int64_t seconds);
