/*
 * Marks the bee tutorial as shown as soon as it begins to open, before telling the props to
 * refresh, so listeners read the new flag.
 */
#include "game/level/guide/ui_guide_bee.h"

#include "engine/scene/register.h"
#include "game/data/data_manager.h"
#include "game/level/guide/guide_manager.h"

namespace zg {

ZG_REGISTER(UIGuideBee)

void UIGuideBee::OnAwake() { OnClick(closeBtn, &UIGuideBee::Close); }

void UIGuideBee::OnBeginOpen(bool /*isBack*/) {
  DataManager::Instance().SetBool(GuideManager::kBee, true);
  EventDispatcher::TriggerEvent(EventKey::E_RefreshPropsActiveState);
}

}  // namespace zg
