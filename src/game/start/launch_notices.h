#pragma once

#include <QtGlobal>

#include "engine/base/task.h"

namespace zg {

struct LaunchPanels;

/// What the launch screen shows before the game runs: the server's notice, the tracking question and the privacy
/// notice, each only when it applies; and, when the tables find no room, why the game cannot start.
class LaunchNotices {
 public:
  /// Asks the server for its settings, waits for them, and then shows each panel in turn until it is closed.
  static Task Prelude(LaunchPanels panels);
  static void ShowCannotStart(const LaunchPanels& panels, qint64 bytes);
};

}  // namespace zg
