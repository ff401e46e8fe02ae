#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Leads from the profile's name to the choice of a name.
class UIGuideInfoChangeName : public PageBase {
  Q_OBJECT
  ZG_PART(Button, btn)

 private:
  void OnAwake() override;
  void OnOpened(bool isBack) override;
};

}  // namespace zg
