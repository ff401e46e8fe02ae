#pragma once

#include <QDateTime>
#include <QEasingCurve>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "game/achievements/model/achiviment_record.h"
#include "game/achievements/model/achiviment_types.h"
#include "game/core/singleton.h"
#include "game/data/config/achievement_tables.h"
#include "game/data/records/medal_owned.h"

namespace zg {

class AchivimentTaskBase;
class AchivimentEndlessTask;
class UIMedalEntryController;
struct AchivimentProgressSyncData;
struct FindWordParam;
struct FinishLevelParam;

/// From where the player entered the achievement pages.
enum class AchivClaimAddress { login, Inter_level, GameMenu };

/// The member's name, as the reports carry it.
QString AchivClaimAddressName(AchivClaimAddress address);

/// Runs the missions and keeps the medals.
///
/// It starts once the server clock is known, since windows, login days and stored times are server times: then it
/// opens the rows that are due, counts play events into the missions' conditions, pays claimed stages and drops
/// missions that ran out. Every row opens once ever: its progress record stays after the mission has gone.
class AchivimentManager : public Singleton<AchivimentManager> {
 public:
  AchivimentManager();
  ~AchivimentManager() override;

  /// Preference keys.
  static constexpr auto kCurrentDay = "CurrentDay";
  static constexpr auto kMainLevelOnTheLastEndlessMode = "MainLevelOnTheLastEndlessMode";
  /// Medal item 1 stands for login days.
  static constexpr int kLoginMedalId = 1;

  void Init();
  /// The periodic tick, in seconds.
  void OnTimer(int seconds);
  [[nodiscard]] bool IsSuccessStartUp() const { return started_; }
  [[nodiscard]] bool IsOpenModule() const;
  /// The current timed window: 0 none, 1 running, 2 a stage to claim, 3 done.
  int GetCurLimitTimeState();
  /// Whether the badges show: started, open, and in a timed window that is not done.
  bool IsShowAchiviment();

  // Missions

  /// Opens every row that is due.
  void CheckOpenNewTaskOnUIAchiviment();
  /// Claims the task's oldest unclaimed stage.
  void DoReward(AchivimentTaskBase* task);
  void OnAchivimentTaskProgress(int taskId, const QString& titleId, float curProgress, bool isToastProgress,
                                const QString& word);
  void OnAchivimentTaskComplete(int taskId, const QString& titleId);
  /// Replaces all achievement data with the cloud's.
  void LoadAchivimentSyncData(const std::vector<AchivimentProgressSyncData>& progresses,
                              const std::vector<MedalOwned>& medals);

  [[nodiscard]] const AchievementConfig* GetAchivimentConfig(int id) const;
  AchivimentTaskBase* GetAchivimentTask(int taskId) const;
  bool IsTaskVisiable(int id) const;
  /// The active tasks of that kind (all for `Task_Unknow`), without unfinished ones that ran out, in display order.
  std::vector<AchivimentTaskBase*> GetAchivimentTaskList2(TaskType type);
  /// Seconds; `kNoEnd` for an id that is not active.
  qint64 GetAchivimentTaskCountDown(int id) const;
  /// The first timed task in display order, and its seconds left; 0 and 0 when there is none.
  int GetNewestEntryAchivimentInfo(qint64& countdown);
  bool IsHaveUnclaimReward() const;
  AchivimentEndlessTask* GetAchivimentLoginTask() const;
  int GetAchivimentLoginDays() const;
  [[nodiscard]] const std::map<int, PlayerAchivimentRecord>& GetHistoryProgresses() const { return history_; }
  [[nodiscard]] const std::vector<int>& NewOpenedTaskList() const { return newOpenedTasks_; }
  void ClearNewTaskList() { newOpenedTasks_.clear(); }
  /// The tasks that were completed since the list was last cleared, oldest first.
  [[nodiscard]] const std::vector<int>& HaveNewCompleteTask() const { return newCompleteTasks_; }
  void ClearNewCompleteTaskList() { newCompleteTasks_.clear(); }

  AchivClaimAddress achivClaimAddress = AchivClaimAddress::login;

  // Medals

