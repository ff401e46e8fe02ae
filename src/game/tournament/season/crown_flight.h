#pragma once

#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// How a page shows a raised season crown: a clone of `prototype` (with a UIFlyObject) grows, turns into the crown of
/// the current season's level and flies into `slot`, where the small crown appears with a burst under `burstRoot`.
struct CrownFlight {
  Node prototype;
  Image slot;
  Node burstRoot;
  float enlargeScale = 2;
  float enlargeTime = 0.3F;
  float showTimeAfterEnlarge = 1;
  float shrinkScale = 0.6F;
  float shrinkTime = 0.5F;
};

/// Plays `flight` up to the crown's departure, with the coronation sound; the slot is hidden until the crown lands.
Task PlayCrownFlight(CrownFlight flight);

}  // namespace zg
