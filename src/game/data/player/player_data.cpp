/*
 * Keeps the player's progress, extra words and wallet, and writes changes to the player's database
 * through DataManager. A finished level runs through CurrentLevelFinished, which moves the
 * progress on if the level was a new main one, announces the result by events and clears the extra
 * words. InitPlayerData must come first, because it sets the DataManager that the storing methods
 * use.
 */
#include "game/data/player/player_data.h"

#include <utility>

#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/config/level_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/cloud_keys.h"
#include "game/data/u_player_prefs.h"

namespace zg {
namespace {

constexpr QChar kWordSeparator = u'|';

// Skipping empty parts makes an empty text give an empty list, not a list with one empty word.
QStringList SplitWords(const QString& words) { return words.split(kWordSeparator, Qt::SkipEmptyParts); }

// Puts the separator only between words: "ab" and then "cd" give "ab|cd".
void AppendWord(QString& words, const QString& word) { words += words.isEmpty() ? word : kWordSeparator + word; }

}  // namespace

void PlayerData::InitPlayerData(DataManager& dataMgr, Wallet props) {
  dataMgr_ = &dataMgr;
  wallet_ = std::move(props);
  PlayLevel = CurrentLevel;
  AllCommonLevelFinish = dataMgr.GetBool(kFinishAllLevelsKey, false);
  // A newer configuration can add levels after the player has finished all. With level 300
  // finished and 301 now present, the player moves to 301 and the flag is cleared.
  if (AllCommonLevelFinish && HasLevel(CurrentLevel + 1)) {
    SetProgress(CurrentLevel + 1, /*allFinished=*/false);
    UploadToCloud("Level", CurrentLevel);
  }
}

void PlayerData::InitPlayerData(DataManager& dataMgr, int level, int extraRewardId, int extraWordCount, Wallet props) {
  // These fields are set before the call below, which derives PlayLevel from CurrentLevel.
  CurrentLevel = level;
  ExtraRewardId = extraRewardId;
  ExtraWordCount = extraWordCount;
  InitPlayerData(dataMgr, std::move(props));
}

void PlayerData::OnSyncOne(int index, const QVariant& value) {
  SyncBase::OnSyncOne(index, value);
  StoreRow();
}

QString PlayerData::ToString() const {
  return Format("CurLevel = {0}, Extra word = {1}, Select level = {2}", CurrentLevel, ExtraWordCount, PlayLevel);
}

// CurrentLevel is normally the level still to be passed, so the one before it is the last
// finished. Once all are finished it stays on the last level, which then counts itself. At the
// very first level the answer is 0, not the id before it.
int PlayerData::GetMaxFinishedMainLevel() const {
  if (AllCommonLevelFinish) return CurrentLevel;
  return CurrentLevel == ConfigData::NORAML_GAME_START_ID ? 0 : CurrentLevel - 1;
}

void PlayerData::CurrentLevelFinished() {
  // Both answers are taken before UpdateCurrentLevel moves CurrentLevel, so that LevelBooked
  // describes the level just played.
  const bool isDaily = CommonMethod::IsPlayDailyLevel();
  const bool isNewLevel = !isDaily && CommonMethod::IsPlayNewMainLevelOrMasterLevel();
  if (!isDaily && CommonMethod::IsPlayEndlessLevel()) {
    EventDispatcher::TriggerEvent(EventKey::EndlessLevelBooked);
  } else if (!isDaily && CommonMethod::IsPlayNewMainLevel()) {
    UpdateCurrentLevel();
  }
  EventDispatcher::TriggerEvent(EventKey::LevelBooked, isDaily, isNewLevel);
  EventDispatcher::TriggerEvent(EventKey::E_HeadFrameCheckTask);
  EventDispatcher::TriggerEvent(EventKey::E_BattlePassLevelPassCheck);
  ClearExtraWord();
}

void PlayerData::UpdateCurrentLevel() {
  // After the last level CurrentLevel stays where it is. The flag marks it as finished, and the
  // endless levels open from index 0.
  if (!HasLevel(CurrentLevel + 1)) {
    SetProgress(CurrentLevel, /*allFinished=*/true);
    SetEndlessLevelIndex(0, /*sync=*/true);
    EventDispatcher::TriggerEvent(EventKey::UnlockEndlessLevel);
    return;
  }
  SetProgress(CurrentLevel + 1, /*allFinished=*/false);
  EventDispatcher::TriggerEvent(EventKey::MaxMainLevelChange, false, false);
  UploadToCloud("Level", CurrentLevel);
  UPlayerPrefs::SetInt(kCompleteNormalTotalKey, UPlayerPrefs::GetInt(kCompleteNormalTotalKey) + 1);
}

void PlayerData::SkipLevel(int level, bool skipByRemoteData, bool skipByCompensate) {
  // A number below the first level's id is taken as an offset from that id, so 12 becomes the
  // start id plus 12.
  if (level < ConfigData::NORAML_GAME_START_ID) level += ConfigData::NORAML_GAME_START_ID;
  PlayLevel = level;
  // The flag never outlives a level after this one. The cloud copy has no flag, and a restored last level is taken
  // as passed, since passing it a second time would zero the endless index; a compensation only moves the player on.
  const bool isLast = !HasLevel(qint64{level} + 1);
  SetProgress(level, /*allFinished=*/isLast && (skipByRemoteData || AllCommonLevelFinish));
  EventDispatcher::TriggerEvent(EventKey::MaxMainLevelChange, skipByRemoteData, skipByCompensate);
  EventDispatcher::TriggerEvent(EventKey::LevelSkipped);
  Log::Error(Format("跳关:{0}", level));
}

void PlayerData::SetEndlessLevelIndex(int index, bool sync) {
  EndlessLevelIndex = index;
  StoreRow();
  if (sync) UploadToCloud(CloudKeys::kEndlessLevelIndex, index);
}

QStringList PlayerData::GetExtraWord() const {
  if (CommonMethod::IsPlayNewMainLevelOrMasterLevel()) return GetNewLevelExtraWord();
  return CommonMethod::IsPlayDailyLevel() ? GetDailyLevelExtraWord() : GetPreLevelExtraWord();
}

QStringList PlayerData::GetNewLevelExtraWord() const { return SplitWords(ExtraWord); }

QStringList PlayerData::GetDailyLevelExtraWord() const { return SplitWords(DailyExtraWords); }

QStringList PlayerData::GetPreLevelExtraWord() const { return SplitWords(preLevelExtraWord_); }

// For a new level this is the running total, which goes on growing when ClearNewLevelExtraWord
// empties the words. For other levels it is just the number of words in the current list.
int PlayerData::GetExtraWordTotalCount() const {
  return CommonMethod::IsPlayNewMainLevelOrMasterLevel() ? ExtraWordCount : static_cast<int>(GetExtraWord().size());
}

void PlayerData::AddExtraWord(const QString& word) {
  if (CommonMethod::IsPlayNewMainLevelOrMasterLevel()) {
    AppendWord(ExtraWord, word);
    ++ExtraWordCount;
    StoreRow();
  } else if (CommonMethod::IsPlayDailyLevel()) {
    AppendWord(DailyExtraWords, word);
    StoreRow();
  } else {
    // Words of a level played again live in memory only, so no row is stored.
    AppendWord(preLevelExtraWord_, word);
  }
}

void PlayerData::ClearExtraWord() {
  if (CommonMethod::IsPlayNewMainLevelOrMasterLevel()) {
    ClearNewLevelExtraWord();
  } else if (CommonMethod::IsPlayDailyLevel()) {
    ClearDailyLevelExtraWord();
  } else {
    ClearPreLevelExtraWord();
  }
}

void PlayerData::ClearNewLevelExtraWord() {
  ExtraWord.clear();
  StoreRow();
}

void PlayerData::ClearDailyLevelExtraWord() {
  DailyExtraWords.clear();
  StoreRow();
}

void PlayerData::SetExtraRewardId(int id) {
  ExtraRewardId = id;
  StoreRow();
}

bool PlayerData::HasLevel(qint64 id) const {
  return dataMgr_->LevelCfgSQL().ValueExists(LevelConfig::kTable, "Id", id);
}

// One transaction: with only one of the two stored, the next start would skip a level or repeat one.
void PlayerData::SetProgress(int level, bool allFinished) {
  CurrentLevel = level;
  // The exchange sets the new flag and returns the old one, so the key-value store is written only
  // on a change.
  const bool flagChanged = std::exchange(AllCommonLevelFinish, allFinished) != allFinished;
  dataMgr_->LocalSQLite3Operate().Transaction([&] {
    // SetBool writes to the same player database as StoreRow, which is why one transaction can
    // cover both.
    if (flagChanged) dataMgr_->SetBool(kFinishAllLevelsKey, allFinished);
    return StoreRow();
  });
}

bool PlayerData::StoreRow() { return dataMgr_->LocalSQLite3Operate().UpdateT(*this); }

}  // namespace zg
