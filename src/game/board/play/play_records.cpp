/*
 * Keeps the wrong swipes and the words already counted in the player prefs, with a copy in memory.
 * Changes are written through at once, so nothing has to be saved on leaving a level. The keys
 * depend on the kind of level at the time of the call, so Load has to run once the level is chosen
 * and before anything is counted.
 */
#include "game/board/play/play_records.h"

#include <QDate>

#include "game/core/common_method.h"
#include "game/data/u_player_prefs.h"
#include "game/events/daily/daily_manager.h"

namespace zg {
namespace {

constexpr auto kWrongTimesKey = "MaxNormalLevelWrongTimes";
constexpr auto kDailyWrongTimesKey = "DailyLevelWrongTimesInfo";
constexpr auto kFoundWordsKey = "NormalArchiveProgressBackUp";
constexpr QChar kSeparator = u'&';

bool IsNewLevel() { return CommonMethod::IsPlayNewMainLevelOrMasterLevel(); }

constexpr auto kRecordDateFormat = "yyyy-MM-dd";
constexpr auto kEarlierRecordDateFormat = "MM/dd/yyyy";  ///< as earlier versions wrote it

QDate PlayDate() { return DailyManager::Instance().CurrentPlayDate().date(); }

QDate RecordDate(const QString& text) {
  const QDate date = QDate::fromString(text, kRecordDateFormat);
  return date.isValid() ? date : QDate::fromString(text, kEarlierRecordDateFormat);
}

// Skipping empty parts turns an empty string into an empty list, not a list of one empty word.
QStringList ReadList(const char* key) { return UPlayerPrefs::GetString(key).split(kSeparator, Qt::SkipEmptyParts); }

int LoadDailyWrongTimes() {
  const QStringList record = ReadList(kDailyWrongTimesKey);
  // The record is a play date and a count, joined by the separator. One from another date, or one
  // that cannot be read, is wiped and the count starts again at 0.
  if (record.size() >= 2 && RecordDate(record[0]) == PlayDate()) return CommonMethod::TryParseInt(record[1]);
  if (!record.isEmpty()) UPlayerPrefs::SetString(kDailyWrongTimesKey, {});
  return 0;
}

}  // namespace

void PlayRecords::Load() {
  *this = {};
  if (IsNewLevel()) {
    wrongTimes_ = UPlayerPrefs::GetInt(kWrongTimesKey);
    foundWords_ = ReadList(kFoundWordsKey);
  } else if (CommonMethod::IsPlayDailyLevel()) {
    wrongTimes_ = LoadDailyWrongTimes();
  }
}

void PlayRecords::Clear() {
  *this = {};
  if (IsNewLevel()) {
    UPlayerPrefs::SetInt(kWrongTimesKey, 0);
    UPlayerPrefs::SetString(kFoundWordsKey, {});
  } else if (CommonMethod::IsPlayDailyLevel()) {
    UPlayerPrefs::SetString(kDailyWrongTimesKey, {});
  }
}

void PlayRecords::CountWrongSwipe() {
  // A replayed level matches neither branch, so its count stays at the 0 that Load set.
  if (IsNewLevel()) {
    UPlayerPrefs::SetInt(kWrongTimesKey, ++wrongTimes_);
  } else if (CommonMethod::IsPlayDailyLevel()) {
    UPlayerPrefs::SetString(kDailyWrongTimesKey,
                            PlayDate().toString(kRecordDateFormat) + kSeparator + QString::number(++wrongTimes_));
  }
}

void PlayRecords::SaveFoundWordsInMaxNormalLevel(const QString& word) {
  if (!IsNewLevel() || foundWords_.contains(word)) return;
  foundWords_ << word;
  UPlayerPrefs::SetString(kFoundWordsKey, foundWords_.join(kSeparator));
}

bool PlayRecords::IsAlreadyFound(const QString& word) const { return IsNewLevel() && foundWords_.contains(word); }

}  // namespace zg
