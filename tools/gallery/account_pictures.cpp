/*
 * Registers pictures of the account pages: the cloud progress choice and its confirmation, the
 * social login, notices, the data-clear check and the ad trace pages. Every entry starts a game of
 * its own at level 27, opens its page and advances the clock. As the picture is taken when the
 * body ends, the last Advance() decides which moment of an animation is seen. Pages that need data
 * get it from literals here, not from a real sync.
 */
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "gallery/gallery.h"
#include "game/core/local_language.h"
#include "game/online/account/ui_data_clear_check.h"
#include "game/online/cloud/sync_records.h"
#include "game/online/cloud/ui_sync_user_base_choose.h"
#include "game/online/cloud/ui_sync_user_base_confirm.h"
#include "game/online/cloud/ui_sync_user_base_connect_fb.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"

namespace zg::test {
namespace {

// The level is an id such as 40126, not the small number that PlayerAtLevel() takes. The page
// receives this copy as its open parameter, beside a local player at level 27.
UserBase CloudCopy() {
  UserBase cloud;
  cloud.Level = 40126;
  cloud.Daily = 14;
  cloud.Coin = 2480;
  cloud.Theme = {1, 100};
  cloud.Date = "2026-06-08 19:42:10";
  return cloud;
}

}  // namespace

ZG_PICTURE(ProgressSync_Choose, PlayerAtLevel(27)) {
  game.OpenPage(UISyncUserBaseChoose::kName, CloudCopy());
  game.Advance(0.6);
}

ZG_PICTURE(ProgressSync_Confirm, PlayerAtLevel(27)) {
  // The first three values repeat Level, Daily and Coin of CloudCopy(), so that the choice and its
  // confirmation speak of the same progress. Change them together.
  auto* page = PageManager::Instance().OpenUI<UISyncUserBaseConfirm>(UISyncUserBaseConfirm::kName,
                                                                     std::vector<int>{40126, 14, 2480, 2, 5, 31});
  // The callback ignores the answer, since nothing is tapped in this picture.
  page->Init([](bool) {}, /*isSlectedCloud=*/true);
  game.Advance(0.6);
}

ZG_PICTURE(ProgressSync_Connect, PlayerAtLevel(27)) {
  game.OpenPage(UISyncUserBaseConnectFB::kName);
  game.Advance(0.6);
}

// After a wrong password, so that the refusal shows too.
ZG_PICTURE(SocialLoginSheet, PlayerAtLevel(27)) {
  game.OpenPage(UISyncUserBaseConnectFB::kName);
  game.Tap(UISyncUserBaseConnectFB::kName, "Panel/Group/Connect");
  game.Advance(0.6);
  // The sheet hangs under the scene root and not under the page, so it is searched from there. The
  // look-up runs anew at each call, which lets the lambda be made without holding on to a node.
  const auto sheet = [](const QString& path) { return Scene::Root().Find("SocialLoginStandIn/Panel/" + path); };
  game.Tap(sheet("Name"));
  game.Type("Anna");
  game.Tap(sheet("Password"));
  game.Type("geraten-123");
  game.Tap(sheet("LogIn"));
  // The answer to the login takes its time, so the wait is for the text of the error label and not
  // for a fixed number of seconds.
  game.WaitUntil([&] { return !Label(sheet("Error")).Text().isEmpty(); }, "the refusal");
  // The second password is typed but not sent: no further tap on LogIn follows.
  game.Tap(sheet("Password"));
  game.Type("Annas-Wort");
  game.Advance(0.6);
}

ZG_PICTURE(ProgressSyncTakeover, PlayerAtLevel(27)) {
  game.OpenPage("UIWindowTips", WindowTipsParam{.title = LocalLanguage::Item(70071),
                                                .content = LocalLanguage::Item(70115),
                                                .btnText = LocalLanguage::Item(70067),
                                                .iconStr = "HD_ProgressSync_Icon"});
  game.Advance(0.6);
}

ZG_PICTURE(UIDataClearCheck, PlayerAtLevel(27)) {
  game.OpenPage(UIDataClearCheck::kName, UIDataClearCheckData{DataClearCheckType::check1});
  game.Advance(1.2);
}

ZG_PICTURE(UIDataClearCheckFailed, PlayerAtLevel(27)) {
  // The fault is set before the page opens, so it is in place whenever the page's flow reaches
  // revokeTokens.
  game.Backend().faults().Set(backend::Fault::ServerError, "revokeTokens");
  game.OpenPage(UIDataClearCheck::kName, UIDataClearCheckData{DataClearCheckType::check2});
  game.Advance(6);
  game.Tap(UIDataClearCheck::kName, "Panel/Buttons/ButtonSure");
  game.Advance(1);
}

ZG_PICTURE(UIAppAdTrace, PlayerAtLevel(27)) {
  game.OpenPage("UIAppAdTrace");
  game.Advance(0.6);
}

ZG_PICTURE(UIAppAdTrace3, PlayerAtLevel(27)) {
  game.OpenPage("UIAppAdTrace3");
  game.Advance(2);
}

}  // namespace zg::test
