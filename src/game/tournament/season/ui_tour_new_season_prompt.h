#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UITourNewSeasonPrompt": a new season has begun. Its "Panel/Button" closes it.
class UITourNewSeasonPrompt : public PageBase {
  Q_OBJECT
  ZG_PART(Button, button)

 protected:
  void OnAwake() override;
};

}  // namespace zg
