#include "error.h"

#include <gtest/gtest.h>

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
