// A link parsed again within a day is answered from the cache alone: neither yt-dlp nor a
// probe of the file or manifest asks the site again, and the record is the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mediaServer.h"
#include "testSupport.h"

using nlohmann::json;

TEST(CacheHit, AsksTheSiteNothingAndGivesTheSameRecord) {
    MediaServer media;
    ASSERT_TRUE(media.running());
    TovmarServer server;
    ASSERT_TRUE(server.start()) << server.stdoutText();
    // Direct files are probed for their height and size, manifests for their length.
    for (const char* path :
         {"progressive.mp4", "dash/manifest.mpd", "hls/master.m3u8", "page.html", "jsonld.html"}) {
        SCOPED_TRACE(path);
        json url = media.url(path);
        json first = server.command("parseVideo", {{"url", url}});
        ASSERT_EQ(first["code"], 0) << first;
        size_t asked = media.requests().size();
        json again = server.command("parseVideo", {{"url", url}});
        for (json* reply : {&first, &again}) {
            for (json& record : (*reply)["data"]["video"]) {
                record.erase("id");  // made anew for every parse
            }
        }
        EXPECT_EQ(again, first);
        std::vector<std::string> requests = media.requests();
        EXPECT_EQ(requests.size(), asked) << requests.back();
    }
}
