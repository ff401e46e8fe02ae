/*
 * Runs the missions: it builds a task from each config row that is due or has a valid record,
 * feeds game events to the tasks, and handles their expiry and claims. active_ owns the tasks,
 * while pending_ lists the unfinished ones by condition, so that an event reaches only those that
 * count it. history_ holds the last known record of each mission and keeps OpenDueRows from
 * opening one twice. Nothing starts before the server time is known, except through a restore; a
 * restart is ShutDown followed by StartUp.
 */
#include "game/achievements/achiviment_manager.h"

#include <array>
#include <exception>

#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/mission_looks.h"
#include "game/achievements/model/achiviment_tasks.h"
#include "game/achievements/model/achiviment_time.h"
#include "game/achievements/model/medal_records.h"
#include "game/analytics/bq_analy_report.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/progress_event.h"
#include "game/core/timer.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/item_type.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/cloud/achiviment_sync_helper.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/sync_records.h"
#include "game/ui/page_base.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

using Type = AchivimentConditionType;
// The value of kMedalShowed at which missions count play. Init raises a stored 1 to it.
constexpr int kGuideLive = 2;
// In seconds.
constexpr int kExpiryEvery = 60;
constexpr auto kHomePage = UiName::UI_HOME_PAGE_S;
constexpr auto kGuidePage = UiName::UI_GUIDE_ACHIEVEMENT;

QString Title(const AchievementConfig& config) {
  return LocalLanguage::Item(CommonMethod::TryParseInt(config.missionTitle));
}

// Config rows write an absent value either as an empty text or as -1.
bool IsSet(const QString& text) { return !text.isEmpty() && text.trimmed() != "-1"; }

bool IsPlayCountedLevel() {
  return CommonMethod::IsPlayNewMainLevelOrMasterLevel() || CommonMethod::IsPlayDailyLevel();
}

}  // namespace

QString AchivClaimAddressName(AchivClaimAddress address) {
  constexpr std::array kNames{"login", "Inter_level", "GameMenu"};
  // The names follow the order of the enum's values; at() throws for a value beyond the third.
  return kNames.at(static_cast<std::size_t>(address));
}

AchivimentManager::AchivimentManager() = default;
// Defined here, where AchivimentTaskBase is complete, as destroying the task pointers in active_
// requires.
AchivimentManager::~AchivimentManager() = default;

// Starting and stopping

void AchivimentManager::Init() {
  DataManager::Player().SetItemOwner(
      PlayerData::ItemOwnerKind::Medal, [](int id) { return CommonMethod::GetItemType(id) == ItemType::Medal; },
      [](int id, int amount, PropFrom) { Instance().AddMedal(id, amount); });
  MissionLooks::Register();
  LoadMedals();
  if (UPlayerPrefs::GetInt(GuideManager::kMedalShowed) == 1)
    UPlayerPrefs::SetInt(GuideManager::kMedalShowed, kGuideLive);
  // These three listeners belong to the manager itself and outlast a ShutDown, unlike those of
  // StartUp.
  EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, this, &AchivimentManager::OnGetServerTime);
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, &AchivimentManager::OnLoadedOnlineDb);
  EventDispatcher::AddEventListener(EventKey::E_ApplicationTick, this, &AchivimentManager::OnTimer);
}

// The first regular start. When the time arrives again, the missions are rebuilt against the new
// clock.
void AchivimentManager::OnGetServerTime() {
  serverTimeKnown_ = true;
  if (started_) ShutDown();
  StartUp();
}

void AchivimentManager::OnLoadedOnlineDb() {
  // Nothing is lost by returning: the start that follows the server time reads the database
  // anyway.
  if (!serverTimeKnown_) return;
  ShutDown();
  StartUp();
}

bool AchivimentManager::IsShowAchiviment() {
  constexpr int kNotInTime = 0;
  constexpr int kDone = 3;
  // The remaining states are 1, running, and 2, with a reward to claim.
  const auto state = static_cast<int>(GetCurLimitTimeState());
  return IsSuccessStartUp() && IsOpenModule() && state != kNotInTime && state != kDone;
}

bool AchivimentManager::IsGuideLive() const { return UPlayerPrefs::GetInt(GuideManager::kMedalShowed) == kGuideLive; }

