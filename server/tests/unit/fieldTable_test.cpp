// The field-table machinery on a record of its own: every derived form agrees with the others.
#include "fieldTable.h"

#include <gtest/gtest.h>

#include <tuple>

#include "testSupport.h"

namespace {

struct Sample {
    int64_t id = 0;
    std::string title;
    bool live = false;
    DownloadStatus status = DownloadStatus::none;
    std::string note;  // stored only
    int64_t stamp = 0;
    std::string hint;  // in the JSON form only
};

// Backs the computed member, which has no storage in Sample; the second argument is the extra one
// handed to toJSON and appendJSON.
std::string shout(const Sample& sample, bool loud) {
    return loud ? sample.title + "!" : sample.title;
}

using fields::Field;
// The order of entries is the order of the JSON members and of the columns. id is the key and
// assigned by the database, so inserts and the set list skip it; stamp is written once, so it is
// inserted but not updated; note has a column but no JSON member; hint has no column type and
// stays out of the statements.
constexpr auto kSampleFields = std::tuple{
    Field{&Sample::id, "id", fields::kIntegerKey, fields::kKey | fields::kAssigned},
    Field{&Sample::title, "title", fields::kText},
    Field{&Sample::live, "live", fields::kBool},
    fields::Computed{"shout", &shout},
    Field{&Sample::status, "status", fields::kText},
    Field{&Sample::note, "note", fields::kText, fields::kStoredOnly},
    Field{&Sample::stamp, "stamp", fields::kInteger, fields::kWrittenOnce},
    Field{&Sample::hint, "hint"},
};

Sample sample() {
    Sample s;
    s.id = 7;
    // The space after \x01 ends the hex escape: without it the letters c, a and f would be read as
    // further hex digits.
    s.title = "a \"q\" \\ \n\x01 caf\xc3\xa9 \xff";  // escapes and a byte that is not UTF-8
    s.live = true;
    s.status = DownloadStatus::pause;
    s.note = "n";
    s.stamp = -5;
    s.hint = "h";
    return s;
}

}  // namespace

TEST(FieldTable, TextWriterWritesWhatTheDocumentDumps) {
    const Sample s = sample();
    for (bool loud : {false, true}) {
        ojson document = fields::toJSON(kSampleFields, s, loud);
        std::string text;
        fields::appendJSON<kSampleFields>(text, s, loud);
        EXPECT_EQ(text, dumpJSON(document));
        std::string sorted;
        fields::appendJSON<kSampleFields, true>(sorted, s, loud);
        // Parsing into json sorts the members by name, so its dump is the reference for the sorted
        // writer. The parse also needs the first dump to be valid UTF-8, although the title holds
        // a stray \xff.
        EXPECT_EQ(sorted, dumpJSON(json::parse(dumpJSON(document))));
    }
    std::string text;
    fields::appendJSON<kSampleFields>(text, s, false);
    EXPECT_EQ(text.substr(0, 7), R"({"id":7)");
    EXPECT_NE(text.find(R"("live":true,"shout":)"), std::string::npos) << text;
    // status is followed directly by stamp, since note, which lies between them in the table, has
    // no place in the JSON.
    EXPECT_NE(text.find(R"("status":"pause","stamp":-5,"hint":"h"})"), std::string::npos) << text;
    EXPECT_EQ(text.find("note"), std::string::npos);
}

TEST(FieldTable, ReadsTheJSONFormLeniently) {
    Sample s;
    s.note = "kept";
    // Values convert across types: the string "12" becomes 12, the number 5 becomes "5" and the
    // string "true" becomes true. hint is missing from the text and keeps its initial value.
    fields::fromJSON(kSampleFields, json::parse(R"({"id":"12","title":5,"live":"true",
        "status":"finish","note":"ignored","stamp":3.9,"shout":"x"})"),
                     s);
    EXPECT_EQ(s.id, 12);
    EXPECT_EQ(s.title, "5");
    EXPECT_TRUE(s.live);
    EXPECT_EQ(statusText(s.status), "finish");
    EXPECT_EQ(s.note, "kept");  // not a member of the JSON form
    EXPECT_EQ(s.hint, "");
}

TEST(FieldTable, StatementsAndRowsFollowTheRoles) {
    using fields::Columns;
    EXPECT_EQ(fields::columnList(kSampleFields, Columns::all),
              "id, title, live, status, note, stamp");
    EXPECT_EQ(fields::columnList(kSampleFields, Columns::inserted),
              "title, live, status, note, stamp");
    EXPECT_EQ(fields::columnList(kSampleFields, Columns::updated, " = ?"),
              "title = ?, live = ?, status = ?, note = ?");
    EXPECT_EQ(fields::placeholders(kSampleFields, Columns::inserted), "?, ?, ?, ?, ?");
    EXPECT_EQ(fields::updateStatement(kSampleFields, "samples"),
              "update samples set title = ?, live = ?, status = ?, note = ? where id = ?");
    EXPECT_EQ(fields::deleteStatement(kSampleFields, "samples"),
              "delete from samples where id = ?");
    EXPECT_EQ(fields::selectStatement(kSampleFields, "samples"),
              "select id, title, live, status, note, stamp from samples");
    EXPECT_EQ(fields::tableDefinition(kSampleFields, "samples"),
              "create table samples (id integer primary key, title text default '', live bool "
              "default false, status text default '', note text default '', stamp integer "
              "default 0)");

    // A row written from the insert values reads back into the same stored fields.
    TempDir dir;
    Database db;
    ASSERT_FALSE(db.open(dir.file("s.db")).has_value());
    ASSERT_FALSE(db.execute(fields::tableDefinition(kSampleFields, "samples")).error);
    const Sample s = sample();
    // Column list, placeholders and values must agree in count and order, so they are derived from
    // the same role: five of each, without id.
    ASSERT_FALSE(
        db.execute("insert into samples (" + fields::columnList(kSampleFields, Columns::inserted) +
                       ") values (" + fields::placeholders(kSampleFields, Columns::inserted) + ")",
                   fields::insertValues<kSampleFields>(s))
            .error);
    Statement row(db.handle(),
                  "select " + fields::columnList(kSampleFields, Columns::all) + " from samples");
    ASSERT_TRUE(row.step().value);
    Sample read;
    fields::readRow(kSampleFields, row, read);
    EXPECT_EQ(read.id, 1);  // assigned by the database
    // The key is the last update value, to fill the ? of the where clause. The new row got id 1
    // and the sample has 7, so the ids are made equal before comparing; stamp is no update value
    // and gets its own check.
    read.id = s.id;
    EXPECT_EQ(fields::updateValues<kSampleFields>(read), fields::updateValues<kSampleFields>(s));
    EXPECT_EQ(read.stamp, -5);
    EXPECT_EQ(read.hint, "");
    EXPECT_EQ(fields::updateValues<kSampleFields>(s).back(), SqlValue(int64_t{7}));
}
