// parseVideo through the real tovmar, run by the real yt-dlp against media on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cache.h"
#include "mediaServer.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads the size from the fixture on disk, so expected sizes follow the media when it is
// regenerated. A missing fixture makes file_size throw, which fails the test. The signed result
// can be added to other sizes and compared with the JSON numbers.
int64_t sizeOf(const std::string& path) {
    return static_cast<int64_t>(fs::file_size(mediaFixtures() + "/" + path));
}

// gtest builds a new fixture object for each test, and both servers are plain members. That is why
// the tests can check absolute numbers of queries and cache files, with nothing carried over from
// another test.
class Parse : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test asks for links
        // while one of the servers is down.
        ASSERT_TRUE(media_.running());
        ASSERT_TRUE(server_.start()) << server_.stdoutText();
    }

    // The link is JSON rather than a string, because parseVideo takes either one link or an array
    // of them. An empty cookiePath is left out of the request altogether instead of being sent as
    // an empty member.
    [[nodiscard]] json parse(const json& url, const std::string& cookiePath = "") const {
        json members = {{"url", url}};
        if (!cookiePath.empty()) {
            members["cookiePath"] = cookiePath;
        }
        return server_.command("parseVideo", members);
    }
    // How often tovmar ran yt-dlp's metadata query (each run is in its log).
    [[nodiscard]] size_t queries() const {
        std::string log = server_.stdoutText();
        size_t count = 0;
        // Moving one character past each hit makes the next search find a later run: hits at 10
        // and 90 search from 0, 11 and 91, then end at npos with a count of 2. The count depends
        // on the logged command line keeping this exact text.
        for (size_t pos = 0; (pos = log.find("--playlist-items 1-2000", pos)) != std::string::npos;
             ++pos) {
            ++count;
        }
        return count;
    }
    [[nodiscard]] std::vector<std::string> cacheFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(server_.dataDir())) {
            // infos.json lies in the same folder but belongs to no single link, so counting it
            // would break the tests that expect no cache files. The order of the names is whatever
            // the directory gives.
            if (entry.path().extension() == ".json" && entry.path().filename() != "infos.json") {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }
    // Takes the record by value, so the caller's record keeps its id. The id differs from one
    // answer to the next and has to go before whole records are compared.
    static json withoutId(json record) {
        record.erase("id");
        return record;
    }

    MediaServer media_;
    TovmarServer server_;
};

TEST_F(Parse, DashManifestGivesTheCatalogueAndIsAnsweredFromTheCacheTheSecondTime) {
    const std::string url = media_.url("dash/manifest.mpd");
    json first = parse(url);
    ASSERT_EQ(first["code"], 0) << first;
    EXPECT_EQ(first["msg"], "success");
    ASSERT_EQ(first["data"]["video"].size(), 1u) << first;
    json record = first["data"]["video"][0];
    EXPECT_TRUE(record["id"].get<std::string>().starts_with("manifest_")) << record;
    // Sizes as yt-dlp states them; the best audio (256k) is part of every video size, and the
    // 144-line representation is offered as 240p. The length comes from the manifest.
    int64_t audio = sizeOf("dash/a256.m4a");
    json expected = {
        {"name", "manifest"},
        {"url", url},
        {"videoTime", "00:00:03"},
        {"thumbnail", ""},
        {"isLive", false},
        {"liveStatus", ""},
        {"wasLive", false},
        {"formats",
         {{"audio", {{"m4a_sizes", {{"128k", sizeOf("dash/a128.m4a")}, {"256k", audio}}}}},
          {"video",
           {{"mp4_sizes",
             {{"240p", sizeOf("dash/v144.mp4") + audio},
              {"360p", sizeOf("dash/v360.mp4") + audio},
              {"720p", sizeOf("dash/v720.mp4") + audio}}}}}}},
        {"subtitles", json::array()},
    };
    EXPECT_EQ(withoutId(record), expected);
    EXPECT_EQ(queries(), 1u);
    ASSERT_EQ(cacheFiles(), std::vector<std::string>{Cache::id(url) + ".json"});
    json stored = json::parse(readFile(server_.dataDir() + "/" + Cache::id(url) + ".json"));
    EXPECT_EQ(stored["id"], "manifest");

    json second = parse(url);
    ASSERT_EQ(second["code"], 0);
    EXPECT_EQ(queries(), 1u) << "the second parse ran yt-dlp";
    EXPECT_EQ(withoutId(second["data"]["video"][0]), expected);
    EXPECT_NE(second["data"]["video"][0]["id"], record["id"]);
}

