/*
 * Clones the coin prototype `count` times and gives each clone its own sequence: burst to a
 * scattered point, wait, pull to the target, destroy itself.
 */
#include "game/ui/effects/coin_flight.h"

#include <cmath>
#include <numbers>

#include "engine/anim/tween.h"
#include "engine/scene/register.h"

namespace zg {
namespace {

// As shares of the whole flight.
constexpr float kBurstShare = 0.3F;
constexpr float kStaggerShare = 0.25F;
constexpr float kPullShare = 1 - kBurstShare - kStaggerShare;

/// Steps of this angle scatter points evenly, like the seeds of a sunflower.
constexpr float kGoldenAngle =
    2 * std::numbers::pi_v<float> / (std::numbers::phi_v<float> * std::numbers::phi_v<float>);

}  // namespace

ZG_REGISTER(CoinFlight)

void CoinFlight::Fly(Vec2 target, float seconds) {
  for (int index = 1; index <= count; ++index) {
    const float share = static_cast<float>(index) / static_cast<float>(count);
    const float angle = kGoldenAngle * static_cast<float>(index);
    // The square root spreads the coins evenly over the disc's area. With 10 coins and a spread of
    // 170, the first stops about 54 from the middle and the last at 170.
    const Vec2 scattered = Vec2{std::cos(angle), std::sin(angle)} * (spread * std::sqrt(share));

    const Node flying = coin.Clone();
    flying.SetLocalPosition({});
    // The wait grows with the share: the first of 10 coins arrives at 0.775 of `seconds`, the last
    // at 0.3 + 0.25 + 0.45 = 1.
    Tween::Sequence(flying)
        .Append(Tween::LocalMove(flying, scattered, seconds * kBurstShare).SetEase(Ease::OutCubic))
        .AppendInterval(seconds * kStaggerShare * share)
        .Append(Tween::Move(flying, target, seconds * kPullShare).SetEase(Ease::InQuad))
        .OnComplete([flying] { flying.Destroy(); });
  }
}

}  // namespace zg
