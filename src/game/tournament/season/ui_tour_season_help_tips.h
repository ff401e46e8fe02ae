#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UITourSeasonHelpTips": how seasons work. Its "Button" closes it.
class UITourSeasonHelpTips : public PageBase {
  Q_OBJECT
  ZG_PART(Button, button)

 protected:
  void OnAwake() override;
};

}  // namespace zg
