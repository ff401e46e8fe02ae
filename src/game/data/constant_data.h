#pragma once

#include <QString>
#include <map>

#include "game/core/singleton.h"

namespace zg {

/// The ids of the ConstantConfig rows.
enum class ConstantID {
  E_Start = 0,
  E_FBRewordGold = 1,
  E_DailyRewardLevID = 2,
  E_Swipe_Level = 3,
  E_Shuffle_Level = 4,
  E_Hint_Level = 5,
  E_Spyglass_Level = 6,
  E_Guide_Finish_Level = 7,
  E_RateLev_20 = 8,
  E_RateLev_40 = 9,
  E_LevelReverseLimit = 10,
  E_DailyLevelUnlockCost = 11,
  E_Hint3PromptWordCount = 12,
  E_Hint3PromptLetterCount = 13,
  E_DailyRewardClaimShowTime = 14,
  E_Medal_Guide_Level = 15,
  E_UserValue_Report_Days = 16,
  E_RankList_CD_Times = 17,
  E_RankList_IconShow_Level = 18,
  E_RankList_Unlock_Level = 19,
  E_English_Type = 20,
  E_TournamentSeason_Unlock_level = 21,
  E_Interstitial_AD_Toggle = 22,
};

/// The ids of the FunctionConfig rows.
enum class E_FunctionConfig {
  E_Start = 0,
  E_Swipe_Level = 1,
  E_Spyglass_Level = 2,
  E_Hint_Level = 3,
  E_Shuffle_Level = 4,
  E_DailyReward_Unlock_Leve = 5,
  E_6 = 6,
  E_7 = 7,
  E_DailyLevel_Unlock_Leve = 8,
  E_9 = 9,
  E_MedalAchivement = 10,
  E_11 = 11,
  E_Wheel_Unlock_Leve = 12,
  E_13 = 13,
  E_TournamentSeason_Unlock_level = 14,
  E_RankList_Unlock_Level = 15,
  E_16 = 16,
  E_17 = 17,
  E_18 = 18,
  E_19 = 19,
};

/// The numbered constants and the features' unlock levels. It follows a downloaded configuration.
class ConstantData : public Singleton<ConstantData> {
 public:
  ConstantData();

  /// Empty for an id without a row.
  [[nodiscard]] QString GetConstantData(ConstantID id) const;
  /// -1 for an empty value.
  [[nodiscard]] int GetConstantDataInt(ConstantID id) const;
  /// A level id, or 0 for a feature without a row.
  [[nodiscard]] int GetFunctionUnlockLevel(E_FunctionConfig id) const;

 private:
  void RefreshConstantConfigs();

  std::map<ConstantID, QString> constants_;
  std::map<E_FunctionConfig, int> unlockLevels_;
};

}  // namespace zg
