#include <gmock/gmock.h>

#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/shop/ui_head_frame_shop.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/home/themes/theme_img.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using State = HeadFrameTaskState;

constexpr auto kShop = "UIHeadFrameShop";

State FrameState(const QString& id) { return HeadFrameManager::Instance().Task(id)->taskState; }

// Three chips of frame 504, whose past wheels sold it, and frame coins for its missing seven but not for frame 503.
SavedState Shopper(int frameCoins = 1200) {
  return PlayerAtLevel(12).With([frameCoins] {
    HeadFrameManager::Instance().ChipTask("504", 3, PropFrom::WheelFree);
    DataManager::Player().AddProp(10015, frameCoins, PropFrom::BattlePass);
  });
}

UIHeadFrameShop& Shop() { return *GameDriver::Find(kShop).Get<UIHeadFrameShop>(); }

QStringList Names(const std::vector<UIHeadFrameShopCell*>& cells) {
  QStringList names;
  for (const UIHeadFrameShopCell* cell : cells) names << cell->FrameId();
  return names;
}

// Every clone under the cells' parents, so that a cell left over from an earlier opening counts too.
int CellNodes(const QString& parent) {
  int count = 0;
  for (const Node& child : GameDriver::Find(kShop, parent).Children()) {
    if (child.Name().startsWith("Frame_")) ++count;
  }
  return count;
}

/// How many ended wheels sold the chips of the frame: each is a cell while the frame is locked.
int EndedWheelsOf(const QString& frameId) {
  const auto ended = WheelManager::Instance().GetOldWheelConfig();
  return static_cast<int>(std::ranges::count_if(ended, [&frameId](const WheelConfig& row) {
    return QString::number(CommonMethod::GetFrameIDByChipID(row.buyItemID)) == frameId;
  }));
}

Node BuyButton(const QString& frameId) { return GameDriver::Find(kShop, "Frame_" + frameId).Find("BuyButton"); }

TEST(FrameShop, PanelGrowsWithItsCellsBetweenItsBounds) {
  const std::vector<std::pair<int, float>> cases = {{0, 800}, {1, 800}, {2, 1300}, {3, 1800}, {4, 1800}, {12, 1800}};
  for (const auto& [cells, height] : cases) EXPECT_EQ(UIHeadFrameShop::PanelHeight(cells), height) << cells;
}

