#include "game/home/ui_home_page.h"

#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(UIHomePage)

// PENDING(home)
Vec2 UIHomePage::GetGuidePos(const QString& /*guidePageName*/) const { return {}; }

}  // namespace zg
