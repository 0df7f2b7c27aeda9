#include "debuger.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "paths.h"
#include "textFormat.h"
#include "utils.h"

Debuger gDebuger;

namespace {

std::string errnoText(std::string_view op, std::string_view path) {
    return formatText("%s %s: %s", op, path, std::strerror(errno));
}

std::tm localNow() {
    return localTime(std::time(nullptr));
}

}  // namespace

std::string logDatePrefix() {
    std::tm tm = localNow();
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S ", &tm);
    return buf;
}

std::string shortenLogText(std::string_view text) {
    if (text.size() <= 2048) {
        return std::string(text);
    }
    return formatText("%s...%s", text.substr(0, 1024), text.substr(text.size() - 1024));
}

void Debuger::init(bool debug, const std::string& logPath) {
    std::lock_guard lock(mu_);
    DEBUG = debug;
    if (logPath.empty()) {
        write("log path failed: mkdir : no such file or directory\n");
        return;
    }
    if (MaybeError err = createFolders(logPath, 0766)) {
        write(formatText("log path failed: %v\n", err->message));
        return;
    }
    path_ = joinPath(logPath, "tovmar.log");
    maxSize_ = kMaxSize;
    RegularFile log = openRegularFile(path_, 'a');
    // Something that is no file (a FIFO nobody reads) would hold every start: the log is
    // written under the first free new name beside it instead, and the start says so.
    const std::string usual = path_;
    for (int n = 1; log.notRegular && n <= 100; ++n) {
        path_ = joinPath(logPath, formatText("tovmar-%d.log", n));
        log = openRegularFile(path_, 'a');
    }
    if (!log.file) {
        write(formatText("open log file failed: %v\n",
                         log.error ? log.error->message : errnoText("open", path_)));
        return;
    }
    file_ = log.file;
    setFileMode(file_, 0644);
    output_ = Output::FileAndStdout;
    if (path_ != usual) {
        write(formatText("%s is not a regular file: the log is written to %s\n", usual, path_));
    }
}

void Debuger::uninit() {
    std::lock_guard lock(mu_);
    write("start uninit debuger\n");
    if (file_) {
        if (std::fclose(file_) != 0) {
            write(formatText("uninit error: %v\n", errnoText("close", path_)));
        }
        file_ = nullptr;
    }
    output_ = Output::Stdout;
    write("end uninit debuger\n");
}

MaybeError Debuger::backupFile(const std::string& filename) {
    std::string base = baseName(filename);
    if (auto dot = base.rfind('.'); dot != std::string::npos) {
        base.resize(dot);
    }
    std::tm tm = localNow();
    std::string backup =
        joinPath(dirName(filename), formatText("%s_%d.log", base, tm.tm_year + 1900));

    RegularFile source = openRegularFile(filename, 'r');
    if (!source.file) {
        return source.error;
    }
    std::FILE* in = source.file;
    RegularFile target = openRegularFile(backup, 'w', 0666);
    if (target.notRegular) {
        // What holds the backup's name is no file: it goes aside, the backup takes its place.
        if (auto aside = moveAside(backup); aside.ok()) {
            write(formatText("%s is not a regular file: moved to %s\n", backup, aside.value));
            target = openRegularFile(backup, 'w', 0666);
        }
    }
    if (!target.file) {
        std::fclose(in);
        return target.error;
    }
    std::FILE* out = target.file;
    setFileMode(out, 0666);
    MaybeError copyError;
    std::vector<char> buf(1 << 16);
    size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), in)) > 0) {
        if (std::fwrite(buf.data(), 1, n, out) != n) {
            copyError = Error::withMessage(ErrorCode::failed, errnoText("write", backup));
            break;
        }
    }
    if (!copyError && std::ferror(in)) {
        copyError = Error::withMessage(ErrorCode::failed, errnoText("read", filename));
    }
    std::fclose(in);
    if (std::fclose(out) != 0 && !copyError) {
        copyError = Error::withMessage(ErrorCode::failed, errnoText("close", backup));
    }
    return copyError;
}

bool Debuger::rotateIfFull() {
    struct stat st {};
    if (::fstat(fileno(file_), &st) != 0) {
        write(formatText("error: %v\n", errnoText("stat", path_)));
        return false;
    }
    if (st.st_size < maxSize_) {
        return true;
    }
    if (MaybeError err = backupFile(path_)) {
        write(formatText("error: %v\n", err->message));
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        write(formatText("error: %v\n", errnoText("stat", path_)));
        return true;
    }
    if (std::fclose(file_) != 0) {
        file_ = nullptr;
        output_ = Output::Stdout;
        write(formatText("error: %v\n", errnoText("close", path_)));
        return false;
    }
    file_ = nullptr;
    // Until the file is open again, entries go to the standard output alone.
    output_ = Output::Stdout;
    std::error_code truncateError;
    std::filesystem::resize_file(path_, 0, truncateError);
    if (truncateError) {
        write(formatText("error: truncate %s: %s\n", path_, truncateError.message()));
        return false;
    }
    RegularFile log = openRegularFile(path_, 'a');
    if (!log.file) {
        write(formatText("error: %v\n", log.error ? log.error->message : errnoText("open", path_)));
        return false;
    }
    file_ = log.file;
    output_ = Output::FileAndStdout;
    return true;
}

void Debuger::entry(const SourceLocation& where, std::string_view format,
                    std::span<const FmtArg> values) {
    std::vector<FmtArg> shortened(values.begin(), values.end());
    for (FmtArg& value : shortened) {
        if (value.isText() && value.text().size() > 2048) {
            value.setText(shortenLogText(value.text()));
        }
    }
    std::string site = formatText("%s:%d", baseName(where.file_name()), where.line);
    std::string text = formatText("%s: \n    %s\n\n", site,
                                  formatText(format, std::span<const FmtArg>(shortened)));

    std::lock_guard lock(mu_);
    if (!DEBUG) {
        return;
    }
    if (file_ && !rotateIfFull()) {
        return;
    }
    write(text);
}

void Debuger::print(std::string_view message) {
    std::string text(message);
    if (text.empty() || text.back() != '\n') {
        text += '\n';
    }
    std::lock_guard lock(mu_);
    write(text);
}

void Debuger::write(std::string_view text) {
    std::string line = logDatePrefix();
    line.append(text);
    switch (output_) {
        case Output::Stderr:
            writeToDescriptor(kStandardError, line);
            break;
        case Output::FileAndStdout:
            std::fwrite(line.data(), 1, line.size(), file_);
            std::fflush(file_);
            writeToDescriptor(kStandardOutput, line);
            break;
        case Output::Stdout:
            writeToDescriptor(kStandardOutput, line);
            break;
    }
}

void fatalStop(const SourceLocation& where, const std::string& message) {
    if (gDebuger.enabled()) {
        const FmtArg args[] = {FmtArg(where.file_name()), FmtArg(where.line), FmtArg(message)};
        gDebuger.entry(where, "fatal at %s:%d, %v", args);
    }
    std::_Exit(1);
}
