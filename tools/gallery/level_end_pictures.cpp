/*
 * Registers pictures of what follows a level: the success card in several situations, and the
 * dictionary page. The success entries really play a level through WinLevel(), and most then let
 * ClaimRewards() step through the reward pages until the card is left. The dictionary entries play
 * nothing and set the nodes of the page by hand.
 */
#include <QStringList>

#include "engine/widgets/widgets.h"
#include "gallery.h"
#include "game/achievements/achiviment_manager.h"
#include "game/board/game_scene_controller.h"
#include "game/data/u_player_prefs.h"
#include "game/level/dictionary/de_dictionary_text_parser.h"
#include "game/level/dictionary/dictionary_page.h"
#include "game/level/guide/guide_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

// A fixed article in the markup that the parser reads, with two numbered meanings and a heading
// for the origin with nothing below it. The picture thus does not depend on a look-up.
constexpr auto kArticle =
    "<a title=\"Wiktionary:Deutsch\">Deutsch</a><p><i>Bedeutungen:</i></p><dl>"
    "<dd>[1] Fahrzeug mit eigenem Motor, das auf Straßen fährt und Personen oder Lasten befördert</dd>\n"
    "<dd>[2] <i>umgangssprachlich:</i> kurz für Automobil</dd></dl><p>Herkunft:</p>";

// Returns once the level is solved; the success sequence may still be running, which is what
// ClaimRewards() goes on from.
void WinLevel(GameDriver& game) {
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
}

// Advances in steps of 0.1 seconds for as long as the success sequence runs, and claims each
// reward page that comes up. Returns at once if no sequence is running.
void ClaimRewards(GameDriver& game) {
  while (GameSceneController::Instance().isOnSucceed) {
    if (GameDriver::IsOpen("GameReward")) {
      const Node claim = GameDriver::Find("GameReward", "ClaimButton");
      // The page can be open before its button takes taps; then the next step tries again.
      if (GameDriver::CanTap(claim)) game.Tap(claim);
    }
    game.Advance(0.1);
  }
}

}  // namespace

ZG_PICTURE(UIGameSucceed, PlayerAtLevel(10)) {
  WinLevel(game);
  ClaimRewards(game);
  game.Advance(1);
}

// Level 25, on seven columns, while a tournament runs: the card shows no level number then.
ZG_PICTURE(UIGameSucceedInATournament, PlayerAtLevel(25)) {
  WinLevel(game);
  ClaimRewards(game);
  game.Advance(1);
}

ZG_PICTURE(UIGameSucceedSliders, PlayerAtLevel(14)) {
  WinLevel(game);
  // ClaimRewards() is left out, as it would run past this moment. The clock stops 1.8 seconds
  // after the card becomes active, to show it while it is still filling.
  game.WaitUntil([] { return GameDriver::Find("UIGameMenu").FindDescendant("UIGameSucceed").IsActiveInHierarchy(); });
  game.Advance(1.8);
}

// With the timed mission that the level advanced.
ZG_PICTURE(UIGameSucceedMission,
           GameOptions{.state = PlayerAtLevel(21).With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2); }),
                       .date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC)}) {
  WinLevel(game);
  ClaimRewards(game);
  game.Advance(1);
}

// A treasure chest and the wheel are running: the level's keys fill the chest, and the wheel counts the level.
ZG_PICTURE(UIGameSucceedChestAndWheel, GameOptions{.state = PlayerAtLevel(60).Without("chest"),
                                                   .date = QDateTime(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC)}) {
  game.WaitForPage("UIHomePage");
  game.Advance(1);
  // The introduction of the chest is closed if it came up, so that it does not lie over the level
  // to be played.
  if (GameDriver::IsOpen("UIPersonalTreasureChestDescription")) {
    game.Tap("UIPersonalTreasureChestDescription", "CloseButton");
    game.WaitForPageClosed("UIPersonalTreasureChestDescription");
  }
  WinLevel(game);
  ClaimRewards(game);
  game.Advance(1);
}

ZG_PICTURE(Dictionary, PlayerAtLevel(14)) {
  // The page gets an empty list of words; its text and title are written into the labels below.
  game.OpenPage("Dictionary", QStringList());
  const Node page = GameDriver::Find("Dictionary");
  Label(page.FindDescendant("Text_Des_1"))
      .SetRichText(DeDictionaryTextParser::Parse("auto", kArticle, DictionaryPage::kPoweredBy));
  Label(page.FindDescendant("Title")).SetText("AUTO");
  game.Advance(0.5);
}

ZG_PICTURE(DictionaryLoading, PlayerAtLevel(14)) {
  game.OpenPage("Dictionary", QStringList());
  // Switched on by hand, as no article is being loaded that would show it.
  GameDriver::Find("Dictionary", "Image_Loading").SetActive(true);
  game.Advance(0.5);
}

}  // namespace zg::test
