#pragma once

#include "game/data/row.h"

namespace zg {

/// One mission. "-1" marks a column that it does not use; conditions list their stages with ";".
struct AchievementConfig {
  ZG_CONFIG_TABLE(AchievementConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, startTime);
  ZG_COLUMN(QString, endTime);
  ZG_COLUMN(QString, duration);  ///< "h:m:s" for each stage.
  ZG_COLUMN(int, missionType);
  ZG_COLUMN(QString, missionTitle);
  ZG_COLUMN(QString, missionDescription);
  ZG_COLUMN(int, BadgeReward);     ///< The medal's item id.
  ZG_COLUMN(int, keyReward);       ///< A ChestConfig id.
  ZG_COLUMN(QString, PropReward);  ///< "[id,count][id,count]" or "-1" for each stage.
  ZG_COLUMN(QString, BadgeAmount);
  ZG_COLUMN(QString, ProcessScales);
  ZG_COLUMN(int, VisiableRule);   ///< 1: shown only once all main levels are passed.
  ZG_COLUMN(int, bonusValid);     ///< -1: extra words do not count.
  ZG_COLUMN(QString, loginDays);  ///< "[start,step,end]" blocks, as in MasterTimes and MasterLevel.
  ZG_COLUMN(QString, initialLetter);
  ZG_COLUMN(QString, includeLetter);
  ZG_COLUMN(QString, lenthWord);
  ZG_COLUMN(QString, dailyInterval);
  ZG_COLUMN(QString, reverseWord);
  ZG_COLUMN(QString, horizonWord);
  ZG_COLUMN(QString, bonusWord);
  ZG_COLUMN(QString, valideWord);
  ZG_COLUMN(QString, zeroFault);
  ZG_COLUMN(QString, usedHint);
  ZG_COLUMN(QString, tournamentRank);
  ZG_COLUMN(QString, tournamentScore);
  ZG_COLUMN(QString, newLevel);
  ZG_COLUMN(QString, BonusLevel);
  ZG_COLUMN(QString, MasterTimes);
  ZG_COLUMN(QString, MasterLevel);
};

/// The background that a medal gets from a number of copies on, in rising order.
struct BadgeLevelConfig {
  ZG_CONFIG_TABLE(BadgeLevelConfig);
  ZG_COLUMN(int, Level);
  ZG_COLUMN(QString, LevelName);
  ZG_COLUMN(int, NeedbadgeNum);
  ZG_COLUMN(QString, LevelIcon);
  ZG_COLUMN(QString, LevelColor);
};

/// A tab, section or group of the badge case.
struct BadgeCaseStructure {
  ZG_CONFIG_TABLE(BadgeCaseStructure);
  ZG_COLUMN(int, id);
  ZG_COLUMN(int, parent);  ///< 0 for a tab.
  ZG_COLUMN(int, name);
  ZG_COLUMN(QString, badge);  ///< A group's medal ids, joined by ",".
};

/// One stage of the chain of prop tasks. The first row is the first stage.
struct PropConsumeTaskConfig {
  ZG_CONFIG_TABLE(PropConsumeTaskConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, propID);
  ZG_COLUMN(int, propNum);
  ZG_COLUMN(QString, rewardIDs);
  ZG_COLUMN(QString, rewardNums);
  ZG_COLUMN(int, taskTime);  ///< Seconds.
  ZG_COLUMN(int, nextTaskId);
  ZG_COLUMN(int, taskDesId);
};

}  // namespace zg
