#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Introduces endless mode, once, in a few steps.
class UIEndlessLevelBegin : public PageBase {
  Q_OBJECT
  ZG_PARTS(Node, steps)
  ZG_PART(Button, nextButton)

 public:
  void ShowStep(int index);
  void BackToHomePage();

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override;

 private:
  [[nodiscard]] bool IsLastStep() const { return step_ + 1 >= std::ssize(steps); }

  int step_ = 0;
};

}  // namespace zg
