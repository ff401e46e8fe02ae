/*
 * Runs the shuffle, hint and spyglass tutorials from one base class that is given a flag and a
 * prop id. The flag is cleared as the page begins to open, the example restarts once it is open,
 * and the start of closing launches the flying icon.
 */
#include "game/level/guide/ui_guide_prop.h"

#include "engine/scene/register.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/level/guide/guide_manager.h"
#include "game/level/guide/ui_guide_prop_fly.h"
#include "game/level/props/ui_prop_item.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/page_manager.h"

namespace zg {

ZG_REGISTER(UIGuideShuffle)
ZG_REGISTER(UIGuideHint)
ZG_REGISTER(UIGuideSpyglass)

UIGuideShuffle::UIGuideShuffle() : UIGuideProp(GuideManager::kShuffle, ConfigData::SHUFFLE_ID) {}
UIGuideHint::UIGuideHint() : UIGuideProp(GuideManager::kHint, ConfigData::HINT_ID2) {}
UIGuideSpyglass::UIGuideSpyglass() : UIGuideProp(GuideManager::kSpyglass, ConfigData::HINT_ID1) {}

void UIGuideProp::OnBeginOpen(bool /*isBack*/) { DataManager::Instance().SetBool(flag_, false); }

void UIGuideProp::OnOpened(bool /*isBack*/) {
  guideAnimator = Animator(g.Require(exampleName));
  guideAnimator.SetTrigger("Reset");
}

void UIGuideProp::OnBeginClose() {
  auto* level = PageManager::Instance().GetActivePage<UiGameMenu>(UiName::UI_GAME_MENU_S);
  // Without an active level screen or a button for this prop the icon has no target, so the page
  // closes without it.
  if (!level) return;
  const UiPropItem* button = level->GetPropItem(propId_);
  if (!button) return;
  // Its parent is the level screen, not this page, so the flight can outlast the tutorial.
  auto* fly = ResourcesManager::CreateTemplate<UIGuidePropFly>(FLY_PROP_PATH, level->node());
  if (fly) fly->ShowProp(button->RectTrans().Position(), propId_);
}

}  // namespace zg
