#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "childProcess.h"
#include "testSupport.h"
#include "utils.h"

namespace {

// Sets environment variables for one test and restores them afterwards.
class ScopedEnv {
  public:
    // A null value removes the variable for the test. The old value is copied before the change,
    // because setenv may invalidate the pointer that getenv returned.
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
    // Tells unset from empty: a variable that did not exist is removed again, not set to "".
    // Values come back in the order they were saved, so a list should name each variable once.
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
        // All five variables are cleared, so a proxy set on the machine running the test cannot
        // change the result.
        ScopedEnv env{{"https_proxy", nullptr},
                      {"HTTPS_PROXY", nullptr},
                      {"http_proxy", nullptr},
                      {"HTTP_PROXY", nullptr},
                      {"all_proxy", nullptr}};
        EXPECT_EQ(proxyOfSystem(), "");
    }
    {
        // An empty https_proxy counts as unset, so the search goes on to HTTPS_PROXY, which wins
        // over http_proxy.
        ScopedEnv env{
            {"https_proxy", ""}, {"HTTPS_PROXY", "http://a:1"}, {"http_proxy", "http://b:2"}};
        EXPECT_EQ(proxyOfSystem(), "http://a:1");
    }
    {
        // all_proxy is used when none of the more specific variables is set.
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
    // The two spaces check the splitting into words: an empty word passed along would show up as a
    // second space in the recorded line.
    ScopedEnv env{{"TOVMAR_SHUTDOWN_COMMAND", (recorder + " now  please").c_str()}};
    EXPECT_FALSE(shutdownComputer());
    EXPECT_EQ(readFile(dir.file("called")), "now please\n");
    // Covers the outer setting until the end of the test. It is destroyed first and puts the
    // recorder back, then env restores the original value.
    ScopedEnv failing{{"TOVMAR_SHUTDOWN_COMMAND", "/bin/false"}};
    EXPECT_TRUE(shutdownComputer());
}

TEST(Platform, LargestDriveIsAWritableFolder) {
    TempDir dir;
    ScopedEnv env{{"HOME", dir.path().c_str()}};
    std::string drive = getMaxDrive();
    ASSERT_FALSE(drive.empty());
    // Which drive wins depends on the machine, so the result is only required to be an existing
    // folder.
    EXPECT_TRUE(std::filesystem::is_directory(drive));
}

TEST(Platform, CreateFoldersMakesParentsAndFailsOnAFile) {
    TempDir dir;
    EXPECT_FALSE(createFolders(dir.file("a/b/c"), 0766));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/c")));
    // Folders that already exist are no error, so the call can be repeated.
    EXPECT_FALSE(createFolders(dir.file("a/b/c"), 0766));
    writeFile(dir.file("plain"), "x");
    // A plain file in the place of a parent folder is an error, and so is an empty path.
    EXPECT_TRUE(createFolders(dir.file("plain/sub"), 0766));
    EXPECT_TRUE(createFolders("", 0766));
}

// A usable id is brought to lower case with dashes after 8, 12, 16 and 20 digits. An id with 31
// digits, only zeros, a wrong separator or a letter beyond f falls back to the hash, whose bytes
// are used unchanged: 816a and ba3e appear just as in the digest.
TEST(Platform, MachineIdentityInTheWindowsForm) {
    struct Case {
        std::string id;
        std::string fallback;
        std::string expected;
    };
    const Case cases[] = {
        // Linux: 32 bare digits (any case, a line end after them).
        {"0f8fad5bd9cb469fa16570867728950e\n", "x", "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"0F8FAD5BD9CB469FA16570867728950E", "x", "0f8fad5b-d9cb-469f-a165-70867728950e"},
        // Windows: a UUID text, with or without braces.
        {"{0F8FAD5B-D9CB-469F-A165-70867728950E}", "x", "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"0f8fad5b-d9cb-469f-a165-70867728950e", "x", "0f8fad5b-d9cb-469f-a165-70867728950e"},
        // Nothing usable: the first 16 bytes of the SHA-1 of the fallback text.
        // SHA-1("abc") = a9993e364706816aba3e25717850c26c9cd0d89d
        {"", "abc", "a9993e36-4706-816a-ba3e-25717850c26c"},
        {"not-an-id", "abc", "a9993e36-4706-816a-ba3e-25717850c26c"},
        {"0f8fad5bd9cb469fa16570867728950", "abc", "a9993e36-4706-816a-ba3e-25717850c26c"},
        {"00000000000000000000000000000000", "abc", "a9993e36-4706-816a-ba3e-25717850c26c"},
        {"0f8fad5b-d9cb-469f-a165_70867728950e", "abc", "a9993e36-4706-816a-ba3e-25717850c26c"},
        // The window's own cases give the same identities.
        {"0123456789abcdef0123456789ABCDEF\n", "a-b-c-d-e", "01234567-89ab-cdef-0123-456789abcdef"},
        {"zz23456789abcdef0123456789abcdef", "a-b-c-d-e", "8750d645-2904-f72c-6aed-e8e640c63dbd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(machineIdentityFrom(c.id, c.fallback), c.expected) << c.id;
    }
    // This machine's id, as /etc/machine-id holds it, with the dashes put in.
    std::string id = readFile("/etc/machine-id").substr(0, 32);
    // Compares only where both files hold the same 32 characters; on other machines this part is
    // skipped.
    if (id.size() == 32 && readFile("/var/lib/dbus/machine-id").substr(0, 32) == id) {
        EXPECT_EQ(machineIdentity(), id.substr(0, 8) + "-" + id.substr(8, 4) + "-" +
                                         id.substr(12, 4) + "-" + id.substr(16, 4) + "-" +
                                         id.substr(20));
    }
}

TEST(Platform, MoveAsideKeepsTheFileUnderADatedNameAndNeverReplacesOne) {
    TempDir dir;
    const std::string file = dir.file("store.json");
    std::vector<std::string> names;
    // Three rounds in quick succession usually fall within one second, so the date alone cannot
    // keep the names apart. The file has to be written anew each time, because the move took it
    // away.
    for (int i = 0; i < 3; ++i) {
        writeFile(file, "content " + std::to_string(i));
        auto moved = moveAside(file);
        ASSERT_FALSE(moved.error) << moved.error->message;
        EXPECT_FALSE(fileExists(file));
        EXPECT_EQ(readFile(moved.value), "content " + std::to_string(i));
        names.push_back(moved.value);
    }
    // Within one second the names differ by a number; earlier files are untouched.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(readFile(names[static_cast<size_t>(i)]), "content " + std::to_string(i));
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        EXPECT_EQ(names[static_cast<size_t>(i)].rfind(file + ".damaged-", 0), 0u);
    }
    EXPECT_TRUE(moveAside(dir.file("missing")).error);
}

TEST(Platform, RaisingTheDescriptorLimitTakesTheHardLimit) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit lowered = before;
    // Lowers only the soft limit, to at most 256, so there is normally something to raise. The
    // hard limit is left alone, since an unprivileged process could not raise it again.
    lowered.rlim_cur = std::min<rlim_t>(before.rlim_max, 256);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    uint64_t limit = raiseDescriptorLimit();
    rlimit after{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &after), 0);
    EXPECT_EQ(after.rlim_cur, before.rlim_max);
    // An unlimited hard limit is reported as the largest 64-bit value.
    EXPECT_EQ(limit, before.rlim_max == RLIM_INFINITY ? UINT64_MAX : before.rlim_max);
    // The tools get the limit the server was started with.
    Process shell("/bin/sh", {"-c", "ulimit -Sn"}, ProcessOutput::Capture);
    // The shell must print the lowered soft limit although this process now runs with the raised
    // one, so the earlier value has to be handed back to children.
    ASSERT_FALSE(shell.run());
    EXPECT_EQ(shell.output(), std::to_string(lowered.rlim_cur) + "\n");
    // The limit holds for the whole process, so later tests need the original back.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
}

// A state file is opened only when a regular file is there, and never waits on what is not
// one: a FIFO with or without a process at its other end, a device, a folder.
TEST(Platform, OpenRegularFileNeverWaitsOnWhatIsNoFile) {
    TempDir dir;
    writeFile(dir.file("plain"), "text");
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(dir.file("held").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
    ASSERT_EQ(::symlink(dir.file("plain").c_str(), dir.file("link").c_str()), 0);
    // A FIFO that another end holds open: opening it would succeed, reading it would wait.
    int holder = ::open(dir.file("held").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    struct Case {
        std::string path;
        char mode;
        bool opens;
        bool notRegular;
    };
    const Case cases[] = {
        {dir.file("plain"), 'r', true, false},  {dir.file("link"), 'r', true, false},
        {dir.file("new"), 'a', true, false},    {dir.file("missing"), 'r', false, false},
        {dir.file("fifo"), 'r', false, true},   {dir.file("fifo"), 'a', false, true},
        {dir.file("fifo"), 'w', false, true},   {dir.file("held"), 'r', false, true},
        {dir.file("held"), 'a', false, true},   {"/dev/null", 'r', false, true},
        {"/dev/null", 'a', false, true},        {dir.file("folder"), 'r', false, true},
        {dir.file("folder"), 'a', false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.mode);
        RegularFile opened = openRegularFile(c.path, c.mode);
        EXPECT_EQ(opened.file != nullptr, c.opens);
        EXPECT_EQ(opened.notRegular, c.notRegular);
        EXPECT_EQ(opened.error.has_value(), !c.opens);
        if (c.notRegular) {
            EXPECT_EQ(opened.error->message, "open " + c.path + ": not a regular file");
        }
        if (opened.file) {
            std::fclose(opened.file);
        }
    }
    ::close(holder);
    // Reads see the content; 'w' empties the file, 'a' adds to it; both block no more.
    RegularFile read = openRegularFile(dir.file("plain"), 'r');
    ASSERT_TRUE(read.file);
    char buf[16] = {};
    EXPECT_EQ(std::fread(buf, 1, sizeof buf, read.file), 4u);
    std::fclose(read.file);
    RegularFile append = openRegularFile(dir.file("plain"), 'a');
    ASSERT_TRUE(append.file);
    std::fputs("+more", append.file);
    std::fclose(append.file);
    EXPECT_EQ(readFile(dir.file("plain")), "text+more");
    RegularFile truncate = openRegularFile(dir.file("plain"), 'w');
    ASSERT_TRUE(truncate.file);
    std::fclose(truncate.file);
    EXPECT_EQ(readFile(dir.file("plain")), "");
}
