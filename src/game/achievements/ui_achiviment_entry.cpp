#include "game/achievements/ui_achiviment_entry.h"

namespace zg {

// PENDING(achievements)
void UIAchivimentEntry::RefreshAchiviment() {}
void UIAchivimentEntry::EnableCompleteFlag(bool /*enable*/) {}

}  // namespace zg
