/*
 * Builds a mission from its table row and its stored record, counts game events into its
 * conditions and pays out completed stages. The constructor reads rewards, medal counts and toast
 * marks, then turns the set columns into conditions. Events enter through CheckCondition, which
 * announces progress and, once all conditions are finished, completes the stage in the record.
 * DoReward later pays the oldest completed stage that is still unpaid. Three numbers in the record
 * steer this: the current stage, the stages completed and the stages rewarded. Stage indexes start
 * at 0, so the rewarded count is also the index of the next stage to pay.
 */
#include "game/achievements/achiviment_task_base.h"

#include <cmath>
#include <stdexcept>

#include "game/achievements/achiviment_manager.h"
#include "game/achievements/model/achiviment_tasks.h"
#include "game/achievements/model/achiviment_time.h"
#include "game/achievements/model/medal_records.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/online/cloud/achiviment_sync_helper.h"
#include "game/online/cloud/sync_records.h"

namespace zg {
namespace {

using Type = AchivimentConditionType;

// The order in which a row's columns become conditions.
constexpr std::array kColumnOrder{
    Type::condition_loginDays,      Type::condition_initialLetter,   Type::condition_includeLetter,
    Type::condition_lenthWord,      Type::condition_specificDaily,   Type::condition_reverseWord,
    Type::condition_horizonWord,    Type::condition_bonusWord,       Type::condition_valideWord,
    Type::condition_zeroFault,      Type::condition_usedHint,        Type::condition_newLevel,
    Type::condition_tournamentRank, Type::condition_tournamentScore, Type::condition_bonusLevel,
    Type::condition_masterLevel,    Type::condition_masterTimes,
};

// The marker is compared as a whole, so "-1;5" still counts as set and a "-1" for a single stage
// must be handled by whoever splits the text.
bool IsSet(const QString& text) { return !text.isEmpty() && text.trimmed() != "-1"; }

// Throws instead of falling back to 0, so that a misspelt cell rejects the row rather than
// becoming a reward or mark of zero. Numbers too large for an int fail the same way.
int ReadInt(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) throw std::runtime_error(QString("not a number: \"%1\"").arg(text).toStdString());
  return value;
}

// Stages are separated by ';' and each holds groups of the form [id,count]. In "[1,5][2,3];-1" the
// first stage is cut at ']' into "[1,5" and "[2,3", the text after '[' gives the pairs 1,5 and
// 2,3, and the second stage stays empty.
std::vector<std::vector<PropLocalData>> ParseStageRewards(const QString& text) {
  std::vector<std::vector<PropLocalData>> stages;
  if (!IsSet(text)) return stages;
  for (const QString& stage : text.split(';', Qt::SkipEmptyParts)) {
    std::vector<PropLocalData>& props = stages.emplace_back();
    // The empty list was already added, so a stage without props keeps its place and later stages
    // keep their index. An empty piece between two semicolons is skipped by the split and takes no
    // place.
    if (stage.trimmed() == "-1") continue;
    for (const QString& group : stage.split(']', Qt::SkipEmptyParts)) {
      const QStringList pair = group.mid(group.indexOf('[') + 1).split(',');
      if (pair.size() != 2) throw std::runtime_error(QString("not a reward: \"%1\"").arg(group).toStdString());
      props.emplace_back(ReadInt(pair[0]), ReadInt(pair[1]));
    }
  }
  return stages;
}

}  // namespace

// The enum's numeric value is the index, so the names must stand in the enum's order and grow with
// it. A value beyond the table throws std::out_of_range.
QString ConditionTypeName(AchivimentConditionType type) {
  static const std::array<const char*, 19> kNames{"condition_unknow",
                                                  "condition_loginDays",
                                                  "condition_initialLetter",
                                                  "condition_includeLetter",
                                                  "condition_lenthWord",
                                                  "condition_specificDaily",
                                                  "condition_reverseWord",
                                                  "condition_horizonWord",
                                                  "condition_bonusWord",
                                                  "condition_valideWord",
                                                  "condition_zeroFault",
                                                  "condition_usedHint",
                                                  "condition_newLevel",
                                                  "condition_tournamentRank",
                                                  "condition_tournamentScore",
                                                  "condition_bonusLevel",
                                                  "condition_masterLevel",
                                                  "condition_masterTimes",
                                                  "condition_end"};
  return kNames.at(static_cast<std::size_t>(type));
}

