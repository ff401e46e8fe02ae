#include "game/core/launch/launch_screen.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "game/core/resources/resources_manager.h"
#include "game/ui/layers.h"

namespace zg {

ZG_REGISTER(LaunchScreen)

void LaunchScreen::OnCreate() {
  node().SetSortingOverride(layer::kLaunchScreen);  // The first screen is built behind it.

  const QDateTime now = DeviceClock::Now();
  const auto style = std::ranges::find_if(styles, [&](const auto& candidate) { return candidate->AppliesAt(now); });
  if (style == styles.end()) return;
  background.SetSprite(ResourcesManager::LoadSprite((*style)->background));
  logo.SetSprite(ResourcesManager::LoadSprite((*style)->logo));
}

void LaunchScreen::Update() {
  if (currentProgress_ >= targetProgress_) return;
  currentProgress_ = std::min(targetProgress_, currentProgress_ + Time::Delta() * sliderIncreaseSpeed);
  slider.SetValue(currentProgress_);
  if (currentProgress_ >= 1) node().Destroy();
}

}  // namespace zg
