#include <gmock/gmock.h>

#include <set>

#include "engine/widgets/widgets.h"
#include "game/achievements/achiviment_manager.h"
#include "game/board/endless/endless_level_manager.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/chest/personal_treasure_chest_manager.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/home/themes/theme_manager.h"
#include "game/level/complete/game_succeed_param.h"
#include "game/level/guide/guide_manager.h"
#include "game/shop/ad_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/pages/input_lock_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kMorningMeadow = 2;  // unlocked by the tenth level, the end of the first chapter

LevelConfig Row(int id) {
  return DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(id).value_or(LevelConfig{});
}

Node Panel() { return GameDriver::Find("UIGameMenu", "UIGameSucceed"); }

void Claim(GameDriver& game) {
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
}

TEST(GameSucceedParam, CountsTheWayToTheChapterGiftAndTheNextTheme) {
  GameDriver game(PlayerAtLevel(10));
  const GameSucceedParam lastOfChapter(Row(40009), true);
  EXPECT_EQ(lastOfChapter.levelRewardBeforeValue, 9);
  EXPECT_EQ(lastOfChapter.levelRewardTotalLevelCount, 10);
  EXPECT_TRUE(lastOfChapter.levelRewardCanCollect);
  EXPECT_EQ(lastOfChapter.levelRewardID, 10010);
  EXPECT_EQ(lastOfChapter.levelRewardCount, 50);
  EXPECT_EQ(lastOfChapter.themeRewardBeforeValue, 9);
  EXPECT_EQ(lastOfChapter.themeRewardCurrentValue, 10);
  ASSERT_TRUE(lastOfChapter.themeRewardCanCollect());
  EXPECT_EQ(lastOfChapter.themeToCollect->Id, kMorningMeadow);

  const GameSucceedParam middle(Row(40004), true);
  EXPECT_EQ(middle.levelRewardCurrentValue, 5);
  EXPECT_FALSE(middle.levelRewardCanCollect);
  EXPECT_FALSE(middle.themeRewardCanCollect());

  const GameSucceedParam replay(Row(40004), false);
  EXPECT_EQ(replay.levelRewardTotalLevelCount, 0);
  EXPECT_EQ(replay.themeRewardTotalLevelCount, 0);

  LevelConfig endless;
  endless.Id = 9000001;
  for (const auto [finished, before, due] : {std::tuple{10, 9, true}, {11, 0, false}, {20, 9, true}}) {
    DataManager::Player().SetEndlessLevelIndex(finished, false);
    const GameSucceedParam param(endless, true);
    EXPECT_EQ(param.levelRewardBeforeValue, before) << finished;
    EXPECT_EQ(param.levelRewardCanCollect, due) << finished;
    EXPECT_EQ(param.levelRewardCount, 25);
    EXPECT_EQ(param.themeRewardTotalLevelCount, 0);
  }
}

TEST(LevelComplete, TheEndOfAChapterUnlocksATheme) {
  GameDriver game(PlayerAtLevel(10));
  BoardPlayer player(game);
  player.StartLevel();
  const int coins = DataManager::Player().GetBalance();
  player.SolveLevel();

  game.WaitForPage("GameReward");
  EXPECT_TRUE(GameDriver::Shows("Morgenwiese"));
  EXPECT_FALSE(ThemeManager::Instance().IsThemeOwned(kMorningMeadow));
  Claim(game);
  EXPECT_TRUE(ThemeManager::Instance().IsThemeOwned(kMorningMeadow));

  game.WaitForPage("GameReward");
  Claim(game);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 50);
  // The theme's bar starts again, towards the next theme, and shows that theme's picture.
  EXPECT_EQ(Image(Panel().FindDescendant("ThemeIcon")).GetSprite().Source(),
            Sprite::Load("UI/Theme/MapBg/Kirschbluete").Source());

  const Node next = GameDriver::Find("UIGameMenu", "LevelButton");
  game.WaitUntil([&] { return GameDriver::CanTap(next) && next.Alpha() == 1; }, "the next-level button");
  EXPECT_FALSE(InputLockManager::Instance().IsLocked());
  EXPECT_EQ(Label(GameDriver::Find("UIGameMenu", "LevelText")).Text(), "Level 10")
      << GameDriver::VisibleTexts(Panel()).join("|").toStdString();
  EXPECT_TRUE(GameDriver::VisibleTexts(next).contains("Level 11"));

  game.Tap(next);
  player.WaitUntilPlayable();
  EXPECT_EQ(DataManager::Player().PlayLevel, 40010);
  EXPECT_FALSE(Panel().IsActiveInHierarchy());
}

