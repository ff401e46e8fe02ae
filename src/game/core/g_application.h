#pragma once

#include <vector>

#include "game/core/launch/launch_plan.h"
#include "game/core/scene_singleton.h"

namespace zg {

class LaunchScreen;

/// The root of the running game: it takes the player through the launch screen and starts every manager, as the
/// plan that it is given says.
class GApplication : public SceneSingleton<GApplication> {
  Q_OBJECT
  ZG_PART(Ref<LaunchScreen>, launchScreen)
  // Prototypes of the launch screen's notices. Most starts show none, so each is made when it first shows.
  ZG_PART(Node, noticePanel)
  ZG_PART(Node, adTraceTipsPanel)
  ZG_PART(Node, privacyNoticePanel)

 public:
  /// Whether the last start-up step has run. False too while there is no game, as during the reload.
  [[nodiscard]] static bool Initialized() { return Existing() && Existing()->initialized_; }

  /// Before the game's scene loads. It serves every game after.
  static void SetPlan(LaunchPlan plan);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  Task Run();
  /// Appends one step of the start-up, which moves the bar by `weight`.
  void AddInitTask(void (*act)(), InitWaittingInterface& (*waitObject)(), int weight);
  /// The server's settings, the notices, then the steps, one a frame.
  Task ExecuteInitions();
  Task WaitForGetServerConfig();
  Task ShowNotice();
  Task ShowAdTraceTips();
  Task ShowPrivacyNotice();
  [[nodiscard]] LaunchPanels Panels() const;
  /// Every 5 seconds of game time, as long as the game lives.
  static Task Timer();

  bool initialized_ = false;
  // One entry a step, in their order.
  std::vector<void (*)()> mInitActions;
  std::vector<int> mInitionWeights;
  std::vector<InitTask> mInitTasks;
  int mInitTotalWeight = 0;
};

}  // namespace zg
