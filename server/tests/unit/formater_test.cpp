/*
 * Checks how a video description in JSON becomes the record and size catalogue offered to a user.
 * The first tests pin the small rules for size, height class, resolution and format matching; the
 * catalogue tests then run buildFormats, which combines them, and the record tests run videoInfo,
 * which puts the catalogue into a full record. Expected sizes are exact numbers, so a change of
 * rate, rounding or class limit in one rule shows up in several tests. The last part checks that
 * parseVideoAnswer, which keeps only part of the answer, leads to the same records as parsing the
 * whole text.
 */
#include "formater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cache.h"
#include "db.h"
#include "testSupport.h"

namespace {

// Reports a typing error in a test's own JSON at once, rather than as a puzzling mismatch later.
// It must be EXPECT, because ASSERT cannot be used in a function that returns a value.
ojson parse(const char* text) {
    ojson value = parseOrderedJSON(text);
    EXPECT_FALSE(value.is_discarded()) << text;
    return value;
}

TEST(Catalogue, SizeOfOneFormat) {
    // With skip true, the estimate from the height is left out, but rates are still used: tbr 2000
    // gives a size, while a lone height of 1080 gives error 1.
    struct Case {
        const char* format;
        int64_t duration;
        bool skip;
        int64_t size;  // 0: error 1
    };
    // A rate counts 1024 bits per unit: abr 128 is 128 x 1024 / 8 = 16,384 bytes a second, so
    // 3,276,800 over 200 seconds. Without tbr, abr and vbr are added. A stated size of zero or
    // below is passed over, which is why the third row falls through to tbr 1 and gives 128 x 8 =
    // 1024. Results too large for int64_t stop at its maximum instead of wrapping round.
    const Case cases[] = {
        // Stated sizes first: filesize, then filesize_approx.
        {R"({"filesize":1000,"filesize_approx":5,"tbr":9})", 600, false, 1000},
        {R"({"filesize":null,"filesize_approx":758617})", 600, false, 758617},
        {R"({"filesize":0,"filesize_approx":-3,"tbr":1})", 8, false, 1024},
        // A 10-minute 720-line format with tbr 2000: 0.125 x 2,048,000 x 600.
        {R"({"height":720,"tbr":2000})", 600, true, 153600000},
        // Only abr 128 over 200 seconds.
        {R"({"abr":128})", 200, true, 3276800},
        {R"({"abr":128,"vbr":1000.5})", 200, true, 3276800 + 25612800},
        {R"({"abr":0.0,"vbr":184,"tbr":0})", 10, true, 235520},
        // Fractional rates are cut at the end only.
        {R"({"tbr":0.001})", 1000, true, 128},
        // Nothing stated anywhere: estimated from the height.
        {R"({"height":1080})", 100, false, 57540600},
        {R"({"height":null,"resolution":"audio only"})", 100, false, 15466500},
        {R"({"resolution":"1280x720"})", 100, false, 30059200},
        {R"({"resolution":"720p"})", 100, false, 30059200},
        {R"({"height":"2160"})", 1, false, 1764229},
        // Some format of the video states its size: no estimate from the height.
        {R"({"height":1080})", 100, true, 0},
        // No duration: nothing to multiply.
        {R"({"height":1080,"tbr":500})", 0, false, 0},
        // Outside input of any shape gives a number or error 1, never a crash.
        {R"({"tbr":1e308})", 1000000, true, 9223372036854775807},
        {R"({"filesize":1e300})", 1, true, 9223372036854775807},
        {R"({"filesize":18446744073709551615})", 1, true, 9223372036854775807},
        {R"({"height":720})", 9223372036854775807, false, 9223372036854775807},
        {R"({"tbr":"fast","abr":[1],"vbr":{"a":1}})", 10, true, 0},
        {R"([1,2,3])", 10, true, 0},
        {"null", 10, false, 1546650},
    };
    for (const Case& c : cases) {
        Result<int64_t> size = calculateSize(parse(c.format), c.duration, c.skip);
        // Zero in the table stands for failure, so a computed size of 0 cannot be expressed as a
        // row here.
        if (c.size == 0) {
            ASSERT_TRUE(size.error) << c.format << " -> " << size.value;
            EXPECT_EQ(size.error->number, 1);
            EXPECT_EQ(size.error->message, "error");
        } else {
            ASSERT_FALSE(size.error) << c.format;
            EXPECT_EQ(size.value, c.size) << c.format;
        }
    }
}

TEST(Catalogue, BytesPerSecondByHeight) {
    // The rows sit in pairs on both sides of each limit. A limit belongs to the lower rate: 1080
    // gives 575,406 while 1081 already gives 914,009. Zero and negative heights get the lowest
    // rate.
    const std::pair<int64_t, int64_t> rates[] = {
        {4320, 3564229}, {2161, 3564229}, {2160, 1764229}, {1441, 1764229}, {1440, 914009},
        {1081, 914009},  {1080, 575406},  {721, 575406},   {720, 300592},   {481, 300592},
        {480, 154665},   {361, 154665},   {360, 81702},    {241, 81702},    {240, 42817},
        {145, 42817},    {144, 21817},    {0, 21817},      {-5, 21817},
    };
    for (const auto& [height, rate] : rates) {
        EXPECT_EQ(calculateSizeByHD(height, 10), rate * 10) << height;
    }
}

TEST(Catalogue, HeightClasses) {
    // A height is rounded up to the next class, never down: 129 becomes 240, 576 becomes 600 and
    // 1440 becomes 1920. Outside the range the ends hold, so -1 gives 128 and 100000 gives 4320.
    const std::pair<int64_t, int64_t> classes[] = {
        {-1, 128},    {0, 128},       {128, 128},   {129, 240},   {144, 240},   {180, 240},
        {240, 240},   {360, 360},     {480, 480},   {540, 540},   {576, 600},   {640, 640},
        {720, 720},   {900, 900},     {960, 960},   {1024, 1024}, {1080, 1080}, {1200, 1280},
        {1440, 1920}, {1920, 1920},   {2160, 2160}, {2880, 2880}, {3160, 3160}, {4320, 4320},
        {4321, 4320}, {100000, 4320},
    };
    for (const auto& [height, heightClass] : classes) {
        EXPECT_EQ(calculateHeight(height), heightClass) << height;
    }
}

TEST(Catalogue, WidthAndHeightOfAResolution) {
    // The height is returned as its class, the width as stated: "2560x1440" gives 2560 and 1920.
    // The short form supplies its own width, which is not always 16:9: 720p gives 1280, but 1080p
    // gives 2048. "144p" gives nothing, although 144 is accepted as the height in "256x144". Text
    // with spaces, a missing part or a third number gives two zeros, while a leading plus sign is
    // accepted.
    const std::tuple<const char*, int64_t, int64_t> cases[] = {
        {"1280x720", 1280, 720},
        {"2560x1440", 2560, 1920},
        {"256x144", 256, 240},
        {"720p", 1280, 720},
        {"1080p", 2048, 1080},
        {"640p", 1138, 640},
        {"128p", 256, 128},
        {"audio only", 0, 0},
        {"", 0, 0},
        {"1x2x3", 0, 0},
        {"axb", 0, 0},
        {"1280x", 0, 0},
        {"1280 x 720", 0, 0},
        {"144p", 0, 0},
        {"+640x+360", 640, 360},
    };
    for (const auto& [resolution, width, height] : cases) {
        EXPECT_EQ(calculateWidthAndHeight(resolution), std::make_pair(width, height)) << resolution;
    }
}

TEST(Catalogue, FormatBelongsToAHeightClass) {
    struct Case {
        const char* heightClass;
        const char* url;
        const char* format;
        bool belongs;
    };
    // The first argument must itself be a class. A height of 1440 belongs to 1920, so asking for
    // "1440" finds nothing, and neither does "144". Height and note each suffice on an ordinary
    // address: height 1080 with the note "720p" belongs to 720 as well. A format that states no
    // lines at all does not fall back to 480 here, unlike in the size estimate.
    const Case cases[] = {
        {"720", "http://x", R"({"height":720})", true},
        {"240", "http://x", R"({"height":144})", true},
        {"1920", "http://x", R"({"height":1440})", true},
        {"1440", "http://x", R"({"height":1440})", false},
        {"144", "http://x", R"({"height":144})", false},
        {"720", "http://x", R"({"height":null,"resolution":"1280x720"})", true},
        {"720", "http://x", R"({"resolution":"720p"})", true},
        {"720", "http://x", R"({"format_note":"HD 720P60"})", true},
        {"720", "http://x", R"({"format":"22 - 1280x720 [720p]"})", true},
        {"720", "http://x", R"({"height":1080,"format_note":"720p"})", true},
        {"480", "http://x", R"({"format":"0 - unknown"})", false},
        // tiktok: only the height itself counts.
        {"720", "https://www.tiktok.com/v", R"({"height":1080,"format_note":"720p"})", false},
        {"1080", "https://www.tiktok.com/v", R"({"height":1080})", true},
        // veoh: a format without height belongs to 480 alone.
        {"480", "https://www.veoh.com/v", R"({"format":"mp4 - unknown"})", true},
        {"720", "https://www.veoh.com/v", R"({"format":"720p"})", false},
        {"480", "https://www.veoh.com/v", R"({"resolution":"audio only"})", true},
        {"720", "https://www.veoh.com/v", R"({"height":720})", true},
        {"480", "http://x", R"({"height":"abc"})", false},
        {"128", "http://x", R"({"height":0})", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkFormat(c.heightClass, c.url, parse(c.format)), c.belongs)
            << c.heightClass << " " << c.url << " " << c.format;
    }
}

// The default address matches none of the site rules, and 100 seconds makes estimated sizes easy
// to read: they are the byte rate with two zeros added.
ojson catalogue(const char* formats, int64_t duration = 100, const char* url = "http://x") {
    return buildFormats(parse(formats), duration, url);
}

TEST(Catalogue, AudioPassThenVideoPass) {
    // The largest audio size (an m4a here) is added to every video size, whatever type the
    // user picks; the mp4 of 144 lines lands in 240p.
    ojson formats = catalogue(R"([
        {"format_id":"a1","filesize":100,"audio_ext":"m4a","video_ext":"none",
         "format":"a128 - audio only [DASH audio]","format_note":"ultralow"},
        {"format_id":"a2","filesize":300,"audio_ext":"m4a","video_ext":"none",
         "format":"a2 - audio only","format_note":"medium"},
        {"format_id":"v1","filesize":1000,"audio_ext":"none","video_ext":"mp4","height":144},
        {"format_id":"v2","filesize":5000,"audio_ext":"none","video_ext":"webm","height":720}
    ])");
    EXPECT_EQ(formats, parse(R"({
        "audio":{"m4a_sizes":{"128k":100,"256k":100,"320k":300}},
        "video":{"mp4_sizes":{"240p":1300},"webm_sizes":{"720p":5300}}})"));
}

