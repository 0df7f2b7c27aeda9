#include <gtest/gtest.h>
#include <stdlib.h>

#include "testSupport.h"
#include "utils.h"

namespace {

// Sets environment variables for one test and restores them afterwards.
class ScopedEnv {
  public:
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (value) {
                setenv(name, value, 1);
            } else {
                unsetenv(name);
            }
        }
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(Platform, ProxyFromTheEnvironment) {
    {
        ScopedEnv env{{"https_proxy", nullptr},
                      {"HTTPS_PROXY", nullptr},
                      {"http_proxy", nullptr},
                      {"HTTP_PROXY", nullptr},
                      {"all_proxy", nullptr}};
        EXPECT_EQ(proxyOfSystem(), "");
    }
    {
        ScopedEnv env{
            {"https_proxy", ""}, {"HTTPS_PROXY", "http://a:1"}, {"http_proxy", "http://b:2"}};
        EXPECT_EQ(proxyOfSystem(), "http://a:1");
    }
    {
        ScopedEnv env{{"https_proxy", nullptr},
                      {"HTTPS_PROXY", nullptr},
                      {"http_proxy", nullptr},
                      {"HTTP_PROXY", nullptr},
                      {"all_proxy", "socks5://c:3"}};
        EXPECT_EQ(proxyOfSystem(), "socks5://c:3");
    }
}

TEST(Platform, ShutdownRunsTheConfiguredCommand) {
    TempDir dir;
    std::string recorder = dir.file("record");
    writeFile(recorder, "#!/bin/sh\necho \"$@\" > '" + dir.file("called") + "'\n");
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    ScopedEnv env{{"TOVMAR_SHUTDOWN_COMMAND", (recorder + " now  please").c_str()}};
    EXPECT_FALSE(shutdownComputer());
    EXPECT_EQ(readFile(dir.file("called")), "now please\n");
    ScopedEnv failing{{"TOVMAR_SHUTDOWN_COMMAND", "/bin/false"}};
    EXPECT_TRUE(shutdownComputer());
}

TEST(Platform, LargestDriveIsAWritableFolder) {
    TempDir dir;
    ScopedEnv env{{"HOME", dir.path().c_str()}};
    std::string drive = getMaxDrive();
    ASSERT_FALSE(drive.empty());
    EXPECT_TRUE(std::filesystem::is_directory(drive));
}

TEST(Platform, CreateFoldersMakesParentsAndFailsOnAFile) {
    TempDir dir;
    EXPECT_FALSE(createFolders(dir.file("a/b/c"), 0766));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/c")));
    EXPECT_FALSE(createFolders(dir.file("a/b/c"), 0766));
    writeFile(dir.file("plain"), "x");
    EXPECT_TRUE(createFolders(dir.file("plain/sub"), 0766));
    EXPECT_TRUE(createFolders("", 0766));
}
