#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// The page "UITourSeasonGuide", the season guide that the profile queues; its close button is all it does.
class UITourSeasonGuide : public PageBase {
  Q_OBJECT
};

}  // namespace zg
