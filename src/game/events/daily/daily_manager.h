#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/daily_tables.h"
#include "game/data/records/daily_level_day_local_data.h"
#include "game/data/records/daily_level_local_data.h"

namespace zg {

/// The daily puzzles: when they unlock, what today is, which day is played, which level a day gets, and the month
/// themes earned by completing every day of a month. Dates are "MM/dd/yyyy" texts.
class DailyManager : public Singleton<DailyManager> {
 public:
  void Init();
  void RefreshUnlockInfo();
  void TryUnlockDaily();
  /// A bought earlier day stays current until it is completed; a free day until the date changes.
  void CorrectCurrentPlayDate();
  void SetCurrentPlayDateAsToday();
  void GetLevelPool();
  int GetNewLevelID();
  /// An earlier day costs `UnlockDayCost` coins; without them the coin shop opens and nothing else happens.
  void Play(const QString& date);
  void Play(const QDateTime& date) { Play(GetDateStringByDateTime(date)); }
  void FinishDailyLevel();

  [[nodiscard]] bool Unlocked() const;
  /// 1 January 9999 while locked.
  QDateTime UnlockDate();
  [[nodiscard]] QString CurrentPlayDateString() const { return DailyLocalData.CurrentPlayDate; }
  [[nodiscard]] QDateTime CurrentPlayDate() const;
  /// The device's local time while its clock is within an hour of the server's, else the server's.
  [[nodiscard]] static QDateTime TodayDate();
  [[nodiscard]] static QString TodayDateString() { return GetDateStringByDateTime(TodayDate()); }
  /// The date part of the server clock, in UTC.
  [[nodiscard]] static QDate ServerDate();
  [[nodiscard]] bool IsPlayTodayLevel() const { return CurrentPlayDateString() == TodayDateString(); }
  [[nodiscard]] bool TodayLevelCompleted() const { return IsDateCompleted(TodayDateString()); }
  [[nodiscard]] bool CurrentLevelCompleted() const { return IsDateCompleted(CurrentPlayDateString()); }
  [[nodiscard]] int CompletedLevelCount() const;
  [[nodiscard]] int GetUnlockDayCost() const { return UnlockDayCost; }
  const DailyLevelRewardConfig* LastDailyLevelRewardConfig();
  /// The month's row, or none.
  std::optional<DailyLevelRewardConfig> GetRewardConfig(int year, int month);

  [[nodiscard]] std::optional<DailyLevelDayLocalData> GetDayInfo(const QString& date) const;
  [[nodiscard]] std::optional<DailyLevelDayLocalData> GetDayInfo(const QDateTime& date) const {
    return GetDayInfo(GetDateStringByDateTime(date));
  }
  [[nodiscard]] bool IsDateCompleted(const QString& date) const;
  [[nodiscard]] bool IsDateCompleted(const QDateTime& date) const {
    return IsDateCompleted(GetDateStringByDateTime(date));
  }
  [[nodiscard]] static QString GetDateStringByDateTime(const QDateTime& date);
  [[nodiscard]] static QString GetDateStringByDate(QDate date);
  /// One date a month, from the unlock month to the server date's.
  std::vector<QDate> GetMonthsDate();
  [[nodiscard]] static std::vector<QDate> GetMonthsData(QDate firstDay);
  [[nodiscard]] static std::vector<QDate> GetDatesInMonth(int year, int month);
  [[nodiscard]] bool IsMonthCompleteAll(int year, int month) const;
  /// The month's theme, or -1.
  int GetThemeRewardID(QDate date);
  void CheckThemeUnlock();
  void CheckThemeUnlock(QDate month);
  /// The level id of every completed day, each followed by a blank.
  [[nodiscard]] QString GetCompleteLevelIDs() const;
  void LoadDaysInfo();

  DailyLevelLocalData DailyLocalData;
  std::map<QString, DailyLevelDayLocalData> DaysLocalData;
  int UnlockDayCost = 0;

 private:
  void OnMaxMainLevelChange(bool byRemoteData, bool byCompensate);
  void LoadDailyInfo();

  int mUnlockLevelID = 0;
  std::vector<int> mLevelPool;
  std::optional<std::vector<DailyLevelRewardConfig>> dailyLevelRewardConfigs;
  bool daysLoaded_ = false;
};

}  // namespace zg
