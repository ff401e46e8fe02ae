/*
 * Fills a message box from its parameter and answers the action button by closing the box and
 * running the opener's callback. For kBreakIce the closing is left to a task that first sends a
 * trail to the gift.
 */
#include "game/ui/messages/ui_window_tips.h"

#include "engine/scene/register.h"
#include "game/core/resources/resources_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr auto kTipsIconPath = "Atlas/Tips/";
constexpr float kTrailSeconds = 0.3F;

}  // namespace

ZG_REGISTER(UIWindowTips)

void UIWindowTips::OnAwake() { OnClick(claimButton, &UIWindowTips::OnClickClaimButton); }

void UIWindowTips::OnBeginOpen(bool /*isBack*/) {
  if (const auto* tips = Param<WindowTipsParam>()) Init(*tips);
}

void UIWindowTips::Init(WindowTipsParam tips) {
  tips_ = std::move(tips);
  title.SetText(tips_.title);
  contentTips.SetText(tips_.content);
  claimButton.SetText(tips_.btnText);
  iconImage.SetSprite(Sprite::Load(kTipsIconPath + tips_.iconStr));
  closeButton.SetActive(tips_.showCloseButton);
}

void UIWindowTips::OnClickClaimButton() {
  const std::function<void()> action = tips_.callBack;  // Closing may lead to the next message.
  if (tips_.tipsFrom == WindowTipsParam::kBreakIce) {
    Run(FlyToGiftTip());
  } else {
    Close();
  }
  // Nothing here waits for FlyToGiftTip, so with kBreakIce the action does not wait for the trail
  // to arrive.
  if (action) action();
}

Task UIWindowTips::FlyToGiftTip() {
  claimButton.SetInteractable(false);
  const Node trail = ResourcesManager::Instantiate("Effect/PromptTrail_Tips", node());
  // Also cleans up when the page begins to close during the flight.
  const ScopeGuard cleanUp([trail, button = claimButton] {
    trail.Destroy();
    button.SetInteractable(true);
  });

  trail.SetPosition(claimButton.Position());
  co_await Tween::Move(trail, PageManager::Instance().GetGiftTipPos(), kTrailSeconds);
  EventDispatcher::TriggerEvent(EventKey::E_IsShowGift, true);
  // The trail moves for 0.3 s and stays for another 0.3 s, so the box begins to close about 0.6 s
  // after the click.
  co_await Wait(kTrailSeconds);
  Close();
}

}  // namespace zg