TEST(Catalogue, LastQualifyingFormatWins) {
    // Heights 700 and 720 share the 720p class, so the second size replaces the first. The audio
    // amount added to it is the largest seen, 7, not the 5 that ends up under 128k: 20 + 7 = 27.
    ojson formats = catalogue(R"([
        {"filesize":10,"video_ext":"mp4","height":700},
        {"filesize":20,"video_ext":"mp4","height":720},
        {"filesize":7,"audio_ext":"mp3","format":"x - 128 kbps"},
        {"filesize":5,"audio_ext":"mp3","format":"y - 128 kbps"}
    ])");
    EXPECT_EQ(formats, parse(R"({"audio":{"mp3_sizes":{"128k":5}},
                                  "video":{"mp4_sizes":{"720p":27}}})"));
}

TEST(Catalogue, RatesByNoteOrDescription) {
    // A note and a description are read by different rules: "medium" as the note gives 320k, but
    // within the description "140 - audio only [medium]" gives 128k. Notes are compared with their
    // case, so "Medium" gives no rate at all.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"format_note":"ultralow"})", R"(["128k","256k"])"},
        {R"({"format_note":"low"})", R"(["256k"])"},
        {R"({"format_note":"medium"})", R"(["320k"])"},
        {R"({"format_note":"Medium"})", R"([])"},
        {R"({"format":"140 - audio only [medium]"})", R"(["128k"])"},
        {R"({"format":"251 - audio only"})", R"(["256k"])"},
        {R"({"format":"a256 - audio only [DASH audio]"})", R"(["256k"])"},
        {R"({"format_note":"320kbps"})", R"(["320k"])"},
        {R"({"format":"group_aud-audio_0 - audio only [audio_0]"})", R"(["128k"])"},
    };
    for (const auto& [fields, rates] : cases) {
        ojson format = parse(fields);
        // A stated size and an offered type are added to each row, so that the rate is the only
        // thing that decides whether the format appears.
        format["filesize"] = 1;
        format["audio_ext"] = "wav";
        ojson formats = buildFormats(ojson::array({format}), 10, "http://x");
        ojson got = ojson::array();
        // With no matching rate the result need not be an object, and the list then stays empty,
        // as the "Medium" row expects.
        if (formats.is_object()) {
            for (const auto& [rate, size] : formats["audio"]["wav_sizes"].items()) {
                got.push_back(rate);
            }
        }
        EXPECT_EQ(got, parse(rates)) << fields;
    }
}

