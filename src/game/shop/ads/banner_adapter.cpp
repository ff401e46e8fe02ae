/*
 * Shifts its node down by offset_ while no banner may show and reverses that when the answer of
 * ADManager changes. OnCreate applies the starting position; Refresh then reacts to events, with
 * mCanShowBanner remembering which position is in force.
 */
#include "game/shop/ads/banner_adapter.h"

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/shop/ad_manager.h"

namespace zg {

ZG_REGISTER(BannerAdapter)

void BannerAdapter::OnCreate() {
  offset_ = scale ? 100 : 150;
  mCanShowBanner = ADManager::Instance().CanShowBanner();
  if (!mCanShowBanner) node().SetLocalPosition(node().LocalPosition() - Vec2{0, offset_});
  if (CommonMethod::HaveRemoveAdsProp()) return;
  EventDispatcher::AddEventListener(EventKey::E_RemoveAD, this, &BannerAdapter::Refresh);
  EventDispatcher::AddEventListener(EventKey::E_PlayerTagChange, this, &BannerAdapter::Refresh);
  EventDispatcher::AddEventListener(EventKey::E_ADConfigChange, this, &BannerAdapter::Refresh);
  EventDispatcher::AddEventListener(EventKey::MaxMainLevelChange, this, [this](bool, bool) { Refresh(); });
}

void BannerAdapter::Refresh() {
  const bool canShow = ADManager::Instance().CanShowBanner();
  // Moves are relative, so a repeated answer must not move the node again: two in a row would turn
  // -150 into -300.
  if (canShow == mCanShowBanner) return;
  mCanShowBanner = canShow;
  node().SetLocalPosition(node().LocalPosition() + Vec2{0, canShow ? offset_ : -offset_});
}

}  // namespace zg