// The next-level button reads the level it leads to, and takes a tap, from the first frame that draws it.
TEST(LevelComplete, TheNextLevelButtonLeadsOnFromTheFrameThatFirstDrawsIt) {
  GameDriver game(PlayerAtLevel(3));
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();

  // Drawn: as soon as the button shows at all, as the driver reads the screen.
  const auto drawn = [] {
    const Node next =
        GameDriver::IsOpen("UIGameMenu") ? GameDriver::Find("UIGameMenu").FindDescendant("LevelButton") : Node();
    return next && !GameDriver::VisibleTexts(next).isEmpty() ? next : Node();
  };
  game.WaitUntil([&] { return bool(drawn()); }, "the next-level button", 60);
  const Node next = drawn();
  EXPECT_TRUE(GameDriver::VisibleTexts(next).contains("Level 4"))
      << GameDriver::VisibleTexts(next).join("|").toStdString();
  game.TapAt(GameDriver::Middle(next));
  game.WaitUntil([] { return BoardPlayer::IsPlayable(); }, "the next level", 10);
  EXPECT_EQ(DataManager::Player().PlayLevel, 40003);
}

// Level 25 lies on seven columns and is won while a tournament runs, over a banner: the card leaves no blank where
// the level's number would be, and covers the prop bar's counts whole or not at all.
TEST(LevelComplete, TheCardClosesUpOverATournamentAndCutsThroughNoPropCount) {
  GameDriver game(PlayerAtLevel(25));
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  game.WaitUntil([] { return !GameSceneController::Instance().isOnSucceed; }, "the end of the panel's sequence", 60);
  ASSERT_TRUE(ADManager::Instance().CanShowBanner());

  const Node level = GameDriver::Find("UIGameMenu", "LevelText");
  EXPECT_TRUE(Label(level).Text().isEmpty());
  EXPECT_FALSE(level.IsActiveInHierarchy()) << "an empty row where the level's number was";

  // A prop button with its count: hidden by the card whole, or clear of it.
  const QRectF card = GameDriver::ScreenRect(Panel().Find("Card"));
  int counts = 0;
  for (const char* button : {"10002", "10011", "10003"}) {
    const Node prop = GameDriver::Find("UIGameMenu", "Props").FindDescendant(button);
    for (const char* badge : {"Count", "Coast"}) {
      const Node count = prop.FindDescendant(badge);
      if (!count || !count.IsActiveInHierarchy()) continue;
      ++counts;
      const QRectF rect = GameDriver::ScreenRect(prop).united(GameDriver::ScreenRect(count));
      EXPECT_TRUE(card.contains(rect) || !card.intersects(rect)) << button << "/" << badge;
    }
  }
  EXPECT_GE(counts, 3);
}

TEST(LevelComplete, ShowsTheTimedMissionThatTheLevelAdvanced) {
  // A day of the flawless-levels round: one level without a fault is half of the first stage.
  GameOptions options{.date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC)};
  options.state = PlayerAtLevel(21).With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2); });
  GameDriver game(options);
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  game.WaitUntil([] { return !GameSceneController::Instance().isOnSucceed; }, "the end of the panel's sequence");
  const Node mission = Panel().FindDescendant("AchivimentRoot");
  ASSERT_TRUE(mission.Find("Root").IsActiveInHierarchy());
  EXPECT_TRUE(GameDriver::VisibleTexts(mission).contains("50%"));
  game.Tap(mission.Find("Root/Button"));
  game.WaitForPage("UIMedalNewList");
}

