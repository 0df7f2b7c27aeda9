/*
 * Follows a download task through its life: filled from JSON, given a unique temporary file name,
 * measured by the files on disk, and moved to its final name by finishFiles(). Files are tied to a
 * task by name alone: a file belongs to it when its name is the task's fileName followed by a dot.
 * The DownloadRows tests store tasks through DatabaseDownloadStore and read them back. The last
 * tests compare the two JSON writers, check what failed writes log, and map the error output of
 * yt-dlp to a reason.
 */
#include "downloadInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cmd.h"
#include "db.h"
#include "debuger.h"
#include "downloadSeam.h"
#include "tables.h"
#include "testSupport.h"
#include "utils.h"

namespace fs = std::filesystem;

namespace {

// The result ends in a slash because paths and file names are joined by plain concatenation. The
// folder is created on each call, so using this for an expected value would bring back a folder
// that a test has removed.
std::string folderOf(const TempDir& dir, const std::string& sub = "") {
    std::string folder = sub.empty() ? dir.path() : dir.file(sub);
    fs::create_directories(folder);
    return folder + "/";
}

// A directory iterator promises no order, so the names are sorted to be comparable. Subfolders are
// listed by name, hence the "temp" in some expected lists, but not entered.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(DownloadInfo, JSONFormKeepsItsMemberOrderAndNormalisesTheFolder) {
    DownloadInfo info;
    // The input is loose on purpose: a doubled slash and no slash at the end of path, a boolean
    // and a number given as strings. The output has them as "/tmp/videos/", true and 1234.
    info.loadFromJSON(json::parse(R"({"id":"v_1","name":"clip","path":"/tmp//videos",
        "url":"http://127.0.0.1/a.mp4","format":"mp4","quality":"720P","downloadThumbnail":true,
        "downloadSubtitle":"true","subtitleLang":"en","subtitleUrl":"s","thumbnail":"t",
        "totalSize":"1234","videoTime":"00:00:20","createdAt":5,"isLive":false,"fileName":"x"})"));
    // The whole text is compared, so a member that is moved, added or dropped fails. Members
    // missing from the input appear with their defaults, such as progress 0.
    EXPECT_EQ(info.json(),
              R"({"id":"v_1","name":"clip","path":"/tmp/videos/","url":"http://127.0.0.1/a.mp4",)"
              R"("format":"mp4","quality":"720P","downloadThumbnail":true,)"
              R"("downloadSubtitle":true,"subtitleLang":"en","subtitleUrl":"s","thumbnail":"t",)"
              R"("progress":0,"status":"","downloadedSize":0,"totalSize":1234,)"
              R"("downloadSpeed":0,"videoTime":"00:00:20","time":"","totalTime":0,)"
              R"("finishTime":0,"createdAt":5,"isLive":false,"failure":""})");
    EXPECT_EQ(info.fileName, "");  // not a member of the JSON form

    // An array in place of an object is accepted and leaves the defaults.
    DownloadInfo empty;
    empty.loadFromJSON(json::array());
    EXPECT_EQ(empty.id, "");
    EXPECT_EQ(empty.totalSize, 0);
}

