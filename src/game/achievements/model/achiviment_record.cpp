/*
 * Holds one mission's progress twice: as count texts in `row_`, which are saved and sent to the
 * cloud, and as numbers in `lists_`, which are counted on. `ParseData` fills the numbers from the
 * texts; a count change goes the other way, number first, then its text, then the whole row to the
 * local database. `kTexts` ties the two together, since one index picks both a row member and its
 * list. `CurPhase` decides how many numbers a text holds and which of them changes, so it has to
 * be set before texts are parsed or written.
 */
#include "game/achievements/model/achiviment_record.h"

#include "game/achievements/model/achiviment_time.h"
#include "game/data/data_manager.h"
#include "game/online/cloud/sync_records.h"

namespace zg {
namespace {

using TextMember = QString PlayerAchivimentData::*;

// In the order of CountColumn, which is the cloud's.
constexpr std::array<TextMember, kCountColumns> kTexts{
    &PlayerAchivimentData::InitialLetterWordCount, &PlayerAchivimentData::IncludeLetterWordCount,
    &PlayerAchivimentData::LenthWordCount,         &PlayerAchivimentData::SpecificDailyCompleteCount,
    &PlayerAchivimentData::ReverseWordCount,       &PlayerAchivimentData::HorizonWordCount,
    &PlayerAchivimentData::BounsWordCount,         &PlayerAchivimentData::ValideWordCount,
    &PlayerAchivimentData::ZeroFaultCount,         &PlayerAchivimentData::UsedPropCount,
    &PlayerAchivimentData::TournamentRank,         &PlayerAchivimentData::TournamentScore,
    &PlayerAchivimentData::NewLevelCount,          &PlayerAchivimentData::BounsLevelCount,
};

std::size_t IndexOf(CountColumn column) { return static_cast<std::size_t>(column); }

void ZeroAll(PlayerAchivimentData& row) {
  for (const TextMember text : kTexts) row.*text = "0";
}

}  // namespace

PlayerAchivimentRecord::PlayerAchivimentRecord(const PlayerAchivimentData& row) : row_(row) { ParseData(); }

PlayerAchivimentRecord PlayerAchivimentRecord::New(int id) {
  PlayerAchivimentRecord record;
  record.row_.AchivimentId = id;
  record.row_.CreateTick = AchivimentTime::ToRecordText(AchivimentTime::Now());
  ZeroAll(record.row_);
  record.ParseData();
  return record;
}

PlayerAchivimentRecord PlayerAchivimentRecord::Restore(int id, const QString& finishedFlag, const QString& completeTime,
                                                       int loginDays, int stage, int completeNum, int rewardedNum) {
  PlayerAchivimentRecord record;
  record.row_.AchivimentId = id;
  record.row_.FinishedFlag = finishedFlag;
  record.row_.CompleteTime = completeTime;
  record.row_.LoginDays = loginDays;
  record.row_.CurPhase = std::max(stage, 0);
  record.row_.CompleteNum = completeNum;
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // With 3 completed, a claimed count of 5 becomes 3.
  record.row_.RewardedNum = std::clamp(rewardedNum, 0, std::max(completeNum, 0));
  // Without this a timed mission in its first stage would have no start, and would run out at once.
  record.row_.CreateTick = AchivimentTime::ToRecordText(AchivimentTime::Now());
  // A single "0" is enough at any stage, because `ParseData` pads the lists: at stage 2 each
  // becomes 0, 0, 0.
  ZeroAll(record.row_);
  record.ParseData();
  return record;
}

QString& PlayerAchivimentRecord::Text(CountColumn column) { return row_.*kTexts.at(IndexOf(column)); }
const QString& PlayerAchivimentRecord::Text(CountColumn column) const { return row_.*kTexts.at(IndexOf(column)); }

// Leaves every list with at least `CurPhase` + 1 numbers, which is what lets `AddCount` and
// `SetCount` index the current stage. At stage 2 the text "4;x" reads as 4, 0, 0. Empty pieces are
// dropped and not read as zeros, so "4;;7" gives 4, 7, 0.
void PlayerAchivimentRecord::ParseData() {
  const auto stages = static_cast<std::size_t>(std::max(row_.CurPhase, 0) + 1);
  for (std::size_t i = 0; i < kCountColumns; ++i) {
    std::vector<int>& list = lists_.at(i);
    list.clear();
    for (const QString& piece : (row_.*kTexts.at(i)).split(';', Qt::SkipEmptyParts)) {
      bool ok = false;
      const int value = piece.trimmed().toInt(&ok);
      list.push_back(ok ? value : 0);
    }
    if (list.size() < stages) list.resize(stages, 0);
  }
}

void PlayerAchivimentRecord::CheckUpdate() {
  const QString& flags = row_.FinishedFlag;
  if (flags.isEmpty()) return;
  // A '0' at the end is not counted as completed, and the last '2' marks how far claims have gone:
  // "2210" gives 3 completed and 2 claimed.
  row_.CompleteNum = std::max(static_cast<int>(flags.size()) - (flags.endsWith('0') ? 1 : 0), 0);
  row_.RewardedNum = static_cast<int>(flags.lastIndexOf('2')) + 1;
  // Both numbers must be taken before this, as `flags` refers to the same string. Once it is
  // empty, later calls return at once and leave the numbers alone.
  row_.FinishedFlag.clear();
  Store();
}

// Numbers past the current stage stay out of the text: 4, 1, 9 at stage 1 gives "4;1".
QString PlayerAchivimentRecord::FormatList(const std::vector<int>& list) const {
  QStringList pieces;
  for (int i = 0; i <= row_.CurPhase && i < static_cast<int>(list.size()); ++i) pieces << QString::number(list.at(i));
  return pieces.join(';');
}

void PlayerAchivimentRecord::EnterNewStage() {
  for (std::size_t i = 0; i < kCountColumns; ++i) {
    std::vector<int>& list = lists_.at(i);
    list.resize(static_cast<std::size_t>(row_.CurPhase) + 1, 0);
    row_.*kTexts.at(i) = FormatList(list);
  }
}

// The stage goes up first because `EnterNewStage` sizes the lists from it. A text "4" at stage 0
// becomes "4;0" at stage 1, so the old count is kept and counting starts again from zero.
void PlayerAchivimentRecord::UpdateStage() {
  ++row_.CurPhase;
  EnterNewStage();
  Store();
}

void PlayerAchivimentRecord::UpdateLoginDays() {
  ++row_.LoginDays;
  Store();
}

void PlayerAchivimentRecord::UpdateValue(int completeNum, int rewardNum, const QString& completeTime, int loginDays) {
  row_.CompleteNum = completeNum;
  row_.RewardedNum = rewardNum;
  row_.CompleteTime = completeTime;
  row_.LoginDays = loginDays;
  Store();
}

void PlayerAchivimentRecord::DoComplete(int num) {
  row_.CompleteNum = num;
  row_.CompleteTime = AchivimentTime::ToRecordText(AchivimentTime::Now());
  Store();
}

void PlayerAchivimentRecord::DoReward() {
  ++row_.RewardedNum;
  Store();
}

void PlayerAchivimentRecord::SetOutDate() {
  row_.IsOutDate = true;
  Store();
}

// The text is refreshed before storing, since `Store` writes `row_` and not `lists_`.
void PlayerAchivimentRecord::WriteCounts(CountColumn column) {
  Text(column) = FormatList(lists_.at(IndexOf(column)));
  Store();
}

void PlayerAchivimentRecord::AddCount(CountColumn column) {
  lists_.at(IndexOf(column)).at(static_cast<std::size_t>(row_.CurPhase)) += 1;
  WriteCounts(column);
}

void PlayerAchivimentRecord::SetCount(CountColumn column, int value) {
  lists_.at(IndexOf(column)).at(static_cast<std::size_t>(row_.CurPhase)) = value;
  WriteCounts(column);
}

const std::vector<int>& PlayerAchivimentRecord::Counts(CountColumn column) const { return lists_.at(IndexOf(column)); }

// Gives 0 where the list is too short, as in a default-built record that has not been parsed,
// while `AddCount` and `SetCount` would throw there.
int PlayerAchivimentRecord::CurrentCount(CountColumn column) const {
  const std::vector<int>& list = Counts(column);
  const auto stage = static_cast<std::size_t>(row_.CurPhase);
  return stage < list.size() ? list.at(stage) : 0;
}

QString PlayerAchivimentRecord::ConditionToString() const {
  QStringList texts;
  for (const TextMember text : kTexts) texts << row_.*text;
  return texts.join('&');
}

// `CurPhase` must be set first, as a missing piece gets one zero for each stage, "0;0;0" at stage
// 2. Pieces beyond the last column are ignored. `lists_` keeps its old numbers until `ParseData`
// runs.
void PlayerAchivimentRecord::SetConditionString(const QStringList& texts) {
  QStringList zeros;
  for (int i = 0; i <= row_.CurPhase; ++i) zeros << "0";
  for (std::size_t i = 0; i < kCountColumns; ++i) {
    row_.*kTexts.at(i) =
        static_cast<qsizetype>(i) < texts.size() ? texts.at(static_cast<qsizetype>(i)) : zeros.join(';');
  }
}

// The creation time and the out-of-date mark are not copied, so a record rebuilt from this form
// needs a new start time.
AchivimentProgressSyncData PlayerAchivimentRecord::ToSyncData() const {
  AchivimentProgressSyncData cloud;
  cloud.MissionId = row_.AchivimentId;
  cloud.FinishedFlag = row_.FinishedFlag;
  cloud.LoginDays = row_.LoginDays;
  cloud.CompleteTime = row_.CompleteTime;
  cloud.ConditionStr = ConditionToString();
  cloud.stage = row_.CurPhase;
  cloud.CompleteNum = row_.CompleteNum;
  cloud.RewardedNum = row_.RewardedNum;
  return cloud;
}

void PlayerAchivimentRecord::Store() const { DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(row_); }

}  // namespace zg
