#include "process.h"

#include <gtest/gtest.h>

// yes prints without end, so run() can return only because the limit stopped it. The output is
// kept up to exactly 1 << 20 = 1048576 bytes.
TEST(Process, StopsAChildThatPrintsMoreThanTheLimit) {
    Process endless("/usr/bin/yes", {"0123456789"}, ProcessOutput::Capture);
    endless.setOutputLimit(1 << 20);
    MaybeError err = endless.run();
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message, "error: output exceeds 1048576 bytes");
    EXPECT_EQ(endless.output().size(), 1u << 20);
    EXPECT_TRUE(endless.finished());
}

TEST(Process, OutputUpToTheLimitIsKept) {
    Process echo("/bin/echo", {"hello"}, ProcessOutput::Capture);
    // "hello" and its line end are 6 bytes, so output that exactly meets the limit is no error.
    echo.setOutputLimit(6);
    EXPECT_FALSE(echo.run());
    EXPECT_EQ(echo.output(), "hello\n");
}