TEST(DownloadInfo, TemporaryNames) {
    struct Case {
        std::string path;
        std::string name;
        // Left empty when the name must stay as given; the loop then compares with the name
        // itself.
        std::string expectedName;
        std::string expectedFile;  // the file name part of the temporary name
    };
    const std::string tenBytes = "/a/b/c/de/";       // 10 bytes with its separator
    const std::string twoByte = "\xc3\xa9";          // é
    const std::string words = "word1 word2 word3 ";  // 18 bytes
    const Case cases[] = {
        {"/v/", "Tom &amp; Jerry &lt;3&#233;", "Tom & Jerry <3" + twoByte,
         "Tom & Jerry #3" + twoByte},
        // The title is kept whole; its file name is cut at 200 bytes, whatever the folder.
        {tenBytes, std::string(300, 'n'), std::string(300, 'n'), std::string(200, 'n')},
        // The cut falls inside a two-byte character: the whole character goes.
        {tenBytes, std::string(199, 'n') + twoByte + std::string(30, 'm'),
         std::string(199, 'n') + twoByte + std::string(30, 'm'), std::string(199, 'n')},
        // A blank within the last 20 characters: the cut goes there, not into the word.
        {"/v/", words + std::string(180, 'x') + " tail words", "", words + std::string(180, 'x')},
        {"/v/", std::string(190, 'x') + " " + std::string(40, 'y'), "", std::string(190, 'x')},
        {"/v/", std::string(170, 'x') + " " + std::string(40, 'y'), "",
         std::string(170, 'x') + " " + std::string(29, 'y')},
        {"/v/", "a/b\\c: d?", "a/b\\c: d?", "a#b#c# d#"},
        {"/v/", "", "_", "_"},
        {"/v/", "..", "_", "_"},
        {"/v/", "100% ${HOME} ~x", "100% ${HOME} ~x", "100% _{HOME} ~x"},
    };
    for (const Case& c : cases) {
        DownloadInfo info;
        info.path = c.path;
        info.name = c.name;
        // With true the temporary name is built from info.name. With false, as in the next test,
        // the base name is the second argument.
        info.calculateFileName(true, "");
        EXPECT_EQ(info.name, c.expectedName.empty() ? c.name : c.expectedName) << c.name;
        // A temporary name ends in 14 bytes: a dash, 8 that vary, and "-temp". A shorter name
        // would make the unsigned size() - 14 below wrap around, so the test stops here.
        ASSERT_GT(info.fileName.size(), 14u) << c.name;
        EXPECT_EQ(info.fileName.substr(0, info.fileName.size() - 14), c.expectedFile) << c.name;
        EXPECT_EQ(info.fileName.substr(info.fileName.size() - 5), "-temp");
        EXPECT_EQ(info.fileName[info.fileName.size() - 14], '-');
        // Nothing yt-dlp would expand in its output template.
        EXPECT_EQ(info.fileName, inertFileName(info.fileName));
        // A tilde inside the name may stay, as the last case shows; it must not be the first
        // character.
        EXPECT_NE(info.fileName[0], '~');
    }
    // Two tasks with the same title and folder need different names, or each would count and move
    // the files of the other.
    DownloadInfo a, b;
    a.path = b.path = "/v/";
    a.name = b.name = "same";
    a.calculateFileName(true, "");
    b.calculateFileName(true, "");
    EXPECT_NE(a.fileName, b.fileName);
}

TEST(DownloadInfo, FinalNameAppendsOneMoreSuffixPerCollision) {
    TempDir dir;
    DownloadInfo info;
    info.path = folderOf(dir);
    info.calculateFileName(false, "clip");
    EXPECT_EQ(info.fileName, "clip");

    // The extension plays no part: a name is taken as soon as a file in the folder has it followed
    // by a dot.
    writeFile(dir.file("clip.mp3"), "x");
    info.calculateFileName(false, "clip");
    EXPECT_EQ(info.fileName, "clip(1)");

    writeFile(dir.file("clip(1).en.vtt"), "x");  // a subtitle collides as much as media
    info.calculateFileName(false, "clip");
    // The suffix goes onto the name that was just found taken, so the result is "clip(1)(1)" and
    // not "clip(2)".
    EXPECT_EQ(info.fileName, "clip(1)(1)");

    writeFile(dir.file("other"), "x");  // no dot after the name: no collision
    info.calculateFileName(false, "other");
    EXPECT_EQ(info.fileName, "other");

    info.path = dir.file("missing/");
    info.calculateFileName(false, "clip");
    EXPECT_EQ(info.fileName, "other");  // unlisted folder: unchanged
}

