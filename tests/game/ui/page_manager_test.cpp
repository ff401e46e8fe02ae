/*
 * Checks how pages open, close, cover each other and wait in line, by calling PageManager directly
 * and by tapping as a player would. A listener writes down the four page events, and the tests
 * compare that list, the input lock and the number of active pages after chosen stretches of game
 * time. The fixture starts each test on a settled home page with an empty event list, so a page
 * count of 1 means that only the home page is left. The second half deals with pop-ups that are
 * queued with AddOpenTask and come only when nothing else is in the way.
 */
#include "game/ui/page_manager.h"

#include <gmock/gmock.h>

#include "game/board/game_controller.h"
#include "game/board/view/cell.h"
#include "game/board/view/tile_grid.h"
#include "game/core/event_dispatcher.h"
#include "game/shop/ad_manager.h"
#include "game/shop/shop_manager.h"
#include "game/ui/messages/ui_text_tips.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/pages/input_lock_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The panels of the kit ease in and out in these times.
constexpr double kEnter = 0.3;
constexpr double kLeave = 0.2;

bool Locked() { return InputLockManager::Instance().IsLocked(); }

/// Writes down the page events, as "opened UIWindowTips".
class PageEvents : public Mortal {
 public:
  PageEvents() {
    // Builds one handler for each kind of event. The handler keeps the bare pointer to the word,
    // which is fine for string literals because they live as long as the program.
    const auto note = [this](const char* what) {
      return [this, what](const QString& name, PageBase*) { events << Format("{0} {1}", what, name); };
    };
    PageManager::RegisterUiBeginOpeneEvent(this, note("opening"));
    PageManager::RegisterUiOpenedEvent(this, note("opened"));
    PageManager::RegisterUiBeginCloseEvent(this, note("closing"));
    PageManager::RegisterUiClosedEvent(this, note("closed"));
  }
  // Hands over the events and leaves the list empty, so each check sees only what has happened
  // since the one before.
  QStringList Take() { return std::exchange(events, {}); }

  QStringList events;
};

class Pages : public testing::Test {
 protected:
  Pages() {
    game.WaitForPage(UiName::UI_HOME_PAGE_S);
    // Gives the home page time to finish its entrance, so that its own events are thrown away here
    // and do not turn up in a test.
    game.Advance(0.5);
    pageEvents.Take();
  }

  static PageManager& Manager() { return PageManager::Instance(); }
  static WindowTipsParam Message(const QString& content, std::function<void()> callBack = {}) {
    return {.title = "Hinweis", .content = content, .btnText = "OK", .callBack = std::move(callBack)};
  }
  static Node TopBarButton(const QString& name) { return PageManager::Instance().node().FindDescendant(name); }
  // A button counts as shown only if it is opaque and can be touched. The limit just under 1
  // leaves room for rounding at the end of a fade.
  static bool Shown(const Node& button) { return button.Alpha() > 0.99F && button.TakesTouches(); }

  GameDriver game{PlayerAtLevel(60)};
  // Declared after game, so it registers when the game is already built and is destroyed before
  // it.
  PageEvents pageEvents;
};

TEST_F(Pages, APopUpEasesInAndOutAndNoTapGetsThroughMeanwhile) {
  QStringList pressed;
  Manager().OpenUI(UiName::UI_WINDOW_TIPS, Message("Bereit?", [&] { pressed << "OK"; }));
  const Node button = GameDriver::Find(UiName::UI_WINDOW_TIPS, "Button");
  // Nothing has advanced yet: the opening event and the lock both come within OpenUI itself.
  EXPECT_THAT(pageEvents.Take(), ElementsAre("opening UIWindowTips"));
  EXPECT_TRUE(Locked());
  EXPECT_FALSE(GameDriver::CanTap(button));

  // The lock is released once the entrance is over, which is 0.35 s here for an entrance of 0.3 s.
  game.Advance(kEnter + 0.05);
  EXPECT_THAT(pageEvents.Take(), ElementsAre("opened UIWindowTips"));
  EXPECT_FALSE(Locked());
  EXPECT_EQ(GameDriver::TextOf(UiName::UI_WINDOW_TIPS, "Text"), "Bereit?");

  game.Tap(button);
  EXPECT_THAT(pressed, ElementsAre("OK"));
  // The tap runs the callback and starts the closing at once. The lock is then held again until
  // the closed event.
  EXPECT_THAT(pageEvents.Take(), ElementsAre("closing UIWindowTips"));
  EXPECT_TRUE(Locked());
  game.Advance(kLeave + 0.05);
  EXPECT_THAT(pageEvents.Take(), ElementsAre("closed UIWindowTips"));
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(GameDriver::IsOpen(UiName::UI_WINDOW_TIPS));
}

