// What the level page shows of other features while the player finds words: tournament stars, medal stars, and the
// video offer of a prop that the player cannot afford.
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/widgets/widgets.h"
#include "game/achievements/achiviment_manager.h"
#include "game/board/game_controller.h"
#include "game/board/view/cell.h"
#include "game/board/view/tile_grid.h"
#include "game/core/event_dispatcher.h"
#include "game/core/progress_event.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "game/shop/ad_manager.h"
#include "game/shop/ads/ad_time.h"
#include "game/tournament/championship_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr auto kLevel = "UIGameMenu";

// Adds the difference between the wanted and the present count, so it works in both directions:
// with 3 owned and 0 wanted it adds -3. It goes through AddProp, like other changes of the wallet
// here.
void SetOwned(int propId, int count) {
  PlayerData& player = DataManager::Player();
  player.AddProp(propId, count - player.GetPropCount(propId), PropFrom::Unknown);
}

/// Holders of the stars in flight, or that have just landed.
int FlyingUnder(const Node& parent, const QString& name) {
  // Direct children alone are counted. Callers therefore pass the parent of the star's target,
  // where the flying holders hang as siblings of the target.
  int count = 0;
  for (const Node& child : parent.Children()) count += child.Name() == name ? 1 : 0;
  return count;
}

Node Cup() { return PageManager::Instance().GetCupTrans(); }
Node MedalEntry() { return PageManager::Instance().GetUIMainMedalBtn(); }

// Saturday: the weekend tournament runs, and a level 40 player takes part.
GameOptions TournamentSaturday() {
  return GameOptions{.state = PlayerAtLevel(40), .date = QDateTime(QDate(2026, 6, 13), QTime(10, 0), Qt::UTC)};
}

TEST(LevelSideEffects, InARunningTournamentEachAnswerFliesAStarToTheTopBarsScoreAndNoMedal) {
  GameDriver game(TournamentSaturday());
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  // The flight of a star depends on all three conditions. If the date or the level stopped
  // fitting, the test would end here and not in a puzzling time-out further down.
  ASSERT_TRUE(tournament.IsSystemOpened() && tournament.IsOnProgressing() && tournament.IsShowChampion());
  BoardPlayer player(game);
  player.StartLevel();
  std::vector<int> landed;
  // Declared after `landed`, which the callback fills by reference, so the subscription is
  // destroyed before the vector it writes to.
  const auto listening =
      EventDispatcher::Subscribe(EventKey::E_UpdateTourPlayingScore, [&](int score) { landed.push_back(score); });
  // Read before the first answer, so that the expected scores are relative: from 4, say, the two
  // answers must lead to 5 and then 6.
  const int before = tournament.LocalScore(DataManager::Player().PlayLevel);

  player.SwipeAnswer();
  game.WaitUntil([] { return FlyingUnder(Cup().Parent(), "TourStar") == 1; }, "a star on its way", 2);
  EXPECT_TRUE(landed.empty()) << "the score changes when the star arrives";
  game.WaitUntil([&] { return !landed.empty(); }, "the star to land", 2);
  // Comparing the whole vector also shows that the first star sent exactly one score event. The
  // stored score and the label in the top bar must then agree with it.
  EXPECT_EQ(landed, std::vector<int>{before + 1});
  EXPECT_EQ(tournament.LocalScore(DataManager::Player().PlayLevel), before + 1);
  EXPECT_EQ(Label(PageManager::Instance().node().FindDescendant("Cup").Find("Text")).Text().toInt(), before + 1);

  player.SwipeAnswer();
  game.WaitUntil([&] { return landed.size() == 2; }, "the second star", 3);
  EXPECT_EQ(landed.back(), before + 2);
  EXPECT_EQ(FlyingUnder(MedalEntry().Parent(), "MedalStar"), 0) << "medals give way to the tournament";
}

// The mission of valid words (from 13 April 2026) counts every answer; the tournament is not unlocked at level 20.
TEST(LevelSideEffects, AWordThatAdvancesAMissionFliesAMedalStarAndTheEntryRises) {
  GameOptions options{.state = PlayerAtLevel(20).With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2); }),
                      .date = QDateTime(QDate(2026, 4, 14), QTime(10, 0), Qt::UTC)};
  GameDriver game(options);
  // With a tournament open the medal stars would give way, as the test above shows, so its absence
  // is a precondition.
  ASSERT_FALSE(ChampionshipManager::Instance().IsSystemOpened());
  BoardPlayer player(game);
  player.StartLevel();
  std::vector<ProgressEvent> progress;
  const auto listening = EventDispatcher::Subscribe(EventKey::E_AchivimentProgress,
                                                    [&](const ProgressEvent& event) { progress.push_back(event); });

  ASSERT_EQ(Label(MedalEntry().FindDescendant("Text")).Text(), "0%");
  const QString word = player.SwipeAnswer();
  // Guards the calls of back() below, which are undefined on an empty vector.
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back().trigerWord, word);
  EXPECT_EQ(progress.back().effect, ProgressEvent::EffectType::FlyStar);
  game.WaitUntil([] { return FlyingUnder(MedalEntry().Parent(), "MedalStar") == 1; }, "a medal star on its way", 2);
  EXPECT_EQ(FlyingUnder(Cup().Parent(), "TourStar"), 0);

  // It lands on the entry, whose percentage counts up to the mission's.
  game.Advance(2);
  // The cast cuts the fraction off and the minimum caps the result: a progress of 0.126 gives 12,
  // and one of 1.2 gives 100.
  const int percent = std::min(static_cast<int>(progress.back().curProgress * 100), 100);
  // At 0 percent the label would match without having moved, because it showed "0%" before the
  // answer.
  ASSERT_GT(percent, 0);
  EXPECT_EQ(Label(MedalEntry().FindDescendant("Text")).Text(), QString("%1%").arg(percent));
}

