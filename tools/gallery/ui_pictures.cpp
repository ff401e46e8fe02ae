/*
 * Registers pictures of rewards, tip windows, toasts and the top bar. Those that show something
 * over the home page first wait for that page, then open a page with its parameters or call a
 * toast, and advance the game a little before the picture is due. The reward pictures go through
 * ShowReward, which does the waiting and opening for them. The last one plays a level instead and
 * needs no such wait in its own code.
 */
#include "gallery.h"
#include "game/data/config_data.h"
#include "game/ui/messages/toast.h"
#include "game/ui/messages/ui_text_tips.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr int kCoins = ConfigData::GOLD_ID;

// Takes the reward by value so that it can be moved on into the page. On return the game has
// advanced 0.5 past the opening, and callers that need a later moment add their own time.
void ShowReward(GameDriver& game, GameRewardParam reward) {
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  game.OpenPage(UiName::UI_GAME_REWARD_S, std::move(reward));
  game.Advance(0.5);
}

}  // namespace

ZG_PICTURE(GameReward, PlayerAtLevel(60)) { ShowReward(game, GameRewardParam(kCoins, 50, PropFrom::Chapter)); }

ZG_PICTURE(GameRewardMany, PlayerAtLevel(60)) {
  // Five different items in one reward, with amounts from 1 to 120, show how the page lays out a
  // full row of entries of uneven width.
  ShowReward(game, GameRewardParam({PropLocalData(kCoins, 120), PropLocalData(10002, 2), PropLocalData(10003, 3),
                                    PropLocalData(10011, 1), PropLocalData(20002, 90)},
                                   {100}, {}, PropFrom::Achievement));
}

ZG_PICTURE(GameRewardDouble, PlayerAtLevel(60)) {
  GameRewardParam daily(kCoins, 25, PropFrom::DailyReward);
  // The flag is set on a named object because the constructor call does not cover it, and it has
  // to be set before the reward is moved away.
  daily.canDouble = true;
  ShowReward(game, std::move(daily));
  // Together with the 0.5 in ShowReward this makes 2 after the opening.
  game.Advance(1.5);  // until the plain claim shows too
}

ZG_PICTURE(GameRewardClaimed, PlayerAtLevel(60)) {
  ShowReward(game, GameRewardParam({PropLocalData(kCoins, 50), PropLocalData(10002, 2)}, PropFrom::Chapter));
  game.Tap(UiName::UI_GAME_REWARD_S, "ClaimButton");
  // Kept short so that the picture catches the page soon after the tap on the claim button.
  game.Advance(0.25);
}

ZG_PICTURE(UIWindowTips, PlayerAtLevel(60)) {
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  game.OpenPage(UiName::UI_WINDOW_TIPS,
                WindowTipsParam{.title = "Verbindung verloren",
                                .content = "Dein Fortschritt ist auf diesem Gerät gesichert. Versuch es gleich noch "
                                           "einmal.",
                                .btnText = "Nochmal versuchen",
                                .showCloseButton = true});
  game.Advance(0.5);
}

ZG_PICTURE(UITextTips, PlayerAtLevel(60)) {
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  game.OpenPage(UiName::UI_TEXT_TIPS,
                UITextTipsData("So geht's", "Wisch in einer geraden Linie über die Buchstaben, um ein Wort zu bilden.",
                               "Verstanden"));
  game.Advance(0.5);
}

ZG_PICTURE(UILongTextTips, PlayerAtLevel(60)) {
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  // Takes the same data type as UI_TEXT_TIPS, but under another page name and with a much longer
  // text.
  game.OpenPage(UiName::UI_LONG_TEXT_TIPS,
                UITextTipsData("Deine Daten",
                               "Dein Fortschritt liegt auf diesem Gerät und, wenn du angemeldet bist, als Kopie auf "
                               "unserem Server. So kannst du auf einem neuen Gerät weiterspielen, wo du aufgehört "
                               "hast. Löschen kannst du die Kopie jederzeit in den Einstellungen.",
                               "Verstanden"));
  game.Advance(0.5);
}

// The empty page that keeps taps and pop-ups away while the crown flies over the home page.
ZG_PICTURE(UIFlyCrown, PlayerAtLevel(60)) {
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  game.OpenPage(UiName::UI_TOUR_FLY_CROWN);
  game.Advance(0.5);
}

ZG_PICTURE(Toast, PlayerAtLevel(60)) {
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  // The toast is called on its own instance and is not opened as a page, so there is no page to
  // wait for, only time to pass.
  Toast::Instance().ShowMessage(ConfigData::AD_LOAD_FAILED);
  game.Advance(0.6);
}

ZG_PICTURE(TopBarToast, PlayerAtLevel(60)) {
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  PageManager::Instance().ShowToast(20009, "HAUS");
  game.Advance(0.6);
}

ZG_PICTURE(TopBarOnTheLevel, PlayerAtLevel(60)) {
  BoardPlayer player(game);
  // No word is swiped, so the level is pictured as it starts.
  player.StartLevel();
  game.Advance(1);
}

}  // namespace zg::test