TEST_F(Pages, TheTopBarFollowsTheFullPageAndTheHistoryBringsTheHomePageBack) {
  const Node setting = TopBarButton("Setting");
  const Node back = TopBarButton("Back");
  const Node map = TopBarButton("Map");
  game.Advance(0.5);
  EXPECT_TRUE(Shown(setting) && Shown(map));
  EXPECT_FALSE(Shown(back));

  BoardPlayer player(game);
  player.StartLevel();
  game.Advance(0.5);
  EXPECT_FALSE(GameDriver::IsOpen(UiName::UI_HOME_PAGE_S));
  EXPECT_TRUE(Shown(back));
  EXPECT_FALSE(Shown(setting) || Shown(map));

  // The level page's own way back goes home and forgets the history; this one takes the history's.
  pageEvents.Take();
  Manager().CloseCurrentPage();
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  // The two changes overlap: the home page begins to open before the level page has reported
  // itself closed.
  EXPECT_THAT(pageEvents.Take(),
              ElementsAre("closing UIGameMenu", "opening UIHomePage", "closed UIGameMenu", "opened UIHomePage"));
  game.Advance(0.5);
  EXPECT_TRUE(Shown(setting) && Shown(map));

  // Nothing is left in the history: the next back step logs and opens the home page.
  Manager().CloseCurrentPage();
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  EXPECT_THAT(game.Errors(), testing::Contains("History wrong! Prepage is not full page?"));
}

TEST_F(Pages, TheTopBarsBackButtonLeavesTheLevelForTheHomePage) {
  BoardPlayer player(game);
  player.StartLevel();
  game.Advance(0.5);
  game.Tap(TopBarButton("Back"));
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  EXPECT_FALSE(GameDriver::IsOpen(UiName::UI_GAME_MENU_S));
}

// The level counts the taps on the shop for its report, and the shop learns that the player chose it, from the
// button as from the gift tip; only the button counts.
TEST_F(Pages, TheTopBarsShopTellsTheLevelAndTheShopThatThePlayerChoseIt) {
  BoardPlayer player(game);
  player.StartLevel();
  game.Advance(0.5);
  ShopManager& shop = ShopManager::Instance();
  // Sets all three fields to values that the tap must overwrite. Without this, the second check
  // could pass on what the first tap had left behind.
  const auto elsewhere = [&shop] {
    shop.BuyFrom = ShopEntry::OutOfCoins;
    shop.buyAddress = BuyAddress::BuySpyglass;
    ADManager::Instance().adAddress = AdAddress::AdIcon;
  };
  const auto chosenByPlayer = [&shop] {
    return shop.BuyFrom == ShopEntry::ByPlayer && shop.buyAddress == BuyAddress::BuyCoin &&
           ADManager::Instance().adAddress == AdAddress::BuyCoin;
  };

  elsewhere();
  game.Tap(TopBarButton("Gold").Find("Button"));
  EXPECT_TRUE(chosenByPlayer());
  EXPECT_EQ(BoardPlayer::Board().clickShopNum, 1);
  game.WaitForPage(UiName::UI_SHOP_S);
  game.Tap(UiName::UI_SHOP_S, "CloseButton");
  game.WaitForPageClosed(UiName::UI_SHOP_S);

  elsewhere();
  const Node giftTip = TopBarButton("GiftTipBtn");
  // Switched on by hand, so the test does not depend on the game state that would bring the tip
  // up.
  giftTip.SetActive(true);
  game.TapWhenReady(giftTip);
  EXPECT_TRUE(chosenByPlayer());
  // Still 1, the count from the button: the tip sets the same three fields but adds no tap.
  EXPECT_EQ(BoardPlayer::Board().clickShopNum, 1);
}

