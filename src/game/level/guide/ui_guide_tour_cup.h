#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Explains the tournament's cup at a level start.
class UIGuideTourCup : public PageBase {
  Q_OBJECT
  ZG_PART(Button, btn)

 private:
  void OnAwake() override;
  void OnOpened(bool isBack) override;
};

}  // namespace zg
