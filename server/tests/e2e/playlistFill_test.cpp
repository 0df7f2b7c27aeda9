// Long playlists parsed flat through the real tovmar and the real yt-dlp: the listing comes at
// once with every entry pending, and getParseFill gives them whole as they are filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "httpClient.h"
#include "mediaServer.h"
#include "testSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

int64_t sizeOf(const std::string& path) {
    return static_cast<int64_t>(fs::file_size(mediaFixtures() + "/" + path));
}

// The clip of entry `n` (1-based) of the 100-entry fixtures, and the quality it is offered as.
struct Clip {
    std::string file;
    std::string quality;
};
Clip clipOf(int n) {
    static const Clip clips[] = {
        {"list/clip180.mp4", "240p"}, {"list/clip360.mp4", "360p"}, {"list/clip720.mp4", "720p"}};
    return clips[n % 3];
}

class PlaylistFill : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { media_ = new MediaServer(); }
    static void TearDownTestSuite() {
        delete media_;
        media_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(media_->running());
        ASSERT_TRUE(server_.start()) << server_.stdoutText();
    }
    void TearDown() override {
        if (HasFailure()) {
            std::string out = server_.stdoutText();
            std::cerr << out.substr(out.size() > 8000 ? out.size() - 8000 : 0);
        }
    }

    [[nodiscard]] json parse(const json& url, bool flat = true) const {
        json members = {{"url", url}};
        if (flat) {
            members["flat"] = true;
        }
        return server_.command("parseVideo", members);
    }
    [[nodiscard]] json fill(const json& id) const {
        return server_.command("getParseFill", {{"fill", id}});
    }
    // The fill's state once it is done (bounded), else its last state.
    [[nodiscard]] json fillDone(const json& id) const {
        json state;
        (void)waitFor(
            [&] {
                state = fill(id);
                return state["code"] != 0 || state["data"]["done"] == true;
            },
            std::chrono::seconds(60), std::chrono::milliseconds(20));
        return state;
    }
    [[nodiscard]] size_t clipRequests() const {
        std::vector<std::string> lines = media_->requests();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](auto& line) {
            return line.find("/list/clip") != std::string::npos;
        }));
    }

    static MediaServer* media_;
    TovmarServer server_;
};
MediaServer* PlaylistFill::media_ = nullptr;

}  // namespace

// The flat reply lists every entry with what the listing has, pending and without formats; the
// fill then gives the same records, in the same order, with each clip's quality and size.
TEST_F(PlaylistFill, HundredEntriesArePendingThenFilledInOrder) {
    struct Case {
        const char* path;
        const char* name;  // of entry n: before and after its number
        const char* nameEnd;
        const char* idPrefix;
    };
    for (const Case& c : {Case{"list/page100.html", "Hundred clips (", ")", "page100-"},
                          Case{"list/feed100.rss", "Clip ", "", "clip"}}) {
        SCOPED_TRACE(c.path);
        auto began = std::chrono::steady_clock::now();
        json reply = parse(media_->url(c.path));
        auto took = std::chrono::steady_clock::now() - began;
        ASSERT_EQ(reply["code"], 0) << reply;
        // Far below what a query of every entry would take; the benchmark measures it.
        EXPECT_LT(took, std::chrono::seconds(5));
        json listed = reply["data"]["video"];
        ASSERT_EQ(listed.size(), 100u);
        ASSERT_TRUE(reply["data"]["fill"].is_string()) << reply["data"];
        for (int n = 1; n <= 100; ++n) {
            const json& record = listed[n - 1];
            EXPECT_EQ(record["pending"], true) << record;
            EXPECT_FALSE(record.contains("formats")) << record;
            EXPECT_EQ(record["name"], c.name + std::to_string(n) + c.nameEnd);
            EXPECT_TRUE(
                record["id"].get<std::string>().starts_with(c.idPrefix + std::to_string(n) + "_"))
                << record["id"];
        }

        json state = fillDone(reply["data"]["fill"]);
        ASSERT_EQ(state["code"], 0) << state;
        ASSERT_EQ(state["data"]["done"], true);
        json filled = state["data"]["video"];
        ASSERT_EQ(filled.size(), 100u);
        for (int n = 1; n <= 100; ++n) {
            const json& record = filled[n - 1];
            SCOPED_TRACE(record.dump());
            EXPECT_EQ(record["id"], listed[n - 1]["id"]);
            EXPECT_EQ(record["name"], listed[n - 1]["name"]);
            EXPECT_FALSE(record.contains("pending"));
            EXPECT_FALSE(record.contains("failed"));
            Clip clip = clipOf(n);
            EXPECT_EQ(record["formats"]["video"]["mp4_sizes"],
                      json({{clip.quality, sizeOf(clip.file)}}));
        }
    }
}