// A new total shows at once; only a drop to nothing counts down, over about a second (a small score faster, since
// the count moves by at least one each frame).
TEST_F(Pages, TheTournamentScoreShowsANewTotalAtOnceAndCountsDownToNothing) {
  const Label score = TopBarButton("Cup").FindDescendant("Text");
  const auto shown = [&score] { return score.Text().remove('.').toInt(); };
  EventDispatcher::TriggerEvent(EventKey::E_UpdateTourPlayingScore, 12);
  EXPECT_EQ(shown(), 12);
  EventDispatcher::TriggerEvent(EventKey::E_UpdateTourPlayingScore, 300);
  EXPECT_EQ(shown(), 300);

  // Starts from 300 so that the count can be caught halfway. By the rule of at least one each
  // frame, a score of 12 would be gone after 12 frames, long before the half second is over.
  EventDispatcher::TriggerEvent(EventKey::E_UpdateTourPlayingScore, 0);
  game.Advance(0.5);
  EXPECT_GT(shown(), 0);
  EXPECT_LT(shown(), 300);
  game.Advance(0.6);
  EXPECT_EQ(shown(), 0);
}

TEST_F(Pages, ACoverThatIsOpenAlreadyIsReopenedWithItsNewParameter) {
  Manager().OpenUI(UiName::UI_WINDOW_TIPS, Message("Eins"));
  game.Advance(kEnter);
  PageBase* first = Manager().GetCurrentPage();
  // The same object comes back with the new text, so a pointer to the page stays good and the
  // stack does not grow: the home page and one message make 2.
  EXPECT_EQ(Manager().OpenUI(UiName::UI_WINDOW_TIPS, Message("Zwei")), first);
  EXPECT_EQ(GameDriver::TextOf(UiName::UI_WINDOW_TIPS, "Text"), "Zwei");
  EXPECT_EQ(Manager().ActivePageCount(), 2);

  // Reopening the full page under it closes the cover without animation.
  Manager().OpenUI(UiName::UI_HOME_PAGE_S);
  // A single step is far shorter than the 0.2 s of leaving, so the cover can be gone only if its
  // animation was skipped.
  game.Step();
  EXPECT_EQ(Manager().ActivePageCount(), 1);
  EXPECT_FALSE(GameDriver::IsOpen(UiName::UI_WINDOW_TIPS));
}

TEST_F(Pages, APageClosedWhileItEntersIsNeverReportedOpenAndGivesItsLocksBack) {
  PageBase* tips = Manager().OpenUI(UiName::UI_WINDOW_TIPS, Message("Gleich weg"));
  // Closes the page 0.1 s into an entrance of 0.3 s.
  game.Advance(kEnter / 3);
  tips->Close();
  // Waits longer than both animations together, so that an opened event from the broken-off
  // entrance would have arrived by now.
  game.Advance(kEnter + kLeave);
  EXPECT_THAT(pageEvents.Take(), ElementsAre("opening UIWindowTips", "closing UIWindowTips", "closed UIWindowTips"));
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Manager().ActivePageCount(), 1);
}

