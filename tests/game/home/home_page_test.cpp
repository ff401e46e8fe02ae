#include <gmock/gmock.h>

#include <QRectF>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/beat.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/achievements/achiviment_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/local_language.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/home/themes/butter_fly.h"
#include "game/home/themes/theme_change.h"
#include "game/home/themes/theme_manager.h"
#include "game/home/ui_home_page.h"
#include "game/level/guide/guide_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kBee = 10013;

Node Home(const QString& path) { return GameDriver::Find("UIHomePage", path); }

/// The banner strip, when it shows.
std::optional<QRectF> Banner() {
  const Node strip = Scene::Root().FindDescendant("Strip");
  if (!strip || !strip.IsActiveInHierarchy()) return std::nullopt;
  return GameDriver::ScreenRect(strip);
}

TEST(HomePage, ThePlayButtonNamesAndStartsTheNextLevel) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  EXPECT_TRUE(GameDriver::VisibleTexts(Home("PlayButton")).contains("Level 27"));
  for (const QString& entry : {"Info", "ThemeButton", "LogoRoot"})
    EXPECT_TRUE(Home(entry).IsActiveInHierarchy()) << entry.toStdString();
  // The daily puzzles and the wheel are open by this level; a feature that is not keeps its entry hidden.
  for (const QString& entry : {"WheelEntry", "DailyButton"})
    EXPECT_TRUE(Home(entry).IsActiveInHierarchy()) << entry.toStdString();
  EXPECT_FALSE(Home("BattlePassEntry").IsActiveInHierarchy());

  game.Tap("UIHomePage", "PlayButton");
  BoardPlayer player(game);
  player.WaitUntilPlayable();
  EXPECT_EQ(DataManager::Player().PlayLevel, 40026);
}

TEST(HomePage, ShowsTheWayToTheNextThemeOneLevelBehindWithItsPicture) {
  // Level 27 lies between the themes of levels 10 and 30: 17 of 20 levels gone, and the bar counts the finished ones.
  // Level 11 comes straight after the meadow's unlock: the bar starts again, and so does the picture beside it.
  for (const auto& [level, bar] : std::vector<std::pair<int, QString>>{{27, "16/20"}, {11, "0/20"}}) {
    SCOPED_TRACE(level);
    GameDriver game(PlayerAtLevel(level));
    game.WaitForPage("UIHomePage");
    game.Advance(1);
    EXPECT_TRUE(GameDriver::VisibleTexts(Home("ThemeSlider")).contains(bar));
    EXPECT_EQ(Image(Home("ThemeIcon")).GetSprite().Source(), Sprite::Load("UI/Theme/MapBg/Kirschbluete").Source());
  }
}

TEST(HomePage, TheBeeCountStaysLiveAcrossCloses) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  EXPECT_FALSE(Home("BeeGo").IsActiveInHierarchy());
  DataManager::Player().AddProp(kBee, 2, PropFrom::Unknown);
  EXPECT_TRUE(Home("BeeGo").IsActiveInHierarchy());
  EXPECT_EQ(Label(Home("BeeGo").FindDescendant("Text")).Text(), "2");

  // Away and back: the watcher still answers, once.
  game.Tap("UIHomePage", "PlayButton");
  BoardPlayer player(game);
  player.WaitUntilPlayable();
  PageManager::Instance().BackToHomeUI();
  game.WaitForPage("UIHomePage");
  // The level may have put bees to work, so the count is whatever the player holds now.
  DataManager::Player().AddProp(kBee, 3, PropFrom::Unknown);
  EXPECT_EQ(Label(Home("BeeGo").FindDescendant("Text")).Text(), QString::number(DataManager::Player().GetBee()));
  EXPECT_GE(DataManager::Player().GetBee(), 3);
}

TEST(HomePage, ShowsTheTimedMissionAndTheRunningPropTaskAndOpensTheirPages) {
  // A day of the flawless-levels round, for a player who has met the medals.
  GameOptions options{.date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC)};
  options.state = PlayerAtLevel(30).With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2); });
  GameDriver game(options);
  game.WaitForPage("UIHomePage");
  game.Advance(1);

  const Node mission = Home("AchivimentRoot");
  ASSERT_TRUE(mission.Find("Root").IsActiveInHierarchy());
  EXPECT_TRUE(GameDriver::VisibleTexts(mission).contains("0%"));
  game.Tap(mission.Find("Root/Button"));
  game.WaitForPage("UIMedalNewList");
  game.Tap("UIMedalNewList", "CloseButton");
  game.WaitForPageClosed("UIMedalNewList");

  // The prop task's button comes with the chain that a tournament starts, and shows what is left of it.
  const Node propTask = Home("PropTaskButton");
  EXPECT_FALSE(propTask.IsActiveInHierarchy());
  DataManager::Player().PlayLevel = 40040;
  EventDispatcher::TriggerEvent(EventKey::E_StartPropConsumeTask);
  game.Advance(0.5);
  ASSERT_TRUE(propTask.IsActiveInHierarchy());
  EXPECT_FALSE(Label(propTask.FindDescendant("Time")).Text().isEmpty());
  game.Tap(propTask);
  game.WaitForPage("UIPropConsumeTask");
}

