#pragma once

#include "engine/widgets/widgets.h"
#include "game/home/scroll_glide.h"
#include "game/ui/page_base.h"

namespace zg {

/// Puts the animated example of one how-to-play page into it, from "UI/Guide/<name>_DE".
class LocalizationHowToPlayAdapter : public Component {
  Q_OBJECT
  ZG_SETTING(QString, templateName, "")

 public:
  [[nodiscard]] const QString& TemplateName() const { return templateName; }

 private:
  void OnCreate() override;
};

/// The page "HowToPlay": a few illustrated pages, leafed through with buttons or a swipe, with a mark for each.
class UiHowToPlay : public PageBase {
  Q_OBJECT
  ZG_OPTIONAL_PART(Button, nextBtn)
  ZG_OPTIONAL_PART(Button, lastBtn)
  ZG_PART(Node, signParent)
  ZG_PART(ScrollView, scrollRect)
  ZG_OPTIONAL_PART(PointerArea, swipeArea)
  ZG_SETTING(int, pageNum, 3)

 public:
  static constexpr auto Reset = "Reset";
  /// Design pixels a swipe must exceed to turn the page.
  static constexpr float kSwipe = 50;

  void NextPageEvent();
  void LastPageEvent();
  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);
  [[nodiscard]] int PageIndex() const { return pageIndex; }
  [[nodiscard]] bool IsMoving() const { return glide_.IsMoving(); }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void OnClosed() override;
  void Update() override;

  void Move();
  void ShowPage();
  void StopAnimations() const;

  std::vector<Node> signs;
  int signCount = 0;
  std::vector<Node> animations;
  int pageIndex = 0;
  ScrollGlide glide_;
  bool dragging_ = false;
  PointerEvent pressedAt_;
  Vec2 dragStart_;
  float offsetAtStart_ = 0;
  Vec2 deltaValue;
};

}  // namespace zg
