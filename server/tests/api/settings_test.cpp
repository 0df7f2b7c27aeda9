/*
 * Checks what the server keeps across restarts: the settings in the SQLite file tovmar.db and the
 * key/value infos in infos.json. The usual path is to change something by command, compare the
 * reply, end the process with SIGTERM, start it again on the same data folder and read back. A
 * running server returns an info with its JSON type, a restarted one returns it as text. Other
 * tests lock, damage or block a file and check the error reply or the copy moved aside, and that
 * the server goes on serving.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <thread>

#include "testSupport.h"

using nlohmann::json;

namespace {

// The parsed object keeps its members sorted by name, so it suits checks of values. Where the
// server's own order matters, use settingsText.
json settingsOf(const TovmarServer& server) {
    return server.command("getSetting")["data"]["config"];
}

// The settings object as the reply writes it, members in their order.
std::string settingsText(const TovmarServer& server) {
    std::string body = server.commandText("getSetting");
    std::string head = R"({"code":0,"msg":"success","data":{"config":)";
    // A reply that is no success is returned whole, so that the failed comparison shows what the
    // server really said.
    if (body.rfind(head, 0) != 0 || body.size() < head.size() + 2) {
        return body;
    }
    // Cuts the head and the last two braces, which close "data" and the envelope: from head plus
    // {"a":1}}} remains {"a":1}.
    return body.substr(head.size(), body.size() - head.size() - 2);
}

// Ends the server in the regular way and starts it again with the same data folder. The exit has
// to be awaited before the start, or two processes would use the same files. The assertions need a
// void function, and a failed one leaves only this helper, not the calling test.
void restart(TovmarServer& server) {
    server.signal(SIGTERM);
    ASSERT_EQ(server.waitExit(), 0);
    ASSERT_TRUE(server.start()) << server.stdoutText();
}

}  // namespace

TEST(Settings, FirstStartHasTheDefaults) {
    LINUX_ONLY(
        "the default download folder is made under $HOME; on Windows it is made on the "
        "drive with the most free space, outside the test's folders");
    TovmarServer server;
    ASSERT_TRUE(server.start());
    HttpResult reply = server.post(json{{"uuid", server.uuid()}, {"cmd", "getSetting"}});
    EXPECT_EQ(reply.status, 200);
    json body = json::parse(reply.body);
    // The version probe runs beside the serving, so this first reply may come before or after its
    // result. The value found is put into the expected text below, which keeps the exact
    // comparison valid in both cases.
    std::string version = body["data"]["config"]["ytdlpVersion"];
    EXPECT_TRUE(version.empty() || version == "2023.03.04") << version;
    EXPECT_EQ(reply.body,
              R"({"code":0,"msg":"success","data":{"config":{"language":"","downloadPath":")" +
                  server.homeDir() +
                  R"(/ValdrinVideos","autoResumeTask":false,"maximumDownloadTask":3,)"
                  R"("shutdownAfterDownload":false,"ytdlpVersion":")" +
                  version + R"("}}})");
    // The folder is not only named in the settings, it is created at the start.
    EXPECT_TRUE(std::filesystem::is_directory(server.homeDir() + "/ValdrinVideos"));
    // The version probe fills in the installed yt-dlp and stores it.
    EXPECT_TRUE(waitFor([&] { return settingsOf(server)["ytdlpVersion"] == "2023.03.04"; },
                        std::chrono::seconds(20)));
    // Shows that the probed version was stored and is not just held by the running process.
    restart(server);
    EXPECT_EQ(settingsOf(server)["ytdlpVersion"], "2023.03.04");
}

TEST(Settings, SaveSettingReplacesAllSixAndSurvivesARestart) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    // Two members are given as text on purpose: "true" must come back as a boolean and "4" as a
    // number.
    json full = {{"language", "de"},
                 {"downloadPath", "/videos"},
                 {"autoResumeTask", "true"},
                 {"maximumDownloadTask", "4"},
                 {"shutdownAfterDownload", true},
                 {"ytdlpVersion", "2024.01.01"}};
    EXPECT_EQ(server.commandText("saveSetting", {{"config", full}}),
              R"({"code":0,"msg":"success","data":{}})");
    // This text is alphabetical because it is printed from the parsed object. It is not the order
    // in which the server writes the members.
    EXPECT_EQ(
        settingsOf(server).dump(),
        R"({"autoResumeTask":true,"downloadPath":"/videos","language":"de",)"
        R"("maximumDownloadTask":4,"shutdownAfterDownload":true,"ytdlpVersion":"2024.01.01"})");
    restart(server);
    json after = settingsOf(server);
    EXPECT_EQ(after["language"], "de");
    EXPECT_EQ(after["maximumDownloadTask"], 4);
    EXPECT_EQ(after["autoResumeTask"], true);
    EXPECT_EQ(after["shutdownAfterDownload"], false);  // never survives a restart
    EXPECT_EQ(after["ytdlpVersion"], "2024.01.01");    // a stored version wins over the probe

    // Members left out are not kept from before, nor set to the first-start defaults: the language
    // "de" and the path "/videos" both become empty.
    server.command("saveSetting", {{"config", {{"maximumDownloadTask", 5}}}});
    EXPECT_EQ(settingsText(server),
              R"({"language":"","downloadPath":"","autoResumeTask":false,)"
              R"("maximumDownloadTask":5,"shutdownAfterDownload":false,"ytdlpVersion":""})");
}

TEST(Infos, RoundTripBeforeAndAfterARestart) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    // With a null value the member "value" is left out of the request. So a null stands for a read
    // with type "read", and for a write without a value with other types.
    auto save = [&](json key, json value, std::string type = "save") {
        json members = {{"key", key}, {"type", type}};
        if (!value.is_null()) {
            members["value"] = value;
        }
        return server.commandText("saveInfo", members);
    };
    EXPECT_EQ(save("k", 5), R"({"code":0,"msg":"success","data":{"value":5}})");
    EXPECT_EQ(save("k", nullptr, "read"), R"({"code":0,"msg":"success","data":{"value":5}})");
    EXPECT_EQ(save("never", nullptr, "read"), R"({"code":0,"msg":"success","data":{}})");
    EXPECT_EQ(save("obj", json{{"b", 1}, {"a", true}}),
              R"({"code":0,"msg":"success","data":{"value":{"a":true,"b":1}}})");
    EXPECT_EQ(save("nothing", nullptr), R"({"code":0,"msg":"success","data":{}})");
    // Only the exact text "read" reads: "READ" writes the (missing) value.
    EXPECT_EQ(save("k", nullptr, "READ"), R"({"code":0,"msg":"success","data":{}})");
    // Puts the 5 back, which the "READ" call above has overwritten with nothing.
    save("k", 5);
    save("lang", "de");
    restart(server);
    // The number 5 was loaded from the file this time, so it is answered as the text "5".
    EXPECT_EQ(save("k", nullptr, "read"), R"({"code":0,"msg":"success","data":{"value":"5"}})");
    EXPECT_EQ(save("lang", nullptr, "read"), R"({"code":0,"msg":"success","data":{"value":"de"}})");
    EXPECT_EQ(save("obj", nullptr, "read"),
              R"({"code":0,"msg":"success","data":{"value":"{\"a\":true,\"b\":1}"}})");
    // A stored null comes back as the empty text.
    EXPECT_EQ(save("nothing", nullptr, "read"),
              R"({"code":0,"msg":"success","data":{"value":""}})");
}

TEST(Infos, ConcurrentWritesAndReadsKeepEveryKey) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    std::vector<std::thread> clients;
    std::atomic<int> failures{0};
    for (int i = 0; i < 200; ++i) {
        // The number is captured by value, since the loop changes it while the threads run. Each
        // client has a key of its own, so a wrong answer can only come from the server mixing up
        // or losing writes.
        clients.emplace_back([&, i] {
            json write =
                server.command("saveInfo", {{"key", "key" + std::to_string(i)}, {"value", i}});
            // Without a restart in between the value is still a number and can be compared with
            // the integer.
            json read =
                server.command("saveInfo", {{"key", "key" + std::to_string(i)}, {"type", "read"}});
            if (write["code"] != 0 || read["data"]["value"] != i) {
                ++failures;
            }
        });
    }
    for (auto& client : clients) {
        client.join();
    }
    EXPECT_EQ(failures, 0);
    // The replies alone could come from memory. The file has to hold all 200 keys too, which fails
    // if one write replaces the file without the key of another.
    json file = json::parse(readFile(server.dataDir() + "/infos.json"));
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(file["key" + std::to_string(i)], i);
    }
}

TEST(Infos, UnwritableStoreAnswersErrorTenAndChangesNothing) {
    TovmarServer server;
    // The start comes before the folder is made, so it is the later store that meets the obstacle
    // and not the loading of the file.
    ASSERT_TRUE(server.start());
    // A folder in the way of the file: the rename over it fails even for root.
    std::filesystem::create_directories(server.dataDir() + "/infos.json/blocker");
    HttpResult reply =
        server.post(json{{"uuid", server.uuid()}, {"cmd", "saveInfo"}, {"key", "k"}, {"value", 1}});
    EXPECT_EQ(reply.status, 500);
    json body = json::parse(reply.body);
    EXPECT_EQ(body["code"], 10);
    // Searching from position 0 only tests the beginning. The rest is the reason for the failure,
    // whose wording is left open.
    EXPECT_EQ(body["msg"].get<std::string>().rfind("error: ", 0), 0u);
    EXPECT_EQ(body["data"], json::object());
    // Not written, not kept: the key reads as never written.
    EXPECT_EQ(server.command("saveInfo", {{"key", "k"}, {"type", "read"}}),
              json::parse(R"({"code":0,"msg":"success","data":{}})"));
}

TEST(Database, LockedLongerThanFiveSecondsGivesErrorTenAndServingGoesOn) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((server.dataDir() + "/tovmar.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    auto started = std::chrono::steady_clock::now();
    HttpResult reply = server.post(json{
        {"uuid", server.uuid()}, {"cmd", "saveSetting"}, {"config", {{"maximumDownloadTask", 2}}}});
    auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, R"({"code":10,"msg":"error: database is locked","data":{}})");
    // The lower bound shows that the server really waited for the lock instead of giving up at
    // once, the upper one that it waited only once.
    EXPECT_GE(waited, std::chrono::milliseconds(4900));
    EXPECT_LT(waited, std::chrono::seconds(8));
    // Not stored, not applied: the running settings stay as they were.
    EXPECT_EQ(settingsOf(server)["maximumDownloadTask"], 3);
    // Up to here the lock was held, so the getSetting above was answered despite it. The next save
    // needs the lock gone.
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(server.command("saveSetting", {{"config", {{"maximumDownloadTask", 6}}}})["code"], 0);
    restart(server);
    EXPECT_EQ(settingsOf(server)["maximumDownloadTask"], 6);
}

TEST(Database, AVersion100DatabaseIsMigrated) {
    TovmarServer server;
    std::filesystem::create_directories(server.dataDir());
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open((server.dataDir() + "/tovmar.db").c_str(), &old), SQLITE_OK);
    // The old layout: settings has no version column, and convert_list lacks videoSize and
    // audioSize. One row in each table lets the test see whether the migration keeps the contents.
    const char* schema =
        "create table settings (id integer primary key, config text default '');"
        "create table convert_list (id integer primary key, name text default '', "
        "fileName text default '', file text default '', filePath text default '', "
        "audioBitrate text default '', audioSampleRate text default '', status text default '', "
        "progress integer default 0, thumbnail text default '', format text default '', "
        "quality text default '', samplingRate text default '', bitrate text default '', "
        "volume integer default 0, totalTime integer default 0, finishTime integer default 0);"
        "insert into convert_list (name) values ('kept');"
        "insert into settings (id, config) values (1, "
        "'{\"language\":\"ja\",\"downloadPath\":\"/v\","
        "\"autoResumeTask\":false,\"maximumDownloadTask\":1,\"shutdownAfterDownload\":true,"
        "\"ytdlpVersion\":\"2023.03.04\"}');";
    ASSERT_EQ(sqlite3_exec(old, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the start, so that the migration has the database to itself.
    sqlite3_close(old);

    ASSERT_TRUE(server.start()) << server.stdoutText();
    json settings = settingsOf(server);
    EXPECT_EQ(settings["language"], "ja");
    EXPECT_EQ(settings["maximumDownloadTask"], 1);
    // The old row holds true here. The start resets this member, in a migrated database as in a
    // current one.
    EXPECT_EQ(settings["shutdownAfterDownload"], false);
    std::string out = server.stdoutText();
    EXPECT_NE(out.find("db should update from version: v1.0.0"), std::string::npos);
    EXPECT_NE(out.find("update db start..."), std::string::npos);
    EXPECT_NE(out.find("update db end"), std::string::npos);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((server.dataDir() + "/tovmar.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // The query joins without a condition: one settings row times one convert_list row gives a
    // single row. Preparing it already fails if one of the new columns is missing.
    ASSERT_EQ(
        sqlite3_prepare_v2(
            db,
            "select s.version, c.name, c.videoSize, c.audioSize from settings s, convert_list c",
            -1, &stmt, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "v1.0.2");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "kept");
    EXPECT_EQ(sqlite3_column_int(stmt, 2), 0);
    // The statement has to be finalized first, because sqlite3_close refuses to close a connection
    // that still has one open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);

    restart(server);  // a migrated database is left alone
    EXPECT_NE(server.stdoutText().find("update db: no operation is required"), std::string::npos);
}

namespace {

// The files beside `file` named "<file name>.damaged-<date>-<time>[-n]".
std::vector<std::string> movedAside(const std::string& file) {
    std::vector<std::string> found;
    const std::filesystem::path path(file);
    // The dots of the file name are escaped, so infos.json becomes infos\.json and a dot matches
    // only a dot. After ".damaged-" come eight digits, a dash, six digits and perhaps a dash with
    // a number.
    const std::regex dated(
        std::regex_replace(path.filename().string(), std::regex(R"(\.)"), R"(\.)") +
        R"(\.damaged-\d{8}-\d{6}(-\d+)?)");
    // The folder is listed in no fixed order, so callers make sure that there is exactly one match
    // before they use the first.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        if (std::regex_match(entry.path().filename().string(), dated)) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

}  // namespace

TEST(Infos, AFileThatCannotBeReadIsMovedAsideAndANewOneMade) {
    // Broken in different ways: a comma too many, an array, an empty file, bytes that are no text,
    // a lone string and an object cut short. The array and the string are valid JSON, but only an
    // object can hold keys.
    const std::string damaged[] = {"{\n  \"k\": 1,\n}\n", "[1, 2]\n", "",
                                   "\x01\x02 not json",   "\"text\"", "{\"cut\": "};
    for (const std::string& content : damaged) {
        // A new server for each content, so that the copies moved aside by earlier rounds are not
        // counted.
        TovmarServer server;
        std::filesystem::create_directories(server.dataDir());
        const std::string file = server.dataDir() + "/infos.json";
        writeFile(file, content);
        ASSERT_TRUE(server.start()) << content;
        auto aside = movedAside(file);
        // Has to stop the test when it fails, since the next line takes the first element.
        ASSERT_EQ(aside.size(), 1u) << content;
        EXPECT_EQ(readFile(aside[0]), content);  // never deleted, never changed
        EXPECT_EQ(readFile(file), "{}\n");
        std::string out = server.stdoutText();
        EXPECT_NE(out.find("infos.json cannot be read ("), std::string::npos) << out;
        EXPECT_NE(out.find("moved to " + serverPath(aside[0]) + ", a new one is made"),
                  std::string::npos)
            << out;
        EXPECT_EQ(server.commandText("saveInfo", {{"key", "k"}, {"value", 2}}),
                  R"({"code":0,"msg":"success","data":{"value":2}})");
        // The first store goes to the new file and must not touch the copy.
        EXPECT_EQ(readFile(aside[0]), content);
        // The second start finds a file written by the server itself. It has to load it and move
        // nothing.
        restart(server);
        EXPECT_EQ(server.commandText("saveInfo", {{"key", "k"}, {"type", "read"}}),
                  R"({"code":0,"msg":"success","data":{"value":"2"}})");
        EXPECT_EQ(movedAside(file).size(), 1u) << "a good file stays where it is";
    }
}

TEST(Infos, DottedKeysReadBackAfterARestart) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    // Unlike the helper of the round-trip test, this one always sends "value", even as null. A
    // read ignores it, and the type "write" is no special word: whatever is not "read" writes.
    auto save = [&](const std::string& key, const json& value, const char* type = "write") {
        return server.commandText("saveInfo", {{"key", key}, {"value", value}, {"type", type}});
    };
    // The dots are levels in the file: window.width and window.height end up as two members of one
    // object "window".
    EXPECT_EQ(save("window.width", 800), R"({"code":0,"msg":"success","data":{"value":800}})");
    save("window.height", 600);
    save("a.b.c", "deep");
    save("top", json{{"x", 1}});
    restart(server);
    // As every key after a restart: the value in its text form.
    EXPECT_EQ(save("window.width", nullptr, "read"),
              R"({"code":0,"msg":"success","data":{"value":"800"}})");
    EXPECT_EQ(save("window.height", nullptr, "read"),
              R"({"code":0,"msg":"success","data":{"value":"600"}})");
    EXPECT_EQ(save("a.b.c", nullptr, "read"),
              R"({"code":0,"msg":"success","data":{"value":"deep"}})");
    EXPECT_EQ(save("top", nullptr, "read"),
              R"({"code":0,"msg":"success","data":{"value":"{\"x\":1}"}})");
    // A write after the restart keeps the types of what the file already held.
    save("window.width", 1024);
    // Only the replies turn into text after a restart. The height was loaded and written again
    // without being set, and it is still the number 600 in the file, not "600".
    json file = json::parse(readFile(server.dataDir() + "/infos.json"));
    EXPECT_EQ(file, json::parse(R"({"a":{"b":{"c":"deep"}},"top":{"x":1},)"
                                R"("window":{"height":600,"width":1024}})"));
    // A new value at a key replaces what lay below it.
    save("window", "gone");
    EXPECT_EQ(save("window.width", nullptr, "read"), R"({"code":0,"msg":"success","data":{}})");
    // The same two answers are checked again from the file, where "window" is now a text and no
    // object.
    restart(server);
    EXPECT_EQ(save("window", nullptr, "read"),
              R"({"code":0,"msg":"success","data":{"value":"gone"}})");
    EXPECT_EQ(save("window.width", nullptr, "read"), R"({"code":0,"msg":"success","data":{}})");
}

TEST(Infos, LeftoversOfInterruptedWritesAreRemovedAtStart) {
    TovmarServer server;
    std::filesystem::create_directories(server.dataDir());
    const std::string data = server.dataDir();
    // The regular file is complete and must survive the cleaning with its value.
    writeFile(data + "/infos.json", "{\"k\": 1}\n");
    // Both names begin with ".infos.json.tmp-", and the ending after it does not matter. The
    // content is cut short, so loading one of them by mistake would show.
    for (const char* leftover : {".infos.json.tmp-AbC123xy", ".infos.json.tmp-12345"}) {
        writeFile(data + "/" + leftover, "{\"half\": ");
    }
    // Not ours to remove: other names, and a folder that happens to share the prefix.
    writeFile(data + "/.other.json.tmp-AbC123xy", "x");
    writeFile(data + "/infos.json.tmp-AbC123xy", "x");
    std::filesystem::create_directories(data + "/.infos.json.tmp-folder");
    ASSERT_TRUE(server.start());
    EXPECT_FALSE(fileExists(data + "/.infos.json.tmp-AbC123xy"));
    EXPECT_FALSE(fileExists(data + "/.infos.json.tmp-12345"));
    EXPECT_TRUE(fileExists(data + "/.other.json.tmp-AbC123xy"));
    EXPECT_TRUE(fileExists(data + "/infos.json.tmp-AbC123xy"));
    EXPECT_TRUE(fileExists(data + "/.infos.json.tmp-folder"));
    EXPECT_NE(server.stdoutText().find("removed " + serverPath(data + "/.infos.json.tmp-12345") +
                                       ", left by an interrupted write"),
              std::string::npos)
        << server.stdoutText();
    // The value comes from infos.json itself, as text because it was loaded at the start.
    EXPECT_EQ(server.commandText("saveInfo", {{"key", "k"}, {"type", "read"}}),
              R"({"code":0,"msg":"success","data":{"value":"1"}})");
}

TEST(Database, ADamagedDatabaseIsMovedAsideAndTheServerStarts) {
    // The name only labels a failed check. The function gets the path of a database that the
    // server has made and closed, and spoils it in place.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"not a database",
         [](const std::string& db) { writeFile(db, std::string(8192, 'x') + "not sqlite"); }},
        {"damaged pages",
         [](const std::string& db) {
             // A real database whose second page (the first table) is overwritten.
             std::string bytes = readFile(db);
             // Guards the loop below, which writes up to byte 8191. A failure here leaves only
             // this function, not the test.
             ASSERT_GT(bytes.size(), 8192u);
             // With pages of 4096 bytes these are the bytes of page two. Page one with the file
             // header stays whole, so the file still looks like a database and the damage shows
             // only when the contents are read.
             for (size_t i = 4096; i < 8192; ++i) {
                 bytes[i] = static_cast<char>(0xA5);
             }
             writeFile(db, bytes);
         }},
    };
    for (const Case& c : cases) {
        TovmarServer server;
        ASSERT_TRUE(server.start()) << c.name;
        // Stores a language other than the default, so that the empty one found later proves that
        // a new database is in use.
        EXPECT_EQ(server.command("saveSetting", {{"config", {{"language", "it"}}}})["code"], 0);
        // The server has to be gone before the file is spoiled, or it could still write to it.
        server.signal(SIGTERM);
        ASSERT_EQ(server.waitExit(), 0);
        const std::string db = server.dataDir() + "/tovmar.db";
        c.damage(db);
        // Read after the damage and before the start: the copy moved aside must have these bytes,
        // damage included.
        const std::string original = readFile(db);

        ASSERT_TRUE(server.start()) << c.name << server.stdoutText();
        auto aside = movedAside(db);
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(readFile(aside[0]), original) << c.name;
        std::string out = server.stdoutText();
        EXPECT_NE(out.find("tovmar.db cannot be read ("), std::string::npos) << out;
        EXPECT_NE(out.find("moved " + serverPath(db) + " to " + serverPath(aside[0]) +
                           ", a new one is made"),
                  std::string::npos)
            << out;
        // A new database with the defaults, which stores again.
        EXPECT_EQ(settingsOf(server)["language"], "") << c.name;
        EXPECT_EQ(server.command("saveSetting", {{"config", {{"language", "fr"}}}})["code"], 0);
        // The new database has to last as well: it is opened again, keeps "fr" and is not moved
        // aside.
        restart(server);
        EXPECT_EQ(settingsOf(server)["language"], "fr") << c.name;
        EXPECT_EQ(movedAside(db).size(), 1u) << c.name;
    }
}

// A full disk: settings that cannot be stored are not applied, and the server goes on.
TEST(Settings, FullDiskKeepsTheRunningSettings) {
    TovmarServer server;
    ASSERT_TRUE(server.start());
    // Kept as text, so that the later comparison covers all the settings and not just the two that
    // are changed.
    std::string before = settingsText(server);
    // Starts from the current settings because a save replaces all of them, and members left out
    // would be emptied.
    json wanted = settingsOf(server);
    wanted["maximumDownloadTask"] = 7;
    wanted["language"] = "de";
    // With a limit of 0 bytes the server cannot let a file grow, which has the effect of a full
    // disk without filling one.
    ASSERT_TRUE(server.limitFileSize(0));
    json reply = server.command("saveSetting", {{"config", wanted}});
    // Lifted before the reply is judged, so that a failed check does not leave the limit in place
    // for the rest of the test.
    ASSERT_TRUE(server.limitFileSize(std::nullopt));
    EXPECT_EQ(reply["code"], 10) << reply;
    EXPECT_EQ(settingsText(server), before);
    // The very same request succeeds once there is room again, so the failed attempt has left
    // nothing behind that blocks the database.
    EXPECT_EQ(server.command("saveSetting", {{"config", wanted}})["code"], 0);
    restart(server);
    EXPECT_EQ(settingsOf(server)["maximumDownloadTask"], 7);
}