/// Level 900 on a day of a timed mission, with bees and a chest that has just started: every entry of the home page
/// shows. The home page is open and the chest's description closed.
GameOptions EveryHomeEntry() {
  GameOptions options{.date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC)};
  options.state = PlayerAtLevel(900).Without("chest").With([] {
    UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2);
    DataManager::Player().AddProp(kBee, 4, PropFrom::Unknown);
  });
  return options;
}

void OpenHomeWithEveryEntry(GameDriver& game) {
  game.WaitForPage("UIHomePage");
  game.Tap("UIPersonalTreasureChestDescription", "CloseButton");
  game.WaitForPageClosed("UIPersonalTreasureChestDescription");
}

TEST(HomePage, EveryEntryHasItsOwnRoomAboveTheBannerWithAllFeaturesRunning) {
  // With a prop task running too, and the banner.
  GameDriver game(EveryHomeEntry());
  OpenHomeWithEveryEntry(game);
  DataManager::Player().PlayLevel = DataManager::Player().CurrentLevel;
  EventDispatcher::TriggerEvent(EventKey::E_StartPropConsumeTask);
  game.Advance(1.5);

  const std::optional<QRectF> banner = Banner();
  ASSERT_TRUE(banner);
  const QStringList entries = {"ChampionshipEntry",
                               "WheelEntry",
                               "FbButton",
                               "PropTaskButton",
                               "BattlePassEntry",
                               "MoreGame",
                               "AchivimentRoot",
                               "PersonalTreasureChest",
                               "Z",
                               "D",
                               "BeeGo",
                               "ThemeProgress",
                               "PlayButton",
                               "Panel/Bottom/Root/Info",
                               "DailyButton",
                               "RankListButton",
                               "ThemeButton"};
  const QRectF screen = GameDriver::ScreenRect(GameDriver::Find("UIHomePage"));
  std::vector<std::pair<QString, QRectF>> shown;
  for (const QString& name : entries) {
    const Node entry = Home(name);
    if (!entry.IsActiveInHierarchy()) continue;
    const QRectF rect = GameDriver::ScreenRect(entry);
    EXPECT_TRUE(screen.contains(rect)) << name.toStdString();
    EXPECT_FALSE(rect.intersects(*banner)) << name.toStdString();
    for (const auto& [other, otherRect] : shown)
      EXPECT_FALSE(rect.intersects(otherRect)) << name.toStdString() << " and " << other.toStdString();
    shown.emplace_back(name, rect);
  }
  // The features that run on that day all show.
  EXPECT_GE(shown.size(), entries.size() - 1) << "only the tournament may be between rounds";
}

TEST(HomePage, TheLowerPartSitsAboveTheBannerAndLowerWithoutIt) {
  // The banner comes at level 25.
  QRectF withoutBanner;
  {
    GameDriver early(PlayerAtLevel(3));
    early.WaitForPage("UIHomePage");
    EXPECT_FALSE(Banner());
    withoutBanner = GameDriver::ScreenRect(Home("Panel/Bottom/Root/Info"));
  }

  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  const std::optional<QRectF> banner = Banner();
  ASSERT_TRUE(banner);
  const QRectF withBanner = GameDriver::ScreenRect(Home("Panel/Bottom/Root/Info"));
  EXPECT_FALSE(withBanner.intersects(*banner));
  // World space is y-up: the strip's 150 pixels higher. The play button is 190 high.
  EXPECT_NEAR(withBanner.center().y() - withoutBanner.center().y(),
              GameDriver::ScreenRect(Home("PlayButton")).height() * 150 / 190, 0.01);
  game.Tap("UIHomePage", "ThemeButton");
  game.WaitForPage("UITheme");
}

