/*
 * Drives the level page as a player would, with swipes and taps on its buttons, and checks the
 * answers, the props, the extra-word bar and the layout over the map. A test sets up the wallet in
 * a saved state, starts a level, acts, lets game time pass for the animations and then reads the
 * outcome from the board, the page's nodes or the player data. Stock and coins outlive a restart
 * of the game, as do marked tiles and hint letters, which several tests rely on. Where the user
 * group matters, it is set before the level starts.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/view/cell.h"
#include "game/board/view/tile_grid.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config/level_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/level/answers/text_bg_adapter.h"
#include "game/level/answers/ui_answer_new.h"
#include "game/level/props/ui_prop_item.h"
#include "game/level/ui_game_menu.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

// Usable only while the level page is active, since the pointer is followed at once; callers start
// a level first.
UiGameMenu& Page() { return *PageManager::Instance().GetActivePage<UiGameMenu>("UIGameMenu"); }

// Adds the difference, which may be negative: with 3 owned and 1 wanted, it adds -2.
void SetOwned(int propId, int count) {
  PlayerData& player = DataManager::Player();
  player.AddProp(propId, count - player.GetPropCount(propId), PropFrom::Unknown);
}

/// Two extra words short of a full first band, whose completion pays the second band's reward: 10 coins or 1 bee.
SavedState TwoWordsShortOfTheBar() {
  return PlayerAtLevel(27).With([] {
    // With no bees in the wallet, a bee that turns up on an answer can only come from the bar.
    SetOwned(ConfigData::BEE_ID, 0);
    SetOwned(ConfigData::GOLD_ID, 100);
    DataManager::Player().ExtraWordCount = 1;
    DataManager::Player().SetExtraRewardId(1);
  });
}

int Coins() { return DataManager::Player().GetBalance(); }

// Counts the letters in the board's hint records, not those drawn on the page; tests that care
// about the drawing look at the slots as well.
int HintLettersShown() {
  int shown = 0;
  for (const auto& [word, record] : BoardPlayer::Board().topWordHintInfoDic) {
    shown += static_cast<int>(record.GetExposedSlots().size());
  }
  return shown;
}

// Swipes the first answer by hand instead of through the player, so that the box can be read while
// the finger is still down. The second answer directly after it brings the praise.
TEST(LevelPage, SwipedLettersShowInTheBoxAndTheAnswerFliesIntoItsSlotWithPraise) {
  GameDriver game(PlayerAtLevel(27));
  BoardPlayer player(game);
  player.StartLevel();
  const auto answers = BoardPlayer::Board().FindAllAnswer();
  const WordAnswer first = answers.front();
  const auto slots = first.Slots();
  game.Press(BoardPlayer::Board().GetCellPosition(slots.front().column, slots.front().row));
  game.MoveTo(BoardPlayer::Board().GetCellPosition(slots.back().column, slots.back().row));
  game.Step(2);
  EXPECT_EQ(GameDriver::TextOf("UIGameMenu", "Panel/Top/Select/Text"), first.Answer);
  game.Release();
  game.Step();
  EXPECT_FALSE(GameDriver::Find("UIGameMenu", "Panel/Top/Select").IsActive());

  TextBgAdapter* slot = Page().Answers()->GetAnswerItem(first.Answer);
  ASSERT_NE(slot, nullptr);
  // The word is accepted at the release, but its slot counts as filled only when the flight has
  // landed.
  EXPECT_FALSE(slot->AnswerFound());
  game.Advance(0.7);
  EXPECT_TRUE(slot->AnswerFound());

  player.SwipeAnswer();
  game.Advance(0.2);
  EXPECT_TRUE(GameDriver::Find("UIGameMenu", "Good_DE").IsActive());
  player.WinLevel();
}

// Begins with one spyglass and 70 coins. The first use takes the spyglass, the second costs 60
// coins and leaves 10, and the third can be paid with neither.
TEST(LevelPage, PropsComeFromStockThenCoinsAndWhenShortTheShopIsAsked) {
  GameDriver game(PlayerAtLevel(27).With([] {
    PlayerData& player = DataManager::Player();
    player.AddProp(ConfigData::HINT_ID1, 1 - player.GetPropCount(ConfigData::HINT_ID1), PropFrom::Unknown);
    player.AddProp(ConfigData::GOLD_ID, 70 - player.GetBalance(), PropFrom::Unknown);
  }));
  BoardPlayer player(game);
  player.StartLevel();
  const auto tap = [&] {
    game.Tap("UIGameMenu", "Panel/Props/Root/10002");
    // Gives each use time to take effect before the next tap.
    game.Advance(0.8);
  };
  PlayerData& wallet = DataManager::Player();
  // A press while a second finger touches the screen uses nothing.
  StageDriver::SetTouchCount(2);
  tap();
  StageDriver::SetTouchCount(1);
  EXPECT_EQ(wallet.GetPropCount(ConfigData::HINT_ID1), 1);
  tap();
  EXPECT_EQ(wallet.GetPropCount(ConfigData::HINT_ID1), 0);
  EXPECT_EQ(wallet.GetBalance(), 70);
  tap();
  EXPECT_EQ(wallet.GetBalance(), 10);
  // One mark from the spyglass in stock and one from the coins; the refused press before them
  // added none.
  int marked = 0;
  for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) marked += cell->HintFind() ? 1 : 0;
  EXPECT_EQ(marked, 2);

  tap();  // ten coins short of a third
  EXPECT_EQ(wallet.GetBalance(), 10);
  // The refused use leaves the balance alone and tells the shop both why it is asked and for which
  // prop.
  EXPECT_EQ(ShopManager::Instance().BuyFrom, ShopEntry::OutOfCoins);
  EXPECT_EQ(ShopManager::Instance().buyAddress, BuyAddress::BuySpyglass);

  game.Restart();
  player.StartLevel();
  // Counted again on the board built after the restart, so the marks must have been saved.
  marked = 0;
  for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) marked += cell->HintFind() ? 1 : 0;
  EXPECT_EQ(marked, 2);
}

// The first extra word leaves the bar one short and pays nothing. The second fills it: the reward
// id changes in the same moment, while the coins are checked after the show.
TEST(LevelPage, AFullExtraWordBarPaysGroupBTenCoins) {
  GameDriver game(TwoWordsShortOfTheBar());
  NativeBridge::SetUserIDGroup(UserIDGroup::U_B);
  BoardPlayer player(game);
  player.StartLevel();
  const int before = Coins();
  player.SwipeExtraWord();
  game.Advance(1);
  EXPECT_EQ(GameDriver::TextOf("UIGameMenu", "Panel/Props/Root/ExtraWord/Slider/Count"), "1");
  EXPECT_EQ(DataManager::Player().ExtraRewardId, 1);
  EXPECT_EQ(Coins(), before);

  player.SwipeExtraWord();
  EXPECT_EQ(DataManager::Player().ExtraRewardId, 2);  // the band moves on at once
  game.Advance(4);
  EXPECT_EQ(Coins(), before + 10);
  EXPECT_EQ(GameDriver::TextOf("UIGameMenu", "Panel/Props/Root/ExtraWord/Slider/Count"), "2");
  // The new band starts with an empty bar.
  EXPECT_FLOAT_EQ(
      GameDriver::Find("UIGameMenu", "Panel/Props/Root/ExtraWord/Slider/Fill").Value("fillAmount").toFloat(), 0);
}

// In this group the same full bar puts a free bee on an answer, and coins come only when that
// answer is found.
TEST(LevelPage, AFullExtraWordBarGivesGroupABeesWhoseAnswersPay) {
  GameDriver game(TwoWordsShortOfTheBar());
  NativeBridge::SetUserIDGroup(UserIDGroup::U_A);
  BoardPlayer player(game);
  player.StartLevel();
  // No answer may have a bee yet, or the one counted below could not be put down to the bar.
  ASSERT_TRUE(BoardPlayer::Board().BeeAnswerList().isEmpty());
  player.SwipeExtraWord();
  player.SwipeExtraWord();
  const int before = Coins();
  game.Advance(4);
  EXPECT_EQ(Coins(), before);  // bees, not coins
  const QStringList bees = BoardPlayer::Board().BeeAnswerList();
  ASSERT_EQ(bees.size(), 1);
  EXPECT_EQ(DataManager::Player().GetBee(), 0);  // free, not from the wallet

  player.SwipeWord(bees.front());
  game.Advance(2);
  // The answer pays 3 coins for each letter after the first, so one of five letters brings 3 * 4 =
  // 12.
  EXPECT_EQ(Coins(), before + 3 * (static_cast<int>(bees.front().size()) - 1));
}

TEST(LevelPage, BeesOwnedAtTheLevelStartTakeAnswersFromTheWalletAndNoteTheLevel) {
  GameDriver game(PlayerAtLevel(27).With([] {
    SetOwned(ConfigData::BEE_ID, 5);
    DataManager::Instance().SetBool("GuideBee", true);
  }));
  BoardPlayer player(game);
  ASSERT_EQ(UPlayerPrefs::GetInt("BeeUsedLevel"), 0);
  player.StartLevel();
  game.Advance(3);
  // How many bees fly out is left open; the wallet must have lost exactly that many, so 2 on the
  // board leave 3 of the 5.
  const int flown = static_cast<int>(BoardPlayer::Board().BeeAnswerList().size());
  ASSERT_GE(flown, 1);
  EXPECT_EQ(DataManager::Player().GetBee(), 5 - flown);
  EXPECT_EQ(UPlayerPrefs::GetInt("BeeUsedLevel"), DataManager::Player().PlayLevel);
  game.Tap("UIGameMenu", "Panel/Props/Root/ExtraWord");  // the input lock is given back
}

// Each group has its own page. It points at the button, which closes it again.
TEST(LevelPage, TheExtraWordButtonOpensItsGroupsPageAndClosesIt) {
  for (const auto& [group, page] :
       {std::pair{UserIDGroup::U_A, "ExtraWord"}, std::pair{UserIDGroup::U_B, "ExtraWord1"}}) {
    SCOPED_TRACE(page);
    // A new game for each group keeps the first group's pages and progress out of the second
    // round.
    GameDriver game(PlayerAtLevel(27));
    NativeBridge::SetUserIDGroup(group);
    BoardPlayer player(game);
    player.StartLevel();
    const QString word = player.SwipeExtraWord();
    game.Advance(1);
    game.Tap("UIGameMenu", "Panel/Props/Root/ExtraWord");
    game.WaitForPage(page);
    EXPECT_TRUE(GameDriver::Shows(word));
    const Node button = GameDriver::Find("UIGameMenu", "Panel/Props/Root/ExtraWord");
    // Only the horizontal position has to agree, as the arrow stands apart from the button in
    // height.
    EXPECT_NEAR(GameDriver::Find(page, "Arrow").Position().x, button.Position().x, 0.01);

    game.Tap("UIGameMenu", "Panel/Props/Root/ExtraWord");
    game.WaitForPageClosed(page);
  }
}

// The coins of a full bar are the player's even when the level is left during the bar's show.
TEST(LevelPage, LeavingDuringTheFullBarsShowStillPaysIt) {
  for (const UserIDGroup group : {UserIDGroup::U_B, UserIDGroup::U_A}) {
    SCOPED_TRACE(UserIDGroupName(group).toStdString());
    GameDriver game(TwoWordsShortOfTheBar());
    NativeBridge::SetUserIDGroup(group);
    BoardPlayer player(game);
    player.StartLevel();
    player.SwipeExtraWord();
    // Read before the second word, because that word fills the bar and everything paid from then
    // on has to be counted.
    const int before = Coins();
    player.SwipeExtraWord();
    // Half a second is well inside the show, whose payment the other tests wait 4 seconds for.
    game.Advance(0.5);
    game.Tap(PageManager::Instance().node().FindDescendant("Back"));
    game.WaitForPage(UiName::UI_HOME_PAGE_S);
    // Leaves time for a payment that arrives only after the home page has opened.
    game.Advance(5);
    // Group B gets its 10 coins; group A, whose bee has no level to land on, the bee's 25.
    EXPECT_EQ(Coins(), before + (group == UserIDGroup::U_B ? 10 : 25));
  }
}

// Uses each prop twice, first from stock and then for coins: the shuffle costs 20, from 500 to
// 480, and the hint 120, from 480 to 360. Each hint reveals two letters, so four must be there
// after the restart.
TEST(LevelPage, ShuffleAndHintComeFromStockThenCoinsAndHintLettersSurviveARestart) {
  GameDriver game(PlayerAtLevel(27).With([] {
    SetOwned(ConfigData::SHUFFLE_ID, 1);
    SetOwned(ConfigData::HINT_ID2, 1);
    SetOwned(ConfigData::GOLD_ID, 500);
  }));
  BoardPlayer player(game);
  player.StartLevel();
  PlayerData& wallet = DataManager::Player();

  // Joins the tiles' letters in the order of the cells, so a changed string means that letters
  // have changed places.
  const auto letters = [] {
    QString text;
    for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) text += cell->Character();
    return text;
  };
  const QString unshuffled = letters();
  game.Tap("UIGameMenu", "Panel/Props/Root/10003");
  game.Advance(2);
  EXPECT_EQ(wallet.GetPropCount(ConfigData::SHUFFLE_ID), 0);
  EXPECT_EQ(Coins(), 500);
  EXPECT_NE(letters(), unshuffled);
  game.Tap("UIGameMenu", "Panel/Props/Root/10003");
  game.Advance(2);
  EXPECT_EQ(Coins(), 480);

  game.Tap("UIGameMenu", "Panel/Props/Root/10011");
  game.Advance(1.5);
  EXPECT_EQ(wallet.GetPropCount(ConfigData::HINT_ID2), 0);
  EXPECT_EQ(Coins(), 480);
  EXPECT_EQ(HintLettersShown(), 2);
  game.Tap("UIGameMenu", "Panel/Props/Root/10011");
  game.Advance(1.5);
  EXPECT_EQ(Coins(), 360);
  EXPECT_EQ(HintLettersShown(), 4);

  game.Restart();
  player.StartLevel();
  EXPECT_EQ(HintLettersShown(), 4);
  int onTheBoard = 0;
  for (const auto& [word, record] : BoardPlayer::Board().topWordHintInfoDic) {
    const TextBgAdapter* slot = Page().Answers()->GetAnswerItem(word);
    ASSERT_NE(slot, nullptr) << word.toStdString();
    for (const int position : record.GetExposedSlots()) {
      // A revealed letter is drawn at full scale; the limit just below 1 allows for rounding. This
      // checks the page itself, where the count above checks only the records.
      onTheBoard += slot->GetHoleTrans(position).Find("Text").Scale().x > 0.99f ? 1 : 0;
    }
  }
  EXPECT_EQ(onTheBoard, 4);
}

// The answer board stops at a repeated answer; the words after it have no slot, and finding them still ends the level.
TEST(LevelPage, ALevelWithARepeatedAnswerCanStillBeWon) {
  GameDriver game(PlayerAtLevel(27));
  BoardPlayer player(game);
  // A copy of the row is altered, so the level table keeps its own words.
  LevelConfig row =
      DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(ConfigData::NORAML_GAME_START_ID + 26).value();
  const QStringList words{"STRAND", "AST", "ROSE", "AST"};
  // QStringList::value returns an empty string past the end, which blanks the word fields after
  // the fourth.
  for (int i = 0; i < LevelConfig::kMaxWords; ++i) row.Word[i] = words.value(i);
  row.MaxCols = 6;
  DataManager::Player().PlayLevel = row.Id;
  GameSceneController::Instance().InitLevel(row, false, false);
  // The tip about the repeated word opens over the board and has to be closed before anything can
  // be swiped.
  game.WaitForPage(UiName::UI_WINDOW_TIPS);
  EXPECT_EQ(GameDriver::TextOf(UiName::UI_WINDOW_TIPS, "Text"), "Repeated Answer!");
  game.Tap(UiName::UI_WINDOW_TIPS, "Button");
  // A word without a slot comes last, so that the level waits for its flight.
  QStringList withSlot;
  QStringList withoutSlot;
  for (const QString& word : BoardPlayer::RemainingAnswers()) {
    (Page().Answers()->GetAnswerItem(word) ? withSlot : withoutSlot) << word;
  }
  ASSERT_FALSE(withoutSlot.isEmpty());
  for (const QString& word : withSlot) player.SwipeWord(word);
  game.Advance(2);  // their flights have ended
  for (const QString& word : withoutSlot) player.SwipeWord(word);
  // The saved progress of the running level disappears when the level is booked as won, so the
  // missing key is the sign to wait for.
  game.WaitUntil([] { return !UPlayerPrefs::HasKey("NormalArchiveProgress"); }, "the level to be booked");
  EXPECT_THAT(game.Errors(), testing::Contains("Error: Repeated Answer => AST"));
}

// The marks of a saved level count toward their answer, so the use after a restart that marks its last letter
// solves it.
TEST(LevelPage, TheSpyglassGoesOnFromTheMarksOfASavedLevelAndSolvesTheAnswer) {
  GameDriver game(PlayerAtLevel(27).With([] { SetOwned(ConfigData::HINT_ID1, 20); }));
  BoardPlayer player(game);
  player.StartLevel();
  ASSERT_TRUE(BoardPlayer::Board().NextAnswer());
  const QString target = BoardPlayer::Board().NextAnswer()->Answer;
  // Stops one letter short: for a word of six letters, five uses before the restart and the sixth
  // after it, which leaves 14 of the 20.
  for (int i = 0; i + 1 < target.size(); ++i) {
    game.Tap("UIGameMenu", "Panel/Props/Root/10002");
    game.Advance(0.8);
  }
  EXPECT_FALSE(BoardPlayer::Board().FoundAnswerList().contains(target));

  game.Restart();
  player.StartLevel();
  // The next use must go on with the same word, or it would mark a letter elsewhere and solve
  // nothing.
  ASSERT_EQ(BoardPlayer::Board().NextAnswer()->Answer, target);
  game.Tap("UIGameMenu", "Panel/Props/Root/10002");
  game.Advance(1.5);
  EXPECT_TRUE(BoardPlayer::Board().FoundAnswerList().contains(target));
  EXPECT_EQ(DataManager::Player().GetPropCount(ConfigData::HINT_ID1), 20 - static_cast<int>(target.size()));
}

// A hint whose show a new level cuts short reveals nothing there, even where the words are the same, and leaves the
// hint usable.
TEST(LevelPage, BindingALevelStopsTheHintsShow) {
  // The second level has another id but the same words and columns, so a show that ran on would
  // find matching slots to fill, and the test would notice.
  GameDriver game(PlayerAtLevel(27).With([] { SetOwned(ConfigData::HINT_ID2, 3); }));
  BoardPlayer player(game);
  player.StartLevel();
  const LevelConfig current = BoardPlayer::Board().GameLevelData()->LevelConfig();
  LevelConfig replay =
      DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(ConfigData::NORAML_GAME_START_ID + 25).value();
  replay.Word = current.Word;
  replay.MaxCols = current.MaxCols;

  game.Tap("UIGameMenu", "Panel/Props/Root/10011");
  game.Advance(0.2);
  // False while the hint's show is running; the new level has to set it back to true, or the
  // button would stay blocked.
  EXPECT_FALSE(Page().Hint2AfterEffect());
  player.StartLevel(replay);
  EXPECT_TRUE(Page().Hint2AfterEffect());
  EXPECT_EQ(HintLettersShown(), 0);
  // The records are empty, but a letter could still have been drawn, so the slots are looked at
  // too. Half scale is enough to count, which also catches a letter caught while growing.
  int revealed = 0;
  for (const auto& [word, slot] : Page().Answers()->TextBgAdapters()) {
    for (int i = 0; i < word.size(); ++i) {
      revealed += slot->GetHoleTrans(i).Find("Text").Scale().x > 0.5f ? 1 : 0;
    }
  }
  EXPECT_EQ(revealed, 0);
}

// Over the tallest map the box rises into the answer board instead of hiding the top tiles.
TEST(LevelPage, TheSelectedLettersBoxNeverHidesATile) {
  GameDriver game(PlayerAtLevel(27));
  BoardPlayer player(game);
  const LevelConfig row = BoardPlayer::TallestMap();
  player.StartLevel(row);
  const Node box = GameDriver::Find("UIGameMenu", "Panel/Top/Select");
  // The box's usual lower edge, 544 down from its parent's top; half the height is added because
  // local positions start at the centre.
  const float usualBottom = box.Parent().ToWorld({0, box.Parent().Size().y / 2 - (176 + 236 + 12 + 120)}).y;
  float highest = -1e9f;
  for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) {
    highest = std::max(highest, cell->RectTrans().ToWorld({0, cell->RectTrans().Size().y / 2}).y);
  }
  // Unless a tile rises above that edge, the box would clear the map without moving and the test
  // would prove nothing.
  ASSERT_GT(highest, usualBottom) << "the map does not reach the box's usual place";

  const WordAnswer word = BoardPlayer::Board().FindAllAnswer().front();
  game.Press(BoardPlayer::Board().GetCellPosition(word.Slots().front().column, word.Slots().front().row));
  game.MoveTo(BoardPlayer::Board().GetCellPosition(word.Slots().back().column, word.Slots().back().row));
  // The box shows only during a selection, so it is measured with the finger still down.
  game.Step(2);
  ASSERT_TRUE(box.IsActive());
  const float boxBottom = box.ToWorld({0, -box.Size().y / 2}).y;
  for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) {
    const Node& tile = cell->RectTrans();
    // Every tile's top has to be below the box, including tiles that are not directly under it.
    EXPECT_LT(tile.ToWorld({0, tile.Size().y / 2}).y, boxBottom);
  }
  game.Release();
}

// The praise for answers in a row stands clear of every tile and of the answers, over a wide map and a tall one.
TEST(LevelPage, ThePraiseNeverCoversATile) {
  GameDriver game(PlayerAtLevel(27));
  BoardPlayer player(game);
  const LevelConfig tall = BoardPlayer::TallestMap();
  const LevelConfig wide =
      DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(ConfigData::NORAML_GAME_START_ID + 26).value();

  // The two maps press on the praise from different sides, and the column count in the trace tells
  // which one failed.
  for (const LevelConfig& row : {wide, tall}) {
    SCOPED_TRACE(row.MaxCols);
    player.StartLevel(row);
    // The praise comes for the second answer in a row, so one swipe would leave it hidden.
    player.SwipeAnswer();
    player.SwipeAnswer();
    game.Advance(0.2);
    const Node praise = GameDriver::Find("UIGameMenu", "Good_DE");
    ASSERT_TRUE(praise.IsActive());
    // Its letters, which take the middle of its box.
    const QRectF box = GameDriver::ScreenRect(praise);
    // Cuts a tenth off the top and the bottom: of a box 200 high, the middle 160 are tested.
    const QRectF letters = box.adjusted(0, box.height() * 0.1, 0, -box.height() * 0.1);
    EXPECT_FALSE(letters.intersects(GameDriver::ScreenRect(GameDriver::Find("UIGameMenu", "Answercontent"))));
    for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) {
      EXPECT_FALSE(letters.intersects(GameDriver::ScreenRect(cell->RectTrans()))) << cell->GetSlot().column;
    }
    // Here the whole box counts, not just the letters: none of it may reach past the screen's
    // edge.
    EXPECT_TRUE(GameDriver::ScreenRect(Scene::Root()).contains(box));
  }
}

}  // namespace
}  // namespace zg::test