TEST(FrameShop, SellsAPastWheelsFrameOnceThenTheFrameUnlocksAndIsWornOnTheAvatarPage) {
  GameDriver game(Shopper());
  game.WaitForPage("UIHomePage");
  game.OpenPage("UIInfo");
  game.Tap("UIInfo", "ModifyIconBtn");
  game.WaitForPage("UIMedalAvatar");
  game.Tap("UIMedalAvatar", "Case2");
  game.Tap("UIMedalAvatar", "FrameShopButton");
  game.WaitForPage(kShop);

  // Many wheels have ended by now, taking turns with frames 503 and 504: one cell for each wheel.
  ASSERT_GT(EndedWheelsOf("504"), 1);
  EXPECT_EQ(Names(Shop().HotCells()).count("503"), EndedWheelsOf("503"));
  EXPECT_EQ(Names(Shop().HotCells()).count("504"), EndedWheelsOf("504"));
  EXPECT_TRUE(Shop().ObtainedCells().empty());
  EXPECT_EQ(GameDriver::TextOf(kShop, "FrameGoldText"), "1200");
  EXPECT_TRUE(game.Shows("1050"));  // seven chips
  EXPECT_TRUE(game.Shows("1500"));  // ten chips
  EXPECT_TRUE(BuyButton("504").Get<ThemeImg>()->IsEnabled());
  EXPECT_FALSE(BuyButton("503").Get<ThemeImg>()->IsEnabled());

  // Too dear: nothing happens.
  game.TapWhenReady(BuyButton("503"));
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
  EXPECT_EQ(DataManager::Player().GetFrameGold(), 1200);

  game.TapWhenReady(BuyButton("504"));
  EXPECT_EQ(DataManager::Player().GetFrameGold(), 150);
  EXPECT_EQ(GameDriver::TextOf(kShop, "FrameGoldText"), "150");
  EXPECT_FALSE(GameDriver::CanTap(BuyButton("504")));  // sold
  // The chips are the player's with the payment, so that a game ended during the stars' flight loses nothing.
  EXPECT_EQ(FrameState("504"), State::E_ToBeUnlocked);
  game.Advance(0.8);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));  // the last star is still on its way
  game.WaitForPage("GameReward");
  EXPECT_TRUE(game.Shows("(10/10)"));  // shown, not counted a second time
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(FrameState("504"), State::E_ToBeUnlocked);
  EXPECT_EQ(DataManager::Player().GetFrameGold(), 150);

  // The shop shows the frame as owned, and so it does after it is opened again.
  game.Advance(0.1);
  for (int opening = 0; opening < 2; ++opening) {
    EXPECT_EQ(Names(Shop().HotCells()).count("503"), EndedWheelsOf("503")) << opening;
    EXPECT_EQ(Names(Shop().HotCells()).count("504"), 0) << opening;
    EXPECT_EQ(Names(Shop().ObtainedCells()), QStringList{"504"}) << opening;
    EXPECT_EQ(CellNodes("HotGroup"), EndedWheelsOf("503")) << opening;
    EXPECT_EQ(CellNodes("Obtained"), 1) << opening;
    EXPECT_EQ(GameDriver::TextOf(kShop, "FrameGoldText"), "150") << opening;
    game.Tap(kShop, "CloseButton");
    game.WaitForPageClosed(kShop);
    if (opening == 0) {
      game.Tap("UIMedalAvatar", "FrameShopButton");
      game.WaitForPage(kShop);
    }
  }

  // Back on the frame tab the frame unlocks, the other one says what it lacks, and a tap wears the new one.
  game.Advance(0.7);
  EXPECT_EQ(FrameState("504"), State::E_Unlocked);
  game.Tap("UIMedalAvatar", "HeadFrame_503");
  game.Advance(0.1);
  EXPECT_TRUE(game.Shows("Es fehlen noch 10."));
  EXPECT_EQ(FrameState("503"), State::E_NotUnlocked);
  game.Tap("UIMedalAvatar", "HeadFrame_504");
  game.WaitForPageClosed("UIMedalAvatar");
  EXPECT_EQ(FrameState("504"), State::E_Selected);
  EXPECT_EQ(DataManager::Instance().GetString(HeadFrameManager::kWornKey), "504");
}

TEST(FrameShop, AnOwnedFrameOfAPastWheelIsListedAmongTheOwnedOnly) {
  GameDriver game(
      PlayerAtLevel(12).With([] { HeadFrameManager::Instance().ChipTask("503", 10, PropFrom::WheelFree); }));
  game.OpenPage(kShop);
  EXPECT_EQ(Names(Shop().HotCells()), QStringList(EndedWheelsOf("504"), "504"));
  EXPECT_EQ(Names(Shop().ObtainedCells()), QStringList{"503"});
  EXPECT_EQ(GameDriver::Find(kShop, "Panel/Panel").Size().y, UIHeadFrameShop::PanelHeight(EndedWheelsOf("504") + 1));
}

TEST(FrameShop, BeforeAnyWheelHasEndedThereIsNothingToBuy) {
  GameOptions options{.state = PlayerAtLevel(12)};
  options.date = QDateTime(QDate(2025, 12, 24), QTime(10, 0), Qt::UTC);
  GameDriver game(std::move(options));
  game.OpenPage(kShop);
  EXPECT_TRUE(Shop().HotCells().empty());
  EXPECT_FALSE(GameDriver::Find(kShop, "HotGroup").IsActive());
  EXPECT_EQ(GameDriver::Find(kShop, "Panel/Panel").Size().y, 800);
}

}  // namespace
}  // namespace zg::test
