#include "game/achievements/achiviment_manager.h"

#include <array>

namespace zg {

QString AchivClaimAddressName(AchivClaimAddress address) {
  constexpr std::array kNames{"login", "Inter_level", "GameMenu"};
  return kNames.at(static_cast<std::size_t>(address));
}

// PENDING(achievements)
void AchivimentManager::Init() {}
void AchivimentManager::OnTimer(int /*seconds*/) {}
bool AchivimentManager::IsSuccessStartUp() { return false; }
bool AchivimentManager::IsOpenModule() { return false; }
int AchivimentManager::GetCurLimitTimeState() { return 0; }

// PENDING(achievements)
void AchivimentManager::AddMedal(int /*medalId*/, int /*amount*/) {}
const MedalOwned* AchivimentManager::GetMedalOwned(int /*medalId*/) { return nullptr; }
AchivimentTaskBase* AchivimentManager::GetAchivimentTask(int /*taskId*/) { return nullptr; }
int AchivimentManager::GetAchivimentLoginDays() { return 0; }
Node AchivimentManager::AchivimentIconInstance(int /*taskId*/, const Node& /*parent*/, int /*stage*/) { return {}; }

// PENDING(achievements)
int AchivimentManager::MedalOwnedPoint() { return 0; }

// PENDING(achievements)
void AchivimentManager::CompensateMedal(const std::vector<MedalOwned>& /*medals*/) {}

// PENDING(achievements)
void AchivimentManager::CheckOpenNewTaskOnUIAchiviment() {}
Task AchivimentManager::FlyMedal(int /*count*/, Node /*from*/, Node /*to*/, Vec2 /*controlFactors*/,
                                 float /*secondsEach*/, std::function<void(int index)> /*onArrived*/) {
  co_return;
}

}  // namespace zg

namespace zg {

// PENDING(achievements): the stars' flight.
void AchivimentManager::FlyMedal(int /*count*/, const Node& /*from*/, const Node& /*to*/, Vec2 /*controlFactors*/,
                                 bool /*useControl*/, float /*seconds*/, QEasingCurve::Type /*ease*/,
                                 std::function<void()> arrived, std::function<void()> /*started*/, bool /*trail*/,
                                 bool /*sound*/) {
  if (arrived) arrived();
}

}  // namespace zg