TEST(Catalogue, OnlyTheOfferedTypesCount) {
    // webm audio, "none" or upper-case types are never offered: no format qualifies, only the
    // sound of the audio formats gives MP3 and WAV, estimated.
    EXPECT_EQ(catalogue(R"([
        {"filesize":9,"audio_ext":"webm","format_note":"medium"},
        {"filesize":9,"audio_ext":"MP3","format_note":"medium"},
        {"filesize":9,"video_ext":"none","height":720},
        {"filesize":9,"video_ext":"MP4","height":720},
        {"filesize":9,"video_ext":"3gp","height":720}
    ])"),
              parse(R"({"audio":{"mp3_sizes":{"128k":1600000,"256k":3200000,"320k":4000000},
                                  "wav_sizes":{"320k":17640000}}})"));
    // With neither an offered video nor a format of sound alone there is nothing to derive audio
    // from, and the result is null rather than an empty object.
    EXPECT_TRUE(catalogue(R"([
        {"filesize":9,"video_ext":"none","height":720},
        {"filesize":9,"video_ext":"3gp","height":720}
    ])")
                    .is_null());
}

TEST(Catalogue, SizesStatedForSomeFormatsLeaveTheOthersOut) {
    // Not estimated from its height, the 1080p format is still offered, without a size.
    ojson formats = catalogue(R"([
        {"filesize":1000,"video_ext":"mp4","height":720,"acodec":"none"},
        {"video_ext":"mp4","height":1080,"acodec":"none"},
        {"video_ext":"mp4","height":360,"tbr":100,"acodec":"none"}
    ])");
    EXPECT_EQ(formats, parse(R"({"video":{"mp4_sizes":{"720p":1000,"1080p":0,"360p":1280000}}})"));
}