// The order of the tests decides when several columns are set: a row with both a start time and
// login days is a timed mission, and its login days merely become one of its conditions.
TaskType AchivimentTaskBase::GetTaskType(const AchievementConfig& config) {
  if (IsSet(config.startTime)) return TaskType::Task_LimitTime;
  if (IsSet(config.loginDays)) return TaskType::Task_Login;
  if (IsSet(config.MasterLevel)) return TaskType::Task_MasterLevel;
  if (IsSet(config.MasterTimes)) return TaskType::Task_MasterTimes;
  return TaskType::Task_Unknow;
}

std::unique_ptr<AchivimentTaskBase> AchivimentTaskBase::Create(const AchievementConfig& config,
                                                               PlayerAchivimentRecord record) {
  switch (const TaskType type = GetTaskType(config)) {
    case TaskType::Task_LimitTime:
      return std::make_unique<AchivimentLimitTimeTask>(config, std::move(record));
    case TaskType::Task_Login:
    case TaskType::Task_MasterLevel:
    case TaskType::Task_MasterTimes:
      // Three kinds share this class, so the type is passed along; IsEndless() and the later
      // behaviour depend on it.
      return std::make_unique<AchivimentEndlessTask>(config, std::move(record), type);
    default:
      return nullptr;
  }
}

// Exceptions from the parsing helpers leave the constructor on purpose, so no half-read mission
// comes into being. The config and the record are set before the body runs, because
// AddConditions() reads the config and gives each condition a reference to this task.
AchivimentTaskBase::AchivimentTaskBase(const AchievementConfig& config, PlayerAchivimentRecord record, TaskType type)
    : config_(config), record_(std::move(record)), taskType_(type) {
  taskDesc_ = LocalLanguage::Item(CommonMethod::TryParseInt(config.missionDescription));
  isBounsValid_ = config.bonusValid != -1;
  allStageRewardList_ = ParseStageRewards(config.PropReward);
  if (config.BadgeReward > 0 && IsSet(config.BadgeAmount)) {
    // Empty pieces are kept here, since the position in the list is the stage: in "1;;3" the 3
    // must stay at stage 2. Negative amounts are raised to 0 so that they cannot lower a medal
    // count.
    for (const QString& piece : config.BadgeAmount.split(';')) {
      medalRewardCountList_.push_back(std::max(CommonMethod::TryParseInt(piece), 0));
    }
  }
  if (IsSet(config.ProcessScales)) {
    for (const QString& piece : config.ProcessScales.split(',', Qt::SkipEmptyParts))
      progessPrompPos_.push_back(ReadInt(piece));
  }
  AddConditions();
  // A stage completed in an earlier run stays completed until it is claimed: counting it again would move its
  // completion time, and with it the next stage's end, and tell the player of a completion a second time.
  if (!IsEndless() && record_.CompleteNum() > record_.CurPhase()) {
    // Completions are counted from 1 and stages from 0: with current stage 1 and two completions,
    // 2 > 1 holds, so the second stage is done but not yet left. Finished conditions make
    // CheckCondition return before it counts anything.
    for (const auto& condition : conditions_) condition->SetFinished(true);
  }
}

// The order of conditions_ matters beyond this method: the front condition drives the progress
// news, and the last one answers GetProgressInStage().
void AchivimentTaskBase::AddConditions() {
  for (const Type type : kColumnOrder) {
    const QString& column = AchivimentCondition::ColumnText(config_, type);
    if (!IsSet(column)) continue;
    conditions_.push_back(std::make_unique<AchivimentCondition>(*this, type, column));
    conditionDesc_ += ConditionTypeName(type);
    // Open-ended conditions contribute their name alone. A column "10;20" for reversed words gives
    // "condition_reverseWord_10;20", and further conditions are appended without a separator.
    if (!AchivimentCondition::IsOpenEnded(type)) conditionDesc_ += "_" + column;
  }
}

// Decided from the stored type and not from a virtual method, because the constructor calls it,
// when overrides of derived classes are not yet reachable.
bool AchivimentTaskBase::IsEndless() const {
  return taskType_ == TaskType::Task_Login || taskType_ == TaskType::Task_MasterLevel ||
         taskType_ == TaskType::Task_MasterTimes;
}

// The task keeps ownership; the pointer is null when the row set no condition column.
AchivimentCondition* AchivimentTaskBase::FirstCondition() const {
  return conditions_.empty() ? nullptr : conditions_.front().get();
}

