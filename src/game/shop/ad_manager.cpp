#include "game/shop/ad_manager.h"

namespace zg {

// PENDING(shop)
void ADManager::Init() {}
void ADManager::SetBannerActive(bool /*active*/) {}

// PENDING(shop)
int ADManager::VideoWatchedToday() const { return 0; }
int ADManager::InterShowedToday() const { return 0; }
bool ADManager::IsRewardedVideoReady() { return false; }
void ADManager::ShowRewardVideo() {}

// PENDING(shop)
bool ADManager::CanShowBanner() const { return false; }
bool ADManager::CanShowInter() const { return false; }
void ADManager::ShowInterstitial(bool /*passLevel*/) {}

}  // namespace zg

namespace zg {

// PENDING(shop)
bool ADManager::CanShowFreePropPanel(int /*propId*/) const { return false; }
// PENDING(shop)
bool ADManager::CanShowTVIcon() const { return false; }
bool ADManager::CanShowShopVideo() const { return false; }

}  // namespace zg