TEST(Catalogue, NoSizesAnywhereEstimatesFromHeights) {
    // The audio-only format counts as 480 lines: 154,665 B/s over 100 s.
    ojson formats = catalogue(R"([
        {"video_ext":"mp4","height":1080,"audio_ext":"none"},
        {"audio_ext":"m4a","video_ext":"none","resolution":"audio only","format":"0 - audio only"}
    ])");
    EXPECT_EQ(formats, parse(R"({"audio":{"m4a_sizes":{"128k":15466500}},
                                  "video":{"mp4_sizes":{"1080p":73007100}}})"));
}

// Manifests that state neither sizes nor a length (DASH and HLS as sites serve them): every
// format is offered, without a size, and the quality classes are those of any format.
TEST(Catalogue, FormatsWithoutComputableSizeAreOfferedWithout) {
    // The rates given in tbr and abr are of no use with a duration of 0. In the catalogue a size
    // of 0 therefore means "not known", not an empty file.
    ojson formats = catalogue(R"([
        {"video_ext":"mp4","audio_ext":"none","acodec":"none","height":144,"tbr":83.2,"filesize":null},
        {"video_ext":"mp4","audio_ext":"none","acodec":"none","height":720,"tbr":411.0},
        {"video_ext":"none","audio_ext":"m4a","acodec":"mp4a.40.2","format":"a128 - audio only [DASH audio]",
         "format_note":"DASH audio","abr":128.0}
    ])",
                              0);
    EXPECT_EQ(formats, parse(R"({"audio":{"m4a_sizes":{"128k":0}},
                                  "video":{"mp4_sizes":{"240p":0,"720p":0}}})"));
    EXPECT_EQ(catalogue(R"([{"video_ext":"mp4","height":720,"acodec":"none"}])", 0),
              parse(R"({"video":{"mp4_sizes":{"720p":0}}})"));
}

