/*
 * Works the battle pass pages by taps and compares what they show with the manager, the player's
 * data and the reported rows. Most tests prepare the save or the points first and open the page
 * afterwards, because they expect a page to show the state found at its opening; to see a change
 * they close it and open it again. Claims and purchases start at a button and are then checked
 * both on the page and in the manager. Tier names count from 1 while the flag lists count from 0,
 * so Tier3 belongs to index 2.
 */
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/anim/animator.h"
#include "engine/base/json.h"
#include "engine/widgets/widgets.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/battlepass/pages/ui_battle_pass.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/data/config/theme_tables.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "game/home/themes/theme_manager.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/ui/pages/input_lock_manager.h"
#include "support/game_driver.h"
#include "support/reports.h"

namespace zg::test {
namespace {

// Sets the season's points as if levels had been passed. The order matters: the record is written,
// InitData() loads it, and CheckLevelPass() opens the tiers that the loaded count reaches. The
// number is stored as text, like the manager's own.
void SetPoints(int points) {
  Json record = ParseJson(UPlayerPrefs::GetString(BattlePassManager::kArchiveKey)).value_or(Json::object());
  record["completeNewLevelNumAfterEnterBattlepass"] = std::to_string(points);
  UPlayerPrefs::SetString(BattlePassManager::kArchiveKey, DumpJson(record));
  BattlePassManager::Instance().InitData();
  BattlePassManager::Instance().CheckLevelPass();
}

/// The copy of a style template that shows the tier's paid item `index`.
Node PaidCopy(const QString& tier, int index) {
  // Searches again on each call, so the result belongs to the page as it is open now. The index
  // counts the paid items of the tier from 0.
  return GameDriver::Find("UIBattlePass", tier).FindDescendant("PayList").Child(index);
}

// Existing() can return null when there is no lock manager, and that counts as not locked.
bool InputLocked() { return InputLockManager::Existing() && InputLockManager::Existing()->IsLocked(); }

TEST(PassPage, TheBeginPageShowsOnceAndAClaimedFreeTierIsKeptOverARestart) {
  GameDriver game(PlayerAtLevel(40).Without("battlepass"));
  game.WaitForPage("UIBattlePassBegin");
  game.Tap("UIBattlePassBegin", "PlayButton");
  game.WaitForPage("UIBattlePass");
  EXPECT_TRUE(GameDriver::IsOpen("UIBattlePassBegin"));  // the pass opens over it
  EXPECT_EQ(GameDriver::TextOf("UIBattlePass", "Points"), "0");
  game.Tap("UIBattlePass", "CloseButton");
  game.WaitForPageClosed("UIBattlePass");

  // Four new levels unlock the first two tiers, whose first free reward is 50 coins.
  SetPoints(4);
  // Taken before the claim, so the reward is checked as a difference and does not depend on the
  // save's starting balance.
  const int coins = DataManager::Player().GetBalance();
  game.OpenPage("UIBattlePass");
  // With 4 points the needs of 2 and 4 are met, so tiers 1 and 2 can be claimed, while tier 3
  // needs 7. On the paid side the tier shows a lock and no claim button, because the pass is not
  // bought.
  EXPECT_TRUE(GameDriver::Find("UIBattlePass", "Tier1").FindDescendant("FreeClaim").IsActive());
  EXPECT_FALSE(GameDriver::Find("UIBattlePass", "Tier1").FindDescendant("PayClaim").IsActive());
  EXPECT_TRUE(PaidCopy("Tier1", 0).Find("Panel/TGL/Lock").IsActive());
  EXPECT_FALSE(GameDriver::Find("UIBattlePass", "Tier3").FindDescendant("FreeClaim").IsActive());
  game.Advance(0.5);
  game.Tap(GameDriver::Find("UIBattlePass", "Tier1").FindDescendant("FreeClaim"));
  game.WaitForPage("GameReward");
  // Checked while the reward page is still open and untouched: the coins must be there already,
  // and the page must not be what adds them.
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 50);  // credited once, by the pass
  EXPECT_TRUE(BattlePassManager::Instance().FreeItemHasClaimStateList[0]);

