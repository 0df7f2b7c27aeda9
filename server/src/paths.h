// Paths as texts: lexical cleaning and joining in the Windows and the POSIX flavour, and the
// rules for new file names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "error.h"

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
