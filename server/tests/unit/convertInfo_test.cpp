// The conversion record: its names, its refresh against the real ffprobe, its JSON forms, its
// rows in a real SQLite file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <thread>

#include "convertInfo.h"

#include "convertSeam.h"
#include "db.h"
#include "debuger.h"
#include "downloadInfo.h"
#include "mediaFixtures.h"
#include "tables.h"
#include "testSupport.h"

namespace fs = std::filesystem;

namespace {

// Builds the record in memory only: no file is made and no row inserted. folder comes without a
// closing slash, while filePath gets one; id stays unset until a caller takes it from insertRow.
ConvertInfo newTask(const std::string& folder, const std::string& name) {
    ConvertInfo info;
    info.name = name;
    info.file = folder + "/" + name + ".mp4";
    info.filePath = folder + "/";
    info.status = ConvertStatus::waiting;
    info.volume = 100;
    return info;
}

// A database of its own in a temporary folder.
class ScratchStore {
  public:
    ScratchStore() { db_.initDB(dir_.path(), databaseTables()); }
    // Runs before the members are destroyed, so the database is closed while its folder still
    // exists.
    ~ScratchStore() { db_.close(); }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;
    DB& db() { return db_; }

  private:
    // Declared before db_ so that it is destroyed after it: the folder has to outlive the database
    // file in it.
    TempDir dir_;
    DB db_;

  public:
    // Built from db_, so it has to be declared below it.
    DatabaseConvertStore rows{db_};
};

// The stored row of `id` as the loader reads it, or none.
std::optional<ConvertInfo> storedRow(DB& db, int64_t id) {
    // Reads the table afresh, so a test sees what was really stored and not what its own record
    // holds.
    for (ConvertInfo& info : DatabaseConvertStore(db).load()) {
        if (info.id == id) {
            return info;
        }
    }
    return std::nullopt;
}

// The JSON form as the list shows it: a size not known yet is measured and stored first.
ojson measuredJSON(ScratchStore& store, ConvertInfo& info, bool finish) {
    // finish chooses what is measured: the source for the unfinished view, the output for the
    // finished one. A newly learned size goes to the row at once, which the tests then check with
    // storedRow.
    if (info.learnSize(finish)) {
        (void)store.rows.update(info, 0);
    }
    return info.jsonView(finish);
}

}  // namespace

TEST(ConvertInfoNames, TemporaryNameShape) {
    ConvertInfo info;
    info.name = "clip";
    info.calculateFileName(true, "ignored");
    // regex_match needs the whole name to fit, so nothing may stand before or after the pattern.
    // The second argument of calculateFileName has no effect on a temporary name.
    EXPECT_TRUE(std::regex_match(info.fileName, std::regex("clip-[A-Za-z0-9_-]{8}-temp")))
        << info.fileName;
    std::string first = info.fileName;
    info.calculateFileName(true);
    // The middle part changes from call to call, which keeps two tasks of the same name from
    // writing to one temporary file.
    EXPECT_NE(info.fileName, first);
}

TEST(ConvertInfoNames, FinalNameSkipsTakenNames) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> folders;
        std::string expected;
    };
    // The suffix is added to the name just tried and not counted up: clip is taken, clip(1) is
    // taken, so the result is clip(1)(1). The comparison is by case and includes .mp3, so
    // Clip.mp3, clip.wav and clipper.mp3 do not block clip.
    const Case cases[] = {
        {{}, {}, "clip"},
        {{"clip.mp3"}, {}, "clip(1)"},
        {{"clip.mp3", "clip(1).mp3"}, {}, "clip(1)(1)"},
        {{"clip.mp3.bak"}, {}, "clip(1)"},  // a prefix counts
        {{"Clip.mp3", "clip.wav", "clipper.mp3"}, {}, "clip"},
        {{}, {"clip.mp3"}, "clip(1)"},  // folders count too
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that files of an earlier case cannot take a name.
        TempDir dir;
        for (const auto& name : c.files) {
            writeFile(dir.file(name), "x");
        }
        for (const auto& name : c.folders) {
            fs::create_directory(dir.file(name));
        }
        ConvertInfo info;
        info.filePath = dir.path() + "/";
        info.fileName = "before";
        info.calculateFileName(false, "clip");
        EXPECT_EQ(info.fileName, c.expected) << ::testing::PrintToString(c.files);
    }
    // A folder that cannot be listed leaves fileName as it was. The method returns no error, so
    // the unchanged name is the sign of it.
    ConvertInfo unlisted;
    unlisted.filePath = "/nonexistent-folder-of-tests/";
    unlisted.fileName = "before";
    unlisted.calculateFileName(false, "clip");
    EXPECT_EQ(unlisted.fileName, "before");
}