TEST(LevelComplete, TheLevelFillsTheTreasureChestAndCountsOnTheWheelWhoseEntryLeadsToIt) {
  // A day on which the wheel turns, for a player whose chest has begun.
  GameDriver game(GameOptions{.state = PlayerAtLevel(60).Without("chest"),
                              .date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC)});
  game.WaitForPage("UIHomePage");
  game.Advance(1);
  if (GameDriver::IsOpen("UIPersonalTreasureChestDescription")) {
    game.Tap("UIPersonalTreasureChestDescription", "CloseButton");
    game.WaitForPageClosed("UIPersonalTreasureChestDescription");
  }
  const PersonalTreasureChestManager& chest = PersonalTreasureChestManager::Instance();
  ASSERT_EQ(chest.CurrentChestState(), PersonalTreasureChestState::Open);
  ASSERT_TRUE(WheelManager::Instance().IsOpenStage());
  const int stepsBefore = WheelManager::Instance().CurrentPassedLevelCount;

  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  const auto panelNode = [] { return GameDriver::Find("UIGameMenu").FindDescendant("UIGameSucceed"); };
  game.WaitUntil([&] { return panelNode().IsActiveInHierarchy(); }, "the panel");
  const Node panel = panelNode();
  const Node widget = panel.FindDescendant("PersonalTreasureChest");
  game.WaitUntil([&] { return widget.IsActiveInHierarchy(); }, "the chest on the panel");
  // A stage that the level completes shows its reward page, which the player can claim.
  for (int i = 0; i < 600 && GameSceneController::Instance().isOnSucceed; ++i) {
    if (GameDriver::IsOpen("GameReward") && GameDriver::CanTap(GameDriver::Find("GameReward", "ClaimButton")))
      Claim(game);
    game.Advance(0.1);
  }
  ASSERT_FALSE(GameSceneController::Instance().isOnSucceed);
  // The bar shows the stage as the level has left it.
  const int total = chest.GetCurrentProgressTotalMissionAmount();
  EXPECT_TRUE(GameDriver::VisibleTexts(widget).contains(
      QString("%1/%2").arg(PersonalTreasureChestManager::CurrentProgressLength()).arg(total)));

  const Node wheel = panel.FindDescendant("WheelEntry");
  ASSERT_TRUE(wheel.IsActiveInHierarchy());
  EXPECT_EQ(WheelManager::Instance().CurrentPassedLevelCount, stepsBefore + 1);
  ASSERT_EQ(WheelManager::Instance().FreeCount(), 1);
  ASSERT_TRUE(GameDriver::VisibleTexts(wheel).contains("1")) << GameDriver::VisibleTexts(wheel).join('|').toStdString();
  game.Tap(wheel.Find("Button"));
  game.WaitForPage("UIWheel");

  // The day's free spin on the wheel page; back on the panel its entry no longer offers one.
  game.Tap("UIWheel", "Free");
  game.WaitForPage("GameReward");
  Claim(game);
  ASSERT_EQ(WheelManager::Instance().FreeCount(), 0);
  const Node back = PageManager::Instance().node().FindDescendant("Back");
  game.WaitUntil([&] { return GameDriver::CanTap(back); }, "the back button");
  game.Tap(back);
  game.WaitForPageClosed("UIWheel");
  game.Advance(1);
  EXPECT_TRUE(wheel.IsActiveInHierarchy());
  EXPECT_FALSE(GameDriver::VisibleTexts(wheel).contains("1"))
      << GameDriver::VisibleTexts(wheel).join('|').toStdString();
}

Node NextLevelButton() { return GameDriver::Find("UIGameMenu").FindDescendant("LevelButton"); }

