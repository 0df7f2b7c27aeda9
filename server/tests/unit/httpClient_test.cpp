/*
 * Checks which URLs count as HTTPS, what a prepared file transfer looks like before it runs, and
 * how a failing POST is reported. The tests need no real server: they stop at parsing or
 * preparation, or aim at a local port where nothing should answer.
 */
#include "httpClient.h"

#include <gtest/gtest.h>

#include "testSupport.h"

TEST(HttpClient, OnlyAbsoluteHTTPSURLsWithAHostAreAccepted) {
    struct Case {
        const char* url;
        bool https;
    };
    // The scheme matches in either case, but a host must follow it, a bracketed IPv6 address needs
    // its closing bracket, and a space in the host is refused.
    const Case cases[] = {
        {"https://127.0.0.1:8443/yt-dlp", true},
        {"HTTPS://Example.Invalid/releases/yt-dlp?x=1#top", true},
        {"https://[::1]/yt-dlp", true},
        {"http://127.0.0.1/yt-dlp", false},
        {"ftp://127.0.0.1/yt-dlp", false},
        {"file:///usr/bin/yt-dlp", false},
        {"https://", false},
        {"https://[::1/yt-dlp", false},
        {"//127.0.0.1/yt-dlp", false},
        {"127.0.0.1/yt-dlp", false},
        {"", false},
        {"https://exa mple.invalid/", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isHTTPSURL(c.url), c.https) << c.url;
    }
}

TEST(HttpClient, APreparedTransferRefusesOtherSchemesAndReportsNoProgressBeforeItRuns) {
    auto refused = FileTransfer::prepare({"http://127.0.0.1/yt-dlp", "unused", "ua", ""});
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->number, 10);
    EXPECT_EQ(refused.error->message,
              "error: refused to download \"http://127.0.0.1/yt-dlp\": not an https URL");

    TempDir dir;
    auto prepared =
        FileTransfer::prepare({"https://127.0.0.1/yt-dlp", dir.file("new"), "ua", "AB"});
    ASSERT_FALSE(prepared.error);
    // The checksum goes in as "AB" and is held in lower case.
    EXPECT_EQ(prepared.value->request().sha256, "ab");
    EXPECT_FALSE(prepared.value->ended());
    EXPECT_EQ(prepared.value->progress(), 0);
    // Preparing alone must not create the target file.
    EXPECT_FALSE(fileExists(dir.file("new")));
}

TEST(HttpClient, PostToAClosedPortIsError10) {
    auto reply = post("https://127.0.0.1:" + std::to_string(freePort()) + "/index.php", "{}");
    ASSERT_TRUE(reply.error);
    EXPECT_EQ(reply.error->number, 10);
    EXPECT_EQ(reply.error->message.rfind("error: ", 0), 0u) << reply.error->message;
    EXPECT_TRUE(reply.value.empty());
}
