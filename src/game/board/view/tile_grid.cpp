#include "game/board/view/tile_grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/register.h"
#include "engine/scene/scene.h"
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

/// The first two tiles of a row drop alone, the others in pairs.
float DropDelay(int tilesBefore) {
  const int gaps = tilesBefore == 0 ? 0 : tilesBefore / 2 + 1;
  return static_cast<float>(gaps) * kTileGap;
}

/// Eases in and out.
float CellShuffleAnimCurve(float t) { return t * t * (3 - 2 * t); }

Vec2 Rotated(Vec2 point, float radians) {
  return {point.x * std::cos(radians) - point.y * std::sin(radians),
          point.x * std::sin(radians) + point.y * std::cos(radians)};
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
    cellsById_.emplace_back(tile)->Init(data);
  }
  OrderForDrawing();
}

void TileGrid::ClearCell() {
  Tween::KillAll(this);
  shadows_.HideShadows();
  for (const auto& cell : AllCells()) Release(cell.node());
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

void TileGrid::OrderForDrawing() const {
  CellList cells = AllCells();
  std::ranges::stable_sort(cells, {}, [](const Ref<Cell>& cell) { return cell->PosY(); });
  for (const auto& cell : cells) cell.node().SetAsLastSibling();
}

float TileGrid::DropRow(int row) {
  int dropped = 0;
  for (int column = 0; column < kGridColumns; ++column) {
    Cell* cell = GetCell({column, row});
    if (!cell) continue;
    cell->MoveDown(layout_.PositionOf({column, row}).y, ConfigData::ANIM_TIME_F)
        .SetEase(Ease::Linear)
        .SetDelay(DropDelay(dropped++))
        .OnComplete([] { AudioManager::Instance().PlaySound(AudioName::word_down); });
    if (row == 0) shadows_.ShowCellShadow(column, layout_, true);
  }
  const auto gapsFor = [](int columns) {
    const int gaps = columns / 2 + 1;
    return static_cast<float>(gaps) * kTileGap;
  };
  const int first = FirstColumnOfRow(row).value_or(0);
  const auto firstAbove = FirstColumnOfRow(row + 1);
  if (!firstAbove) return ConfigData::ANIM_TIME_F + gapsFor(first);
  return kRowGap + (*firstAbove > first ? gapsFor(*firstAbove - first) : 0);
}

void TileGrid::Erase(const CellList& cells) {
  std::vector<Slot> erased;
  for (const auto& cell : cells) {
    erased.push_back(cell->GetSlot());
    cell->PlayAnim(CellAnim::Erase);
    // Made only now: most tiles of a large board never go, and a burst in each would cost its memory.
    const Node burst = sparks.Clone(cell.node());
    TimerTrigger::Run(
        kEraseTime,
        [tile = cell.node(), burst] {
          burst.DestroyImmediate();
          Release(tile);
        },
        this);
  }
  for (const auto& move : grid_.Erase(erased)) {
    cellsById_[move.id]->SetSlot(move.to);
    cellsById_[move.id]->MoveDown(layout_.PositionOf(move.to).y, kMoveTime);
  }
  UpdateCellShadows();
  for (const auto& move : grid_.RemoveEmptyColumn()) {
    const float x = layout_.PositionOf(move.to).x;
    cellsById_[move.id]->SetSlot(move.to);
    cellsById_[move.id]->MoveSideways(x, kMoveTime);
    if (move.from.row == 0) shadows_.MoveShadow(move.from.column, x, kMoveTime);
  }
}

bool TileGrid::Rearrange(const MapTiles& map) {
  CellList unplaced = AllCells();
  int highestRow = 0;
  for (const auto& cell : unplaced) highestRow = std::max(highestRow, cell->PosY());
  const Vec2 middle{0, static_cast<float>(highestRow + 1) * layout_.CellHeight / 2};

  MapTiles placed{map.mapColumnCount, map.mapRowCount};
  cellsById_.clear();
  for (const MapCellData& data : map.cellsData) {
    const auto match =
        std::ranges::find(unplaced, data.letter, [](const Ref<Cell>& cell) { return cell->Character(); });
    if (match == unplaced.end()) continue;
    placed.cellsData.push_back(data);
    Cell& cell = *cellsById_.emplace_back(*match);
    unplaced.erase(match);
    cell.Init(data);
    PlayCellShuffleAnim(cell, middle);
  }
  for (const auto& cell : unplaced) Release(cell.node());
  grid_ = LetterGrid(placed);
  OrderForDrawing();
  shadows_.HideShadows();
  return unplaced.empty();
}

/// Half a turn about the board's middle, on the way drifting to the point that the turn carries into the new slot.
void TileGrid::PlayCellShuffleAnim(Cell& cell, Vec2 middle) {
  cell.StopMoving();
  const Vec2 start = cell.node().LocalPosition() - middle;
  const Vec2 target = layout_.PositionOf(cell.GetSlot()) - middle;
  Tween::Value(this, 0, 1, ConfigData::SHUFFLE_TIME_F, [tile = cell.node(), middle, start, target](float time) {
    const float progress = CellShuffleAnimCurve(time);
    tile.SetLocalPosition(middle + Rotated(Lerp(start, -target, progress), std::numbers::pi_v<float> * progress));
  }).SetEase(Ease::Linear);
}

}  // namespace zg