TEST_F(PlaylistFill, AMissingEntryKeepsItsListedRecordWithTheReason) {
    json reply = parse(media_->url("list/feedMissing.rss"));
    ASSERT_EQ(reply["code"], 0) << reply;
    json state = fillDone(reply["data"]["fill"]);
    ASSERT_EQ(state["data"]["done"], true) << state;
    json records = state["data"]["video"];
    ASSERT_EQ(records.size(), 3u);
    json missing = reply["data"]["video"][1];
    missing["pending"] = false;
    missing["failed"] = "notFound";
    EXPECT_EQ(records[1], missing);
    EXPECT_EQ(records[0]["formats"]["video"]["mp4_sizes"]["360p"], sizeOf("list/clip360.mp4"));
    EXPECT_EQ(records[2]["formats"]["video"]["mp4_sizes"]["720p"], sizeOf("list/clip720.mp4"));
}

// Each entry of this feed answers after 300 ms: a cancel right after the reply leaves most of
// them pending, and no entry is asked for afterwards.
TEST_F(PlaylistFill, CancelStopsTheRemainingWork) {
    json reply = parse(media_->url("delay/300/list/feed100.rss"));
    ASSERT_EQ(reply["code"], 0) << reply;
    json id = reply["data"]["fill"];
    EXPECT_EQ(server_.command("cancelParseFill", {{"fill", id}})["code"], 0);
    json state = fill(id);
    ASSERT_EQ(state["code"], 0) << state;
    EXPECT_EQ(state["data"]["done"], true);
    // The entries under way when it was cancelled end within their 300 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    size_t asked = clipRequests();
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_EQ(clipRequests(), asked);
    EXPECT_LE(asked, 16u);
    json later = fill(id)["data"]["video"];
    ASSERT_EQ(later.size(), 100u);
    size_t pending = static_cast<size_t>(std::count_if(
        later.begin(), later.end(), [](const json& r) { return r.value("pending", false); }));
    EXPECT_GE(pending, 100u - asked);
}

// A caller without "flat" gets the reply it always got, and a flat listing is never cached for
// it: the playlist is asked again, and its records are whole.
TEST_F(PlaylistFill, CallersWithoutFlatGetTheOldReply) {
    const std::string url = media_->url("feed30.rss");
    json flat = parse(url);
    ASSERT_EQ(flat["code"], 0) << flat;
    ASSERT_TRUE(flat["data"].contains("fill"));
    json old = parse(url, false);
    ASSERT_EQ(old["code"], 0) << old;
    EXPECT_EQ(old["data"].size(), 1u) << old["data"];  // "video" alone
    ASSERT_EQ(old["data"]["video"].size(), 30u);
    for (const json& record : old["data"]["video"]) {
        EXPECT_FALSE(record.contains("pending")) << record;
        EXPECT_TRUE(record.contains("formats")) << record;
    }
    auto queries = [&] {
        std::string log = server_.stdoutText();
        size_t count = 0;
        for (size_t at = 0; (at = log.find("-J -- " + url, at)) != std::string::npos; ++at) {
            ++count;
        }
        return count;
    };
    EXPECT_EQ(queries(), 2u);
    // The old answer is cached: a flat caller is answered from it, without a query.
    json again = parse(url);
    ASSERT_EQ(again["code"], 0) << again;
    EXPECT_EQ(again["data"]["video"].size(), 30u);
    EXPECT_EQ(queries(), 2u);
}