void AchivimentManager::StartUp() {
  for (int type = 1; type < static_cast<int>(Type::condition_end); ++type) pending_[static_cast<Type>(type)];
  Load();
  // Owns all the listeners below, so that ShutDown ends them together by resetting it and a
  // restart does not count events twice.
  playListener_ = std::make_unique<Mortal>();
  const Owner owner(playListener_.get());
  EventDispatcher::AddEventListener(EventKey::FindWord, owner, [this](const FindWordParam& p) { OnFindWord(p); });
  EventDispatcher::AddEventListener(EventKey::FinishLevel, owner,
                                    [this](const FinishLevelParam& p) { OnFinishLevel(p); });
  EventDispatcher::AddEventListener(EventKey::E_FinishDailyLevel, owner,
                                    [this](const QString& date) { OnFinishDailyLevel(date); });
  EventDispatcher::AddEventListener(EventKey::E_UseProp, owner, [this] { Check(Type::condition_usedHint, {}); });
  EventDispatcher::AddEventListener(EventKey::E_TourFinish, owner, [this](int score, int rank) {
    // A rank of 0 or less counts for nothing.
    if (rank <= 0) return;
    AchivimentCheckArgument argument;
    argument.TournamentRank = rank;
    argument.TournamentScore = score;
    Check(Type::condition_tournamentRank, argument);
  });
  EventDispatcher::AddEventListener(EventKey::E_TourGetSore, owner,
                                    [this] { Check(Type::condition_tournamentScore, {}); });
  EventDispatcher::AddEventListener(EventKey::E_AchivimentFirstDoing, owner,
                                    [this](int id, const QString& title, float p) { OnFirstDoing(id, title, p); });
  EventDispatcher::AddEventListener(EventKey::E_LevelStartAnimFinish, owner, [this] { OnLevelStartAnimFinish(); });
  EventDispatcher::AddEventListener(EventKey::E_PageBeginOpen, owner, [this](const QString& name, PageBase*) {
    if (name == kHomePage && UPlayerPrefs::GetInt(GuideManager::kMedalShowed) > 1) OpenDueRows();
  });
  EventDispatcher::AddEventListener(EventKey::E_PageOpened, owner, [this](const QString& name, PageBase*) {
    if (name == kGuidePage) OpenDueRows();
  });
  const QString day = UPlayerPrefs::GetString(kCurrentDay);
  // With no day stored, 1970 makes today a new day. An unreadable day gives an invalid date, which
  // IsNewDay also lets pass.
  lastLogin_ = day.isEmpty() ? QDate(1970, 1, 1) : QDate::fromString(day, "yyyy-MM-dd");
  // Must follow Load, because the login missions have to be in pending_ to count the day.
  CheckLoginDay();
  started_ = true;
  EventDispatcher::TriggerEvent(EventKey::E_AchivimentSystemInitOk);
  // Applies what had to wait for the missions to run. The list is emptied first, so that it is not
  // applied again at the next start.
  if (!waitingCompensation_.empty()) ApplyCompensation(std::exchange(waitingCompensation_, {}));
}

void AchivimentManager::ShutDown() {
  medalPoints_ = 0;
  newCompleteTasks_.clear();
  newOpenedTasks_.clear();
  // pending_ holds bare pointers to the tasks that active_ owns, so the two are cleared together.
  pending_.clear();
  active_.clear();
  ownMedals_.clear();
  history_.clear();
  started_ = false;
  playListener_.reset();
  EventDispatcher::TriggerEvent(EventKey::E_AchivimentSystemShutDown);
}

// Builds the state from the database: first the records, then a task for each record still in
// date, then the missions that have become due. Those come after the records, because history_
// decides what is new.
void AchivimentManager::Load() {
  configs_ = DataManager::Instance().SelectConfigArrayT<AchievementConfig>({{"Id", ">", 0}});
  history_.clear();
  for (const PlayerAchivimentData& row :
       DataManager::Instance().LocalSQLite3Operate().SelectArrayT<PlayerAchivimentData>()) {
    PlayerAchivimentRecord record(row);
    record.CheckUpdate();
    history_.insert_or_assign(record.Id(), record);
  }
  for (const auto& [id, record] : std::map(history_)) {
    // An outdated record stays in history_, so OpenDueRows does not open that mission again.
    if (record.IsOutDate()) continue;
    const AchievementConfig* config = GetAchivimentConfig(id);
    if (!config) {
      Log::Error(QString("AchivimentManager Load old Task: Can not Find task Config, id = %1").arg(id));
      continue;
    }
    CreateTask(config, record);
  }
  OpenDueRows();
  LoadMedals();
  CheckOutDateAndRemove();
}