TEST(DownloadInfo, TempPathIsMadeUnderTheDestination) {
    TempDir dir;
    DownloadInfo info;
    // Neither a nor b exists yet, so the missing parents have to be created along with temp.
    info.path = dir.file("a/b/");
    EXPECT_FALSE(info.createTempPath());
    EXPECT_EQ(info.tempPath, dir.file("a/b/temp/"));
    EXPECT_TRUE(fs::is_directory(dir.file("a/b/temp")));

    // A plain file stands where the destination folder should be, so no folder can be made below
    // it.
    writeFile(dir.file("file"), "x");
    info.path = dir.file("file/");
    MaybeError err = info.createTempPath();
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 40);
    EXPECT_EQ(err->message, "access is denied");
    // The failure also clears the path left by the successful call above.
    EXPECT_EQ(info.tempPath, "");
}

TEST(DownloadInfo, ProgressFromTheFilesOnDisk) {
    struct Case {
        const char* label;
        std::string status;
        bool live;
        int64_t totalSize;
        int64_t onDisk;
        int64_t wantDownloaded, wantTotal, wantProgress;
        std::string wantStatus;
    };
    // Where a total is known, progress is its percentage: 500 of 1000 gives 50. An unfinished task
    // stops at 99, and its size is capped at the total, so 1500 counts as 1000. A live task has no
    // total of its own and takes the size on disk, and a finished one raises its total from 900 to
    // the 1000 found. Bytes on disk turn "analyzing" into "downloading", while "pause" and
    // "finish" stay.
    const Case cases[] = {
        {"half", "analyzing", false, 1000, 500, 500, 1000, 50, "downloading"},
        // The bytes written count without a total: the task is under way.
        {"no size known", "analyzing", false, 0, 500, 500, 0, 0, "downloading"},
        {"no size known, nothing yet", "analyzing", false, 0, 0, 0, 0, 0, "analyzing"},
        {"paused without a size", "pause", false, 0, 300, 300, 0, 0, "pause"},
        {"more than expected", "downloading", false, 1000, 1500, 1000, 1000, 99, "downloading"},
        {"exactly expected", "downloading", false, 1000, 1000, 1000, 1000, 99, "downloading"},
        {"live", "analyzing", true, 0, 700, 700, 700, 100, "downloading"},
        {"finished", "finish", false, 900, 1000, 1000, 1000, 100, "finish"},
        {"paused", "pause", false, 1000, 250, 250, 1000, 25, "pause"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        DownloadInfo info;
        info.path = folderOf(dir);
        info.fileName = "t-abc-temp";
        parseStatus(c.status, info.status);
        info.isLive = c.live;
        info.totalSize = c.totalSize;
        // totalTime is in nanoseconds. Two seconds make the expected speed half the downloaded
        // size, for example 250 bytes per second for 500.
        info.totalTime = 2'000'000'000;  // 2 s
        writeFile(dir.file("t-abc-temp.mp4"), std::string(static_cast<size_t>(c.onDisk), 'x'));
        // This name starts like the task's but has no dot right after it, so its bytes must not
        // count. The directory below has the dot, but is no file.
        writeFile(dir.file("t-abc-tempo.mp4"), "not ours");
        fs::create_directory(dir.file("t-abc-temp.dir"));
        (void)info.calculateFrom(listFolder(info.path), 0);
        EXPECT_EQ(info.downloadedSize, c.wantDownloaded) << c.label;
        EXPECT_EQ(info.totalSize, c.wantTotal) << c.label;
        EXPECT_EQ(info.progress, c.wantProgress) << c.label;
        EXPECT_EQ(statusText(info.status), c.wantStatus) << c.label;
        EXPECT_EQ(info.downloadSpeed, c.wantDownloaded / 2) << c.label;
    }
}

TEST(DownloadInfo, SpeedAndRemainingTime) {
    TempDir dir;
    DownloadInfo info;
    info.path = folderOf(dir);
    info.fileName = "t";
    info.status = DownloadStatus::pause;
    info.totalSize = 10'000;
    info.totalTime = 4'000'000'000;
    // Both files belong to the task and are added up: 4000 bytes in 4 seconds is 1000 per second,
    // and the 6000 bytes still to come take 6 seconds.
    writeFile(dir.file("t.mp4"), std::string(2000, 'x'));
    writeFile(dir.file("t.en.vtt"), std::string(2000, 'x'));
    (void)info.calculateFrom(listFolder(info.path), 0);
    EXPECT_EQ(info.downloadedSize, 4000);
    EXPECT_EQ(info.downloadSpeed, 1000);
    EXPECT_EQ(info.time, "00:00:06");

    // Files that went away (or a folder that cannot be listed) never lower the figures.
    fs::remove(dir.file("t.mp4"));
    (void)info.calculateFrom(listFolder(info.path), 0);
    // Only the 2000 bytes of the subtitle are left on disk, yet the earlier 4000 stay.
    EXPECT_EQ(info.downloadedSize, 4000);
    (void)info.calculateFrom(listFolder(dir.file("gone/")), 0);
    EXPECT_EQ(info.downloadedSize, 4000);

    // A finished task is not measured again.
    info.status = DownloadStatus::finish;
    // The finished case of the previous test starts with progress 0 and is measured. With progress
    // 100 as well, the size stays at 4000 although 11000 bytes are now on disk.
    info.progress = 100;
    writeFile(dir.file("t.mp4"), std::string(9000, 'x'));
    (void)info.calculateFrom(listFolder(info.path), 0);
    EXPECT_EQ(info.downloadedSize, 4000);
}

TEST(DownloadInfo, FinishingMovesFilesUnderTheFinalName) {
    TempDir dir;
    DownloadInfo info;
    info.path = folderOf(dir);
    info.name = "Clip";
    ASSERT_FALSE(info.createTempPath());
    info.fileName = "Clip-abcdefgh-temp";
    // The video, both subtitles and the .jpg are moved. The .webp and the .ytdl file appear
    // neither in the destination nor in the temporary folder afterwards, so finishing has to
    // delete them.
    for (const char* ext : {".mp4", ".en.vtt", ".de.vtt", ".jpg", ".webp", ".mp4.ytdl"}) {
        // Each file contains its own extension, which lets the test see that no two were mixed up
        // in the move.
        writeFile(info.tempPath + info.fileName + ext, ext);
    }
    // Tasks with the same destination share one temporary folder, so finishing one must leave the
    // files of another alone.
    writeFile(info.tempPath + "Other-xyz-temp.mp4", "another task");
    // This takes the name "Clip", so the whole set has to move as "Clip(1)", and the file here
    // must not be overwritten.
    writeFile(dir.file("Clip.mp4"), "already there");

    EXPECT_FALSE(info.finishFiles(false, nowNanos()));
    // The title takes the suffix too, so that it matches the files.
    EXPECT_EQ(info.name, "Clip(1)");
    EXPECT_EQ(info.fileName, "Clip(1)");
    EXPECT_EQ(info.path, folderOf(dir));
    EXPECT_GT(info.finishTime, 0);
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"Clip(1).de.vtt", "Clip(1).en.vtt", "Clip(1).jpg",
                                        "Clip(1).mp4", "Clip.mp4", "temp"}));
    EXPECT_EQ(readFile(dir.file("Clip(1).de.vtt")), ".de.vtt");
    EXPECT_EQ(readFile(dir.file("Clip.mp4")), "already there");
    EXPECT_EQ(namesIn(info.tempPath), (std::vector<std::string>{"Other-xyz-temp.mp4"}));
}

