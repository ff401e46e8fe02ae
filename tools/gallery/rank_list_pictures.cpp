/*
 * Registers pictures of the rank list in several states and one of a reward track. The list
 * pictures share one saved state and open the same page, then differ in being offline or in what
 * they tap and wait for.
 */
#include "engine/scene/scene.h"
#include "gallery.h"
#include "game/tournament/pages/ui_tournament_solo_rewards.h"
#include "game/tournament/tournament_solo_rewards_manager.h"
#include "game/ui/page_manager.h"

namespace zg::test {
namespace {

// Far enough for the rank lists.
SavedState RankListPlayer() { return PlayerAtLevel(60); }

}  // namespace

ZG_PICTURE(UIRankList, RankListPlayer()) {
  game.OpenPage("UIRankList");
  // Waiting on the page's own state instead of a fixed time keeps the loading sign out of the
  // picture.
  game.WaitUntil([] { return !GameDriver::Find("UIRankList", "Loading").IsActive(); }, "the list");
  game.Advance(1);
}

ZG_PICTURE(UIRankListBadges, RankListPlayer()) {
  game.OpenPage("UIRankList");
  game.Advance(1.5);
  game.Tap("UIRankList", "NextType");
  game.WaitUntil([] { return GameDriver::Find("UIRankList", "SelfRow").IsActive(); }, "the list", 10);
  game.Advance(1);
}

ZG_PICTURE(UIRankListFriends, RankListPlayer()) {
  game.OpenPage("UIRankList");
  game.Advance(1.5);
  game.Tap("UIRankList", "Friend");
  game.Advance(1);
}

ZG_PICTURE(UIRankListOffline, GameOptions{.state = RankListPlayer(), .offline = true}) {
  game.OpenPage("UIRankList");
  game.Advance(1);
}

// The score-box track is not part of play yet: here it stands over the home page, with its tip open.
ZG_PICTURE(UITournamentSoloRewards, RankListPlayer()) {
  TournamentSoloRewardsManager& track = TournamentSoloRewardsManager::Instance();
  // The track is a single shared instance, so it is reset before the 14 scores are added.
  track.Reset();
  for (int i = 0; i < 14; ++i) track.AddScore();
  game.WaitForPage("UIHomePage");
  // The widget hangs on the page manager's node and is not opened as a page, hence the wait for
  // the home page before it.
  const Node widget = Scene::Instantiate("UI/Tournament/TournamentSoloRewards", PageManager::Instance().node());
  widget.SetPosition({0, -0.6F});
  auto* bar = widget.Get<UITournamentSoloRewards>();
  bar->Refresh();
  game.Step();
  bar->ShowRewardsTips(*bar->Boxes().at(1));
  game.Advance(1);
}

}  // namespace zg::test