  [[nodiscard]] const std::vector<MedalOwned>& GetOwnMedals() const { return ownMedals_; }
  const MedalOwned* GetMedalOwned(int medalId) const;
  int GetMedalCount(int medalId) const;
  const MedalOwned* GetOwnedLoginMedal() const { return GetMedalOwned(kLoginMedalId); }
  [[nodiscard]] int MedalOwnedPoint() const { return medalPoints_; }
  /// The highest medal level that a count reaches, or null.
  const BadgeLevelConfig* GetMedalLevelConfig(int count);
  /// A medal item credited as a prop.
  void AddMedal(int medalId, int amount);
  /// Puts a stored record into the list and keeps the points.
  void UpdateMedalOwned(const MedalOwned& record);
  /// Merges the medals of a compensation; those that come before the start are kept for it.
  void CompensateMedal(const std::vector<MedalOwned>& medals);
  /// The points of one medal.
  static int MedalPoints(int medalId);

  // Pictures

  /// The icon name of a task's reward; `chestOrMedal` becomes 1 for a medal, 2 for a chest.
  QString GetAchivimentIcon(int achivimentId, int& chestOrMedal) const;
  int GetAchivimentRewardDesc(int achivimentId) const;
  /// The picture of a task's reward under `parent`: a medal showing `stage` copies (-1: worked out), or a chest.
  Node AchivimentIconInstance(int taskId, const Node& parent = {}, int stage = -1);
  int GetNextRewardPosOfEndlessTask(int id) const;
  /// Adds a controller to the entry's parent, once.
  UIMedalEntryController* AddMedalEntryController(const Node& entry);
  /// Flies `count` medal stars from one node to another; `arrived` runs when the last has landed, `started` when the
  /// first of several has.
  void FlyMedal(int count, const Node& from, const Node& to, Vec2 controlFactors, bool useControl, float seconds,
                QEasingCurve::Type ease, std::function<void()> arrived, std::function<void()> started, bool trail,
                bool sound);
  /// Medals fly from `from` to `to`, one after the other; `onArrived` is told the index of each.
  Task FlyMedal(int count, Node from, Node to, Vec2 controlFactors, float secondsEach,
                std::function<void(int index)> onArrived);

 private:
  void OnGetServerTime();
  void OnLoadedOnlineDb();
  void StartUp();
  void ShutDown();
  void Load();
  void LoadMedals();
  void OpenDueRows();
  AchivimentTaskBase* CreateTask(const AchievementConfig* config, std::optional<PlayerAchivimentRecord> record);
  void Register(std::unique_ptr<AchivimentTaskBase> task);
  void Unregister(AchivimentTaskBase* task);
  void Check(AchivimentConditionType type, const AchivimentCheckArgument& argument);
  bool IsNewDay();
  void CheckLoginDay();
  void CheckOutDateAndRemove();
  void ApplyCompensation(std::vector<MedalOwned> medals);
  [[nodiscard]] bool IsGuideLive() const;

  void OnFindWord(const FindWordParam& param);
  void OnFinishLevel(const FinishLevelParam& param);
  void OnFinishDailyLevel(const QString& date);
  void OnLevelStartAnimFinish();
  void OnFirstDoing(int id, const QString& titleId, float progress);

  std::vector<AchievementConfig> configs_;
  std::map<int, std::unique_ptr<AchivimentTaskBase>> active_;
  std::map<AchivimentConditionType, std::vector<AchivimentTaskBase*>> pending_;
  std::map<int, PlayerAchivimentRecord> history_;
  std::vector<MedalOwned> ownMedals_;
  int medalPoints_ = 0;
  std::optional<std::vector<BadgeLevelConfig>> badgeLevels_;
  QDate lastLogin_;
  bool started_ = false;
  bool serverTimeKnown_ = false;
  std::vector<int> newOpenedTasks_;
  std::vector<int> newCompleteTasks_;
  int expirySeconds_ = 0;
  std::vector<MedalOwned> waitingCompensation_;
  std::unique_ptr<Mortal> playListener_;  ///< Owns the play subscriptions of one start.
};

}  // namespace zg
