/*
 * Works out the numbers behind the two progress sliders of the level-complete panel: where each
 * starts, where it ends, how long it is and whether a reward falls due. The constructor leaves all
 * of them at their defaults unless the level is new. An endless level fills the gift part from the
 * player's endless count, while a main level fills it from its chapter and adds the theme part.
 */
#include "game/level/complete/game_succeed_param.h"

#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/themes/theme_manager.h"

namespace zg {

GameSucceedParam::GameSucceedParam(const LevelConfig& levelConfig, bool isNewMainLevel)
    : levelConfig(levelConfig),
      isNewMainLevel(isNewMainLevel),
      isEndlessLevel(CommonMethod::IsEndlessLevel(levelConfig.Id)) {
  if (!isNewMainLevel) return;
  FillLevelReward();
  if (!isEndlessLevel) FillThemeReward();
}

void GameSucceedParam::FillLevelReward() {
  if (isEndlessLevel) {
    const int finished = DataManager::Player().EndlessLevelIndex;  // this level included
    // Subtracting one before the modulo keeps the tenth level at the end of its round: 10 finished
    // gives 9, then 10 of 10 and a gift, while 11 finished gives 0, then 1 of 10.
    levelRewardBeforeValue = (finished - 1) % ENDLESS_LEVEL_REWARD_LEVEL_COUNT;
    levelRewardCurrentValue = levelRewardBeforeValue + 1;
    levelRewardTotalLevelCount = ENDLESS_LEVEL_REWARD_LEVEL_COUNT;
    levelRewardID = ENDLESS_LEVEL_REWARD_ID;
    levelRewardCount = ENDLESS_LEVEL_REWARD_COUNT;
    levelRewardCanCollect = levelRewardBeforeValue == ENDLESS_LEVEL_REWARD_LEVEL_COUNT - 1;
    return;
  }
  const auto chapter = DataManager::Instance().SelectConfigById<ChapterConfig>(levelConfig.ChapterId);
  if (!chapter) {
    Log::Error("Get ChapterConfig by id " + QString::number(levelConfig.ChapterId) + " return null!!!");
    // Without a chapter the slider still gets a length above zero, and no gift falls due.
    levelRewardTotalLevelCount = 1;
    return;
  }
  // For a chapter that starts at level 21 and has 20 levels, level 21 moves the slider from 0 to
  // 1, and level 40 moves it from 19 to 20 and earns the gift.
  levelRewardBeforeValue = levelConfig.Id - chapter->StartLevelId;
  levelRewardCurrentValue = levelRewardBeforeValue + 1;
  levelRewardTotalLevelCount = chapter->LevelCount;
  levelRewardID = chapter->RewardId;
  levelRewardCount = chapter->RewardNum;
  levelRewardCanCollect = levelRewardCurrentValue >= levelRewardTotalLevelCount;
}

void GameSucceedParam::FillThemeReward() {
  const ThemeManager& themes = ThemeManager::Instance();
  // With no progress to report, the fallback moves the slider from 0 to 1 of 1.
  const ThemeProgress progress = themes.ThemeUnlockProgress(levelConfig.Id).value_or(ThemeProgress{1, 1, false});
  themeRewardCurrentValue = progress.current;
  themeRewardTotalLevelCount = progress.max;
  themeRewardIsCollected = progress.collected;
  // A collected theme starts where it ends, so nothing is left to move; otherwise the start lies
  // one step back. A current value of 3 gives 3 when collected and 2 when not.
  themeRewardBeforeValue = progress.current + (progress.collected ? 1 : 0) - 1;
  if (progress.collected) return;
  if (const ThemeConfig* theme = themes.GetThemeUnlock(levelConfig.Id)) themeToCollect = *theme;
}

}  // namespace zg