TEST(Catalogue, LiveVideoOffersEveryFormatWithoutSize) {
    // The second video has no height and is placed by its note, and the audio by "low". A duration
    // of 0 must not cost either of them its place.
    ojson formats = catalogue(R"([
        {"video_ext":"mp4","height":720},
        {"video_ext":"mp4","format_note":"1080p"},
        {"audio_ext":"m4a","format_note":"low"}
    ])",
                              0);
    EXPECT_EQ(formats, parse(R"({"audio":{"m4a_sizes":{"256k":0}},
                                  "video":{"mp4_sizes":{"720p":0,"1080p":0}}})"));
}

// Where no format of sound alone is offered but a video of an offered type may carry sound,
// MP3 (three rates) and WAV are offered with duration x rate / 8.
TEST(Catalogue, AudioFromVideosWithSound) {
    struct Case {
        const char* label;
        const char* formats;
        int64_t duration;
        const char* audio;  // the expected "audio" part, or null when none
    };
    // A missing acodec means the sound is unknown and counts as possible; only "none" rules it
    // out. Over 60 seconds MP3 at 128k is 128,000 x 60 / 8 = 960,000 and WAV is 10,584,000.
    // Without a length the same entries appear with size 0. In the last row an m4a is already
    // offered, so nothing is derived beside it. The sound may also come from an audio format whose
    // own type is not offered, as in the row with the English group.
    const Case cases[] = {
        {"direct file (sound unknown)",
         R"([{"video_ext":"mp4","audio_ext":"none","format":"mp4 - unknown","height":180,"filesize":2135365}])",
         60,
         R"({"mp3_sizes":{"128k":960000,"256k":1920000,"320k":2400000},"wav_sizes":{"320k":10584000}})"},
        {"muxed HLS, no length",
         R"([{"video_ext":"mp4","audio_ext":"none","height":360,"tbr":368.0},
             {"video_ext":"mp4","audio_ext":"none","height":720,"tbr":592.0,"acodec":"mp4a.40.2"}])",
         0, R"({"mp3_sizes":{"128k":0,"256k":0,"320k":0},"wav_sizes":{"320k":0}})"},
        {"video-only formats and an audio group of no offered type",
         R"([{"video_ext":"mp4","audio_ext":"none","height":720,"vcodec":"avc1"},
             {"video_ext":"none","audio_ext":"mp4","format":"group_aud-audio_0 - audio only"}])",
         10,
         R"({"mp3_sizes":{"128k":160000,"256k":320000,"320k":400000},"wav_sizes":{"320k":1764000}})"},
        {"pictures without sound", R"([{"video_ext":"mp4","height":720,"acodec":"none"}])", 10,
         nullptr},
        {"video of a type not offered", R"([{"video_ext":"3gp","height":720}])", 10, nullptr},
        {"HLS audio group (no offered type) beside video-only variants",
         R"([{"video_ext":"mp4","audio_ext":"none","acodec":"none","height":720},
             {"video_ext":"none","audio_ext":"mp4","acodec":"mp4a.40.2","format_note":"English"}])",
         0, R"({"mp3_sizes":{"128k":0,"256k":0,"320k":0},"wav_sizes":{"320k":0}})"},
        {"audio formats already offered",
         R"([{"video_ext":"mp4","height":720,"filesize":10},
             {"audio_ext":"m4a","video_ext":"none","format_note":"medium","filesize":4}])",
         10, R"({"m4a_sizes":{"320k":4}})"},
    };
    for (const Case& c : cases) {
        ojson formats = buildFormats(parse(c.formats), c.duration, "http://x");
        // A null audio text means the part must be absent, whether the whole result is null or an
        // object without it.
        if (c.audio == nullptr) {
            EXPECT_FALSE(formats.is_object() && formats.contains("audio")) << c.label;
        } else {
            ASSERT_TRUE(formats.is_object()) << c.label;
            EXPECT_EQ(formats["audio"], parse(c.audio)) << c.label;
        }
    }
    // The estimate never adds to the videos' sizes (their sound is in them).
    EXPECT_EQ(catalogue(R"([{"video_ext":"mp4","height":180}])", 60)["video"],
              parse(R"({"mp4_sizes":{"240p":2569020}})"));
}

