#include "game/data/row_json.h"

#include <gmock/gmock.h>

namespace zg {
namespace {

struct Sample {
  ZG_TABLE(Sample);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, Name);
  int notStored = 0;
  ZG_COLUMN(bool, Flag);
  ZG_COLUMN(qint64, Ticks);
  ZG_COLUMN(float, Price);
  ZG_COLUMN(double, Share);
  ZG_COLUMN_SERIES(int, Slots, 2, "Slot{0}");

  bool operator==(const Sample&) const = default;
};

Sample Filled() {
  Sample row;
  row.Id = 7;
  row.Name = "Äpfel";
  row.notStored = 5;
  row.Flag = true;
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

}  // namespace
}  // namespace zg
