// Small shared helpers (random names, clocks, a comparison in constant time, the machine's
// identity) and the platform layer: the functions that utils_posix.cpp and utils_windows.cpp
// each implement for their system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "error.h"

// `length` characters of URL-safe Base64 drawn from the secure random source.
[[nodiscard]] Result<std::string> generateRandomString(int length);

// Nanoseconds and seconds since 1970-01-01 00:00 UTC.
[[nodiscard]] int64_t nowNanos();
[[nodiscard]] int64_t nowSeconds();
// Nanoseconds of the system's clock that never goes back, for lengths of time.
[[nodiscard]] int64_t steadyNanos();
// nowNanos, but never the same value twice in this process: when the clock has not moved on
// since the last call, one more than the last value.
[[nodiscard]] int64_t uniqueNanos();

// Compares two texts in time that depends only on their lengths, not on where they differ.
[[nodiscard]] bool constantTimeEquals(std::string_view a, std::string_view b);

// The temporary file of one writeFileAtomic of `path`: ".<name>.tmp-<random>" in its folder,
// on every platform, so that removeWriteLeftovers finds what an interrupted write left.
[[nodiscard]] std::string atomicWriteTempPath(const std::string& path);
// Whether `fileName` (a name in the folder of `path`) is such a temporary file of `path`.
[[nodiscard]] bool isAtomicWriteLeftover(std::string_view fileName, const std::string& path);

// The words of a command line split at white space (no quoting), as TOVMAR_SHUTDOWN_COMMAND is
// read.
[[nodiscard]] std::vector<std::string> splitWords(std::string_view text);

// Platform layer (utils_posix.cpp / utils_windows.cpp).

// The standard streams, as writeToDescriptor numbers them.
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

// Termination requests from outside: SIGINT and SIGTERM, on Windows Ctrl+C, Ctrl+Break and the
// closing of the console. prepareStopSignals() goes first, before any thread starts;
// watchStopSignals then calls `onStop` (once, on a thread of its own) when one arrives.
void prepareStopSignals();
void watchStopSignals(std::function<void()> onStop);
// Removes a variable from the environment that the tools inherit.
void removeEnvironmentVariable(const char* name);
// `t` in the local time zone.
[[nodiscard]] std::tm localTime(std::time_t t);
// fopen for files the tools the server starts must not inherit (glibc's "e", the Microsoft C
// runtime's "N"); `mode` is fopen's, without that letter.
[[nodiscard]] std::FILE* openPrivateFile(const std::string& path, std::string_view mode);
// Loads a shared library by its file name (dlopen; on Windows from the program's folder or
// the system's, never the current folder) for the life of the process; why it failed, with
// number 10. librarySymbol: a function of it, or null.
[[nodiscard]] Result<void*> loadLibrary(const std::string& name);
[[nodiscard]] void* librarySymbol(void* library, const char* name);
// Sets the POSIX permission bits of an open file (Windows has none: nothing there).
void setFileMode(std::FILE* file, int mode);
// Creates `path` for writing in binary, failing when it exists (O_EXCL, CREATE_NEW): a file that
// appeared in between is never written through.
[[nodiscard]] std::FILE* createNewFile(const std::string& path);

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
// Whether this process may write the file or folder at `path` (create files in a folder).
[[nodiscard]] bool writable(const std::string& path);
// A file of the data folder, opened only when a regular file is there (a link to one is
// followed) and never waiting on what is not one: a FIFO or a device there is left unread and
// unwritten, `notRegular` set. Mode 'r' reads; 'a' appends and 'w' truncates, both creating a
// missing file with `permissions`. `file` (close it with fclose) or `error` (error 10) else.
struct RegularFile {
    std::FILE* file = nullptr;
    bool notRegular = false;
    MaybeError error;
};
[[nodiscard]] RegularFile openRegularFile(const std::string& path, char mode,
                                          int permissions = 0644);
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