/// No stock of the three props and 10 coins, too few for any of them.
SavedState ShortOfEverything(int level) {
  return PlayerAtLevel(level).With([] {
    for (const int prop : {ConfigData::HINT_ID1, ConfigData::SHUFFLE_ID, ConfigData::HINT_ID2}) SetOwned(prop, 0);
    SetOwned(ConfigData::GOLD_ID, 10);
  });
}

// Joins the letters in the order of the cells. A shuffle keeps the same letters but changes their
// places, and so this text.
QString Letters() {
  QString text;
  for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) text += cell->Character();
  return text;
}

// Sums the uncovered slots over the records of all the words, so a hint counts whichever word it
// falls on.
int HintLettersShown() {
  int shown = 0;
  for (const auto& [word, record] : BoardPlayer::Board().topWordHintInfoDic)
    shown += static_cast<int>(record.GetExposedSlots().size());
  return shown;
}

// Takes the offer from its page to the end of the video: tap, let the video run 0.2 s past its
// length, close the card, then give the prop 2 s to work before the caller looks at the board. A
// failed ASSERT ends this helper alone, and the calling test goes on with its own checks.
void WatchTheFreePropVideo(GameDriver& game) {
  game.WaitForPage("UIAdFreeProp");
  game.Tap("UIAdFreeProp", "FreeButton");
  const Node card = game.GetStandIns().ads->Card();
  ASSERT_TRUE(card);
  game.Advance(PlaceholderAds::kVideoSeconds + 0.2);
  game.TapWhenReady(card.Find("Card/CloseButton"));
  game.WaitForPageClosed("UIAdFreeProp");
  game.Advance(2);
}

TEST(LevelSideEffects, ShortOfCoinsTheShuffleAndTheHintAreOfferedForAVideoAndWorkFree) {
  GameDriver game(ShortOfEverything(27));
  // The offers depend on the advertising library, so the level is not started before it is ready.
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
  BoardPlayer player(game);
  player.StartLevel();

  const QString unshuffled = Letters();
  game.Tap(kLevel, "Panel/Props/Root/10003");
  WatchTheFreePropVideo(game);
  EXPECT_NE(Letters(), unshuffled);

  game.Tap(kLevel, "Panel/Props/Root/10011");
  WatchTheFreePropVideo(game);
  EXPECT_EQ(HintLettersShown(), 2);

  // The balance is still 10 and both stocks are still 0: the props were neither paid for nor left
  // behind in the wallet after their use.
  EXPECT_EQ(DataManager::Player().GetBalance(), 10);
  EXPECT_EQ(DataManager::Player().GetPropCount(ConfigData::SHUFFLE_ID), 0);
  EXPECT_EQ(DataManager::Player().GetPropCount(ConfigData::HINT_ID2), 0);
}

// Past the level of unlimited offers, the day's free-prop videos run out, and the shop is asked instead.
TEST(LevelSideEffects, WhenTheDaysFreePropVideosAreUsedUpTheShopOpens) {
  GameDriver game(ShortOfEverything(120).With([] {
    // The count is stored together with the time of the last video, since it stands for one day.
    // The assertion below checks that the game takes the two as an exhausted day.
    DataManager::Instance().SetInt("ADFreePropWatchedTimes", 10);
    ad_time::Write("ADFreePropLastWatchTime", QDateTime(QDate(2026, 6, 10), QTime(9, 0), Qt::UTC));
  }));
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
  ASSERT_FALSE(ADManager::Instance().CanShowFreePropPanel(ConfigData::HINT_ID2));
  BoardPlayer player(game);
  player.StartLevel();
  game.Advance(1);  // the level's gift offer comes at the end of its start
  player.WaitUntilPlayable();
  game.Tap(kLevel, "Panel/Props/Root/10011");
  game.WaitForPage("GlyphoraShop");
  // The shop takes the place of the video offer, and opening it neither uncovers a letter nor
  // costs a coin.
  EXPECT_FALSE(GameDriver::IsOpen("UIAdFreeProp"));
  EXPECT_EQ(HintLettersShown(), 0);
  EXPECT_EQ(DataManager::Player().GetBalance(), 10);
}

}  // namespace
}  // namespace zg::test
