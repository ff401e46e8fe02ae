/*
 * Runs a chain of stages in which spent props fill a count before one shared deadline. Init loads
 * the stored row into data_ and resumes or resets the chain; after that a start event, spend
 * events, a claimed reward and the countdown change data_, and UpdateData stores it. An empty
 * FinishTime means idle, and this is what StartPropTask checks before it begins a chain. The home
 * page's button is driven through events alone, mostly from RefreshPropTaskBtn.
 */
#include "game/achievements/player_prop_task_manager.h"

#include <QTimeZone>

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/bq_get_reward_report_data.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

// Both writes and reads the stored times. A deadline saved under another pattern would fail to
// parse, and LoadPropTaskData would then reset the chain.
constexpr auto kTimeFormat = "yyyy/M/dd HH:mm:ss";

QDateTime Now() { return GameManager::Instance().ServerTime().toUTC(); }

std::optional<QDateTime> ReadTime(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  QDateTime time = QDateTime::fromString(text, kTimeFormat);
  if (!time.isValid()) return std::nullopt;
  // The text carries no zone, so it parses as local time. This keeps the clock digits and declares
  // them UTC, to match Now(); a conversion would shift the deadline by the local offset.
  time.setTimeZone(QTimeZone::utc());
  return time;
}

}  // namespace

// The row is loaded before the refresh, so the first button event already tells whether a chain
// runs.
void PlayerPropTaskManager::Init() {
  EventDispatcher::AddEventListener(EventKey::E_StartPropConsumeTask, this, &PlayerPropTaskManager::StartPropTask);
  LoadPropTaskData();
  RefreshPropTaskBtn();
}

// Without a function row the level is 0, so StartPropTask asks for no particular level.
int PlayerPropTaskManager::UnlockLevel() {
  const auto row = DataManager::Instance().SelectConfigById<FunctionConfig>(kFunctionId);
  return row ? row->Level : 0;
}

std::optional<PropConsumeTaskConfig> PlayerPropTaskManager::Row(int id) const {
  if (id <= 0) return std::nullopt;
  return DataManager::Instance().SelectConfigById<PropConsumeTaskConfig>(id);
}

// Puts the idle state in memory only; a caller that wants it kept calls UpdateData afterwards.
// With an empty config table the stage id becomes 0, which Row refuses.
void PlayerPropTaskManager::InitData() {
  data_.Id = 0;
  const auto first = DataManager::Instance().ConfigSQLite3Operate().SelectTByIndex<PropConsumeTaskConfig>(0);
  data_.CurrentStageId = first ? first->Id : 0;
  data_.CurrentStageProgress = 0;
  data_.StartTime.clear();
  data_.FinishTime.clear();
  data_.CompleteMark = false;
}

void PlayerPropTaskManager::UpdateData() const { DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(data_); }

// Not a plain getter: an unknown stage id resets data_, deadline included, without storing it. If
// the table has no first row either, the caller gets a default row.
PropConsumeTaskConfig PlayerPropTaskManager::GetCurrentProTaskConfig() {
  if (auto row = Row(data_.CurrentStageId)) return *row;
  Log::Error("当前道具任务ID错误！");
  InitData();
  return Row(data_.CurrentStageId).value_or(PropConsumeTaskConfig{});
}

std::optional<QDateTime> PlayerPropTaskManager::FinishTime() const { return ReadTime(data_.FinishTime); }

void PlayerPropTaskManager::LoadPropTaskData() {
  const auto stored = DataManager::Instance().LocalSQLite3Operate().SelectTByIndex<PlayerPropTaskData>(0);
  if (stored) {
    data_ = *stored;
  } else {
    InitData();
    UpdateData();
  }
  // Idle: there is no deadline to resume.
  if (data_.FinishTime.isEmpty()) return;
  const auto finish = FinishTime();
  // An unreadable deadline counts as 0 seconds left and is reset like one that passed while the
  // game was closed.
  const qint64 remaining = finish ? Now().secsTo(*finish) : 0;
  if (remaining > 0) {
    // The subscription and the timer live only in memory, so a chain that still runs needs both
    // again after a start.
    Subscribe();
    StartCountDown(remaining);
  } else {
    InitData();
    UpdateData();
  }
}

bool PlayerPropTaskManager::IsViewPropTaskBtn() const {
  const auto finish = FinishTime();
  return finish && Now().secsTo(*finish) > 0;
}

bool PlayerPropTaskManager::GetCurrentTaskIsComplete() const {
  const auto row = Row(data_.CurrentStageId);
  return row && data_.CurrentStageProgress >= row->propNum;
}

// The spent share of the target: 3 of 12 gives 0.25. A missing row or a target of 0 or less gives
// 0, which also avoids a division by zero.
float PlayerPropTaskManager::GetCurrentTaskProgress() const {
  const auto row = Row(data_.CurrentStageId);
  if (!row || row->propNum <= 0) return 0;
  return static_cast<float>(data_.CurrentStageProgress) / static_cast<float>(row->propNum);
}