TEST_F(Pages, ACachedPageReopenedWhileItLeavesStaysOpenAndInSight) {
  PageBase* reward = Manager().OpenUI(UiName::UI_GAME_REWARD_S, GameRewardParam(10010, 5, PropFrom::Unknown));
  game.Advance(kEnter);
  Manager().ClosePage(reward);
  // Reopens the page 0.1 s into its leaving, with half of that animation still to run.
  game.Advance(kLeave / 2);
  EXPECT_EQ(Manager().OpenUI(UiName::UI_GAME_REWARD_S, GameRewardParam(10010, 5, PropFrom::Unknown)), reward);
  // Long enough for the old leaving to have run to its end, so if it were still alive it would
  // have hidden the page by now.
  game.Advance(kEnter + kLeave);
  EXPECT_TRUE(reward->IsOpened());
  EXPECT_TRUE(reward->node().IsActiveInHierarchy());
  EXPECT_EQ(reward->node().Parent(), Manager().PageRoot());
  // A page may be reported open and still be invisible, so the place in the tree and the opacity
  // of the panel are checked as well.
  EXPECT_GT(reward->node().Find("Panel").Alpha(), 0.99F);
  EXPECT_FALSE(Locked());
}

TEST_F(Pages, ThePageMaskFadesWithThePanel) {
  Manager().OpenUI(UiName::UI_WINDOW_TIPS, Message("Dunkel"));
  const Node mask = GameDriver::Find(UiName::UI_WINDOW_TIPS, "Mask");
  // Halfway through the entrance the mask has to lie between nothing and its final 0.72. A mask
  // that jumped to its value would fail one of the two limits.
  game.Advance(kEnter / 2);
  EXPECT_GT(mask.Alpha(), 0.1F);
  EXPECT_LT(mask.Alpha(), 0.7F);
  game.Advance(kEnter);
  EXPECT_FLOAT_EQ(mask.Alpha(), 0.72F);  // the row's MaskAlpha
  Manager().CloseCurrentPage();
  game.Advance(kLeave / 2);
  EXPECT_LT(mask.Alpha(), 0.7F);
}

TEST_F(Pages, AnUnknownPageOpensNothingAndLeavesTheStackAsItWas) {
  EXPECT_EQ(Manager().OpenUI("UINoSuchPage"), nullptr);
  EXPECT_THAT(game.Errors(), testing::Contains("Cannot load 'UiLayerConfig' named UINoSuchPage"));
  EXPECT_EQ(Manager().GetCurrentUIName(), UiName::UI_HOME_PAGE_S);
  // Opening a page takes the lock, so a refused opening must not leave it held, or the player
  // could tap nothing.
  EXPECT_FALSE(Locked());
}

// Pop-ups

class PopUps : public Pages {
 protected:
  static QString TopPage() { return PageManager::Instance().GetCurrentUIName(); }
  /// Closes the pop-up on top with its button, as the player would.
  void Dismiss() {
    // The name is read before the tap, because TopPage() names another page once this one has
    // closed.
    const QString name = TopPage();
    game.Tap(name, name == UiName::UI_WINDOW_TIPS ? "Button" : "Button");
    game.WaitForPageClosed(name);
  }
};

TEST_F(PopUps, QueuedPopUpsComeOneAtATimeByPriority) {
  const UITextTipsData tips("Tipp", "Wisch über die Buchstaben.", "Weiter");
  Manager().AddOpenTask(UiName::UI_WINDOW_TIPS, Message("Fünf"), {}, 5);
  Manager().AddOpenTask(UiName::UI_TEXT_TIPS, tips);  // the row's priority, 1
  Manager().AddOpenTask(UiName::UI_LONG_TEXT_TIPS, tips, {}, 0);
  // Dropped because a message box is in the queue already. Its priority of -5 would have put it
  // first, as the lower number goes first: 0, then 1, then 5.
  Manager().AddOpenTask(UiName::UI_WINDOW_TIPS, Message("Noch einmal"), {}, -5);  // waiting already

  QStringList order;
  for (int shown = 0; shown < 3; ++shown) {
    game.WaitUntil([] { return PageManager::Instance().ActivePageCount() == 2; }, "a pop-up");
    order << TopPage();
    // Leaves the next pop-up a full second in which it might wrongly come on top of this one.
    game.Advance(1);
    EXPECT_EQ(Manager().ActivePageCount(), 2) << "one pop-up over another";
    Dismiss();
  }
  EXPECT_THAT(order, ElementsAre("UILongTextTips", "UITextTips", "UIWindowTips"));
  game.Advance(1);
  EXPECT_EQ(Manager().ActivePageCount(), 1);
  EXPECT_FALSE(GameDriver::Shows("Noch einmal"));
}