/// Answers the pop-ups over the home page as they come, until none has come for two seconds, and checks that each one
/// has the screen to itself: a reward is claimed, anything else closed. Their names, in their order.
QStringList ClosePopUps(GameDriver& game) {
  QStringList shown;
  for (double quiet = 0; quiet < 2;) {
    const PageManager& pages = PageManager::Instance();
    const PageBase* top = pages.GetCurrentPage();
    if (!top || top->Name() == "UIHomePage" || !top->IsOpened()) {
      game.Advance(0.1);
      quiet += 0.1;
      continue;
    }
    const QString name = top->Name();
    EXPECT_EQ(pages.ActivePageCount(), 2) << name.toStdString() << " is not alone over the home page";
    shown << name;
    const Node claim = top->node().FindDescendant("ClaimButton");
    game.Tap(name, claim && GameDriver::CanTap(claim) ? "ClaimButton" : "CloseButton");
    game.WaitForPageClosed(name);
    quiet = 0;
  }
  return shown;
}

/// Opens the theme page and closes it again, so that the home page refreshes as it does after any page over it.
void CoverAndUncover(GameDriver& game) {
  game.Tap("UIHomePage", "ThemeButton");
  game.WaitForPage("UITheme");
  game.Tap("UITheme", "CloseButton");
  game.WaitForPageClosed("UITheme");
}

/// The clocks of the device, the backend and the game, at ten o'clock that day of June 2026.
void SetDay(GameDriver& game, int day) {
  const QDateTime time(QDate(2026, 6, day), QTime(10, 0), QTimeZone::utc());
  DeviceClock::Set(time);
  game.SetBackendTime(time);
  GameManager::Instance().UpdateTimeStamp(time.toMSecsSinceEpoch());
  UPlayerPrefs::SetString("LastSignTime", time.date().toString("MM/dd/yyyy"));  // the day's gift is taken
}

TEST(HomePage, EachWheelIntroducesItselfOnceAndLetsTheOtherPopUpsWait) {
  // 10 June 2026: a wheel turns from the 8th to the 15th, and a timed treasure chest begins for this player.
  GameDriver game(PlayerAtLevel(25).Without("wheel").Without("chest"));
  game.WaitForPage("UIHomePage");
  EXPECT_THAT(ClosePopUps(game), ElementsAre("UIWheelBegin", "UIPersonalTreasureChestDescription"));
  const WheelConfig* wheel = WheelManager::Instance().CurrentConfig();
  ASSERT_NE(wheel, nullptr);
  const int first = wheel->Id;
  EXPECT_EQ(DataManager::Instance().GetInt("WheelLastShownBeginPageID"), first);

  // Neither a page closing over the home page nor a new start brings it back.
  CoverAndUncover(game);
  EXPECT_THAT(ClosePopUps(game), IsEmpty());
  game.Restart();
  game.WaitForPage("UIHomePage");
  EXPECT_THAT(ClosePopUps(game), IsEmpty());

  // The next wheel, a fortnight on, introduces itself as well, again before the chest of that week.
  SetDay(game, 22);
  CoverAndUncover(game);
  EXPECT_THAT(ClosePopUps(game), ElementsAre("UIWheelBegin", "UIPersonalTreasureChestDescription"));
  EXPECT_EQ(DataManager::Instance().GetInt("WheelLastShownBeginPageID"), first + 1);
}

TEST(HomePage, AWheelThatHasEndedOffersItsMissingChipsOnce) {
  GameDriver game(PlayerAtLevel(25).Without("wheel"));
  game.WaitForPage("UIHomePage");
  EXPECT_THAT(ClosePopUps(game), ElementsAre("UIWheelBegin"));
  const int wheel = WheelManager::Instance().CurrentConfig()->Id;

  // The wheel ended at midnight; for two days its frame's missing chips are for sale.
  SetDay(game, 15);
  CoverAndUncover(game);
  game.WaitForPage("UIWheelBuy");
  EXPECT_EQ(PageManager::Instance().ActivePageCount(), 2);
  game.Tap("UIWheelBuy", "CloseButton");  // the cross declines the offer as Cancel does
  game.WaitForPageClosed("UIWheelBuy");
  EXPECT_EQ(DataManager::Instance().GetInt("WheelLastShownBuyPageID"), wheel);
  EXPECT_THAT(ClosePopUps(game), IsEmpty());
  game.Restart();
  game.WaitForPage("UIHomePage");
  EXPECT_THAT(ClosePopUps(game), Not(Contains("UIWheelBuy")));  // five days away bring the come-back gift

  // The entry still leads to the offer.
  game.Tap(Home("WheelEntry").Find("Button"));
  game.WaitForPage("UIWheelBuy");
}