// Returns null for a missing config, an unknown type or a config that throws while the task is
// built. Without a record from the caller it takes the one in history_, or stores a new one.
AchivimentTaskBase* AchivimentManager::CreateTask(const AchievementConfig* config,
                                                  std::optional<PlayerAchivimentRecord> record) {
  if (!config) {
    Log::Error("AchivimentManager CreateTask: config should not be null!");
    return nullptr;
  }
  if (AchivimentTaskBase::GetTaskType(*config) == TaskType::Task_Unknow) {
    Log::Error("AchivimentManager CreateTask failed: type can not exist!");
    return nullptr;
  }
  // One malformed config row costs only its own mission; the others still load.
  try {
    if (!record) {
      if (const auto known = history_.find(config->Id); known != history_.end()) {
        record = known->second;
      } else {
        record = PlayerAchivimentRecord::New(config->Id);
        record->Store();
        history_.insert_or_assign(config->Id, *record);
      }
    }
    std::unique_ptr<AchivimentTaskBase> task = AchivimentTaskBase::Create(*config, std::move(*record));
    task->OnCreateSuccess();
    AchivimentTaskBase* made = task.get();
    if (task->IsTimeLimit()) {
      TimerTrigger::Run(
          static_cast<double>(task->GetCountDown()),
          [this] {
            // The timer is owned by the manager, not the task, and may ring after a ShutDown.
            if (started_) CheckOutDateAndRemove();
          },
          this);
    }
    // A task already running under this id is kept and the new one dropped. Registering both would
    // leave pointers to the destroyed one in pending_, since emplace does not replace an entry.
    if (active_.contains(config->Id)) return active_.at(config->Id).get();
    BQAnalyReport::PutBadgeProcessInGame(config->Id, Title(*config), 0, task->GetTaskConditionStr(), task->CurStage(),
                                         task->TotalStage());
    Register(std::move(task));
    return made;
  } catch (const std::exception& failure) {
    Log::Error(QString("AchivimentManager CreateTask failed: config is wrong, Task id = %1 Exception: %2 Config: %3")
                   .arg(config->Id)
                   .arg(QString::fromUtf8(failure.what()))
                   .arg(LayoutOf<AchievementConfig>().Describe(config)));
    return nullptr;
  }
}

void AchivimentManager::Register(std::unique_ptr<AchivimentTaskBase> task) {
  AchivimentTaskBase* raw = task.get();
  // A task with several conditions is listed under each of them, so Unregister searches every
  // list.
  for (const Type type : raw->ConditionTypes()) pending_[type].push_back(raw);
  active_.emplace(raw->Id(), std::move(task));
}

void AchivimentManager::Unregister(AchivimentTaskBase* task) {
  for (auto& [type, tasks] : pending_) std::erase(tasks, task);
}

// Opens each config that has no record yet. While the module is locked, only mission 1 can open.
void AchivimentManager::OpenDueRows() {
  const QDateTime now = AchivimentTime::Now();
  for (const AchievementConfig& config : configs_) {
    if (history_.contains(config.Id) || (!IsOpenModule() && config.Id != 1)) continue;
    if (IsSet(config.startTime)) {
      const auto start = AchivimentTime::ParseConfigTime(config.startTime);
      const auto end = AchivimentTime::ParseConfigTime(config.endTime);
      if (!start || !end) {
        Log::Error(QString("AchivimentManager OpenNewTask failed ! startTime or endTime is wrong, config id = %1")
                       .arg(config.Id));
        continue;
      }
      const auto length = AchivimentTime::SumDurationSeconds(IsSet(config.duration) ? config.duration : "");
      if (!length) {
        Log::Error(QString("AchivimentManager OpenNewTask failed ! duration is wrong, config id = %1").arg(config.Id));
        continue;
      }
      // A mission opens only if its whole duration still fits before the end: one that lasts 2
      // days and ends on the 10th at midnight opens until the 8th at midnight.
      if (now < *start || now >= end->addSecs(-*length)) continue;
    }
    if (!CreateTask(&config, std::nullopt)) continue;
    if (IsTaskVisiable(config.Id)) newOpenedTasks_.push_back(config.Id);
    EventDispatcher::TriggerEvent(EventKey::E_AchivimentStartUp, config.Id);
  }
}

