#pragma once

#include "game/data/row.h"

namespace zg {

/// One lucky wheel. Its pools are "id,count,weight" items, joined by "&".
struct WheelConfig {
  ZG_CONFIG_TABLE(WheelConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, startTime);
  ZG_COLUMN(QString, endTime);
  ZG_COLUMN(int, unlockLevel);
  ZG_COLUMN(int, freeCountEveryday);
  ZG_COLUMN(int, levelCountToFree);
  ZG_COLUMN(int, price);
  ZG_COLUMN(QString, giftCount);
  ZG_COLUMN(QString, giftItems);  ///< One prop list for each of giftCount, joined by "_".
  ZG_COLUMN(QString, showItems);
  ZG_COLUMN(QString, freePoolItems);
  ZG_COLUMN(QString, coinPoolItems);
  ZG_COLUMN(QString, welfarePoolItems);
  ZG_COLUMN(int, buyItemID);
  ZG_COLUMN(int, buyItemType);  ///< 0 a frame's chip, 1 an icon's.
  ZG_COLUMN(int, itemPrice);
  ZG_COLUMN(int, buyLimitTime);  ///< Hours after endTime.
  ZG_COLUMN(QString, replaceItem);
  ZG_COLUMN(QString, replaceGiftItems);
};

/// One treasure chest with its stages.
struct PersonalTreasureChestConfig {
  struct Stage {
    ZG_COLUMN(int, missionAmount);   ///< -1: the stage does not exist.
    ZG_COLUMN(QString, propReward);  ///< "[10010,50][10002,1]"
    ZG_COLUMN(QString, chestIcon);
  };

  ZG_CONFIG_TABLE(PersonalTreasureChestConfig);
  ZG_COLUMN(int, ID);
  ZG_COLUMN(QString, startTime);  ///< "-1" for a chest that opens at a level.
  ZG_COLUMN(QString, endTime);
  ZG_COLUMN(int, level);
  ZG_COLUMN(int, window);
  ZG_COLUMN(int, endTimeBefore);
  ZG_COLUMN(int, leftLevel);
  ZG_COLUMN(int, description);
  ZG_COLUMN(int, missionType);  ///< An EventConfig id.
  ZG_COLUMN(QString, missionPara);
  std::array<Stage, 30> stages{};  ///< The columns missionAmount1, propReward1, chestIcon1, missionAmount2 ...
};

/// An offer of props for coins, around a tournament.
struct ExchangeConfig {
  ZG_CONFIG_TABLE(ExchangeConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Type);  ///< 1: during the tournament, else after it.
  ZG_COLUMN(QString, CoinRange);
  ZG_COLUMN(QString, ExchangeID);
  ZG_COLUMN(QString, Count);
  ZG_COLUMN(int, SpendID);
  ZG_COLUMN(int, SpendNum);
  ZG_COLUMN(int, SelectNum);
  ZG_COLUMN(int, RepeatNum);
  ZG_COLUMN(int, LimitTime);  ///< Seconds.
  ZG_COLUMN(int, StartLevel);
};

/// What a staged task counts.
struct EventConfig {
  ZG_CONFIG_TABLE(EventConfig);
  ZG_COLUMN(int, ID);
  ZG_COLUMN(int, eventType);      ///< An EventType.
  ZG_COLUMN(QString, levelMode);  ///< Names of LevelMode, joined by ", ".
  ZG_COLUMN(QString, wordType);   ///< Names of WordType, joined by ", ".
  ZG_COLUMN(int, descriptionTextID);
};

}  // namespace zg
