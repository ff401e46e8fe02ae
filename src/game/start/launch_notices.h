#pragma once

#include <QtGlobal>

#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace zg {

struct LaunchPanels;

/// What the launch screen shows before the game runs: the server's notice, the tracking question and the privacy
/// notice, each only when it applies; and, when the tables find no room, why the game cannot start.
class LaunchNotices {
 public:
  static void GetServerConfig();
  /// Ends when the request has, well or not: its own time-out ends it.
  static Task WaitForGetServerConfig();
  /// Each shows its panel when it applies, and ends when the panel has closed.
  static Task ShowNotice(Node prototype);
  static Task ShowAdTraceTips(Node prototype);
  static Task ShowPrivacyNotice(Node prototype);
  static void ShowCannotStart(const LaunchPanels& panels, qint64 bytes);
};

}  // namespace zg