void AchivimentManager::CheckOpenNewTaskOnUIAchiviment() {
  if (started_) OpenDueRows();
}

// Counting

void AchivimentManager::Check(AchivimentConditionType type, const AchivimentCheckArgument& argument) {
  // Until the guide is live, only login days count.
  if (type != Type::condition_loginDays && !IsGuideLive()) return;
  std::vector<AchivimentTaskBase*> finished;
  // Walks a copy, so that pending_ may change while the tasks check.
  for (AchivimentTaskBase* task : std::vector(pending_[type])) {
    task->CheckCondition(type, argument);
    if (task->IsFinished()) finished.push_back(task);
  }
  // A finished task leaves only pending_. It stays in active_, where its reward can still be
  // claimed.
  for (AchivimentTaskBase* task : finished) Unregister(task);
}

void AchivimentManager::OnFindWord(const FindWordParam& param) {
  if (!IsPlayCountedLevel()) return;
  if (CommonMethod::IsPlayNewMainLevelOrMasterLevel()) {
    const GameController* board = GameSceneController::Instance().GameController();
    // On main and master levels a word that the board already knows as found is not counted again.
    if (board && board->IsAlreadyFoundWordInMaxNormalLevel(param.word)) return;
  }
  AchivimentCheckArgument argument;
  argument.Word = param.word;
  argument.IsReverse = param.isReverse;
  argument.IsHorizontal = param.isHorizontal;
  argument.IsBouns = param.wordType == WordType::Bonus;
  // One word can serve many missions: a reversed horizontal bonus word runs all seven checks, a
  // plain one the last four.
  if (argument.IsHorizontal) Check(Type::condition_horizonWord, argument);
  if (argument.IsReverse) Check(Type::condition_reverseWord, argument);
  if (argument.IsBouns) Check(Type::condition_bonusWord, argument);
  Check(Type::condition_valideWord, argument);
  Check(Type::condition_lenthWord, argument);
  Check(Type::condition_initialLetter, argument);
  Check(Type::condition_includeLetter, argument);
}

void AchivimentManager::OnFinishLevel(const FinishLevelParam& param) {
  // Comes before the checks, so that a mission opened now already counts this level.
  if (UPlayerPrefs::GetInt(GuideManager::kMedalShowed) > 1) OpenDueRows();
  if (!IsPlayCountedLevel()) return;
  AchivimentCheckArgument argument;
  argument.CompleteLevelType =
      CommonMethod::IsPlayNewMainLevelOrMasterLevel() ? LevelType::MainLevel : LevelType::DailyLevel;
  argument.BounsCountOnFinishLevel = param.findBounsCount;
  if (param.swipWrongTimes <= 0) Check(Type::condition_zeroFault, argument);
  Check(Type::condition_newLevel, argument);
  Check(Type::condition_bonusLevel, argument);
  if (CommonMethod::IsPlayEndlessLevel()) Check(Type::condition_masterLevel, argument);
}

void AchivimentManager::OnFinishDailyLevel(const QString& date) {
  if (!CommonMethod::IsPlayDailyLevel()) return;
  AchivimentCheckArgument argument;
  argument.CompleteDaily = CommonMethod::TryParseShortDateTime(date);
  // An unreadable date becomes the start of 1970, so that the check still gets a valid one.
  if (!argument.CompleteDaily.isValid()) argument.CompleteDaily = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
  Check(Type::condition_specificDaily, argument);
}

void AchivimentManager::OnLevelStartAnimFinish() {
  if (!CommonMethod::IsPlayEndlessLevel()) return;
  const int highest = DataManager::Player().GetMaxFinishedMainLevel();
  // Counts only if a main level was finished since the last time: with 120 stored, another endless
  // level at 120 counts nothing, and one at 121 counts once.
  if (highest <= UPlayerPrefs::GetInt(kMainLevelOnTheLastEndlessMode)) return;
  UPlayerPrefs::SetInt(kMainLevelOnTheLastEndlessMode, highest);
  FirebaseSyncManager::Instance().UploadLocalUserBaseData(UserBase::KEY_MAINLEVEL_ON_LAST_TRIGER_ENDLESS, highest);
  Check(Type::condition_masterTimes, {});
}

