/*
 * Writes a log line, at error level, each time the page begins to open.
 */
#include "game/ui/effects/ui_fly_crown.h"

#include "engine/scene/register.h"
#include "game/core/log.h"

namespace zg {

ZG_REGISTER(UIFlyCrown)

void UIFlyCrown::OnBeginOpen(bool /*isBack*/) { Log::Error("OnBeginOpen UIFlyCrown"); }

}  // namespace zg