// Behind a cookie, the entries' files are asked for with the cookies file of the parse: each
// file once (a HEAD of a page's file, the first bytes of a feed's MP4), none by yt-dlp.
TEST_F(PlaylistFill, EntriesAreAskedForWithTheCookiesOfTheParse) {
    std::string cookies = server_.sandbox() + "/cookies.txt";
    writeFile(cookies, "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tpass\t7\n");
    for (const char* path : {"cookie/7/list/page100.html", "cookie/7/list/feed100.rss"}) {
        SCOPED_TRACE(path);
        size_t before = media_->requests().size();
        json reply = server_.command(
            "parseVideo", {{"url", media_->url(path)}, {"flat", true}, {"cookiePath", cookies}});
        ASSERT_EQ(reply["code"], 0) << reply;
        json state = fillDone(reply["data"]["fill"]);
        ASSERT_EQ(state["data"]["done"], true) << state;
        for (const json& record : state["data"]["video"]) {
            EXPECT_FALSE(record.contains("failed")) << record;
            EXPECT_TRUE(record.contains("formats")) << record;
        }
        std::vector<std::string> lines = media_->requests();
        size_t files = 0;
        for (size_t i = before; i < lines.size(); ++i) {
            if (lines[i].find("/list/clip") != std::string::npos) {
                ++files;
                EXPECT_TRUE(lines[i].starts_with("HEAD ") || lines[i].ends_with(" bytes=0-65535"))
                    << lines[i];
            }
        }
        EXPECT_EQ(files, 100u);
    }
    json refused = parse(media_->url("cookie/7/list/feed100.rss"));
    EXPECT_NE(refused["code"], 0) << refused;
}

// One thread's requests share a handle (and its connections), never its cookies: a request
// without a cookies file after one with it is refused. A ranged GET gives the first bytes, the
// whole size and the type.
TEST_F(PlaylistFill, HeadRequestsOfOneThreadShareNoCookies) {
    std::string cookies = server_.sandbox() + "/cookies.txt";
    writeFile(cookies, "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tpass\t7\n");
    const std::string url = media_->url("cookie/7/list/clip360.mp4");
    auto status = [&](const std::string& cookiePath, size_t firstBytes) {
        Result<HeadFacts> head =
            headRequest(url, cookiePath, "", {}, std::chrono::seconds(10), firstBytes);
        EXPECT_FALSE(head.error) << head.error->message;
        return head.value.status;
    };
    for (size_t firstBytes : {size_t{0}, size_t{1024}}) {
        SCOPED_TRACE(firstBytes);
        EXPECT_EQ(status(cookies, firstBytes), firstBytes ? 206 : 200);
        EXPECT_EQ(status("", firstBytes), 403);
    }
    Result<HeadFacts> head = headRequest(media_->url("list/clip720.mp4"), cookies, "", {},
                                         std::chrono::seconds(10), 1024);
    ASSERT_FALSE(head.error);
    EXPECT_EQ(head.value.status, 206);
    EXPECT_EQ(head.value.length, sizeOf("list/clip720.mp4"));
    EXPECT_EQ(head.value.firstBytes,
              readFile(mediaFixtures() + "/list/clip720.mp4").substr(0, 1024));
    EXPECT_EQ(head.value.contentType, "video/mp4");
}

// The videos of a page share the page's address; each record names its own file instead, so a
// download of one entry fetches that one file, not every video of the page.
TEST_F(PlaylistFill, AnEntryEmbeddedInAPageNamesItsOwnFile) {
    const std::string page = media_->url("list/page100.html");
    for (bool flat : {false, true}) {
        SCOPED_TRACE(flat);
        json reply = parse(page + (flat ? "?flat" : "?old"), flat);
        ASSERT_EQ(reply["code"], 0) << reply;
        ASSERT_EQ(reply["data"]["video"].size(), 100u);
        EXPECT_EQ(reply["data"]["video"][0]["url"], media_->url("list/clip360.mp4?n=1"));
        EXPECT_EQ(reply["data"]["video"][41]["url"], media_->url("list/clip180.mp4?n=42"));
        if (flat) {
            json filled = fillDone(reply["data"]["fill"])["data"]["video"];
            ASSERT_EQ(filled.size(), 100u);
            EXPECT_EQ(filled[0]["url"], reply["data"]["video"][0]["url"]);
        }
    }
    json record = parse(page + "?download", false)["data"]["video"][1];
    size_t before = media_->requests().size();
    json task = {
        {"id", record["id"]},   {"name", record["name"]}, {"path", server_.sandbox() + "/videos/"},
        {"url", record["url"]}, {"format", "mp4"},        {"quality", "720P"},
        {"totalSize", 0},       {"thumbnail", ""},        {"videoTime", record["videoTime"]}};
    ASSERT_EQ(server_.command("download", {{"video", {task}}, {"cookiePath", ""}})["code"], 0);
    ASSERT_TRUE(waitFor(
        [&] {
            json done = server_.command("getDownloadFinish");
            return done["data"]["download"].size() == 1;
        },
        std::chrono::seconds(60), std::chrono::milliseconds(100)));
    std::vector<std::string> lines = media_->requests();
    for (size_t i = before; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find("/list/clip720.mp4?n=2"), std::string::npos) << lines[i];
    }
    EXPECT_GT(lines.size(), before);
}

