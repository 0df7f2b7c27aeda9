// Error values: a code of the error table and its message. Failures travel as these values,
// never as exceptions across module boundaries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Error {
    int number = 0;
    std::string message;

    Error() = default;
    // The message is the table's default message for `number`, with its "%v" filled by `cause`.
    explicit Error(int code, std::string_view cause = {});
    static Error withMessage(int code, std::string message);

    // "%d: %s", the form written into the debug log.
    [[nodiscard]] std::string text() const;
    // The message without the "error: " that code 10 puts before its cause: the text of the
    // underlying failure, for messages that wrap it again.
    [[nodiscard]] std::string cause() const;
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

// The table entry of `code`, or null when the table has no such code.
[[nodiscard]] const std::string* errorTableFind(int code);