TEST(ConvertInfoProgress, WrittenAgainstSourceLength) {
    // 30 of 120 seconds is 25. The value stops at 99 even when the output is as long as the source
    // or longer, since 100 is kept for finished tasks. An unknown length, a negative time or NaN
    // gives 0. The last case overflows to infinity, so the limit has to apply before the
    // conversion to an integer.
    const std::tuple<double, double, int64_t> cases[] = {
        {30, 120, 25}, {120.5, 120, 99}, {120, 120, 99}, {119.9, 120, 99}, {0, 120, 0},
        {30, 0, 0},    {30, -1, 0},      {-3, 120, 0},   {NAN, 120, 0},    {1e300, 1e-300, 99},
    };
    for (const auto& [written, duration, expected] : cases) {
        EXPECT_EQ(convertProgress(written, duration), expected) << written << "/" << duration;
    }
}

TEST(ConvertInfoPaths, FormatPathCleansBothPaths) {
    ConvertInfo info;
    info.file = "/videos//a/../clip.mp4";
    info.filePath = "/music";
    // Doubled slashes and .. are resolved in both paths, and filePath gains a closing slash, which
    // mp3File relies on when it joins folder and name.
    info.formatPath();
    EXPECT_EQ(info.file, "/videos/clip.mp4");
    EXPECT_EQ(info.filePath, "/music/");
    info.filePath = "file:///home/a//b/";
    info.formatPath();
    EXPECT_EQ(info.filePath, "/home/a/b/");
    info.fileName = "clip-x-temp";
    EXPECT_EQ(info.mp3File(), "/home/a/b/clip-x-temp.mp3");
    info.id = 42;
    EXPECT_EQ(info.stringId(), "42");
}

TEST(ConvertInfoRefresh, SourceFactsFromTheFirstAudioStream) {
    media::ToolFolder tools;
    ScratchStore store;
    TempDir dir;
    ASSERT_TRUE(media::twoAudioVideo(dir.file("two.mp4"), 2));
    // The picture is found by its name, the source's with another extension; its content is no
    // real PNG and is not looked at.
    writeFile(dir.file("two.png"), "picture");
    ConvertInfo info = newTask(dir.path(), "two");
    // Inserted before the probe, so the row holds empty facts and the later check can tell memory
    // from table.
    info.id = store.rows.insertRow(info).value;
    info.probeSource(tools.path());
    info.settle();
    EXPECT_EQ(info.samplingRate, "44100");
    // An encoder only comes near the bit rate it is asked for, hence the wide tolerance.
    EXPECT_NEAR(std::stod(info.bitrate), 96000, 8000);
    EXPECT_EQ(info.quality, "120p");
    EXPECT_EQ(info.format, "mp4");
    EXPECT_EQ(info.thumbnail, dir.file("two.png"));
    EXPECT_NEAR(info.duration, 2, 0.1);
    EXPECT_TRUE(info.sourceProbed);
    EXPECT_EQ(info.progress, 0);  // nothing written yet
    // The refresh stores nothing itself; the record knows that it changed.
    EXPECT_EQ(storedRow(store.db(), info.id)->samplingRate, "");
    EXPECT_TRUE(info.changedSinceStored());
    EXPECT_FALSE(store.rows.update(info, 0));
    // A successful update makes the stored state the new reference, so the same record does not
    // count as changed again.
    EXPECT_FALSE(info.changedSinceStored());
    EXPECT_EQ(storedRow(store.db(), info.id)->thumbnail, dir.file("two.png"));
}