void AchivimentManager::OnFirstDoing(int id, const QString& /*titleId*/, float /*progress*/) {
  const AchivimentTaskBase* task = GetAchivimentTask(id);
  if (!task) return;
  BQAnalyReport::PutBadgeProcessInGame(id, Title(task->Config()), 1, task->GetTaskConditionStr(), task->CurStage(),
                                       task->TotalStage());
}

// Login days: whole dates of the server clock, the year too, so that the same date a year on counts. Only a date after
// the last counted one counts, so that a clock set back and then forth again counts no date twice.

bool AchivimentManager::IsNewDay() {
  // Not a mere question: it moves lastLogin_ to today and saves it, so a second call on the same
  // day returns false.
  const QDate today = AchivimentTime::Now().date();
  if (lastLogin_.isValid() && today <= lastLogin_) return false;
  lastLogin_ = today;
  UPlayerPrefs::SetString(kCurrentDay, today.toString("yyyy-MM-dd"));
  return true;
}

void AchivimentManager::CheckLoginDay() {
  if (IsNewDay()) Check(Type::condition_loginDays, {});
}

void AchivimentManager::OnTimer(int seconds) {
  if (!started_) return;
  // Notices a midnight that passes while the game is running.
  CheckLoginDay();
  expirySeconds_ += seconds;
  // With ticks of one second the search for expired missions runs at every 61st.
  if (expirySeconds_ > kExpiryEvery) {
    expirySeconds_ = 0;
    CheckOutDateAndRemove();
  }
}

void AchivimentManager::CheckOutDateAndRemove() {
  // The ids are collected first, because erasing inside the loop would invalidate its iterator.
  std::vector<int> gone;
  for (const auto& [id, task] : active_) {
    const bool outdated = task->CheckOutDate();
    if (outdated ||
        (task->taskType() == TaskType::Task_LimitTime && task->IsFinished() && !task->IsHaveUnclaimReward())) {
      gone.push_back(id);
    }
  }
  for (const int id : gone) {
    const auto found = active_.find(id);
    // Looked up again, since a listener to the removal of an earlier one may have changed active_.
    if (found == active_.end()) continue;
    // The order matters: the record is kept so that the mission does not reopen, the pointers
    // leave pending_ while the task still exists, and listeners to the event can still find the
    // task before it is erased.
    history_.insert_or_assign(id, found->second->Progress());
    Unregister(found->second.get());
    EventDispatcher::TriggerEvent(EventKey::E_AchivimentOutDateRemove, id);
    active_.erase(id);
  }
}

// Claims

void AchivimentManager::DoReward(AchivimentTaskBase* task) {
  // Refuses a task that is not the one running under its id.
  if (!task || GetAchivimentTask(task->Id()) != task) return;
  const int stage = task->DoReward();
  // A negative stage means that nothing was claimed, so nothing is uploaded or announced.
  if (stage < 0) return;
  history_.insert_or_assign(task->Id(), task->Progress());
  AchivimentSyncHelper::UpdateAchivimentProgressData(task->Id(), task->Progress().ToSyncData());
  // Only a stage that gave medals changes the owned medals, and with them the rank list and the
  // head frames.
  if (task->GetMedalCountInStage(stage) > 0) {
    if (const MedalOwned* medal = GetMedalOwned(task->GetMedalRewardId()))
      AchivimentSyncHelper::UpdateMedalOwnedData(*medal);
    EventDispatcher::TriggerEvent(EventKey::E_RankListUploadData);
    EventDispatcher::TriggerEvent(EventKey::E_HeadFrameCheckTask);
  }
  EventDispatcher::TriggerEvent(EventKey::E_AchivimentRewarded, task->Id());
}

void AchivimentManager::OnAchivimentTaskProgress(int taskId, const QString& titleId, float curProgress,
                                                 bool isToastProgress, const QString& word) {
  // The record is refreshed even before the guide is live, because login days already count then;
  // only the event is held back.
  if (const AchivimentTaskBase* task = GetAchivimentTask(taskId)) history_.insert_or_assign(taskId, task->Progress());
  if (!IsGuideLive()) return;
  ProgressEvent::EffectType effect = ProgressEvent::EffectType::None;
  // Only time-limited missions get an effect. Word conditions are asked first, so a mission with
  // both a word length and a new level flies a star.
  if (const AchivimentTaskBase* task = GetAchivimentTask(taskId); task && task->IsTimeLimit()) {
    const auto any = [task](std::initializer_list<Type> types) {
      return std::ranges::any_of(types, [task](Type type) { return task->HaveCondition(type); });
    };
    if (any({Type::condition_initialLetter, Type::condition_includeLetter, Type::condition_lenthWord,
             Type::condition_reverseWord, Type::condition_horizonWord, Type::condition_bonusWord,
             Type::condition_valideWord})) {
      effect = ProgressEvent::EffectType::FlyStar;
    } else if (any({Type::condition_zeroFault, Type::condition_specificDaily, Type::condition_usedHint,
                    Type::condition_newLevel})) {
      effect = ProgressEvent::EffectType::ShakeMedal;
    }
  }
  const ProgressEvent event{taskId, titleId, curProgress, isToastProgress, word, effect};
  EventDispatcher::TriggerEvent(EventKey::E_AchivimentProgress, event);
}