void PlayerPropTaskManager::Subscribe() {
  // A second listener would count the same spend twice, so an existing subscription is kept.
  if (spending_) return;
  spending_ = std::make_unique<Mortal>();
  EventDispatcher::AddEventListener(EventKey::E_PropTaskProgress, Owner(spending_.get()),
                                    [this](int propId, int amount) { UpdatePropTaskProgress(propId, amount); });
}

void PlayerPropTaskManager::Unsubscribe() { spending_.reset(); }

void PlayerPropTaskManager::StartCountDown(qint64 seconds) {
  // The earlier timer goes first; otherwise it could still fire and end a chain started later.
  countDown_.Cancel();
  countDown_ = TimerTrigger::Run(static_cast<double>(seconds), [this] { PropTaskTimeEnd(); }, this);
}

void PlayerPropTaskManager::Report() {
  const PropConsumeTaskConfig row = GetCurrentProTaskConfig();
  BQAnalyReport::PutPropConsume(data_.CurrentStageId, data_.CurrentStageProgress, row.propID, row.propNum);
}

// Does nothing below the unlock level or while a deadline is stored, so a repeated start event
// cannot restart a running chain.
void PlayerPropTaskManager::StartPropTask() {
  if (DataManager::Player().PlayLevel < UnlockLevel() || !data_.FinishTime.isEmpty()) return;
  Subscribe();
  InitData();
  const PropConsumeTaskConfig first = GetCurrentProTaskConfig();
  const QDateTime now = Now();
  data_.StartTime = now.toString(kTimeFormat);
  // The first stage's taskTime, in seconds, covers the whole chain: with 3600, a start at 10:00:00
  // UTC ends at 11:00:00, however many stages are done by then.
  data_.FinishTime = now.addSecs(first.taskTime).toString(kTimeFormat);
  UpdateData();
  StartCountDown(first.taskTime);
  EventDispatcher::TriggerEvent(EventKey::E_IsShowPropTaskBtn, true);
  Report();
}

// Time is up: the chain goes back to idle, and a completed stage that was not claimed is dropped
// with it.
void PlayerPropTaskManager::PropTaskTimeEnd() {
  InitData();
  UpdateData();
  Unsubscribe();
  RefreshPropTaskBtn();
}

void PlayerPropTaskManager::UpdatePropTaskProgress(int propId, int amount) {
  const PropConsumeTaskConfig row = GetCurrentProTaskConfig();
  if (propId != row.propID) return;
  const auto finish = FinishTime();
  // A spend with exactly 0 seconds left still counts, whereas IsViewPropTaskBtn needs more than 0,
  // so the button gets no event for it.
  if (!finish || Now().secsTo(*finish) < 0) return;
  // A spend past the stage's target counts no further, but is reported like any other.
  if (!data_.CompleteMark && data_.CurrentStageProgress < row.propNum) {
    // Capped at the target: 8 spent plus 5 more with a target of 10 gives 10.
    data_.CurrentStageProgress = std::min(data_.CurrentStageProgress + amount, row.propNum);
    UpdateData();
  }
  if (IsViewPropTaskBtn()) {
    EventDispatcher::TriggerEvent(EventKey::E_IsPlayAniPropTaskBtn, GetCurrentTaskIsComplete());
    EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress_UIView);
  }
  Report();
}

void PlayerPropTaskManager::ReceiveAward() {
  if (!GetCurrentTaskIsComplete()) return;
  // A copy, so the report still names the claimed stage's row, and nextTaskId can be read before
  // data_ moves on.
  const PropConsumeTaskConfig row = GetCurrentProTaskConfig();
  const std::vector<PropLocalData> rewards = CommonMethod::ParsePropString(row.rewardIDs, row.rewardNums, '&');
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, GameRewardParam(rewards, PropFrom::Unknown));
  BQGetRewardReportData report(PropFrom::PropConsumeTask);
  for (const PropLocalData& prop : rewards) report.AddProp(prop.Id, prop.Count);
  report.source = QString("%1_%2").arg(PropFromName(PropFrom::PropConsumeTask)).arg(row.Id);
  BQAnalyReport::PutGetreward_new(report);

  // An id of 0 or less, or one without a row, marks the last stage.
  const auto next = Row(row.nextTaskId);
  if (!next) {
    data_.CompleteMark = true;
    Unsubscribe();
    countDown_.Cancel();
    // Clearing the deadline hides the button in the refresh below and lets a later start event
    // begin a new chain.
    InitData();
    UpdateData();
  } else {
    // Only the stage and its count change. The deadline, the countdown and the subscription carry
    // over, so the next stage has just the time that is left.
    data_.CurrentStageId = next->Id;
    data_.CurrentStageProgress = 0;
    UpdateData();
    Report();
  }
  RefreshPropTaskBtn();
}

void PlayerPropTaskManager::RefreshPropTaskBtn() {
  const bool show = IsViewPropTaskBtn();
  EventDispatcher::TriggerEvent(EventKey::E_IsShowPropTaskBtn, show);
  // A hidden button needs neither its animation state nor its progress.
  if (!show) return;
  EventDispatcher::TriggerEvent(EventKey::E_IsPlayAniPropTaskBtn, GetCurrentTaskIsComplete());
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress_UIView);
}

}  // namespace zg
