// Error values: a code of the error table and its message. Failures travel as these values,
// never as exceptions across module boundaries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The codes of the error table by name. The numbers are part of the wire format: the
// interface and the tests know them as numbers.
enum class ErrorCode : int {
    success = 0,
    generic = 1,                  // "error"
    failed = 10,                  // file, process, database and network failures
    recordNotFound = 20,          // a task id that is not in the list
    fileNotFound = 30,            // the source of a conversion is gone
    accessDenied = 40,            // a download's temporary folder cannot be made
    updateFailed = 100,           // the update check failed
    updateRefused = 101,          // the update check lacks the uuid or the version
    convertFailed = 200,          // no operation raises it
    notConverting = 201,          // a conversion without a run, or one whose run is under way
    stopConvertingFailed = 202,   // a rename cannot stop the run
    idsNotArray = 203,            // convert without an array of ids
    convertingFinished = 204,     // starting a finished conversion
    notInConvertList = 205,       // convert names a task that does not exist
    notMedia = 206,               // addConvert: ffprobe finds no audio stream in the file
    downloadFailed = 300,         // the download scheduler's own failures
    ytdlpFailed = 301,            // preparing or running yt-dlp failed
    stopDownloadingFailed = 302,  // no operation raises it
    formatInfoFailed = 303,       // the format catalogue cannot be built
    notDownloading = 304,         // a stop of a task without a started process
    downloadsFull = 305,          // no free download slot
    formatNotSupported = 306,     // a task's output type is no audio or video type
    parseFailed = 307,            // parseVideo: a link failed
    loginRequired = 308,          // parseVideo: rate limit or login
    badRequest = 400,             // the body is no JSON object
    wrongUuid = 403,              // the access token is missing or wrong
    unknownCommand = 500,         // the command is not in the table
    busy = 503,                   // too many requests in progress: tried again later, it runs
};

[[nodiscard]] constexpr int codeNumber(ErrorCode code) {
    return static_cast<int>(code);
}

struct Error {
    int number = 0;
    std::string message;

    Error() = default;
    // The message is the table's default message for `number`, with its "%v" filled by `cause`.
    explicit Error(int code, std::string_view cause = {});
    explicit Error(ErrorCode code, std::string_view cause = {}) : Error(codeNumber(code), cause) {}
    static Error withMessage(int code, std::string message);
    static Error withMessage(ErrorCode code, std::string message) {
        return withMessage(codeNumber(code), std::move(message));
    }

    // "%d: %s", the form written into the debug log.
    [[nodiscard]] std::string text() const;
    // The message without the "error: " that code 10 puts before its cause: the text of the
    // underlying failure, for messages that wrap it again.
    [[nodiscard]] std::string cause() const;
    [[nodiscard]] bool is(ErrorCode code) const { return number == codeNumber(code); }
};

using MaybeError = std::optional<Error>;

// A value together with the failure that may have prevented it.
template <class T>
struct Result {
    T value{};
    MaybeError error;

    [[nodiscard]] bool ok() const { return !error.has_value(); }
};

// The default message of `code` in the error table, or empty text when the code is not there.
[[nodiscard]] const std::string& errorMessage(int code);
[[nodiscard]] inline const std::string& errorMessage(ErrorCode code) {
    return errorMessage(codeNumber(code));
}

// The table entry of `code`, or null when the table has no such code.
[[nodiscard]] const std::string* errorTableFind(int code);