/// The side buttons of the panel that swell from the level's last answer until the panel leads on.
std::set<QString> SwellingSideButtons(GameDriver& game) {
  std::set<QString> swelling;
  for (int step = 0; step < 600 && !GameDriver::CanTap(NextLevelButton()); ++step) {
    for (const QString& name : {"InfoButton", "ThemeButton"}) {
      const Node panel = GameDriver::Find("UIGameMenu").FindDescendant("UIGameSucceed");
      const Node button = panel ? panel.FindDescendant(name) : Node();
      if (button && button.IsActiveInHierarchy() && button.Scale().x > 1.1F) swelling.insert(name);
    }
    game.Advance(0.05);
  }
  EXPECT_TRUE(GameDriver::CanTap(NextLevelButton()));
  return swelling;
}

// The profile and theme buttons swell once for a player: on the panel or on the home page, whichever shows them first.
TEST(LevelComplete, TheProfileAndThemeButtonsSwellOnceHereOrOnTheHomePage) {
  GameDriver game(PlayerAtLevel(3));
  game.WaitForPage("UIHomePage");
  game.Advance(2);
  ASSERT_TRUE(DataManager::Instance().GetBool("InfoButton"));
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  EXPECT_THAT(SwellingSideButtons(game), testing::IsEmpty());

  // A player who has not yet seen them.
  DataManager::Instance().SetBool("InfoButton", false);
  DataManager::Instance().SetBool("ThemeBtn", false);
  game.Tap(NextLevelButton());
  player.WaitUntilPlayable();
  player.SolveLevel();
  EXPECT_THAT(SwellingSideButtons(game), testing::ElementsAre("InfoButton", "ThemeButton"));
  EXPECT_TRUE(DataManager::Instance().GetBool("InfoButton"));
  EXPECT_TRUE(DataManager::Instance().GetBool("ThemeBtn"));
}

TEST(LevelComplete, AReplayShowsNoProgressButLeadsOn) {
  GameDriver game(PlayerAtLevel(12));
  BoardPlayer player(game);
  player.StartLevel(40004);
  player.SolveLevel();
  game.WaitUntil([] { return !GameSceneController::Instance().isOnSucceed; }, "the end of the panel's sequence");
  const Node next = GameDriver::Find("UIGameMenu", "LevelButton");
  EXPECT_TRUE(GameDriver::CanTap(next));
  // The panel leads on by its own button: the top bar's way back and out stay hidden while it shows.
  for (const char* button : {"Back", "Setting", "Map"})
    EXPECT_FALSE(GameDriver::CanTap(PageManager::Instance().node().FindDescendant(button))) << button;
  EXPECT_FALSE(GameDriver::Find("UIGameMenu", "GiftRow").IsActiveInHierarchy());
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
  EXPECT_FALSE(GameSceneController::Instance().isOnSucceed);
  game.Tap(next);
  player.WaitUntilPlayable();
  EXPECT_EQ(DataManager::Player().PlayLevel, 40011);
}

TEST(LevelComplete, EveryTenthEndlessLevelPaysAndAnEarlyOneLeadsBackToTheMainLevels) {
  GameDriver game(PlayerAtLevel(30));
  DataManager::Player().SetEndlessLevelIndex(9, false);
  EndlessLevelManager::Instance().SetNeedShowBeginPage(false);
  BoardPlayer player(game);
  player.StartLevel(EndlessLevelManager::Instance().GetLevel().value());
  const int coins = DataManager::Player().GetBalance();
  player.SolveLevel();

  game.WaitForPage("GameReward");
  Claim(game);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 25);

  // Not every main level is finished, so the panel says so and the button leads there.
  game.WaitForPage("UITextTips");
  EXPECT_TRUE(GameDriver::Shows(LocalLanguage::Item(70438)));
  game.Tap("UITextTips", "Button");
  player.WaitUntilPlayable();
  EXPECT_EQ(DataManager::Player().PlayLevel, 40029);
  EXPECT_FALSE(CommonMethod::IsEndlessLevel(DataManager::Player().PlayLevel));
}

}  // namespace
}  // namespace zg::test