/// The buttons of the lower row that swell while the game plays on for two seconds.
std::set<QString> SwellingButtons(GameDriver& game) {
  std::set<QString> swelling;
  for (int step = 0; step < 40; ++step) {
    for (const QString& name : {"Info", "DailyButton", "RankListButton", "ThemeButton"}) {
      const Node button = Home("Panel/Bottom/Root/" + name);
      if (button.IsActiveInHierarchy() && button.Scale().x > 1.1F) swelling.insert(name);
    }
    game.Advance(0.05);
  }
  return swelling;
}

TEST(HomePage, EachButtonOfTheLowerRowSwellsOnceWhenItFirstShows) {
  // The rank lists come at level 30.
  GameDriver game(PlayerAtLevel(29));
  game.WaitForPage("UIHomePage");
  EXPECT_THAT(SwellingButtons(game), ElementsAre("DailyButton", "Info", "ThemeButton"));
  EXPECT_TRUE(DataManager::Instance().GetBool("DailyButton"));
  EXPECT_FALSE(DataManager::Instance().GetBool("RankListButton"));

  DataManager::Player().SkipLevel(40029, false, false);
  game.Restart();
  game.WaitForPage("UIHomePage");
  EXPECT_THAT(SwellingButtons(game), ElementsAre("RankListButton"));
  EXPECT_TRUE(DataManager::Instance().GetBool("RankListButton"));

  game.Restart();
  game.WaitForPage("UIHomePage");
  EXPECT_THAT(SwellingButtons(game), IsEmpty());
}

TEST(HomePage, GuidePointsAtTheTwoTutorialEntriesOnly) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  EXPECT_EQ(UIHomePage::GuidePosOnOpenPage("UIGuideRankList"), Vec2{});
}

TEST(HomePage, TheDailyEntryShowsTheDayOfTheGameClock) {
  const auto shown = [] { return GameDriver::VisibleTexts(Home("DailyButton")); };
  {
    GameDriver game(PlayerAtLevel(27));  // on 10 June
    game.WaitForPage("UIHomePage");
    ClosePopUps(game);
    EXPECT_THAT(shown(), Contains("10"));
    SetDay(game, 23);
    CoverAndUncover(game);
    ClosePopUps(game);
    EXPECT_THAT(shown(), Contains("23"));
    EXPECT_THAT(shown(), Not(Contains("10")));
  }
  // The device's own day, which is the daily puzzle's too: already 11 June two hours east of Greenwich.
  GameDriver east(GameOptions{.state = PlayerAtLevel(27),
                              .date = QDateTime(QDate(2026, 6, 10), QTime(23, 0), Qt::UTC),
                              .zone = QTimeZone(2 * 3600)});
  east.WaitForPage("UIHomePage");
  ClosePopUps(east);
  EXPECT_THAT(shown(), Contains("11"));
}

TEST(ThemeChange, FadesToEachThemeInTurn) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  game.Advance(1);
  auto* background = Scene::Root().FindDescendant("Bg").Get<ThemeChange>();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->CurrentThemeID(), ThemeManager::Instance().CurrentUseThemeID());

  ThemeManager::Instance().UpdateTheme(3);
  game.Advance(0.1);
  ThemeManager::Instance().UpdateTheme(5);
  EXPECT_EQ(background->CurrentThemeID(), 3);
  EXPECT_TRUE(background->IsChanging());
  game.Advance(0.45);
  EXPECT_EQ(background->CurrentThemeID(), 5);  // The second fade began when the first one ended.
  game.Advance(0.6);
  EXPECT_FALSE(background->IsChanging());

  ThemeManager::Instance().UpdateTheme(5);  // The one shown: nothing to do.
  game.Advance(0.05);
  EXPECT_FALSE(background->IsChanging());
}

// A wide window shows the motif's landscape beside the pages too, from edge to edge, and a theme change reaches it.
// A theme without a row, as a saved id or the cloud's list may name, is drawn as the first theme: so is the sky.
TEST(ThemeChange, AThemeWithoutARowShowsTheFirstLandscape) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  ThemeManager::Instance().SetCurrentUseTheme(999, /*switchByUser=*/false);
  game.Advance(1);
  auto* background = Scene::Root().FindDescendant("Bg").Get<ThemeChange>();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->CurrentThemeID(), ThemeManager::kFirstThemeId);
  const std::vector<Node> landscapes = Scene::Backdrop().Children();
  ASSERT_EQ(landscapes.size(), 1U);
  EXPECT_EQ(landscapes.front().Alpha(), 1);
  EXPECT_EQ(ThemeManager::Instance().CurrentUseTheme().Id, ThemeManager::kFirstThemeId);

  game.Restart();
  game.WaitForPage("UIHomePage");
  game.Advance(1);
  EXPECT_EQ(Scene::Backdrop().Children().size(), 1U);
}