TEST(ConvertInfoRefresh, SourcesWithoutPictureOrMediaOrDot) {
    media::ToolFolder tools;
    ScratchStore store;
    TempDir dir;
    ASSERT_TRUE(media::audioOnly(dir.file("song.m4a"), 2));
    ConvertInfo sound = newTask(dir.path(), "song");
    // newTask assumes an .mp4 source, so the path is replaced here.
    sound.file = dir.file("song.m4a");
    sound.probeSource(tools.path());
    sound.settle();
    EXPECT_EQ(sound.quality, "");  // no stream has a height
    EXPECT_EQ(sound.samplingRate, "44100");
    EXPECT_EQ(sound.format, "m4a");
    EXPECT_GT(sound.duration, 1.5);
    EXPECT_TRUE(sound.sourceProbed);  // probed once, although a fact stays empty

    media::notMedia(dir.file("text.mp4"));
    ConvertInfo text = newTask(dir.path(), "text");
    text.probeSource(tools.path());
    text.settle();
    EXPECT_EQ(text.quality, "");
    EXPECT_EQ(text.samplingRate, "");
    EXPECT_EQ(text.duration, 0);
    EXPECT_EQ(text.progress, 0);
    // ffprobe answered and found no sound: nothing to convert. No answer tells nothing.
    EXPECT_TRUE(text.sourceIsNoMedia());
    EXPECT_FALSE(sound.sourceIsNoMedia());
    ConvertInfo unknown = newTask(dir.path(), "unknown");
    // Empty text stands for a probe without an answer. It must not mark the source as unusable, or
    // one failed ffprobe run would rule out a good file.
    unknown.applySourceFacts("");
    EXPECT_FALSE(unknown.sourceIsNoMedia());

    ConvertInfo bare = newTask(dir.path(), "noext");
    bare.file = dir.file("noext");
    bare.settle();
    // Without a dot there is no extension to cut off, and format is the whole path.
    EXPECT_EQ(bare.format, bare.file);
}

TEST(ConvertInfoRefresh, ProgressFromTheReportedOutputTime) {
    ConvertInfo info = newTask("/v", "clip");
    info.duration = 120;
    info.status = ConvertStatus::converting;
    // Times are in microseconds and the cases build on each other: 30 seconds of 120 give 25, and
    // -1 means no report, so that 25 stays. A reported 0 sets the progress back to 0 even after
    // 99.
    const std::pair<int64_t, int64_t> cases[] = {
        {30'000'000, 25}, {-1, 25}, {120'500'000, 99}, {0, 0}, {119'999'999, 99},
    };
    for (const auto& [written, expected] : cases) {
        info.settle(written);
        EXPECT_EQ(info.progress, expected) << written;
    }
    info.duration = 0;  // length unknown
    info.settle(30'000'000);
    EXPECT_EQ(info.progress, 0);
    // A finished task shows 100 whatever was reported, even with the length still unknown.
    info.status = ConvertStatus::finish;
    info.settle(30'000'000);
    EXPECT_EQ(info.progress, 100);
}

TEST(ConvertInfoRefresh, SettleRunsNoProcessAndLooksForThePictureOnce) {
    media::ToolFolder tools(true);
    TempDir dir;
    writeFile(dir.file("clip.mp4"), "x");
    ConvertInfo info = newTask(dir.path(), "clip");
    info.status = ConvertStatus::pause;
    for (int i = 0; i < 3; ++i) {
        info.settle(-1);
    }
    EXPECT_TRUE(fakeCalls(tools.path(), "ffprobe").empty());
    EXPECT_TRUE(fakeCalls(tools.path(), "ffmpeg").empty());
    EXPECT_EQ(info.thumbnail, "");
    // A picture made later is not looked for again by the refresh.
    writeFile(dir.file("clip.jpg"), "picture");
    info.settle(-1);
    EXPECT_EQ(info.thumbnail, "");
}

