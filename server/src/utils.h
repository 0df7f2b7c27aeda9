// Small shared helpers: Go-style text formatting, path normalisation, durations, random names,
// whole-file JSON reading and writing, and Go-style command-line flags.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// Lexical path cleaning in both flavours (kept apart so that both can be tested anywhere).
[[nodiscard]] std::string cleanPathWindows(std::string_view path);
[[nodiscard]] std::string cleanPathPosix(std::string_view path);
[[nodiscard]] std::string ensureTrailingSlashWindows(std::string_view path, bool dir);
[[nodiscard]] std::string ensureTrailingSlashPosix(std::string_view path, bool dir);

// The flavour of the platform this program runs on.
[[nodiscard]] std::string ensureTrailingSlash(std::string_view path, bool dir);
[[nodiscard]] std::string cleanPath(std::string_view path);
// `dir` and `name` joined with the platform's separator, cleaned.
[[nodiscard]] std::string joinPath(std::string_view dir, std::string_view name);
// The folder part and the last element of a path (either separator counts).
[[nodiscard]] std::string dirName(std::string_view path);
[[nodiscard]] std::string baseName(std::string_view path);

// The longest file name the file systems in use take, in bytes.
inline constexpr size_t kMaxFileNameBytes = 255;

// Whether `name` may become a file's name in a folder chosen by the program: not empty, not "."
// or "..", no path separator, no control character (U+0000-U+001F, U+007F; and on Windows none
// of <>:"|?*), and short enough that `reserve` more bytes (an extension) still fit in
// kMaxFileNameBytes. The failure is error 10 with the reason.
[[nodiscard]] MaybeError checkNewFileName(std::string_view name, size_t reserve = 0);

[[nodiscard]] std::string trimString(std::string_view s);
[[nodiscard]] std::string formatDuration(int64_t seconds);
// Decodes HTML character references as a browser does: named ones ("&amp;", also the legacy
// forms without ";" such as "&amp"), decimal and hexadecimal ones ("&#233;", "&#xE9;").
// Text that is not a reference stays as it is.
[[nodiscard]] std::string decodeHTMLEntities(std::string_view text);

// `length` characters of URL-safe Base64 drawn from the secure random source.
[[nodiscard]] Result<std::string> generateRandomString(int length);

// Whole-file helpers. writeJSONFile replaces the file atomically (temporary file in the same
// folder, flushed, renamed over the target) so that a crash never leaves half a file.
[[nodiscard]] Result<std::string> readJSONFile(const std::string& path);
[[nodiscard]] MaybeError writeJSONFile(const std::string& path, std::string_view data);

// Nanoseconds and seconds since 1970-01-01 00:00 UTC.
[[nodiscard]] int64_t nowNanos();
[[nodiscard]] int64_t nowSeconds();

// Compares two texts in time that depends only on their lengths, not on where they differ.
[[nodiscard]] bool constantTimeEquals(std::string_view a, std::string_view b);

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

// Platform layer (utils_posix.cpp / utils_windows.cpp).

// Replaces `path` with `data` through a temporary file in the same folder.
[[nodiscard]] MaybeError writeFileAtomic(const std::string& path, std::string_view data, int mode);
// Flushes a file written through stdio down to the disk.
[[nodiscard]] MaybeError syncFile(std::FILE* file);
// Creates `path` with its missing parents; succeeds when it already exists as a folder.
[[nodiscard]] MaybeError createFolders(const std::string& path, int mode);
// The folder of the running program.
[[nodiscard]] Result<std::string> executableDir();
[[nodiscard]] Result<std::string> currentDir();
// The proxy the user has switched on, or empty text.
[[nodiscard]] std::string proxyOfSystem();
// Where the default download folder goes: the root or folder with the most free space.
[[nodiscard]] std::string getMaxDrive();
// Powers the computer off (or runs TOVMAR_SHUTDOWN_COMMAND where that is set).
[[nodiscard]] MaybeError shutdownComputer();
// Writes all of `data` to the descriptor (1 standard output, 2 standard error); false when the
// descriptor refuses it.
bool writeToDescriptor(int fd, std::string_view data);
// Program names of the external tools, with the platform's ending.
[[nodiscard]] std::string executableName(std::string_view name);
// Raises the soft limit of open descriptors to the hard one; the limit in force afterwards.
[[nodiscard]] uint64_t raiseDescriptorLimit();
// Moves a file that cannot be read out of the way, to "<name>.damaged-<UTC date and time>"
// beside it (a number added when that name exists); the new name, or why it failed.
[[nodiscard]] Result<std::string> moveAside(const std::string& path);
// Removes the temporary files that an interrupted writeFileAtomic of `path` left behind; the
// names removed.
std::vector<std::string> removeWriteLeftovers(const std::string& path);
// The identity of this machine in the form the window gives it: the machine id as a UUID
// text in lower case without braces (see machineIdentityFrom).
[[nodiscard]] std::string machineIdentity();
// `machineId` as the system holds it (32 hexadecimal digits, or a UUID text); when it is
// neither, the first 16 bytes of the SHA-1 of `fallback` laid out as a UUID.
[[nodiscard]] std::string machineIdentityFrom(std::string_view machineId,
                                              std::string_view fallback);
