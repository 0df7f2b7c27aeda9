#include <gtest/gtest.h>

#include "testSupport.h"

TEST(Startup, AnnouncesThePortAndTheVersion) {
    TovmarServer server;
    ASSERT_TRUE(server.start()) << server.stdoutText() << server.stderrText();
    std::string out = server.stdoutText();
    std::string announce = ":*port*:" + std::to_string(server.port()) + ":\n";
    EXPECT_NE(out.find(announce + "Server(v1.0.2) (http://localhost:" +
                       std::to_string(server.port()) + ") started.\n"),
              std::string::npos)
        << out;
}
