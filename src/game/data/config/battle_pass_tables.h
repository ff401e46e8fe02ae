#pragma once

#include "game/data/row.h"

namespace zg {

/// One season of the battle pass, numbered from 1.
struct BattlePassConfig {
  ZG_CONFIG_TABLE(BattlePassConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, startTime);
  ZG_COLUMN(QString, endTime);
  ZG_COLUMN(int, unlockLevel);
  ZG_COLUMN(int, leftLevel);
  ZG_COLUMN(QString, levelCountToReward);  ///< The tiers' thresholds, joined by "&".
  ZG_COLUMN(int, videoCoins);
  ZG_COLUMN(int, videoCoinsNum);
  ZG_COLUMN(QString, battleBg);
};

/// The rewards of one track for one group of players.
struct BattlePassRewardConfig {
  ZG_CONFIG_TABLE(BattlePassRewardConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, productId);
  ZG_COLUMN(QString, condition);  ///< Free: "lowest,highest" level. Paid: the player tags.
  ZG_COLUMN(QString, frameId);
  ZG_COLUMN(QString, iconId);
  ZG_COLUMN(QString, themeId);
  ZG_COLUMN(QString, items);  ///< Tiers joined by "_", their "id,count" items by "&".
  ZG_COLUMN(QString, frameIdReplace);
  ZG_COLUMN(QString, iconIdReplace);
  ZG_COLUMN(QString, themeIdReplace);
  ZG_COLUMN(int, type);  ///< 1 free, 2 paid.
};

/// A head frame and the task that unlocks it. -1 marks the targets that it does not use.
struct HeadFrameConfig {
  ZG_CONFIG_TABLE(HeadFrameConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, FrameID);
  ZG_COLUMN(QString, ChipID);
  ZG_COLUMN(int, ChipSynthetiseNum);
  ZG_COLUMN(int, LevelNum);
  ZG_COLUMN(int, LoginDays);
  ZG_COLUMN(int, DailyCompleteDays);
  ZG_COLUMN(int, MedalNum);
  ZG_COLUMN(int, TrophyNum);
  ZG_COLUMN(int, TourScore);
  ZG_COLUMN(QString, UnlockDes);
};

/// A head icon and the chips that unlock it.
struct HeadIconConfig {
  ZG_CONFIG_TABLE(HeadIconConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, ChipID);
  ZG_COLUMN(int, NeedChipCount);
  ZG_COLUMN(int, GetWayDescription);
};

}  // namespace zg
