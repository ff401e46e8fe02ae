/*
 * Clears its flag and logs the show event only once the page is fully open, and logs the finish
 * event as soon as closing begins.
 */
#include "game/level/guide/ui_guide_shop.h"

#include "engine/scene/register.h"
#include "game/analytics/statistics_utils.h"
#include "game/data/data_manager.h"
#include "game/level/guide/guide_manager.h"

namespace zg {

ZG_REGISTER(UIGuideShop)

void UIGuideShop::OnOpened(bool /*isBack*/) {
  DataManager::Instance().SetBool(GuideManager::kShopCanShow, false);
  StatisticsUtils::Instance().LogCustomEvent("tutorial_shop_show");
}

void UIGuideShop::OnBeginClose() { StatisticsUtils::Instance().LogCustomEvent("tutorial_shop_finish"); }

}  // namespace zg
