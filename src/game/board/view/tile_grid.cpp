/*
 * Shows the letters of a level as tiles and animates what the letter grid decides. `InitMap`
 * builds the grid and the tiles together, `DropRow` brings them in row by row, and `Erase`,
 * `RemoveEmptyColumn` and `Rearrange` first change the grid, or build a new one, and set tiles
 * moving to match. The grid names a tile by an id that is its index in `cellsById_`, so the two
 * must change in step. `ClearCell` has to run before another `InitMap`, which only appends tiles.
 */
#include "game/board/view/tile_grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/board/game_scene_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/timer.h"
#include "game/core/widget_utility.h"
#include "game/data/config_data.h"

namespace zg {
namespace {

constexpr auto kCellTemplate = "UI/Game/Cell";
constexpr float kMoveTime = 0.2F;
constexpr double kEraseTime = 1.2;
constexpr float kTileGap = 0.02F;  ///< seconds between the drops of two tiles
constexpr float kRowGap = 0.05F;

constexpr float kHalfTurn = std::numbers::pi_v<float>;

/// `point` turned by `radians` about the axis through the origin in the screen's plane along the unit vector `axis`,
/// as the screen shows it: the part along the axis stays, the part across it shrinks through zero to its mirror.
Vec2 TurnedAbout(Vec2 point, Vec2 axis, float radians) {
  // Only the part across the axis is scaled by the cosine: (0, 2) about the x axis passes (0, 0)
  // at a quarter turn and ends at (0, -2).
  const float along = point.x * axis.x + point.y * axis.y;
  const Vec2 onAxis = axis * along;
  return onAxis + (point - onAxis) * std::cos(radians);
}

void Release(const Node& tile) {
  if (tile) ResourcesManager::Instance().UnloadCellTemplate(tile);
}

}  // namespace

ZG_REGISTER(TileGrid)

void TileGrid::InitMap(const MapTiles& map, bool withBanner) {
  node().Set("bannerHeight", withBanner ? MapSizeConfig::kBannerHeight : 0);
  layout_ = MapSizeConfig(map.mapColumnCount, map.mapRowCount, Scene::Size(), withBanner);
  grid_ = LetterGrid(map);
  const Vec2 oriPos{0, 2 * top.LocalPosition().y};
  for (const MapCellData& data : map.cellsData) {
    const Node tile = ResourcesManager::Instance().LoadCellTemplate(kCellTemplate);
    WidgetUtility::SetCusParent(tile, cellRoot, layout_.PositionOf({data.column, data.row}) + oriPos);
    tile.SetScale(layout_.CellScale);
    // Tiles are appended in the order of `cellsData`, from which the grid was built, so that a
    // grid id finds its tile here.
    cellsById_.emplace_back(tile)->Init(data);
  }
  OrderForDrawing();
}

// Tasks and tweens stop first, since they would go on moving tiles that are back in the pool. The
// tiles are then collected through the grid and `cellsById_`, so both may be emptied only
// afterwards. Erased tiles have left the grid and are passed over here; the timer set in `Erase`
// releases them.
void TileGrid::ClearCell() {
  StopAllTasks();
  Tween::KillAll(this);
  shadows_.HideShadows();
  for (const auto& cell : AllCells()) Release(cell.node());
  for (const auto& cell : std::exchange(strays_, {})) {
    if (cell) Release(cell.node());
  }
  grid_ = {};
  cellsById_.clear();
}

Cell* TileGrid::GetCell(Slot slot) const {
  const auto tile = grid_.At(slot);
  return tile ? cellsById_[tile->id].get() : nullptr;
}

CellList TileGrid::AllCells() const {
  CellList cells;
  for (const Slot slot : grid_.FilledSlots()) cells.emplace_back(GetCell(slot));
  return cells;
}

std::optional<int> TileGrid::FirstColumnOfRow(int row) const {
  for (int column = 0; column < kGridColumns; ++column) {
    if (grid_.At({column, row})) return column;
  }
  return std::nullopt;
}

// Moves the tiles to the end of the sibling list from the lowest to the highest, so the highest
// ends up last; tiles of equal height keep their column order.
void TileGrid::OrderForDrawing() const {
  CellList cells = AllCells();
  std::ranges::stable_sort(cells, {}, [](const Ref<Cell>& cell) { return cell->PosY(); });
  for (const auto& cell : cells) cell.node().SetAsLastSibling();
}

// When the row above starts further right, its first tile has to wait until this row's drops have
// come that far. With first columns 1 and 4, the difference of 3 gives 3 / 2 + 1 = 2 gaps, so the
// delay is 0.05 + 2 * 0.02 = 0.09 seconds.
float TileGrid::DropRow(int row) {
  StartTask(DropTiles(row));
  const auto gapsFor = [](int columns) {
    const int gaps = columns / 2 + 1;
    return static_cast<float>(gaps) * kTileGap;
  };
  const int first = FirstColumnOfRow(row).value_or(0);
  const auto firstAbove = FirstColumnOfRow(row + 1);
  if (!firstAbove) return ConfigData::ANIM_TIME_F + gapsFor(first);
  return kRowGap + (*firstAbove > first ? gapsFor(*firstAbove - first) : 0);
}

Task TileGrid::DropTiles(int row) {
  int dropped = 0;
  for (int column = 0; column < kGridColumns; ++column) {
    // Looked up anew for each column, so no tile pointer is held across the wait below.
    Cell* cell = GetCell({column, row});
    if (!cell) continue;
    cell->MoveDown(layout_.PositionOf({column, row}).y, ConfigData::ANIM_TIME_F).SetEase(Ease::Linear).OnComplete([] {
      AudioManager::Instance().PlaySound(AudioName::word_down);
    });
    if (row == 0) shadows_.ShowCellShadow(column, grid_, layout_, true);
    ++dropped;
    if (dropped < 3 || dropped % 2 == 0) co_await Wait(kTileGap);
  }
}

void TileGrid::Erase(const CellList& cells) {
  std::vector<Slot> erased;
  for (const auto& cell : cells) {
    // The slots are noted before the grid changes, because its `Erase` works on the positions from
    // before the fall.
    erased.push_back(cell->GetSlot());
    cell->PlayAnim(CellAnim::Erase);
    // Made only now: most tiles of a large board never go, and a burst in each would cost its memory.
    const Node burst = sparks.Clone(cell.node());
    // The timer holds the nodes, not the caller's list, which may be gone by then. The burst is
    // destroyed before its tile is released, so that a pooled tile does not come back with an old
    // burst in it.
    TimerTrigger::Run(
        kEraseTime,
        [tile = cell.node(), burst] {
          burst.DestroyImmediate();
          Release(tile);
        },
        this);
  }
  for (const auto& move : grid_.Erase(erased)) {
    // Erased tiles keep their entries in `cellsById_`; removing them would shift the ids of the
    // tiles that remain.
    cellsById_[move.id]->SetSlot(move.to);
    cellsById_[move.id]->MoveDown(layout_.PositionOf(move.to).y, kMoveTime);
  }
}

void TileGrid::RemoveEmptyColumn() {
  for (const auto& move : grid_.RemoveEmptyColumn()) {
    const float x = layout_.PositionOf(move.to).x;
    cellsById_[move.id]->SetSlot(move.to);
    cellsById_[move.id]->MoveSideways(x, kMoveTime);
    // Only the bottom tile takes the shadow along, so it moves once per column and not once per
    // tile.
    if (move.from.row == 0) shadows_.MoveShadow(move.from.column, x, kMoveTime);
  }
}

// Tiles choose in the order of `AllCells`: for tiles A, B, A and map letters B, A, A, they take
// entries 1, 0 and 2. `placed` and `cellsById_` grow together in that order, which gives the new
// grid ids that match the tiles. A stray is added to neither, so it leaves no gap in the ids.
int TileGrid::Rearrange(const MapTiles& map) {
  std::vector<bool> taken(map.cellsData.size());
  MapTiles placed{map.mapColumnCount, map.mapRowCount};
  int strays = 0;
  // Has to be collected before `cellsById_` is cleared, as it is read through it; the list also
  // keeps the tiles at hand for the loop.
  const CellList cells = AllCells();
  cellsById_.clear();
  for (const auto& cell : cells) {
    size_t i = 0;
    while (i < taken.size() && (taken[i] || map.cellsData[i].letter != cell->Character())) ++i;
    if (i == taken.size()) {
      // It stays where it is, outside the grid, until the board is cleared.
      strays_.push_back(cell);
      ++strays;
      continue;
    }
    taken[i] = true;
    placed.cellsData.push_back(map.cellsData[i]);
    Cell& placedCell = *cellsById_.emplace_back(cell);
    // `Init` comes before the animation, which takes its target from the tile's new slot.
    placedCell.Init(map.cellsData[i]);
    PlayCellShuffleAnim(placedCell);
  }
  grid_ = LetterGrid(placed);
  OrderForDrawing();
  shadows_.HideShadows();
  return strays;
}

// Half a turn about the axis from the world's origin towards the middle of the way, which carries a tile on the
// circle through its slot; the screen shows the turn flat. The last frame puts it into its slot.
void TileGrid::PlayCellShuffleAnim(Cell& cell) {
  // A fall or slide still running would fight the turn over the tile's position.
  cell.StopMoving();
  const Vec2 target = layout_.PositionOf(cell.GetSlot());
  const Vec2 start = cell.node().Position();
  const Vec2 middle = cellRoot.ToWorld((cell.node().LocalPosition() + target) / 2);
  const float length = std::hypot(middle.x, middle.y);
  // A middle at the origin has no direction. The zero axis then makes the turn scale the start
  // from 1 to -1, which still ends opposite, at the target.
  const Vec2 axis = length > 0 ? middle / length : Vec2{};
  const auto& curve = GameSceneController::Instance().CellShuffleAnimCurve;
  const Node& tile = cell.node();
  Tween::Value(this, 0, ConfigData::SHUFFLE_TIME_F, ConfigData::SHUFFLE_TIME_F,
               [tile, target, start, axis, curve](float time) {
                 if (time >= ConfigData::SHUFFLE_TIME_F) {
                   tile.SetLocalPosition(target);
                   return;
                 }
                 // A half turn mirrors the start in the axis: (3, 4) and (5, 0) have the middle
                 // (4, 2), and mirroring the first gives the second. Where the two are not equally
                 // far from the origin, the mirror misses the target, and the last frame corrects
                 // that.
                 tile.SetPosition(TurnedAbout(start, axis, kHalfTurn * curve(time / ConfigData::SHUFFLE_TIME_F)));
               })
      .SetEase(Ease::Linear)
      .OnComplete([tile, target] { tile.SetLocalPosition(target); });
}

}  // namespace zg