TEST_F(PopUps, APopUpWaitsForItsFullPageToBeAloneAndCompletelyOpen) {
  BoardPlayer player(game);
  player.StartLevel();
  // The third argument names the full page to which the pop-up belongs. The level is open now, so
  // it has to wait, however long that takes.
  Manager().AddOpenTask(UiName::UI_WINDOW_TIPS, Message("Willkommen zurück"), UiName::UI_HOME_PAGE_S);
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen(UiName::UI_WINDOW_TIPS));

  Manager().BackToHomeUI();
  // No time passes between going home and this call, so the tip is over the home page before the
  // queue gets a chance. The waiting message is then held back by the tip and comes after
  // Dismiss().
  Manager().OpenUI(UiName::UI_TEXT_TIPS, UITextTipsData("Tipp", "Erst das hier.", "OK"));
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen(UiName::UI_WINDOW_TIPS));
  Dismiss();
  game.WaitForPage(UiName::UI_WINDOW_TIPS);
  EXPECT_TRUE(GameDriver::Shows("Willkommen zurück"));
}

// A pop-up that comes while the player swipes keeps back until the swipe has ended and its word has been taken, and
// the next swipe that follows straight on is not cut into either.
TEST_F(PopUps, APopUpWaitsUntilThePlayersSwipesAreDone) {
  BoardPlayer player(game);
  player.StartLevel();
  player.WaitUntilPlayable();
  const TileGrid& tiles = BoardPlayer::Board().Tiles();
  // Turns a slot of the grid into the point in the world at which the finger has to be.
  const auto middleOf = [&](Slot slot) { return tiles.CellRoot().ToWorld(tiles.Layout().PositionOf(slot)); };
  const auto remaining = BoardPlayer::RemainingAnswers().size();

  // Kept as a copy, since the board goes on to other answers once this word is taken.
  const std::vector<Slot> word = WordAnswer(BoardPlayer::Board().NextAnswer().value()).Slots();
  // The press comes before the pop-up is queued, so the queue finds a swipe already under way.
  game.Press(middleOf(word.front()));
  Manager().AddOpenTask(UiName::UI_WINDOW_TIPS, Message("Ein Angebot"));
  for (const Slot& slot : word) {
    // Slow on purpose: a word of four letters takes 1.6 s, which gives the pop-up ample time to
    // cut in.
    game.Advance(0.4);
    game.MoveTo(middleOf(slot));
  }
  EXPECT_FALSE(GameDriver::IsOpen(UiName::UI_WINDOW_TIPS)) << "the pop-up came in the middle of a swipe";
  game.Release();
  // The next word as soon as the tiles have come to rest.
  const auto resting = [] {
    const GameController& board = BoardPlayer::Board();
    return std::ranges::all_of(board.Tiles().AllCells(), [&](const Ref<Cell>& cell) {
      // A cell rests when it lies less than one unit from the place of its slot. An exact
      // comparison could fail on what rounding leaves at the end of a fall.
      return (cell.node().LocalPosition() - board.MapSizeConfig().PositionOf(cell->GetSlot())).Length() < 1;
    });
  };
  // Steps at least once before it asks, because right after the release the cells may not have
  // started to move and would pass as resting.
  do game.Step();
  while (!resting());
  const std::vector<Slot> second = WordAnswer(BoardPlayer::Board().NextAnswer().value()).Slots();
  game.Swipe({middleOf(second.front()), middleOf(second.back())});
  // Two answers fewer than at the start: both swipes were taken as words, with the pop-up still
  // waiting.
  EXPECT_EQ(BoardPlayer::RemainingAnswers().size(), remaining - 2);
  EXPECT_FALSE(GameDriver::IsOpen(UiName::UI_WINDOW_TIPS));

  game.WaitForPage(UiName::UI_WINDOW_TIPS);
  EXPECT_TRUE(GameDriver::Shows("Ein Angebot"));
}

