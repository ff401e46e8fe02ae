/*
 * Makes the mission rows and tasks that the achievement tests share. An empty row is the base, the
 * timed row fills in a window with stages, and Build turns either into a live task with a fresh
 * record.
 */
#pragma once

#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/model/achiviment_record.h"
#include "game/data/config/achievement_tables.h"

namespace zg::test {

/// A mission row that sets nothing; tests fill in what they need.
inline AchievementConfig EmptyMission(int id = 5001) {
  // In these text columns "-1" means that nothing is set, so a test switches on just the condition
  // that it writes.
  AchievementConfig row;
  row.Id = id;
  for (QString* text :
       {&row.startTime,     &row.endTime,     &row.duration,       &row.PropReward,      &row.BadgeAmount,
        &row.ProcessScales, &row.loginDays,   &row.initialLetter,  &row.includeLetter,   &row.lenthWord,
        &row.dailyInterval, &row.reverseWord, &row.horizonWord,    &row.bonusWord,       &row.valideWord,
        &row.zeroFault,     &row.usedHint,    &row.tournamentRank, &row.tournamentScore, &row.newLevel,
        &row.BonusLevel,    &row.MasterTimes, &row.MasterLevel}) {
    *text = "-1";
  }
  row.missionTitle = "108203";
  row.missionDescription = "108204";
  return row;
}

/// A timed mission of three stages, a day each, that began a day ago.
inline AchievementConfig TimedMission(int id = 5001) {
  AchievementConfig row = EmptyMission(id);
  row.startTime = "2026/6/9 00:00:00";
  row.endTime = "2026/6/30 00:00:00";
  // Lists hold one part for each stage, split by semicolons, and their lengths must agree. The
  // second stage pays no props.
  row.duration = "24:00:00;24:00:00;24:00:00";
  row.PropReward = "[10010,30];-1;[10003,1][10002,1]";
  row.BadgeReward = 3;
  row.BadgeAmount = "1;1;2";
  return row;
}

// Returns null if no task is made. OnCreateSuccess follows only a successful creation.
inline std::unique_ptr<AchivimentTaskBase> Build(const AchievementConfig& row) {
  auto task = AchivimentTaskBase::Create(row, PlayerAchivimentRecord::New(row.Id));
  if (task) task->OnCreateSuccess();
  return task;
}

}  // namespace zg::test
