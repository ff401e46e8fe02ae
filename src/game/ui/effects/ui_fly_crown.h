#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// The empty page "UIFlyCrown". While it is open for the home page's crown flight, no pop-up and no tap gets in
/// between.
class UIFlyCrown : public PageBase {
  Q_OBJECT

 private:
  void OnBeginOpen(bool isBack) override;
};

}  // namespace zg
