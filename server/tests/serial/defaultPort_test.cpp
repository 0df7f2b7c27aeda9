// Tests that need the default port 18080; they hold the ctest resource "tovmar_default_port",
// as does every other test that starts tovmar without -port.
#include <gtest/gtest.h>

#include "httpServer.h"
#include "testSupport.h"

TEST(DefaultPort, WithoutPortTheServerTakes18080) {
    if (canConnectLocal(18080)) {
        GTEST_SKIP() << "something outside the tests listens on 18080";
    }
    TovmarServer::Options options;
    options.startPort = std::nullopt;
    options.omitPort = true;
    TovmarServer server(options);
    ASSERT_TRUE(server.start()) << server.stdoutText();
    EXPECT_NE(server.stdoutText().find(
                  ":*port*:18080:\nServer(v1.0.2) (http://localhost:18080) started.\n"),
              std::string::npos);
    EXPECT_EQ(server.port(), 18080);
    EXPECT_EQ(server.command("getSetting")["code"], 0);
}
