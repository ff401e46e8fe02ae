/*
 * Takes a page through the states Closed, Opening, Open and Closing. PageManager calls OpenPage
 * and ClosePage, and each starts a task that runs the hooks, sends the matching events and waits
 * for the animation. opening_ owns the work of one opening, so resetting it ends that work.
 */
#include "game/ui/page_base.h"

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/resources/resources_manager.h"
#include "game/ui/page_manager.h"

namespace zg {

ZG_REGISTER(PageBase)

void PageBase::Close() { PageManager::Instance().ClosePage(this); }

void PageBase::GoBack() { PageManager::Instance().CloseCurrentPage(); }

void PageBase::Init(UISystemConfig pageConfig) {
  pageConfig_ = std::move(pageConfig);
  node().SetName(Name());
  // A negative MaskAlpha means no mask at all, and SetMask then does nothing.
  if (pageConfig_.MaskAlpha < 0) return;
  pageMask_ = ResourcesManager::Instantiate("UI/Root/PageMask", node());
  pageMask_.SetAsFirstSibling();
}

void PageBase::PageAwake() {
  OnClick(closeButton, &PageBase::Close);
  OnAwake();
}

TaskHandle PageBase::OpenPage(std::any pageParam, bool playAnimation, bool isBack) {
  state_ = State::Opening;
  pageParam_ = std::move(pageParam);
  opening_.emplace();
  return Run(Enter(playAnimation, isBack));
}

Task PageBase::Enter(bool playAnimation, bool isBack) {
  const Owner opening = WhileOpen();  // Any hook or listener may close the page.
  SetMainUIButtons(pageConfig_.mainUIButton);
  OnBeginOpen(isBack);
  if (!opening.IsAlive()) co_return;
  EventDispatcher::TriggerEvent(EventKey::E_PageBeginOpen, Name(), this);
  if (!opening.IsAlive()) co_return;
  RegisterEvents();
  co_await Show(playAnimation);
  OnOpened(isBack);
  if (!opening.IsAlive()) co_return;
  // Set after OnOpened, so IsOpened() is still false inside that hook and true for the listeners
  // of E_PageOpened.
  state_ = State::Open;
  EventDispatcher::TriggerEvent(EventKey::E_PageOpened, Name(), this);
}

TaskHandle PageBase::ClosePage(bool playAnimation) {
  state_ = State::Closing;
  // Ends a running Enter and all else that WhileOpen() owns before the closing hooks are called.
  opening_.reset();
  leaving_ = StartTask(Leave(playAnimation));
  return leaving_;
}

Task PageBase::Leave(bool playAnimation) {
  UnregisterEvents();
  OnBeginClose();
  EventDispatcher::TriggerEvent(EventKey::E_PageBeginClose, Name(), this);
  if (state_ != State::Closing) co_return;  // A listener has opened the page again.
  co_await Hide(playAnimation);
  FinishClosing();
}

void PageBase::FinishClosing() {
  // Leave gets here after the animation, PreparePage perhaps before it. The state lets only the
  // first of them run OnClosed and send E_PageClosed.
  if (state_ != State::Closing) return;
  state_ = State::Closed;
  leaving_.Stop();
  OnClosed();
  EventDispatcher::TriggerEvent(EventKey::E_PageClosed, Name(), this);
}

void PageBase::Reopen(std::any pageParam) {
  pageParam_ = std::move(pageParam);
  MoveToFront();
  OnReopen();
}

void PageBase::SetMainUIButtons(const QString& flags) {
  if (flags.isEmpty()) return;
  const std::vector<int> items = CommonMethod::TryParseListInt(flags, '&');
  // A short list is fine: "1&0&1" shows the setting and shop buttons and turns the other four off.
  const auto flag = [&items](std::size_t index) { return index < items.size() && items[index] == 1; };
  PageManager::Instance().SetMainUIButton(
      {.setting = flag(0), .back = flag(1), .shop = flag(2), .map = flag(3), .info = flag(4), .cup = flag(5)});
}

void PageBase::OnBeginShow(bool playAnimation) {
  MoveToFront();
  SetMask(/*show=*/true, playAnimation);
}

void PageBase::OnBeginHide(bool playAnimation) { SetMask(/*show=*/false, playAnimation); }

void PageBase::SetMask(bool show, bool playAnimation) {
  if (!pageMask_) return;
  const float alpha = show ? pageConfig_.MaskAlpha : 0;
  const float seconds = playAnimation ? GetAnimationTime(show) : 0;
  // A fade from the opposite direction may still be running and would go on changing the alpha.
  Tween::KillAll(pageMask_);
  if (seconds > 0) {
    Tween::Fade(pageMask_, alpha, seconds);
  } else {
    pageMask_.SetAlpha(alpha);
  }
}

}  // namespace zg
