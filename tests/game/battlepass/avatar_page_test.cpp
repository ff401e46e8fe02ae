/*
 * Drives the avatar page through taps and game time, and checks that frames, icons and the
 * Facebook picture reach the managers' state, the saved settings and the other pages. Frames and
 * icons that have earned their unlocking are released only when their tab shows, after a short
 * delay in which the lock is still visible. The tests therefore read the state both before and
 * after that delay, or close the page within it. The widget tests at the end compare the avatar on
 * the home, profile and level complete pages with the chosen icon.
 */
#include <gmock/gmock.h>

#include <QFile>

#include "app/stand_ins.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/widgets.h"
#include "game/battlepass/avatar/ui_medal_avatar.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/online/facebook/fb_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using State = HeadFrameTaskState;

// The result of Task is dereferenced unchecked, so the id must name a frame that the manager
// knows.
State FrameState(const QString& id) { return HeadFrameManager::Instance().Task(id)->taskState; }

TEST(AvatarPage, AReachedFrameUnlocksOnItsTabAndIsWornWhileALockedOneTellsWhatIsLeft) {
  // Level number 31 has passed the 30 main levels of frame 505.
  GameDriver game(PlayerAtLevel(31));
  game.WaitForPage("UIHomePage");
  EXPECT_EQ(FrameState("505"), State::E_ToBeUnlocked);  // the home page checked the counters
  game.OpenPage("UIInfo");
  game.Tap("UIInfo", "ModifyIconBtn");
  game.WaitForPage("UIMedalAvatar");
  // The hint on the frame tab is on while a frame waits to be unlocked; it is off again once 505
  // has been released.
  EXPECT_TRUE(game.Find("UIMedalAvatar", "HeadIconTipBtn").IsActive());

  game.Tap("UIMedalAvatar", "Case2");
  // At 0.2 seconds the lock still shows. The further 0.5 below carry the page past the unlocking.
  game.Advance(0.2);
  EXPECT_TRUE(game.Find("UIMedalAvatar", "HeadFrame_505").Find("Lock_A").IsActive());
  game.Advance(0.5);
  EXPECT_EQ(FrameState("505"), State::E_Unlocked);
  EXPECT_FALSE(game.Find("UIMedalAvatar", "HeadIconTipBtn").IsActive());

  // Frame 506 needs seven login days; the player has one.
  game.Tap("UIMedalAvatar", "HeadFrame_506");
  game.Advance(0.1);
  EXPECT_TRUE(game.Shows("Noch 6 Tage"));
  EXPECT_EQ(FrameState("506"), State::E_NotUnlocked);

  int refreshed = 0;
  EventDispatcher::AddEventListener(EventKey::E_RefreshHeadFrameIcon, &game, [&] { ++refreshed; });
  game.Tap("UIMedalAvatar", "HeadFrame_505");
  game.WaitForPageClosed("UIMedalAvatar");
  EXPECT_EQ(FrameState("505"), State::E_Selected);
  // The worn frame is stored as the text of its id, apart from the state of its task.
  EXPECT_EQ(DataManager::Instance().GetString(HeadFrameManager::kWornKey), "505");
  EXPECT_EQ(refreshed, 1);
}

// The frame seen on its tab is taken even when the player leaves at once; the tabs' labels tell which one shows.
TEST(AvatarPage, AFrameSeenOnItsTabIsTakenAlsoWhenThePageClosesAtOnce) {
  GameDriver game(PlayerAtLevel(31));
  game.WaitForPage("UIHomePage");
  ASSERT_EQ(FrameState("505"), State::E_ToBeUnlocked);
  game.OpenPage("UIMedalAvatar");
  // Compares the red channel only, which tells the tabs apart as long as bigColor and smallColor
  // differ in red.
  const auto labelRed = [](const char* tab) {
    return Label(GameDriver::Find("UIMedalAvatar", tab).FindDescendant("TextUnclick")).GetColor().r;
  };
  EXPECT_FLOAT_EQ(labelRed("Case1"), UIMedalAvatar::bigColor.r);
  EXPECT_NEAR(labelRed("Case2"), UIMedalAvatar::smallColor.r, 0.01);
  game.Tap("UIMedalAvatar", "Case2");
  EXPECT_NEAR(labelRed("Case1"), UIMedalAvatar::smallColor.r, 0.01);
  EXPECT_FLOAT_EQ(labelRed("Case2"), UIMedalAvatar::bigColor.r);

  // No time is advanced between showing the tab and this tap, so the delayed unlocking is still
  // pending when the page closes.
  game.Tap("UIMedalAvatar", "CloseButton");
  game.WaitForPageClosed("UIMedalAvatar");
  game.Advance(0.6);
  EXPECT_EQ(FrameState("505"), State::E_Unlocked);
  EXPECT_FALSE(HeadFrameManager::Instance().HasTobeUnlockFrame());
  // After the restart the state can only come from saved data, so the unlocking was stored and not
  // just shown.
  game.Restart();
  EXPECT_EQ(FrameState("505"), State::E_Unlocked);
}

