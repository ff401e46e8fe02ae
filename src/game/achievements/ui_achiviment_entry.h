#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/core/progress_event.h"
#include "game/ui/top_bar/top_bar_medal.h"

namespace zg {

class AnimatedSlider;
class AnimatedText;

/// The button that shows the current timed mission: its medal, its percentage, the time left and a red point while a
/// stage waits to be claimed. It opens the badge-mission page. The top bar has one on "Top/Medal/Medal_Root".
class UIAchivimentEntry : public Component, public TopBarMedal {
  Q_OBJECT
  ZG_PART(Ref<AnimatedSlider>, slider)
  ZG_PART(Node, achivimentRoot)
  ZG_PART(Button, achivimentBtn)
  ZG_PART(Node, achivimentRedPoint)
  ZG_PART(Node, achivimentMedalIcon)
  ZG_PART(Node, achivimentTimerRoot)
  ZG_PART(Label, achivimentTimeText)
  ZG_PART(Ref<AnimatedText>, progressText)
  ZG_PART(Node, chestEffect)
  ZG_PART(Node, medalEffect)
  ZG_SETTING(bool, isShowTime, true)
  ZG_SETTING(int, gotoPage, 0)  ///< 1: the button does nothing.

 public:
  /// Shows the task anew, in the next frame.
  void RefreshAchiviment(int id = -1);
  void EnableCompleteFlag(bool enable);
  /// Shows a step of the mission that it shows.
  void TrigerProgress(const ProgressEvent& progressEvent);
  void UpdateProgress(int value, bool animate);
  [[nodiscard]] int CurShowMissionId() const { return curShowMissionId_; }

  void ShowInTopBar(bool shown) override;
  void OnLevelWon() override { EnableCompleteFlag(false); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Task Refresh();
  void RefreshCountDown();
  void OnClickAchiviment();

  int curShowMissionId_ = -1;
  int updateCount_ = 0;
  TaskHandle refresh_;
  TaskHandle numbers_;
  std::unique_ptr<Mortal> listening_;
};

}  // namespace zg
