#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "Rate": asks for stars, and sends a player who gives the top two ratings to the store page.
class UIRate : public PageBase {
  Q_OBJECT
  ZG_PARTS(Node, starsLight)     ///< One lit star per star, each with an Animator and its bool "Show".
  ZG_PARTS(Button, starButtons)  ///< The stars' touch targets, in the same order.
  ZG_OPTIONAL_PART(Button, rateButton)

 public:
  void OnClickRateStarNew(int index);
  void OnClickRateStar(int index);
  void OnEnterRate(int index);
  void OnClickRateButton();
  [[nodiscard]] int Rate() const { return mRate; }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  [[nodiscard]] int StarCount() const { return static_cast<int>(starsLight.size()); }

  int mRate = 0;
};

}  // namespace zg