// The profile shows the new frame also when the player closes the avatar page before it closes by itself.
TEST(AvatarPage, AFrameChosenJustBeforeThePageIsClosedStillReachesTheProfile) {
  GameDriver game(PlayerAtLevel(31));
  game.WaitForPage("UIHomePage");
  game.OpenPage("UIInfo");
  game.Tap("UIInfo", "ModifyIconBtn");
  game.WaitForPage("UIMedalAvatar");
  game.Tap("UIMedalAvatar", "Case2");
  game.Advance(0.7);
  ASSERT_EQ(FrameState("505"), State::E_Unlocked);
  // With no frame worn the profile keeps this image hidden, so its showing later proves that the
  // choice arrived.
  EXPECT_FALSE(GameDriver::Find("UIInfo", "HeadIcon").IsActive());

  game.Tap("UIMedalAvatar", "HeadFrame_505");
  // Follows the choice directly, so the page closes by the player's tap before its own closing.
  game.Tap("UIMedalAvatar", "CloseButton");
  game.WaitForPageClosed("UIMedalAvatar");
  game.Advance(0.3);
  EXPECT_EQ(FrameState("505"), State::E_Selected);
  EXPECT_TRUE(GameDriver::Find("UIInfo", "HeadIcon").IsActive());
  EXPECT_EQ(Image(GameDriver::Find("UIInfo", "HeadIcon")).GetSprite().Source(),
            Sprite::Load("UI/Tournament/HeadFrame_505").Source());
}

TEST(AvatarPage, TappingAnOwnedIconWearsItAndClosesThePage) {
  GameDriver game(PlayerAtLevel(12));
  UserProfile& profile = GameAuthManager::Instance().GUserProfile();
  const int before = profile.CustomHeadIconId();
  // Picks an icon that is surely not the current one: 4 if the player wears 3, otherwise 3.
  // Without a real change the state checks would prove nothing.
  const int chosen = before == 3 ? 4 : 3;
  game.OpenPage("UIMedalAvatar");
  game.Tap("UIMedalAvatar", QString("Avatar%1").arg(chosen));
  game.WaitForPageClosed("UIMedalAvatar");
  EXPECT_EQ(profile.CustomHeadIconId(), chosen);
  HeadIconManager& icons = HeadIconManager::Instance();
  EXPECT_EQ(icons.GetHeadIconInfo(chosen)->state, HeadIconState::Equiped);
  // The icon worn before falls back to Unlocked, so the two are not Equiped at once.
  EXPECT_EQ(icons.GetHeadIconInfo(before)->state, HeadIconState::Unlocked);

  // A locked icon stays as it is and the page stays open.
  game.OpenPage("UIMedalAvatar");
  game.Tap("UIMedalAvatar", "Avatar103");
  game.Advance(0.5);
  EXPECT_TRUE(GameDriver::IsOpen("UIMedalAvatar"));
  // Icon 103 has no chips yet and lacks all 6; the next test grants exactly that number.
  EXPECT_TRUE(game.Shows("Es fehlen noch 6"));
  EXPECT_EQ(profile.CustomHeadIconId(), chosen);
}