TEST_F(Parse, PageTitleWithCharacterReferencesThumbnailAndSubtitles) {
    json reply = parse(json::array({media_.url("page.html")}));
    ASSERT_EQ(reply["code"], 0) << reply;
    json record = reply["data"]["video"][0];
    // The title as the page gives it: neither made a file name nor numbered.
    EXPECT_EQ(record["name"], "Tom & Jerry: a/b? c");
    EXPECT_EQ(record["url"], media_.url("page.html"));
    EXPECT_EQ(record["thumbnail"], media_.url("thumb.jpg"));
    // Without a duration and without stated sizes the video is still offered, without a size,
    // and so is its sound.
    EXPECT_EQ(record["formats"], json::parse(R"({"video":{"mp4_sizes":{"240p":0}},
        "audio":{"mp3_sizes":{"128k":0,"256k":0,"320k":0},"wav_sizes":{"320k":0}}})"))
        << record;
    ASSERT_EQ(record["subtitles"].size(), 2u) << record;
    const char* langs[] = {"en", "de"};
    for (size_t i = 0; i < 2; ++i) {
        json entry = record["subtitles"][i];
        EXPECT_EQ(entry["lang"], langs[i]);
        EXPECT_EQ(entry["url"], media_.url(std::string("subs.") + langs[i] + ".vtt"));
        EXPECT_EQ(entry["codec"], "");
        EXPECT_TRUE(entry["detail"].is_array()) << entry;
    }
}

TEST_F(Parse, DurationLetsBitRatesGiveSizes) {
    json reply = parse(media_.url("jsonld.html"));
    ASSERT_EQ(reply["code"], 0) << reply;
    json record = reply["data"]["video"][0];
    EXPECT_EQ(record["name"], "Described video");
    EXPECT_EQ(record["videoTime"], "01:02:05");
    // The HLS variants (184, 396 and 728 kbit/s) over 3725 s; their audio is muxed in, so the
    // audio types come from it, estimated from their bit rates over the length.
    EXPECT_EQ(record["formats"], json::parse(R"({"video":{"mp4_sizes":{
        "240p":87731200,"360p":188812800,"720p":347110400}},
        "audio":{"mp3_sizes":{"128k":59600000,"256k":119200000,"320k":149000000},
                 "wav_sizes":{"320k":657090000}}})"));
}

TEST_F(Parse, PlaylistGivesOneRecordPerEntryInOrder) {
    json reply = parse(media_.url("feed30.rss"));
    ASSERT_EQ(reply["code"], 0) << reply;
    ASSERT_EQ(reply["data"]["video"].size(), 30u);
    for (int i = 0; i < 30; ++i) {
        json record = reply["data"]["video"][i];
        EXPECT_EQ(record["name"], "Episode " + std::to_string(i + 1));
        // The underscore closes the number, so "ep1_" does not accept the id of episode 10. The
        // "#" in the link check below does the same.
        EXPECT_TRUE(record["id"].get<std::string>().starts_with("ep" + std::to_string(i + 1) + "_"))
            << record["id"];
        EXPECT_TRUE(record["url"].get<std::string>().starts_with(
            media_.url("progressive.mp4?episode=" + std::to_string(i + 1) + "#")))
            << record["url"];
    }
}

TEST_F(Parse, OneFailingLinkAmongSeveralIsLeftOut) {
    json reply = parse({media_.url("status/404/gone.html"), media_.url("progressive.mp4"),
                        media_.url("feed.rss")});
    // A partial failure has the same code as a complete one, so a client must look at the video
    // list to tell them apart.
    EXPECT_EQ(reply["code"], 307) << reply;
    EXPECT_EQ(reply["msg"], "part failed to parse");
    // The missing page adds nothing, the direct link one record and the feed three, which makes 4.
    // The records keep the order of the links: index 0 is the direct file, 1 to 3 are the
    // episodes.
    ASSERT_EQ(reply["data"]["video"].size(), 4u) << reply;
    json direct = reply["data"]["video"][0];
    EXPECT_EQ(direct["name"], "progressive");
    EXPECT_EQ(direct["url"], media_.url("progressive.mp4"));
    EXPECT_EQ(reply["data"]["video"][1]["name"], "Episode 1");
    EXPECT_EQ(reply["data"]["video"][3]["videoTime"], "00:00:03");
}

// yt-dlp states no height, size or length for a direct file link: the file's own description
// gives the quality offered (its 180 lines, so the 240p class), its size and its length, and
// with the length the sizes of the audio types made from its sound.
TEST_F(Parse, DirectFileLinkOffersItsOwnHeightAndSize) {
    json reply = parse(media_.url("progressive.mp4"));
    ASSERT_EQ(reply["code"], 0) << reply;
    json record = reply["data"]["video"][0];
    json audio = json::parse(R"({"mp3_sizes":{"128k":48000,"256k":96000,"320k":120000},
                                 "wav_sizes":{"320k":529200}})");
    EXPECT_EQ(
        record.value("formats", json()),
        json({{"video", {{"mp4_sizes", {{"240p", sizeOf("progressive.mp4")}}}}}, {"audio", audio}}))
        << record;
    EXPECT_EQ(record["videoTime"], "00:00:03") << record;
}