TEST(Catalogue, PagesOfParticularSites) {
    // On veoh the first format, which has no height, goes to 480p, and the second counts twice,
    // for its height and its note. On tiktok the note is ignored, which leaves 1080p, and the
    // first format has no height to go by.
    const char* formats = R"([
        {"filesize":50,"video_ext":"mp4","format":"mp4 - unknown","acodec":"none"},
        {"filesize":70,"video_ext":"mp4","height":1080,"format_note":"720p","acodec":"none"}
    ])";
    EXPECT_EQ(catalogue(formats, 1, "https://www.veoh.com/watch/v1"),
              parse(R"({"video":{"mp4_sizes":{"480p":50,"720p":70,"1080p":70}}})"));
    EXPECT_EQ(catalogue(formats, 1, "https://www.tiktok.com/@a/video/1"),
              parse(R"({"video":{"mp4_sizes":{"1080p":70}}})"));
}

TEST(VideoRecord, FileNameOfATitle) {
    // Each forbidden character becomes one "#", and dots and spaces are cut from the end only:
    // "a/b: c?." loses its last dot but keeps the "#" made from the question mark. A name with
    // nothing left becomes "_". The limit is 255 bytes, not characters; in the last row the
    // two-byte character would end at byte 256.
    const std::pair<std::string, std::string> cases[] = {
        {"a/b: c?.", "a#b# c#"},
        {"<>:\"/\\|?*", "#########"},
        {"Tom & Jerry: a/b? c (1)", "Tom & Jerry# a#b# c (1)"},
        {"trailing . . ", "trailing"},
        {"...", "_"},
        {"", "_"},
        {"keep. inner .dots", "keep. inner .dots"},
        {std::string(300, 'a'), std::string(255, 'a')},
        // 254 bytes, then a two-byte character: cut before it.
        {std::string(254, 'a') + "\xc3\xa9" + "z", std::string(254, 'a')},
    };
    for (const auto& [title, name] : cases) {
        EXPECT_EQ(sanitizeFileName(title), name) << title;
    }
}

class VideoRecordTest : public ::testing::Test {
  protected:
    void SetUp() override { cache.init(""); }

    // Must stay above the cache: members are built in the order they are declared, and the cache
    // is built from this one.
    DB db;
    Cache cache{db};
};

TEST_F(VideoRecordTest, MembersFromTheDescription) {
    // The fraction of the duration is dropped before use: 3725 seconds read 01:02:05, and MP3 at
    // 128k is 16,000 x 3725 = 59,600,000. The name keeps the title as written, without the
    // replacements made for file names.
    Result<ojson> record = gDefaultFormater.videoInfo(parse(R"({
        "id":"abc","title":"a/b: c?.","webpage_url":"http://h/v","duration":3725.6,
        "thumbnail":"http://h/t.jpg","live_status":"not_live",
        "formats":[{"filesize":10,"video_ext":"mp4","height":720}],
        "subtitles":{"zh":[{"url":"http://h/zh.vtt","ext":"vtt"},{"url":"second"}],
                     "en":{"url":"http://h/en.vtt"},"xx":5,"yy":[]}})"),
                                                      cache);
    ASSERT_FALSE(record.error);
    ojson r = record.value;
    EXPECT_TRUE(r["id"].get<std::string>().starts_with("abc_")) << r["id"];
    // Skips the four characters of "abc_"; what follows may hold digits only.
    std::string nanos = r["id"].get<std::string>().substr(4);
    EXPECT_EQ(nanos.find_first_not_of("0123456789"), std::string::npos);
    // The number in the id differs from call to call, so it has to go before the exact comparison
    // below.
    r.erase("id");
    // Compared as text, which also fixes the order of the members. The address of a subtitle comes
    // from the first element of a list or from the object itself. A language with a number in
    // place of a list keeps its entry, with null as detail, and one with an empty list keeps that
    // list.
    EXPECT_EQ(
        dumpJSON(r),
        R"({"name":"a/b: c?.","url":"http://h/v","videoTime":"01:02:05",)"
        R"("thumbnail":"http://h/t.jpg","isLive":false,"liveStatus":"not_live",)"
        R"("wasLive":false,"formats":{"audio":{"mp3_sizes":{"128k":59600000,"256k":119200000,)"
        R"("320k":149000000},"wav_sizes":{"320k":657090000}},"video":{"mp4_sizes":{"720p":10}}},)"
        R"("subtitles":[)"
        R"({"lang":"zh","url":"http://h/zh.vtt","codec":"","detail":[{"url":"http://h/zh.vtt","ext":"vtt"},{"url":"second"}]},)"
        R"({"lang":"en","url":"http://h/en.vtt","codec":"","detail":{"url":"http://h/en.vtt"}},)"
        R"({"lang":"xx","url":"","codec":"","detail":null},)"
        R"({"lang":"yy","url":"","codec":"","detail":[]}]})");
}

