#pragma once

#include <QtGlobal>
#include <functional>
#include <span>

#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace zg {

class InitWaittingInterface;

/// One step of the start-up. All weigh the same on the progress bar.
struct InitTask {
  void (*act)();
  /// Gives the manager that the step then waits for, if there is one.
  InitWaittingInterface& (*initWaittingTask)() = nullptr;

  /// A step that throws is logged and counts as done.
  [[nodiscard]] Task Run() const;
};

/// The prototypes of the panels that the launch screen may show before the game runs. Most starts show none, so each
/// is made when it first shows.
struct LaunchPanels {
  Node notice;
  Node adTraceTips;
  Node privacyNotice;
};

/// What the start-up does beyond the launch screen's bar, told to `GApplication` by the one place that knows every
/// feature. A moment without its hook passes with nothing done.
struct LaunchPlan {
  /// When the game's scene is made, before the launch screen shows anything.
  std::function<void()> created;
  /// Asks the server for its settings, before the bar sets its share aside for the wait.
  std::function<void()> getServerConfig;
  /// Ends when the request for the settings has, well or not.
  std::function<Task()> waitForGetServerConfig;
  /// Each shows its panel, made from the prototype, when it applies, and ends when the panel has closed: the server's
  /// notice, the tracking question, the privacy notice, in this order.
  std::function<Task(Node prototype)> showNotice;
  std::function<Task(Node prototype)> showAdTraceTips;
  std::function<Task(Node prototype)> showPrivacyNotice;
  /// The steps in their order. One runs in each frame, and may use what those before it have set up.
  std::span<const InitTask> steps;
  /// The game cannot start, because the tables it ships need `bytes` that the device has no room for. The game
  /// stays on the launch screen.
  std::function<void(const LaunchPanels&, qint64 bytes)> cannotStart;
  /// After the last step, once the player has been told of damaged or full storage, and before the 5-second tick.
  std::function<void()> started;
  /// After `E_ApplicationFocus`, from the first frame on, which is before any manager's `Init`.
  std::function<void(bool focused)> focusChanged;
};

}  // namespace zg
