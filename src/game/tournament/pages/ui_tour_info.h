#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// The page "UITourInfo": the rules of the tournaments.
class UITourInfo : public PageBase {
  Q_OBJECT
};

}  // namespace zg
