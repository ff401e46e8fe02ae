/*
 * Starts a timer at creation that destroys the whole node, not just this component.
 */
#include "game/ui/effects/self_destruct.h"

#include "engine/scene/register.h"
#include "game/core/timer.h"

namespace zg {

ZG_REGISTER(SelfDestruct)

void SelfDestruct::OnCreate() {
  TimerTrigger::Run(seconds, [this] { node().Destroy(); }, this);
}

}  // namespace zg