TEST_F(VideoRecordTest, MissingMembersGiveEmptyValues) {
    // One format of unknown content is enough to avoid error 303, even though it yields no
    // catalogue and the "formats" member is then left out.
    Result<ojson> record = gDefaultFormater.videoInfo(parse(R"({"formats":[{"x":1}]})"), cache);
    ASSERT_FALSE(record.error);
    EXPECT_EQ(record.value["id"].get<std::string>().substr(0, 1), "_");
    EXPECT_EQ(record.value["name"], "_");
    EXPECT_EQ(record.value["url"], "");
    EXPECT_EQ(record.value["videoTime"], "00:00:00");
    EXPECT_EQ(record.value["thumbnail"], "");
    EXPECT_FALSE(record.value.contains("formats"));
    EXPECT_FALSE(record.value.contains("subtitles"));
}

TEST_F(VideoRecordTest, LiveVideosHaveNoSubtitlesAndTheirFlagIsRecorded) {
    for (const char* flags : {R"("is_live":true)", R"("was_live":true)"}) {
        std::string text = std::string(R"({"webpage_url":"http://h/live",)") + flags +
                           R"(,"formats":[{"video_ext":"mp4","height":720}],)"
                           R"("subtitles":{"en":[{"url":"u"}]}})";
        Result<ojson> record = gDefaultFormater.videoInfo(parse(text.c_str()), cache);
        ASSERT_FALSE(record.error);
        EXPECT_FALSE(record.value.contains("subtitles")) << flags;
        // videoInfo also writes to the cache: the flag stored under the page address must agree
        // with the one in the record. Both rounds use the same address, so the second checks the
        // flag after the first has already stored one.
        EXPECT_EQ(cache.isLive("http://h/live"), record.value["isLive"].get<bool>());
    }
    // An address that was never seen counts as not live.
    EXPECT_FALSE(cache.isLive("http://h/never-parsed"));
}

TEST_F(VideoRecordTest, FormatsGivenAsAnObjectAreCopied) {
    // "1p" is not a height class, yet it survives: an object is taken as a finished catalogue and
    // not built again. A list of subtitles is likewise kept as it is, instead of being turned into
    // entries by language.
    Result<ojson> record = gDefaultFormater.videoInfo(
        parse(R"({"formats":{"video":{"mp4_sizes":{"1p":1}}},"subtitles":[1,"a"]})"), cache);
    ASSERT_FALSE(record.error);
    EXPECT_EQ(record.value["formats"], parse(R"({"video":{"mp4_sizes":{"1p":1}}})"));
    EXPECT_EQ(record.value["subtitles"], parse(R"([1,"a"])"));
}

TEST_F(VideoRecordTest, NoUsableFormatsIsError303) {
    // The formats must be an object or a list with something in it. Missing, empty, null or text
    // formats fail alike, and so does an answer that is not an object at all.
    for (const char* text : {R"({"id":"x"})", R"({"formats":[]})", R"({"formats":"mp4"})",
                             R"({"formats":null})", "null", "[1]", R"("text")"}) {
        Result<ojson> record = gDefaultFormater.videoInfo(parse(text), cache);
        ASSERT_TRUE(record.error) << text;
        EXPECT_EQ(record.error->number, 303);
        EXPECT_EQ(record.error->message, "format video info error");
    }
}

TEST_F(VideoRecordTest, SameVideoTwiceGetsTwoIds) {
    // An empty object passes where an empty list does not, so both calls succeed and the ids can
    // be compared.
    ojson o = parse(R"({"id":"v","formats":{}})");
    EXPECT_NE(gDefaultFormater.videoInfo(o, cache).value["id"],
              gDefaultFormater.videoInfo(o, cache).value["id"]);
}

}  // namespace

