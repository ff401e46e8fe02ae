#include "game/achievements/ui_achiviment_entry.h"

namespace zg {

// PENDING(achievements)
void UIAchivimentEntry::RefreshAchiviment() {}
void UIAchivimentEntry::EnableCompleteFlag(bool /*enable*/) {}

}  // namespace zg

namespace zg {

// PENDING(achievements)
void UIAchivimentEntry::TrigerProgress(const ProgressEvent& /*progressEvent*/) {}

}  // namespace zg