TEST(DownloadInfo, FinishingSurvivesADestinationThatWentAway) {
    TempDir dir;
    DownloadInfo info;
    info.path = folderOf(dir, "dest");
    info.name = "Clip";
    ASSERT_FALSE(info.createTempPath());
    info.fileName = "Clip-abcdefgh-temp";
    writeFile(info.tempPath + "Clip-abcdefgh-temp.mp4", "media");
    // The temporary folder lies inside the destination and goes with it.
    fs::remove_all(dir.file("dest"));
    EXPECT_TRUE(info.finishFiles(false, nowNanos()));
    // The files went with the folder: nothing to name, the task keeps its names.
    EXPECT_EQ(info.fileName, "Clip-abcdefgh-temp");
    // Spelled with dir.file(), since folderOf() would create the folder again.
    EXPECT_EQ(info.path, dir.file("dest/"));
    // The finish time is set on success; a failed attempt leaves it at 0.
    EXPECT_EQ(info.finishTime, 0);
}

TEST(DownloadInfo, FinishingFallsBackToTheTemporaryFolderOrFails) {
    struct Case {
        const char* name;
        std::string finalName;
        bool destinationGone;
        bool fails;
        std::string subtitles = "en";  // the middle of the subtitle file's name
    };
    const Case cases[] = {
        // The destination cannot take the files: they get their final name where they are.
        {"destination unwritable", "Clip", true, false},
        // A title's file name is cut short enough for what a download adds to it...
        {"long title", std::string(300, 'n'), false, false},
        // ...but no file system takes 200 bytes and a 60-byte part after them: the files stay
        // as the run left them.
        {"name too long", std::string(300, 'n'), false, true, std::string(60, 's')},
    };
    for (const Case& c : cases) {
        TempDir dir;
        DownloadInfo info;
        info.path = folderOf(dir, "dest");
        info.name = c.finalName;
        ASSERT_FALSE(info.createTempPath());
        info.fileName = "Clip-abcdefgh-temp";
        writeFile(info.tempPath + "Clip-abcdefgh-temp.mp4", "media");
        writeFile(info.tempPath + "Clip-abcdefgh-temp." + c.subtitles + ".vtt", "subs");
        // The rename keeps the downloaded files, now below "moved", and tempPath has to follow
        // them.
        if (c.destinationGone) {
            // A file where the destination folder was: nothing can be moved into it.
            fs::rename(dir.file("dest"), dir.file("moved"));
            writeFile(dir.file("dest"), "not a folder");
            info.tempPath = dir.file("moved/temp/");
        }
        MaybeError err = info.finishFiles(false, nowNanos());
        EXPECT_EQ(err.has_value(), c.fails) << c.name;
        // Failing is all or nothing. The subtitle would need 200 + 1 + 60 + 4 = 265 bytes, over
        // the usual limit of 255, but the video needs only 204 and could be renamed. Both must
        // still have their old names, and the task its old path.
        if (c.fails) {
            EXPECT_EQ(info.fileName, "Clip-abcdefgh-temp") << c.name;
            EXPECT_EQ(info.path, folderOf(dir, "dest")) << c.name;
            std::vector<std::string> left = {"Clip-abcdefgh-temp." + c.subtitles + ".vtt",
                                             "Clip-abcdefgh-temp.mp4"};
            // Matches the sorted order of namesIn(); as written, the subtitle stands before the
            // video.
            std::sort(left.begin(), left.end());
            EXPECT_EQ(namesIn(info.tempPath), left) << c.name;
        } else if (c.destinationGone) {
            // The task's path now points to the temporary folder, because that is where the
            // finished files are.
            EXPECT_EQ(info.path, info.tempPath) << c.name;
            EXPECT_EQ(info.name, "Clip") << c.name;
            EXPECT_EQ(namesIn(info.tempPath), (std::vector<std::string>{"Clip.en.vtt", "Clip.mp4"}))
                << c.name;
        } else {
            std::string cut(200, 'n');
            // Until now the title was 300 bytes long. Finishing replaces it with the name the
            // files really got, cut at 200.
            EXPECT_EQ(info.name, cut) << c.name;
            EXPECT_EQ(namesIn(info.path),
                      (std::vector<std::string>{cut + ".en.vtt", cut + ".mp4", "temp"}))
                << c.name;
        }
    }
    // A run that left no file of the task does not finish.
    TempDir empty;
    DownloadInfo nothing;
    nothing.path = folderOf(empty);
    nothing.name = "Clip";
    ASSERT_FALSE(nothing.createTempPath());
    nothing.fileName = "Clip-abcdefgh-temp";
    // Neither the temporary name nor a dot: this file is not the task's, although it is called
    // like the title.
    writeFile(nothing.tempPath + "Clip", "a file with no extension");
    EXPECT_TRUE(nothing.finishFiles(false, nowNanos()));
    EXPECT_EQ(nothing.fileName, "Clip-abcdefgh-temp");
}

