/*
 * Parses a level's row once into the plan for the map generator, and looks up what the row alone
 * does not hold: the topic's text and the relief for a shuffle.
 */
#include "game/board/level_data/level_map_config_infos.h"

#include "game/board/endless/endless_level_manager.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/data/config/endless_tables.h"
#include "game/data/data_manager.h"

namespace zg {
namespace {

constexpr int kLastCountedShuffle = 10;

MapPlan ParseConfig(const LevelConfig& row) {
  MapPlan plan{.levelNumber = row.LevelId,
               .maxCols = row.MaxCols,
               .answerNum = row.AnswerNum,
               .freeNum = row.FreeNum,
               .reverseRate = row.ReverseRate,
               .freeReverseRate = row.FreeReverseRate};
  // The first empty slot ends the list. Words and reverse flags are added in pairs, so one index
  // serves both.
  for (int i = 0; i < LevelConfig::kMaxWords && !row.Word[i].isEmpty(); ++i) {
    plan.allWords << row.Word[i];
    plan.wordsReverseInfo.push_back(row.WordReverse[i]);
  }
  return plan;
}

}  // namespace

// The plan is parsed from the member, as `row` has been moved from by then. This needs
// `levelConfig` to be declared before `plan`.
LevelMapConfigInfos::LevelMapConfigInfos(LevelConfig row)
    : levelConfig(std::move(row)), plan(ParseConfig(levelConfig)) {}

QString LevelMapConfigInfos::ThemeName() const {
  if (!CommonMethod::IsEndlessLevel(levelConfig.Id)) {
    return LocalLanguage::GetLevelName(CommonMethod::TryParseInt(levelConfig.Theme));
  }
  const auto name = DataManager::Instance().EndlessLevelSQL().SelectTbyId<EndlessLevelNameConfig>(
      EndlessLevelManager::Instance().CurrentThemeTextID());
  return name ? name->Text : QString();
}

ShuffleRelief LevelMapConfigInfos::ReliefOfShuffle(int shuffleCount) const {
  if (shuffleCount <= 0) return {};
  // Shuffles after the tenth share its row: a count of 14 is looked up as 10. No matching row
  // means no relief.
  const auto rows = DataManager::Instance().SelectConfigArrayT<LevelShuffleConfig>(
      {{"ShuffleUseTimes", "=", std::min(shuffleCount, kLastCountedShuffle)},
       {"MapStep", "=", levelConfig.FreeNum > 0 ? 1 : 0}});
  return rows.empty() ? ShuffleRelief{} : ShuffleRelief{rows.front().ReverseMulti, rows.front().AddAnswerCount};
}

}  // namespace zg