TEST(ThemeChange, TheLandscapeFillsAWideWindow) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  game.ResizeWindow(960, 720);
  const auto restore = qScopeGuard([&game] { game.ResizeWindow(540, 960); });
  ThemeManager::Instance().UpdateTheme(3);
  game.Advance(1);

  const QRectF scene = GameDriver::ScreenRect(Scene::Root());
  const QRectF window = GameDriver::ScreenRect(Scene::Backdrop());
  EXPECT_NEAR(window.width() / window.height(), 960.0 / 720.0, 0.01);
  EXPECT_GT(window.width(), scene.width() * 2);
  const std::vector<Node> landscapes = Scene::Backdrop().Children();
  ASSERT_EQ(landscapes.size(), 1U) << "the last theme's landscape stays behind";
  QRectF covered;
  for (const Node& copy : landscapes.front().Children()) {
    if (copy.IsActiveInHierarchy() && copy.Alpha() > 0.99F) covered |= GameDriver::ScreenRect(copy);
  }
  EXPECT_TRUE(covered.contains(window.adjusted(0.01, 0.01, -0.01, -0.01)));
}

TEST(ThemeChange, TheLogoTakesTheTileColoursOfTheTheme) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  ThemeManager::Instance().UpdateTheme(7);
  game.Advance(0.5);
  const ThemeConfig* theme = ThemeManager::Instance().GetThemeConfigByID(7);
  ASSERT_NE(theme, nullptr);
  const Node logo = Home("LogoRoot");
  EXPECT_EQ(logo.FindDescendant("Z").GetColor(), Color::Parse(theme->CellSelected).value());
  EXPECT_EQ(logo.FindDescendant("G").GetColor(), Color::Parse(theme->Cell).value());
}

/// What a node and everything active below it cover on the screen.
QRectF Footprint(const Node& node) {
  QRectF area = GameDriver::ScreenRect(node);
  for (const Node& child : node.Children())
    if (child.IsActiveInHierarchy()) area = area.united(Footprint(child));
  return area;
}

void CollectKites(const Node& node, std::vector<Node>& kites) {
  for (const Node& child : node.Children()) {
    if (child.Name() == "Kite") kites.push_back(child);
    CollectKites(child, kites);
  }
}

TEST(Themes, TheKitesFlyInTheOpenSkyBetweenTheHomePagesHeaderAndItsLowerPartAtEverySize) {
  GameDriver game(EveryHomeEntry());
  OpenHomeWithEveryEntry(game);
  ThemeManager::Instance().UpdateTheme(302);  // "Drachenflug"
  game.Advance(1);

  for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}, {960, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    game.ResizeWindow(width, height);
    game.Advance(0.2);
    std::vector<Node> kites;
    CollectKites(Scene::Root().FindDescendant("Bg"), kites);
    ASSERT_EQ(kites.size(), 2U);

    std::vector<std::pair<QString, QRectF>> covers;
    for (const QString& name :
         {"MainUI", "LogoRoot", "Left", "Right", "PersonalTreasureChest", "Extras", "ThemeProgress", "PlayButton"}) {
      const Node part = name == "MainUI" ? Scene::Root().FindDescendant(name).Find("Top") : Home(name);
      ASSERT_TRUE(part) << name.toStdString();
      covers.emplace_back(name, Footprint(part));
    }
    const QRectF screen = GameDriver::ScreenRect(GameDriver::Find("UIHomePage"));
    // Each kite sways and bobs on a cycle of a few seconds: a full one of each, in small steps.
    for (double seconds = 0; seconds < 12; seconds += 0.25) {
      for (const Node& kite : kites) {
        const QRectF rect = GameDriver::ScreenRect(kite);
        ASSERT_TRUE(screen.contains(rect)) << "at " << seconds << " s";
        for (const auto& [name, cover] : covers)
          ASSERT_FALSE(rect.intersects(cover)) << "behind " << name.toStdString() << " at " << seconds << " s";
      }
      game.Advance(0.25);
    }
  }
}

