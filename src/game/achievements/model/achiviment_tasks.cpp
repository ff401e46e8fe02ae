/*
 * Gives missions their timing and reward rules on top of `AchivimentTaskBase`. A timed mission
 * reads one length per stage and works out the current stage's end from the record's times. An
 * open-ended mission has no list of stages; its rule yields reward positions, and the record's
 * `LoginDays` is the counter compared with them, whatever the mission counts. The number of
 * positions reached becomes `CompleteNum`, and `RewardedNum` serves as the index of the next one
 * to claim. After creation and after each stage the next position is handed to the key condition
 * as its target.
 */
#include "game/achievements/model/achiviment_tasks.h"

#include <stdexcept>

#include "game/achievements/achiviment_manager.h"
#include "game/achievements/model/achiviment_time.h"
#include "game/achievements/model/medal_records.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"

namespace zg {
namespace {

std::runtime_error Failure(const QString& message) { return std::runtime_error(message.toStdString()); }

// An unreadable end gives an invalid time, which `GetCountDown` tests for.
QDateTime EndOfWindow(const AchievementConfig& config) {
  return AchivimentTime::ParseConfigTime(config.endTime).value_or(QDateTime());
}

}  // namespace

// Timed missions

AchivimentLimitTimeTask::AchivimentLimitTimeTask(const AchievementConfig& config, PlayerAchivimentRecord record)
    : AchivimentTaskBase(config, std::move(record), TaskType::Task_LimitTime) {
  durationList_ = config.duration.split(';', Qt::SkipEmptyParts);
  if (durationList_.size() == 1 && durationList_.front().trimmed() == "-1" && config.duration.trimmed() == "-1") {
    durationList_ = {"-1"};
  }
  // Every stage's length is read now, so that a bad one shows when the mission is made, not in a later claim.
  for (const QString& piece : durationList_) {
    if (piece.trimmed() == "-1") {
      durationSeconds_.push_back(-1);
      continue;
    }
    const auto seconds = AchivimentTime::ParseDurationSeconds(piece);
    if (!seconds) throw Failure(QString("AchivimentLimitTimeTask duration is wrong, configId = %1").arg(Id()));
    durationSeconds_.push_back(*seconds);
  }
  // Without any duration the mission has one stage, and `EndTick` then falls back to the window's
  // end.
  totalStage_ = durationList_.isEmpty() ? 1 : static_cast<int>(durationList_.size());
  startTick_ = AchivimentTime::ParseConfigTime(config.startTime).value_or(QDateTime());
  endTick_ = EndTick();
  // It is enough that one of the two reward lists has an entry for each stage; only when both
  // differ is the mission refused.
  if (static_cast<int>(allStageRewardList_.size()) != totalStage_ &&
      static_cast<int>(medalRewardCountList_.size()) != totalStage_) {
    throw Failure(QString("AchivimentNormalTask Not All Stage counts are equal! check configId = %1").arg(Id()));
  }
}

// The first stage counts from the record's creation, later ones from its `CompleteTime`. With
// "24:00:00;48:00:00" stage 0 ends 86400 seconds after `CreateTick` and stage 1 ends 172800
// seconds after `CompleteTime`. A first piece of "-1" makes the whole mission last until the
// window closes. The clamp keeps the lookup inside the list when the stage number has gone past
// the last one.
QDateTime AchivimentLimitTimeTask::EndTick() const {
  if (durationSeconds_.empty() || durationSeconds_.front() < 0) return EndOfWindow(config_);
  const auto stage = static_cast<std::size_t>(std::clamp(CurStage(), 0, totalStage_ - 1));
  const qint64 span = std::max<qint64>(durationSeconds_.at(stage), 0);
  const QString& start = CurStage() == 0 ? record_.CreateTick() : record_.CompleteTime();
  return AchivimentTime::ParseRecordTime(start).addSecs(span);
}

// The mark is stored, so a mission that has once run out stays out even if the clock or the
// configuration changes later. The exact end moment still counts as in time.
bool AchivimentLimitTimeTask::CheckOutDate() {
  if (record_.IsOutDate()) return true;
  if (AchivimentTime::Now() > EndTick()) {
    record_.SetOutDate();
    return true;
  }
  return false;
}

// Works from the cached `endTick_`, so it is only right as long as `LoadNextStage` renews that
// value. Gives 0 both for a stage that is over and for an end that is not valid.
qint64 AchivimentLimitTimeTask::GetCountDown() const {
  if (!endTick_.isValid()) return 0;
  return std::max<qint64>(AchivimentTime::Now().secsTo(endTick_), 0);
}

void AchivimentLimitTimeTask::LoadNextStage() {
  AchivimentTaskBase::LoadNextStage();
  endTick_ = EndTick();
}

QString AchivimentLimitTimeTask::GetTaskDesc(const QString& /*param*/, int stage) const {
  if (stage == -1) stage = CurStage();
  stage = std::clamp(stage, 0, totalStage_ - 1);
  const AchivimentCondition* first = FirstCondition();
  if (!first) return taskDesc_;
  const QStringList details = first->GetRuleDetails(stage);
  static const QRegularExpression kPlaceholder(R"(\{(\d{1,2})\})");
  // One placeholder without a matching text leaves the whole description unfilled: "{0} of {1}"
  // with a single detail is returned as it is.
  for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(taskDesc_)) {
    if (match.captured(1).toInt() >= details.size()) return taskDesc_;
  }
  return FormatList(taskDesc_, details);
}

