#include "engine/base/json.h"
#include "gallery.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"

namespace zg::test {
namespace {

// A player with a worn frame, one waiting to be taken and some chips of an icon.
SavedState Collector() {
  return PlayerAtLevel(40).With([] {
    HeadFrameManager& frames = HeadFrameManager::Instance();
    frames.ChipTask("501", 1, PropFrom::BattlePass);
    frames.WearHeadFrame(501);
    frames.ChipTask("503", 10, PropFrom::HeadFrame);
    HeadIconManager::Instance().GetHeadIconChip(103, 2, PropFrom::HeadFrame);
  });
}

// A worn frame, three chips of a past wheel's frame and frame coins for its missing seven, not for the other.
SavedState FrameShopper() {
  return PlayerAtLevel(40).With([] {
    HeadFrameManager& frames = HeadFrameManager::Instance();
    frames.ChipTask("501", 1, PropFrom::BattlePass);
    frames.WearHeadFrame(501);
    frames.ChipTask("504", 3, PropFrom::WheelFree);
    DataManager::Player().AddProp(10015, 1200, PropFrom::BattlePass);
  });
}

// Joined this month's season with seven new levels, the first tier claimed.
SavedState PassHolder(bool bought) {
  return PlayerAtLevel(40).With([bought] {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.Check();
    Json record = ParseJson(UPlayerPrefs::GetString(BattlePassManager::kArchiveKey)).value_or(Json::object());
    record["completeNewLevelNumAfterEnterBattlepass"] = "7";
    UPlayerPrefs::SetString(BattlePassManager::kArchiveKey, DumpJson(record));
    pass.InitData();
    pass.CheckLevelPass();
    pass.FreeItemHasClaimStateList[0] = true;
    if (bought) pass.BuyState = BattlePassBuyState::E_Buyed;
    pass.SaveBattlePassArchiveCacheData();
  });
}

}  // namespace

ZG_PICTURE(UIBattlePass, PassHolder(false)) { ShowOverHome(game, "UIBattlePass"); }

ZG_PICTURE(UIBattlePassBought, PassHolder(true)) { ShowOverHome(game, "UIBattlePass"); }

ZG_PICTURE(UIBattlePassBuy, PassHolder(false)) { ShowOverHome(game, "UIBattlePassBuy"); }

ZG_PICTURE(UIBattlePassInfo, PassHolder(false)) {
  game.WaitForPage("UIHomePage");
  game.OpenPage("UIBattlePass");
  game.Tap("UIBattlePass", "InfoButton");
  game.WaitForPage("UIBattlePassInfo");
  game.Advance(1);
}

ZG_PICTURE(UIBattlePassBegin, PlayerAtLevel(40).Without("battlepass")) {
  game.WaitForPage("UIBattlePassBegin");
  game.Advance(1);
}

ZG_PICTURE(UIMedalAvatar, Collector()) { ShowPage(game, "UIMedalAvatar"); }

ZG_PICTURE(UIMedalAvatarFrames, Collector()) {
  game.OpenPage("UIMedalAvatar");
  game.Tap("UIMedalAvatar", "Case2");
  game.Advance(0.3);
}

ZG_PICTURE(UIHeadFrameShop, FrameShopper()) { ShowPage(game, "UIHeadFrameShop"); }

// The stars on their way from the balance to the frame just paid for.
ZG_PICTURE(UIHeadFrameShopBuying, FrameShopper()) {
  game.OpenPage("UIHeadFrameShop");
  game.TapWhenReady(GameDriver::Find("UIHeadFrameShop", "Frame_504").Find("BuyButton"));
  game.Advance(0.45);
}

// The chips just bought, shown before they are credited.
ZG_PICTURE(UIHeadFrameShopBought, FrameShopper()) {
  game.OpenPage("UIHeadFrameShop");
  game.TapWhenReady(GameDriver::Find("UIHeadFrameShop", "Frame_504").Find("BuyButton"));
  game.WaitForPage("GameReward");
  game.Advance(1);
}

}  // namespace zg::test
