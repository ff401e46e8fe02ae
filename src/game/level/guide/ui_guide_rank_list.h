#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Explains the rank lists; the leaderboard page queues it and keeps its flag.
class UIGuideRankList : public PageBase {
  Q_OBJECT
};

}  // namespace zg
