// The debug log: every entry goes to tovmar.log in the data folder and to the standard output,
// the file is rotated into a yearly backup at 10 MiB, and -debug=false silences it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "error.h"
#include "textFormat.h"

// The place in the source that called a logging function (clang 14 has no
// SourceLocation; both compilers have these builtins).
struct SourceLocation {
    const char* file = "";
    unsigned line = 0;

    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE()) {
        return {file, line};
    }
    [[nodiscard]] const char* file_name() const { return file; }
};

// A format text together with the place in the source that wrote it.
struct LogFormat {
    std::string_view text;
    SourceLocation where;

    LogFormat(const char* s, SourceLocation w = SourceLocation::current()) : text(s), where(w) {}
    LogFormat(std::string_view s, SourceLocation w = SourceLocation::current())
        : text(s), where(w) {}
};

class Debuger {
  public:
    static constexpr int64_t kMaxSize = 10485760;

    void init(bool debug, const std::string& logPath);
    void uninit();
    [[nodiscard]] MaybeError backupFile(const std::string& filename);

    // One entry: "<date> <file>:<line>: \n    <message>\n\n". Text values longer than 2048
    // bytes are shortened to their first and last 1024 bytes.
    void entry(const SourceLocation& where, std::string_view format,
               std::span<const FmtArg> values);
    // A plain message on the log output: the date prefix, the text and a line end.
    void print(std::string_view message);

    [[nodiscard]] bool enabled() const { return DEBUG; }
    [[nodiscard]] const std::string& path() const { return path_; }
    void setMaxSize(int64_t bytes) { maxSize_ = bytes; }

  private:
    enum class Output { Stderr, FileAndStdout, Stdout };

    void write(std::string_view text);  // with mu_ held
    bool rotateIfFull();                // with mu_ held; false drops the entry

    std::mutex mu_;
    bool DEBUG = true;
    std::string path_;
    std::FILE* file_ = nullptr;
    int64_t maxSize_ = kMaxSize;
    Output output_ = Output::Stderr;
};

extern Debuger gDebuger;

// The local date and time as "2023/07/20 14:05:09 ".
[[nodiscard]] std::string logDatePrefix();
// Shortens a text longer than 2048 bytes to its first 1024 bytes, "..." and its last 1024.
[[nodiscard]] std::string shortenLogText(std::string_view text);

template <class... A>
void debug(LogFormat format, const A&... values) {
    if (!gDebuger.enabled()) {
        return;
    }
    const FmtArg args[] = {FmtArg(values)..., FmtArg("")};
    gDebuger.entry(format.where, format.text, std::span<const FmtArg>(args, sizeof...(A)));
}

[[noreturn]] void fatalStop(const SourceLocation& where, const std::string& message);

// The fatal stop: an entry naming the caller, then exit status 1 with nothing closed.
template <class... A>
[[noreturn]] void fatal(LogFormat format, const A&... values) {
    fatalStop(format.where, formatText(format.text, values...));
}
