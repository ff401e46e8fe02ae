#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "game/core/audio/audio_name.h"
#include "game/data/player/prop_from.h"
#include "game/data/player/prop_local_data.h"
#include "game/data/records/medal_owned.h"
#include "game/ui/reward/theme_info.h"

namespace zg {

/// What the page "GameReward" hands out:
///
///     co_await PageManager::Instance().OpenAndWait(UiName::UI_GAME_REWARD_S, GameRewardParam(props, PropFrom::Shop));
struct GameRewardParam {
  GameRewardParam(int itemId, int count, PropFrom from);
  GameRewardParam(const PropLocalData& prop, PropFrom from);
  GameRewardParam(std::vector<PropLocalData> props, PropFrom from);
  GameRewardParam(const ThemeConfig& theme, PropFrom from, QString tipsText);
  GameRewardParam(std::vector<PropLocalData> props, const std::vector<int>& themeIds, std::vector<MedalOwned> badges,
                  PropFrom from, QString tipsText = {});

  /// Without the ids that have no row.
  static std::vector<ThemeInfo> GetThemeInfos(const std::vector<int>& themeIds);

  /// Shared by every copy of the parameter, so the caller's copy holds the counts that the page credited: twice the
  /// first ones after a doubled claim. Never null.
  std::shared_ptr<std::vector<PropLocalData>> rewards;
  std::vector<ThemeInfo> themeRewards;  ///< Always unlocked by the claim.
  std::vector<MedalOwned> badgeInfos;   ///< Only shown.
  PropFrom propFrom;
  QString title;  ///< A word of praise, drawn at random.
  QString tips;
  bool canDouble = false;   ///< Offers twice the `rewards` for a video.
  bool needAddProp = true;  ///< False when the caller credits `rewards` itself.
  AudioName openSound = AudioName::sfx_dailyreward_gift;
  /// The row of the player's database that keeps the reward until it is credited (`PendingRewards`); 0 for none.
  int pendingId = 0;
};

}  // namespace zg
