#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Explains the bee the first time the player has one. The level screen holds back a free bee's use until it closes.
class UIGuideBee : public PageBase {
  Q_OBJECT
  ZG_PART(Button, closeBtn)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
};

}  // namespace zg