  // Restarts with the reward page unanswered, so the claimed flag must have been stored at the tap
  // itself.
  game.Restart();
  BattlePassManager& pass = BattlePassManager::Instance();
  EXPECT_TRUE(pass.FreeItemHasClaimStateList[0]);
  EXPECT_FALSE(pass.FreeItemHasClaimStateList[1]);
  EXPECT_EQ(pass.GetCompleteLevelTotalCount(), 4);
  EXPECT_FALSE(GameDriver::IsOpen("UIBattlePassBegin"));  // joined already
  // A lower bound is enough, as the claimed coins must not be lost but other income after the
  // restart is allowed.
  EXPECT_GE(DataManager::Player().GetBalance(), coins + 50);
}

TEST(PassPage, ASeasonJustJoinedShowsItsBannerAndBringsItsTiersInOnce) {
  GameOptions options{.state = PlayerAtLevel(40).Without("battlepass")};
  // The date picks the banner: in January both the begin page and the pass show the winter
  // picture.
  options.date = QDateTime(QDate(2026, 1, 14), QTime(10, 0), Qt::UTC);
  GameDriver game(std::move(options));
  game.WaitForPage("UIBattlePassBegin");
  EXPECT_EQ(Image(GameDriver::Find("UIBattlePassBegin", "Banner").Find("Bg")).GetSprite().Source(),
            Sprite::Load("UI/Battle/Winter").Source());
  game.Tap("UIBattlePassBegin", "PlayButton");
  game.WaitForPage("UIBattlePass");
  EXPECT_EQ(Image(GameDriver::Find("UIBattlePass", "Banner").Find("Bg")).GetSprite().Source(),
            Sprite::Load("UI/Battle/Winter").Source());
  // True while both the tier's row and its first paid item play their entrance. The nodes are
  // looked up at each call because the page is opened twice.
  const auto comingIn = [] {
    return Animator(GameDriver::Find("UIBattlePass", "Tier1")).IsPlaying("play") &&
           Animator(PaidCopy("Tier1", 0)).IsPlaying("play");
  };
  EXPECT_TRUE(comingIn());
  // The flag is cleared as soon as the entrance has started, so the second opening shows the tiers
  // at rest.
  EXPECT_FALSE(BattlePassManager::Instance().IsNeedPlayAnimation);
  game.Tap("UIBattlePass", "CloseButton");
  game.WaitForPageClosed("UIBattlePass");

  game.OpenPage("UIBattlePass");
  EXPECT_FALSE(comingIn());
}

// The season's ten tiers need 2, 4, 7, 10, 13, 17, 21, 26, 31 and 37 points. The golden track holds coins and a
// spyglass on tier 1, the pass's avatar on tier 3, its frame on tier 5 and its theme on tier 10.
TEST(PassPage, TheLadderShowsEachTiersRewardsAndTheBarRisesWithThePoints) {
  GameDriver game(PlayerAtLevel(40));
  // Must come before the page is opened. Four points unlock tiers 1 and 2, so tier 3 serves below
  // as the first locked one.
  SetPoints(4);
  game.OpenPage("UIBattlePass");
  const auto tier = [](int number) { return GameDriver::Find("UIBattlePass", QString("Tier%1").arg(number)); };
  const auto shown = [&](int number, const char* name) { return tier(number).FindDescendant(name).IsActive(); };

  // Locked tiers show their points, unlocked ones do not.
  EXPECT_FALSE(shown(2, "Level"));
  EXPECT_TRUE(shown(3, "Level"));
  EXPECT_EQ(Label(tier(10).FindDescendant("Level")).Text(), "37");
  // The first tier is at the foot of the ladder.
  EXPECT_LT(tier(1).Position().y, tier(2).Position().y);

  // Free slots: coins on the gold picture, anything else on the item picture; one slot stays empty.
  const Node coins = tier(1).FindDescendant("Free1");
  EXPECT_TRUE(coins.Find("Gold").IsActive());
  EXPECT_FALSE(coins.Find("Item").IsActive());
  // A tier with a single free reward hides its second slot instead of showing it empty.
  EXPECT_FALSE(tier(1).FindDescendant("Free2").IsActive());
  EXPECT_TRUE(tier(2).FindDescendant("Free1").Find("Item").IsActive());

  // One copy for each paid item, of the style of its kind; an unbought pass still shows the unlocked tiers' colours.
  const Node propCopy = PaidCopy("Tier1", 0);
  ASSERT_EQ(tier(1).FindDescendant("PayList").ChildCount(), 2);
  // A prop is shown by a node placed under the picture, whereas avatars and frames replace the
  // picture's sprite, as tiers 3 and 5 show below.
  const Node prop = propCopy.Find("Panel/Image").Child(0);
  ASSERT_TRUE(prop);
  EXPECT_FLOAT_EQ(prop.Scale().x, UIBattlePass::kPropScale);
  EXPECT_EQ(Label(propCopy.Find("Panel/TGL/text")).Text(), "150");
  EXPECT_NEAR(Image(propCopy.Find("Panel/Image")).GetColor().r, UIBattlePassCell::UnLockColor.r, 0.01);
  // Tier 3 needs 7 points, so its paid item is drawn in the locked colour.
  EXPECT_NEAR(Image(PaidCopy("Tier3", 0).Find("Panel/Image")).GetColor().r, UIBattlePassCell::LockColor.r, 0.01);
  EXPECT_EQ(Image(PaidCopy("Tier3", 0).Find("Panel/Image")).GetSprite().Source(),
            CommonMethod::LoadHeadIcon(101).Source());
  EXPECT_EQ(Image(PaidCopy("Tier5", 0).Find("Panel/Image")).GetSprite().Source(),
            CommonMethod::LoadHeadFrame(501).Source());
  const ThemeConfig* theme = ThemeManager::Instance().GetThemeConfigByID(301);
  ASSERT_TRUE(theme);
  EXPECT_EQ(Label(PaidCopy("Tier10", 0).Find("Panel/Image/Text")).Text(), LocalLanguage::Item(theme->ThemeName));

  // The bar runs a row's height for each tier, less 120, and is filled to 4 of 37 points; the marker rides its end.
  const float full = GameDriver::Find("UIBattlePass", "Cell").Size().y * 10 - UIBattlePass::kBarInset;
  // The bar grows with the points and not with the number of open tiers. If a row were 200 high,
  // the full length would be 200 * 10 - 120 = 1880 and 4 points would fill 1880 / 37 * 4, about
  // 203. That is some 11 percent, although two of ten tiers are open.
  const float filled = full / 37 * 4;
  const Node front = GameDriver::Find("UIBattlePass", "Foreground");
  EXPECT_FLOAT_EQ(GameDriver::Find("UIBattlePass", "Background").Size().x, full);
  // The bar's length is its width, while the marker moves along y, because the bar is turned to
  // stand upright.
  EXPECT_FLOAT_EQ(front.Size().x, filled);
  EXPECT_FLOAT_EQ(GameDriver::Find("UIBattlePass", "LevelMarker").LocalPosition().y, filled);
  // Confirms the turn in world coordinates: half the width along the bar's own x axis leads to its
  // filled end, which must lie at the marker's height.
  EXPECT_NEAR(GameDriver::Find("UIBattlePass", "LevelMarker").Position().y, front.ToWorld({front.Size().x / 2, 0}).y,
              0.05);

  // The list reaches up to the banner's lower edge.
  const Node view = GameDriver::Find("UIBattlePass", "ScrollView");
  const Node banner = GameDriver::Find("UIBattlePass", "Banner");
  // The two offsets differ because the list is measured from its lower edge and the banner from
  // its middle.
  EXPECT_NEAR(view.ToWorld({0, view.Size().y}).y, banner.ToWorld({0, -banner.Size().y / 2}).y, 0.01);

  // Past the last tier the bar is full.
  game.Tap("UIBattlePass", "CloseButton");
  game.WaitForPageClosed("UIBattlePass");
  // Changed while the page is closed, so the next opening builds the ladder from the new count.
  SetPoints(50);
  game.OpenPage("UIBattlePass");
  // 50 points exceed the 37 of the last tier. The length stops at the full bar and does not grow
  // to 50 / 37 of it.
  EXPECT_FLOAT_EQ(GameDriver::Find("UIBattlePass", "Foreground").Size().x, full);
  EXPECT_FALSE(shown(10, "Level"));
}

TEST(PassPage, APurchaseThatFailsCanBeRetriedAndThePaidTiersAreThenClaimed) {
  GameDriver game(PlayerAtLevel(40));
  // Lies between the needs of tier 6 (17) and tier 7 (21), so the paid claims checked at the end
  // stop after tier 6.
  SetPoints(20);
  game.OpenPage("UIBattlePass");
  EXPECT_TRUE(GameDriver::Find("UIBattlePass", "Tip").IsActive());
  game.Tap("UIBattlePass", "CardButton");
  game.WaitForPage("UIBattlePassBuy");
  EXPECT_EQ(GameDriver::TextOf("UIBattlePassBuy", "PayButton"), "Nur €4.99");

  StandIns& standIns = game.GetStandIns();
  // Set before the sheet opens, so the first payment is declined and the retry can be tested.
  standIns.store->SetPurchaseFailure(InAppStore::PurchaseFailure::PaymentDeclined);
  game.Tap("UIBattlePassBuy", "PayButton");
  // A confirmation window stands between the pay button and the store's sheet, and has to be
  // answered on both attempts.
  game.Tap("UIWindowTips", "Button");
  // While the store asks, only its sheet takes a touch.
  game.WaitUntil([&] { return GameDriver::CanTap(standIns.store->Sheet().Find("Sheet/PayButton")); }, "the sheet");
  EXPECT_TRUE(InputLocked());
  // The page cannot be closed while the store is asking, so it is still there to receive the
  // result.
  EXPECT_FALSE(GameDriver::CanTap(GameDriver::Find("UIBattlePassBuy", "CloseButton")));
  game.Tap(standIns.store->Sheet().Find("Sheet/PayButton"));
  game.Step(2);
  // A declined payment leaves the page open and the pass unbought, which is what makes the second
  // attempt possible.
  EXPECT_TRUE(GameDriver::IsOpen("UIBattlePassBuy"));
  EXPECT_EQ(BattlePassManager::Instance().BuyState, BattlePassBuyState::E_NotBuy);
  // The lock may outlast the failure for a moment. The retry waits for it to go, since a locked
  // page takes no tap.
  game.WaitUntil([] { return !InputLocked(); }, "the lock to go", 2);

  standIns.store->SetPurchaseFailure(std::nullopt);
  game.Tap("UIBattlePassBuy", "PayButton");
  game.Tap("UIWindowTips", "Button");
  game.TapWhenReady(standIns.store->Sheet().Find("Sheet/PayButton"));
  game.WaitForPageClosed("UIBattlePassBuy");
  BattlePassManager& pass = BattlePassManager::Instance();
  EXPECT_EQ(pass.BuyState, BattlePassBuyState::E_Buyed);
  EXPECT_TRUE(pass.HasShopDailyRight());
  EXPECT_FALSE(InputLocked());
  // The card still leads to the pass's page, now without its tip.
  EXPECT_TRUE(GameDriver::Find("UIBattlePass", "CardButton").IsActive());
  EXPECT_FALSE(GameDriver::Find("UIBattlePass", "Tip").IsActive());

  // Twenty points reach tier 6; tier 3 holds the pass's avatar, which is worn at once.
  game.Advance(0.5);
  EXPECT_TRUE(GameDriver::Find("UIBattlePass", "Tier6").FindDescendant("PayClaim").IsActive());
  EXPECT_FALSE(GameDriver::Find("UIBattlePass", "Tier7").FindDescendant("PayClaim").IsActive());
  game.Tap(GameDriver::Find("UIBattlePass", "Tier3").FindDescendant("PayClaim"));
  game.WaitForPage("GameReward");
  // Claiming the avatar also puts it on. The icon's state and the profile must both say so, as
  // they are kept apart.
  EXPECT_EQ(HeadIconManager::Instance().GetHeadIconInfo(101)->state, HeadIconState::Equiped);
  EXPECT_EQ(GameAuthManager::Instance().GUserProfile().CustomHeadIconId(), 101);
  // Index 2 is tier 3.
  EXPECT_TRUE(pass.PayItemHasClaimStateList[2]);
  EXPECT_FALSE(GameDriver::Find("UIBattlePass", "Tier3").FindDescendant("PayClaim").IsActive());
}

TEST(PassPage, ThePassesMotifIsNamedAndPreviewedFromTheBuyPage) {
  GameDriver game(PlayerAtLevel(40));
  game.OpenPage("UIBattlePass");
  game.Tap("UIBattlePass", "CardButton");
  game.WaitForPage("UIBattlePassBuy");
  const int motif = BattlePassManager::Instance().ThemeId()->toInt();
  const ThemeConfig* row = ThemeManager::Instance().GetThemeConfigByID(motif);
  // The row is dereferenced for its name below, so the test stops here if the pass names a theme
  // without one.
  ASSERT_TRUE(row);
  EXPECT_EQ(Label(GameDriver::Find("UIBattlePassBuy", "ThemeSlot").FindDescendant("Text")).Text(),
            LocalLanguage::Item(row->ThemeName));

  game.Tap("UIBattlePassBuy", "ThemeButton");
  game.WaitForPage("UIThemePreview");
  // The preview makes the motif the current theme even though the pass has not been bought.
  EXPECT_EQ(ThemeManager::Instance().CurrentUseTheme().Id, motif);
  EXPECT_TRUE(GameDriver::Shows("Hol dir den Gold-Pass und dieses Motiv!"));
  game.Tap("UIThemePreview", "DoneButton");
  game.WaitForPageClosed("UIThemePreview");
  // The preview opens over the buy page, so closing it leads back there.
  EXPECT_TRUE(GameDriver::IsOpen("UIBattlePassBuy"));
}

// A frame owned from elsewhere is not offered while its tier is unclaimed; once claimed from the pass it shows again.
TEST(PassPage, TheBuyPageLeavesOutAFrameThePlayerOwnsAlready) {
  // One chip completes frame 501, the frame that tier 5 of this pass offers, so the player owns it
  // before the page is opened.
  GameDriver game(PlayerAtLevel(40).With([] { HeadFrameManager::Instance().ChipTask("501", 1, PropFrom::WheelFree); }));
  // Opens and closes the page around each look, so that every answer reflects the flags at that
  // moment and not those of an earlier opening.
  const auto slotShown = [&game](const char* slot) {
    game.OpenPage("UIBattlePassBuy");
    const bool shown = GameDriver::Find("UIBattlePassBuy", slot).IsActive();
    game.Tap("UIBattlePassBuy", "CloseButton");
    game.WaitForPageClosed("UIBattlePassBuy");
    return shown;
  };
  EXPECT_FALSE(slotShown("FrameSlot"));
  // The pass's icon is not owned yet and stays on offer, which shows that the slots are judged one
  // by one.
  EXPECT_TRUE(slotShown("IconSlot"));
  BattlePassManager::Instance().PayItemHasClaimStateList[4] = true;  // tier 5 holds the frame
  EXPECT_TRUE(slotShown("FrameSlot"));
}

TEST(PassPage, TheInfoButtonExplainsThePassAndLeadsBack) {
  GameDriver game(PlayerAtLevel(40));
  game.OpenPage("UIBattlePass");
  game.Tap("UIBattlePass", "InfoButton");
  game.WaitForPage("UIBattlePassInfo");
  // Checks for the pass's name only, so the rest of the rule can be reworded without breaking the
  // test.
  EXPECT_THAT(GameDriver::TextOf("UIBattlePassInfo", "Rule3").toStdString(), testing::HasSubstr("Gold-Pass"));
  game.Tap("UIBattlePassInfo", "CloseButton");
  game.WaitForPageClosed("UIBattlePassInfo");
  EXPECT_TRUE(GameDriver::IsOpen("UIBattlePass"));
}

// The home page looks once per installation: a pass found bought then is reported once, one found unbought never.
TEST(PassPage, APassFoundBoughtAtTheFirstLookIsReportedOnce) {
  GameDriver game(PlayerAtLevel(40).With([] {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.SetBought();
    // Puts both flags back so that the next visit to the home page counts as the first look and
    // nothing counts as reported.
    DataManager::Instance().SetBool("BQBattlePassOnlyOne", false);
    DataManager::Instance().SetBool("BQBattlePassIsReport", false);
  }));
  game.WaitForPage("UIHomePage");
  const auto rows = ReportedRows(game, "BattlePassBuy");
  // Stops the test here when no row was sent, because the first row is read next.
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0]["buyType"], "E_Buyed");
  EXPECT_EQ(rows[0]["productId"], "com.plinthop.zeilgrund.de_battlepass");

  // A restart and a return to the home page give the report two more chances to be sent; the count
  // must stay at 1.
  game.Restart();
  game.WaitForPage("UIHomePage");
  game.OpenPage("UIBattlePass");
  game.Tap("UIBattlePass", "CloseButton");
  game.WaitForPage("UIHomePage");
  EXPECT_EQ(ReportedRows(game, "BattlePassBuy").size(), 1U);
}

TEST(PassPage, APassBoughtAfterTheFirstLookSendsNoPurchaseRow) {
  GameDriver game(PlayerAtLevel(40));
  game.WaitForPage("UIHomePage");
  // The look has already happened, with the pass unbought. This flag is what keeps the purchase
  // that follows from being reported at the next start.
  EXPECT_TRUE(DataManager::Instance().GetBool("BQBattlePassOnlyOne"));
  BattlePassManager::Instance().SetBought();
  game.Restart();
  game.WaitForPage("UIHomePage");
  EXPECT_TRUE(ReportedRows(game, "BattlePassBuy").empty());
}

}  // namespace
}  // namespace zg::test