TEST_F(PlaylistFill, AListingOfOneEntryIsFilledBeforeTheReply) {
    json reply = parse(media_->url("list/feed1.rss"));
    ASSERT_EQ(reply["code"], 0) << reply;
    EXPECT_FALSE(reply["data"].contains("fill")) << reply["data"];
    ASSERT_EQ(reply["data"]["video"].size(), 1u);
    json record = reply["data"]["video"][0];
    EXPECT_FALSE(record.contains("pending")) << record;
    EXPECT_EQ(record["name"], "Clip 1");
    EXPECT_EQ(record["formats"]["video"]["mp4_sizes"]["360p"], sizeOf("list/clip360.mp4"));
}

// Unknown ids, the token, and the bound of 16 fills kept at once (the oldest goes first).
TEST_F(PlaylistFill, FillIdsAndTheirBounds) {
    EXPECT_EQ(fill("no such fill")["code"], 20);
    EXPECT_EQ(server_.command("cancelParseFill", {{"fill", "no such fill"}})["code"], 0);
    for (const char* cmd : {"getParseFill", "cancelParseFill"}) {
        HttpResult refused = server_.post(json{{"uuid", "wrong"}, {"cmd", cmd}, {"fill", "x"}});
        EXPECT_EQ(json::parse(refused.body)["code"], 403) << cmd;
    }
    std::vector<json> ids;
    for (int i = 0; i < 17; ++i) {
        json reply = parse(media_->url("list/feedMissing.rss?round=" + std::to_string(i)));
        ASSERT_EQ(reply["code"], 0) << reply;
        ids.push_back(reply["data"]["fill"]);
    }
    EXPECT_EQ(fill(ids[0])["code"], 20);
    for (size_t i = 1; i < ids.size(); ++i) {
        EXPECT_EQ(fill(ids[i])["code"], 0) << i;
    }
}

// Three records taken from the flat reply, their sizes unknown, make three tasks that finish.
TEST_F(PlaylistFill, DownloadOfSelectedRecordsBeforeTheirSizesAreKnown) {
    json reply = parse(media_->url("list/feed100.rss"));
    ASSERT_EQ(reply["code"], 0) << reply;
    std::string dest = server_.sandbox() + "/videos/";
    json tasks = json::array();
    for (int n : {0, 41, 99}) {
        const json& record = reply["data"]["video"][n];
        ASSERT_EQ(record["pending"], true);
        tasks.push_back({{"id", record["id"]},
                         {"name", record["name"]},
                         {"path", dest},
                         {"url", record["url"]},
                         {"format", "mp4"},
                         {"quality", "720P"},
                         {"downloadThumbnail", false},
                         {"downloadSubtitle", false},
                         {"subtitleLang", ""},
                         {"subtitleUrl", ""},
                         {"totalSize", 0},
                         {"thumbnail", record["thumbnail"]},
                         {"videoTime", record["videoTime"]}});
    }
    ASSERT_EQ(server_.command("download", {{"video", tasks}, {"cookiePath", ""}})["code"], 0);
    auto statusOf = [&](const json& id) {
        for (const char* cmd : {"list", "getDownloadFinish"}) {
            json list = server_.command(cmd);
            for (const json& task : list["data"]["download"]) {
                if (task["id"] == id) {
                    return task["status"].get<std::string>();
                }
            }
        }
        return std::string();
    };
    for (const json& task : tasks) {
        EXPECT_TRUE(waitFor([&] { return statusOf(task["id"]) == "finish"; },
                            std::chrono::seconds(60), std::chrono::milliseconds(100)))
            << task["id"] << " " << statusOf(task["id"]);
    }
    for (const char* name : {"Clip 1.mp4", "Clip 42.mp4", "Clip 100.mp4"}) {
        EXPECT_TRUE(fs::exists(dest + name)) << name;
    }
}
