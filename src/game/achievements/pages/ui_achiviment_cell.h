#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "engine/widgets/widgets.h"
#include "game/data/player/prop_local_data.h"

namespace zg {

class AchivimentTaskBase;
class AnimatedSlider;

/// Drives one mission's row on a page: title, description and reward, up to three stage bars with their gifts, the
/// medal or chest, the countdown and the "New" mark. When the page refreshes it, the row animates the reached stages
/// and, with automatic claiming, claims them one after the other and shows what they paid.
///
/// It is a plain object owned by its page, which hands it a clone of its row template. It knows its mission by id,
/// so a restart of the achievements leaves it with none rather than with a stale one.
class UIAchivimentCell {
 public:
  using RewardCallback = std::function<Task(UIAchivimentCell* cell, int stage)>;
  using ExpiredCallback = std::function<void(UIAchivimentCell* cell)>;

  UIAchivimentCell(bool isAutoReward, Node ui, const AchivimentTaskBase* task, RewardCallback onReward,
                   ExpiredCallback onExpired, bool isNew);

  [[nodiscard]] int Id() const { return id_; }
  [[nodiscard]] const Node& Ui() const { return ui_; }
  /// The mission, while it is active.
  [[nodiscard]] AchivimentTaskBase* GetTask() const;
  /// The icon name of the medal that the mission pays; empty for a chest or nothing.
  [[nodiscard]] const QString& MedalName() const { return medalName_; }

  Task Refresh(bool isGuide);
  [[nodiscard]] bool IsNeedRefresh() const;
  void OnTimer();
  void PlayLeaveAni() const;
  [[nodiscard]] Node GetMedalTransform() const { return medalIcon_; }
  void OnBeginClose() { SetNewFlag(); }
  void OnRemove() {}

 private:
  void Init();
  void InitStage();
  void ShowMedal();
  void SetText();
  void SetNewFlag();
  void ShowGiftTips(int stage, const Node& gift);
  Task UpdateProgress(bool guide);
  Task DoReward(bool isGuide, int stage);
  Task ShowReward(int stage);
  Task ShowMedalReward();
  Task ShowPropReward(std::vector<PropLocalData> list);
  [[nodiscard]] Node StageRow(int stage) const;
  [[nodiscard]] AnimatedSlider* Bar(int stage) const;
  [[nodiscard]] int ShownStages() const;

  Node ui_;
  int id_ = 0;
  bool isAutoReward_ = true;
  bool isNew_ = false;
  RewardCallback onReward_;
  ExpiredCallback onExpired_;
  Node medalIcon_;
  Node medal_;
  Node chest_;
  Node giftTipsClone_;
  QString medalName_;
  QString missionTitle_;
};

/// The once-a-second beat on which pages of mission rows refresh their countdowns: counts frame time while the
/// achievements are started.
class MissionBeat {
 public:
  /// Call once a frame; true when another second has passed.
  bool Tick();

 private:
  float interval_ = 0;
};

}  // namespace zg