TEST(ConvertInfoJson, ViewsInMemberOrder) {
    ScratchStore store;
    TempDir dir;
    writeFile(dir.file("clip.mp4"), std::string(1234, 'v'));
    ConvertInfo info = newTask(dir.path(), "clip");
    info.id = store.rows.insertRow(info).value;
    // insertRow stores a temporary file name. The final one is set here because the finished view
    // looks for the output under fileName with .mp3.
    info.fileName = "clip";
    info.audioBitrate = "320";
    info.audioSampleRate = "48000";
    info.totalTime = 1500000000;
    info.finishTime = 1700000000;
    std::string folder = dir.path() + "/";
    // Comparing the text fixes the order of the members too. format is empty although the source
    // ends in .mp4, because settle has not run on this record.
    EXPECT_EQ(
        dumpJSON(measuredJSON(store, info, false)),
        R"({"id":1,"name":"clip","file":")" + dir.file("clip.mp4") +
            R"(","size":1234,"filePath":")" + folder +
            R"(","audioBitrate":"320","audioSampleRate":"48000","status":"waiting",)"
            R"("progress":0,"thumbnail":"","format":"","quality":"","samplingRate":"",)"
            R"("bitrate":"","volume":100,"totalTime":1500000000,"finishTime":1700000000,"duration":0})");
    EXPECT_EQ(storedRow(store.db(), info.id)->videoSize, 1234);

    // The finished view names and measures the output; an output not there yet stays 0.
    EXPECT_EQ(measuredJSON(store, info, true)["size"], 0);
    writeFile(dir.file("clip.mp3"), std::string(77, 'a'));
    ojson finished = measuredJSON(store, info, true);
    EXPECT_EQ(finished["file"], dir.file("clip.mp3"));
    EXPECT_EQ(finished["size"], 77);
    EXPECT_EQ(storedRow(store.db(), info.id)->audioSize, 77);

    // The list form: members in key order, highest id first, only the wanted kind.
    ConvertInfo second = newTask(dir.path(), "second");
    // Ids set by hand are enough here, as convertInfoList works on the records it is given and
    // these two are never inserted.
    second.id = 2;
    ConvertInfo done = newTask(dir.path(), "done");
    done.id = 3;
    done.status = ConvertStatus::finish;
    json list = convertInfoList({&info, &done, &second}, false);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["id"], 2);
    EXPECT_EQ(list[1]["id"], 1);
    // This list uses the JSON type that sorts its keys, so audioBitrate comes first, where the
    // view of a single record begins with id.
    EXPECT_EQ(list[1].begin().key(), "audioBitrate");
    EXPECT_EQ(convertInfoList({&info, &done, &second}, true).size(), 1u);
}

TEST(ConvertInfoStore, IdsAreTheLargestPlusOne) {
    ScratchStore store;
    std::vector<int64_t> ids;
    for (const char* name : {"a", "b", "c"}) {
        ConvertInfo info = newTask("/v", name);
        ids.push_back(store.rows.insertRow(info).value);
        EXPECT_TRUE(std::regex_match(storedRow(store.db(), ids.back())->fileName,
                                     std::regex(std::string(name) + "-.{8}-temp")));
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 3}));
    ConvertInfo third = *storedRow(store.db(), 3);
    EXPECT_FALSE(store.rows.remove(third));
    EXPECT_FALSE(store.rows.remove(third));  // a row that is gone: nothing happens
    ConvertInfo fourth = newTask("/v", "d");
    // After row 3 is gone the largest id is 2, so 3 is given out again. An id held beyond the life
    // of its row can therefore mean another task.
    EXPECT_EQ(store.rows.insertRow(fourth).value, 3);
}

