#pragma once

#include <QString>

namespace zg {

/// Where a credit came from. Reports carry the member's name, so names and order are fixed.
enum class PropFrom {
  Unknown,
  DailyReward,
  UserGuide,
  Turnable,
  Item,
  Chapter,
  Letters,
  ExtraWord,
  Shop,
  FbLogin,
  Achievement,
  SlotMachine,
  WatchAds,
  Hallowmas,
  Command,
  GmCommand,
  DailyGame,
  Tournament,
  ReturnReward,
  AdFlyIcon,
  AdFreeProp,
  TournamentSoloReward,
  BadgeMission,
  Compensate,
  Exchange,
  WheelFree,
  WheelCoin,
  WheelGift,
  WheelEndBuy,
  AppleLogin,
  BattlePass,
  HeadFrame,
  ATTAgreeReward,
  ExchangeEnd,
  SoloReward,
  BeeProp,
  BadgeTournament,
  WeekTournament,
  WeekendTournament,
  WeekSoloReward,
  PropConsumeTask,
};

/// Such as "DailyReward".
QString PropFromName(PropFrom from);

}  // namespace zg
