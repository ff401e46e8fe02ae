#pragma once

#include <QEasingCurve>
#include <QString>
#include <functional>
#include <vector>

#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "game/core/singleton.h"
#include "game/data/records/medal_owned.h"

namespace zg {

class AchivimentTaskBase;
struct MedalOwned;

/// From where the player entered the achievement pages.
enum class AchivClaimAddress { login, Inter_level, GameMenu };

/// The member's name, as the reports carry it.
QString AchivClaimAddressName(AchivClaimAddress address);

/// Runs the missions and keeps the medals.
class AchivimentManager : public Singleton<AchivimentManager> {
 public:
  void Init();
  void AddMedal(int medalId, int amount);
  void OnTimer(int seconds);
  bool IsSuccessStartUp();
  bool IsOpenModule();
  int GetCurLimitTimeState();
  [[nodiscard]] const std::vector<MedalOwned>& GetOwnMedals() const { return ownMedals_; }

  AchivClaimAddress achivClaimAddress = AchivClaimAddress::login;

  int MedalOwnedPoint();
  void CompensateMedal(const std::vector<MedalOwned>& medals);
  const MedalOwned* GetMedalOwned(int medalId);
  AchivimentTaskBase* GetAchivimentTask(int taskId);
  int GetAchivimentLoginDays();
  Node AchivimentIconInstance(int taskId, const Node& parent = {}, int stage = -1);
  /// Flies `count` medal stars from one node to another; `arrived` runs when the last has landed.
  void FlyMedal(int count, const Node& from, const Node& to, Vec2 controlFactors, bool useControl, float seconds,
                QEasingCurve::Type ease, std::function<void()> arrived, std::function<void()> started, bool trail,
                bool sound);

  /// The tasks that were completed since the list was last cleared, oldest first.
  [[nodiscard]] const std::vector<int>& HaveNewCompleteTask() const { return newCompleteTasks_; }
  void ClearNewCompleteTaskList() { newCompleteTasks_.clear(); }
  /// Queues the badge-mission page when a new task has opened.
  void CheckOpenNewTaskOnUIAchiviment();
  /// Medals fly from `from` to `to`, one after the other; `onArrived` is told the index of each.
  Task FlyMedal(int count, Node from, Node to, Vec2 controlFactors, float secondsEach,
                std::function<void(int index)> onArrived);

 private:
  std::vector<MedalOwned> ownMedals_;
  std::vector<int> newCompleteTasks_;
};

}  // namespace zg