bool AchivimentTaskBase::HaveCondition(AchivimentConditionType type) const {
  return std::ranges::any_of(conditions_, [type](const auto& condition) { return condition->Type() == type; });
}

std::vector<AchivimentConditionType> AchivimentTaskBase::ConditionTypes() const {
  std::vector<AchivimentConditionType> types;
  types.reserve(conditions_.size());
  for (const auto& condition : conditions_) types.push_back(condition->Type());
  return types;
}

QString AchivimentTaskBase::GetTaskDesc(const QString& /*param*/, int /*stage*/) const { return taskDesc_; }

// Refills a buffer shared with GetProgressInStage(), so the returned reference shows new contents
// after the next call to either. Copy the entries to keep them.
const std::vector<AchivimentProgress>& AchivimentTaskBase::GetProgress() const {
  progresses_.clear();
  for (const auto& condition : conditions_) {
    progresses_.push_back({condition->Type(), condition->CurValue(), condition->TargetValue()});
  }
  return progresses_;
}

const std::vector<AchivimentProgress>& AchivimentTaskBase::GetProgressInStage(int stage) const {
  progresses_.clear();
  if (conditions_.empty()) return progresses_;
  const AchivimentCondition& last = *conditions_.back();
  const int total = last.TargetValueInStage(stage);
  // With targets 5;10;20, current stage 1 and a count of 7, stage 0 reads 5 of 5, stage 1 reads 7
  // of 10 and stage 2 reads 0 of 20.
  const int cur = stage < CurStage() ? total : stage > CurStage() ? 0 : last.CurValue();
  progresses_.push_back({last.Type(), cur, total});
  return progresses_;
}

// Compares against totalStage_, so it must run after that field has its final value. Conditions
// that parsed no stage list report 0 stages and pass.
void AchivimentTaskBase::OnCreateSuccess() {
  for (const auto& condition : conditions_) {
    if (condition->Type() == Type::condition_loginDays) continue;
    const int stages = condition->GetStageCount();
    if (stages > 0 && stages != totalStage_) {
      throw std::runtime_error(
          QString("AchivimentTaskBase condition Stage not right, Config.id = %1").arg(Id()).toStdString());
    }
  }
}

int AchivimentTaskBase::GetUnClaimRewardIndex() const {
  // Claims go in order, so the rewarded count is the index sought: with 3 completed and 1
  // rewarded, stage 1 is next and two claims are open.
  return record_.RewardedNum() < record_.CompleteNum() ? record_.RewardedNum() : -1;
}

int AchivimentTaskBase::GetUnclaimRewardCount() const {
  return std::max(record_.CompleteNum() - record_.RewardedNum(), 0);
}

int AchivimentTaskBase::GetMedalCountInStage(int stage) const {
  if (stage < 0 || config_.BadgeReward <= 0 || stage >= static_cast<int>(medalRewardCountList_.size())) return 0;
  return medalRewardCountList_.at(static_cast<std::size_t>(stage));
}

int AchivimentTaskBase::GetMedalCountAllStage() const {
  if (config_.BadgeReward <= 0) return 0;
  int sum = 0;
  // Goes through the virtual per-stage method, so an override changes the sum as well. Stages
  // without an entry add 0, and entries beyond totalStage_ are left out.
  for (int stage = 0; stage < totalStage_; ++stage) sum += std::max(GetMedalCountInStage(stage), 0);
  return sum;
}

std::vector<PropLocalData> AchivimentTaskBase::GetRewardListInStage(int stage) const {
  if (stage < 0 || stage >= static_cast<int>(allStageRewardList_.size())) return {};
  return allStageRewardList_.at(static_cast<std::size_t>(stage));
}

void AchivimentTaskBase::CheckCondition(AchivimentConditionType type, const AchivimentCheckArgument& argument) {
  const auto found =
      std::ranges::find_if(conditions_, [type](const auto& condition) { return condition->Type() == type; });
  if (found == conditions_.end() || (*found)->IsFinished()) return;
  // Measures the front condition, whichever condition the event belongs to. It returns a plain
  // number because both calls below refill the same progress buffer.
  const auto ratio = [this] {
    const std::vector<AchivimentProgress>& progress = GetProgress();
    return progress.empty() ? 0.0F : static_cast<float>(progress.front().Percentage());
  };
  const float last = ratio();
  const bool reached = (*found)->CheckFinished(argument);
  const float now = ratio();
  // Progress must be announced before CheckAllFinished(), which may load the next stage and
  // thereby change the target that the ratio is measured against.
  FireProgress(last, now, argument.Word);
  UploadOnProgressChanged();
  if (reached) CheckAllFinished();
}

