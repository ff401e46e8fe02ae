/*
 * Declares the row of one mission's progress, keyed by mission id, with many of its counters kept
 * as text. The default constructor runs the field initialisers from top to bottom, and `LayoutOf`
 * records the columns in that order, so moving or inserting a field moves the columns after it.
 */
#pragma once

#include "game/data/row.h"

namespace zg {

/// The player's progress in one mission.
struct PlayerAchivimentData {
  ZG_TABLE(PlayerAchivimentData);
  ZG_COLUMN(int, AchivimentId);
  ZG_COLUMN(QString, FinishedFlag);
  ZG_COLUMN(bool, IsOutDate);
  ZG_COLUMN(int, LoginDays);
  ZG_COLUMN(QString, InitialLetterWordCount);
  ZG_COLUMN(QString, IncludeLetterWordCount);
  ZG_COLUMN(QString, LenthWordCount);
  ZG_COLUMN(QString, SpecificDailyCompleteCount);
  ZG_COLUMN(QString, ReverseWordCount);
  ZG_COLUMN(QString, HorizonWordCount);
  ZG_COLUMN(QString, BounsWordCount);
  ZG_COLUMN(QString, ValideWordCount);
  ZG_COLUMN(QString, ZeroFaultCount);
  ZG_COLUMN(QString, UsedPropCount);
  ZG_COLUMN(QString, TournamentRank);
  ZG_COLUMN(QString, TournamentScore);
  ZG_COLUMN(QString, CompleteTime);
  ZG_COLUMN(QString, CreateTick);
  ZG_COLUMN(QString, NewLevelCount);
  ZG_COLUMN(QString, BounsLevelCount);
  ZG_COLUMN(int, CurPhase);
  ZG_COLUMN(int, CompleteNum);
  ZG_COLUMN(int, RewardedNum);
};

}  // namespace zg