// The rule of open-ended missions

AchivimentEndlessTaskLogic::AchivimentEndlessTaskLogic(const QString& rule) {
  // "[1,1,3][5,5,20]" splits into "[1,1,3" and "[5,5,20", and the part after '[' is cut at the
  // commas. A piece without '[' is read from its start. Blank text after the last ']' forms a
  // piece of its own and throws.
  for (const QString& piece : rule.split(']', Qt::SkipEmptyParts)) {
    const QStringList numbers = piece.mid(piece.indexOf('[') + 1).split(',');
    bool ok[3] = {};
    if (numbers.size() != 3) throw Failure("AchivimentEndlessTaskLogic parse excption! check config...");
    StageInfo stage{numbers[0].trimmed().toInt(&ok[0]), numbers[1].trimmed().toInt(&ok[1]),
                    numbers[2].trimmed().toInt(&ok[2])};
    if (!ok[0] || !ok[1] || !ok[2]) throw Failure("AchivimentEndlessTaskLogic parse excption! check config...");
    listStage_.push_back(stage);
  }
  if (listStage_.empty()) throw Failure("AchivimentEndlessTaskLogic parse excption! check config...");
}

namespace {

// Visits each group's start, then every step, with the last one cut to the end: [5,5,18] gives 5,
// 10, 15, 18. The test for a positive step keeps a step of 0 from looping forever. A visitor that
// returns false ends the walk over all groups.
template <class Visit>
void ForEachPos(const std::vector<AchivimentEndlessTaskLogic::StageInfo>& stages, Visit visit) {
  for (const auto& stage : stages) {
    int pos = stage.start;
    if (!visit(pos)) return;
    while (stage.step > 0 && pos < stage.end) {
      pos = std::min(pos + stage.step, stage.end);
      if (!visit(pos)) return;
    }
  }
}

}  // namespace

// The size of the result is used as the number of completed rewards. For [1,1,3][5,5,20] and 7 it
// holds 1, 2, 3, 5 and stops at 10. That early return relies on the groups standing in rising
// order.
std::vector<int> AchivimentEndlessTaskLogic::GetAllRawardPos(int value) const {
  std::vector<int> positions;
  for (const StageInfo& stage : listStage_) {
    if (stage.start > value) continue;
    int pos = stage.start;
    positions.push_back(pos);
    while (stage.step > 0 && pos < stage.end) {
      pos = std::min(pos + stage.step, stage.end);
      if (pos > value) return positions;
      positions.push_back(pos);
    }
  }
  return positions;
}

int AchivimentEndlessTaskLogic::NextPos(int counter) const {
  for (const StageInfo& stage : listStage_) {
    if (stage.end <= counter) continue;
    if (counter < stage.start) return std::min(stage.start, stage.end);
    if (stage.step <= 0) return stage.start;
    // The division finds the steps already passed, and one more leads to the next position. In
    // [5,5,20] a counter of 7 gives k = 1 and 10, and a counter of 10 gives k = 2 and 15.
    const int k = (counter - stage.start) / stage.step + 1;
    return std::min(stage.start + k * stage.step, stage.end);
  }
  return 0;
}

int AchivimentEndlessTaskLogic::PosAt(int index) const {
  if (index < 0) return 0;
  int found = 0;
  int at = 0;
  ForEachPos(listStage_, [&](int pos) {
    if (at++ == index) {
      found = pos;
      return false;
    }
    return true;
  });
  return found;
}

