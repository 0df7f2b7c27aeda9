/*
 * Turns error codes into message text and builds the error values that carry failures.
 * Construction looks the code up in one constant table and puts the cause into the message, so the
 * finished text travels with the value. Two later readers format that text for a log or strip its
 * prefix for wrapping.
 */
#include "error.h"

#include <map>

namespace {

const std::map<ErrorCode, std::string>& errorTable() {
    // Built on the first call and unchanged afterwards, so the pointers and references handed out
    // below stay valid.
    static const std::map<ErrorCode, std::string> table = {
        {ErrorCode::success, "success"},
        {ErrorCode::generic, "error"},
        {ErrorCode::failed, "error: %v"},
        {ErrorCode::recordNotFound, "record does not exist"},
        {ErrorCode::fileNotFound, "file does not exist"},
        {ErrorCode::accessDenied, "access is denied"},
        {ErrorCode::updateFailed, "error: %v"},
        {ErrorCode::updateRefused, "uuid or version error"},
        {ErrorCode::convertFailed, "error: %v"},
        {ErrorCode::notConverting, "video is not converting"},
        {ErrorCode::stopConvertingFailed, "stop converting work failed"},
        {ErrorCode::idsNotArray, "ids is not an array"},
        {ErrorCode::convertingFinished, "video converting is finished"},
        {ErrorCode::notInConvertList, "video is not in convert list"},
        {ErrorCode::notMedia, "file is not a video or audio file"},
        {ErrorCode::downloadFailed, "error: %v"},
        {ErrorCode::ytdlpFailed, "yt-dlp failed with error: %v"},
        {ErrorCode::stopDownloadingFailed, "stop downloading work failed"},
        {ErrorCode::formatInfoFailed, "format video info error"},
        {ErrorCode::notDownloading, "video is not downloading"},
        {ErrorCode::downloadsFull, "downloading task is full"},
        {ErrorCode::formatNotSupported, "format not supported"},
        {ErrorCode::parseFailed, "part failed to parse"},
        {ErrorCode::loginRequired, "rate-limit reached or login required"},
        {ErrorCode::badRequest, "failed to decode request json"},
        {ErrorCode::wrongUuid, "wrong uuid"},
        {ErrorCode::unknownCommand, "unknown command"},
        {ErrorCode::busy, "server busy"},
    };
    return table;
}

}  // namespace

const std::string* errorTableFind(int code) {
    const auto& table = errorTable();
    // The enum's underlying type is int, so any number converts; an unknown one is just not found.
    auto it = table.find(static_cast<ErrorCode>(code));
    return it == table.end() ? nullptr : &it->second;
}

const std::string& errorMessage(int code) {
    // Static because a reference to it is returned for codes without an entry.
    static const std::string empty;
    const std::string* message = errorTableFind(code);
    return message ? *message : empty;
}

Error::Error(int code, std::string_view cause) : number(code), message(errorMessage(code)) {
    // Only the first marker is filled: 301 with "exit 1" gives "yt-dlp failed with error: exit 1".
    // A message without a marker drops the cause.
    if (auto pos = message.find("%v"); pos != std::string::npos) {
        message.replace(pos, 2, cause);
    }
}

// The text is kept as given: a "%v" in it stays, and the code needs no table entry.
Error Error::withMessage(int code, std::string text) {
    Error err;
    err.number = code;
    err.message = std::move(text);
    return err;
}

std::string Error::text() const {
    return std::to_string(number) + ": " + message;
}

std::string Error::cause() const {
    constexpr std::string_view prefix = "error: ";
    // Code 10 with "disk full" holds "error: disk full" and returns "disk full", so wrapping it in
    // 300 doesn't repeat the prefix. The prefix must match the table's text for code 10.
    if (is(ErrorCode::failed) && message.starts_with(prefix)) {
        return message.substr(prefix.size());
    }
    return message;
}
