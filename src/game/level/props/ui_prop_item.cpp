#include "game/level/props/ui_prop_item.h"

namespace zg {

// PENDING(level)
void UiPropItem::UseProp(bool /*isFreeProp*/, bool /*isAdFlyIcon*/) {}

}  // namespace zg