void AchivimentTaskBase::FireProgress(float last, float now, const QString& word) {
  if (last < 0 || last >= now) return;
  const float shown = std::clamp(now, 0.0F, 1.0F);
  if (std::abs(last) < 1e-6F) {
    EventDispatcher::TriggerEvent(EventKey::E_AchivimentFirstDoing, Id(), config_.missionTitle, shown);
  }
  bool toast = false;
  // Searches from the back, so with ascending marks the highest one crossed wins. For marks 20,
  // 50, 80 and a step from 0.4 to 0.6, 80 is not reached, and 50 lies above 40 and within 60, so a
  // toast is due. A crossed mark above 100 ends the search without one.
  for (auto p = progessPrompPos_.rbegin(); p != progessPrompPos_.rend(); ++p) {
    if (last * 100 < static_cast<float>(*p) && static_cast<float>(*p) <= now * 100) {
      toast = *p <= 100;
      break;
    }
  }
  AchivimentManager::Instance().OnAchivimentTaskProgress(Id(), config_.missionTitle, shown, toast, word);
}

void AchivimentTaskBase::UploadOnProgressChanged() {
  if (immediateUpload_) AchivimentSyncHelper::UpdateAchivimentProgressData(Id(), record_.ToSyncData());
}

void AchivimentTaskBase::CheckAllFinished() {
  if (!std::ranges::all_of(conditions_, [](const auto& condition) { return condition->IsFinished(); })) return;
  // The stage must be recorded as complete before LoadNextStage() moves the current stage, and the
  // upload comes last so that it carries both changes. A timed mission keeps its conditions
  // finished until the claim, so events in between are not counted.
  DoComplete();
  AchivimentManager::Instance().OnAchivimentTaskComplete(Id(), config_.missionTitle);
  if (!IsTimeLimit()) LoadNextStage();
  AchivimentSyncHelper::UpdateAchivimentProgressData(Id(), record_.ToSyncData());
}

void AchivimentTaskBase::DoComplete() { record_.DoComplete(CurStage() + 1); }

void AchivimentTaskBase::LoadNextStage() {
  // On the last stage the conditions stay finished, which stops further counting: with 3 stages,
  // stage 2 fails the test 2 < 3 - 1.
  if (!IsHaveNextStage()) return;
  if (IsNeedUpdatePhase()) record_.UpdateStage();
  for (const auto& condition : conditions_) condition->SetFinished(false);
}

int AchivimentTaskBase::DoReward() {
  // Read before the record is updated, since the same index selects the medals and props and is
  // returned to the caller.
  const int stage = record_.RewardedNum();
  const bool due = record_.CompleteNum() - record_.RewardedNum() > 0;
  if (due) {
    if (GetMedalCountInStage(stage) > 0) AchivimentManager::Instance().UpdateMedalOwned(DoRewardMedal(stage));
    const PropFrom from = config_.keyReward > 0 ? PropFrom::Achievement : PropFrom::BadgeMission;
    for (const PropLocalData& prop : GetRewardListInStage(stage)) {
      DataManager::Player().AddProp(prop.Id, prop.Count, from, true, false, true);
    }
    record_.DoReward();
    // Only a claim moves a timed mission on: a stray call must not skip a stage that was never paid.
    LoadNextStage();
  }
  return due ? stage : -1;
}

MedalOwned AchivimentTaskBase::DoRewardMedal(int stage) {
  int count = GetMedalCountInStage(stage);
  QString times = AchivimentTime::ToRecordText(AchivimentTime::Now());
  // Medals add up in one entry per medal: 3 held and 2 earned are stored as 5, with the new time
  // put in front of the earlier ones, joined by "&". The entry goes to the local database here,
  // and DoReward passes the returned copy to the manager.
  if (const MedalOwned* owned = AchivimentManager::Instance().GetMedalOwned(config_.BadgeReward)) {
    count += owned->Count;
    times += "&" + owned->PickTime;
  }
  MedalOwned medal = MakeMedalOwned(config_.BadgeReward, count, times, "-1");
  DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(medal);
  return medal;
}

}  // namespace zg