void AchivimentManager::OnAchivimentTaskComplete(int taskId, const QString& titleId) {
  if (const AchivimentTaskBase* task = GetAchivimentTask(taskId)) history_.insert_or_assign(taskId, task->Progress());
  if (!IsGuideLive()) return;
  // Listed once, however often its completion is reported.
  if (std::ranges::find(newCompleteTasks_, taskId) == newCompleteTasks_.end()) newCompleteTasks_.push_back(taskId);
  EventDispatcher::TriggerEvent(EventKey::E_AchivimentComplete, taskId, titleId);
}

// Queries

bool AchivimentManager::IsOpenModule() const {
  if (!DataManager::HasPlayer()) return false;
  return DataManager::Player().CurrentLevel >=
         ConstantData::Instance().GetFunctionUnlockLevel(E_FunctionConfig::E_MedalAchivement);
}

// The pointer leads into configs_, which Load assigns anew, so it must not be kept across a
// restart.
const AchievementConfig* AchivimentManager::GetAchivimentConfig(int id) const {
  const auto found = std::ranges::find(configs_, id, &AchievementConfig::Id);
  return found == configs_.end() ? nullptr : &*found;
}

AchivimentTaskBase* AchivimentManager::GetAchivimentTask(int taskId) const {
  const auto found = active_.find(taskId);
  return found == active_.end() ? nullptr : found->second.get();
}

bool AchivimentManager::IsTaskVisiable(int id) const {
  const AchivimentTaskBase* task = GetAchivimentTask(id);
  // An id without a running task counts as visible. Rule 1 hides a mission until all common levels
  // are finished.
  if (!task || task->Config().VisiableRule != 1) return true;
  return CommonMethod::AllCommonLevelFinish();
}

std::vector<AchivimentTaskBase*> AchivimentManager::GetAchivimentTaskList2(TaskType type) {
  std::vector<AchivimentTaskBase*> tasks;
  for (const auto& [id, task] : active_) {
    if (type != TaskType::Task_Unknow && task->taskType() != type) continue;
    // An expired mission is left out unless it is finished, so that its reward can still be
    // claimed.
    if (!task->IsFinished() && task->CheckOutDate()) continue;
    tasks.push_back(task.get());
  }
  const auto isNew = [this](const AchivimentTaskBase* task) {
    return std::ranges::find(newOpenedTasks_, task->Id()) != newOpenedTasks_.end();
  };
  const auto percent = [](const AchivimentTaskBase* task) {
    const auto& progress = task->GetProgress();
    return progress.empty() ? 0.0 : progress.front().Percentage();
  };
  // The first difference decides: a reward to claim, finished, newly opened, time-limited, less
  // time left, more progress. With all else equal, a mission at 80% stands before one at 30%.
  std::stable_sort(tasks.begin(), tasks.end(), [&](const AchivimentTaskBase* a, const AchivimentTaskBase* b) {
    if (a->IsHaveUnclaimReward() != b->IsHaveUnclaimReward()) return a->IsHaveUnclaimReward();
    if (a->IsFinished() != b->IsFinished()) return a->IsFinished();
    if (isNew(a) != isNew(b)) return isNew(a);
    if (a->IsTimeLimit() != b->IsTimeLimit()) return a->IsTimeLimit();
    if (a->GetCountDown() != b->GetCountDown()) return a->GetCountDown() < b->GetCountDown();
    return percent(a) > percent(b);
  });
  return tasks;
}

qint64 AchivimentManager::GetAchivimentTaskCountDown(int id) const {
  const AchivimentTaskBase* task = GetAchivimentTask(id);
  return task ? task->GetCountDown() : AchivimentTaskBase::kNoEnd;
}