// Gives each test a new database in its own folder. The order of the members matters: store_ is
// built from db_, so db_ must come first, and dir_ is destroyed last, after everything that uses
// its files.
class DownloadRows : public ::testing::Test {
  protected:
    void SetUp() override { db_.initDB(dir_.path(), databaseTables()); }
    void TearDown() override { db_.close(); }
    TempDir dir_;
    DB db_;
    DatabaseDownloadStore store_{db_};
};

TEST_F(DownloadRows, InsertUpdateLoadDelete) {
    DownloadInfo first;
    first.id = "a";
    first.name = "First";
    first.path = "/v/";
    // insertRow() has to override this status. It fills in the caller's object as well: status
    // "waiting", a creation stamp, and a temporary file name made from the title.
    first.status = DownloadStatus::downloading;
    first.isLive = true;
    ASSERT_FALSE(store_.insertRow(first));
    EXPECT_EQ(statusText(first.status), "waiting");
    EXPECT_GT(first.createdAt, 0);
    EXPECT_EQ(first.fileName.substr(0, 6), "First-");

    DownloadInfo second;
    second.id = "b";
    second.path = "/v/";
    ASSERT_FALSE(store_.insertRow(second));
    // Strictly later, even for two inserts in a row: load() returns the newest task first, and
    // equal stamps would leave that order open.
    EXPECT_GT(second.createdAt, first.createdAt);

    // An update never changes the creation stamp or the live flag.
    int64_t stamp = first.createdAt;
    // These two changes must not reach the row, while progress 42 must. The update statement has
    // no createdAt and no isLive column.
    first.createdAt = 1;
    first.isLive = false;
    first.progress = 42;
    (void)store_.update(first);

    auto loaded = store_.load();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].id, "b");
    EXPECT_EQ(loaded[1].id, "a");
    EXPECT_EQ(loaded[1].createdAt, stamp);
    EXPECT_TRUE(loaded[1].isLive);
    EXPECT_EQ(loaded[1].progress, 42);
    EXPECT_EQ(statusText(loaded[1].status), "waiting");
    // A task fresh from the database counts as stored, with nothing left to write.
    EXPECT_FALSE(loaded[1].changedSinceStored());

    // A second insert of the same id fails with error 10.
    DownloadInfo again;
    again.id = "a";
    // The id is the primary key of the table, so the second row is refused.
    MaybeError err = store_.insertRow(again);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 10);

    loaded[0].progress = 7;
    loaded[1].progress = 8;
    // The batch form takes pointers because it also marks the passed objects as stored, which the
    // next check relies on.
    store_.update({&loaded[0], &loaded[1]});
    EXPECT_FALSE(loaded[0].changedSinceStored());

    EXPECT_FALSE(store_.remove(second));
    EXPECT_FALSE(store_.remove(second));  // no row: nothing happens
    auto rest = store_.load();
    ASSERT_EQ(rest.size(), 1u);
    // This value comes from the batch update, so the second task of the batch was written too.
    EXPECT_EQ(rest[0].progress, 8);
}

