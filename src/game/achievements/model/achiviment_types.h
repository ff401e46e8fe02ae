#pragma once

#include <QDateTime>
#include <QString>

namespace zg {

/// What a mission counts. The values are stored, so the order stays.
enum class AchivimentConditionType {
  condition_unknow,
  condition_loginDays,
  condition_initialLetter,
  condition_includeLetter,
  condition_lenthWord,
  condition_specificDaily,
  condition_reverseWord,
  condition_horizonWord,
  condition_bonusWord,
  condition_valideWord,
  condition_zeroFault,
  condition_usedHint,
  condition_newLevel,
  condition_tournamentRank,
  condition_tournamentScore,
  condition_bonusLevel,
  condition_masterLevel,
  condition_masterTimes,
  condition_end,
};

/// The kind of a mission: timed missions have a fixed number of stages; the others run on for good.
enum class TaskType { Task_Unknow, Task_Login, Task_MasterLevel, Task_MasterTimes, Task_LimitTime, Task_UnlimitTime };

/// The kind of level that a finished level counts as.
enum class LevelType { None, MainLevel, DailyLevel };

/// What one counted play event tells the conditions. Fields that an event does not carry keep their defaults.
struct AchivimentCheckArgument {
  QString Word;
  bool IsBouns = false;
  bool IsHorizontal = false;
  bool IsReverse = false;
  QDateTime CompleteDaily;
  int TournamentRank = 0;
  int TournamentScore = 0;
  LevelType CompleteLevelType = LevelType::None;
  int BounsCountOnFinishLevel = 0;
};

/// How far one condition of a mission has come.
struct AchivimentProgress {
  AchivimentConditionType Type = AchivimentConditionType::condition_unknow;
  int Cur = 0;
  int Total = 0;

  /// 0 for a condition without a target, which cannot be divided by.
  [[nodiscard]] double Percentage() const { return Total == 0 ? 0.0 : static_cast<double>(Cur) / Total; }
};

/// The name of a condition type, as the analytics rows carry it.
QString ConditionTypeName(AchivimentConditionType type);

}  // namespace zg
