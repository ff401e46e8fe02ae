#include "gallery.h"
#include "game/data/u_player_prefs.h"
#include "game/home/ui_home_page.h"
#include "game/tournament/tournament_season_manager.h"

namespace zg::test {
namespace {

// In the spring season, with the silver crown and half the way to gold.
GameOptions Spring() { return GameOptions{.state = PlayerAtLevel(40)}; }

void EarnCrownPoints(GameDriver& game, int points) {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  game.WaitUntil([&] { return seasons.IsStartUpSuccess(); }, "the seasons");
  seasons.DoRewardCrownPoint(points, /*isCompensate=*/true);
}

}  // namespace

ZG_PICTURE(UITourSeason, Spring()) {
  EarnCrownPoints(game, 75);
  UPlayerPrefs::SetInt(TournamentSeasonManager::kGuideTourSeason, 1);
  game.OpenPage("UITourSeason");
  game.Advance(1);
}

ZG_PICTURE(UITourSeasonHelpTips, Spring()) { ShowPage(game, "UITourSeasonHelpTips"); }

ZG_PICTURE(UITourSeasonGuide, Spring()) { ShowPage(game, "UITourSeasonGuide"); }

ZG_PICTURE(UITourNewSeasonPrompt, Spring()) { ShowPage(game, "UITourNewSeasonPrompt"); }

// The profile with the season banner and its crown.
ZG_PICTURE(UIInfoSeason, Spring()) {
  EarnCrownPoints(game, 120);
  UPlayerPrefs::SetInt(TournamentSeasonManager::kGuideTourSeason, 1);
  game.OpenPage("UIInfo");
  game.Advance(2);
}

// The crown on its way to the profile button, after a claim raised it.
ZG_PICTURE(UIFlyCrownOverHome, Spring()) {
  EarnCrownPoints(game, 60);
  game.OpenPage("UITourSeasonHelpTips");
  UIHomePage::FlyCrownFlag = true;
  game.Tap("UITourSeasonHelpTips", "Button");
  game.WaitForPage("UIFlyCrown");
  game.Advance(0.6);
}

}  // namespace zg::test