TEST(DownloadInfo, JSONTextIsTheDumpOfTheJSONForm) {
    DownloadInfo info;
    // Quotes, backslashes and control characters each need escaping in JSON. The zero byte is
    // appended separately, as the string would end at it if it stood in the literal.
    info.id = "quote \" backslash \\ tab \t bell \x07 nul";
    info.id += '\0';
    info.name = "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xac";                // valid UTF-8
    // Four kinds of broken input: a sequence cut short, a continuation byte on its own, an
    // overlong form and an encoded surrogate. Both writers must treat each in the same way.
    info.path = "cut \xc3 lone \x80 over \xc0\xaf surrogate \xed\xa0\x80";  // not UTF-8
    info.totalTime = -5;
    info.isLive = true;
    std::string text;
    // appendJSON() writes its text directly, without the JSON object that toJSON() builds, so it
    // has to match the dump byte for byte, escapes and member order included.
    info.appendJSON(text);
    EXPECT_EQ(text, dumpJSON(info.toJSON()));
}

// A failed write logs its statement; the statements are those every earlier version ran.
TEST(DownloadInfo, FailedWritesLogTheirStatements) {
    TempDir dir;
    gDebuger.init(true, dir.path());
    // initDB() is not called, so each write fails with the same error and its statement ends up in
    // the log.
    DB unopened;
    DatabaseDownloadStore store(unopened);
    DownloadInfo info;
    info.id = "a";
    info.path = folderOf(dir);
    EXPECT_TRUE(store.insertRow(info));
    EXPECT_TRUE(store.update(info));
    EXPECT_TRUE(store.remove(info));
    gDebuger.uninit();
    const std::string log = readFile(dir.file("tovmar.log"));
    // The log has the statement with its question marks, not the bound values. The insert names
    // all 24 columns of download_list; a column added there must be added here as well.
    for (const char* sql :
         {"insert into download_list(id, name, fileName, path, url, format, quality, "
          "downloadThumbnail, downloadSubtitle, subtitleLang, subtitleUrl, thumbnail, progress, "
          "status, downloadedSize, totalSize, downloadSpeed, videoTime, totalTime, finishTime, "
          "cookiePath, createdAt, isLive, failure) values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
          "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)\n",
          "update download_list set name = ?, fileName = ?, path = ?, url = ?, format = ?, "
          "quality = ?, downloadThumbnail = ?, downloadSubtitle = ?, subtitleLang = ?, "
          "subtitleUrl = ?, thumbnail = ?, progress = ?, status = ?, downloadedSize = ?, "
          "totalSize = ?, downloadSpeed = ?, videoTime = ?, totalTime = ?, finishTime = ?, "
          "cookiePath = ?, failure = ? where id = ?\n",
          "delete from download_list where id = ?\n"}) {
        EXPECT_NE(log.find("\"sql: database is closed\": " + std::string(sql)), std::string::npos)
            << sql << log;
    }
}