namespace {

// Records from the answer parsed whole and parsed with only what records read are the same.
void expectSameRecords(const std::string& text, Cache& cache) {
    // The ASSERT checks here end only this helper, so the calling test goes on with its next text.
    ojson whole = parseOrderedJSON(text);
    ojson filtered = parseVideoAnswer(text);
    ASSERT_FALSE(filtered.is_discarded()) << text.substr(0, 80);
    std::vector<const ojson*> wholeVideos = {&whole};
    std::vector<const ojson*> filteredVideos = {&filtered};
    if (const ojson* entries = member(whole, "entries"); entries && entries->is_array()) {
        // The sizes must agree before the loop: it indexes both lists by the same number, and an
        // index past the end of the filtered list would be wrong. The pointers collected stay
        // valid because neither document is changed afterwards.
        ASSERT_EQ(filtered["entries"].size(), entries->size());
        for (size_t i = 0; i < entries->size(); ++i) {
            wholeVideos.push_back(&(*entries)[i]);
            filteredVideos.push_back(&filtered["entries"][i]);
        }
    }
    for (size_t i = 0; i < wholeVideos.size(); ++i) {
        Result<ojson> a = gDefaultFormater.videoInfo(*wholeVideos[i], cache);
        Result<ojson> b = gDefaultFormater.videoInfo(*filteredVideos[i], cache);
        // Entries such as null or [1] give no record. Both ways of parsing must then fail
        // together, which is as valid a match as two equal records.
        ASSERT_EQ(a.error.has_value(), b.error.has_value()) << text.substr(0, 80);
        if (!a.error) {
            a.value.erase("id");
            b.value.erase("id");
            EXPECT_EQ(a.value, b.value) << text.substr(0, 80);
        }
    }
}

}  // namespace

TEST_F(VideoRecordTest, AnswerReadWithoutWhatRecordsDoNotUse) {
    for (const char* name : {"dash_manifest", "feed", "jsonld", "page"}) {
        expectSameRecords(readFile(sourceDir() + "/server/fuzz/corpus/catalogue/" + name + ".json"),
                          cache);
    }
    // Members of unexpected shape, such as a title that is an object or a height that is a list,
    // must reach the record code unchanged, since their shape decides what it makes of them.
    expectSameRecords(R"({"id":"x","title":{"a":[1]},"thumbnail":[1,{"b":2}],"url":"drop",
        "formats":[{"height":[720],"format":{"x":"720p"},"url":"drop","fragments":[{"u":1}],
                    "video_ext":"mp4","filesize":5},7,[{"format":"a"}]],
        "subtitles":{"en":[{"url":"u","fragments":[1]}]},"http_headers":{"a":"b"}})",
                      cache);
    // The "url" inside formats must be kept here, because an object of formats is copied whole
    // into the record. In a list of formats the same member is dropped.
    expectSameRecords(R"({"formats":{"video":{"mp4_sizes":{"720p":1}},"url":"kept"}})", cache);
    // Each entry is a video of its own with the same filter applied. The list also holds a null,
    // an array and an entry that has entries itself.
    expectSameRecords(R"({"entries":[{"id":"a","formats":[{"height":360,"tbr":100,
        "video_ext":"webm"}],"duration":5,"requested_formats":[1]},null,[1],
        {"entries":[{"id":"nested"}],"formats":[{"format_note":"medium","audio_ext":"m4a",
        "filesize":3}]}]})",
                      cache);
    // Equal records alone would not show that anything was left out, so this compares the filtered
    // text itself.
    ojson filtered = parseVideoAnswer(R"({"id":"x","description":"long","formats":[
        {"url":"http://signed","height":720,"http_headers":{"a":"b"}}]})");
    EXPECT_EQ(dumpJSON(filtered), R"({"id":"x","formats":[{"height":720}]})");
    EXPECT_TRUE(parseVideoAnswer("{\"cut off\":").is_discarded());
    EXPECT_TRUE(parseVideoAnswer("").is_discarded());
    // 600 nested lists are well-formed JSON but deeper than the parser accepts, and are refused
    // like a text that was cut off.
    EXPECT_TRUE(parseVideoAnswer(std::string(600, '[') + std::string(600, ']')).is_discarded());
}
