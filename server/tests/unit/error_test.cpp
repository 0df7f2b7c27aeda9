/*
 * Ties error numbers to message templates and shows how an Error is built from them. The first
 * test builds errors from plain numbers, with and without a cause; the second walks a list of
 * named codes and checks number and template together. Both also query errorMessage, which returns
 * the template with its %v still in place, while the constructor of Error puts the cause there.
 */
#include "error.h"

#include <gtest/gtest.h>

#include <tuple>

// The template of 10 is "error: %v", so the cause takes the place of %v, and text() puts the
// number in front. Number 403 needs no cause, and a number that is not in the table looks up as an
// empty string.
TEST(Error, FillsTheCauseIntoTheDefaultMessage) {
    Error err(10, "disk full");
    EXPECT_EQ(err.number, 10);
    EXPECT_EQ(err.message, "error: disk full");
    EXPECT_EQ(err.text(), "10: error: disk full");
    EXPECT_EQ(Error(301, "format not supported").message,
              "yt-dlp failed with error: format not supported");
    EXPECT_EQ(Error(403).message, "wrong uuid");
    EXPECT_EQ(errorMessage(12345), "");
}

// The names stand for the numbers the interface knows; a name on the wrong number would send
// another code with another message.
TEST(Error, NamedCodesKeepTheirNumbersAndMessages) {
    const std::tuple<ErrorCode, int, const char*> cases[] = {
        {ErrorCode::success, 0, "success"},
        {ErrorCode::generic, 1, "error"},
        {ErrorCode::failed, 10, "error: %v"},
        {ErrorCode::recordNotFound, 20, "record does not exist"},
        {ErrorCode::fileNotFound, 30, "file does not exist"},
        {ErrorCode::accessDenied, 40, "access is denied"},
        {ErrorCode::updateFailed, 100, "error: %v"},
        {ErrorCode::updateRefused, 101, "uuid or version error"},
        {ErrorCode::convertFailed, 200, "error: %v"},
        {ErrorCode::notConverting, 201, "video is not converting"},
        {ErrorCode::stopConvertingFailed, 202, "stop converting work failed"},
        {ErrorCode::idsNotArray, 203, "ids is not an array"},
        {ErrorCode::convertingFinished, 204, "video converting is finished"},
        {ErrorCode::notInConvertList, 205, "video is not in convert list"},
        {ErrorCode::downloadFailed, 300, "error: %v"},
        {ErrorCode::ytdlpFailed, 301, "yt-dlp failed with error: %v"},
        {ErrorCode::stopDownloadingFailed, 302, "stop downloading work failed"},
        {ErrorCode::formatInfoFailed, 303, "format video info error"},
        {ErrorCode::notDownloading, 304, "video is not downloading"},
        {ErrorCode::downloadsFull, 305, "downloading task is full"},
        {ErrorCode::formatNotSupported, 306, "format not supported"},
        {ErrorCode::parseFailed, 307, "part failed to parse"},
        {ErrorCode::loginRequired, 308, "rate-limit reached or login required"},
        {ErrorCode::badRequest, 400, "failed to decode request json"},
        {ErrorCode::wrongUuid, 403, "wrong uuid"},
        {ErrorCode::unknownCommand, 500, "unknown command"},
    };
    for (const auto& [code, number, message] : cases) {
        // The cause "x" is passed even where the template has no %v, since number and is() must
        // not depend on it.
        Error err(code, "x");
        EXPECT_EQ(err.number, number) << message;
        EXPECT_TRUE(err.is(code)) << message;
        EXPECT_EQ(errorMessage(code), message) << number;
        EXPECT_EQ(errorMessage(number), message) << number;
    }
}