TEST(AvatarPage, AnIconWhoseChipsAreCompleteUnlocksWhenTheIconTabShows) {
  // The six chips are granted while the player is prepared, so the icon already waits for its
  // unlocking when the page first opens.
  GameDriver game(
      PlayerAtLevel(12).With([] { HeadIconManager::Instance().GetHeadIconChip(103, 6, PropFrom::HeadFrame); }));
  HeadIconManager& icons = HeadIconManager::Instance();
  ASSERT_EQ(icons.GetHeadIconInfo(103)->state, HeadIconState::ToBeUnlock);
  game.OpenPage("UIMedalAvatar");
  EXPECT_TRUE(game.Find("UIMedalAvatar", "HeadTipBtn").IsActive());
  // Opening the page does not release the icon at once: the lock is still there, and 0.6 seconds
  // later it is gone.
  EXPECT_TRUE(game.Find("UIMedalAvatar", "Avatar103").Find("Lock_A").IsActive());
  game.Advance(0.6);
  EXPECT_EQ(icons.GetHeadIconInfo(103)->state, HeadIconState::Unlocked);
  EXPECT_FALSE(game.Find("UIMedalAvatar", "HeadTipBtn").IsActive());
  EXPECT_FALSE(game.Find("UIMedalAvatar", "Avatar103").Find("Lock_A").IsActive());
}