TEST_F(Parse, SingleLinksThatFail) {
    // The last two links below would create this file if yt-dlp took them as options, the first of
    // them through the --exec line in opts.txt. Its absence at the end shows that neither was run.
    std::string marker = server_.sandbox() + "/pwned";
    writeFile(server_.sandbox() + "/opts.txt",
              "--exec \"touch " + marker + "\"\n" + media_.url("progressive.mp4") + "\n");
    const std::string links[] = {
        media_.url("novideo.html"),
        media_.url("status/404/page.html"),
        media_.url("status/403/page.html"),
        "not a url at all",
        "",
        "--config-locations=" + server_.sandbox() + "/opts.txt",
        "--exec=touch " + marker,
    };
    // All at once: each request has its own handler thread.
    std::vector<json> replies(std::size(links));
    std::vector<std::thread> requests;
    for (size_t i = 0; i < std::size(links); ++i) {
        // The index is captured by value because the loop goes on changing i while the threads
        // run.
        requests.emplace_back([&, i] { replies[i] = parse(links[i]); });
    }
    // The replies may be read only after the joins, and destroying a thread that was not joined
    // would end the test program.
    for (auto& request : requests) {
        request.join();
    }
    for (size_t i = 0; i < std::size(links); ++i) {
        EXPECT_EQ(replies[i]["code"], 307) << links[i] << " " << replies[i];
        // A failed parse still carries an empty array, not null or a missing member.
        EXPECT_EQ(replies[i]["data"]["video"], json::array()) << links[i];
    }
    EXPECT_FALSE(fileExists(marker));
    // Failures leave nothing in the cache, so a link that failed once is not answered as failed
    // from there later.
    EXPECT_TRUE(cacheFiles().empty());
}

TEST_F(Parse, CookiesFileThatDoesNotExist) {
    // yt-dlp fails on the missing file; its message names the file, so a file called
    // cookies.txt reads as a login problem (308) and another name as a failed parse (307).
    json cookies = parse(media_.url("dash/manifest.mpd"), server_.sandbox() + "/no/cookies.txt");
    EXPECT_EQ(cookies["code"], 308) << cookies;
    EXPECT_EQ(cookies["msg"], "rate-limit reached or login required");
    EXPECT_EQ(cookies["data"]["video"], json::array());
    // Both paths lie in a folder that does not exist, so the file name is what separates the two
    // codes.
    json jar = parse(media_.url("hls/master.m3u8"), server_.sandbox() + "/no/jar.txt");
    EXPECT_EQ(jar["code"], 307) << jar;
    EXPECT_EQ(jar["data"]["video"], json::array());
}

TEST_F(Parse, FiftyLinksAtOnce) {
    // The same link fifty times: yt-dlp runs for the first, the cache answers the others.
    json urls = json::array();
    for (int i = 0; i < 50; ++i) {
        urls.push_back(media_.url("hls/master.m3u8"));
    }
    json reply = parse(urls);
    ASSERT_EQ(reply["code"], 0) << reply;
    ASSERT_EQ(reply["data"]["video"].size(), 50u);
    std::vector<std::string> ids;
    for (const json& record : reply["data"]["video"]) {
        EXPECT_EQ(record["name"], "master");
        ids.push_back(record["id"]);
    }
    // unique() only finds equal neighbours, so the ids must be sorted first. It returns the end
    // when there is no repeat.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "ids repeat";
    EXPECT_EQ(queries(), 1u);
}

TEST_F(Parse, SitesThatAreNotCachedAreAskedEveryTime) {
    const std::string url = media_.url("hls/master.m3u8?from=facebook.com");
    EXPECT_EQ(parse(url)["code"], 0);
    EXPECT_EQ(parse(url)["code"], 0);
    EXPECT_EQ(queries(), 2u);
    EXPECT_TRUE(cacheFiles().empty());
}