void CollectButterflies(const Node& node, std::vector<ButterFly*>& butterflies) {
  for (const Node& child : node.Children()) {
    if (auto* butterfly = child.Get<ButterFly>()) butterflies.push_back(butterfly);
    CollectButterflies(child, butterflies);
  }
}

TEST(Themes, AButterflyFliesOnTheBeatAsFarAsAFrameAtATime) {
  GameDriver game(EveryHomeEntry());
  OpenHomeWithEveryEntry(game);
  ThemeManager::Instance().UpdateTheme(2);  // "Morgenwiese"
  game.Advance(1);
  std::vector<ButterFly*> butterflies;
  CollectButterflies(Scene::Root().FindDescendant("Bg"), butterflies);
  ASSERT_FALSE(butterflies.empty());

  ButterFly& butterfly = *butterflies.front();
  butterfly.node().SetLocalPosition({});
  butterfly.timeCounter1 = 0;
  butterfly.moveTime = 10;
  butterfly.vel_x = 0.5F;  // design pixels a frame of 1/60 s
  butterfly.vel_y = -0.25F;
  game.Advance(2);
  const Vec2 flown = butterfly.node().LocalPosition();
  EXPECT_NEAR(flown.x, 60, 0.5F * Time::kFrameRate / Beat::kRate);
  EXPECT_NEAR(flown.y, -30, 0.25F * Time::kFrameRate / Beat::kRate);
}

// The butterflies of a meadow theme fly in design pixels: a step of up to a pixel a frame, in a box of 500 by 300
// around the middle of their field.
TEST(Themes, TheButterfliesWanderInTheirBoxAPixelAFrameAtMost) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  ThemeManager::Instance().UpdateTheme(2);  // "Morgenwiese"
  game.Advance(1.5);
  const std::vector<ButterFly*> butterflies = Scene::Root().FindDescendant("Bg").GetAllInChildren<ButterFly>();
  ASSERT_EQ(butterflies.size(), 3U);

  std::vector<Vec2> before;
  for (const ButterFly* butterfly : butterflies) before.push_back(butterfly->node().LocalPosition());
  for (ButterFly* butterfly : butterflies) {
    butterfly->timeCounter1 = 0;
    butterfly->moveTime = 19;  // In flight for the whole of the next second.
  }
  game.Step(60);
  for (std::size_t i = 0; i < butterflies.size(); ++i) {
    const Vec2 moved = butterflies[i]->node().LocalPosition() - before[i];
    EXPECT_GE(std::abs(moved.x) + std::abs(moved.y), 10) << i;
    EXPECT_LE(std::max(std::abs(moved.x), std::abs(moved.y)), 60) << i;
  }

  // At the edge it turns back and stays on the edge.
  ButterFly& butterfly = *butterflies.front();
  butterfly.node().SetLocalPosition({499.5F, 0});
  butterfly.vel_x = 1;
  butterfly.vel_y = 0.5F;
  for (int frame = 0; frame < 3 && butterfly.node().LocalPosition().y == 0; ++frame) game.Step();  // the next beat
  EXPECT_FLOAT_EQ(butterfly.node().LocalPosition().x, 500);
  EXPECT_GT(butterfly.node().LocalPosition().y, 0);
  EXPECT_EQ(butterfly.vel_x, -1);
}

TEST(Themes, EveryThemeHasItsArtAndTheFirstUnlocksFromTheStart) {
  GameDriver game(PlayerAtLevel(1));
  const ThemeManager& themes = ThemeManager::Instance();
  ASSERT_NE(themes.GetThemeConfigByID(1), nullptr);
  EXPECT_LT(themes.GetThemeConfigByID(1)->UnlockLevel, 40000);
  EXPECT_GE(themes.GetNormalLevelThemeIDs().size(), 12U);
  int endless = 0;
  for (const int id : {1, 2, 13, 100, 201, 212, 301, 304}) {
    const ThemeConfig* theme = themes.GetThemeConfigByID(id);
    ASSERT_NE(theme, nullptr) << id;
    if (theme->ThemeType == 2) ++endless;
    EXPECT_TRUE(themes.GetThemeBG(id)) << id;
    EXPECT_TRUE(themes.GetThemeBGEffect(id)) << id;
    EXPECT_FALSE(themes.GetThemeIcon(theme->MapIcon).Source().isEmpty()) << id;
  }
  EXPECT_EQ(endless, 1);
  EXPECT_NE(themes.GetThemeConfigByID(100)->BgName, themes.GetThemeConfigByID(1)->BgName);
}

}  // namespace
}  // namespace zg::test
