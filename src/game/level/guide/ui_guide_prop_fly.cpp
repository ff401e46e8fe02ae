/*
 * Animates one prop icon from its appearance to a burst at the target. ShowProp picks the sprite
 * and grows the node, and the end of that sequence starts Fly, which pauses, moves the node and
 * finally destroys it.
 */
#include "game/level/guide/ui_guide_prop_fly.h"

#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/core/event_dispatcher.h"
#include "game/core/timer.h"
#include "game/data/config_data.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr float kGrownScale = 2.5F;
constexpr float kSettledScale = 2.0F;
constexpr float kGrowSeconds = 0.3F;
constexpr float kSettleSeconds = 0.1F;
constexpr float kFlySeconds = 0.6F;
constexpr double kBurstDelay = 0.1;

// An index into hintSprites, so these numbers must follow the order of that setting; -1 leaves the
// image untouched.
int SpriteIndex(int propId) {
  switch (propId) {
    case ConfigData::HINT_ID1:
      return 0;
    case ConfigData::SHUFFLE_ID:
      return 1;
    case ConfigData::HINT_ID2:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

ZG_REGISTER(UIGuidePropFly)

void UIGuidePropFly::OnCreate() {
  guideProp.SetActive(true);
  boomParticleSystem.SetActive(false);
  node().SetActive(false);
  // Starting from zero lets the first tween grow the icon out of nothing.
  node().SetScale(0);
}

void UIGuidePropFly::ShowProp(Vec2 endPosition, int propId) {
  endPosition_ = endPosition;
  // Kept as a member, so the hold lasts beyond this call, until the component goes.
  popUpHold_ = PageManager::Instance().HoldPopUps();
  if (const int index = SpriteIndex(propId); index >= 0 && index < hintSprites.size()) {
    guidePropImage.SetSprite(Sprite::Load(hintSprites[index]));
  }
  node().SetActive(true);
  Tween::Sequence(node())
      .Append(Tween::Scale(node(), kGrownScale, kGrowSeconds))
      .Append(Tween::Scale(node(), kSettledScale, kSettleSeconds))
      .AppendCallback([this] { StartTask(Fly()); });
}

Task UIGuidePropFly::Fly() {
  co_await Wait(StayTime);
  const Node self = node();
  Tween::Scale(self, 1, kFlySeconds);
  Tween::Move(self, endPosition_, kFlySeconds).OnComplete([self, icon = guideProp, burst = boomParticleSystem] {
    icon.SetActive(false);
    TimerTrigger::Run(
        kBurstDelay,
        [burst] {
          burst.SetActive(true);
          burst.Play();
          EventDispatcher::TriggerEvent(EventKey::E_RefreshPropsActiveState);
        },
        self);
  });
  // Runs from the start of the flight, not from its end: 0.6 s of flight and a 0.1 s delay leave
  // 1.0 s of the 1.7 s for the burst.
  co_await Wait(WaitTime);
  self.Destroy();
}

}  // namespace zg
