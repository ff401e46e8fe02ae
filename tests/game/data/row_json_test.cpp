/*
 * Checks how table rows turn into JSON and back. RowToJson writes a row's columns, RowFromJson
 * builds a new row from the result, and ColumnsFromJson fills a row that already holds values.
 * Sample covers the plain column types and a numbered series; Nested covers optionals, lists, maps
 * and records. Rows are compared whole through their defaulted operator==, so a lost or altered
 * column shows up as an inequality. Mismatched input is read both tolerantly and strictly to pin
 * down what each reading accepts.
 */
#include "game/data/row_json.h"

#include <gmock/gmock.h>

namespace zg {
namespace {

struct Sample {
  ZG_TABLE(Sample);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, Name);
  // Takes part in operator== but is no column, so it is neither written nor restored.
  int notStored = 0;
  ZG_COLUMN(bool, Flag);
  ZG_COLUMN(qint64, Ticks);
  ZG_COLUMN(float, Price);
  ZG_COLUMN(double, Share);
  // The names count from 1 while the container counts from 0: Slots[0] is Slot1 and Slots[1] is
  // Slot2.
  ZG_COLUMN_SERIES(int, Slots, 2, "Slot{0}");

  bool operator==(const Sample&) const = default;
};

Sample Filled() {
  Sample row;
  row.Id = 7;
  row.Name = "Äpfel";
  row.notStored = 5;
  row.Flag = true;
  // Beyond the 32-bit range, so a detour through int would change it.
  row.Ticks = 9'000'000'000;
  row.Price = 0.5F;
  row.Share = 0.25;
  row.Slots = {3, 4};
  return row;
}

TEST(RowJson, WritesTheColumnsInTheirOrderUnderTheirNamesAndReadsThemBack) {
  const Sample row = Filled();
  EXPECT_EQ(DumpJson(RowToJson(row)),
            R"({"Id":7,"Name":"Äpfel","Flag":true,"Ticks":9000000000,"Price":0.5,"Share":0.25,"Slot1":3,"Slot2":4})");
  Sample back = RowFromJson<Sample>(RowToJson(row));
  EXPECT_EQ(back.notStored, 0);
  // Copied by hand so that the comparison below judges the columns alone.
  back.notStored = row.notStored;
  EXPECT_EQ(back, row);
}

TEST(RowJson, ReadsAsTolerantlyAsTheMemberReaders) {
  const struct {
    const char* text;
    Sample expected;
  } cases[] = {
      {"{}", Sample()},
      {"[1,2]", Sample()},
      {R"({"Id":"12","Name":34,"Ticks":"5"})",
       [] {
         Sample row;
         row.Id = 12;
         row.Name = "34";
         row.Ticks = 5;
         return row;
       }()},
      {R"({"Id":[1],"Name":null,"Flag":1,"Price":"x","Slot2":9,"Other":1})",
       [] {
         // Slot2 is all that is taken here: an array for Id, null for Name and the number 1 for
         // Flag leave the defaults, and Other names no column.
         Sample row;
         row.Slots = {0, 9};
         return row;
       }()},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(RowFromJson<Sample>(ParseJson(text).value()), expected) << text;
}

TEST(RowJson, AStrictReadTakesOnlyMembersOfTheColumnsOwnType) {
  const Json json =
      ParseJson(R"({"Id":"12","Name":34,"Flag":true,"Ticks":7,"Price":2,"Share":"0.5","Slot1":4.0})").value();
  Sample expected;
  expected.Flag = true;
  expected.Ticks = 7;
  expected.Price = 2;
  // 4.0 is a whole number, so even a strict int column takes it. Slot2 is missing and stays 0.
  expected.Slots = {4, 0};
  EXPECT_EQ(RowFromJson<Sample>(json, JsonReading::Strict), expected);
  EXPECT_EQ(RowFromJson<Sample>(RowToJson(Filled()), JsonReading::Strict).Name, "Äpfel");
}

TEST(RowJson, AMissingMemberKeepsWhatTheRowHeld) {
  Sample row = Filled();
  ColumnsFromJson(LayoutOf<Sample>(), ParseJson(R"({"Id":8})").value(), &row);
  Sample expected = Filled();
  expected.Id = 8;
  EXPECT_EQ(row, expected);
}

struct Inner {
  ZG_TABLE(Inner);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, Name);

  bool operator==(const Inner&) const = default;
};

using Counts = std::map<int, QString>;
using Named = std::map<QString, int>;

/// Every kind of value column, with a default that is not zero.
struct Nested {
  // A default other than zero shows whether a read starts from the constructed row or from blank
  // values.
  Nested() { Region = "-1"; }

