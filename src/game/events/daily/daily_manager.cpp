/*
 * Runs the daily puzzles on two sets of records: one general record with the unlock date, the play
 * date and the levels already used, and one record per day, keyed by date text. Init loads both
 * before anything reads them, then settles the unlock, the play date, the level pool and the month
 * themes. Play makes a date current and gives it a level on its first play; FinishDailyLevel later
 * marks the record of that current date. Changes to the records go through the functions in
 * zg::daily, which also pass them to the cloud copy, except for a new day, which Play stores
 * itself.
 */
#include "game/events/daily/daily_manager.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/rows/board_facts.h"
#include "game/analytics/statistics_utils.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/events/daily/daily_records.h"
#include "game/home/themes/theme_manager.h"
#include "game/online/cloud/sync_helpers.h"
#include "game/online/cloud/sync_records.h"

namespace zg {
namespace {

constexpr auto kDateFormat = "MM/dd/yyyy";

// An empty or unreadable text becomes 1 January 1970, so callers get a valid date that lies before
// any real play date.
QDateTime ReadDate(const QString& text) {
  const QDate date = QDate::fromString(text, kDateFormat);
  return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime(QDate(1970, 1, 1), QTime(0, 0));
}

}  // namespace

// The order matters. RefreshUnlockInfo before LoadDailyInfo would see an empty unlock date and
// stamp today's over the stored one. CorrectCurrentPlayDate and CheckThemeUnlock ask which days
// are completed, so they need LoadDaysInfo first.
void DailyManager::Init() {
  EventDispatcher::AddEventListener(EventKey::LevelBooked, this, [this](bool isDaily, bool) {
    if (isDaily) FinishDailyLevel();
  });
  EventDispatcher::AddEventListener(EventKey::MaxMainLevelChange, this, &DailyManager::OnMaxMainLevelChange);
  UnlockDayCost = ConstantData::Instance().GetConstantDataInt(ConstantID::E_DailyLevelUnlockCost);
  LoadDailyInfo();
  LoadDaysInfo();
  RefreshUnlockInfo();
  CorrectCurrentPlayDate();
  GetLevelPool();
  CheckThemeUnlock();
}

// The general record is a single row. On first use the table is created with a default row and
// read back; if that still yields nothing, a default record in memory serves.
void DailyManager::LoadDailyInfo() {
  SQLite3Operate& db = DataManager::Instance().LocalSQLite3Operate();
  std::vector<DailyLevelLocalData> rows = db.SelectArrayT<DailyLevelLocalData>();
  if (rows.empty()) {
    db.CreateTable<DailyLevelLocalData>(true);
    db.InsertT(DailyLevelLocalData());
    rows = db.SelectArrayT<DailyLevelLocalData>();
  }
  DailyLocalData = rows.empty() ? DailyLevelLocalData() : rows.front();
}

void DailyManager::LoadDaysInfo() {
  DaysLocalData.clear();
  for (DailyLevelDayLocalData& day :
       DataManager::Instance().LocalSQLite3Operate().SelectArrayT<DailyLevelDayLocalData>()) {
    // If two rows carry the same date, the later one read wins.
    DaysLocalData.insert_or_assign(day.Date, std::move(day));
  }
  // Lets GetDayInfo tell "not loaded yet" from "no record of this day".
  daysLoaded_ = true;
}

void DailyManager::RefreshUnlockInfo() {
  mUnlockLevelID = ConstantData::Instance().GetFunctionUnlockLevel(E_FunctionConfig::E_DailyLevel_Unlock_Leve);
  TryUnlockDaily();
}

// The player has to be past the unlock level: with 20, a current level of 20 is still locked and
// 21 is not.
bool DailyManager::Unlocked() const { return mUnlockLevelID < DataManager::Player().CurrentLevel; }

// The stored unlock date makes this happen once; later calls return before the event is triggered
// again.
void DailyManager::TryUnlockDaily() {
  if (!Unlocked() || !DailyLocalData.UnlockDate.isEmpty()) return;
  daily::SetUnlockDate(DailyLocalData, TodayDateString());
  SetCurrentPlayDateAsToday();
  EventDispatcher::TriggerEvent(EventKey::E_DailyLevelUnlocked);
}

// Not a plain getter: the first call after the level is reached can write the unlock date, move
// the play date to today and trigger the unlock event.
QDateTime DailyManager::UnlockDate() {
  if (!Unlocked()) return {QDate(9999, 1, 1), QTime(0, 0)};
  if (DailyLocalData.UnlockDate.isEmpty()) TryUnlockDaily();
  return ReadDate(DailyLocalData.UnlockDate);
}

QDateTime DailyManager::CurrentPlayDate() const { return ReadDate(DailyLocalData.CurrentPlayDate); }

QDateTime DailyManager::TodayDate() {
  const QDateTime device = DeviceClock::UtcNow();
  const QDateTime server = GameManager::Instance().ServerTime();
  // The difference may go either way, and exactly an hour still counts as close. With the server
  // at 12:00 UTC, a device at 13:00 UTC gives local time and one at 13:01 the server's.
  if (std::abs(device.secsTo(server)) <= 3600) return DeviceClock::Now();
  return server.toUTC();
}

QDate DailyManager::ServerDate() { return GameManager::Instance().ServerTime().toUTC().date(); }

QString DailyManager::GetDateStringByDateTime(const QDateTime& date) { return date.date().toString(kDateFormat); }
QString DailyManager::GetDateStringByDate(QDate date) { return date.toString(kDateFormat); }

void DailyManager::CorrectCurrentPlayDate() {
  if (!Unlocked()) return;
  // A bought day is kept only while it is not later than the server's date; otherwise the play
  // date falls back to today.
  if (DailyLocalData.CurrentLevelIsBuy && !CurrentLevelCompleted() && CurrentPlayDate().date() <= ServerDate()) return;
  SetCurrentPlayDateAsToday();
}

// Today is never marked as bought. If today is already current, the record stays untouched.
void DailyManager::SetCurrentPlayDateAsToday() { daily::SetCurrentPlayDate(DailyLocalData, TodayDateString(), false); }

// Rebuilds the pool from the current random index, less the levels already given out. The query's
// order is kept, which GetNewLevelID relies on for index 0.
void DailyManager::GetLevelPool() {
  const std::vector<int> appeared = daily::GetAppearedLevels(DailyLocalData);
  mLevelPool.clear();
  for (const LevelConfig& level : daily::GetLevelsInCurrentRandomIndex(DailyLocalData)) {
    if (std::ranges::find(appeared, level.Id) == appeared.end()) mLevelPool.push_back(level.Id);
  }
}

int DailyManager::GetNewLevelID() {
  // With every level of this index used, move to the next one, which also clears the list of used
  // levels.
  if (mLevelPool.empty()) {
    daily::AddLevelRandomIndex(DailyLocalData);
    GetLevelPool();
  }
  // Even the new index has no levels: return the first daily id, without recording it as used.
  if (mLevelPool.empty()) {
    Log::Error("Level pool is empty!");
    return ConfigData::DAILY_GAME_START_ID;
  }
  // Index 0 hands out its levels in pool order; later indexes pick at random.
  const int index = DailyLocalData.LevelRandomIndex == 0 ? 0 : Random::Range(0, static_cast<int>(mLevelPool.size()));
  const int id = mLevelPool[index];
  // The record and the pool change together, so a pool rebuilt after a restart holds the same
  // remaining levels.
  daily::AddAppearedLevel(DailyLocalData, id);
  mLevelPool.erase(mLevelPool.begin() + index);
  return id;
}

// Playing the current date again or switching to today costs nothing. The payment comes before any
// change, so a refused one leaves the play date and the records as they were.
void DailyManager::Play(const QString& date) {
  if (date != CurrentPlayDateString()) {
    bool bought = false;
    if (date != TodayDateString()) {
      if (!DataManager::Player().DebitBalance(UnlockDayCost)) return;
      BQAnalyReport::PutCoinConsumeNew("daily25", UnlockDayCost);
      StatisticsUtils::Instance().OnBuyDaily(date);
      bought = true;
    }
    daily::SetCurrentPlayDate(DailyLocalData, date, bought);
  }
  auto found = DaysLocalData.find(date);
  // A day gets its level on its first play and keeps it, so a replay loads the same one. The
  // record is stored before the level starts.
  if (found == DaysLocalData.end()) {
    DailyLevelDayLocalData day;
    day.Date = date;
    day.LevelID = GetNewLevelID();
    day.Completed = false;
    DataManager::Instance().LocalSQLite3Operate().InsertT(day);
    DailySyncHelper::UpdateDailyDayData(day.Date, daily::ToString(day));
    found = DaysLocalData.emplace(date, day).first;
  }
  DataManager::Player().PlayLevel = found->second.LevelID;
  GameSceneController::Instance().InitLevel(found->second.LevelID, true, false);
}

void DailyManager::FinishDailyLevel() {
  const auto found = DaysLocalData.find(CurrentPlayDateString());
  if (found == DaysLocalData.end()) {
    // A daily level started by other means than a day of the calendar: no day is marked, and nothing of it goes to
    // the cloud copy, since no day gave it its level.
    Log::Error("FinishDailyLevel: no record of the play date " + CurrentPlayDateString());
  } else {
    // Set before CompletedLevelCount runs, so the uploaded count includes this day: 4 days done
    // before give 5.
    found->second.Completed = true;
    daily::CompleteLevel(found->second, CompletedLevelCount());
  }

  const bq::BoardFacts board = bq::BoardFacts::Read();
  // Each call takes the next slowest answer, so the three run as separate statements; as arguments
  // of one call their order would be unspecified.
  const BQAnalyReport::AnswerTime slowest = bq::BoardFacts::TakeSlowestAnswer();
  const BQAnalyReport::AnswerTime second = bq::BoardFacts::TakeSlowestAnswer();
  const BQAnalyReport::AnswerTime third = bq::BoardFacts::TakeSlowestAnswer();
  BQAnalyReport::PutLevelPass(true, DataManager::Player().GetExtraWordTotalCount(), board.passLevelTimes,
                              board.answerThisTime, slowest, second, third, CurrentPlayDateString());
  // Comes after the day is marked, so listeners already find it completed.
  EventDispatcher::TriggerEvent(EventKey::E_FinishDailyLevel, CurrentPlayDateString());
}

int DailyManager::CompletedLevelCount() const {
  return static_cast<int>(
      std::ranges::count_if(DaysLocalData, [](const auto& entry) { return entry.second.Completed; }));
}

// The table is read on the first call and kept; the pointer refers to that kept list. An empty
// table gives null.
const DailyLevelRewardConfig* DailyManager::LastDailyLevelRewardConfig() {
  if (!dailyLevelRewardConfigs)
    dailyLevelRewardConfigs = DataManager::Instance().SelectConfigArrayT<DailyLevelRewardConfig>();
  return dailyLevelRewardConfigs->empty() ? nullptr : &dailyLevelRewardConfigs->back();
}

std::optional<DailyLevelRewardConfig> DailyManager::GetRewardConfig(int year, int month) {
  // The key has no leading zero: March 2025 is "2025/3".
  return DataManager::Instance().SelectConfigById<DailyLevelRewardConfig>(Format("{0}/{1}", year, month));
}

// Before the days are loaded this gives a default record, not nullopt; nullopt means that the
// loaded days hold no such date.
std::optional<DailyLevelDayLocalData> DailyManager::GetDayInfo(const QString& date) const {
  if (!daysLoaded_) return DailyLevelDayLocalData();
  const auto found = DaysLocalData.find(date);
  if (found == DaysLocalData.end()) return std::nullopt;
  return found->second;
}

bool DailyManager::IsDateCompleted(const QString& date) const {
  const auto found = DaysLocalData.find(date);
  return found != DaysLocalData.end() && found->second.Completed;
}

std::vector<QDate> DailyManager::GetMonthsDate() { return GetMonthsData(UnlockDate().date()); }

std::vector<QDate> DailyManager::GetMonthsData(QDate firstDay) {
  const QDate server = ServerDate();
  // Covers the locked state, whose unlock date lies in the year 9999: the list is then just the
  // server's date.
  if (server < firstDay) return {server};
  std::vector<QDate> months;
  // Compares months and ignores days. From 20 November 2024 to 5 January 2025 the differences are
  // 2, 1 and 0, so January is listed although its 20th is still to come.
  for (QDate d = firstDay; (server.year() - d.year()) * 12 + server.month() - d.month() >= 0; d = d.addMonths(1)) {
    months.push_back(d);
  }
  return months;
}

std::vector<QDate> DailyManager::GetDatesInMonth(int year, int month) {
  std::vector<QDate> dates;
  const QDate first(year, month, 1);
  for (int day = 1; day <= first.daysInMonth(); ++day) dates.emplace_back(year, month, day);
  return dates;
}

// Every calendar day counts, including those of the first month that lie before the unlock date.
bool DailyManager::IsMonthCompleteAll(int year, int month) const {
  return std::ranges::all_of(GetDatesInMonth(year, month),
                             [this](QDate date) { return IsDateCompleted(GetDateStringByDate(date)); });
}

int DailyManager::GetThemeRewardID(QDate date) {
  const std::optional<DailyLevelRewardConfig> row = GetRewardConfig(date.year(), date.month());
  if (!row || row->RewardIDs.isEmpty()) return -1;
  // Only the last id of the list can be the theme: "3&5&101" tests 101.
  const int last = CommonMethod::TryParseListInt(row->RewardIDs, '&').back();
  return ThemeManager::Instance().IsThemeID(last) ? last : -1;
}

void DailyManager::CheckThemeUnlock() {
  for (const QDate month : GetMonthsDate()) CheckThemeUnlock(month);
}

void DailyManager::CheckThemeUnlock(QDate month) {
  if (!IsMonthCompleteAll(month.year(), month.month())) return;
  const int theme = GetThemeRewardID(month);
  // The ownership test lets the check be repeated, as on each Init, without unlocking a theme
  // twice.
  if (theme != -1 && !ThemeManager::Instance().IsThemeOwned(theme)) ThemeManager::Instance().UnlockTheme(theme, false);
}

// Follows the map's text order, which is not chronological: "01/05/2025" sorts before
// "12/31/2024".
QString DailyManager::GetCompleteLevelIDs() const {
  QString ids;
  for (const auto& [date, day] : DaysLocalData) {
    if (day.Completed) ids += Format("{0} ", day.LevelID);
  }
  return ids;
}

void DailyManager::OnMaxMainLevelChange(bool byRemoteData, bool /*byCompensate*/) {
  // Progress from remote data does not stamp an unlock date here; if none is stored, the next
  // UnlockDate call does.
  if (!byRemoteData) TryUnlockDaily();
}

}  // namespace zg
