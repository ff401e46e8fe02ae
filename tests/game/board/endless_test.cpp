/*
 * Checks the endless levels in two layers. The pool tests parse themes and a history from short
 * texts and call Pick directly, so weights, rests and releases can be followed number by number
 * without a running game. The mode tests run the game through GameDriver: GetLevel hands out a
 * level and repeats it until that level is finished, and finishing moves the index on. Restarts in
 * between show which picks are saved.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/board/endless/endless_level_manager.h"
#include "game/board/game_controller.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/data/config/endless_tables.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/themes/theme_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

// Themes are numbered from 1 by their place in the list, and the histories in these tests refer to
// those numbers: "2,10" means the second entry, picked at index 10. In an entry, the second field
// lists the levels and the third is the weight.
LevelsPool PoolOf(const QStringList& entries) {
  LevelsPool pool;
  for (int i = 0; i < entries.size(); ++i)
    pool.themes.push_back(LevelsWithSameThemeDifficulty::Parse(i + 1, entries[i]));
  return pool;
}

// The weights 0, 3, 5 and 2 add up to 10, so 5000 draws should give about 1500, 2500 and 1000.
// Level 51 with weight 0 and level 41 with no weight must not turn up, which leaves three keys.
// The fixed seed makes the counts repeatable.
TEST(LevelsPool, DrawsEachThemeAsOftenAsItWeighs) {
  const LevelsPool pool = PoolOf({"1|51|0", "1|11|3", "1|21|5", "1|31|2", "1|41"});
  Random::Seed(1);
  std::map<int, int> picks;
  EndlessHistory history;
  for (int i = 0; i < 5000; ++i) ++picks[pool.Pick(history, 0)];
  EXPECT_EQ(picks.size(), 3);
  EXPECT_NEAR(picks[11], 1500, 150);
  EXPECT_NEAR(picks[21], 2500, 150);
  EXPECT_NEAR(picks[31], 1000, 150);
}

// Theme 2 was picked at index 10. At 210 it has rested 200 levels and leaves the history; at 209
// and 180 it has rested 199 and 170, which is accepted while its entry stays. At 179 it is only
// 169, so the pool is released: the theme list is emptied and 11 and 21 come off the level list,
// while 91, which is not in this pool, stays. Otherwise the pick is 22, because 21 has been
// played. The unreadable entry "broken" is dropped on parsing.
TEST(LevelsPool, ThemesRestAndADryPoolIsReleased) {
  const LevelsPool pool = PoolOf({"1|11,12|1", "1|21,22|1"});
  const struct {
    int index;
    const char *themesAfter, *levelsAfter;
  } cases[] = {
      {210, "1,50&9,100", "11&21&91"},       // rested
      {209, "1,50&2,10&9,100", "11&21&91"},  // not quite, but long enough when nothing else is left
      {180, "1,50&2,10&9,100", "11&21&91"},
      {179, "", "91"},
  };
  for (const auto& sample : cases) {
    auto history = EndlessHistory::Parse("1,50&2,10&9,100&broken", "11&21&91");
    const int pick = pool.Pick(history, sample.index);
    EXPECT_TRUE(sample.index < 180 ? pick > 0 : pick == 22) << sample.index;
    EXPECT_EQ(history.ThemesText(), sample.themesAfter);
    EXPECT_EQ(history.LevelsText(), sample.levelsAfter);
  }
}

TEST(LevelsPool, KeepsThemesInPickOrderAndSavesEachEndOfARestAndEachReleaseAtOnce) {
  EXPECT_EQ(EndlessHistory::Parse("2,5&1,7", "").ThemesText(), "2,5&1,7");
  const LevelsPool pool = PoolOf({"1|11|1", "1|21|1"});
  QStringList saves;
  const auto save = [&](const EndlessHistory& history, bool withLevels) {
    saves << history.ThemesText() + " / " + (withLevels ? history.LevelsText() : "-");
  };
  // Both themes have rested exactly 200 levels, and each end of a rest is saved by itself, theme 1
  // first. Level 21 has been played, so only 11 can be drawn.
  auto rested = EndlessHistory::Parse("2,0&1,0", "21");
  EXPECT_EQ(pool.Pick(rested, 200, save), 11);
  EXPECT_THAT(saves, testing::ElementsAre("2,0 / -", " / -"));

  // A release takes one occurrence of each of the pool's levels off the list.
  saves.clear();
  // Level 11 is listed twice and the release takes off one of them, so it still counts as played
  // and the pick gives 0 instead of a level.
  auto dry = EndlessHistory::Parse("1,300&2,300", "11&11&21&91");
  EXPECT_EQ(PoolOf({"1|11|1"}).Pick(dry, 210, save), 0);
  EXPECT_THAT(saves, testing::ElementsAre(" / 11&21&91"));
}

TEST(EndlessMode, FollowsTheLastMainLevelAfterItsIntroduction) {
  GameDriver game(PlayerAtLevel(1000));
  BoardPlayer player(game);
  player.StartLevel();
  player.WinLevel();
  ASSERT_TRUE(CommonMethod::AllCommonLevelFinish());
  ASSERT_TRUE(EndlessLevelManager::Instance().NeedShowBeginPage());

  const Node next = GameDriver::Find("UIGameMenu", "LevelButton");
  game.WaitUntil([&] { return GameDriver::CanTap(next); }, "the next-level button");
  game.Tap(next);
  game.WaitForPage("UIEndlessLevelBegin");
  for (const int title : {103013, 103015, 103017}) {
    EXPECT_TRUE(game.Shows(LocalLanguage::Item(title)));
    game.Tap("UIEndlessLevelBegin", "Next");
  }
  game.WaitForPageClosed("UIEndlessLevelBegin");
  // The checks below wait half a second more after the page has closed.
  game.Advance(0.5);
  EXPECT_FALSE(EndlessLevelManager::Instance().NeedShowBeginPage());
  EXPECT_EQ(ThemeManager::Instance().CurrentUseTheme().ThemeType, static_cast<int>(ThemeType::EndlessLevel));

  const LevelConfig first = EndlessLevelManager::Instance().GetLevel().value();
  player.StartLevel(first);
  // The level label names the endless level, not a main level that the endless id is not.
  EXPECT_TRUE(game.Shows("Endlos-Level 1"));
  EXPECT_FALSE(game.Errors().join('\n').contains("return null")) << game.Errors().join('\n').toStdString();
  EXPECT_FALSE(player.Board().GameLevelData()->ThemeName().isEmpty());
  EXPECT_TRUE(player.Board().GameLevelData()->MapData().HasFixedSize());
  // Asking again before the win must give the same level; only the win moves the index to 1 and
  // brings another.
  EXPECT_EQ(EndlessLevelManager::Instance().GetLevel().value().Id, first.Id);
  player.WinLevel();
  EXPECT_EQ(DataManager::Player().EndlessLevelIndex, 1);
  EXPECT_NE(EndlessLevelManager::Instance().GetLevel().value().Id, first.Id);
}

TEST(EndlessMode, GoesOnForEverAndRemembersItsPicksOverARestart) {
  GameDriver game(PlayerAtLevel(30));
  // Finishes the level without playing it, which makes hundreds of picks affordable.
  const auto next = [] {
    const int id = EndlessLevelManager::Instance().GetLevel().value().Id;
    EndlessLevelManager::Instance().EndlessLevelFinish();
    return id;
  };
  // The first 100 picks must all differ, also across the restart after 50; insert reports false
  // for an ID already seen. The 400 after them may repeat, and only have to be endless levels.
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    if (i == 50) game.Restart();
    EXPECT_TRUE(seen.insert(next()).second);
  }
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(CommonMethod::IsEndlessLevel(next()));
}

// A new release may give the number of an unfinished level to a level of another theme. The name picked for the old one
// would not fit its answers, so the player gets a new pick, named after its own theme.
TEST(EndlessMode, AnUnfinishedLevelWhoseNumberNowHasAnotherThemeIsPickedAnew) {
  GameDriver game(PlayerAtLevel(30));
  EndlessLevelManager& endless = EndlessLevelManager::Instance();
  const LevelConfig first = endless.GetLevel().value();
  ASSERT_EQ(endless.GetLevel()->Id, first.Id) << "an unfinished level comes back";

  const auto names = DataManager::Instance().EndlessLevelSQL().SelectArrayT<ThemeNames>();
  // The table keeps the theme as a number and the level keeps it as text, hence the conversion
  // before comparing.
  const auto other =
      std::ranges::find_if(names, [&](const ThemeNames& row) { return QString::number(row.ThemeID) != first.Theme; });
  ASSERT_NE(other, names.end());
  // Storing a name of another theme while the level stays unfinished gives the state in which the
  // number has changed its theme.
  endless.SetCurrentThemeTextID(CommonMethod::TryParseListInt(other->TextIDs, u'&').front());

  const LevelConfig next = endless.GetLevel().value();
  EXPECT_NE(next.Id, first.Id);
  EXPECT_EQ(endless.CurrentPlayLevel(), next.Id);
  const auto nextNames = DataManager::Instance().EndlessLevelSQL().SelectTbyId<ThemeNames>(next.Theme.toInt()).value();
  // The new pick must also have replaced the stored name by one from its own theme's list.
  EXPECT_THAT(CommonMethod::TryParseListInt(nextNames.TextIDs, u'&'), testing::Contains(endless.CurrentThemeTextID()));
  EXPECT_EQ(endless.GetLevel()->Id, next.Id);

  endless.SetCurrentThemeTextID(987654);  // a name that no theme lists any more has moved nowhere
  EXPECT_EQ(endless.GetLevel()->Id, next.Id);
}

}  // namespace
}  // namespace zg::test