TEST_F(Parse, DamagedOrUnwritableCacheFilesAreMisses) {
    const std::string url = media_.url("hls/master.m3u8");
    ASSERT_EQ(parse(url)["code"], 0);
    std::string file = server_.dataDir() + "/" + Cache::id(url) + ".json";
    std::string whole = readFile(file);
    // Half of a JSON object lacks its closing brace and cannot be parsed, which must count as a
    // miss rather than as an error.
    writeFile(file, whole.substr(0, whole.size() / 2));  // cut off
    json again = parse(url);
    ASSERT_EQ(again["code"], 0) << again;
    // One query for the first parse and one for the damaged file. A count of 1 would mean that the
    // cut-off file was used as an answer.
    EXPECT_EQ(queries(), 2u);
    // The next answer replaces the damaged file.
    json replaced = json::parse(readFile(file), nullptr, false);
    EXPECT_EQ(replaced["id"], "master") << readFile(file).substr(0, 100);

    // A folder where the file should be written: logged, and the parse still answers.
    const std::string other = media_.url("dash/manifest.mpd");
    // A file cannot be renamed onto a folder, so storing this answer fails at that step whatever
    // rights the test runs with.
    fs::create_directory(server_.dataDir() + "/" + Cache::id(other) + ".json");
    json blocked = parse(other);
    EXPECT_EQ(blocked["code"], 0) << blocked;
    EXPECT_EQ(blocked["data"]["video"].size(), 1u);
    // The log entry begins with the cache id of this link, so the earlier link's cache file cannot
    // satisfy the check.
    EXPECT_NE(server_.stdoutText().find(Cache::id(other) + ": rename "), std::string::npos);
}

}  // namespace

// Manifests as sites serve them, stating neither sizes nor a length to yt-dlp: every height is
// offered (without a size: 0), the length comes from the manifest itself, and the sound of
// the audio representation gives MP3 and WAV.
TEST_F(Parse, ManifestsWithoutSizesOfferEveryHeight) {
    const std::string heights[] = {"240p", "360p", "480p", "720p"};  // 144 lines land in 240p
    for (const char* path : {"dash-site/stream.mpd", "hls-site/master.m3u8"}) {
        json reply = parse(media_.url(path));
        ASSERT_EQ(reply["code"], 0) << path << reply;
        json record = reply["data"]["video"][0];
        ASSERT_TRUE(record.contains("formats")) << path << record;
        EXPECT_EQ(record["videoTime"], "00:00:03") << path;
        json video = record["formats"]["video"]["mp4_sizes"];
        for (const std::string& height : heights) {
            EXPECT_TRUE(video.contains(height)) << path << " " << height << video;
        }
        json audio = record["formats"]["audio"];
        EXPECT_FALSE(audio.is_null()) << path << record;
        if (std::string(path).starts_with("hls")) {
            // The audio group is of no offered type: the MP3 and WAV sizes are estimated.
            EXPECT_EQ(audio, json::parse(R"({"mp3_sizes":{"128k":48000,"256k":96000,
                "320k":120000},"wav_sizes":{"320k":529200}})"));
            // Sizes from the bit rates over the length: 720p at 600 kbit/s for 3 s.
            EXPECT_EQ(video["720p"], 230400);
        } else {
            EXPECT_TRUE(audio.contains("m4a_sizes")) << audio;
        }
    }
}

// With "reasons" the reply names each link that failed and why; without it the reply is as it
// always was.
TEST_F(Parse, FailedLinksAreNamedWithTheirReasons) {
    json links = json::array(
        {media_.url("status/404/gone.html"), media_.url("novideo.html"), media_.url("page.html")});
    json reply = server_.command("parseVideo", {{"url", links}, {"reasons", true}});
    EXPECT_EQ(reply["code"], 307) << reply;
    ASSERT_EQ(reply["data"]["video"].size(), 1u) << reply;
    EXPECT_EQ(reply["data"]["failed"], json::array({{{"url", links[0]}, {"reason", "notFound"}},
                                                    {{"url", links[1]}, {"reason", "noVideo"}}}));
    json old = parse(links);
    EXPECT_EQ(old["code"], 307);
    EXPECT_FALSE(old["data"].contains("failed")) << old;
    // A single link alike.
    json one =
        server_.command("parseVideo", {{"url", media_.url("status/404/x.mp4")}, {"reasons", true}});
    EXPECT_EQ(one["code"], 307);
    EXPECT_EQ(one["data"]["failed"][0]["reason"], "notFound") << one;
    EXPECT_EQ(one["data"]["video"], json::array());
}

// A page whose long title ends in non-ASCII text and whose <video> names only its file: its
// quality is offered (the file's own height, as for a direct file), and the title is kept
// whole.
TEST_F(Parse, LongTitlePageOffersItsQuality) {
    json reply = parse(media_.url("longtitle.html"));
    ASSERT_EQ(reply["code"], 0) << reply;
    json record = reply["data"]["video"][0];
    std::string name = record["name"];
    EXPECT_TRUE(
        name.ends_with(" \xe2\x80\x94 caf\xc3\xa9 cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
                       "e \xc3\xbc"
                       "ber Stra\xc3\x9f"
                       "e"))
        << name;
    EXPECT_EQ(record["formats"]["video"]["mp4_sizes"], json({{"240p", sizeOf("progressive.mp4")}}))
        << record;
    EXPECT_EQ(record["videoTime"], "00:00:03");
}
