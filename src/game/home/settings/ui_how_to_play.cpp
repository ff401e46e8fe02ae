#include "game/home/settings/ui_how_to_play.h"

#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "game/core/resources/resources_manager.h"

namespace zg {
namespace {

constexpr float kPixelsPerUnit = 192;
constexpr auto kItem = "Item";  ///< The pages, Item0 onwards, in the scroll view's content.

}  // namespace

ZG_REGISTER(LocalizationHowToPlayAdapter)
ZG_REGISTER(UiHowToPlay)

void LocalizationHowToPlayAdapter::OnCreate() {
  const Node example = ResourcesManager::Instantiate("UI/Guide/" + templateName + "_DE", node());
  if (!example) return;
  example.SetLocalPosition(templateName == "HowToUseShuffle" ? Vec2{0, -40} : Vec2{});
  example.SetName(templateName);
}

void UiHowToPlay::OnAwake() {
  for (const Node& mark : signParent.Children()) {
    const std::vector<Node> looks = mark.Children();
    signs.push_back(looks.empty() ? Node() : looks.front());
  }
  signCount = static_cast<int>(signs.size());
  animations.assign(signCount, Node());
  OnClick(nextBtn, &UiHowToPlay::NextPageEvent);
  OnClick(lastBtn, &UiHowToPlay::LastPageEvent);
  // A drag begins with the first move of a pressed finger: a mere tap leaves the page and its example alone.
  swipeArea.OnPress(this, [this](const PointerEvent& event) {
    dragging_ = false;
    pressedAt_ = event;
  });
  swipeArea.OnDrag(this, [this](const PointerEvent& event) {
    if (!std::exchange(dragging_, true)) OnBeginDrag(pressedAt_);
    OnDrag(event);
  });
  swipeArea.OnRelease(this, [this](const PointerEvent& event) {
    if (std::exchange(dragging_, false)) OnEndDrag(event);
  });
}

void UiHowToPlay::OnBeginOpen(bool /*isBack*/) {
  for (int i = 0; i < signCount; ++i) signs[i].SetActive(i == 0);
}

void UiHowToPlay::OnOpened(bool /*isBack*/) {
  for (int i = 0; i < signCount; ++i) {
    const Node item = node().FindDescendant(kItem + QString::number(i));
    // The adapter may sit on a holder inside the page; its example is its child.
    const auto* adapter = item.GetInChildren<LocalizationHowToPlayAdapter>();
    animations[i] = adapter ? adapter->node().Find(adapter->TemplateName()) : Node();
  }
  Run([](UiHowToPlay* self, Owner alive) -> Task {
    co_await NextFrame();
    if (!alive.IsAlive()) co_return;
    self->pageIndex = 0;
    self->scrollRect.SetNormalizedPosition(0);
    self->ShowPage();
  }(this, this));
}

void UiHowToPlay::OnClosed() {
  StopAnimations();
  scrollRect.SetNormalizedPosition(0);
  glide_.Stop();
}

void UiHowToPlay::NextPageEvent() {
  if (pageIndex + 1 == signCount) return;
  ++pageIndex;
  Move();
  ShowPage();
}

void UiHowToPlay::LastPageEvent() {
  if (pageIndex == 0) return;
  --pageIndex;
  Move();
  ShowPage();
}

void UiHowToPlay::OnBeginDrag(const PointerEvent& event) {
  StopAnimations();
  glide_.Stop();
  dragStart_ = event.position;
  offsetAtStart_ = scrollRect.Offset();
  deltaValue = {};
}

// The pages follow the finger; where they come to rest is decided when it lets go.
void UiHowToPlay::OnDrag(const PointerEvent& event) {
  deltaValue = (event.position - dragStart_) * kPixelsPerUnit;
  scrollRect.SetOffset(offsetAtStart_ - deltaValue.x);
}

void UiHowToPlay::OnEndDrag(const PointerEvent& event) {
  OnDrag(event);
  if (deltaValue.x > kSwipe) {
    pageIndex = std::max(pageIndex - 1, 0);
  } else if (deltaValue.x < -kSwipe) {
    pageIndex = std::min(pageIndex + 1, pageNum - 1);
  }
  Move();
  ShowPage();
}

void UiHowToPlay::Move() {
  glide_.Start(scrollRect, pageNum > 1 ? static_cast<float>(pageIndex) / static_cast<float>(pageNum - 1) : 0);
}

// The page moves a fifteenth of the way each frame, so that every turn takes as long.
void UiHowToPlay::Update() { glide_.Step(scrollRect); }

void UiHowToPlay::ShowPage() {
  StopAnimations();
  if (pageIndex < std::ssize(animations)) Animator(animations[pageIndex]).SetTrigger(Reset);
  lastBtn.SetActive(pageIndex != 0);
  nextBtn.SetActive(pageIndex + 1 != signCount);
  for (int i = 0; i < signCount; ++i) signs[i].SetActive(i == pageIndex);
}

// An example that is not shown stands still at its start, but stays in view while the pages move.
void UiHowToPlay::StopAnimations() const {
  for (const Node& animation : animations) Animator(animation).Reset();
}

}  // namespace zg
