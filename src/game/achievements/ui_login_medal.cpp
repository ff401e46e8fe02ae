#include "game/achievements/ui_login_medal.h"

namespace zg {

// PENDING(achievements)
void UILoginMedal::SetText(const QString& /*text*/) {}

}  // namespace zg