TEST(AvatarPage, TheFacebookCellShowsThePlayersPictureAndGoesWhenNoneComes) {
  GameDriver game(PlayerAtLevel(5));
  UserProfile& profile = GameAuthManager::Instance().GUserProfile();
  game.GetStandIns().socialLogin->SetAccount("Jonas", kTestPassword);
  game.OpenPage("ProgressSync_Connect");
  game.Tap("ProgressSync_Connect", "Panel/Group/Connect");
  game.WaitForPageClosed("ProgressSync_Connect");
  game.WaitUntil([&] { return profile.PreferHeadIconType() == PreferIcon::FBIcon; }, "the picture");
  game.WaitForPage("GameReward");  // the gift for connecting
  // The gift page must be closed first, so that it does not lie over the avatar page.
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  QFile file(FbManager::FbPicSavePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Reading the saved file into a sprite gives its source text, which can then be compared with
  // that of the picture in the cell.
  const QString saved = Sprite::FromBytes(file.readAll()).Source();
  file.close();
  // Looks the cell up anew at each call, because the page may be built again between two openings.
  const auto cell = [] { return GameDriver::Find("UIMedalAvatar", "AvatarFB"); };
  const auto picture = [&] { return Image(cell().Find("user/user")).GetSprite().Source(); };

  game.OpenPage("UIMedalAvatar");
  EXPECT_TRUE(cell().IsActive());
  EXPECT_EQ(picture(), saved);
  EXPECT_TRUE(cell().Find("Choice").IsActive());
  // Keeps hold of the image beyond the closing of the page; the test below then tells whether the
  // page was kept or destroyed.
  const Image shown(cell().Find("user/user"));
  game.Tap("UIMedalAvatar", "CloseButton");
  game.WaitForPageClosed("UIMedalAvatar");

  // Without the saved file the picture is asked of Facebook.
  ASSERT_TRUE(QFile::remove(FbManager::FbPicSavePath()));
  if (shown) shown.SetSprite({});  // a page kept from the last opening starts without a picture
  game.OpenPage("UIMedalAvatar");
  // Waits for any picture at all, so an old one left in a kept page would end the wait at once.
  game.WaitUntil([&] { return !picture().isEmpty(); }, "the picture from Facebook");
  EXPECT_EQ(Image(cell().Find("user/user")).GetSprite().NativeSize(), Vec2(120, 120));
  EXPECT_TRUE(cell().IsActive());
  game.Tap("UIMedalAvatar", "CloseButton");
  game.WaitForPageClosed("UIMedalAvatar");

  // A login that the game still remembers, but whose picture does not come: the cell goes.
  FbManager::Instance().LogOut();
  // Set after LogOut, so that nothing LogOut writes can undo it. The page then takes the player
  // for logged in although no session can deliver a picture.
  UPlayerPrefs::SetBool("IsFbLogin", true);
  game.OpenPage("UIMedalAvatar");
  game.WaitUntil([&] { return !cell().IsActive(); }, "the cell to go");
  EXPECT_TRUE(GameDriver::IsOpen("UIMedalAvatar"));
}

// Sprites are compared by their source text. Icon builds the expected one from the id, so 4 loads
// "UI/Tournament/TourAvatar4".
QString Avatar(const QString& page) { return Image(GameDriver::Find(page, "Avatar")).GetSprite().Source(); }
QString Icon(int id) { return Sprite::Load(QString("UI/Tournament/TourAvatar%1").arg(id)).Source(); }

TEST(AvatarWidget, HomeAndProfileShowTheChosenIconAndFollowItsChange) {
  GameDriver game(PlayerAtLevel(12));
  // Chosen before the home page is awaited, so its first display is checked here and the reaction
  // to a change further down.
  GameAuthManager::Instance().GUserProfile().SetPreferCustomHeadIcon(4);
  game.WaitForPage("UIHomePage");
  EXPECT_EQ(Avatar("UIHomePage"), Icon(4));
  game.OpenPage("UIInfo");
  EXPECT_EQ(Avatar("UIInfo"), Icon(4));
  EXPECT_FALSE(GameDriver::Find("UIInfo", "AvatarCrown").IsActive());  // no crown at crown level 0

  game.Tap("UIInfo", "ModifyIconBtn");
  game.WaitForPage("UIMedalAvatar");
  game.Tap("UIMedalAvatar", "Avatar3");
  game.WaitForPageClosed("UIMedalAvatar");
  EXPECT_EQ(Avatar("UIInfo"), Icon(3));
  // The home page was opened before the profile and is not opened again, so it has to follow the
  // change by itself.
  EXPECT_EQ(Avatar("UIHomePage"), Icon(3));
}

// Returns an empty node while the menu is closed. The waiting loop passes it to CanTap, which has
// to answer false for it.
Node NextLevelButton() {
  return GameDriver::IsOpen("UIGameMenu") ? GameDriver::Find("UIGameMenu").FindDescendant("LevelButton") : Node();
}

/// Takes what the level brings on the way, until the panel offers the next level.
void WaitForNextLevelButton(GameDriver& game) {
  // At most 120 rounds of 0.25 seconds, so 30 seconds of game time besides what the taps take.
  // Pages that come up on the way are closed only once their button can be tapped.
  for (int i = 0; i < 120 && !GameDriver::CanTap(NextLevelButton()); ++i) {
    if (GameDriver::IsOpen("GameReward") && GameDriver::CanTap(GameDriver::Find("GameReward", "ClaimButton"))) {
      game.Tap("GameReward", "ClaimButton");
    }
    constexpr auto kChest = "UIPersonalTreasureChestDescription";  // the chest's introduction
    if (GameDriver::IsOpen(kChest) && GameDriver::CanTap(GameDriver::Find(kChest, "CloseButton"))) {
      game.Tap(kChest, "CloseButton");
    }
    game.Advance(0.25);
  }
  // A failure ends this helper only and names the page that was in front.
  ASSERT_TRUE(GameDriver::CanTap(NextLevelButton())) << PageManager::Instance().GetCurrentUIName().toStdString();
}

// The panel lives on with the level page, and shows the avatar as it is at each level's end.
TEST(AvatarWidget, TheLevelCompletePanelShowsTheWornIconAndFollowsAChange) {
  GameDriver game(PlayerAtLevel(20));
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  WaitForNextLevelButton(game);
  UserProfile& profile = GameAuthManager::Instance().GUserProfile();
  EXPECT_EQ(Avatar("UIGameMenu"), Icon(profile.CustomHeadIconId()));

  // Again an icon other than the current one, so a panel that kept its old picture would fail the
  // last check.
  const int chosen = profile.CustomHeadIconId() == 5 ? 6 : 5;
  player.StartLevel();
  profile.SetPreferCustomHeadIcon(chosen);  // quietly, as a cloud restore would
  player.SolveLevel();
  WaitForNextLevelButton(game);
  EXPECT_EQ(Avatar("UIGameMenu"), Icon(chosen));
}

}  // namespace
}  // namespace zg::test
