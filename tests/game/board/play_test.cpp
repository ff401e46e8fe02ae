/*
 * Plays whole levels on the real board and checks what the player and the rest of the game get to
 * see. Most tests craft a level with known words and a known recipe, start it through BoardPlayer,
 * swipe, and then compare the rows of letters and the list of events. Game time moves only when
 * the driver steps, advances or waits, so timing can be checked to the second. Restarts and
 * changes of level in the middle show what is saved and what ends with its level.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "crafted_level.h"
#include "game/analytics/level_analy_data.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/level_map_load_utility.h"
#include "game/board/level_data/normal_archive_cache.h"
#include "game/board/play_events.h"
#include "game/board/view/flying_letters.h"
#include "game/core/event_dispatcher.h"
#include "game/core/files/path_utils.h"
#include "game/core/local_language.h"
#include "game/data/config/config_catalogue.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/player/player_data.h"
#include "game/data/sql/sqlite3_operate.h"
#include "game/data/u_player_prefs.h"
#include "game/events/daily/daily_manager.h"
#include "game/events/gifts/return_reward_manager.h"
#include "game/shop/ad_manager.h"
#include "game/ui/page_manager.h"
#include "map_fixtures.h"
#include "platform/host/desktop_host.h"
#include "platform/journal.h"
#include "support/board_player.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using testing::ElementsAre;

constexpr int kLevel = 40029;
constexpr int kDailyLevel = 100002;

// Records the board's events as short texts in the order in which they arrive. Tests compare whole
// lists, so an event too many fails as surely as a missing one.
class BoardPlay : public testing::Test {
 protected:
  BoardPlay() {
    // A text such as "answer HUT column reversed x2" holds the kind of word, its line, its
    // direction and the combo count, which is x0 for extra words found before any answer.
    EventDispatcher::AddEventListener(EventKey::FindWord, &game, [this](const FindWordParam& found) {
      events << Format("{0} {1} {2}{3} x{4}", found.wordType == WordType::Answer ? "answer" : "extra", found.word,
                       found.isHorizontal ? "row" : "column", found.isReverse ? " reversed" : "",
                       found.continuousFindAnswerTimes);
    });
    EventDispatcher::AddEventListener(EventKey::E_SwipeWrongWord, &game,
                                      [this](int inARow) { events << Format("wrong {0}", inARow); });
    EventDispatcher::AddEventListener(EventKey::FinishLevel, &game, [this](const FinishLevelParam& level) {
      events << Format("finish mode {0}, {1} wrong, {2} extra", level.levelMode, level.swipWrongTimes,
                       level.findBounsCount);
    });
    EventDispatcher::AddEventListener(EventKey::E_DailySpyglassFinished, &game,
                                      [this](bool found) { events << Format("spyglass {0}", found); });
  }

  static GameController& Board() { return BoardPlayer::Board(); }
  // Rows that have become empty on top are left out, while empty columns stay visible as dots, so
  // both falling and closing can be read from the picture.
  static QStringList Rows() { return RowsOf(Board().Tiles().Letters(), Board().MapSizeConfig().ColumnCount); }
  // Row 0 is the bottom row, so the last text of Rows() has the slots (0,0), (1,0) and so on.
  static Vec2 At(int column, int row) {
    return Board().Tiles().CellRoot().ToWorld(Board().MapSizeConfig().PositionOf({column, row}));
  }
  // The letters come in the board's own cell order, not in the order of the swipe.
  static QString Letters(bool (*wanted)(const Cell&)) {
    CellList cells = Board().Tiles().AllCells();
    std::erase_if(cells, [&](const Ref<Cell>& cell) { return !wanted(*cell); });
    return LettersOf(cells);
  }
  // Reads the highlight from the animators, so it shows what the player sees and not the selection
  // kept by the controller.
  static QString Lit() {
    return Letters([](const Cell& cell) { return Animator(cell.node()).GetBool("Hover"); });
  }
  static QString DailyMarked() {
    return Letters([](const Cell& cell) { return cell.DailyHintFind(); });
  }

  // The player holds on to the game, which must therefore be declared, and so constructed, before
  // it.
  GameDriver game{PlayerAtLevel(30)};
  BoardPlayer player{game};
  QStringList events;
};

TEST_F(BoardPlay, AnswersClearInAllFourDirectionsTilesFallAndColumnsClose) {
  player.StartLevel(CraftLevel(kLevel));
  ASSERT_THAT(Rows(), ElementsAre("....T..", "....U.A", "ESORH.S", "STRANDT"));
  EXPECT_EQ(Board().AnswerKnowCount(), 4);
  EXPECT_EQ(Board().ReverseAnswerKnowCount(), 2);

  // STRAND is the whole foot except its last T. HUT falls by one row, and column 5, now empty, is
  // closed by AST moving in from column 6.
  player.Swipe({0, 0}, {5, 0});
  EXPECT_THAT(Rows(), ElementsAre("....TA.", "....US.", "ESORHT."));
  game.Step();
  // Only the six tiles of STRAND have sparks, seven each; the remaining tiles must not add an
  // entry.
  std::vector<int> bursts;  // Each going tile throws its sparks.
  for (const Node& tile : Board().Tiles().CellRoot().Children()) {
    if (const Node sparks = tile.Find("Sparks")) bursts.push_back(sparks.ChildCount());
  }
  EXPECT_THAT(bursts, ElementsAre(7, 7, 7, 7, 7, 7));
  // HUT is read upwards and ROSE from right to left. Once column 4 is empty, AST moves from column
  // 5 to 4, which is why the last swipe starts there.
  player.Swipe({4, 0}, {4, 2});
  player.Swipe({3, 0}, {0, 0});
  player.Swipe({4, 2}, {4, 0});
  EXPECT_THAT(events,
              ElementsAre("answer STRAND row x1", "answer HUT column reversed x2", "answer ROSE row reversed x3",
                          "answer AST column x4", "finish mode 1, 0 wrong, 0 extra"));
  EXPECT_EQ(DataManager::Player().CurrentLevel, kLevel);  // not before the last answer has been shown
  game.WaitUntil([] { return DataManager::Player().CurrentLevel == kLevel + 1; });

  player.StartLevel();  // with the tiles that were erased before
  for (const auto& cell : Board().Tiles().AllCells()) {
    EXPECT_FALSE(Animator(cell->node()).GetBool("Ease"));
    EXPECT_FALSE(cell->node().Find("Sparks"));
  }
  player.WinLevel();
  EXPECT_EQ(Board().continuousLevelNum, 2);
}

// For a swiped answer the listener finds it already off the remaining list but its tiles still on
// the board. An answer completed by hints is still listed as remaining at that moment, and leaves
// the list only afterwards.
TEST_F(BoardPlay, ListenersOfAFoundAnswerSeeTheBoardAsItWasAndARevealedAnswerStillToFind) {
  player.StartLevel(CraftLevel(kLevel));
  QStringList seen;
  const auto listening = EventDispatcher::Subscribe(EventKey::FindWord, [&](const FindWordParam& found) {
    seen << Format("{0} {1} {2}", found.word, BoardPlayer::RemainingAnswers().contains(found.word), Rows().join('/'));
  });
  player.SwipeWord("AST");
  DataManager::Player().AddProp(ConfigData::HINT_ID1, 9, PropFrom::Unknown);
  const QString revealed = Board().NextAnswer()->Answer;
  const QString before = Rows().join('/');
  // Hints are tapped until they have uncovered the whole answer. Nine are in stock, so the loop is
  // bounded by the supply too.
  for (int tap = 0; tap < 9 && !Board().FoundAnswerList().contains(revealed); ++tap) {
    game.Tap("UIGameMenu", "Panel/Props/Root/10002");
    game.Advance(1.5);
  }
  EXPECT_THAT(seen, ElementsAre("AST False ....T../....U.A/ESORH.S/STRANDT", revealed + " True " + before));
  EXPECT_FALSE(BoardPlayer::RemainingAnswers().contains(revealed));

  // Counting afresh clears the reversed answers; every other scan adds its own.
  EXPECT_EQ(Board().AnswerKnowCount(), 2);
  const int reversed = Board().ReverseAnswerKnowCount();
  EXPECT_GT(reversed, 0);
  EXPECT_EQ(Board().FindAllAnswerNew().size(), 2);
  EXPECT_EQ(Board().ReverseAnswerKnowCount(), 2 * reversed);
}

// Halfway through, each tile is measured against an axis from the origin through the midpoint of
// its start and its goal. A half turn about that axis, seen from the front, leaves the part along
// it unchanged and scales the part across it by the cosine of the angle, so that part may shrink
// but not grow.
TEST_F(BoardPlay, AShuffleTurnsEachTileHalfAboutTheAxisTowardsTheMiddleOfItsWay) {
  player.StartLevel(CraftLevel(kLevel));
  std::vector<std::pair<Ref<Cell>, Vec2>> starts;
  for (const auto& cell : Board().Tiles().AllCells()) starts.emplace_back(cell, cell.node().Position());
  Board().StartTask(Board().Shuffle(false));
  game.Advance(ConfigData::SHUFFLE_TIME_F / 2);
  int turning = 0;
  for (const auto& [cell, start] : starts) {
    const Vec2 middle = (start + At(cell->PosX(), cell->PosY())) / 2;
    const Vec2 axis = middle / std::hypot(middle.x, middle.y);
    const auto along = [&](Vec2 point) { return point.x * axis.x + point.y * axis.y; };
    const auto across = [&](Vec2 point) { return point.y * axis.x - point.x * axis.y; };
    const Vec2 now = cell.node().Position();
    // The part along the axis stays; the part across it shrinks towards its mirror.
    EXPECT_NEAR(along(now), along(start), 1e-3);
    EXPECT_LE(std::abs(across(now)), std::abs(across(start)) + 1e-3);
    // Tiles that stand still would pass the two checks above as well, so at least one has to have
    // moved clearly.
    if (std::abs(across(now)) < std::abs(across(start)) - 1e-2) ++turning;
  }
  EXPECT_GT(turning, 0);
  // A full shuffle time on top of the half already spent makes sure that the turn is over and the
  // tiles are at rest.
  game.Advance(ConfigData::SHUFFLE_TIME_F);
  for (const auto& [cell, start] : starts) {
    const Vec2 rest = At(cell->PosX(), cell->PosY());
    EXPECT_NEAR(cell.node().Position().x, rest.x, 1e-4);
    EXPECT_NEAR(cell.node().Position().y, rest.y, 1e-4);
  }
}

// The recipe lays EIS and then moves E from column 0 to column 3, so the row reads ISE and holds
// no answer in either direction. The shuffle is counted on building, but the tiles may not change
// places until they have dropped in. When it runs, it must not be counted again.
TEST_F(BoardPlay, ABoardBuiltWithNothingToReadCountsItsShuffleAtOnceAndTurnsOnlyLandedTiles) {
  player.StartLevel(CraftLevel(kLevel));
  DataManager::Player().PlayLevel = kLevel;
  GameSceneController::Instance().InitLevel(CraftLevel(kLevel, {"EIS"}, 5, "0,0,1,0,0,0&0,0,3,0"), false, false);
  EXPECT_EQ(Board().ShuffleTimes(), 1);
  EXPECT_FALSE(Board().NextAnswer());
  const QStringList built = Rows();
  game.Advance(0.1);
  EXPECT_EQ(Rows(), built);  // still dropping in
  player.WaitUntilPlayable();
  EXPECT_EQ(Board().NextAnswer()->Answer, "EIS");
  EXPECT_EQ(Board().ShuffleTimes(), 1);
}

TEST_F(BoardPlay, TheSelectionFollowsTheFingerInOneLineAndStopsAtAGap) {
  player.StartLevel(CraftLevel(kLevel));
  // The step lets the highlight follow the finger before it is read.
  const auto litAfterMoveTo = [&](int column, int row) {
    game.MoveTo(At(column, row));
    game.Step();
    return Lit();
  };
  // The finger goes down on an empty slot, and the selection starts only at the first tile it
  // reaches, O at (2,1). Towards (6,2) the way is mostly sideways, so the row is chosen, and the
  // gap in column 5 stops it after ORH. Going back shortens it to OR, and (2,0) turns it downwards
  // to the R below.
  game.Press(At(2, 3));
  EXPECT_EQ(litAfterMoveTo(2, 2), "");
  EXPECT_EQ(litAfterMoveTo(2, 1), "O");
  EXPECT_EQ(litAfterMoveTo(6, 2), "ORH");
  EXPECT_EQ(litAfterMoveTo(3, 1), "OR");
  EXPECT_EQ(litAfterMoveTo(2, 0), "RO");
  game.Release();
  game.Step();
  // Letting go of these two letters shakes them with Shake2 and raises no event, so it does not
  // count as a wrong swipe.
  EXPECT_TRUE(Animator(Board().GetCell(2, 0)->node()).IsPlaying("Shake2"));
  EXPECT_EQ(Lit(), "");
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(BoardPlay, ExtraWordsCountOnceAndNonsenseShakesAndEndsTheCombo) {
  player.StartLevel(CraftLevel(kLevel));
  const auto toastShows = [] {
    return GameDriver::Shows(Format(DataManager::Instance().SelectDescribeById(20009), "RAND"));
  };
  player.SwipeWord("RAND");
  // The notice that RAND is already found appears for the first repeat only. The five seconds let
  // an earlier notice disappear, so that it is not mistaken for a new one.
  for (const bool isFirstRepeat : {true, false}) {
    game.Advance(5);
    player.SwipeWord("RAND");
    game.Advance(0.5);
    EXPECT_EQ(toastShows(), isFirstRepeat);
  }
  player.SwipeWord("AST");
  // ROSE lies from right to left here; swiped from left to right it is a wrong word. That resets
  // the combo, so HUT gets x1 instead of x2.
  player.SwipeWord("ESOR");  // an answer, but backwards
  EXPECT_TRUE(Animator(Board().GetCell(0, 1)->node()).IsPlaying("Shake"));
  player.SwipeWord("HUT");
  EXPECT_THAT(events,
              ElementsAre("extra RAND row x0", "answer AST column x1", "wrong 1", "answer HUT column reversed x1"));
  player.SolveLevel();
  EXPECT_EQ(events.back(), "finish mode 1, 1 wrong, 1 extra");
}

// The refusal applies to exactly the word swiped. MOHR counts as wrong, yet MOHRRÜBE, which begins
// with it, is an answer, and RÜBE inside it is an extra word.
TEST_F(BoardPlay, ASlurEarnsNothingInAnyFormWhileTheWordsAroundItCount) {
  // REGEN backwards and KUSS read NEGERKUSS; MOHRRÜBE begins with MOHR.
  player.StartLevel(CraftLevel(kLevel, {"REGEN", "KUSS", "MOHRRÜBE"}, 9, "0,1,1,0,0,0-1,0,1,0,0,5-2,0,1,0,0,0&"));
  ASSERT_THAT(Rows(), ElementsAre("MOHRRÜBE.", "NEGERKUSS"));
  for (const char* slur : {"NEGERKUSS", "NEGER", "MOHR"}) player.SwipeWord(slur);
  player.SwipeWord("RÜBE");
  player.SwipeWord("MOHRRÜBE");
  EXPECT_THAT(events, ElementsAre("wrong 1", "wrong 2", "wrong 3", "extra RÜBE row x0", "answer MOHRRÜBE row x1"));
}

// RAND is an extra word on other boards but a wrong one here. The player is already past this
// level, so this run is a replay: the swipe still raises its event, while the finish reports no
// wrong swipe.
TEST_F(BoardPlay, TheFirstLevelKnowsNoExtraWordsAndAReplayKeepsNoRecord) {
  player.StartLevel(CraftLevel(ConfigData::NORAML_GAME_START_ID, {"STRAND"}, 6, "&"));
  player.SwipeWord("RAND");
  player.SolveLevel();
  EXPECT_EQ(events.front(), "wrong 1");
  EXPECT_EQ(events.back(), "finish mode 8, 0 wrong, 0 extra");
}

// In the first level, E moves behind IS, so EIS cannot be read and only AST is open. Once AST is
// gone the board has to shuffle by itself before the level can be won. The second level starts
// unreadable, and its count of 1 shows that the counter begins anew with a level.
TEST_F(BoardPlay, ABoardWithNothingToReadShufflesItself) {
  player.StartLevel(CraftLevel(kLevel, {"EIS", "AST"}, 5, "0,0,1,0,0,0-1,0,0,2,0,4&0,0,3,0"));
  player.SwipeWord("AST");
  EXPECT_FALSE(Board().NextAnswer());
  player.WinLevel();
  EXPECT_EQ(Board().ShuffleTimes(), 1);

  player.StartLevel(CraftLevel(kLevel + 1, {"EIS"}, 5, "0,0,1,0,0,0&0,0,3,0"));
  EXPECT_EQ(Board().ShuffleTimes(), 1);
  player.WinLevel();
  EXPECT_EQ(DataManager::Player().CurrentLevel, kLevel + 2);
}

TEST_F(BoardPlay, AShuffleThatFailsRestartsTheLevel) {
  player.StartLevel(CraftLevel(kLevel));
  player.SwipeWord("AST");
  // One column by two rows gives two slots for the 13 letters of the three remaining answers, so
  // no shuffled map can exist.
  Board().GameLevelData()->MapData().mapColumnCount = 1;
  Board().GameLevelData()->MapData().mapRowCount = 2;
  LevelAnalyData::Instance().UseShuffle();
  Board().StartTask(Board().Shuffle(false));
  player.WaitUntilPlayable();
  // AST had been found and is back among the answers, so the level has started from its beginning
  // and not from the state before the shuffle.
  EXPECT_EQ(player.RemainingAnswers(), kBeachWords);
  EXPECT_EQ(Rows().back(), "STRANDT");

  // The map that stands in is the level's own, whole again.
  player.SwipeWord("AST");
  // Calls the map's shuffle directly, without the restart around it, to look at the replacement
  // itself: all four answers again, and their 6 + 4 + 3 + 3 = 16 tiles.
  LevelData& level = *Board().GameLevelData();
  level.MapData().mapColumnCount = 1;
  level.ShuffleMap(0);
  EXPECT_EQ(level.MapData().Config().Id, kLevel);
  EXPECT_EQ(level.MapData().remainAnswers, kBeachWords);
  EXPECT_EQ(level.MapData().cellsData.size(), kBeachWords.join(QString()).size());
}

// GARTENSCHLAUCH has 14 letters and the map five columns, and the empty recipe gives no layout
// either. The player lands on the home page with a message, and the board keeps the data of the
// level before.
TEST_F(BoardPlay, ALevelThatCannotBeBuiltIsNotPlayed) {
  player.StartLevel();
  const LevelConfig broken = CraftLevel(kLevel + 1, {"ROSE", "GARTENSCHLAUCH"}, 5, "");
  GameSceneController::Instance().InitLevel(broken, false, false);
  game.WaitForPage("UIHomePage");
  EXPECT_TRUE(game.Shows(LocalLanguage::Item(103000)));
  EXPECT_EQ(Board().GameLevelData()->LevelID(), kLevel);
}

TEST_F(BoardPlay, ALevelResumesAsItWasAfterARestartAndADailyPuzzle) {
  const LevelConfig level = CraftLevel(kLevel);
  player.StartLevel(level);
  // ESOR is ROSE swiped the wrong way. It is there to leave one wrong swipe in the saved state,
  // which is added to at the end of the test.
  player.SwipeWord("ESOR");
  player.SwipeWord("STRAND");
  // Three kinds of help are set up before saving: a hint on a tile, an opened letter of HUT in the
  // top list, and a bee on ROSE. Slot 1 of HUT is opened, so 0 and 2 must still be hidden after
  // the return.
  Board().SetPromptActive(3, 0, true);
  Board().topWordHintInfoDic.emplace("HUT", "HUT").first->second.SetHintFlag(1);
  ASSERT_EQ(Board().GetBeeAnswers(1).at(0).Answer, "ROSE");
  Board().SaveCurrentMapData();
  const QStringList rows = Rows();

  game.Restart();
  // The daily puzzle is played in between, and its progress must not take the place of the normal
  // level's.
  player.StartLevel(kDailyLevel);
  player.SwipeAnswer();
  QStringList placed;
  // Registered after the daily swipe, so the list holds only what the returning level puts back:
  // found answers first, then bees.
  Board().RegisterPlaceAnswerEliminatedAction(&game, [&](const QString& word, int) { placed << word; });
  Board().RegisterPlaceBeeAnswer(&game, [&](const QString& word) { placed << "bee " + word; });
  player.StartLevel(level);

  EXPECT_EQ(Rows(), rows);
  EXPECT_THAT(placed, ElementsAre("STRAND", "bee ROSE"));
  EXPECT_THAT(Board().FoundAnswerList(), ElementsAre("STRAND"));
  EXPECT_TRUE(Board().HasCellHintActive(3, 0));
  EXPECT_TRUE(Board().IsBeeCoinAnswer("ROSE"));
  EXPECT_THAT(Board().topWordHintInfoDic.at("HUT").GetHiddenSlots(), ElementsAre(0, 2));
  EXPECT_TRUE(Board().IsAlreadyFoundWordInMaxNormalLevel("STRAND"));

  int wrongSwipes = 0;
  EventDispatcher::AddEventListener(EventKey::FinishLevel, &game,
                                    [&](const FinishLevelParam& won) { wrongSwipes = won.swipWrongTimes; });
  // One wrong swipe from before the restart and this one make two.
  player.SwipeWord("ESOR");
  player.SolveLevel();
  EXPECT_EQ(wrongSwipes, 2);
}

// A daily puzzle keeps its wrong swipes under its play date across a restart; a record of another day is dropped.
TEST_F(BoardPlay, ADailyPuzzleKeepsItsWrongSwipesUnderItsPlayDate) {
  constexpr auto kRecord = "DailyLevelWrongTimesInfo";
  DailyManager::Instance().SetCurrentPlayDateAsToday();
  const QString playDate = DailyManager::Instance().CurrentPlayDate().date().toString("yyyy-MM-dd");
  // The record is a date and a count joined by an ampersand. This one belongs to another day, so
  // starting the puzzle must empty it instead of going on from 7.
  UPlayerPrefs::SetString(kRecord, "2020-01-01&7");
  player.StartLevel(kDailyLevel);
  EXPECT_EQ(UPlayerPrefs::GetString(kRecord), "");
  player.SwipeWrongWord();
  EXPECT_EQ(UPlayerPrefs::GetString(kRecord), playDate + "&1");
  // Earlier versions wrote the date as the daily calendar does.
  UPlayerPrefs::SetString(kRecord, DailyManager::Instance().CurrentPlayDateString() + "&1");

  game.Restart();
  player.StartLevel(kDailyLevel);
  player.SwipeWrongWord();
  EXPECT_EQ(UPlayerPrefs::GetString(kRecord), playDate + "&2");
  int wrongSwipes = 0;
  EventDispatcher::AddEventListener(EventKey::FinishLevel, &game,
                                    [&](const FinishLevelParam& won) { wrongSwipes = won.swipWrongTimes; });
  player.SolveLevel();
  EXPECT_EQ(wrongSwipes, 2);
  // Winning clears the record, so a later run of the puzzle does not inherit the two wrong swipes.
  EXPECT_EQ(UPlayerPrefs::GetString(kRecord), "");
}

// A new release can give a level other answers under the same number. A player who left it in the middle starts the
// new one from the beginning and can win it.
TEST_F(BoardPlay, ALevelWhoseAnswersChangedSinceItWasLeftStartsAfreshAndCanBeWon) {
  player.StartLevel(CraftLevel(kLevel));
  QStringList rows = Rows();
  player.SwipeWord("STRAND");
  Board().SaveCurrentMapData();

  game.Restart();
  QStringList changedWords = kBeachWords;
  // MUT is as long as HUT, so the same recipe fits and the map differs in one letter. H occurs in
  // no other answer, which lets the expected picture be made by replacing it with M.
  changedWords.replace(changedWords.indexOf("HUT"), "MUT");
  player.StartLevel(CraftLevel(kLevel, changedWords));

  EXPECT_EQ(Rows(), rows.replaceInStrings("H", "M"));
  EXPECT_TRUE(Board().FoundAnswerList().isEmpty());
  // The stored progress must already carry the new answers, or the next start would meet the
  // outdated ones again.
  EXPECT_EQ(NormalArchiveCache::Parse(UPlayerPrefs::GetString("NormalArchiveProgress"))->allAnswers, changedWords);
  bool won = false;
  EventDispatcher::AddEventListener(EventKey::FinishLevel, &game, [&](const FinishLevelParam&) { won = true; });
  player.SolveLevel();
  EXPECT_TRUE(won);
}

TEST_F(BoardPlay, TheDailySpyglassMarksLettersOfReadableAnswersAndEndsWithItsLevel) {
  // RAND runs along the foot of an answer, and on through letters that none can use yet.
  const LevelConfig daily =
      CraftLevel(kDailyLevel, {"TOR", "DNAS"}, 5, "0,0,0,2,0,0-1,1,1,0,0,1&1,0,4,1-2,0,1,0-3,0,2,0-4,0,3,0-4,1,4,0");
  player.StartLevel(daily);
  // The moves turn SAND into ANDS, so DNAS cannot be read yet and TOR is the only open answer. Of
  // the swiped RAND, only R belongs to TOR, which is why just that letter gets a mark.
  ASSERT_EQ(Rows().back(), "RANDS");
  player.SwipeWord("RAND");
  game.WaitUntil([&] { return events.contains("spyglass True"); });
  EXPECT_EQ(DailyMarked(), "R");
  // The mark survives a new start of the same puzzle, but gives way once the tile has a hint of
  // its own.
  player.StartLevel(daily);
  EXPECT_EQ(DailyMarked(), "R");
  Board().SetPromptActive(0, 0, true);
  EXPECT_EQ(DailyMarked(), "");

  // The level is left right after the swipe. Three seconds later neither a mark nor a finishing
  // event of the spyglass may reach the new board.
  events.clear();
  player.SwipeWord("RAND");
  player.StartLevel(CraftLevel(kLevel));
  game.Advance(3);
  EXPECT_EQ(DailyMarked(), "");
  EXPECT_TRUE(events.isEmpty());
}

// Nine bees are in stock, so the supply is no limit. Of four answers, two get a bee at the start;
// a later request for three gives one more and leaves AST without.
TEST_F(BoardPlay, BeesAtTheStartTakeHalfTheAnswersAtMost) {
  player.StartLevel(CraftLevel(kLevel));
  DataManager::Player().AddProp(ConfigData::BEE_ID, 9, PropFrom::Unknown);
  Board().GetBeeAnswers(GameController::kBeesAtLevelStart);
  EXPECT_THAT(Board().BeeAnswerList(), ElementsAre("ROSE", "STRAND"));
  EXPECT_EQ(Board().GetBeeAnswers(3).size(), 1);
  player.SwipeWord("ROSE");
  EXPECT_THAT(Board().BeeAnswerList(), ElementsAre("STRAND", "HUT"));
}

TEST_F(BoardPlay, TimeAwayCountsNeitherAsFindTimeNorTowardsAReminder) {
  int giftTips = 0;
  EventDispatcher::AddEventListener(EventKey::E_GiftTipsShake, &game, [&] { ++giftTips; });
  const LevelConfig level = CraftLevel(kLevel);
  player.StartLevel(level);
  // The player is active for 20 + 15 = 35 seconds at the first check and 43 at the second. With
  // the 200 seconds away counted, the reminder would have come much too early.
  game.Advance(20);
  game.Pause(200);
  game.Advance(15);
  EXPECT_EQ(giftTips, 0);
  game.Advance(8);
  EXPECT_EQ(giftTips, 1);
  // The reminder of the answer, beside the one of the come-back gift that the pause has scheduled too.
  const std::vector<Json> notifications = Journal::Read(DesktopHost::kNotifications);
  const auto reminder = std::ranges::find_if(
      notifications, [](const Json& entry) { return JsonInt(entry, "id") != ReturnRewardManager::NotificationID; });
  ASSERT_NE(reminder, notifications.end());
  const Json notification = *reminder;
  EXPECT_TRUE(JsonText(notification, "content").endsWith("das Wort " + Board().NextAnswer()->Answer));
  EXPECT_NEAR(JsonInt(notification, "delaySeconds"), 8 * 3600, 120);  // from ten o'clock until six

  PageManager::Instance().BackToHomeUI();
  game.Advance(30);
  player.StartLevel(level);
  game.Advance(7);
  player.SwipeWord("AST");
  // The time for AST is 20 + 15 + 8 seconds before going home and 7 after, plus the little that
  // starting takes; the 30 seconds at home are left out. Index 2 is the place of AST in the
  // level's word list.
  const auto [index, seconds] = Board().GetMaxTime();
  EXPECT_EQ(index, 2);
  EXPECT_NEAR(seconds, 51, 2);
}

TEST_F(BoardPlay, TimeAtHomeAndAfterAWinCountsTowardsNoAnswer) {
  const LevelConfig level = CraftLevel(kLevel);
  player.StartLevel(level);
  game.Advance(10);
  // The button is searched for at each call, since it belongs to the page manager's node and not
  // to one of the pages opened here.
  const auto topBar = [](const char* button) { return PageManager::Instance().node().FindDescendant(button); };
  game.Tap(topBar("Back"));
  game.WaitForPage("UIHomePage");
  game.Advance(20);
  // The home page opens anew when the way back leaves the map.
  game.Tap("UIHomePage", "Map");
  game.WaitForPage("UIMap");
  game.Advance(2);
  game.Tap(topBar("Back"));
  game.WaitForPage("UIHomePage");
  game.Advance(20);
  player.StartLevel(level);
  game.Advance(5);
  player.SwipeWord("AST");
  EXPECT_NEAR(Board().GetMaxTime().second, 15, 2);  // ten seconds before leaving and five after coming back

  // The wait on the level-complete panel and the home page belongs to no answer of the next level.
  player.WinLevel();
  // Forty seconds on the panel would far exceed the limit of ten below if they were charged to the
  // next level's first answer.
  game.Advance(40);
  PageManager::Instance().BackToHomeUI();
  game.WaitForPage("UIHomePage");
  player.StartLevel();
  player.SwipeAnswer();
  EXPECT_LT(Board().GetMaxTime().second, 10);
}

TEST_F(BoardPlay, APauseReportsTheWordsAndOnlyTheFirstSendsTheTestReport) {
  player.StartLevel(CraftLevel(kLevel));
  player.SwipeWord("AST");
  player.SwipeWrongWord();
  player.SwipeWord("HUT");
  game.Pause(5);
  // HUT was found after AST and stands before it in the report.
  EXPECT_EQ(JsonText(LastReportedRow(game, "WordSwipe"), "FoundAnswerBefore"), "HUT_AST_");
  std::vector<Json> reports = ReportedRows(game, "TestData");
  ASSERT_EQ(reports.size(), 1U);
  // Two answers and one wrong swipe make three judged swipes, of which two were correct.
  EXPECT_EQ(JsonInt(reports[0], "determineNum"), 3);
  EXPECT_EQ(JsonInt(reports[0], "correctNum"), 2);
  EXPECT_EQ(JsonInt(reports[0], "exitWay"), 1);
  EXPECT_GT(JsonText(reports[0], "sessionTime").toLongLong(), 0);

  // The second pause falls in the same session and the third after a restart. The count stays at
  // one, so the note that the report was sent must be saved.
  game.Pause(5);
  game.Restart();
  game.Pause(5);
  EXPECT_EQ(ReportedRows(game, "TestData").size(), 1U);
}

// The shipped constant leaves the level-pass interstitial to the complete panel, after the level is booked. A
// downloaded configuration that sets it to 0 shows it once the answers are shown, before the booking.
TEST(LevelRun, TheLevelPassInterstitialComesBeforeTheBookingOnlyWhenTheConstantSaysSo) {
  GameDriver game(PlayerAtLevel(22));
  BoardPlayer player(game);
  // Wins one level and tells whether the current level had already moved on when the interstitial
  // started. The listener notes the level at that very moment, because by the end of the wait it
  // has changed in either case.
  const auto bookedWhenShown = [&] {
    game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
    player.StartLevel();
    const int level = DataManager::Player().CurrentLevel;
    std::vector<int> levelsWhenShown;
    const auto watching = EventDispatcher::Subscribe(
        EventKey::E_ADInterStartShow, [&](bool) { levelsWhenShown.push_back(DataManager::Player().CurrentLevel); });
    player.WinLevel();
    const Node next = GameDriver::Find("UIGameMenu", "LevelButton");
    // The condition also acts: it closes whichever of these pages is open and can be tapped, then
    // asks again for the next-level button. Without that, such a page would keep the button
    // covered until the wait ran out.
    game.WaitUntil(
        [&] {
          // A chapter's gift, new medals and the treasure chest may come first.
          for (const auto& [page, button] : {std::pair{"GameReward", "ClaimButton"},
                                             {"UIMedalNewList", "CloseButton"},
                                             {"UIPersonalTreasureChestDescription", "CloseButton"}}) {
            if (GameDriver::IsOpen(page) && GameDriver::CanTap(GameDriver::Find(page, button))) game.Tap(page, button);
          }
          return GameDriver::CanTap(next);
        },
        "the next-level button");
    EXPECT_EQ(levelsWhenShown.size(), 1);
    // The check for an empty list comes first, since front() on an empty vector is undefined.
    return !levelsWhenShown.empty() && levelsWhenShown.front() != level;
  };
  EXPECT_TRUE(bookedWhenShown());

  const QString fileName = ConfigCatalogue::Static().fileName;
  const QTemporaryDir scratch;
  const QString copy = scratch.filePath(fileName);
  ASSERT_TRUE(QFile::copy(PathUtils::GetSpecialPath(fileName, SpecialPathType::StreamingAssets), copy));
  // A copy takes over the permissions of its source, so writing is allowed explicitly before the
  // database is opened for the update.
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  {
    // The inner block destroys the connection before the file is read below, so the bytes that are
    // published contain the update.
    SQLite3Operate database(copy, SQLite3OpenFlags::ReadWriteCreate);
    ASSERT_TRUE(database.Exec("UPDATE ConstantConfig SET Value = ? WHERE Id = ?",
                              {"0", static_cast<int>(ConstantID::E_Interstitial_AD_Toggle)}));
  }
  QFile edited(copy);
  ASSERT_TRUE(edited.open(QIODevice::ReadOnly));
  // Published under the running version and the catalogue's own file name; the restart that
  // follows is when the game can take it over.
  game.Operator().Publish("StaticDB", Environment::Version().toStdString(), fileName.toStdString(),
                          edited.readAll().toStdString());
  game.Restart(7 * 60 + 5);  // long enough since the last interstitial
  // If the pause between two interstitials were not over, none would be shown, and the expectation
  // below would hold for the wrong reason.
  ASSERT_TRUE(GameSceneController::GetInterstitialAdTiming());
  EXPECT_FALSE(bookedWhenShown());
}

TEST_F(BoardPlay, TheSuccessButtonWinsAtOnceAndLeavesNothingToShuffleOrFly) {
  player.StartLevel(CraftLevel(kLevel));
  const Node root = Board().Tiles().CellRoot();
  const int tiles = root.ChildCount();
  // The three letters of HUT fly as extra children of the tiles' root, hence the three more. Their
  // 0.4 seconds are over after the advance.
  Board().PlaceFindAnswer("HUT", {.target = Board().GetCell(4, 3)->node(), .gap = 30, .time = 0.4F});
  EXPECT_EQ(root.ChildCount(), tiles + 3);
  game.Advance(0.5);
  Board().Button_Success();
  Board().StartTask(Board().Shuffle(false));  // nothing left to shuffle, and no reason to start again
  game.Step(2);
  // The root must be empty of both the tiles and the letters that flew in, although a shuffle was
  // requested after the win.
  EXPECT_EQ(root.ChildCount(), 0);
  EXPECT_EQ(DataManager::Player().CurrentLevel, kLevel + 1);
}

// Goes through the sources of a map in turn. With the download recorded, the crafted recipe gives
// a map of fixed size; with the record cleared, the same file is ignored and a map is generated
// from the words, still playable but without a fixed size.
TEST_F(BoardPlay, ADownloadedRecipeCountsOnlyWhenRecordedAndSound) {
  const LevelConfig shipped = DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(40099).value();
  const MapData fromBlock = LevelMapLoadUtility::LoadLevelMapData(shipped);
  EXPECT_TRUE(fromBlock.HasFixedSize());

  const LevelConfig crafted = CraftLevel(shipped.Id);
  EXPECT_TRUE(LevelMapLoadUtility::LoadLevelMapData(crafted).HasFixedSize());
  Downloads::SetLocalName(ResourceID::LevelMap, {});
  const MapData generated = LevelMapLoadUtility::LoadLevelMapData(crafted);
  EXPECT_FALSE(generated.HasFixedSize());
  EXPECT_TRUE(IsPlayable(generated, kBeachWords));

  Downloads::SetLocalName(ResourceID::LevelMap, "packs.zip");
  // The text is cut off and is no valid JSON. Although the download is recorded, loading must fall
  // back to the shipped recipe and give the same cells as at the start.
  WritePack(shipped.LevelId, "[{");
  EXPECT_EQ(LevelMapLoadUtility::LoadLevelMapData(shipped).cellsData, fromBlock.cellsData);
}

}  // namespace
}  // namespace zg::test