// yt-dlp's error lines (as its 2023.03.04 writes them) and the reason each gives.
TEST(DownloadInfo, FailureReasonFromTheLastErrorLine) {
    // The cause decides, not the start of the line: "Unable to download webpage" leads to
    // siteRefused with an HTTP error and to network with a refused connection. One case has no
    // newline at its end, so an unfinished last line counts too.
    const std::pair<const char*, const char*> cases[] = {
        {"[download] 12%\nERROR: unable to write data: [Errno 28] No space left on device\n",
         "diskFull"},
        {"ERROR: unable to write data: [Errno 27] File too large\n", "diskFull"},
        {"ERROR: unable to open for writing: [Errno 13] Permission denied: '/v/temp/a.mp4'\n",
         "notWritable"},
        {"ERROR: unable to open for writing: [Errno 30] Read-only file system: 'a.mp4'",
         "notWritable"},
        {"ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found (caused "
         "by <HTTPError 404: 'Not Found'>)\n",
         "siteRefused"},
        {"ERROR: unable to download video data: HTTP Error 403: Forbidden\n", "siteRefused"},
        {"ERROR: [generic] None: Unable to download webpage: <urlopen error [Errno 111] "
         "Connection refused> (caused by URLError(ConnectionRefusedError(111)))\n",
         "network"},
        {"ERROR: [generic] None: Unable to download webpage: <urlopen error [Errno -2] Name or "
         "service not known>\n",
         "network"},
        {"ERROR: unable to download video data: The read operation timed out\n", "network"},
        // The last error line counts; lines without an error and unknown errors tell nothing.
        {"ERROR: HTTP Error 404: Not Found\nERROR: [Errno 28] No space left on device\n",
         "diskFull"},
        {"WARNING: No space left on device\n[download] 100%\n", ""},
        {"ERROR: Postprocessing: Conversion failed!\n", ""},
        {"", ""},
    };
    // An empty reason means that the output does not tell why the download failed.
    for (const auto& [output, reason] : cases) {
        EXPECT_EQ(downloadFailureReason(output), reason) << output;
    }
}
