#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "gallery.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/run/champship.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

// Saturday: the weekend tournament runs until Monday.
GameOptions Weekend() {
  return GameOptions{.state = PlayerAtLevel(40), .date = QDateTime(QDate(2026, 6, 13), QTime(10, 0), Qt::UTC)};
}

// Scores a few points on one level, which seats the player in a room.
void JoinRoom(GameDriver& game) { BoardPlayer(game).WinLevelInTheTournament(); }

// Seated in a room, then past the tournament's end on Monday, until its award waits to be claimed.
void EndWithAward(GameDriver& game) {
  JoinRoom(game);
  game.SetBackendTime(QDateTime(QDate(2026, 6, 15), QTime(0, 0, 5), Qt::UTC));
  game.WaitUntil([] { return ChampionshipManager::Instance().HaveUnClaimedReward(); }, "the award", 60);
}

}  // namespace

ZG_PICTURE(UIChampionshipRank, Weekend()) {
  JoinRoom(game);
  game.OpenPage("UIChampionshipRank");
  game.Advance(2);
}

// Scrolled to the top: the medals of the first three, and the own row held at the bottom edge.
ZG_PICTURE(UIChampionshipRankTop, Weekend()) {
  JoinRoom(game);
  game.OpenPage("UIChampionshipRank");
  game.Advance(2);
  ScrollView(GameDriver::Find("UIChampionshipRank", "").FindDescendant("ScrollView")).SetOffset(0);
  game.Advance(0.5);
}

ZG_PICTURE(UITourReward, Weekend()) {
  EndWithAward(game);
  game.OpenPage("UIChampionshipRank");
  game.WaitForPage("UITourReward");
  game.Advance(1);
}

// Over the badge-mission page, once the tournament has ended with an award.
ZG_PICTURE(UIMedalReward, Weekend()) {
  EndWithAward(game);
  game.OpenPage("UIMedalReward");
  game.Advance(1);
}

// The home page's entry of a player in a room: the rank on the button, the time left below it.
ZG_PICTURE(UIHomePageTournamentEntry, Weekend()) {
  JoinRoom(game);
  game.Restart();
  game.WaitForPage("UIHomePage");
  game.Advance(2);
}

ZG_PICTURE(UITourBegin, Weekend()) { ShowPage(game, "UITourBegin"); }

ZG_PICTURE(UITourChooseName, Weekend()) { ShowPage(game, "UITourChooseName"); }

ZG_PICTURE(UITourInfo, Weekend()) { ShowPage(game, "UITourInfo"); }

// The panel of a level won in a room: the tournament's entry with the rank and the time left.
ZG_PICTURE(UIGameSucceedTournament, Weekend()) {
  JoinRoom(game);
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  game.WaitUntil([&] {
    for (const Node& child : Scene::Root().Children())
      if (const Node close = child.Find("Card/CloseButton"); close && GameDriver::CanTap(close)) game.Tap(close);
    return GameDriver::CanTap(Scene::Root().FindDescendant("UIGameSucceed").FindDescendant("ChampEntry"));
  });
  game.Advance(1);
}

}  // namespace zg::test