TEST(ConvertInfoStore, RoundTripAndFailures) {
    ScratchStore store;
    ConvertInfo info = newTask("/v", "clip");
    info.id = store.rows.insertRow(info).value;
    info.audioBitrate = "320";
    info.audioSampleRate = "44100";
    info.status = ConvertStatus::finish;
    info.progress = 100;
    info.thumbnail = "/v/clip.jpg";
    info.format = "mp4";
    info.quality = "1080p";
    info.samplingRate = "48000";
    info.bitrate = "128000";
    info.volume = 80;
    info.totalTime = 123456789;
    info.finishTime = 1700000000;
    info.videoSize = 1000;
    info.audioSize = 500;
    info.duration = 9;  // not stored
    EXPECT_FALSE(store.rows.update(info, 0));
    ConvertInfo loaded = *storedRow(store.db(), info.id);
    EXPECT_EQ(loaded.jsonView(false), info.jsonView(false));
    EXPECT_EQ(loaded.fileName, info.fileName);
    EXPECT_EQ(loaded.duration, 0);

    ConvertInfo ghost = newTask("/v", "ghost");
    ghost.id = 99;
    EXPECT_FALSE(store.rows.update(ghost, 0));  // no row: no change, no failure
    EXPECT_EQ(store.rows.load().size(), 1u);

    ConvertInfo detached = info;
    detached.detached = true;
    detached.name = "changed";
    // A detached record reports success but writes nothing, even though its id still has a row. As
    // ids are reused, a record that outlives its task could otherwise overwrite a newer one.
    EXPECT_FALSE(store.rows.update(detached, 0));
    EXPECT_EQ(storedRow(store.db(), info.id)->name, "clip");

    store.db().close();
    auto err = store.rows.update(info, 0);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 10);
    // rfind with position 0 tests just the beginning of the message; the text after it is left
    // open.
    EXPECT_EQ(err->message.rfind("error: ", 0), 0u) << err->message;
}