// Open-ended missions

const QString& AchivimentEndlessTask::RuleOf(const AchievementConfig& config, TaskType type) {
  if (type == TaskType::Task_Login) return config.loginDays;
  return type == TaskType::Task_MasterLevel ? config.MasterLevel : config.MasterTimes;
}

AchivimentEndlessTask::AchivimentEndlessTask(const AchievementConfig& config, PlayerAchivimentRecord record,
                                             TaskType type)
    : AchivimentTaskBase(config, std::move(record), type), logic_(RuleOf(config, type)) {
  totalStage_ = std::numeric_limits<int>::max();
  immediateUpload_ = true;
  keyConditionType_ = type == TaskType::Task_Login         ? AchivimentConditionType::condition_loginDays
                      : type == TaskType::Task_MasterLevel ? AchivimentConditionType::condition_masterLevel
                                                           : AchivimentConditionType::condition_masterTimes;
  // Brings `CompleteNum` up to what the stored days have earned under the present rule, for
  // example from 2 to 3 on day 3 of [1,1,3]. It is only ever raised, so a rule with fewer
  // positions takes nothing away.
  if (type == TaskType::Task_Login && record_.LoginDays() > 0) {
    const int reached = static_cast<int>(logic_.GetAllRawardPos(record_.LoginDays()).size());
    if (record_.CompleteNum() < reached) {
      record_.UpdateValue(reached, record_.RewardedNum(), record_.CompleteTime(), record_.LoginDays());
    }
  }
}

void AchivimentEndlessTask::OnCreateSuccess() {
  AchivimentTaskBase::OnCreateSuccess();
  SetCurStage();
}

void AchivimentEndlessTask::SetCurStage() {
  const int next = GetNextRewardPos();
  // A next position of 0 means the counter has passed the rule's last one; the condition then
  // keeps its former target.
  if (next < 1) {
    Log::Error(QString("AchivimentManager AchivimentEndlessTask: can not be completed ?  id = %1").arg(Id()));
    return;
  }
  for (const auto& condition : conditions_) {
    if (condition->Type() == keyConditionType_) condition->SetTargetValue(next);
  }
}

void AchivimentEndlessTask::LoadNextStage() {
  AchivimentTaskBase::LoadNextStage();
  SetCurStage();
}

// Counts the positions again instead of adding one, so a counter that passed several at once is
// credited with all of them.
void AchivimentEndlessTask::DoComplete() {
  record_.DoComplete(static_cast<int>(logic_.GetAllRawardPos(record_.LoginDays()).size()));
}

// `RewardedNum` doubles as the index of the first unclaimed position: with 3 claimed of 5 in
// [1,1,3][5,5,20] that is index 3, position 5.
int AchivimentEndlessTask::GetFirstCanRewardPosAtNow() const {
  return record_.RewardedNum() < record_.CompleteNum() ? logic_.PosAt(record_.RewardedNum()) : 0;
}

MedalOwned AchivimentEndlessTask::DoRewardMedal(int /*stage*/) {
  int count = 1;
  if (const MedalOwned* owned = AchivimentManager::Instance().GetMedalOwned(config_.BadgeReward))
    count = owned->Count + 1;
  const std::vector<int> positions = logic_.GetAllRawardPos(record_.LoginDays());
  // Unclaimed positions are taken as the last ones reached. With 5 positions, 5 completed and 3
  // claimed the index is 3; had only 4 been recorded as completed, it would be 4. `RewardedNum`
  // must not yet include this claim, or the index is one too far.
  const int index = std::max(record_.RewardedNum() + static_cast<int>(positions.size()) - record_.CompleteNum(), 0);
  const QString extra =
      index < static_cast<int>(positions.size()) ? QString::number(positions.at(static_cast<std::size_t>(index))) : "";
  MedalOwned medal =
      MakeMedalOwned(config_.BadgeReward, count, AchivimentTime::ToRecordText(AchivimentTime::Now()), extra);
  DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(medal);
  return medal;
}

// A `param` that reads as a number replaces the target of the first progress entry; any other text
// is ignored.
QString AchivimentEndlessTask::GetTaskDesc(const QString& param, int /*stage*/) const {
  const std::vector<AchivimentProgress>& progress = GetProgress();
  int n = progress.empty() ? 0 : progress.front().Total;
  bool ok = false;
  if (const int given = param.toInt(&ok); !param.isEmpty() && ok) n = given;
  return Format(taskDesc_, n);
}

}  // namespace zg
