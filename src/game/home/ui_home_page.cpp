#include "game/home/ui_home_page.h"

#include "engine/scene/register.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/gifts/compensate_manager.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {

ZG_REGISTER(UIHomePage)

void UIHomePage::OnBeginOpen(bool /*isBack*/) {
  ShopManager::Instance().CurrentScene = PlayScene::Home;
  const CompensateManager& gifts = CompensateManager::Instance();
  if (gifts.IsNeedGive()) {
    PageManager::Instance().AddOpenTask(UiName::UI_COMPENSATE_GIFT, gifts.ArchiveCache()->compensateData);
  }
  // A choice between the cloud's copy and the device's waits for the home page.
  if (FirebaseSyncManager& sync = FirebaseSyncManager::Instance(); sync.AutoShowTipsWindow) sync.ShowTipsWindow();
}

// PENDING(home)
Vec2 UIHomePage::GetGuidePos(const QString& /*guidePageName*/) const { return {}; }

}  // namespace zg
