#include "game/achievements/ui_medal.h"

namespace zg {

// PENDING(achievements)
UIMedal* UIMedal::CreateMedal(int /*medalId*/, int /*count*/, const Node& /*parent*/) { return nullptr; }

}  // namespace zg
