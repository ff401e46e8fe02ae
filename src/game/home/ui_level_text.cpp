/*
 * Writes the level label from the player's progress. EndlessLevelIndex counts finished endless
 * levels, so the one ahead is the index plus 1, and the one just finished is the index itself.
 */
#include "game/home/ui_level_text.h"

#include "engine/scene/register.h"
#include "game/board/endless/endless_level_manager.h"
#include "game/core/common_method.h"
#include "game/data/config/level_tables.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"

namespace zg {

ZG_REGISTER(UILevelText)

void UILevelText::SetLatestLevelText() const {
  const PlayerData& player = DataManager::Player();
  if (CommonMethod::AllCommonLevelFinish() || EndlessLevelManager::Instance().CurrentPlayLevel() != 0) {
    if (EndlessLevelManager::Instance().NeedShowBeginPage()) return levelText.SetText(kEndlessIntroText);
    // With 4 endless levels finished this shows 5; once that one is counted too, SetLastLevelText
    // shows 5 and this shows 6.
    return levelText.SetText(kEndlessLevelText, player.EndlessLevelIndex + 1);
  }
  levelText.SetText(kMainLevelText, CommonMethod::GetLevelNumberByID(player.CurrentLevel));
}

void UILevelText::SetCurrentLevelText() const {
  const PlayerData& player = DataManager::Player();
  if (CommonMethod::IsEndlessLevel(player.PlayLevel)) {
    return levelText.SetText(kEndlessLevelText, player.EndlessLevelIndex + 1);
  }
  levelText.SetText(kMainLevelText, CommonMethod::GetLevelNumberByID(player.PlayLevel));
}

void UILevelText::SetLastLevelText(const LevelConfig& level) const {
  if (CommonMethod::IsEndlessLevel(level.Id)) {
    return levelText.SetText(kEndlessLevelText, DataManager::Player().EndlessLevelIndex);
  }
  // LevelId goes to the label as it is, without the GetLevelNumberByID lookup that the other
  // methods need for a stored ID.
  levelText.SetText(kMainLevelText, level.LevelId);
}

}  // namespace zg
