#include "error.h"

#include <map>

namespace {

const std::map<int, std::string>& errorTable() {
    static const std::map<int, std::string> table = {
        {0, "success"},
        {1, "error"},
        {10, "error: %v"},
        {20, "record does not exist"},
        {30, "file does not exist"},
        {40, "access is denied"},
        {100, "error: %v"},
        {101, "uuid or version error"},
        {200, "error: %v"},
        {201, "video is not converting"},
        {202, "stop converting work failed"},
        {203, "ids is not an array"},
        {204, "video converting is finished"},
        {205, "video is not in convert list"},
        {300, "error: %v"},
        {301, "yt-dlp failed with error: %v"},
        {302, "stop downloading work failed"},
        {303, "format video info error"},
        {304, "video is not downloading"},
        {305, "downloading task is full"},
        {306, "format not supported"},
        {307, "part failed to parse"},
        {308, "rate-limit reached or login required"},
        {400, "failed to decode request json"},
        {403, "wrong uuid"},
        {500, "unknown command"},
    };
    return table;
}

}  // namespace

const std::string* errorTableFind(int code) {
    const auto& table = errorTable();
    auto it = table.find(code);
    return it == table.end() ? nullptr : &it->second;
}

const std::string& errorMessage(int code) {
    static const std::string empty;
    const std::string* message = errorTableFind(code);
    return message ? *message : empty;
}

Error::Error(int code, std::string_view cause) : number(code), message(errorMessage(code)) {
    if (auto pos = message.find("%v"); pos != std::string::npos) {
        message.replace(pos, 2, cause);
    }
}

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
    if (number == 10 && message.starts_with(prefix)) {
        return message.substr(prefix.size());
    }
    return message;
}
