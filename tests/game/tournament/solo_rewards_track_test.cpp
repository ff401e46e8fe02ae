#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/core/local_language.h"
#include "game/tournament/pages/ui_tournament_solo_rewards.h"
#include "game/tournament/tournament_solo_rewards_manager.h"
#include "game/ui/page_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

void SetScore(int score) {
  TournamentSoloRewardsManager& track = TournamentSoloRewardsManager::Instance();
  track.Reset();
  for (int i = 0; i < score; ++i) track.AddScore();
}

/// Where a box stands on the bar, as a share of its length from the left end.
float Share(const UITournamentSoloRewardsBox& box) {
  const float width = box.node().Parent().Size().x;
  return (box.node().LocalPosition().x + width / 2) / width;
}

// The boxes open at 10, 25 and 50 points (content/tournament/TournamentSoloRewardsConfig.tsv).
TEST(UITournamentSoloRewards, DrawsTheBoxesAheadListsTheirRewardsAndOpensTheOneReached) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(40), .offline = true});
  game.WaitForPage("UIHomePage");
  const Node screen = PageManager::Instance().node();
  const Node widget = Scene::Instantiate("UI/Tournament/TournamentSoloRewards", screen);
  auto* track = widget.Get<UITournamentSoloRewards>();
  SetScore(10);
  track->Refresh();
  game.Step();

  ASSERT_EQ(track->Boxes().size(), 3);
  const UITournamentSoloRewardsBox& second = *track->Boxes()[1];
  const UITournamentSoloRewardsBox& last = *track->Boxes()[2];
  EXPECT_FALSE(track->Boxes()[0]->node().IsActive()) << "the box of 10 is behind the score";
  EXPECT_NEAR(Share(second), 0.5, 0.001);
  EXPECT_NEAR(Share(last), 1, 0.001);
  EXPECT_NEAR(Slider(widget.Find("Bar")).GetValue(), 0.2, 0.001);

  // A tap on a box tells what it holds and how far off it is, and the tip stays on the track.
  const Node tips = widget.Find("Tips");
  for (const UITournamentSoloRewardsBox* box : {&second, &last}) {
    game.TapWhenReady(box->BoxButton());
    game.Step();
    ASSERT_TRUE(tips.IsActive());
    EXPECT_EQ(Label(tips.FindDescendant("Title")).Text(),
              LocalLanguage::Item(UITournamentSoloRewards::kTitleText, box->NeedScore() - 10));
    int shown = 0;
    for (const Node& cell : tips.FindDescendant("Rewards").Children()) shown += cell.IsActive() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    const float half = tips.Size().x / 2;
    EXPECT_LE(std::abs(tips.LocalPosition().x) + half, widget.Size().x / 2 + 0.5F);
    if (box == &second) EXPECT_NEAR(tips.Position().x, box->node().Position().x, 0.01) << "over a box in the middle";
  }

  // From 24 to 25 points the bar runs on and the second box flies to the middle and opens.
  SetScore(24);
  track->Refresh();
  game.Sounds().Clear();
  const TaskHandle point = StartTask(Owner::Scene(), track->AddScore(screen));
  game.WaitUntil([&] { return !point.IsRunning(); }, "the point", 5);
  EXPECT_EQ(TournamentSoloRewardsManager::Instance().CurrentScore(), 25);
  EXPECT_NEAR(Slider(widget.Find("Bar")).GetValue(), 0.5, 0.001);
  EXPECT_NEAR(second.node().Position().x, screen.Position().x, 0.01);
  EXPECT_NEAR(second.node().Position().y, screen.Position().y, 0.01);
  EXPECT_THAT(game.Sounds().Played(), testing::ElementsAre("sfx_dailyreward_gift", "gift_box_open"));

  // One more point reaches no box; past the last threshold none is left.
  const TaskHandle between = StartTask(Owner::Scene(), track->AddScore(screen));
  game.WaitUntil([&] { return !between.IsRunning(); }, "the point", 5);
  EXPECT_THAT(game.Sounds().Played(), testing::Not(testing::Contains("gift_box_open").Times(2)));
  SetScore(50);
  track->Refresh();
  for (const UITournamentSoloRewardsBox* box : track->Boxes()) EXPECT_FALSE(box->node().IsActive());
}

}  // namespace
}  // namespace zg::test
