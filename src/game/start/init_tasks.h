#pragma once

#include <span>

#include "game/core/launch/launch_plan.h"

namespace zg {

/// The start-up steps in their order.
std::span<const InitTask> InitTasks();

/// The whole start-up, the one place that names every feature: what the launch screen shows, the steps, and what
/// follows them. The app hands it to `GApplication` before the game's scene loads.
LaunchPlan GameLaunchPlan();

}  // namespace zg
