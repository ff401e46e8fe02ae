#include "game/board/play/daily_spyglass.h"

#include <algorithm>

#include "game/board/game_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/resources/resources_manager.h"

namespace zg {
namespace {

constexpr auto DAILY_SPYGLASS_EFFECT = "Effect/DailySpyglass";
constexpr float DAILY_SPYGLASS_SHOW_ANIM_TIME = 0.5F;
constexpr float DAILY_MOVE_ONE_CELL_TIME = 0.2F;
constexpr float kVerdictTime = 1;

float TimeToReach(size_t index) {
  return DAILY_SPYGLASS_SHOW_ANIM_TIME + static_cast<float>(index) * DAILY_MOVE_ONE_CELL_TIME;
}

/// Lights the word until the spyglass has passed each letter, and darkens all other tiles.
void Spotlight(const TileGrid& tiles, const CellList& cells) {
  for (const auto& cell : tiles.AllCells()) {
    if (std::ranges::count(cells, cell) == 0) cell->PlayDailyDarkAnim(TimeToReach(cells.size() - 1));
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetHoverState(true, false);
    cells[i]->SetHoverState(false, false, TimeToReach(i + 1));
  }
}

/// Whether the tile lies on a readable answer.
bool Inspect(GameController& board, Cell& cell) {
  if (!GameController::IsCellInCurrentAnswers(cell, board.FindAllAnswer())) return false;
  if (!cell.HintFind() && !cell.DailyHintFind()) {
    cell.SetDailyPromtActive(true);
    CommonMethod::DoAfterTime(
        Cell::DAILY_PROMPT_EFFECT_TIME, [] { AudioManager::Instance().PlaySound(AudioName::get_prop); }, &board);
  }
  return true;
}

/// A swiped tile, for as long as it has not gone back to the pool.
struct Watched {
  Ref<Cell> cell;
  int incarnation = 0;

  [[nodiscard]] bool Exists() const { return cell && cell.node().IsActive() && cell->Incarnation() == incarnation; }
};

}  // namespace

Task ShowDailySpyglass(Ref<GameController> board, CellList cells) {
  std::vector<Watched> watched;
  for (const auto& cell : cells) watched.push_back({cell, cell->Incarnation()});
  Spotlight(board->Tiles(), cells);
  const Node spyglass = ResourcesManager::Instantiate(DAILY_SPYGLASS_EFFECT, board->Tiles().CellRoot());
  const ScopeGuard removal([spyglass] { spyglass.Destroy(); });
  spyglass.Require("Image").SetScale(cells.front().node().Scale());
  spyglass.SetLocalPosition(cells.front().node().LocalPosition());
  co_await Wait(DAILY_SPYGLASS_SHOW_ANIM_TIME);

  bool found = false;
  for (size_t i = 0; i < cells.size(); ++i) {
    // The player swipes on meanwhile. A tile that fell or is being erased is still looked at where it is now; one
    // that has gone back to the pool, or a new level, ends the spyglass.
    if (!board || !watched[i].Exists()) co_return;
    found |= Inspect(*board, *cells[i]);
    if (i + 1 == cells.size()) break;
    if (watched[i + 1].Exists()) {
      Tween::LocalMove(spyglass, cells[i + 1].node().LocalPosition(), DAILY_MOVE_ONE_CELL_TIME);
    }
    co_await Wait(DAILY_MOVE_ONE_CELL_TIME);
  }
  Animator(spyglass).SetTrigger(found ? "Success" : "Fail");
  co_await Wait(kVerdictTime);

  if (found && board) board->SaveCurrentMapData();
  EventDispatcher::TriggerEvent(EventKey::E_DailySpyglassFinished, found);
}

}  // namespace zg