// Each insert learns the id of its own row, however many threads insert at once.
TEST(ConvertInfoStore, ConcurrentInsertsGetTheirOwnIds) {
    ScratchStore store;
    constexpr int kThreads = 8;
    constexpr int kEach = 15;
    // One list per thread, all made before the threads start: each thread appends to its own list,
    // so no lock is needed.
    std::vector<std::vector<std::pair<int64_t, std::string>>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it. got and store can be
        // captured by reference, since the threads are joined before either goes away.
        threads.emplace_back([t, &got, &store] {
            for (int i = 0; i < kEach; ++i) {
                ConvertInfo info = newTask("/v", "t" + std::to_string(t) + "-" + std::to_string(i));
                got[t].emplace_back(store.rows.insertRow(info).value, info.name);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::map<int64_t, std::string> stored;
    for (const ConvertInfo& info : store.rows.load()) {
        stored[info.id] = info.name;
    }
    std::set<int64_t> seen;
    for (const auto& list : got) {
        for (const auto& [id, name] : list) {
            // An id without a row makes the map add an empty name, which then fails the
            // comparison.
            EXPECT_EQ(stored[id], name);
            seen.insert(id);
        }
    }
    // A set drops duplicates, so 8 times 15 entries means 120 different ids.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kEach));
}

// The list written as text is byte for byte the generic JSON value dumped.
TEST(ConvertInfoJson, ListTextIsTheDumpedList) {
    ScratchStore store;
    TempDir dir;
    std::vector<ConvertInfo> tasks(3, newTask(dir.path(), "clip"));
    // The NUL is added as a string of length one, because a literal would end at it.
    tasks[0].name = "quote \" back \\ tab \t nul " + std::string(1, '\0') + " del \x7f";
    tasks[1].name = "bad utf-8 \xff\xfe caf\xc3\xa9 \xe2\x82";
    tasks[1].status = ConvertStatus::finish;
    tasks[1].fileName = "done";
    tasks[2].thumbnail = "/v/\xf0\x9f\x8e\xb5.jpg";
    // Malformed in several ways: an overlong form, a surrogate, a sequence cut short by a dot, a
    // start above the Unicode range, and a lone lead byte at the end. The hand-written text must
    // treat them as the JSON library does.
    tasks[2].name = "\xe0\x80 \xed\xa0\x80 \xf0\x9f\x8e. \xf4\x90 \xc3";
    tasks[2].progress = 42;
    // The pointers refer to elements of tasks, so that vector must not grow from here on.
    std::vector<ConvertInfo*> infos;
    for (ConvertInfo& task : tasks) {
        task.id = store.rows.insertRow(task).value;
        infos.push_back(&task);
    }
    // Both kinds occur: tasks[1] is the finished one, the other two make up the unfinished list.
    for (bool finished : {false, true}) {
        std::string text = store.rows.listText(infos, finished, 0);
        EXPECT_EQ(text, dumpJSON(convertInfoList(infos, finished))) << finished;
    }
}

// A failed write logs its statement; the statements are those every earlier version ran.
TEST(ConvertInfoStore, FailedWritesLogTheirStatements) {
    TempDir dir;
    gDebuger.init(true, dir.path());
    // Never opened, so all three writes fail and each must leave its statement in the log.
    DB unopened;
    DatabaseConvertStore rows(unopened);
    ConvertInfo info = newTask(dir.path(), "clip");
    info.id = 4;
    EXPECT_TRUE(rows.insertRow(info).error);
    EXPECT_TRUE(rows.update(info, 0));
    EXPECT_TRUE(rows.remove(info));
    gDebuger.uninit();
    const std::string log = readFile(dir.file("tovmar.log"));
    for (const char* sql :
         {"insert into convert_list (name, fileName, file, filePath, audioBitrate, "
          "audioSampleRate, status, progress, thumbnail, format, quality, samplingRate, bitrate, "
          "volume, totalTime, finishTime, videoSize, audioSize, duration, title, coverStream) "
          "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning id\n",
          "update convert_list set name = ?, fileName = ?, file = ?, filePath = ?, "
          "audioBitrate = ?, audioSampleRate = ?, status = ?, progress = ?, thumbnail = ?, "
          "format = ?, quality = ?, samplingRate = ?, bitrate = ?, volume = ?, totalTime = ?, "
          "finishTime = ?, videoSize = ?, audioSize = ?, duration = ?, title = ?, "
          "coverStream = ? where id = ?\n",
          "delete from convert_list where id = ?\n"}) {
        // The statement is searched together with the error before it and its closing newline, so
        // it must be logged in full, with placeholders in place of values. A column added to the
        // table's statements has to be added above too.
        EXPECT_NE(log.find("\"sql: database is closed\": " + std::string(sql)), std::string::npos)
            << sql << log;
    }
}

// The automatic bit rate is the tier the row shows for the source's bit rate.
TEST(ConvertInfoBitrate, AutomaticTierOfTheSource) {
    // The source's rate is raised to the next tier: 128000 stays, 128001 becomes 256000. Above the
    // highest tier it is capped, so 1411200 gives 320000. Text that is not wholly a positive
    // number, such as 12x, gives an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"96000", "128000"},
        {"128000", "128000"},
        {"128001", "256000"},
        {"192000", "256000"},
        {"256000", "256000"},
        {"256500", "320000"},
        {"320000", "320000"},
        {"1411200", "320000"},
        {"", ""},
        {"0", ""},
        {"-5", ""},
        {"N/A", ""},
        {"12x", ""},
    };
    for (const auto& [source, tier] : cases) {
        EXPECT_EQ(automaticBitrate(source), tier) << source;
    }
    ConvertInfo info;
    info.bitrate = "192000";
    // No rate has been chosen yet, so the tier comes from the source: 192000 is raised to 256000.
    EXPECT_EQ(info.requestedBitrate(), "256000");
    info.audioBitrate = "128000";  // the user's choice wins
    EXPECT_EQ(info.requestedBitrate(), "128000");
}
