#include "taskStatus.h"

#include <gtest/gtest.h>

#include <string>

// Every text the database and the interface know reads back as a status with that text;
// a text that names no status reads as the empty status.
TEST(TaskStatus, TextsRoundTrip) {
    for (const char* text : {"waiting", "analyzing", "downloading", "pause", "error", "finish"}) {
        DownloadStatus status = DownloadStatus::none;
        parseStatus(text, status);
        EXPECT_NE(status, DownloadStatus::none) << text;
        EXPECT_EQ(statusText(status), text);
    }
    for (const char* text : {"waiting", "converting", "pause", "error", "finish"}) {
        ConvertStatus status = ConvertStatus::none;
        parseStatus(text, status);
        EXPECT_NE(status, ConvertStatus::none) << text;
        EXPECT_EQ(statusText(status), text);
    }
    for (const char* text : {"", "Finish", "converting ", "paused"}) {
        DownloadStatus download = DownloadStatus::finish;
        parseStatus(text, download);
        EXPECT_EQ(statusText(download), "") << text;
    }
    ConvertStatus convert = ConvertStatus::finish;
    parseStatus("downloading", convert);  // a download's status is none of a conversion's
    EXPECT_EQ(statusText(convert), "");
}