  ZG_TABLE(Nested);
  ZG_COLUMN(int, Id);
  ZG_JSON_COLUMN(std::optional<QString>, Nick);
  ZG_JSON_COLUMN(std::vector<int>, Themes);
  ZG_JSON_COLUMN(Counts, ByNumber);
  ZG_JSON_COLUMN(Named, ByName);
  ZG_JSON_COLUMN(Inner, One);
  ZG_JSON_COLUMN(std::optional<Inner>, Maybe);
  ZG_JSON_COLUMN(std::vector<Inner>, Many);
  ZG_JSON_COLUMN(std::optional<Json>, Raw);
  ZG_COLUMN(QString, Region);

  bool operator==(const Nested&) const = default;
};

TEST(RowJson, ValueColumnsListOnlyTheirOwnNamesAndKeepTheirDefaults) {
  QStringList names;
  for (const Column& column : LayoutOf<Nested>().columns) names << column.name;
  // Inner's own Id and Name must not leak into this list; a record counts as the one column One.
  EXPECT_EQ(names.join(','), "Id,Nick,Themes,ByNumber,ByName,One,Maybe,Many,Raw,Region");
  EXPECT_EQ(DumpJson(RowToJson(Nested())),
            R"({"Id":0,"Nick":null,"Themes":[],"ByNumber":{},"ByName":{},"One":{"Id":0,"Name":""},"Maybe":null,)"
            R"("Many":[],"Raw":null,"Region":"-1"})");
  EXPECT_EQ(RowFromJson<Nested>(ParseJson("{}").value()), Nested());
}

TEST(RowJson, WritesAndReadsBackOptionalsListsMapsAndRecords) {
  Nested row;
  row.Id = 3;
  row.Nick = "Ute";
  row.Themes = {2, 1};
  // The map orders its int keys by value, so 2 is written before 10, although "10" sorts first as
  // text.
  row.ByNumber = {{10, "a"}, {2, "b"}};
  row.ByName = {{"x", 1}};
  row.One = {.Id = 4, .Name = "eins"};
  row.Maybe = Inner{.Id = 5, .Name = ""};
  row.Many = {Inner{.Id = 6, .Name = "s"}, Inner{}};
  row.Raw = ParseJson(R"({"k":[1]})").value();
  row.Region = "DE";
  const char* text =
      R"({"Id":3,"Nick":"Ute","Themes":[2,1],"ByNumber":{"2":"b","10":"a"},"ByName":{"x":1},"One":{"Id":4,"Name":"eins"},)"
      R"("Maybe":{"Id":5,"Name":""},"Many":[{"Id":6,"Name":"s"},{"Id":0,"Name":""}],"Raw":{"k":[1]},"Region":"DE"})";
  EXPECT_EQ(DumpJson(RowToJson(row)), text);
  for (const JsonReading reading : {JsonReading::Tolerant, JsonReading::Strict})
    EXPECT_EQ(RowFromJson<Nested>(ParseJson(text).value(), reading), row);
}

TEST(RowJson, ValueColumnsSkipWhatTheyCannotTakeAndReadTheirElementsAsTheRowIsRead) {
  const Json json = ParseJson(R"({"Nick":5,"Themes":[1,"2",true,3.0],"ByNumber":{"1":"a","x":"b","3":4},)"
                              R"("ByName":[1],"One":{"Id":"7"},"Maybe":"no","Many":[{"Id":"8"},3,null],"Raw":[1]})")
                        .value();
  // Tolerantly, "2" becomes 2 and 4 becomes "4", while true, the key "x" and list elements that
  // are no records are dropped. Raw stays empty because it is offered an array.
  Nested tolerant;
  tolerant.Nick = "5";
  tolerant.Themes = {1, 2, 3};
  tolerant.ByNumber = {{1, "a"}, {3, "4"}};
  tolerant.One.Id = 7;
  tolerant.Many = {Inner{.Id = 8, .Name = ""}};
  EXPECT_EQ(RowFromJson<Nested>(json), tolerant);

  Nested strict;
  strict.Themes = {1, 3};
  strict.ByNumber = {{1, "a"}};
  // The element is an object and is kept, but its Id "8" is text and is refused, which leaves a
  // default Inner.
  strict.Many = {Inner{}};
  EXPECT_EQ(RowFromJson<Nested>(json, JsonReading::Strict), strict);

  // Null or a value of the wrong kind does not clear what the row already held.
  Nested held;
  held.Nick = "alt";
  held.Themes = {9};
  ColumnsFromJson(LayoutOf<Nested>(), ParseJson(R"({"Nick":null,"Themes":{}})").value(), &held);
  EXPECT_EQ(held.Nick, "alt");
  EXPECT_EQ(held.Themes, std::vector{9});
}

}  // namespace
}  // namespace zg
