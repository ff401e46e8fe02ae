/*
 * Checks the text form of a level left half played. NormalArchiveCache::Of joins a map and its
 * progress into a save, ToString writes it, Parse reads it back or gives nullopt, and IsValidFor
 * compares the result with the map about to be played. A damaged save may fail at either of the
 * last two steps, which IsValid folds into one answer.
 */
#include <gmock/gmock.h>

#include "crafted_level.h"
#include "engine/base/json.h"
#include "game/board/level_data/map_data.h"
#include "game/board/level_data/normal_archive_cache.h"

namespace zg::test {
namespace {

LevelConfig BeachRow() {
  LevelConfig row = WithWords({}, kBeachWords, 7);
  row.LevelId = 12;
  return row;
}

bool IsValid(const QString& text, const MapData& map) {
  const auto save = NormalArchiveCache::Parse(text);
  return save && save->IsValidFor(map);
}

TEST(MidLevelSave, AFreshOneHasTheAgreedMembersInTheirOrder) {
  const MapData map(WithWords({}, {"ÖL"}, 2), "&");
  const auto save = NormalArchiveCache::Of(map, {});
  EXPECT_TRUE(save.IsFreshLevel());
  // Compared as plain text, so the order and spelling of the members count, and so does the kind
  // of emptiness: foundAnswer is [] while the untouched hint lists are null.
  EXPECT_EQ(save.ToString(),
            R"({"levelNumber":0,"mapRowCount":5,"mapColumnCount":2,"cellsData":[)"
            R"({"column":0,"row":0,"letter":"Ö","belongWordIndex":0,"hintFind":false,"dailyHintFind":false},)"
            R"({"column":1,"row":0,"letter":"L","belongWordIndex":0,"hintFind":false,"dailyHintFind":false}],)"
            R"("allAnswers":["ÖL"],"remainAnswers":["ÖL"],"foundAnswer":[],"FindAnswerTimes":null,)"
            R"("hint2FindWordsList":null,"topWordHintInfoList":null,"IsHint3UsedInLevel":0,"beeAnswers":null})");
}

TEST(MidLevelSave, ComesBackWhole) {
  // Each of the six progress members that a fresh save writes as [], null or 0 gets a value here,
  // so one that is lost in writing or reading breaks the equality below.
  LevelProgress progress{.foundAnswer = {"AST"}, .hint2FindWordsList = {{"HUT", 1}}, .IsHint3UsedInLevel = 1};
  progress.beeAnswers = {"ROSE"};
  progress.FindAnswerTimes.Store(2, 17);
  progress.topWordHintInfoList.emplace("ROSE", "ROSE").first->second.SetHintFlag(2);
  auto save = NormalArchiveCache::Of(MapData(BeachRow(), kBeachRecipe), progress);
  save.tiles.cellsData[3].dailyHintFind = true;
  EXPECT_EQ(NormalArchiveCache::Parse(save.ToString()), save);
  EXPECT_FALSE(save.IsFreshLevel());
}

TEST(MidLevelSave, OneThatCannotBePlayedIsInvalid) {
  const MapData map(BeachRow(), kBeachRecipe);
  const QString good = NormalArchiveCache::Of(map, {}).ToString();
  // Without this, the damaged saves below could be refused for a reason other than their damage.
  ASSERT_TRUE(IsValid(good, map));
  const std::pair<const char*, Json> damages[] = {
      {"/levelNumber", 13},         {"/mapRowCount", 11},       {"/allAnswers/1", "ROST"}, {"/remainAnswers", nullptr},
      {"/foundAnswer", nullptr},    {"/foundAnswer/0", "AST"},  {"/cellsData", 4},         {"/cellsData/0", nullptr},
      {"/cellsData/0/letter", "X"}, {"/cellsData/0/column", 7}, {"/cellsData/0/row", -1},  {"/cellsData/1/row", 0},
      {"/cellsData/1/row", 5},      {"/remainAnswers/2", "TAS"}};
  // Every damage goes into a newly parsed copy, so just one is tested at a time. "/foundAnswer/0"
  // points one past the end of an empty list, which adds an entry: AST is then found while
  // remainAnswers is unchanged.
  for (const auto& [path, value] : damages) {
    Json save = ParseJson(good).value();
    save[Json::json_pointer(path)] = value;
    EXPECT_FALSE(IsValid(DumpJson(save), map)) << path << " = " << value;
  }
  // Cut-off texts, from the empty one upwards; the length stays below the full size, so the good
  // save itself is never among them.
  for (int length = 0; length < good.size(); length += 7) EXPECT_FALSE(IsValid(good.left(length), map));
}

TEST(MidLevelSave, TheHeightOfAGeneratedMapDoesNotMatter) {
  const MapData generated(BeachRow(), {});
  auto save = NormalArchiveCache::Of(generated, {});
  // The height is free but still bounded: 13 rows pass and 14 do not.
  save.tiles.mapRowCount = 13;
  EXPECT_TRUE(save.IsValidFor(MapData(BeachRow(), kBeachRecipe + QString("&"))));
  save.tiles.mapRowCount = 14;
  EXPECT_FALSE(save.IsValidFor(generated));
}

TEST(MidLevelSave, OneLargerThanAFullBoardIsRefusedUnread) {
  const MapData map(BeachRow(), kBeachRecipe);
  const Json good = ParseJson(NormalArchiveCache::Of(map, {}).ToString()).value();
  ASSERT_TRUE(NormalArchiveCache::Parse(DumpJson(good)));
  // Replaces one list by copies of a single entry and leaves the rest good. The copies make no
  // playable board, which does not matter here, as only Parse is asked and not IsValidFor.
  const auto grown = [&](const char* list, std::size_t entries, const Json& entry) {
    Json save = good;
    save[list] = Json::array();
    for (std::size_t i = 0; i < entries; ++i) save[list].push_back(entry);
    return DumpJson(save);
  };
  const Json cell = good["cellsData"][0];
  // A full board fits; one tile more does not, nor the same in any other list, nor a save far beyond any board.
  EXPECT_TRUE(NormalArchiveCache::Parse(grown("cellsData", kGridColumns * kGridRows, cell)));
  const QString refused[] = {
      grown("cellsData", kGridColumns * kGridRows + 1, cell),
      grown("allAnswers", 131, "AST"),
      grown("remainAnswers", 131, "AST"),
      grown("foundAnswer", 131, "AST"),
      grown("beeAnswers", 131, "AST"),
      grown("hint2FindWordsList", 131, {{"wordStr", "AST"}}),
      grown("cellsData", 20'000, cell),
  };
  for (const QString& save : refused) EXPECT_EQ(NormalArchiveCache::Parse(save), std::nullopt) << save.size();
}

}  // namespace
}  // namespace zg::test