// Takes the first time-limited mission in the sorted list, so one with a reward to claim wins over
// one that ends sooner. With none, both the id and the countdown are 0.
int AchivimentManager::GetNewestEntryAchivimentInfo(qint64& countdown) {
  for (AchivimentTaskBase* task : GetAchivimentTaskList2(TaskType::Task_Unknow)) {
    if (!task->IsTimeLimit()) continue;
    countdown = task->GetCountDown();
    return task->Id();
  }
  countdown = 0;
  return 0;
}

bool AchivimentManager::IsHaveUnclaimReward() const {
  // Rewards of missions without a time limit do not count here.
  return std::ranges::any_of(
      active_, [](const auto& entry) { return entry.second->IsTimeLimit() && entry.second->IsHaveUnclaimReward(); });
}

AchivimentEndlessTask* AchivimentManager::GetAchivimentLoginTask() const {
  for (const auto& [id, task] : active_) {
    // The cast relies on login missions being built as AchivimentEndlessTask.
    if (task->taskType() == TaskType::Task_Login) return static_cast<AchivimentEndlessTask*>(task.get());
  }
  return nullptr;
}

int AchivimentManager::GetAchivimentLoginDays() const {
  const AchivimentEndlessTask* task = GetAchivimentLoginTask();
  return task ? task->GetMaxCompleteValue() : 0;
}

// Returns 0 for no current mission, 1 for one running, 2 for a reward to claim and 3 for all
// claimed. The first config whose time span holds the present decides, and later ones are not
// looked at.
int AchivimentManager::GetCurLimitTimeState() {
  if (!started_) return 0;
  const QDateTime now = AchivimentTime::Now();
  for (const AchievementConfig& config : configs_) {
    if (!IsSet(config.startTime)) continue;
    const auto start = AchivimentTime::ParseConfigTime(config.startTime);
    const auto end = AchivimentTime::ParseConfigTime(config.endTime);
    if (!start || !end || !(*start < now && now < *end)) continue;
    if (AchivimentTaskBase* task = GetAchivimentTask(config.Id)) {
      const bool unclaimed = task->IsHaveUnclaimReward();
      // Past its own end a mission still counts as long as a reward waits.
      if (task->CheckOutDate() && !unclaimed) return 0;
      if (!task->IsFinished() || unclaimed) return unclaimed ? 2 : 1;
      return 3;
    }
    // The task may already have been removed, in which case its record answers: 3 stages completed
    // and 2 rewarded give 2, and 3 of each give 3.
    if (const auto record = history_.find(config.Id); record != history_.end() && !record->second.IsOutDate()) {
      return record->second.RewardedNum() >= record->second.CompleteNum() ? 3 : 2;
    }
    return 0;
  }
  return 0;
}

// Restore

void AchivimentManager::LoadAchivimentSyncData(const std::vector<AchivimentProgressSyncData>& progresses,
                                               const std::vector<MedalOwned>& medals) {
  // The tasks are stopped before their tables are emptied. The cloud's rows replace the local ones
  // rather than merge with them, and StartUp then loads them like any others.
  ShutDown();
  SQLite3Operate& db = DataManager::Instance().LocalSQLite3Operate();
  db.DeleteAllT<PlayerAchivimentData>();
  db.DeleteAllT<MedalOwned>();
  for (const MedalOwned& medal : medals)
    db.UpdateOrInsert(MakeMedalOwned(medal.Id, medal.Count, medal.PickTime, medal.Extral));
  for (const AchivimentProgressSyncData& cloud : progresses) {
    PlayerAchivimentRecord record =
        PlayerAchivimentRecord::Restore(cloud.MissionId, cloud.FinishedFlag, cloud.CompleteTime, cloud.LoginDays,
                                        cloud.stage, cloud.CompleteNum, cloud.RewardedNum);
    record.SetConditionString(cloud.ConditionStr.split('&', Qt::SkipEmptyParts));
    record.Store();
  }
  // Without any progress the last login day is forgotten too, so that StartUp counts today for the
  // fresh login mission.
  if (progresses.empty()) UPlayerPrefs::SetString(kCurrentDay, "");
  // Owned medals are taken as proof that the guide was done, so play counts at once.
  if (!medals.empty()) UPlayerPrefs::SetInt(GuideManager::kMedalShowed, kGuideLive);
  StartUp();
}

}  // namespace zg