// A press that the input lock holds back is marked where it fell, and reaches nothing behind the lock.
TEST_F(PopUps, APressHeldBackByTheLockIsShown) {
  // Looked up from the parent of the page manager's node, since the mark does not have to lie
  // among the pages.
  const Node mark = Manager().node().Parent().FindDescendant("Refused");
  ASSERT_TRUE(mark);
  const Node play = GameDriver::Find(UiName::UI_HOME_PAGE_S, "PlayButton");
  Manager().OpenUI(UiName::UI_WINDOW_TIPS, Message("Gleich"));  // its opening holds the lock
  ASSERT_TRUE(Locked());
  // Taps the point and not the button, because the press is meant to be held back.
  game.TapAt(GameDriver::Middle(play));
  EXPECT_GT(mark.Alpha(), 0.3F);
  // The mark has to sit on the spot that was pressed, here the middle of the play button.
  EXPECT_LT((GameDriver::Middle(mark) - GameDriver::Middle(play)).Length(), 0.05F);
  game.Advance(1);
  EXPECT_EQ(mark.Alpha(), 0.0F);
  // Had the press reached the play button behind the lock, the level page would be open.
  EXPECT_FALSE(GameDriver::IsOpen(UiName::UI_GAME_MENU_S));
}

TEST_F(PopUps, APageOpenedWhileItWaitsIsNotQueuedAgainButAMessageOfItsOwnStill) {
  // Opened directly, this tip keeps both queued pages waiting until it is dismissed last.
  Manager().OpenUI(UiName::UI_TEXT_TIPS, UITextTipsData("Tipp", "Erst das hier.", "OK"));
  Manager().AddOpenTask(UiName::UI_GUIDE_RANK_LIST);
  Manager().AddOpenTask(UiName::UI_WINDOW_TIPS, Message("Später"), UiName::UI_HOME_PAGE_S, 5);
  game.Advance(1);

  // The player opens both by other means while they wait, and closes them.
  Manager().OpenUI(UiName::UI_GUIDE_RANK_LIST);
  game.WaitForPage(UiName::UI_GUIDE_RANK_LIST);
  Dismiss();
  Manager().OpenUI(UiName::UI_WINDOW_TIPS, Message("Jetzt"));
  game.WaitForPage(UiName::UI_WINDOW_TIPS);
  Dismiss();
  Dismiss();  // the first tip

  // The queued message still comes although a message box was opened meanwhile, because its text
  // is its own. The rank list was queued without a parameter, so the player has already seen all
  // it had to show.
  game.WaitForPage(UiName::UI_WINDOW_TIPS);
  EXPECT_TRUE(GameDriver::Shows("Später"));
  Dismiss();
  game.Advance(2);
  EXPECT_EQ(Manager().ActivePageCount(), 1) << "the tutorial came a second time";
}

TEST_F(PopUps, FullPagesAndNamesWithoutARowAreRefused) {
  // The queue takes only pages that lie over a full page. The level page is a full page itself, so
  // it is logged and left out, like the name without a row.
  Manager().AddOpenTask(UiName::UI_GAME_MENU_S);
  Manager().AddOpenTask("UINoSuchPage");
  game.Advance(1);
  EXPECT_EQ(Manager().ActivePageCount(), 1);
  EXPECT_THAT(game.Errors(),
              testing::IsSupersetOf({"AddOpenTask failed: Should Add level 2 UI , open task name = UIGameMenu",
                                     "AddOpenTask failed: No such page , open task name = UINoSuchPage"}));
}

}  // namespace
}  // namespace zg::test
